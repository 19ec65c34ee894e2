// The sales return window and its line dialog on a real server, driven as a
// user drives them: a saved note shown with its sold lines, a line's dialog
// opened from the code field, a return of each compensation kind saved,
// shown again, changed and deleted, with the ReturJual row and the stock the
// server moves for it checked at each step; the refusals, and a return
// deleted on another workstation while it is shown.

#include "activeuser.h"
#include "datagrid.h"
#include "formreturpenjualan.h"
#include "linegrid.h"
#include "masterdata.h"
#include "salesfixture.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sharedwindow.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }
QLineEdit *edit(QWidget *w, const QString &name) { return Driver::find<QLineEdit>(w, name); }
QPushButton *button(QWidget *w, const char *name) { return Driver::find<QPushButton>(w, QString::fromLatin1(name)); }

// Stock of AQUA 600 PCS, AQUA 600 DUS and TEH BOTOL PCS.
QString stock() { return scalar("SELECT GROUP_CONCAT(Stok ORDER BY IDTypeBarang, IDSatuan) FROM DSatuan"); }
QString returnCount() { return scalar("SELECT COUNT(*) FROM ReturJual"); }

// The compensation choice moved with the keys, as a user does (the dialog
// acts on the choice being activated).
void chooseKind(QDialog *d, int kind)
{
    auto *choice = Driver::find<QComboBox>(d, "EditJenisGanti");
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Home);
    for (int i = 0; i < kind; ++i)
        QTest::keyClick(choice, Qt::Key_Down);
}

// The field group of a compensation kind: "2" other goods, "3" other goods
// and money.
QString goodsSuffix(int kind) { return kind == 2 ? QStringLiteral("2") : QStringLiteral("3"); }
QString moneyField(int kind) { return kind == 3 ? QStringLiteral("EditJumlahUang1") : QStringLiteral("EditJumlahUang3"); }

// The chosen kind and what its group shows: replacement code, unit and
// quantity (kinds 2 and 4), money (kinds 3 and 4).
QString shownSettlement(QDialog *d)
{
    const int kind = Driver::find<QComboBox>(d, "EditJenisGanti")->currentIndex();
    QStringList shown{QString::number(kind)};
    if (kind == 2 || kind == 4) {
        const QString suffix = goodsSuffix(kind);
        shown << edit(d, "EditKode" + suffix)->text() << Driver::find<QComboBox>(d, "EditSatuan" + suffix)->currentText()
              << edit(d, "EditQty" + suffix)->text();
    }
    if (kind == 3 || kind == 4)
        shown << edit(d, moneyField(kind))->text();
    return shown.join(QLatin1Char('|'));
}

QString settlementRow()
{
    return scalar("SELECT CONCAT_WS('|',JenisGanti,IDTypeBarangGanti,IDSatuanGanti,JumlahGanti,Uang) FROM ReturJual");
}

} // namespace

