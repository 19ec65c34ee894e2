// The sold and return windows and the consignment corrections on a real
// server, driven as a user drives them: a sold note picked from the holding
// and turned round by "Balik Inputan", a return proposing the whole
// holding, a sold note corrected from its picker with "Balik Inputan"
// over the holding without the old note, a delivery saved with its time
// found by its day, and a note deleted from its correction window.

#include "activeuser.h"
#include "consignmentlines.h"
#include "consignmentnotepicker.h"
#include "consignmentstore.h"
#include "formkembalititipan.h"
#include "formkoreksititipankembali.h"
#include "formkoreksititipanterjual.h"
#include "formtitipan.h"
#include "formtitipanterjual.h"
#include "itemlineentry.h"
#include "linegrid.h"
#include "numbertext.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

QLineEdit *edit(QWidget *w, const char *name) { return Driver::find<QLineEdit>(w, QString::fromLatin1(name)); }

// "Kode:Qty" per listed line.
QStringList listed(QWidget *w)
{
    QStringList out;
    for (const QStringList &r :
         LineGridReader::rows(Driver::find<QTableView>(w, QStringLiteral("DBGrid1")), {"Kode", "Qty"}))
        out << r.join(QLatin1Char(':'));
    return out;
}

void whenShown(std::function<void(QDialog *)> steps)
{
    Driver::onNextModal([steps](QDialog *d) {
        steps(d);
        if (d->isVisible())
            d->reject();
    });
}

// F3 in the entry's code.
void pressF3(QWidget *w)
{
    edit(w, "EditKode")->setFocus();
    QTest::keyClick(w, Qt::Key_F3);
    QApplication::setActiveWindow(w);
}

// F3 in the entry's code: the holding row found by `keyword`, chosen.
void pickHolding(QWidget *w, const char *keyword)
{
    whenShown([keyword](QDialog *d) {
        Driver::type(Driver::find<QLineEdit>(d, "EditKataKunci"), QString::fromLatin1(keyword));
        QTest::keyClick(d, Qt::Key_Return);
    });
    edit(w, "EditKode")->setFocus();
    QTest::keyClick(w, Qt::Key_F3);
    QApplication::setActiveWindow(w);
}

ConsignmentLine line(int item, const char *qty, const char *price = "1000", const char *share = "5")
{
    ConsignmentLine l;
    l.idTypeBarang = item;
    l.idSatuan = 1;
    l.hargaSat = *Decimal::fromDbText(QString::fromLatin1(price));
    l.qty = *Decimal::fromDbText(QString::fromLatin1(qty));
    l.persenBagi = *Decimal::fromDbText(QString::fromLatin1(share));
    return l;
}

QString store(const ConsignmentKind &kind, const QVector<ConsignmentLine> &lines, const QDateTime &when,
              const char *discount = "0")
{
    ConsignmentNote n;
    n.idUser = QStringLiteral("1");
    n.idAgen = QStringLiteral("A0001");
    n.tanggal = when;
    n.noBuktiToko = QStringLiteral("NB-1");
    n.diskonRp = *Decimal::fromDbText(QString::fromLatin1(discount));
    n.lines = lines;
    const auto r = ConsignmentStore::save(Session::db(), kind, n);
    if (!r.ok)
        qWarning() << r.error;
    return r.id;
}

QDateTime today() { return QDateTime(QDate::currentDate(), QTime(0, 0)); }

} // namespace

