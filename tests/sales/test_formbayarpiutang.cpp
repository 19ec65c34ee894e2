// The receivables windows on a real server, driven as a user drives them:
// paying notes in the payment window (the per-note dialog, the cap at the
// open amount, an empty or zero amount, a note chosen twice, the walk-in
// customer, a save the server refuses), the correction window (the cap of
// a saved line, deleting a payment), the payment picker's filters and its
// way into the correction, and the receivables list (its filters and
// total, quick settlement, the printed list).

#include "activeuser.h"
#include "formbayarpiutang.h"
#include "formdaftarpiutang.h"
#include "formkoreksibayarpiutang.h"
#include "formpilihbayarpiutang.h"
#include "linegrid.h"
#include "paymentlines.h"
#include "paymentstore.h"
#include "receivables.h"
#include "scriptedmessages.h"
#include "secondconnection.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// Six sales notes: PJ1 and PJ2 open notes of TOKO MAJU, PJ3 an open note of
// the walk-in customer (older data), PJ4 a cash note, PJ5 a credit note
// the down payment settled, PJ6 an open note of TOKO BARU.
const char *kNotes =
    "DELETE FROM HBayarPiutang; DELETE FROM HPenjualan;"
    "INSERT INTO HPenjualan (IDPenjualan, IDCustomer, Tanggal, NoBuktiToko, JenisNota, BayarKredit, Total, GrandTotal,"
    "  UangMuka, Sisa, BatasTanggal, Keterangan, DiskonPersen, DiskonRp, TotalPajak) VALUES"
    " ('PJ00000001','00001','2026-01-10 09:00','PJB0001/01/26',0,'1',27500,25000,0,25000,'2026-02-09','TEMPO',10,2500,0),"
    " ('PJ00000002','00001','2026-01-12 10:00','PJB0002/01/26',2,'1',40000,40000,0,40000,'2026-02-11','',0,0,0),"
    " ('PJ00000003','00000','2026-01-15 11:00','PJB0003/01/26',1,'1',15000,15000,0,15000,'2026-02-14','',0,0,0),"
    " ('PJ00000004','00002','2026-02-03 08:00','PJB0004/02/26',0,'0',10000,10000,0,0,NULL,'',0,0,0),"
    " ('PJ00000005','00002','2026-02-05 08:00','PJB0005/02/26',0,'1',20000,20000,20000,0,'2026-03-07','',0,0,0),"
    " ('PJ00000006','00002','2026-02-07 08:00','PJB0006/02/26',4,'1',30000,30000,0,30000,'2026-03-09','',0,0,0)";

QString sisa(int note) { return scalar(QStringLiteral("SELECT Sisa FROM HPenjualan WHERE IDPenjualan='PJ0000000%1'").arg(note)); }

QString pay(const QList<PaymentLine> &lines, const QDate &date, const QString &customer = "00001",
            const QString &remark = QString())
{
    Payment p;
    p.idPartner = customer;
    p.idUser = "1";
    p.tanggal = date;
    p.keterangan = remark;
    p.lines = lines;
    const auto r = PaymentStore::save(Session::db(), receivablesSide(), p);
    if (!r.ok)
        qWarning("%s", qPrintable(r.error));
    return r.id;
}

PaymentLine line(int note, int amount) { return {QStringLiteral("PJ0000000%1").arg(note), Decimal(amount)}; }

// What the per-note dialog showed when it opened.
struct Shown {
    QString dibayar;
    QString sisa;
    QString jenis;
};

// Double-clicks a row of `grid`; the per-note dialog that opens gets
// `typed` (a null text leaves the amount offered) and Enter, or Esc.
Shown chooseNote(QTableView *grid, int row, const QString &typed, bool confirm = true)
{
    auto shown = std::make_shared<Shown>();
    Driver::onNextModal([shown, typed, confirm](QDialog *dialog) {
        auto *amount = Driver::find<QLineEdit>(dialog, "EditDibayar");
        *shown = {amount->text(), Driver::find<QLineEdit>(dialog, "EditSisaPiutang")->text(),
                  Driver::find<QLineEdit>(dialog, "EditJenisNota")->text()};
        if (!typed.isNull())
            Driver::type(amount, typed);
        QTest::keyClick(amount, confirm ? Qt::Key_Return : Qt::Key_Escape);
    });
    Driver::doubleClick(grid, row);
    QApplication::setActiveWindow(grid->window());
    return *shown;
}

