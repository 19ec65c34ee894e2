// The hand-kept books at their limit and the note picker over a year's
// trade: a full month of 9,999 rows of the payables book saved (the month
// replaced in one transaction, then read back as the window does), loaded
// with its totals, and exported (.xls and .xlsx); and the sales-note picker
// listing a month's open notes among 200,000 credit sales notes of 2,000
// customers, 20,000 of them open (BenchData::creditSales), over the months
// that have open notes in turn. Figures are milliseconds; the targets: save
// under 1 s, load under 300 ms, export under 500 ms, picker under 100 ms.

#include "benchfigures.h"
#include "datagen.h"
#include "datagrid.h"
#include "formbukuhutang.h"
#include "formpilihnotapenjualanakuntansi.h"
#include "gridexport.h"
#include "numbertext.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace Ledger;

namespace {

constexpr int kCustomers = 2000;
constexpr int kNotes = 200000;
constexpr int kOpen = 20000;
constexpr int kBookRuns = 7;
constexpr int kPickerRuns = 30;

// The book window with its save and load reachable.
class PayablesBook : public TFormBukuHutang
{
public:
    using TFormBukuHutang::readMonth;
    using TFormBukuHutang::storeMonth;
};

// A full month: every row a note, the days in turn, amounts of every size.
void fillMonth(LedgerSheet &sheet)
{
    for (int r = 1; r <= kLastRow; ++r) {
        sheet.setText(r, 1, QStringLiteral("NB-%1/02/24").arg(r, 5, 10, QLatin1Char('0')));
        sheet.setText(r, 2, QString::number((r - 1) % 29 + 1));
        sheet.setText(r, 3, QStringLiteral("PT PEMASOK SEJAHTERA ABADI %1").arg(r % 400));
        sheet.setText(r, 4, NumberText::FormatUang(QStringLiteral("%1,%2").arg(r * 7919 % 90000000).arg(r % 100)));
    }
}

// The month replaced in one transaction with the store's statements (the
// month's DELETE, INSERTs of 1,000 rows), each value bound by position.
bool replaceBoundByPosition(const QList<StoredRow> &rows)
{
    QSqlDatabase db = Session::db();
    if (!db.transaction())
        return false;
    QSqlQuery remove(db);
    remove.prepare(QStringLiteral("DELETE FROM BukuHutang WHERE Tanggal >= ? AND Tanggal < ?"));
    remove.addBindValue(QDate(2024, 2, 1));
    remove.addBindValue(QDate(2024, 3, 1));
    bool ok = remove.exec();
    for (qsizetype from = 0; ok && from < rows.size(); from += 1000) {
        const qsizetype n = std::min<qsizetype>(1000, rows.size() - from);
        QStringList tuples(n, QStringLiteral("(?, ?, ?, ?)"));
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO BukuHutang (NoNota, Tanggal, NamaSupplier, JumlahHutang) VALUES ")
                       + tuples.join(QStringLiteral(", ")));
        for (qsizetype i = from; i < from + n; ++i) {
            const StoredRow &r = rows.at(i);
            insert.addBindValue(r.text(1));
            insert.addBindValue(r.date);
            insert.addBindValue(r.text(3));
            insert.addBindValue(r.amount(4).toDb());
        }
        ok = insert.exec();
    }
    if (!ok) {
        db.rollback();
        return false;
    }
    return db.commit();
}

} // namespace