class TestFormReturPenjualan : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formreturpenjualan")};
    QString m_note;
    // After the note: AQUA 600 PCS 50, DUS 50 - 10, TEH BOTOL PCS 50 - 4.
    const QString m_stockAfterSale = QStringLiteral("50.00,40.00,46.00");

    // The window shown on the note, its first sold line current.
    static void show(TFormReturPenjualan &w)
    {
        Driver::open(&w);
        QApplication::setActiveWindow(&w);
    }

    // Ctrl+Enter in the code field after moving `down` lines with the
    // arrow key; `dialog` runs on the line's return dialog and closes it.
    void openLine(TFormReturPenjualan &w, int down, std::function<void(QDialog *)> dialog)
    {
        Driver::onNextModal(std::move(dialog));
        QLineEdit *code = edit(&w, "EditKode");
        code->setFocus();
        for (int i = 0; i < down; ++i)
            QTest::keyClick(code, Qt::Key_Down);
        QTest::keyClick(code, Qt::Key_Return, Qt::ControlModifier);
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(MasterData()
                     .unit(1, "PCS").unit(2, "DUS")
                     .category(1, "MINUMAN")
                     .customer("00001", "TOKO BERKAH", {{"Alamat", "Jl. Pasar 3"}, {"BatasPelunasan", 14}, {"Flag", "0"}})
                     .item(7, 1, "AQUA 600", "A0001").item(8, 1, "TEH BOTOL", "T0001")
                     .itemUnit(7, 1, {{"Stok", 50}, {"Harga", 1500}})
                     .itemUnit(7, 2, {{"Stok", 50}, {"Harga", 36000}})
                     .itemUnit(8, 1, {{"Stok", 50}, {"Harga", 5000}})
                     .write(&error),
                 qPrintable(error));
        activeUser().IDUserAktif = QStringLiteral("1");
        activeUser().NamaUserAktif = QStringLiteral("admin");
        activeUser().LihatHargaAktif = QStringLiteral("Enable");
        activeUser().rights = Rights::fromWewenang(QStringLiteral("1111111111"));
        using SalesFixture::line;
        m_note = SalesFixture::saved(SalesFixture::note(QDateTime::currentDateTime(), QStringLiteral("PJB0007/12/26"),
                                                        {line(7, 2, "36.000", "10"), line(8, 1, "5.000", "4")}));
        QVERIFY(!m_note.isEmpty());
        QCOMPARE(stock(), m_stockAfterSale);
    }
    void cleanup()
    {
        QVERIFY(m_db.runSql("DELETE FROM ReturJual"));
        QCOMPARE(stock(), m_stockAfterSale);
        sharedWindow<TFormReturPenjualan>().hide();
    }

    void returnOfEachKind_data()
    {
        QTest::addColumn<int>("line");        // arrow presses from the first sold line
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");    // replacement, typed into its group
        QTest::addColumn<int>("unit");        // arrow presses in its unit list
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("settlement");  // JenisGanti|IDTypeBarangGanti|IDSatuanGanti|JumlahGanti|Uang
        QTest::addColumn<QString>("shown");       // shownSettlement() of the saved return
        QTest::addColumn<QString>("stockSaved");  // stock(): 3 returned, 2 of them good
        QTest::addColumn<QString>("stockChanged"); // 1,5 returned, 1 good

        // The good part comes back on the line's item and unit only.
        QTest::newRow("goods back") << 0 << 0 << "" << 0 << "" << "" << "0|-1|-1|0.00|0.00" << "0"
                                    << "50.00,42.00,46.00" << "50.00,41.00,46.00";
        // The same goods go out again: 46 + 2 - 3, then 46 + 1 - 1,5.
        QTest::newRow("same goods") << 1 << 1 << "" << 0 << "" << "" << "1|-1|-1|0.00|0.00" << "1"
                                    << "50.00,40.00,45.00" << "50.00,40.00,45.50";
        QTest::newRow("other goods") << 0 << 2 << "T0001" << 0 << "5" << "" << "2|8|1|5.00|0.00" << "2|T0001|PCS|5"
                                     << "50.00,42.00,41.00" << "50.00,41.00,41.00";
        // Money moves no stock of its own.
        QTest::newRow("money") << 0 << 3 << "" << 0 << "" << "25000" << "3|-1|-1|0.00|25000.00" << "3|25.000,00"
                               << "50.00,42.00,46.00" << "50.00,41.00,46.00";
        // A second unit of the replacement (units by name: DUS, PCS).
        QTest::newRow("other goods and money") << 1 << 4 << "A0001" << 1 << "6" << "10000" << "4|7|1|6.00|10000.00"
                                               << "4|A0001|PCS|6|10.000,00" << "44.00,40.00,48.00"
                                               << "44.00,40.00,47.00";
    }
    // A return saved from the new-return row, shown again by a double click,
    // changed and deleted: the row and the stock follow each step, and the
    // delete takes every movement back.
    void returnOfEachKind()
    {
        QFETCH(int, line);
        QFETCH(int, kind);
        QFETCH(QString, code);
        QFETCH(int, unit);
        QFETCH(QString, qty);
        QFETCH(QString, money);
        auto &w = sharedWindow<TFormReturPenjualan>();
        QVERIFY(w.loadNote(m_note));
        show(w);
        ScriptedMessages messages;
        QHash<QString, QString> seen;
        openLine(w, line, [&](QDialog *d) {
            auto *list = Driver::find<DataGrid>(d, "Daftar");
            seen["line"] = edit(d, "EditKode")->text() + '|' + edit(d, "EditSatuan")->text();
            Driver::type(edit(d, "EditJumlahRetur"), "3");
            Driver::type(edit(d, "EditJumlahBaik"), "2");
            Driver::type(edit(d, "EditPembawa"), "BUDI");
            Driver::type(edit(d, "EditKeterangan"), "pecah");
            chooseKind(d, kind);
            if (!code.isEmpty()) {
                Driver::type(edit(d, "EditKode" + goodsSuffix(kind)), code);
                auto *units = Driver::find<QComboBox>(d, "EditSatuan" + goodsSuffix(kind));
                for (int i = 0; i < unit; ++i)
                    QTest::keyClick(units, Qt::Key_Down);
                Driver::type(edit(d, "EditQty" + goodsSuffix(kind)), qty);
            }
            if (!money.isEmpty())
                Driver::type(edit(d, moneyField(kind)), money);
            button(d, "TombolSimpan")->click();
            seen["saved"] = scalar("SELECT CONCAT_WS('|',IDTypeBarang,IDSatuan,IDUser,Tanggal=CURDATE(),Pembawa,"
                                   "Jumlah,JumlahBaik,Keterangan) FROM ReturJual");
            seen["savedSettlement"] = settlementRow();
            seen["stockSaved"] = stock();
            seen["listSaved"] = QStringLiteral("%1 rows, at %2").arg(list->rowCountAll()).arg(list->currentRow());

            Driver::doubleClick(list, 1);
            seen["shown"] = QStringList{edit(d, "EditJumlahRetur")->text(), edit(d, "EditJumlahBaik")->text(),
                                        edit(d, "EditPembawa")->text(), edit(d, "EditKeterangan")->text(),
                                        QString::number(Driver::find<QDateEdit>(d, "EditTanggal")->isEnabled()),
                                        QString::number(button(d, "TombolHapus")->isEnabled())}
                                .join('|');
            seen["shownSettlement"] = shownSettlement(d);
            Driver::type(edit(d, "EditJumlahRetur"), "1,5");
            Driver::type(edit(d, "EditJumlahBaik"), "1");
            button(d, "TombolSimpan")->click();
            seen["changed"] = scalar("SELECT CONCAT_WS('|',COUNT(*),MAX(Jumlah),MAX(JumlahBaik)) FROM ReturJual");
            seen["changedSettlement"] = settlementRow();
            seen["stockChanged"] = stock();

            messages.answers << true;
            button(d, "TombolHapus")->click();
            seen["deleted"] = QStringLiteral("%1 left, %2 listed, Hapus %3")
                                  .arg(returnCount())
                                  .arg(list->rowCountAll())
                                  .arg(button(d, "TombolHapus")->isEnabled());
            seen["stockDeleted"] = stock();
            button(d, "TombolTutup")->click();
        });
        QCOMPARE(seen["line"], line == 0 ? QStringLiteral("A0001|DUS") : QStringLiteral("T0001|PCS"));
        const QString lineKey = line == 0 ? QStringLiteral("7|2") : QStringLiteral("8|1");
        QCOMPARE(seen["saved"], lineKey + "|1|1|BUDI|3.00|2.00|pecah");
        QTEST(seen["savedSettlement"], "settlement");
        QTEST(seen["stockSaved"], "stockSaved");
        // The list read again keeps the new-return row current.
        QCOMPARE(seen["listSaved"], QStringLiteral("2 rows, at 0"));
        QCOMPARE(seen["shown"], QStringLiteral("3|2|BUDI|pecah|0|1"));
        QTEST(seen["shownSettlement"], "shown");
        QCOMPARE(seen["changed"], QStringLiteral("1|1.50|1.00"));
        QTEST(seen["changedSettlement"], "settlement");
        QTEST(seen["stockChanged"], "stockChanged");
        QCOMPARE(seen["deleted"], QStringLiteral("0 left, 1 listed, Hapus 0"));
        QCOMPARE(seen["stockDeleted"], m_stockAfterSale);
        // Each movement is on the card: in or out as "Retur Jual" with the
        // customer's name, taken back as "Edit Retur Jual".
        QCOMPARE(scalar(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT CONCAT(Jenis,':',Keterangan) ORDER BY Jenis) "
                                       "FROM KartuStok WHERE Jenis IN (4,9) AND NoNota='%1'").arg(m_note)),
                 QStringLiteral("4:TOKO BERKAH,9:Edit Retur Jual"));
        QCOMPARE(messages.texts(), QStringList{"Apakah yakin akan dihapus?"});

        messages.answers << true;
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(messages.last(), QStringLiteral("Apakah yakin akan keluar?"));
        QVERIFY(!w.isVisible());
    }

    // The window shows the note; the dialog refuses more good goods than
    // returned and a replacement not chosen (a code of four characters is
    // not looked up), writing nothing; a return dated in the past keeps its
    // date; a return deleted elsewhere while shown is not saved again.
    void refusalsAndAReturnGoneMeanwhile()
    {
        auto &w = sharedWindow<TFormReturPenjualan>();
        QVERIFY(w.loadNote(m_note));
        show(w);
        QCOMPARE(edit(&w, "EditNoBukti")->text(), QStringLiteral("PJB0007/12/26"));
        QCOMPARE(edit(&w, "EditJenisNota")->text(), QStringLiteral("Nota Umum Besar"));
        QCOMPARE(edit(&w, "EditNamaCustomer")->text(), QStringLiteral("TOKO BERKAH"));
        QCOMPARE(LineGridReader::rows(Driver::find<QTableView>(&w, "DBGrid1"), {"Kode", "Satuan", "Qty"}),
                 (QList<QStringList>{{"A0001", "DUS", "10"}, {"T0001", "PCS", "4"}}));

        ScriptedMessages messages;
        const QDate yesterday = QDate::currentDate().addDays(-1);
        QHash<QString, QString> seen;
        openLine(w, 0, [&](QDialog *d) {
            auto *list = Driver::find<DataGrid>(d, "Daftar");
            Driver::type(edit(d, "EditJumlahRetur"), "2");
            Driver::type(edit(d, "EditJumlahBaik"), "3");
            button(d, "TombolSimpan")->click();
            Driver::type(edit(d, "EditJumlahBaik"), "1");
            chooseKind(d, 2);
            Driver::type(edit(d, "EditKode2"), "T000");
            button(d, "TombolSimpan")->click();
            seen["refused"] = returnCount() + '|' + edit(d, "EditJumlahRetur")->text() + '|'
                              + edit(d, "EditKode2")->text();

            chooseKind(d, 0);
            Driver::find<QDateEdit>(d, "EditTanggal")->setDate(yesterday);
            button(d, "TombolSimpan")->click();
            seen["dated"] = scalar("SELECT CONCAT_WS('|',Tanggal,Jumlah,JumlahBaik,JenisGanti) FROM ReturJual")
                            + '|' + list->record(1).value("TanggalTampil").toString();
            seen["card"] = scalar("SELECT CONCAT_WS('|',DATE(Tanggal),Masuk) FROM KartuStok WHERE Jenis=4 "
                                  "ORDER BY IDKartuStok DESC LIMIT 1");

            Driver::doubleClick(list, 1);
            seen["deletedElsewhere"] = QString::number(m_db.runSql("DELETE FROM ReturJual"));
            Driver::type(edit(d, "EditJumlahRetur"), "4");
            button(d, "TombolSimpan")->click();
            seen["gone"] = returnCount() + '|' + edit(d, "EditJumlahRetur")->text();
            button(d, "TombolTutup")->click();
        });
        QCOMPARE(messages.texts("error").mid(0, 2),
                 (QStringList{"Jumlah baik melebihi jumlah retur!!!", "Barang pengganti belum dipilih!!!"}));
        QCOMPARE(seen["refused"], QStringLiteral("0|2|T000"));
        QCOMPARE(seen["dated"], yesterday.toString(Qt::ISODate) + "|2.00|1.00|0|" + yesterday.toString("dd-MM-yy"));
        QCOMPARE(seen["card"], yesterday.toString(Qt::ISODate) + "|1.00");
        QVERIFY(messages.last().startsWith(QStringLiteral("Gagal disimpan!!!\nData retur nomor ")));
        QVERIFY(messages.last().endsWith(QStringLiteral(" tidak ditemukan (sudah dihapus)")));
        QCOMPARE(messages.texts("error").size(), 3);
        QCOMPARE(seen["deletedElsewhere"], QStringLiteral("1"));
        QCOMPARE(seen["gone"], QStringLiteral("0|4"));
    }
};

QTEST_MAIN(TestFormReturPenjualan)
#include "test_formreturpenjualan.moc"
