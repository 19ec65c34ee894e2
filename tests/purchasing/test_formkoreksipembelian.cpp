// The note picker, the correction window and the return windows driven as a
// user drives them on a real server: a note found and corrected, deleted
// with F8 (and refused while paid or gone), the picker's filters and user
// rules, and returns recorded, changed and deleted in the dialog.

#include "activeuser.h"
#include "datagrid.h"
#include "formkoreksipembelian.h"
#include "formpilihnotapembelian.h"
#include "formreturpembelian.h"
#include "linegrid.h"
#include "linetable.h"
#include "numbertext.h"
#include "purchasefixture.h"
#include "purchasestore.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }
// Finds a line edit by its object name inside the given window or dialog.
QLineEdit *edit(QWidget *w, const char *name) { return Driver::find<QLineEdit>(w, QString::fromLatin1(name)); }

using PurchaseFixture::line;

// Saves a note through the fixture and returns its system number, which the tests use as
// IDPembelian.
QString saved(const QString &noBukti, const QString &supplier, const QDate &date, QVector<PurchaseLine> lines,
              QVector<PurchaseLine> returned = {}, bool credit = false)
{
    PurchaseNote n = PurchaseFixture::note(date, noBukti, std::move(lines), std::move(returned), supplier);
    n.kredit = credit;
    // A credit note carries a down payment of 1000, so a corrected credit note's Sisa is its grand
    // total less 1000.
    n.uangMuka = credit ? Decimal(1000) : Decimal();
    n.batasTanggal = date.addDays(30);
    n.keterangan = QStringLiteral("tempo 30 hari");
    // Totals are derived again only after every field they depend on has been set, so the stored
    // grand total and Sisa match the lines.
    n.recompute();
    return PurchaseFixture::saved(n);
}

// Reads one field from each row the grid holds, in row order, as text.
QStringList column(DataGrid *grid, const char *field)
{
    QStringList values;
    for (int row = 0; row < grid->rowCountAll(); ++row)
        values << grid->record(row).value(QString::fromLatin1(field)).toString();
    return values;
}

} // namespace

