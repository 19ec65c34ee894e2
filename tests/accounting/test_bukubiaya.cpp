// The expense book and the journal on a real server: both keep a month of
// numbered entries (continuation lines with Nomor -1 and the day of the
// entry above), so most cases run over both; the expense book's automatic
// number, a user typing into it, and the sales window's "KAS[F4]" follow.

#include "activeuser.h"
#include "biffreader.h"
#include "expensebooks.h"
#include "formbukubiaya.h"
#include "formbukujurnal.h"
#include "formpenjualan.h"
#include "ledgersheetview.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"
#include "windowregistry.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Ledger;

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

bool run(const QString &sql) { return execSql(Session::db(), sql); }

std::unique_ptr<LedgerWindow> makeBook(const QString &table)
{
    if (table == QLatin1String("Biaya"))
        return std::make_unique<TFormBukuBiaya>();
    return std::make_unique<TFormBukuJurnal>();
}

// The stored rows of a month, one "NomorUrut|Nomor|Tanggal|Keterangan|Debet|Kredit" a line.
QString month(const QString &table, const char *from, const char *to)
{
    return scalar(QStringLiteral("SELECT group_concat(concat_ws('|', NomorUrut, Nomor, Tanggal, Keterangan, Debet, "
                                 "Kredit) ORDER BY NomorUrut SEPARATOR '\\n') FROM %1 "
                                 "WHERE Tanggal >= '%2' AND Tanggal < '%3'")
                      .arg(table, QLatin1String(from), QLatin1String(to)));
}

QString february(const QString &table) { return month(table, "2024-02-01", "2024-03-01"); }

// Rows around February in both tables, which no February save may touch.
const char *kNeighbours = "INSERT INTO %1 VALUES (1, 9, '2024-01-31', 'Januari', 10, 0), "
                          "(1, 9, '2024-03-01', 'Maret', 0, 20), (1, 4, '2024-02-10', 'Lama', 1, 0)";

void fillSheet(LedgerSheet &s, const QList<QStringList> &rows)
{
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            s.setText(r + 1, c, rows[r][c]);
}

void type(const QString &keys)
{
    for (QChar c : keys)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

void enter(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, modifiers);
}

} // namespace