QList<QStringList> pending(QWidget *w)
{
    return LineGridReader::rows(Driver::find<QTableView>(w, "RzDBGrid1"),
                                {"Tanggal", "NoSistem", "NoBuktiToko", "JenisNota", "Dibayar"});
}

QStringList column(QTableView *grid, int column)
{
    QStringList out;
    for (const QStringList &row : LineGridReader::shownRows(grid))
        out << row.value(column);
    return out;
}

// The list window on a month of 2026, everything else as it opens first.
void showMonth(QWidget *w, int month)
{
    Driver::find<QSpinBox>(w, "EditTahun")->setValue(2026);
    Driver::find<QComboBox>(w, "EditBulan")->setCurrentIndex(month - 1);
    Driver::find<QCheckBox>(w, "CheckSemuaBulan")->setChecked(false);
    Driver::find<QRadioButton>(w, "RadioTampilSemua")->click();
    Driver::find<QRadioButton>(w, "RadioUrutTanggal")->click();
}

QString ids(const QStringList &notes)
{
    QStringList out;
    for (const QString &n : notes)
        out << n.right(1);
    return out.join(',');
}

} // namespace

class TestFormBayarPiutang : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formbayarpiutang")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QVERIFY(m_db.runSql("INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Flag) VALUES "
                            "('00001','TOKO MAJU','0'), ('00002','TOKO BARU','0'), ('00003','TOKO LAMA','1')"));
        activeUser().IDUserAktif = QStringLiteral("5");
        Session::setProgramFolder(TestDatabase::programDir());
    }
    void init() { QVERIFY(m_db.runSql(QString::fromLatin1(kNotes))); }
    void cleanup()
    {
        Driver::hideWindows();
    }

    // A payment as the user makes it: the customer chosen in the list, a
    // note paid above its open amount (cut to it), the same note chosen
    // again (its line edited, no second line), a zero amount (nothing),
    // then F9.
    void payNotesAsAUser()
    {
        ScriptedMessages messages;
        auto *w = &sharedWindow<TFormBayarPiutang>();
        Driver::open(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("  Modul Pembayaran Piutang"));
        auto *customers = Driver::find<QListWidget>(w, "DaftarCustomer");
        QStringList entries;
        for (int i = 0; i < customers->count(); ++i)
            entries << customers->item(i)->text();
        QCOMPARE(entries, (QStringList{"[Customer tanpa nama]", "TOKO BARU", "TOKO MAJU"}));
        QCOMPARE(customers->currentRow(), 0);

        Driver::clickItem(customers, "TOKO MAJU");
        auto *notes = Driver::find<QTableView>(w, "Daftar");
        QCOMPARE(LineGridReader::titles(notes),
                 (QStringList{"Tanggal", "No. Sistem", "No. Bukti Toko", "Jenis Nota", "Grand Total", "Sisa Piutang"}));
        QCOMPARE(LineGridReader::shownRows(notes),
                 (QList<QStringList>{{"10-01-26", "PJ00000001", "PJB0001/01/26", "Nota Umum Besar", "25.000,00", "25.000,00"},
                                     {"12-01-26", "PJ00000002", "PJB0002/01/26", "Nota Staples Besar", "40.000,00",
                                      "40.000,00"}}));
        QCOMPARE(Driver::find<QLabel>(w, "LabelSisaPiutang")->text(), QStringLiteral("65.000,00"));

        // 30.000 on a note with 25.000 open records 25.000.
        const Shown first = chooseNote(notes, 0, "30000");
        QCOMPARE(first.dibayar, QStringLiteral("25000,00")); // the open amount, selected without grouping
        QCOMPARE(first.sisa, QStringLiteral("25.000,00"));
        QCOMPARE(first.jenis, QStringLiteral("Nota Umum Besar"));
        QCOMPARE(pending(w), (QList<QStringList>{{"10-01-26", "PJ00000001", "PJB0001/01/26", "Nota Umum Besar", "25.000,00"}}));
        // The same note again edits its line.
        QCOMPARE(chooseNote(notes, 0, "10000").dibayar, QStringLiteral("25000,00"));
        QCOMPARE(pending(w).size(), 1);
        QCOMPARE(pending(w).at(0).at(4), QStringLiteral("10.000,00"));
        // Zero, empty and a cancelled dialog add nothing.
        chooseNote(notes, 1, "0");
        chooseNote(notes, 1, "");
        chooseNote(notes, 1, "5000", false);
        QCOMPARE(pending(w).size(), 1);
        // Del on a line asks first.
        chooseNote(notes, 1, QString());
        auto *lineGrid = Driver::find<QTableView>(w, "RzDBGrid1");
        lineGrid->setFocus();
        lineGrid->selectRow(1);
        messages.answers << false << true;
        QTest::keyClick(lineGrid, Qt::Key_Delete);
        QCOMPARE(pending(w).size(), 2);
        QTest::keyClick(lineGrid, Qt::Key_Delete);
        QCOMPARE(pending(w).size(), 1);
        QCOMPARE(messages.texts(), (QStringList{"Apakah yakin akan dihapus?", "Apakah yakin akan dihapus?"}));
        messages.clear();

        Driver::type(Driver::find<QLineEdit>(w, "EditKeterangan"), "cicilan 1");
        Driver::press(w, Qt::Key_F9);
        QCOMPARE(messages.texts(), QStringList{"Data telah disimpan"});
        QCOMPARE(scalar("SELECT CONCAT_WS('|', h.IDCustomer, h.IDUser, DATE(h.Tanggal)=CURDATE(), h.Keterangan, "
                        "d.IDPenjualan, d.Uang) FROM HBayarPiutang h JOIN DBayarPiutang d USING (IDBayarPiutang)"),
                 QStringLiteral("00001|5|1|cicilan 1|PJ00000001|10000.00"));
        QCOMPARE(sisa(1), QStringLiteral("15000.00"));
        // Ready for the next payment of the same customer.
        QVERIFY(pending(w).isEmpty());
        QVERIFY(Driver::find<QLineEdit>(w, "EditKeterangan")->text().isEmpty());
        QCOMPARE(Driver::find<QLabel>(w, "LabelSisaPiutang")->text(), QStringLiteral("55.000,00"));
        QCOMPARE(column(notes, 5).first(), QStringLiteral("15.000,00"));
    }

    // "[Customer tanpa nama]" pays under customer "00000"; choosing another
    // customer empties the lines of the one before.
    void walkInCustomerPaysAs00000()
    {
        ScriptedMessages messages;
        auto *w = &sharedWindow<TFormBayarPiutang>();
        Driver::open(w);
        auto *notes = Driver::find<QTableView>(w, "Daftar");
        QCOMPARE(column(notes, 1), QStringList{"PJ00000003"});
        // "Batalkan Pembayaran Piutang" asks, then empties the lines.
        chooseNote(notes, 0, QString());
        Driver::type(Driver::find<QLineEdit>(w, "EditKeterangan"), "batal");
        messages.answers << true;
        Driver::find<QPushButton>(w, "TombolBatal")->click();
        QCOMPARE(messages.texts(), QStringList{"Apakah yakin akan pembayaran Piutang dibatalkan?"});
        QVERIFY(pending(w).isEmpty());
        QVERIFY(Driver::find<QLineEdit>(w, "EditKeterangan")->text().isEmpty());
        messages.clear();
        // Lines belong to the customer chosen: another one empties them.
        chooseNote(notes, 0, QString());
        Driver::clickItem(Driver::find<QListWidget>(w, "DaftarCustomer"), "TOKO BARU");
        QVERIFY(pending(w).isEmpty());
        Driver::clickItem(Driver::find<QListWidget>(w, "DaftarCustomer"), "[Customer tanpa nama]");
        chooseNote(notes, 0, QString());
        QCOMPARE(pending(w).at(0).at(4), QStringLiteral("15.000,00"));
        Driver::press(w, Qt::Key_F9);
        QCOMPARE(messages.texts(), QStringList{"Data telah disimpan"});
        QCOMPARE(scalar("SELECT CONCAT(h.IDCustomer, '|', d.Uang) FROM HBayarPiutang h JOIN DBayarPiutang d "
                        "USING (IDBayarPiutang)"),
                 QStringLiteral("00000|15000.00"));
        QCOMPARE(sisa(3), QStringLiteral("0.00"));
    }

    // Another workstation pays part of the note after it was chosen here:
    // the server refuses the line, the payment is rolled back with the
    // window's text and the lines stay for another try.
    void refusedSaveKeepsTheLines()
    {
        ScriptedMessages messages;
        auto *w = &sharedWindow<TFormBayarPiutang>();
        Driver::open(w);
        Driver::clickItem(Driver::find<QListWidget>(w, "DaftarCustomer"), "TOKO MAJU");
        chooseNote(Driver::find<QTableView>(w, "Daftar"), 0, QString());
        {
            SecondConnection other(m_db.settings(), QStringLiteral("other"));
            Payment p;
            p.idPartner = "00001";
            p.tanggal = QDate::currentDate();
            p.lines = {line(1, 10000)};
            QVERIFY(PaymentStore::save(other.db(), receivablesSide(), p).ok);
        }
        Driver::press(w, Qt::Key_F9);
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.last().startsWith("Error Pesan: ") && messages.last().contains("melebihi sisa piutang"),
                 qPrintable(messages.last()));
        QCOMPARE(pending(w).size(), 1);
        QCOMPARE(scalar("SELECT COUNT(*) FROM HBayarPiutang"), QStringLiteral("1"));
        QCOMPARE(sisa(1), QStringLiteral("15000.00"));
    }

    // A saved line of 10.000 on a note whose Sisa is now 5.000 may become
    // 15.000 and no more, however often it is edited before saving; a note
    // added in the correction starts at, and is cut to, its Sisa.
    void correctionCapsASavedLine()
    {
        ScriptedMessages messages;
        const QString id = pay({line(1, 10000)}, QDate(2026, 1, 20), "00001", "lama");
        pay({line(1, 10000)}, QDate(2026, 1, 21));
        QCOMPARE(sisa(1), QStringLiteral("5000.00"));

        auto *w = &sharedWindow<TFormKoreksiBayarPiutang>();
        w->setPayment(id, "00001", QDate(2026, 1, 20), "lama");
        Driver::open(w);
        auto *lines = Driver::find<QTableView>(w, "RzDBGrid1");
        auto *notes = Driver::find<QTableView>(w, "Daftar");
        QCOMPARE(pending(w), (QList<QStringList>{{"10-01-26", "PJ00000001", "PJB0001/01/26", "Nota Umum Besar", "10.000,00"}}));
        QCOMPARE(column(notes, 1), (QStringList{"PJ00000001", "PJ00000002"}));

        const Shown shown = chooseNote(lines, 0, "20000");
        QCOMPARE(shown.dibayar, QStringLiteral("10000,00"));
        QCOMPARE(shown.sisa, QStringLiteral("5.000,00"));
        QCOMPARE(pending(w).at(0).at(4), QStringLiteral("15.000,00"));
        chooseNote(lines, 0, "20000");
        QCOMPARE(pending(w).at(0).at(4), QStringLiteral("15.000,00"));
        chooseNote(notes, 0, "16000"); // the same note from the open notes edits its line
        QCOMPARE(pending(w).size(), 1);
        QCOMPARE(pending(w).at(0).at(4), QStringLiteral("15.000,00"));
        QCOMPARE(chooseNote(notes, 1, "50000").dibayar, QStringLiteral("40000,00"));
        QCOMPARE(pending(w).at(1).at(4), QStringLiteral("40.000,00"));

        Driver::type(Driver::find<QLineEdit>(w, "EditKeterangan"), "dikoreksi");
        Driver::press(w, Qt::Key_F9);
        QCOMPARE(messages.texts(), QStringList{"Data telah disimpan"});
        QVERIFY(!w->isVisible());
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT(IDPenjualan, ':', Uang) ORDER BY IDPenjualan) FROM DBayarPiutang "
                        "WHERE IDBayarPiutang='" + id + "'"),
                 QStringLiteral("PJ00000001:15000.00,PJ00000002:40000.00"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|', IDCustomer, IDUser, Keterangan) FROM HBayarPiutang WHERE IDBayarPiutang='" + id + "'"),
                 QStringLiteral("00001|5|dikoreksi"));
        QCOMPARE(sisa(1), QStringLiteral("0.00"));
        QCOMPARE(sisa(2), QStringLiteral("0.00"));
    }

    // "Hapus Pembayaran Piutang" asks, deletes the payment with its lines
    // and gives the notes their open amounts back.
    void deletingAPaymentRestoresSisa()
    {
        ScriptedMessages messages;
        const QString id = pay({line(1, 10000), line(2, 40000)}, QDate(2026, 1, 20));
        auto *w = &sharedWindow<TFormKoreksiBayarPiutang>();
        w->setPayment(id, "00001", QDate(2026, 1, 20), QString());
        Driver::open(w);
        messages.answers << false << true;
        Driver::find<QPushButton>(w, "TombolHapus")->click();
        QCOMPARE(scalar("SELECT COUNT(*) FROM HBayarPiutang"), QStringLiteral("1"));
        Driver::find<QPushButton>(w, "TombolHapus")->click();
        QCOMPARE(messages.texts(), (QStringList{"Apakah yakin akan pembayaran Piutang dibatalkan?",
                                                "Apakah yakin akan pembayaran Piutang dibatalkan?", "Data telah dihapus"}));
        QVERIFY(!w->isVisible());
        QCOMPARE(scalar("SELECT COUNT(*) FROM HBayarPiutang") + scalar("SELECT COUNT(*) FROM DBayarPiutang"),
                 QStringLiteral("00"));
        QCOMPARE(sisa(1) + "|" + sisa(2), QStringLiteral("25000.00|40000.00"));
    }

    // The picker's filters, one row per paid note.
    void pickerFilters_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<bool>("allDates");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("noBukti");
        QTest::addColumn<int>("jenis");
        QTest::addColumn<QString>("payments");
        const QString all = " <Tampilkan Semua Customer>";
        QTest::newRow("everything") << all << true << QDate() << QDate() << "" << 0 << "1,2,2,3";
        QTest::newRow("walk-in customer") << "[Customer tanpa nama]" << true << QDate() << QDate() << "" << 0 << "3";
        QTest::newRow("one customer") << "TOKO MAJU" << true << QDate() << QDate() << "" << 0 << "1,2,2";
        QTest::newRow("customer without payments") << "TOKO BARU" << true << QDate() << QDate() << "" << 0 << "";
        QTest::newRow("note number") << all << true << QDate() << QDate() << " 0002/ " << 0 << "2";
        QTest::newRow("note kind") << all << true << QDate() << QDate() << "" << 3 << "2";
        QTest::newRow("period, last day whole") << all << false << QDate(2026, 1, 21) << QDate(2026, 2, 1) << "" << 0 << "2,2,3";
    }
    void pickerFilters()
    {
        QFETCH(QString, customer);
        QFETCH(bool, allDates);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, noBukti);
        QFETCH(int, jenis);
        QFETCH(QString, payments);
        ScriptedMessages messages;
        pay({line(1, 1000)}, QDate(2026, 1, 20), "00001", "1");
        pay({line(1, 1000), line(2, 1000)}, QDate(2026, 1, 25), "00001", "2");
        // A quick settlement's payment carries its time of day.
        QVERIFY(execSql(Session::db(), "INSERT INTO HBayarPiutang VALUES ('BX00000001','00000','1','2026-02-01 16:30','3')"));
        QVERIFY(execSql(Session::db(), "INSERT INTO DBayarPiutang VALUES ('PJ00000003','BX00000001',1000,'')"));

        auto *w = &sharedWindow<TFormPilihBayarPiutang>();
        Driver::open(w);
        QCOMPARE(Driver::find<QCheckBox>(w, "CheckSemuaTanggal")->isChecked(), true);
        QCOMPARE(Driver::find<QDateEdit>(w, "EditTanggalAwal")->date(), QDate::currentDate().addDays(-30));
        Driver::find<QCheckBox>(w, "CheckSemuaTanggal")->setChecked(allDates);
        if (!allDates) {
            Driver::find<QDateEdit>(w, "EditTanggalAwal")->setDate(from);
            Driver::find<QDateEdit>(w, "EditTanggalAkhir")->setDate(to);
        }
        Driver::find<QComboBox>(w, "EditJenisNota")->setCurrentIndex(jenis);
        Driver::type(Driver::find<QLineEdit>(w, "EditNoBukti"), noBukti);
        QTest::keyClick(Driver::find<QLineEdit>(w, "EditNoBukti"), Qt::Key_Return);
        if (customer != " <Tampilkan Semua Customer>")
            Driver::clickItem(Driver::find<QListWidget>(w, "DaftarCustomer"), customer);
        auto *list = Driver::find<QTableView>(w, "Daftar");
        QCOMPARE(column(list, 3).join(','), payments);
        QVERIFY(messages.shown.isEmpty());
    }

    // Ctrl+Enter opens the current row's payment in the correction window
    // with its customer, date and remark; afterwards the list is read
    // again and the cursor stays on the same row.
    void pickerOpensTheCorrection()
    {
        ScriptedMessages messages;
        pay({line(1, 1000)}, QDate(2026, 1, 20));
        const QString second = pay({line(1, 2000), line(2, 3000)}, QDate(2026, 1, 25), "00001", "dua nota");
        auto *w = &sharedWindow<TFormPilihBayarPiutang>();
        Driver::open(w);
        auto *list = Driver::find<QTableView>(w, "Daftar");
        QCOMPARE(LineGridReader::titles(list), (QStringList{"No. Sistem", "Tanggal", "Nama Customer", "Keterangan"}));
        QCOMPARE(LineGridReader::shownRows(list).at(2), (QStringList{second, "25-01-26", "TOKO MAJU", "dua nota"}));
        list->selectRow(2);
        QString seen;
        Driver::onNextModal([&](QDialog *dialog) {
            seen = QStringList{dialog->objectName(), Driver::find<QDateEdit>(dialog, "EditTanggal")->date().toString(Qt::ISODate),
                               Driver::find<QLineEdit>(dialog, "EditKeterangan")->text(),
                               QString::number(pending(dialog).size())}
                       .join('|');
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        Driver::press(w, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(seen, QStringLiteral("TFormKoreksiBayarPiutang|2026-01-25|dua nota|2"));
        QCOMPARE(LineGridReader::currentRow(list), 2);
    }

    // The list opens on the current month and year, every note of it
    // shown as listed.
    void listStartsAtTheCurrentMonth()
    {
        ScriptedMessages messages;
        pay({line(1, 5000)}, QDate(2026, 1, 20));
        auto *w = &sharedWindow<TFormDaftarPiutang>();
        Driver::open(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("  Daftar Piutang"));
        QCOMPARE(Driver::find<QComboBox>(w, "EditBulan")->currentIndex(), QDate::currentDate().month() - 1);
        QCOMPARE(Driver::find<QSpinBox>(w, "EditTahun")->value(), QDate::currentDate().year());
        showMonth(w, 1);
        auto *list = Driver::find<QTableView>(w, "Daftar");
        QCOMPARE(LineGridReader::titles(list), (QStringList{"Tgl Jual", "Tgl Batas", "No. Sistem", "Nama Customer",
                                                            "No. Bukti Toko", "Grand Total", "Sisa Piutang",
                                                            "Tanggal Pembayaran"}));
        QCOMPARE(LineGridReader::shownRows(list).mid(0, 2),
                 (QList<QStringList>{{"10-01-26", "09-02-26", "PJ00000001", "TOKO MAJU", "PJB0001/01/26", "25.000,00",
                                      "20.000,00", "20-01-26"},
                                     {"12-01-26", "11-02-26", "PJ00000002", "TOKO MAJU", "PJB0002/01/26", "40.000,00",
                                      "40.000,00", "-"}}));
    }

    // The list: open notes, and paid ones that have a payment (not a cash
    // note, not one the down payment settled); "Tampil Belum Lunas"; the
    // month, all months, the order; the label's total of the rows listed.
    void listFilters_data()
    {
        QTest::addColumn<bool>("allMonths");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("openOnly");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("total");
        QTest::newRow("january") << false << 1 << false << "RadioUrutTanggal" << "1,2,3" << "75.000,00";
        QTest::newRow("february: paid with a payment") << false << 2 << false << "RadioUrutTanggal" << "6" << "0,00";
        QTest::newRow("february, open only") << false << 2 << true << "RadioUrutTanggal" << "" << "0,00";
        QTest::newRow("all months by due date") << true << 1 << false << "RadioUrutBatas" << "6,3,2,1" << "75.000,00";
        QTest::newRow("all months open, by name") << true << 1 << true << "RadioUrutNama" << "3,1,2" << "75.000,00";
    }
    void listFilters()
    {
        QFETCH(bool, allMonths);
        QFETCH(int, month);
        QFETCH(bool, openOnly);
        QFETCH(QString, order);
        QFETCH(QString, notes);
        QFETCH(QString, total);
        ScriptedMessages messages;
        pay({line(1, 5000)}, QDate(2026, 1, 20));
        pay({line(6, 30000)}, QDate(2026, 2, 20), "00002");

        auto *w = &sharedWindow<TFormDaftarPiutang>();
        Driver::open(w);
        showMonth(w, month);
        Driver::find<QCheckBox>(w, "CheckSemuaBulan")->setChecked(allMonths);
        Driver::find<QRadioButton>(w, openOnly ? "RadioBelumLunas" : "RadioTampilSemua")->click();
        Driver::find<QRadioButton>(w, order)->click();
        auto *list = Driver::find<QTableView>(w, "Daftar");
        QCOMPARE(ids(column(list, 2)), notes);
        QCOMPARE(Driver::find<QLabel>(w, "LabelSisaPiutang")->text(), total);
        QVERIFY(messages.shown.isEmpty());
    }

    // "Set Lunas Cepat" on a note with two partial payments: one more
    // payment, dated now, for the rest; the note stays listed (it has
    // payments) with nothing open. Again on it: nothing is written.
    void quickSettlementFromTheList()
    {
        ScriptedMessages messages;
        pay({line(1, 5000)}, QDate(2026, 1, 20));
        pay({line(1, 10000)}, QDate(2026, 1, 22));
        auto *w = &sharedWindow<TFormDaftarPiutang>();
        Driver::open(w);
        showMonth(w, 1);
        auto *list = Driver::find<QTableView>(w, "Daftar");
        list->selectRow(0);
        Driver::find<QPushButton>(w, "TombolLunasCepat")->click();
        QCOMPARE(sisa(1), QStringLiteral("0.00"));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT_WS(':', h.IDCustomer, h.IDUser, d.Uang) ORDER BY h.IDBayarPiutang) "
                        "FROM HBayarPiutang h JOIN DBayarPiutang d USING (IDBayarPiutang)"),
                 QStringLiteral("00001:1:5000.00,00001:1:10000.00,00001:5:10000.00"));
        QCOMPARE(scalar("SELECT MAX(Tanggal) > NOW() - INTERVAL 1 MINUTE FROM HBayarPiutang"), QStringLiteral("1"));
        QCOMPARE(LineGridReader::shownRows(list).at(0).mid(6),
                 (QStringList{"0,00", QDate::currentDate().toString("dd-MM-yy")}));
        QCOMPARE(Driver::find<QLabel>(w, "LabelSisaPiutang")->text(), QStringLiteral("55.000,00"));
        list->selectRow(0);
        Driver::find<QPushButton>(w, "TombolLunasCepat")->click();
        QCOMPARE(scalar("SELECT COUNT(*) FROM HBayarPiutang"), QStringLiteral("3"));
        QVERIFY(messages.shown.isEmpty());
    }

    // The printed list: the open notes of the month in the chosen order,
    // through DaftarPiutang.frf; a month with nothing open is refused with
    // the window's text and nothing is previewed.
    void printedList()
    {
        ScriptedMessages messages;
        pay({line(1, 5000)}, QDate(2026, 1, 20));
        auto *w = &sharedWindow<TFormDaftarPiutang>();
        Driver::open(w);
        showMonth(w, 1);
        Driver::find<QRadioButton>(w, "RadioUrutNama")->click();
        Driver::find<QPushButton>(w, "TombolCetak")->click();
        QCOMPARE(messages.texts(), QStringList{"Daftar Piutang"});
        const QStringList printed = messages.previews.at(0).split('\n', Qt::SkipEmptyParts);
        QVERIFY2(printed.contains("Periode Januari 2026"), qPrintable(messages.previews.at(0)));
        QCOMPARE(printed.filter(QRegularExpression("^\\d+\\t")),
                 (QStringList{"1\t15-01-26\t14-02-26\tPJ00000003\tPJB0003/01/26\t\t15.000,00\t15.000,00",
                              "2\t10-01-26\t09-02-26\tPJ00000001\tPJB0001/01/26\tTOKO MAJU\t25.000,00\t20.000,00",
                              "3\t12-01-26\t11-02-26\tPJ00000002\tPJB0002/01/26\tTOKO MAJU\t40.000,00\t40.000,00"}));
        QVERIFY(printed.contains("Jumlah: 3 nota\tTotal Sisa Piutang\t75.000,00"));

        messages.clear();
        Driver::find<QComboBox>(w, "EditBulan")->setCurrentIndex(2);
        Driver::press(w, Qt::Key_F4); // F4 prints only on the payables side
        QVERIFY(messages.shown.isEmpty());
        Driver::find<QPushButton>(w, "TombolCetak")->click();
        QCOMPARE(messages.texts("error"), QStringList{"Tidak ada data piutang yang dapat ditampilkan!!!"});
        QVERIFY(messages.previews.isEmpty());
    }
};

QTEST_MAIN(TestFormBayarPiutang)
#include "test_formbayarpiutang.moc"