class TestConsignmentCorrections : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("consignmentcorrections")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql(
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS');"
            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN');"
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) "
            "  VALUES (7,1,'AQUA 600','AQ001'),(8,1,'TEH BOTOL','TB001');"
            "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok, Harga, HargaBeli) VALUES "
            "  (7,1,50,1500,900),(7,2,50,36000,20000),(8,1,50,5000,3000);"
            "INSERT INTO MasterAgen (IDAgen, NamaLengkap, Alamat, Flag) VALUES ('A0001','AGEN SATU','Jl. Mawar 1','0');"
            "INSERT INTO MasterUser (IDUser, NamaLengkap, NamaUser) VALUES (1,'Admin Toko','admin') "
            "  ON DUPLICATE KEY UPDATE NamaLengkap='Admin Toko';",
            &error), qPrintable(error));
        activeUser().IDUserAktif = QStringLiteral("1");
        activeUser().NamaUserAktif = QStringLiteral("admin");
        activeUser().LihatHargaAktif = QStringLiteral("Enable");
    }
    void init()
    {
        QVERIFY(m_db.runSql("SET @TanpaGerakStok=1; DELETE FROM HTitipan; DELETE FROM HTitipanTerjual;"
                            "DELETE FROM HKembaliTitipan; DELETE FROM KartuStok; DELETE FROM DSatuanAgen;"
                            "UPDATE DSatuan SET Stok=50; SET @TanpaGerakStok=0"));
    }

    // Holding AQUA 10, TEH 5. The agent code counts only at five
    // characters; the pick fills price and share from the holding with
    // quantity "0"; the user types AQUA 3 as left, "Balik Inputan" turns
    // the list into AQUA 7 and TEH 5 sold; F9 stores them at midnight and
    // the holding is what the agent still has.
    void soldNoteWithBalikInputan()
    {
        store(ConsignmentKind::delivery(), {line(7, "10", "1100", "5"), line(8, "5", "5500", "4")}, today());
        ScriptedMessages messages;
        auto *w = &sharedWindow<TFormTitipanTerjual>();
        Driver::open(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Modul Titipan Terjual"));

        pressF3(w);
        QCOMPARE(messages.texts("error"), QStringList{"kode agen kosong"});
        Driver::type(edit(w, "EditKodeAgen"), "A000");
        QCOMPARE(edit(w, "EditNamaAgen")->text(), QString());
        Driver::type(edit(w, "EditKodeAgen"), "A0001");
        QCOMPARE(edit(w, "EditNamaAgen")->text(), QStringLiteral("AGEN SATU"));

        pickHolding(w, "AQUA");
        QCOMPARE(edit(w, "EditKode")->text(), QStringLiteral("AQ001"));
        QCOMPARE(NumberText::FormatUang(edit(w, "EditHarga")->text()), QStringLiteral("1.100,00"));
        QCOMPARE(edit(w, "EditQty")->text(), QStringLiteral("0"));
        QCOMPARE(edit(w, "EditPersenBagi")->text(), QStringLiteral("5"));
        QCOMPARE(w->focusWidget(), edit(w, "EditHarga"));
        QTest::keyClick(edit(w, "EditHarga"), Qt::Key_Return);
        Driver::type(edit(w, "EditQty"), "3");
        QTest::keyClick(edit(w, "EditQty"), Qt::Key_Return);
        QCOMPARE(listed(w), (QStringList{"AQ001:3"}));

        // The same holding again opens the line in the sold note's dialog.
        QString dialog;
        whenShown([](QDialog *d) { QTest::keyClick(d, Qt::Key_Return); });
        whenShown([&dialog](QDialog *d) { dialog = d->objectName(); });
        pressF3(w);
        QCOMPARE(dialog, QStringLiteral("TFormEditItemBarangTitipanTerjual"));
        QCOMPARE(listed(w), (QStringList{"AQ001:3"}));

        Driver::find<QPushButton>(w, "TombolBalikInputan")->click();
        QCOMPARE(listed(w), (QStringList{"AQ001:7", "TB001:5"}));
        messages.clear();
        Driver::press(w, Qt::Key_F9);
        QCOMPARE(messages.texts("error"), QStringList{});
        QCOMPARE(messages.texts("information"), QStringList{"Data telah disimpan"});
        QCOMPARE(scalar("SELECT CONCAT_WS('|',IDAgen,TIME(Tanggal),GrandTotal) FROM HTitipanTerjual"),
                 QStringLiteral("A0001|00:00:00|35200.00"));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT_WS(':',IDTypeBarang,Stok) ORDER BY IDTypeBarang) FROM DSatuanAgen"),
                 QStringLiteral("7:3.00,8:0.00"));
        QCOMPARE(listed(w), QStringList{});
        w->hide();
    }

    // A holding in a unit the item no longer has (TEH BOTOL is sold by the
    // piece only now): the pick is refused in both windows instead of
    // booking the item's first unit, and nothing is listed.
    void holdingInAUnitTheItemNoLongerHas_data()
    {
        QTest::addColumn<bool>("sold");
        QTest::newRow("sold") << true;
        QTest::newRow("returned") << false;
    }
    void holdingInAUnitTheItemNoLongerHas()
    {
        QFETCH(bool, sold);
        QVERIFY(m_db.runSql("INSERT INTO DSatuanAgen (IDAgen, IDTypeBarang, IDSatuan, Stok, Harga, PersenBagi) "
                            "VALUES ('A0001',8,2,5,60000,4)"));
        ScriptedMessages messages;
        QWidget *w = sold ? static_cast<QWidget *>(&sharedWindow<TFormTitipanTerjual>())
                          : static_cast<QWidget *>(&sharedWindow<TFormKembaliTitipan>());
        Driver::open(w);
        Driver::type(edit(w, "EditKodeAgen"), "A0001");
        pickHolding(w, "TEH");
        QCOMPARE(messages.texts("error"), QStringList{"Kode barang tidak ditemukan"});
        QCOMPARE(edit(w, "EditKode")->text(), QString());
        QCOMPARE(edit(w, "EditNamaBarang")->text(), QString());
        QCOMPARE(Driver::find<QComboBox>(w, "EditSatuan")->count(), 0);
        QTest::keyClick(edit(w, "EditQty"), Qt::Key_Return);
        QCOMPARE(listed(w), QStringList{});
        edit(w, "EditKodeAgen")->clear(); // the next test starts without an agent
        w->hide();
    }

    // A return proposes the whole holding; no holding check; Total 0.
    void returnProposesTheWholeHolding()
    {
        store(ConsignmentKind::delivery(), {line(7, "12")}, today());
        ScriptedMessages messages;
        auto *w = &sharedWindow<TFormKembaliTitipan>();
        Driver::open(w);
        pressF3(w);
        QCOMPARE(messages.texts("error"), QStringList{"Agen belum dipilih"});
        Driver::type(edit(w, "EditKodeAgen"), "A0001");
        pickHolding(w, "AQUA");
        QCOMPARE(edit(w, "EditQty")->text(), QStringLiteral("12"));
        QTest::keyClick(edit(w, "EditHarga"), Qt::Key_Return);
        Driver::type(edit(w, "EditQty"), "10");
        QTest::keyClick(edit(w, "EditQty"), Qt::Key_Return);
        Driver::press(w, Qt::Key_F9);
        QCOMPARE(scalar("SELECT CONCAT_WS('|',h.Total,d.Qty,(SELECT Stok FROM DSatuanAgen),"
                        "(SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1)) "
                        "FROM HKembaliTitipan h JOIN DKembaliTitipan d USING (IDKembaliTitipan)"),
                 QStringLiteral("0.00|10.00|2.00|48.00"));
        w->hide();
    }

    // AQUA 10 delivered, a sold note of 3 with a 100 discount. From the
    // picker: the correction loads the note (its discount, no percent of
    // before), the user deletes the line and types AQUA 5 as left; "Balik"
    // counts from the holding with the old note back (10), so 5 are sold;
    // F9 replaces the note under a new number and closes; the picker lists
    // the new number only.
    void soldCorrectionFromThePicker()
    {
        store(ConsignmentKind::delivery(), {line(7, "10")}, today());
        const QString old = store(ConsignmentKind::sold(), {line(7, "3")}, today(), "100");
        QCOMPARE(scalar("SELECT Stok FROM DSatuanAgen"), QStringLiteral("7.00"));
        ScriptedMessages messages;
        messages.answers << true; // Ctrl+Del
        auto &picker = ConsignmentNotePicker::of(ConsignmentKind::sold());
        Driver::open(&picker);
        QCOMPARE(picker.windowTitle(), QStringLiteral("  Pilih Nota TitipanTerjual"));
        QCOMPARE(picker.list()->rowCountAll(), 1);
        QCOMPARE(picker.list()->currentValue(QStringLiteral("IDNota")).toString(), old);

        QStringList loaded;
        QString discount;
        whenShown([&](QDialog *d) {
            auto *w = static_cast<TFormKoreksiTitipanTerjual *>(d);
            QCOMPARE(w->windowTitle(), QStringLiteral("  Modul Koreksi TitipanTerjual"));
            loaded = listed(w);
            discount = edit(w, "EditDiskonAkhirRp")->text() + QLatin1Char('|') + edit(w, "EditDiskon")->text();
            QTest::keyClick(Driver::find<QTableView>(w, "DBGrid1"), Qt::Key_Delete, Qt::ControlModifier);
            Driver::type(edit(w, "EditKode"), "AQ001");
            auto *units = Driver::find<QComboBox>(w, "EditSatuan");
            // Units by name, each priced by its purchase price.
            QCOMPARE(NumberText::FormatUang(w->entry()->price()->text()), QStringLiteral("20.000,00"));
            units->setCurrentIndex(units->findText(QStringLiteral("PCS")));
            QCOMPARE(NumberText::FormatUang(w->entry()->price()->text()), QStringLiteral("900,00"));
            QTest::keyClick(units, Qt::Key_Return);
            QTest::keyClick(edit(w, "EditHarga"), Qt::Key_Return);
            Driver::type(edit(w, "EditQty"), "5");
            QTest::keyClick(edit(w, "EditQty"), Qt::Key_Return);
            Driver::find<QPushButton>(w, "TombolBalikInputan")->click();
            QCOMPARE(listed(w), (QStringList{"AQ001:5"}));
            Driver::press(w, Qt::Key_F9);
        });
        picker.openCurrent();
        QCOMPARE(messages.texts("error"), QStringList{});
        QCOMPARE(loaded, (QStringList{"AQ001:3"}));
        QCOMPARE(discount, QStringLiteral("100|3,33"));
        const QString fresh = scalar("SELECT IDTitipanTerjual FROM HTitipanTerjual");
        QVERIFY(fresh != old);
        QCOMPARE(sharedWindow<TFormKoreksiTitipanTerjual>().noteId(), fresh);
        QCOMPARE(scalar("SELECT CONCAT_WS('|',(SELECT SUM(Qty) FROM DTitipanTerjual),(SELECT Stok FROM DSatuanAgen),"
                        "(SELECT DiskonRp FROM HTitipanTerjual))"),
                 QStringLiteral("5.00|5.00|166.50")); // the percent loaded (3,33) kept over the new total
        QCOMPARE(picker.list()->rowCountAll(), 1);
        QCOMPARE(picker.list()->currentValue(QStringLiteral("IDNota")).toString(), fresh);
        picker.hide();
    }

    // A delivery and a sold note with a discount typed as an amount (100 on
    // 3 x 1.000, 3,33 %), corrected without a change, keep every figure.
    void unchangedNoteKeepsItsFigures_data()
    {
        QTest::addColumn<bool>("sold");
        QTest::newRow("delivery") << false;
        QTest::newRow("sold") << true;
    }
    void unchangedNoteKeepsItsFigures()
    {
        QFETCH(bool, sold);
        const ConsignmentKind &kind = sold ? ConsignmentKind::sold() : ConsignmentKind::delivery();
        if (sold)
            store(ConsignmentKind::delivery(), {line(7, "10")}, today());
        store(kind, {line(7, "3", "1000", "2.5")}, today(), "100");
        const QString figures =
            QStringLiteral("SELECT CONCAT_WS('|',h.Total,h.DiskonRp,h.DiskonPersen,h.GrandTotal,d.HargaSat,d.Qty,"
                           "d.PersenBagi,d.Subtotal) FROM %1 h JOIN %2 d USING (%3)")
                .arg(sold ? "HTitipanTerjual" : "HTitipan", sold ? "DTitipanTerjual" : "DTitipan",
                     sold ? "IDTitipanTerjual" : "IDTitipan");
        const QString before = scalar(figures);
        ScriptedMessages messages;
        auto &picker = ConsignmentNotePicker::of(kind);
        Driver::open(&picker);
        whenShown([](QDialog *d) { Driver::press(d, Qt::Key_F9); });
        picker.openCurrent();
        picker.hide();
        QCOMPARE(messages.texts("error"), QStringList{});
        QCOMPARE(scalar(figures), before);
    }

    // "Simpan Nota Print" stores a delivery with its time of day: the
    // delivery picker still finds it by its day, with the agent's name.
    void deliverySavedWithTimeFoundByItsDay()
    {
        const QString id = store(ConsignmentKind::delivery(), {line(7, "1")},
                                 QDateTime(QDate::currentDate(), QTime(15, 30)));
        ScriptedMessages messages;
        auto &picker = ConsignmentNotePicker::of(ConsignmentKind::delivery());
        Driver::open(&picker);
        QCOMPARE(picker.list()->rowCountAll(), 1);
        QCOMPARE(picker.list()->currentValue(QStringLiteral("IDNota")).toString(), id);
        QCOMPARE(picker.list()->currentValue(QStringLiteral("Agen")).toString(), QStringLiteral("AGEN SATU"));
        picker.hide();
    }

    // The active-day lock of a user is the purchase and sales pickers'
    // rule: a consignment picker lets that user choose any day, and all
    // days, and finds a note of yesterday.
    void pickersIgnoreTheActiveDayLock()
    {
        const QString id = store(ConsignmentKind::returned(), {line(7, "1")}, today().addDays(-1));
        QVERIFY(m_db.runSql("UPDATE MasterUser SET viewedit='Tanggal Hari Aktif' WHERE IDUser=1"));
        ScriptedMessages messages;
        auto &picker = ConsignmentNotePicker::of(ConsignmentKind::returned());
        Driver::open(&picker);
        auto *date = Driver::find<QDateEdit>(&picker, "EditTanggal");
        auto *allDates = Driver::find<QCheckBox>(&picker, "CheckSemuaTanggal");
        QVERIFY(date->isEnabled());
        QVERIFY(allDates->isEnabled());
        allDates->setChecked(true);
        QVERIFY(picker.showList());
        QCOMPARE(picker.list()->rowCountAll(), 1);
        QCOMPARE(picker.list()->currentValue(QStringLiteral("IDNota")).toString(), id);
        picker.hide();
        QVERIFY(m_db.runSql("UPDATE MasterUser SET viewedit='' WHERE IDUser=1"));
    }

    // Brought back from the task bar a window keeps what the user typed:
    // the correction its changed lines and number (no reload), the entry
    // window its date (not reset to today).
    void restoredWindowsKeepTheirEntries()
    {
        store(ConsignmentKind::delivery(), {line(7, "10")}, today());
        const QString id = store(ConsignmentKind::returned(), {line(7, "4")}, today());
        ScriptedMessages messages;
        messages.answers << true; // Ctrl+Del
        auto *w = &sharedWindow<TFormKoreksiTitipanKembali>();
        w->setNoteId(id);
        Driver::open(w);
        QCOMPARE(listed(w), (QStringList{"AQ001:4"}));
        QTest::keyClick(Driver::find<QTableView>(w, "DBGrid1"), Qt::Key_Delete, Qt::ControlModifier);
        Driver::type(edit(w, "EditNoBukti"), "NB-9");
        Driver::minimiseAndRestore(w);
        QCOMPARE(listed(w), QStringList{});
        QCOMPARE(edit(w, "EditNoBukti")->text(), QStringLiteral("NB-9"));
        w->hide();

        auto *entry = &sharedWindow<TFormTitipan>();
        Driver::open(entry);
        auto *date = Driver::find<QDateEdit>(entry, "EditTanggal");
        date->setDate(QDate::currentDate().addDays(-3));
        Driver::minimiseAndRestore(entry);
        QCOMPARE(date->date(), QDate::currentDate().addDays(-3));
        entry->hide();
        Driver::open(entry);
        QCOMPARE(date->date(), QDate::currentDate());
        entry->hide();
    }

    // "Hapus [F8]" in the return correction: asked, deleted with its
    // effects reversed, the window closed; No keeps the note.
    void deleteFromTheCorrection()
    {
        store(ConsignmentKind::delivery(), {line(7, "10")}, today());
        const QString id = store(ConsignmentKind::returned(), {line(7, "4")}, today());
        ScriptedMessages messages;
        messages.answers << false << true;
        auto *w = &sharedWindow<TFormKoreksiTitipanKembali>();
        w->setNoteId(id);
        Driver::open(w);
        QCOMPARE(listed(w), (QStringList{"AQ001:4"}));
        Driver::press(w, Qt::Key_F8);
        QCOMPARE(scalar("SELECT COUNT(*) FROM HKembaliTitipan"), QStringLiteral("1"));
        QVERIFY(w->isVisible());
        Driver::find<QPushButton>(w, "TombolHapus")->click();
        QCOMPARE(messages.texts("yesno"), (QStringList{"Apakah yakin akan dihapus?", "Apakah yakin akan dihapus?"}));
        QVERIFY(!w->isVisible());
        QCOMPARE(scalar("SELECT CONCAT_WS('|',(SELECT COUNT(*) FROM DKembaliTitipan),(SELECT Stok FROM DSatuanAgen),"
                        "(SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1))"),
                 QStringLiteral("0|10.00|40.00"));
    }
};

QTEST_MAIN(TestConsignmentCorrections)
#include "test_consignmentcorrections.moc"
