// The item list as a user types a name into a filter, one key at a time,
// over 50,000 items in three units each: the item window (TFormBarang,
// offscreen, its name filter "EditFilterNama" with " Semua kategori" and
// with one category), the item finder (TFormCariBarang, its
// "EditNamaBarang" likewise), and each window's list statement alone, to
// tell the server's share from the window's. Figures are milliseconds per
// keystroke from the key press until the window has repainted, over
// several repetitions of the word.

#include "benchfigures.h"
#include "datagen.h"
#include "datagrid.h"
#include "formbarang.h"
#include "formcaribarang.h"
#include "itemlist.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlQueryModel>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kItems = 50000;
constexpr int kUnitsPerItem = 3;
constexpr int kCategories = 200;
constexpr int kSuppliers = 300;
constexpr int kRepetitions = 5;
const QString kWord = QStringLiteral("KOPI");

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// One measured case: for each prefix of the word, the time of every
// repetition and the rows it listed.
struct Case {
    QString name;
    QList<QList<double>> perKey = QList<QList<double>>(kWord.size());
    QList<qint64> rows = QList<qint64>(kWord.size());
    QList<double> emptied; // the filter emptied again: the whole list

    QList<double> all() const
    {
        QList<double> v;
        for (const auto &key : perKey)
            v += key;
        return v;
    }
};

// Runs one statement of a list through SqlStatement into `model`, which
// fetches its first rows as DataGrid's does.
void runList(QSqlQueryModel &model, const QString &sql, const std::function<void(SqlStatement &)> &bind)
{
    SqlStatement st(Session::db(), sql);
    bind(st);
    if (!st.exec())
        qFatal("%s", qPrintable(st.errorText()));
    model.setQuery(std::move(st.query()));
}

qint64 allRows(QSqlQueryModel &model)
{
    while (model.canFetchMore())
        model.fetchMore();
    return model.rowCount();
}

} // namespace