class TestBukuBiaya : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("bukubiaya")};
    QTemporaryDir m_dir;

    void bothBooks()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::newRow("Biaya") << "Biaya" << "  Buku Biaya" << "Buku Biaya";
        QTest::newRow("Jurnal") << "Jurnal" << "  Buku Jurnal" << "Buku Jurnal";
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QVERIFY(m_dir.isValid());
        registerExpenseBooks();
    }

    void init()
    {
        for (const char *table : {"Biaya", "Jurnal"}) {
            QVERIFY(run(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
            QVERIFY(run(QString::fromLatin1(kNeighbours).arg(QLatin1String(table))));
        }
        QVERIFY(m_db.runSql("DROP TRIGGER IF EXISTS Biaya_Gagal; DROP TRIGGER IF EXISTS Jurnal_Gagal"));
    }

    // A month saved and read back: the row test (a blank description is
    // not stored, whatever else the row holds), entry numbers, continuation
    // lines with -1 and the inherited day, days clamped to February 2024,
    // exact amounts up to the 15 typed characters; only February of this
    // book is replaced. Reloaded, a continuation line shows no number and
    // no day, and the totals are exact.
    void monthRoundTrip_data() { bothBooks(); }
    void monthRoundTrip()
    {
        QFETCH(QString, table);
        QFETCH(QString, caption);
        const QString other = table == QLatin1String("Biaya") ? QStringLiteral("Jurnal") : QStringLiteral("Biaya");
        const QString otherBefore = february(other);
        ScriptedMessages msgs;
        auto book = makeBook(table);
        QCOMPARE(book->windowTitle(), caption);
        book->setPeriod(2024, 2);
        QVERIFY(book->loadMonth());
        QCOMPARE(book->sheet().text(1, 2), QStringLiteral("Lama"));
        fillSheet(book->sheet(), {
                                     {"1", "5", "Beli kertas", "1.500,50", ""},
                                     {"", "", "lanjutan kertas", "", "0,01"},
                                     {},
                                     {"2", "", "Bayar listrik", "999999999999,99", ""},
                                     {"12", "31", "Akhir bulan", "", "7,05"},
                                     {"13", "3", "   ", "5,00", ""},
                                     {"", "", "sisa", "", ""},
                                     {"14", "0", "Awal", "", ""},
                                 });
        QVERIFY(book->saveMonth());
        QCOMPARE(msgs.texts(), QStringList{"Tersimpan"});
        QVERIFY(book->savedSuccessfully());
        QCOMPARE(february(table), QStringLiteral("1|1|2024-02-05|Beli kertas|1500.50|0.00\n"
                                                 "2|-1|2024-02-05|lanjutan kertas|0.00|0.01\n"
                                                 "3|2|2024-02-05|Bayar listrik|999999999999.99|0.00\n"
                                                 "4|12|2024-02-29|Akhir bulan|0.00|7.05\n"
                                                 "5|-1|2024-02-29|sisa|0.00|0.00\n"
                                                 "6|14|2024-02-01|Awal|0.00|0.00"));
        QCOMPARE(scalar(QStringLiteral("SELECT group_concat(Keterangan ORDER BY Tanggal) FROM %1 "
                                       "WHERE Tanggal NOT BETWEEN '2024-02-01' AND '2024-02-29'").arg(table)),
                 QStringLiteral("Januari,Maret"));
        QCOMPARE(february(other), otherBefore);

        // Reloaded after the save.
        const LedgerSheet &s = book->sheet();
        const QList<QStringList> shown = {
            {"1", "5", "Beli kertas", "1.500,50", ""},
            {"", "", "lanjutan kertas", "", "0,01"},
            {"2", "5", "Bayar listrik", "999.999.999.999,99", ""},
            {"12", "29", "Akhir bulan", "", "7,05"},
            {"", "", "sisa", "", ""},
            {"14", "1", "Awal", "", ""},
            {"", "", "", "", ""},
        };
        for (int r = 0; r < shown.size(); ++r)
            for (int c = 0; c < 5; ++c)
                QCOMPARE(s.text(r + 1, c), shown[r][c]);
        QCOMPARE(s.totalText(0), QStringLiteral("1.000.000.001.500,49"));
        QCOMPARE(s.totalText(1), QStringLiteral("7,06"));

        // Saving the reloaded sheet again stores the same month.
        const QString stored = february(table);
        QVERIFY(book->saveMonth());
        QCOMPARE(february(table), stored);

        // An empty sheet deletes the month, and only the month.
        book->sheet().clear();
        QVERIFY(book->saveMonth());
        QCOMPARE(february(table), QString());
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)), QStringLiteral("2"));
    }

    // A server error in the middle of the month's inserts: the month stays
    // as it was, the sheet keeps what was typed, the saved flag is cleared
    // (it was set by an earlier save) and "Excel" exports nothing; Cancel
    // neither saves nor exports; a save that commits writes the file, read
    // back cell by cell.
    void failedSaveAndExcel_data() { bothBooks(); }
    void failedSaveAndExcel()
    {
        QFETCH(QString, table);
        QFETCH(QString, title);
        const QString file = m_dir.filePath(table + QStringLiteral(".xls"));
        QFile::remove(file);
        ScriptedMessages msgs;
        auto book = makeBook(table);
        book->setPeriod(2024, 2);
        QVERIFY(book->loadMonth());
        QVERIFY(book->saveMonth());
        QVERIFY(book->savedSuccessfully());
        const QString before = february(table);
        QCOMPARE(before, QStringLiteral("1|4|2024-02-10|Lama|1.00|0.00"));

        QString error;
        QVERIFY2(m_db.runSql(QStringLiteral("DELIMITER //\nCREATE TRIGGER %1_Gagal BEFORE INSERT ON %1 FOR EACH ROW "
                                            "IF NEW.Keterangan = 'GAGAL' THEN "
                                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'ditolak'; END IF //\n"
                                            "DELIMITER ;\n")
                                 .arg(table),
                             &error),
                 qPrintable(error));
        fillSheet(book->sheet(), {{"1", "3", "Baru", "2.000,00", ""}, {"", "", "GAGAL", "", "2.000,00"}});
        msgs.clear();
        QVERIFY(!book->saveMonth());
        QVERIFY(!book->savedSuccessfully());
        QCOMPARE(msgs.texts().size(), 1);
        QVERIFY(msgs.last().startsWith("Gagal disimpan, terdapat kesalahan!!!\n"));
        QCOMPARE(february(table), before);
        QCOMPARE(book->sheet().text(1, 2), QStringLiteral("Baru"));
        QCOMPARE(book->sheet().text(2, 2), QStringLiteral("GAGAL"));

        msgs.clear();
        msgs.answers << true;
        book->exportToExcel();
        QCOMPARE(msgs.texts("error").size(), 1);
        QVERIFY(msgs.texts("error").first().startsWith("Gagal disimpan, terdapat kesalahan!!!\n"));
        QCOMPARE(msgs.texts("save"), QStringList()); // no file asked for
        QVERIFY(!QFile::exists(file));

        QVERIFY(m_db.runSql(QStringLiteral("DROP TRIGGER %1_Gagal").arg(table)));
        book->sheet().setText(2, 2, QStringLiteral("ongkos"));
        msgs.clear();
        msgs.answers << false; // Cancel
        book->exportToExcel();
        QCOMPARE(february(table), before);
        QCOMPARE(msgs.texts("save"), QStringList());
        QVERIFY(!QFile::exists(file));

        msgs.clear();
        msgs.answers << true;
        msgs.files << m_dir.filePath(table);
        book->exportToExcel();
        QVERIFY(msgs.unexpected.isEmpty());
        QCOMPARE(msgs.texts("information"), (QStringList{"Tersimpan", "Data telah disimpan!!!"}));
        QCOMPARE(february(table), QStringLiteral("1|1|2024-02-03|Baru|2000.00|0.00\n"
                                                 "2|-1|2024-02-03|ongkos|0.00|2000.00"));
        const BiffReader::Sheet sheet = BiffReader::readFile(file);
        QVERIFY(sheet.ok);
        using Kind = BiffReader::Cell::Kind;
        struct Expected
        {
            int row, column;
            Kind kind;
            QByteArray text;
            double number;
        };
        const QList<Expected> cells = {
            {0, 1, Kind::Label, title.toLatin1(), 0},  {1, 1, Kind::Label, "Februari 2024", 0},
            {3, 1, Kind::Label, "No", 0},              {3, 3, Kind::Label, "Keterangan", 0},
            {4, 1, Kind::Integer, {}, 1},              {4, 2, Kind::Integer, {}, 3},
            {4, 3, Kind::Label, "Baru", 0},            {4, 4, Kind::Number, {}, 2000},
            {5, 1, Kind::Blank, {}, 0},                {5, 2, Kind::Blank, {}, 0},
            {5, 3, Kind::Label, "ongkos", 0},          {5, 5, Kind::Number, {}, 2000},
        };
        for (const Expected &e : cells) {
            const BiffReader::Cell *c = sheet.cell(e.row, e.column);
            QVERIFY2(c, qPrintable(BiffReader::cellName(e.row, e.column)));
            QCOMPARE(c->kind, e.kind);
            QCOMPARE(c->text, e.text);
            QCOMPARE(c->number, e.number);
        }
        QVERIFY(!sheet.cell(6, 3)); // the sheet ends at the first empty row
    }

    // Entering a wholly empty row below a numbered one: the expense book
    // fills in the row number and today's day, clamped to the sheet's
    // month (the 31st on a February sheet is the 29th); the journal leaves
    // the row alone, and neither touches a continuation line.
    void automaticEntryNumber_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("automatic");
        QTest::newRow("Biaya") << "Biaya" << true;
        QTest::newRow("Jurnal") << "Jurnal" << false;
    }
    void automaticEntryNumber()
    {
        QFETCH(QString, table);
        QFETCH(bool, automatic);
        auto book = makeBook(table);
        book->setPeriod(2024, 2);
        LedgerSheet &s = book->sheet();
        s.clear();
        fillSheet(s, {{"1", "5", "Beli kertas"}, {"", "", "lanjutan"}});
        QCOMPARE(s.enterRow(2, QDate(2026, 1, 31)), false);
        QCOMPARE(s.enterRow(3, QDate(2026, 1, 31)), false); // the row above has no number
        s.setText(3, 0, QStringLiteral("2"));
        QCOMPARE(s.enterRow(4, QDate(2026, 1, 31)), automatic);
        QCOMPARE(s.text(4, 0), automatic ? QStringLiteral("4") : QString());
        QCOMPARE(s.text(4, 1), automatic ? QStringLiteral("29") : QString());
        QCOMPARE(s.text(2, 0), QString());
    }

    // A user keeps the expense book: types an entry (the amount tidied on
    // leaving the cell), walks into the next row (numbered automatically
    // with today's day), types its description and amount and saves with
    // Ctrl+Enter while still typing; then "Excel".
    void typedByTheUser()
    {
        ScriptedMessages msgs;
        TFormBukuBiaya book;
        Driver::open(&book);
        QApplication::setActiveWindow(&book);
        QVERIFY(QTest::qWaitForWindowActive(&book));
        book.setPeriod(2024, 3);
        QCOMPARE(book.sheet().text(1, 2), QStringLiteral("Maret"));
        book.view()->setCurrentCell({2, 0});
        book.view()->setFocus();
        type("7");
        enter();
        type("5");
        enter();
        type("Beli kertas");
        enter();
        type("1500,5");
        enter();
        QCOMPARE(book.sheet().text(2, 3), QStringLiteral("1.500,50"));
        enter();
        QCOMPARE(book.view()->currentCell(), (CellPos{3, 0}));
        const int today = QDate::currentDate().day(); // every day fits March
        QCOMPARE(book.sheet().text(3, 0), QStringLiteral("3"));
        QCOMPARE(book.sheet().text(3, 1), QString::number(today));
        enter();
        enter();
        type("Ongkos");
        enter();
        type("20000");
        enter(Qt::ControlModifier);
        QCOMPARE(msgs.texts(), QStringList{"Tersimpan"});
        QCOMPARE(month("Biaya", "2024-03-01", "2024-04-01"),
                 QStringLiteral("1|9|2024-03-01|Maret|0.00|20.00\n"
                                "2|7|2024-03-05|Beli kertas|1500.50|0.00\n"
                                "3|3|2024-03-%1|Ongkos|20000.00|0.00")
                     .arg(today, 2, 10, QLatin1Char('0')));
        QCOMPARE(book.findChild<QLabel *>(QStringLiteral("TotalDebet"))->text(), QStringLiteral("21.500,50"));

        const QString file = m_dir.filePath(QStringLiteral("biaya-maret.xls"));
        msgs.answers << true;
        msgs.files << file;
        Driver::find<QPushButton>(&book, QStringLiteral("TombolExcel"))->click();
        QCOMPARE(msgs.last(), QStringLiteral("Data telah disimpan!!!"));
        const BiffReader::Sheet sheet = BiffReader::readFile(file);
        QVERIFY(sheet.ok);
        QCOMPARE(sheet.cell(6, 3)->text, QByteArray("Ongkos"));
        QCOMPARE(sheet.cell(6, 4)->number, 20000.0);
        QCOMPARE(sheet.cell(1, 1)->text, QByteArray("Maret 2024"));
        book.close();
    }

    // "KAS[F4]" of the sales window opens the expense book once its id is
    // registered; without it the button is disabled and F4 does nothing.
    void salesWindowOpensTheExpenseBook()
    {
        activeUser().IDUserAktif = QStringLiteral("1");
        activeUser().NamaUserAktif = QStringLiteral("admin");
        activeUser().rights = Rights::fromWewenang(QStringLiteral("1111111111"));
        ScriptedMessages msgs;
        WindowRegistry::clear();
        TFormPenjualan sales;
        Driver::open(&sales);
        auto *kas = Driver::find<QPushButton>(&sales, QStringLiteral("TombolKas"));
        QVERIFY(!kas->isEnabled());
        sales.hide();

        registerExpenseBooks();
        Driver::open(&sales);
        QVERIFY(kas->isEnabled());
        QString opened;
        Driver::onNextModal([&opened](QDialog *d) {
            opened = QString::fromLatin1(d->metaObject()->className());
            d->close();
        });
        Driver::press(&sales, Qt::Key_F4);
        QCOMPARE(opened, QStringLiteral("TFormBukuBiaya"));
        sales.close();
    }
};

QTEST_MAIN(TestBukuBiaya)
#include "test_bukubiaya.moc"