// The note picker is created once and shared by every test; m_today is taken once, so the notes
// and the date checks all use the same day.
class TestFormKoreksiPembelian : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formkoreksipembelian")};
    TFormPilihNotaPembelian *m_picker = nullptr;
    const QDate m_today = QDate::currentDate();

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        // Item 9 has two units, PCS at 2000 and DUS at 24000, so a line added for it shows which
        // unit the correction window picks.
        QVERIFY2(m_db.runSql(
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS');"
            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN');"
            "INSERT INTO MasterSupplier (IDSupplier, NamaLengkap, Alamat, BatasPelunasan, Flag) "
            "  VALUES ('00001','PT SUMBER AIR','Jl. Gatot Subroto 1',30,'0');"
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) "
            "  VALUES (7,1,'AQUA 600','A0001'),(8,1,'TEH BOTOL','T0001'),(9,1,'BISKUIT','B0001');"
            "INSERT INTO DSatuan (idtypebarang, idsatuan, ket, berat, stok, hargabeli, harga, diskon, "
            "  hargagrosir, gantung, harga3, stokminimal) VALUES "
            "  (7,1,'',0,0,1000,0,0,0,0,0,0),(8,1,'',0,0,500,0,0,0,0,0,0),(9,1,'',0,0,2000,0,0,0,0,0,0),"
            "  (9,2,'',0,0,24000,0,0,0,0,0,0);", &error),
            qPrintable(error));
        // Deleted in cleanupTestCase; each test only hides it again in cleanup.
        m_picker = new TFormPilihNotaPembelian;
    }
    void init()
    {
        // Each test starts with no notes, payments, returns or stock-card entries, and with Stok
        // and Gantung at 10 for every unit, so each stock check starts from 10.00|10.00.
        QVERIFY(m_db.runSql("DELETE FROM ReturBeli; DELETE FROM HBayarHutang; DELETE FROM HPembelian; "
                            "DELETE FROM KartuStok; UPDATE DSatuan SET Stok=10, Gantung=10;"
                            "UPDATE MasterUser SET viewedit='Seluruh Tanggal' WHERE IDUser=1"));
        activeUser().IDUserAktif = QStringLiteral("1");
        activeUser().NamaUserAktif = QStringLiteral("admin");
        activeUser().LihatHargaAktif = QStringLiteral("Enable");
        activeUser().KoreksiPenjualanAktif = QStringLiteral("All");
        activeUser().rights = Rights::fromWewenang(QStringLiteral("1111111111"));
    }
    void cleanup()
    {
        m_picker->hide();
        sharedWindow<TFormKoreksiPembelian>().hide();
        sharedWindow<TFormReturPembelian>().hide();
    }
    void cleanupTestCase() { delete m_picker; }

    // A credit note with a returned-goods line found by its number, opened
    // with Ctrl+Enter, a line added and the returned goods deleted, F9.
    void noteCorrectedFromThePicker()
    {
        const QString id = saved("PB0001/12/26", "00001", m_today, {line(7, 1, "10.000", "4")},
                                 {line(8, 1, "500", "5")}, true);
        // A second note of the same supplier, which the number search must leave out.
        saved("PB0002/12/26", "00001", m_today, {line(7, 1, "1.000", "1")});
        ScriptedMessages messages;
        // Answers are used in order by the two yes/no questions.
        messages.answers << true << true; // delete the returned line, then save
        m_picker->setMode(TFormPilihNotaPembelian::Correction);
        Driver::open(m_picker);
        QApplication::setActiveWindow(m_picker);
        QCOMPARE(Driver::find<QPushButton>(m_picker, "TombolKoreksi")->text(),
                 QStringLiteral("Koreksi Nota Pembelian [Ctrl + Enter]"));
        // Only part of the number is typed, and that still narrows the list to the first note.
        Driver::type(edit(m_picker, "EditNoBuktiToko"), "0001/12");
        QTest::keyClick(edit(m_picker, "EditNoBuktiToko"), Qt::Key_Return);
        DataGrid *list = m_picker->list();
        QCOMPARE(column(list, "IDPembelian"), QStringList{id});
        QCOMPARE(column(list, "NamaLengkap"), QStringList{"PT SUMBER AIR"});

        QStringList loaded;
        // Runs inside the correction dialog that the Ctrl+Enter below opens, and finishes before
        // that key click returns.
        Driver::onNextModal([&loaded](QDialog *w) {
            loaded << edit(w, "EditNoBukti")->text() << edit(w, "EditNamaSupplier")->text()
                   << QString::number(Driver::find<QCheckBox>(w, "CheckBayar")->isChecked())
                   << edit(w, "EditUangMuka")->text() << edit(w, "EditKeterangan")->text()
                   << edit(w, "EditGrandTotal")->text();
            for (const QStringList &r : LineGridReader::rows(Driver::find<QTableView>(w, "DBGrid2"), {"Kode", "Qty"}))
                loaded << r.join(QLatin1Char(':'));
            QVERIFY(!Driver::find<QPushButton>(w, "TombolNoBukti")->isVisible());
            QVERIFY(!edit(w, "edithje")->isVisible());
            Driver::type(edit(w, "EditKode"), "B0001");
            QTest::keyClick(edit(w, "EditKode"), Qt::Key_Return);
            // Enter is pressed on whatever has focus when each field is reached; the quantity 2 is
            // typed only when the loop reaches EditQty.
            for (const char *field : {"EditSatuan", "EditHarga", "EditQty", "EditDiscPersen", "EditDiscRp"}) {
                QWidget *focus = QApplication::focusWidget();
                if (QString::fromLatin1(field) == QLatin1String("EditQty"))
                    Driver::type(edit(w, "EditQty"), "2");
                QTest::keyClick(focus ? focus : w, Qt::Key_Return);
            }
            auto *returned = Driver::find<QTableView>(w, "DBGrid2");
            returned->setFocus();
            // Ctrl+Delete on the returned-goods grid asks the first question and deletes the
            // returned line.
            QTest::keyClick(returned, Qt::Key_Delete, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_F9);
            // A successful F9 closes the dialog.
            QVERIFY(!w->isVisible());
        });
        QTest::keyClick(list, Qt::Key_Return, Qt::ControlModifier);
        // These values are read when the dialog opens: the checkbox is "1" for a credit note, and
        // 37.500 comes from 4 × 10.000 − 5 × 500.
        QCOMPARE(loaded, (QStringList{"PB0001/12/26", "PT SUMBER AIR", "1", "1.000,00", "tempo 30 hari", "37.500,00",
                                      "T0001:5"}));
        QCOMPARE(messages.texts("yesno"), (QStringList{"Apakah yakin akan dihapus?", "Apakah yakin akan disimpan?"}));
        // After the change the note totals 4 × 10.000 + 2 × 24.000 = 88.000 with the returned line
        // gone, and Sisa is 88.000 − 1.000 = 87.000.
        QCOMPARE(scalar(QStringLiteral("SELECT CONCAT_WS('|',NoBuktiToko,BayarKredit,UangMuka,Keterangan,GrandTotal,Sisa) "
                                       "FROM HPembelian WHERE IDPembelian='%1'").arg(id)),
                 QStringLiteral("PB0001/12/26|1|1000.00|tempo 30 hari|88000.00|87000.00"));
        QCOMPARE(scalar(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(IDTypeBarang,':',Qty,':',FlagBonus) ORDER BY IDTypeBarang) "
                                       "FROM DPembelian WHERE IDPembelian='%1'").arg(id)),
                 QStringLiteral("7:4.00:0,9:2.00:0"));
        // Deleting the returned line puts item 8's Stok and Gantung back at their starting 10.
        QCOMPARE(scalar("SELECT CONCAT(Stok,'|',Gantung) FROM DSatuan WHERE IDTypeBarang=8"), QStringLiteral("10.00|10.00"));
        // B0001's first unit by name, DUS, at its purchase price.
        QCOMPARE(scalar("SELECT Stok FROM DSatuan WHERE IDTypeBarang=9 AND IDSatuan=2"), QStringLiteral("12.00"));
        // The list was read again, the cursor on the same row.
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(messages.unexpected.isEmpty());
    }

    void pickerFilters()
    {
        // a and b are dated today, and c three days earlier, so c shows up only once all dates are
        // chosen.
        const QString a = saved("PB0001/12/26", "00001", m_today, {line(7, 1, "1.000", "1")});
        // The note of supplier 00000 is the one listed under the no-name entry.
        const QString b = saved("PB0002/12/26", "00000", m_today, {line(7, 1, "1.000", "1")});
        const QString c = saved("PB0003/12/26", "00001", m_today.addDays(-3), {line(7, 1, "1.000", "1")});
        ScriptedMessages messages;
        Driver::open(m_picker);
        DataGrid *list = m_picker->list();
        Driver::type(edit(m_picker, "EditNoBuktiToko"), "");
        // Without all dates ticked, only today's notes a and b are listed.
        QTest::mouseClick(Driver::find<QPushButton>(m_picker, "TombolTampilkan"), Qt::LeftButton);
        QCOMPARE(column(list, "IDPembelian"), (QStringList{a, b}));
        QCOMPARE(column(list, "TanggalNota").first(), m_today.toString(QStringLiteral("dd-MM-yy")));
        Driver::clickItem(Driver::find<QListWidget>(m_picker, "DaftarSupplier"), QStringLiteral("[Supplier tanpa nama]"));
        QCOMPARE(column(list, "IDPembelian"), QStringList{b});
        // The entry is matched with its leading space, which its text in the list includes.
        Driver::clickItem(Driver::find<QListWidget>(m_picker, "DaftarSupplier"), QStringLiteral(" <Tampilkan Semua Supplier>"));
        Driver::find<QCheckBox>(m_picker, "CheckSemuaTanggal")->setChecked(true);
        // A wildcard typed is a wildcard; a quote is only a character.
        Driver::type(edit(m_picker, "EditNoBuktiSupp"), "'");
        QTest::keyClick(edit(m_picker, "EditNoBuktiSupp"), Qt::Key_Return);
        // A typed quote matches no note and shows no message, as the check at the end confirms.
        QVERIFY(column(list, "IDPembelian").isEmpty());
        Driver::type(edit(m_picker, "EditNoBuktiSupp"), "");
        // The % in "PB%3/" matches any characters, so only PB0003/12/26 is found.
        Driver::type(edit(m_picker, "EditNoBuktiToko"), "PB%3/");
        QTest::keyClick(edit(m_picker, "EditNoBuktiToko"), Qt::Key_Return);
        QCOMPARE(column(list, "IDPembelian"), QStringList{c});
        QVERIFY(messages.shown.isEmpty());
    }

    void pickerUserRules_data()
    {
        QTest::addColumn<QString>("koreksi");
        QTest::addColumn<QString>("viewedit");
        QTest::addColumn<bool>("dateEnabled");
        QTest::addColumn<bool>("allDatesEnabled");
        // The rows show that a koreksi of "Tanggal Hari Aktif" disables only the all-dates box,
        // while a viewedit of the same value disables the date as well.
        QTest::newRow("all dates allowed") << "All" << "Seluruh Tanggal" << true << true;
        QTest::newRow("no all dates") << "Tanggal Hari Aktif" << "Seluruh Tanggal" << true << false;
        QTest::newRow("today only") << "All" << "Tanggal Hari Aktif" << false << false;
    }
    void pickerUserRules()
    {
        QFETCH(QString, koreksi);
        QFETCH(QString, viewedit);
        activeUser().KoreksiPenjualanAktif = koreksi;
        // viewedit is read from MasterUser on the server, while koreksi comes from the active user
        // in memory.
        QVERIFY(execSql(Session::db(), QStringLiteral("UPDATE MasterUser SET viewedit=:v WHERE IDUser=1"), {{"v", viewedit}}));
        m_picker->setMode(TFormPilihNotaPembelian::Return);
        Driver::open(m_picker);
        QTEST(Driver::find<QDateEdit>(m_picker, "EditTanggal")->isEnabled(), "dateEnabled");
        QTEST(Driver::find<QCheckBox>(m_picker, "CheckSemuaTanggal")->isEnabled(), "allDatesEnabled");
        // In every row the all-dates box starts unchecked, whether or not it is enabled.
        QVERIFY(!Driver::find<QCheckBox>(m_picker, "CheckSemuaTanggal")->isChecked());
        QCOMPARE(Driver::find<QPushButton>(m_picker, "TombolKoreksi")->text(),
                 QStringLiteral("Retur Nota Pembelian [Ctrl + Enter]"));
    }

    // F8 deletes a note and takes its returned goods back; a paid note is
    // refused with the server's reason; a note gone meanwhile is not saved
    // again by F9.
    void deleteAndRefusals()
    {
        auto &w = sharedWindow<TFormKoreksiPembelian>();
        const QString paid = saved("PB0001/12/26", "00001", m_today, {line(7, 1, "1.000", "5")}, {}, true);
        // A payment row pointing at the note is what makes F8 refuse to delete it.
        QVERIFY(m_db.runSql(QStringLiteral("INSERT INTO HBayarHutang VALUES ('BH1','00001','1',NOW(),'');"
                                           "INSERT INTO DBayarHutang VALUES ('BH1','%1',1000,'')").arg(paid)));
        ScriptedMessages messages;
        messages.answers << true;
        QVERIFY(w.loadNote(paid));
        Driver::open(&w);
        QApplication::setActiveWindow(&w);
        QTest::keyClick(&w, Qt::Key_F8);
        QCOMPARE(messages.last(), QStringLiteral("Gagal dihapus!!!\nNota pembelian %1 sudah mempunyai pembayaran hutang").arg(paid));
        // After the refusal the window stays open and the note's line stays on the server.
        QVERIFY(w.isVisible());
        QCOMPARE(scalar("SELECT COUNT(*) FROM DPembelian"), QStringLiteral("1"));

        const QString returnedOnly = saved("PB0002/12/26", "00001", m_today, {}, {line(8, 1, "500", "5")});
        // A return of 5 with no regular lines moves item 8 from 10|10 to 5|15.
        QCOMPARE(scalar("SELECT CONCAT(Stok,'|',Gantung) FROM DSatuan WHERE IDTypeBarang=8"), QStringLiteral("5.00|15.00"));
        messages.answers << true;
        QVERIFY(w.loadNote(returnedOnly));
        // The window is still open from the refused delete, so F8 works without opening it again.
        QTest::keyClick(&w, Qt::Key_F8);
        QVERIFY(!w.isVisible());
        // Deleting the note reverses its return, so item 8 is back at 10|10.
        QCOMPARE(scalar("SELECT CONCAT(Stok,'|',Gantung) FROM DSatuan WHERE IDTypeBarang=8"), QStringLiteral("10.00|10.00"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM HPembelian WHERE IDPembelian='%1'").arg(returnedOnly)),
                 QStringLiteral("0"));

        const QString gone = saved("PB0003/12/26", "00001", m_today, {line(7, 1, "1.000", "2")});
        QVERIFY(w.loadNote(gone));
        Driver::open(&w);
        QApplication::setActiveWindow(&w);
        // The note is deleted straight on the server while the window still holds it.
        QVERIFY(m_db.runSql(QStringLiteral("DELETE FROM HPembelian WHERE IDPembelian='%1'").arg(gone)));
        messages.clear();
        messages.answers << true;
        QTest::keyClick(&w, Qt::Key_F9);
        QCOMPARE(messages.last(), QStringLiteral("Gagal disimpan, terdapat kesalahan!!! Nota pembelian %1 tidak ditemukan "
                                                 "(mungkin sudah dihapus)").arg(gone));
        QVERIFY(w.isVisible());
        // The failed save keeps the window's line, and the note is not created again.
        QCOMPARE(w.lines()->count(), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM HPembelian WHERE IDPembelian='%1'").arg(gone)), QStringLiteral("0"));

        // F10 empties the regular lines only.
        const QString mixed = saved("PB0004/12/26", "00001", m_today, {line(7, 1, "1.000", "2")}, {line(8, 1, "500", "1")});
        QVERIFY(w.loadNote(mixed));
        messages.clear();
        messages.answers << true;
        // F10 asks first, then clears the regular lines and the supplier code but keeps the
        // returned goods.
        QTest::keyClick(&w, Qt::Key_F10);
        QVERIFY(w.lines()->isEmpty());
        QCOMPARE(w.returnedLines()->count(), 1);
        QVERIFY(edit(&w, "EditKodeSupplier")->text().isEmpty());
        QTest::keyClick(&w, Qt::Key_F9);
        QCOMPARE(messages.last(), QStringLiteral("Nomor bukti tidak boleh kosong"));
        Driver::type(edit(&w, "EditNoBukti"), "PB0004/12/26");
        messages.answers << true;
        QTest::keyClick(&w, Qt::Key_F9);
        // The number check comes before the save question while the supplier check comes after it,
        // so the first F9 asks nothing.
        QCOMPARE(messages.texts(), (QStringList{"Apakah akan dibersihkan?", "Nomor bukti tidak boleh kosong",
                                                "Apakah yakin akan disimpan?", "Supplier belum dimasukkan!!!"}));
    }

    // A note whose discounts were typed as amounts, loaded and saved
    // unchanged, keeps every stored figure: the amounts are not made again
    // from the two-decimal percents.
    void unchangedNoteKeepsItsFigures()
    {
        PurchaseLine l = line(7, 1, "300.000", "1");
        // The percent and the amount disagree on purpose: 1,5 % of 300.000 would be 4.500, not
        // 333,33, so remaking the amount from the percent would change the stored figures.
        l.diskonPersen = *NumberText::parse(QStringLiteral("1,5"));
        l.diskonRp = *NumberText::parse(QStringLiteral("333,33"));
        PurchaseNote n;
        n.idUser = QStringLiteral("1");
        n.idSupplier = QStringLiteral("00001");
        n.tanggal = m_today;
        n.noBuktiToko = QStringLiteral("PB0009/12/26");
        n.kredit = true;
        n.uangMuka = Decimal(1000);
        n.batasTanggal = m_today.addDays(30);
        n.lines = {l};
        n.diskonRp = Decimal(10000);
        n.diskonPersen = *NumberText::parse(QStringLiteral("3,4"));
        n.pajakPersen = Decimal(10);
        n.recompute();
        // Saved directly through PurchaseStore instead of the fixture, so the note keeps exactly
        // the figures set here.
        const PurchaseStore::Result r = PurchaseStore::save(Session::db(), n);
        QVERIFY2(r.ok, qPrintable(r.error));
        const QString figures = QStringLiteral(
            "SELECT CONCAT_WS('|',h.Total,h.DiskonPersen,h.DiskonRp,h.TOTALPAJAK,h.PajakPersen,h.GrandTotal,h.UangMuka,"
            "h.Sisa,d.HargaSat,d.Qty,d.DiskonPersen,d.DiskonRp,d.HargaStlhDiskon,d.Subtotal) "
            "FROM HPembelian h JOIN DPembelian d USING (IDPembelian)");
        // Every header and line figure is captured as one string before the window touches the
        // note.
        const QString before = scalar(figures);

        auto &w = sharedWindow<TFormKoreksiPembelian>();
        ScriptedMessages messages;
        QVERIFY(w.loadNote(r.idPembelian));
        Driver::open(&w);
        QApplication::setActiveWindow(&w);
        // The note discount is shown as the amount 10.000, not as one derived from 3,4 %.
        QCOMPARE(edit(&w, "EditDiskonAkhirRp")->text(), QStringLiteral("10.000,00"));
        messages.answers << true;
        QTest::keyClick(&w, Qt::Key_F9);
        QCOMPARE(messages.texts("error"), QStringList{});
        QCOMPARE(scalar(figures), before);
    }

    // The return window lists every line with its decimal quantity; the
    // dialog records a return with other goods, changes it and deletes it.
    void returnsRecordedChangedAndDeleted()
    {
        // A quantity of 1,5 shows that the return window keeps decimal quantities.
        const QString id = saved("PB0001/12/26", "00001", m_today, {line(7, 1, "1.000", "1,5")}, {line(8, 1, "500", "2")});
        auto &w = sharedWindow<TFormReturPembelian>();
        QVERIFY(w.loadNote(id));
        Driver::open(&w);
        QApplication::setActiveWindow(&w);
        auto *grid = Driver::find<QTableView>(&w, "DBGrid1");
        // Regular and returned lines are listed together; 1,5 × 1.000 gives the subtotal 1.500,00.
        QCOMPARE(LineGridReader::rows(grid, {"Kode", "Qty", "Subtotal"}),
                 (QList<QStringList>{{"A0001", "1,5", "1.500,00"}, {"T0001", "2", "1.000,00"}}));
        QCOMPARE(edit(&w, "EditNamaSupplier")->text(), QStringLiteral("PT SUMBER AIR"));

        ScriptedMessages messages;
        QStringList seen;
        Driver::onNextModal([&](QDialog *d) {
            auto *list = Driver::find<DataGrid>(d, "Daftar");
            // With no return recorded, the list holds only the "** Input Baru **" entry and delete
            // is disabled.
            seen << column(list, "Tanggal").join(QLatin1Char(','))
                 << QString::number(Driver::find<QPushButton>(d, "TombolHapus")->isEnabled());
            Driver::type(edit(d, "EditJumlahRetur"), "4");
            // Choosing a replacement kind and saving with no replacement item is refused with the
            // message read next.
            Driver::find<QComboBox>(d, "PilihanGanti")->setCurrentIndex(2);
            QTest::mouseClick(Driver::find<QPushButton>(d, "TombolSimpan"), Qt::LeftButton);
            seen << messages.last();
            // Typing the code fills in the name, and the unit offered first is DUS, the first of
            // item 9's units by name.
            Driver::type(edit(d, "EditKode2"), "B0001");
            seen << edit(d, "EditNamaBarang2")->text() << Driver::find<QComboBox>(d, "EditSatuan2")->currentText();
            Driver::find<QComboBox>(d, "EditSatuan2")->setCurrentIndex(1);
            Driver::type(edit(d, "EditQty2"), "3");
            QTest::mouseClick(Driver::find<QPushButton>(d, "TombolSimpan"), Qt::LeftButton);
            // After the save the list holds two rows with the cursor on the first.
            seen << QString::number(list->rowCountAll()) << QString::number(list->currentRow());

            // Opening the saved return shows 4 of item 9 in PCS with 3 as the replacement, and its
            // date can no longer be edited.
            Driver::doubleClick(list, 1);
            seen << edit(d, "EditJumlahRetur")->text() << edit(d, "EditKode2")->text()
                 << Driver::find<QComboBox>(d, "EditSatuan2")->currentText() << edit(d, "EditQty2")->text()
                 << QString::number(Driver::find<QDateEdit>(d, "EditTanggalRetur")->isEnabled());
            Driver::type(edit(d, "EditJumlahRetur"), "2");
            QTest::mouseClick(Driver::find<QPushButton>(d, "TombolSimpan"), Qt::LeftButton);
            // The change is on the server at once as 2.00 returned, with the cursor left on the
            // row that was edited.
            seen << scalar("SELECT CONCAT_WS('|',Jumlah,JenisGanti,IDTypeBarangGanti,IDSatuanGanti,JumlahGanti) FROM ReturBeli")
                 << QString::number(list->currentRow());
            messages.answers << true;
            QTest::mouseClick(Driver::find<QPushButton>(d, "TombolHapus"), Qt::LeftButton);
            seen << QString::number(list->rowCountAll());
            QTest::mouseClick(Driver::find<QPushButton>(d, "TombolTutup"), Qt::LeftButton);
        });
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(seen, (QStringList{"** Input Baru **", "0", "Barang pengganti belum dipilih!!!", "BISKUIT", "DUS", "2", "0",
                                    "4", "B0001", "PCS", "3", "0", "2.00|2|9|1|3.00", "1", "1"}));
        QCOMPARE(scalar("SELECT COUNT(*) FROM ReturBeli"), QStringLiteral("0"));
        // Stock-card entries for items 7 and 9 are compared in the order they were written.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(Jenis ORDER BY IDKartuStok) FROM KartuStok WHERE IDTypeBarang IN (7,9)"),
                 QStringLiteral("1,3,3,8,8,3,3,8,8"));
        // Item 7 stays at 10 + 1,5 = 11,50 from the note, and both units of item 9 are back at 10
        // once the return is deleted.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(Stok ORDER BY IDTypeBarang, IDSatuan) FROM DSatuan WHERE IDTypeBarang IN (7,9)"),
                 QStringLiteral("11.50,10.00,10.00"));

        messages.answers << true;
        // Escape asks before closing the window.
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(messages.last(), QStringLiteral("Apakah yakin akan keluar?"));
        QVERIFY(!w.isVisible());
        QVERIFY(messages.unexpected.isEmpty());
    }
};

// A full QApplication is needed because the tests open widgets and dialogs.
QTEST_MAIN(TestFormKoreksiPembelian)
#include "test_formkoreksipembelian.moc"