class BenchBooks : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("benchbooks")};
    QTemporaryDir m_dir;
    double m_generateSeconds = 0;
    QList<double> m_save, m_store, m_positional, m_load, m_read, m_exportXls, m_exportXlsx, m_exportWhole;
    QList<double> m_pickMonth, m_pickMonthSql, m_pickDay;
    QList<int> m_monthRows, m_dayRows;
    QString m_total;
    bool m_dayOrderKept = true;

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QElapsedTimer timer;
        timer.start();
        BenchData data(Session::db());
        QVERIFY2(data.customers(kCustomers), qPrintable(data.errorText()));
        QVERIFY2(data.creditSales(kNotes, kOpen), qPrintable(data.errorText()));
        m_generateSeconds = double(timer.elapsed()) / 1000;
        QVERIFY(m_db.runSql("ANALYZE TABLE HPenjualan, MasterCustomer"));
    }

    // Save (the store's month replace, then the window's reload), the
    // store alone, load with totals, the read alone, and the export.
    void fullMonth()
    {
        ScriptedMessages msgs;
        PayablesBook book;
        book.setPeriod(2024, 2);
        QElapsedTimer timer;
        for (int run = 0; run < kBookRuns; ++run) {
            fillMonth(book.sheet());
            timer.start();
            QVERIFY(book.saveMonth());
            m_save << msSince(timer);
            QCOMPARE(TestDatabase::scalar("SELECT COUNT(*) FROM BukuHutang"), QString::number(kLastRow));

            const StoreRows rows = book.sheet().rowsToStore();
            timer.start();
            QVERIFY(book.storeMonth(rows.rows).saved);
            m_store << msSince(timer);

            // For scale: the same replace with every value bound by position
            // (the store binds each of a statement's 4,000 values by name).
            timer.start();
            QVERIFY(replaceBoundByPosition(rows.rows));
            m_positional << msSince(timer);

            timer.start();
            QVERIFY(book.loadMonth());
            m_total = book.sheet().totalText(0);
            m_load << msSince(timer);
            timer.start();
            QString error;
            QVERIFY(book.readMonth(&error));
            m_read << msSince(timer);

            const QString xls = m_dir.filePath(QStringLiteral("hutang.xls"));
            const QString xlsx = m_dir.filePath(QStringLiteral("hutang.xlsx"));
            timer.start();
            QVERIFY(Spreadsheet::ExcelBukuHutangPiutang(book.sheet().toTextGrid(), xls, {"Buku Hiutang", "Februari 2024"}, {})
                        .saved);
            m_exportXls << msSince(timer);
            timer.start();
            QVERIFY(Spreadsheet::ExcelBukuHutangPiutang(book.sheet().toTextGrid(), xlsx, {"Buku Hiutang", "Februari 2024"}, {})
                        .saved);
            m_exportXlsx << msSince(timer);

            // "Excel" as the user presses it: save, reload, write.
            msgs.answers.enqueue(true);
            msgs.files.enqueue(xls);
            timer.start();
            book.exportToExcel();
            m_exportWhole << msSince(timer);
            QCOMPARE(msgs.last(), QStringLiteral("Data telah disimpan!!!"));
        }
        // The month comes back by date, a day's rows in the order typed.
        int lastDay = 0;
        QString lastNote;
        for (int r = 1; r <= kLastRow; ++r) {
            const int day = book.sheet().text(r, 2).toInt();
            const QString note = book.sheet().text(r, 1);
            if (day < lastDay || (day == lastDay && note < lastNote))
                m_dayOrderKept = false;
            lastDay = day;
            lastNote = note;
        }
    }

    // The sales-note picker: a month's open notes ("Tampilkan semua dlm 1
    // bulan"), the window's list and the statement alone; one day's.
    void pickerOfOneMonth()
    {
        SqlStatement months(Session::db(), "SELECT DISTINCT YEAR(Tanggal), MONTH(Tanggal) FROM HPenjualan "
                                           "WHERE Sisa > 0 ORDER BY 1, 2");
        QVERIFY(months.exec());
        QList<QPair<int, int>> all;
        while (months.query().next())
            all.append({months.query().value(0).toInt(), months.query().value(1).toInt()});
        QVERIFY(!all.isEmpty());
        ScriptedMessages msgs;
        auto &picker = sharedWindow<TFormPilihNotaPenjualanAkuntansi>();
        auto *wholeMonth = picker.findChild<QCheckBox *>("CheckSebulan");
        auto *day = picker.findChild<QComboBox *>("ComboTanggal");
        QElapsedTimer timer;
        for (int i = 0; i < kPickerRuns; ++i) {
            const auto [year, month] = all.at(i % all.size());
            picker.prepare(year, month);

            wholeMonth->setChecked(true);
            timer.start();
            QVERIFY(picker.showList());
            const int rows = picker.list()->rowCountAll();
            m_pickMonth << msSince(timer);
            m_monthRows << rows;

            const NotePickerQuery q = openNotesQuery(picker.side(), picker.filter());
            timer.start();
            SqlStatement st(Session::db(), q.sql);
            for (auto it = q.params.constBegin(); it != q.params.constEnd(); ++it)
                st.bind(it.key(), it.value());
            QVERIFY(st.exec());
            int read = 0;
            while (st.query().next())
                ++read;
            m_pickMonthSql << msSince(timer);
            QCOMPARE(read, rows);

            wholeMonth->setChecked(false);
            day->setCurrentIndex(14);
            timer.start();
            QVERIFY(picker.showList());
            m_dayRows << picker.list()->rowCountAll();
            m_pickDay << msSince(timer);
        }
        QVERIFY(msgs.shown.isEmpty());
    }

    void cleanupTestCase()
    {
        const auto range = [](const QList<int> &rows) {
            return rows.isEmpty() ? QStringLiteral("-")
                                  : QStringLiteral("%1 to %2 rows")
                                        .arg(*std::min_element(rows.begin(), rows.end()))
                                        .arg(*std::max_element(rows.begin(), rows.end()));
        };
        std::printf("\nBooks: a payables month of %d rows (total %s), %d runs; sales-note picker over %d credit "
                    "notes of %d customers, %d open (generated in %.1f s), %d months in turn; ms.\n\n",
                    kLastRow, qPrintable(m_total), kBookRuns, kNotes, kCustomers, kOpen, m_generateSeconds,
                    kPickerRuns);
        std::printf("%-64s %8s %8s %8s\n", "case", "median", "p90", "max");
        const auto line = [](const QString &name, const QList<double> &values) {
            const Figures f = figures(values);
            std::printf("%-64s %8.1f %8.1f %8.1f\n", qPrintable(name), f.median, f.p90, f.max);
            return f.median;
        };
        const double save = line("save: month replaced, then reloaded (saveMonth)", m_save);
        line("  the store's month replace alone", m_store);
        line("  for scale: the same replace, values bound by position", m_positional);
        const double load = line("load with totals (loadMonth)", m_load);
        line("  the month's read alone", m_read);
        const double xls = line("export .xls (ExcelBukuHutangPiutang)", m_exportXls);
        const double xlsx = line("export .xlsx", m_exportXlsx);
        line("\"Excel\" as pressed: save, reload, write .xls", m_exportWhole);
        const double pick = line("picker, a month's open notes (" + range(m_monthRows) + ")", m_pickMonth);
        line("  the statement alone", m_pickMonthSql);
        line("picker, one day's open notes (" + range(m_dayRows) + ")", m_pickDay);
        std::printf("\na day's rows come back in the order typed: %s\n", m_dayOrderKept ? "yes" : "NO");
        const bool met = save < 1000 && load < 300 && std::max(xls, xlsx) < 500 && pick < 100;
        std::printf("targets (save < 1000, load < 300, export < 500, picker < 100; medians): %s\n\n",
                    met ? "met" : "NOT met");
        std::fflush(stdout);
    }
};

QTEST_MAIN(BenchBooks)
#include "bench_books.moc"