class BenchItems : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("benchitems")};
    QList<Case> m_cases;
    int m_category = 0;
    QString m_categoryName;
    double m_fillSeconds = 0;

    // Types the word into `edit` key by key (after emptying it), timing each
    // key until the events it caused, painting included, are processed.
    void typeWord(QLineEdit *edit, DataGrid *grid, Case &c, bool record)
    {
        edit->setFocus();
        QElapsedTimer timer;
        if (!edit->text().isEmpty()) {
            edit->selectAll();
            timer.start();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QCoreApplication::processEvents();
            if (record)
                c.emptied << msSince(timer);
        }
        for (qsizetype k = 0; k < kWord.size(); ++k) {
            timer.start();
            QTest::keyClick(edit, kWord.at(k).toLatin1());
            QCoreApplication::processEvents();
            const double ms = msSince(timer);
            if (record) {
                c.perKey[k] << ms;
                c.rows[k] = grid->rowCountAll();
            }
        }
    }

    // Times the statement for every prefix of the word, repeatedly, into
    // one model that each run replaces the rows of, as a grid's does.
    void timeStatement(Case &c, const QString &sql, const std::function<void(SqlStatement &, const QString &)> &bind)
    {
        QSqlQueryModel model;
        for (int rep = 0; rep <= kRepetitions; ++rep) { // the first round warms up
            QElapsedTimer timer;
            timer.start();
            runList(model, sql, [&](SqlStatement &st) { bind(st, QString()); });
            if (rep > 0)
                c.emptied << msSince(timer);
            for (qsizetype k = 0; k < kWord.size(); ++k) {
                const QString prefix = kWord.left(k + 1);
                timer.start();
                runList(model, sql, [&](SqlStatement &st) { bind(st, prefix); });
                const double ms = msSince(timer);
                if (rep > 0) {
                    c.perKey[k] << ms;
                    c.rows[k] = allRows(model);
                }
            }
        }
    }

    // Types the word into the window's name filter with the category
    // filter on all categories or on the chosen one.
    void measureWindow(QWidget *w, const QString &label, const QString &comboName, const QString &editName,
                       const QString &gridName, const QString &allText, bool allCategories)
    {
        ScriptedMessages messages;
        Driver::open(w);
        auto *chooser = Driver::find<QComboBox>(w, comboName);
        auto *edit = Driver::find<QLineEdit>(w, editName);
        auto *grid = Driver::find<DataGrid>(w, gridName);
        QVERIFY(chooser && edit && grid);
        chooser->setCurrentIndex(chooser->findText(allCategories ? allText : m_categoryName));
        QCOMPARE(chooser->currentText(), allCategories ? allText : m_categoryName);
        Case c;
        c.name = label + QStringLiteral(", ") + (allCategories ? QLatin1Char('"') + allText + QLatin1Char('"') : m_categoryName);
        typeWord(edit, grid, c, false); // warms up
        for (int rep = 0; rep < kRepetitions; ++rep)
            typeWord(edit, grid, c, true);
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(edit->text(), kWord);
        m_cases << c;
        w->hide();
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        Session::setProgramFolder(TestDatabase::programDir());
        QElapsedTimer timer;
        timer.start();
        BenchData data(Session::db());
        QVERIFY2(data.units(), qPrintable(data.errorText()));
        QVERIFY2(data.categories(kCategories), qPrintable(data.errorText()));
        QVERIFY2(data.suppliers(kSuppliers), qPrintable(data.errorText()));
        QVERIFY2(data.items(kItems, kUnitsPerItem), qPrintable(data.errorText()));
        QString error;
        QVERIFY2(execSql(Session::db(), QStringLiteral("ANALYZE TABLE MasterTypeBarang, MasterKategori, DSatuan"), {}, &error),
                 qPrintable(error));
        m_fillSeconds = double(timer.elapsed()) / 1000;
        // The category with the most items whose name holds the word.
        SqlStatement st(Session::db(), QStringLiteral(
            "SELECT k.IDKategori, k.Kategori FROM MasterTypeBarang m JOIN MasterKategori k ON k.IDKategori=m.IDKategori "
            "WHERE m.TypeBarang LIKE :w GROUP BY k.IDKategori, k.Kategori ORDER BY COUNT(*) DESC, k.IDKategori LIMIT 1"));
        st.bind(QStringLiteral("w"), likeContaining(kWord));
        QVERIFY2(st.execFirst(), qPrintable(st.errorText()));
        m_category = st.query().value(0).toInt();
        m_categoryName = st.query().value(1).toString();
    }

    void itemWindowNameFilter_data()
    {
        QTest::addColumn<bool>("allCategories");
        QTest::newRow("all categories") << true;
        QTest::newRow("one category") << false;
    }
    void itemWindowNameFilter()
    {
        QFETCH(bool, allCategories);
        TFormBarang w;
        measureWindow(&w, QStringLiteral("TFormBarang"), QStringLiteral("ComboFilterKategori"),
                      QStringLiteral("EditFilterNama"), QStringLiteral("Daftar"), QStringLiteral(" Semua kategori"),
                      allCategories);
    }

    void itemListStatement_data() { itemWindowNameFilter_data(); }
    void itemListStatement()
    {
        QFETCH(bool, allCategories);
        Case c;
        c.name = QStringLiteral("  statement alone, ") + (allCategories ? QStringLiteral("all") : m_categoryName);
        timeStatement(c, ItemList::sql(), [&](SqlStatement &st, const QString &prefix) {
            st.bind(QStringLiteral("semuakategori"), allCategories ? 1 : 0);
            st.bind(QStringLiteral("IDKategori"), allCategories ? 0 : m_category);
            st.bind(QStringLiteral("KataKunci"), likeContaining(prefix));
        });
        m_cases << c;
    }

    void finderNameFilter_data() { itemWindowNameFilter_data(); }
    void finderNameFilter()
    {
        QFETCH(bool, allCategories);
        TFormCariBarang w;
        measureWindow(&w, QStringLiteral("TFormCariBarang"), QStringLiteral("ComboKategori"),
                      QStringLiteral("EditNamaBarang"), QStringLiteral("DBGrid1"), QStringLiteral("Semua Kategori"),
                      allCategories);
    }

    void finderStatement_data() { itemWindowNameFilter_data(); }
    void finderStatement()
    {
        QFETCH(bool, allCategories);
        Case c;
        c.name = QStringLiteral("  statement alone, ") + (allCategories ? QStringLiteral("all (Mode 1)") : m_categoryName);
        timeStatement(c, TFormCariBarang::listSql(), [&](SqlStatement &st, const QString &prefix) {
            st.bind(QStringLiteral("Mode"), allCategories ? 1 : 0);
            st.bind(QStringLiteral("IDKategori"), allCategories ? 0 : m_category);
            st.bind(QStringLiteral("Barang"), likeContaining(prefix));
        });
        m_cases << c;
    }

    void cleanupTestCase()
    {
        std::printf("\nItem lists over %d items (%d units each, %d categories); data written in %.1f s.\n"
                    "Typing \"%s\" one key at a time, %d repetitions; ms per keystroke (median of the repetitions per "
                    "key; rows listed in brackets).\n\n",
                    kItems, kUnitsPerItem, kCategories, m_fillSeconds, qPrintable(kWord), kRepetitions);
        std::printf("%-44s", "case");
        for (qsizetype k = 0; k < kWord.size(); ++k)
            std::printf(" %16s", qPrintable(kWord.left(k + 1)));
        std::printf(" %9s %9s %16s\n", "median", "max", "emptied (med)");
        for (const Case &c : std::as_const(m_cases)) {
            std::printf("%-44s", qPrintable(c.name.left(44)));
            for (qsizetype k = 0; k < kWord.size(); ++k)
                std::printf(" %7.1f (%6lld)", median(c.perKey.at(k)), static_cast<long long>(c.rows.at(k)));
            const QList<double> all = c.all();
            std::printf(" %9.1f %9.1f %16.1f\n", median(all), all.isEmpty() ? 0 : *std::max_element(all.begin(), all.end()),
                        median(c.emptied));
        }
        std::printf("\n");
        std::fflush(stdout);
    }
};

QTEST_MAIN(BenchItems)
#include "bench_items.moc"
