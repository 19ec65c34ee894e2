// The receivables over 200,000 credit sales notes of 2,000 customers, of
// which 20,000 are still open, with the payments that settled the rest
// (BenchData::creditSales): the receivables list of one month ("Tampil
// Semua", its rows and its total) and the open notes of one customer (the
// payment window's list and its total). Each is timed twice: the statements
// alone (PaymentQueries, run and every row read) and the window doing it
// (TFormDaftarPiutang::refresh, TFormBayarPiutang::loadOpenNotes), over
// different months and customers in turn. Figures are milliseconds; the
// target is under 100 ms for both.

#include "benchfigures.h"
#include "datagen.h"
#include "datagrid.h"
#include "formbayarpiutang.h"
#include "formdaftarpiutang.h"
#include "paymentqueries.h"
#include "receivables.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kCustomers = 2000;
constexpr int kNotes = 200000;
constexpr int kOpen = 20000;
constexpr int kRuns = 30;
constexpr double kTargetMs = 100;

// Runs the query and reads every row; the number of rows.
int readAll(const PaymentQuery &q)
{
    SqlStatement st(Session::db(), q.sql);
    q.bindTo(st);
    if (!st.exec())
        qFatal("%s", qPrintable(st.errorText()));
    int rows = 0;
    while (st.query().next())
        ++rows;
    return rows;
}

} // namespace

class BenchPayments : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("benchpayments")};
    double m_generateSeconds = 0;
    QList<QPair<int, int>> m_months;  // year, month
    QStringList m_customers;          // with open notes
    QList<double> m_listSql, m_listWindow, m_notesSql, m_notesWindow, m_allOpenSql;
    QList<int> m_listRows, m_notesRows;
    int m_allOpenRows = 0;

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
        QVERIFY(m_db.runSql("ANALYZE TABLE HPenjualan, HBayarPiutang, DBayarPiutang, MasterCustomer"));
        QCOMPARE(TestDatabase::scalar("SELECT COUNT(*) FROM HPenjualan WHERE Sisa > 0"), QString::number(kOpen));

        SqlStatement months(Session::db(), "SELECT DISTINCT YEAR(Tanggal), MONTH(Tanggal) FROM HPenjualan ORDER BY 1, 2");
        QVERIFY(months.exec());
        QList<QPair<int, int>> all;
        while (months.query().next())
            all.append({months.query().value(0).toInt(), months.query().value(1).toInt()});
        for (int i = 0; i < kRuns; ++i)
            m_months.append(all.at(i * (all.size() - 1) / (kRuns - 1)));
        SqlStatement customers(Session::db(), "SELECT DISTINCT IDCustomer FROM HPenjualan WHERE Sisa > 0 ORDER BY 1");
        QVERIFY(customers.exec());
        QStringList withOpen;
        while (customers.query().next())
            withOpen << customers.query().value(0).toString();
        for (int i = 0; i < kRuns; ++i)
            m_customers << withOpen.at(i * (withOpen.size() - 1) / (kRuns - 1));
    }

    // The receivables list of one month with its total, as the list window
    // reads it, then the window itself.
    void receivablesOfOneMonth()
    {
        auto &w = sharedWindow<TFormDaftarPiutang>();
        w.show();
        QElapsedTimer timer;
        for (const auto &[year, month] : m_months) {
            PaymentListFilter f;
            f.year = year;
            f.month = month;
            timer.start();
            const int rows = readAll(PaymentQueries::list(receivablesSide(), f));
            readAll(PaymentQueries::listTotal(receivablesSide(), f));
            m_listSql << msSince(timer);
            m_listRows << rows;

            w.findChild<QSpinBox *>("EditTahun")->setValue(year);
            w.findChild<QComboBox *>("EditBulan")->setCurrentIndex(month - 1);
            timer.start();
            QVERIFY(w.refresh());
            m_listWindow << msSince(timer);
            QCOMPARE(w.list()->rowCountAll(), rows);
        }
        // For scale: every open note of every month.
        PaymentListFilter all;
        all.allMonths = true;
        all.openOnly = true;
        timer.start();
        m_allOpenRows = readAll(PaymentQueries::list(receivablesSide(), all));
        m_allOpenSql << msSince(timer);
        w.hide();
    }

    // One customer's open notes with their total, as the payment window
    // reads them, then the window itself.
    void openNotesOfOneCustomer()
    {
        auto &w = sharedWindow<TFormBayarPiutang>();
        w.show();
        auto *list = w.findChild<QListWidget *>("DaftarCustomer");
        QElapsedTimer timer;
        for (const QString &customer : m_customers) {
            timer.start();
            m_notesRows << readAll(PaymentQueries::openNotes(receivablesSide(), customer, false));
            m_notesSql << msSince(timer);

            for (int i = 0; i < list->count(); ++i) {
                if (list->item(i)->data(Qt::UserRole).toString() == customer) {
                    list->setCurrentRow(i);
                    break;
                }
            }
            timer.start();
            QVERIFY(w.loadOpenNotes());
            m_notesWindow << msSince(timer);
            QCOMPARE(w.openNotes()->rowCountAll(), m_notesRows.last());
        }
        w.hide();
    }

    void cleanupTestCase()
    {
        const auto range = [](const QList<int> &rows) {
            return rows.isEmpty() ? QStringLiteral("-")
                                  : QStringLiteral("%1 to %2 rows").arg(*std::min_element(rows.begin(), rows.end()))
                                        .arg(*std::max_element(rows.begin(), rows.end()));
        };
        std::printf("\nReceivables: %d credit sales notes of %d customers, %d open; generated in %.1f s.\n"
                    "%d months and %d customers in turn; ms.\n\n",
                    kNotes, kCustomers, kOpen, m_generateSeconds, kRuns, kRuns);
        std::printf("%-64s %8s %8s %8s\n", "case", "median", "p90", "max");
        const auto line = [](const QString &name, const QList<double> &values) {
            const Figures f = figures(values);
            std::printf("%-64s %8.1f %8.1f %8.1f\n", qPrintable(name), f.median, f.p90, f.max);
            return f.median;
        };
        const double list = line("list of one month, statements (" + range(m_listRows) + ")", m_listSql);
        const double listWindow = line("list of one month, TFormDaftarPiutang::refresh", m_listWindow);
        const double notes = line("open notes of one customer, statement (" + range(m_notesRows) + ")", m_notesSql);
        const double notesWindow = line("open notes of one customer, TFormBayarPiutang::loadOpenNotes", m_notesWindow);
        line(QStringLiteral("for scale: all months, open only, statement (%1 rows)").arg(m_allOpenRows), m_allOpenSql);
        const bool met = std::max({list, listWindow, notes, notesWindow}) < kTargetMs;
        std::printf("\ntarget: medians under %.0f ms: %s\n\n", kTargetMs, met ? "met" : "NOT met");
        std::fflush(stdout);
    }
};

QTEST_MAIN(BenchPayments)
#include "bench_payments.moc"
