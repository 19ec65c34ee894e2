// The agent holdings window and the consignment report on a real server:
// the agent list's entries, the holdings shown per entry, the hand
// correction (number text read as such, a text that is no number refused),
// the reconciliation (an item of two units listed twice with the same
// sums), the four prints and the three reports over a range of days with
// both ends, for one agent or all.

#include "agentholdings.h"
#include "agentholdingsprint.h"
#include "consignmentreportprint.h"
#include "consignmentwindows.h"
#include "datagrid.h"
#include "formlaporantitipan.h"
#include "formtitipanagen.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"
#include "windowregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace {

// Returns the query's first value as text via TestDatabase::scalar; used below for one-value reads
// such as the audit mark and the item count.
QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// Returns "Stok|Harga" of the agent's item in unit 1 only, joined by CONCAT_WS; after the first
// correction below it reads "1000.00|1750.00".
QString holding(const char *agent, int item)
{
    return scalar(QStringLiteral("SELECT CONCAT_WS('|', Stok, Harga) FROM DSatuanAgen WHERE IDAgen='%1' AND "
                                 "IDTypeBarang=%2 AND IDSatuan=1")
                      .arg(QLatin1String(agent))
                      .arg(item));
}

// The grid's rows as the user reads them.
QStringList shown(DataGrid *grid)
{
    // Reads rows up to rowCountAll and every model column as display text, so a row reads like
    // "AQ001|AQUA 600|PCS|11|1.500,00|0", with the grid's own thousand and decimal marks.
    QStringList rows;
    for (int r = 0; r < grid->rowCountAll(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            cells << grid->model()->index(r, c).data().toString();
        rows << cells.join('|');
    }
    return rows;
}

// The printed lines, blanks squeezed, empty ones left out.
QStringList printedLines(const QString &text)
{
    // SkipEmptyParts drops only truly empty lines and simplified trims and collapses runs of
    // blanks, so a print's column spacing never matters; a line of only blanks would stay as an
    // empty entry.
    QStringList lines;
    for (const QString &l : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << l.simplified();
    return lines;
}

} // namespace

// QTest runs the slots in declaration order on one shared fixture from initTestCase;
// handCorrection puts the AQUA holding of AGEN SATU back to 11 at 1500 at its end, and later slots
// rely on that.
class TestTitipanAgen : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("titipanagen")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        // Must come before the WindowRegistry::has checks in holdingsPerEntry and
        // consignmentReport.
        registerConsignmentWindows();
        // Worked sums for AQUA with AGEN SATU: delivered 10 + 5 + 1 = 16, sold 3, returned 2, held
        // 16 - 3 - 2 = 11. TP01 at 10:15 on the first day, TP03 at 23:59 on 31 March, TP04 on 1
        // April and TK01 on 29 February sit at range edges for consignmentReport. AGEN LAMA
        // carries Flag '1' and shows in neither agent list.
        QString error;
        // AQUA has two units, only its pieces are delivered. Deliveries
        // 15 + 4 to AGEN SATU and 2 to AGEN DUA; AGEN SATU sold 3 and
        // returned 2 pieces of AQUA.
        QVERIFY2(m_db.runSql(
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS');"
            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN'),(2,'AIR');"
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) "
            "  VALUES (7,1,'AQUA 600','AQ001'),(8,2,'TEH BOTOL','TB001');"
            "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok, Harga) VALUES (7,1,100,1500),(7,2,10,36000),(8,1,100,5000);"
            "INSERT INTO MasterAgen (IDAgen, NamaLengkap, Alamat, Flag) VALUES "
            "  ('A0001','AGEN SATU','Jl. Mawar 1','0'),('A0002','AGEN DUA','Jl. Melati 2','0'),('A0003','AGEN LAMA','','1');"
            "INSERT INTO MasterUser (IDUser, NamaLengkap, NamaUser) VALUES (1,'Admin Toko','admin') "
            "  ON DUPLICATE KEY UPDATE NamaLengkap='Admin Toko';"
            "INSERT INTO HTitipan VALUES ('TP01','1','A0001','2024-03-01 10:15:00','NB-1','',0,0,0,35000),"
            "  ('TP02','1','A0001','2024-03-05','NB-2','',0,0,0,7500),('TP03','1','A0002','2024-03-31 23:59:00','NB-3','',0,0,0,10000),"
            "  ('TP04','1','A0001','2024-04-01','NB-4','',0,0,0,1500);"
            "INSERT INTO DTitipan VALUES ('TP01',1,7,1500,10,5,15000),('TP01',1,8,5000,4,0,20000),"
            "  ('TP02',1,7,1500,5,5,7500),('TP03',1,8,5000,2,0,10000),('TP04',1,7,1500,1,0,1500);"
            "INSERT INTO HTitipanTerjual VALUES ('TJ01','1','A0001','2024-03-10','NJ-1','',0,0,0,4500);"
            "INSERT INTO DTitipanTerjual VALUES ('TJ01',1,7,1500,3,5,4500);"
            "INSERT INTO HKembaliTitipan VALUES ('TK01','1','A0001','2024-02-29','NK-1','',0);"
            "INSERT INTO DKembaliTitipan VALUES ('TK01',1,7,1500,2,5,3000);",
            &error), qPrintable(error));
    }

    void cleanup()
    {
        // Hides the windows after each slot so one slot's open window cannot take input meant for
        // the next.
        Driver::hideWindows();
    }

    // Entry 0 is every agent, 1 the agent without a name, n >= 2 the
    // (n - 1)-th active agent by name; past the list nothing.
    void agentChoice()
    {
        using AgentHoldings::choiceAt;
        // With two active ids the valid entries are 0 to 3, so 4 = 2 + 2 is the first past the
        // list. The active ids are passed already ordered by name.
        const QStringList active{"A0002", "A0001"};
        QVERIFY(choiceAt(0, active)->all);
        // The nameless agent is the id "00000", and it is not the all entry.
        QCOMPARE(choiceAt(1, active)->idAgen, QString("00000"));
        QVERIFY(!choiceAt(1, active)->all);
        QCOMPARE(choiceAt(2, active)->idAgen, QString("A0002"));
        QCOMPARE(choiceAt(3, active)->idAgen, QString("A0001"));
        QVERIFY(!choiceAt(4, active));
    }

    // The list offers all, the agent without a name and the active agents
    // by name; each entry shows its holdings by category and name.
    void holdingsPerEntry()
    {
        // Collects every message shown; the slot ends by requiring that none was shown.
        ScriptedMessages messages;
        QVERIFY(WindowRegistry::has(QStringLiteral("StokTitipanAgen")));
        TFormTitipanAgen w;
        Driver::open(&w);
        QCOMPARE(w.windowTitle(), QString("Agen"));
        auto *agents = Driver::find<QListWidget>(&w, "DaftarAgen");
        auto *grid = Driver::find<DataGrid>(&w, "DaftarStok");
        QStringList entries;
        for (int i = 0; i < agents->count(); ++i)
            entries << agents->item(i)->text();
        // The all entry starts with a space; the agents follow by name, and AGEN LAMA (Flag '1')
        // is absent.
        QCOMPARE(entries, (QStringList{" <Tampilkan Semua Agen>", "[Agen tanpa nama]", "AGEN DUA", "AGEN SATU"}));
        // Entry 0 is selected on open, so the grid first shows every agent's holdings.
        QCOMPARE(agents->currentRow(), 0);
        QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(), QString("Qty"));
        // AQUA (category 1) comes before TEH BOTOL (category 2); TEH shows twice, 4 for AGEN SATU
        // and 2 for AGEN DUA, and AQUA's 11 is 16 - 3 - 2.
        QCOMPARE(shown(grid), (QStringList{"AQ001|AQUA 600|PCS|11|1.500,00|0", "TB001|TEH BOTOL|PCS|4|5.000,00|0",
                                           "TB001|TEH BOTOL|PCS|2|5.000,00|0"}));
        // The fixture gives the nameless agent no holdings, so the grid empties.
        agents->setCurrentRow(1);
        QCOMPARE(shown(grid), QStringList());
        // Entry 2 is AGEN DUA, holding only its 2 TEH BOTOL.
        agents->setCurrentRow(2);
        QCOMPARE(shown(grid), QStringList{"TB001|TEH BOTOL|PCS|2|5.000,00|0"});
        QVERIFY(messages.texts().isEmpty());
    }

    // A double click opens the two-value dialog with the stock and price as
    // number text; both typed values are read as number text. A value that
    // is no number is named and nothing is written; 0 keeps the row.
    void handCorrection()
    {
        TFormTitipanAgen w;
        Driver::open(&w);
        // Entry 3 is AGEN SATU, so row 0 of the grid is its AQUA in PCS.
        Driver::find<QListWidget>(&w, "DaftarAgen")->setCurrentRow(3);
        auto *grid = Driver::find<DataGrid>(&w, "DaftarStok");
        // stored is the holding expected after the case; an empty message means no error may be
        // shown.
        struct Case { const char *stok; const char *harga; const char *stored; const char *message; };
        // "1.000" reads '.' as thousands, giving 1000; "12,5" and "2.000,50" read ',' as decimals.
        // A refused case writes nothing, so it keeps the previous case's "12.50|2000.50"; a valid
        // stock "3" is still dropped when the price is empty.
        const Case cases[] = {
            {"1.000", "1.750", "1000.00|1750.00", ""},
            {"12,5", "2.000,50", "12.50|2000.50", ""},
            {"x", "1", "12.50|2000.50", "Stok 'x' bukan angka, data tidak disimpan!!!"},
            {"3", "", "12.50|2000.50", "Harga '' bukan angka, data tidak disimpan!!!"},
            {"0", "1.500", "0.00|1500.00", ""},
        };
        QStringList offered;
        // The highest audit id before the corrections; IFNULL gives 0 on an empty table, so only
        // this slot's audit rows are read at the end.
        const QString mark = scalar("SELECT IFNULL(MAX(IDAudit), 0) FROM LogAudit");
        for (const Case &c : cases) {
            ScriptedMessages messages;
            grid->setCurrentRow(0);
            // Runs when the dialog opens: it records the offered values first, then types the case
            // and saves.
            Driver::onNextModal([&](QDialog *d) {
                auto *nilai = Driver::find<QLineEdit>(d, "EditNilai");
                auto *nilai2 = Driver::find<QLineEdit>(d, "EditNilai2");
                offered << nilai->text() + "/" + nilai2->text();
                Driver::type(nilai, QString::fromLatin1(c.stok));
                Driver::type(nilai2, QString::fromLatin1(c.harga));
                Driver::find<QPushButton>(d, "TombolSimpan")->click();
            });
            // Clicks then double clicks at the centre of the name cell of row 0.
            const QPoint at = grid->visualRect(grid->model()->index(0, 1)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
            QCOMPARE(holding("A0001", 7), QString(c.stored));
            QCOMPARE(messages.texts("error"), *c.message ? QStringList{c.message} : QStringList());
        }
        // Stock 11 is offered as "11", and 2000.50 as "2.000,5" without its trailing zero; the two
        // refused cases offer what the last save left, and the 0 case offers values from before
        // its own save.
        QCOMPARE(offered, (QStringList{"11/1.500", "1.000/1.750", "12,5/2.000,5", "12,5/2.000,5", "12,5/2.000,5"}));
        // The row at 0 stays in the list with 0.
        QCOMPARE(shown(grid).at(0), QString("AQ001|AQUA 600|PCS|0|1.500,00|0"));
        // Each saved correction left its audit row, the stock before as its
        // quantity; the refused ones none.
        QCOMPARE(TestDatabase::rows("SELECT Jenis, NamaTabel, Kunci, Jumlah, Keterangan FROM LogAudit WHERE IDAudit > :m "
                                    "ORDER BY IDAudit",
                                    {{"m", mark}}),
                 (QStringList{"UBAH STOK|DSatuanAgen|A0001/7/1|11.0000|Stok agen A0001: Stok 11.00 -> 1000.00, "
                              "Harga 1500.00 -> 1750.00",
                              "UBAH STOK|DSatuanAgen|A0001/7/1|1000.0000|Stok agen A0001: Stok 1000.00 -> 12.50, "
                              "Harga 1750.00 -> 2000.50",
                              "UBAH STOK|DSatuanAgen|A0001/7/1|12.5000|Stok agen A0001: Stok 12.50 -> 0.00, "
                              "Harga 2000.50 -> 1500.00"}));
        // Puts both units of item 7 for AGEN SATU back to 11 at 1500, the numbers that
        // reconciliation and prints expect.
        QVERIFY(m_db.runSql("UPDATE DSatuanAgen SET Stok=11, Harga=1500 WHERE IDAgen='A0001' AND IDTypeBarang=7"));
    }

    // The window's list has the print's rows in the print's order, items
    // of one name (one differing in case) interleaved by unit and agent.
    // Read by items from the top, each reading is the list's beginning
    // holding every item of the boundary's name; the window reads on as the
    // user reaches the last row, keeping the row.
    void holdingsReadByItems()
    {
        using namespace AgentHoldings;
        QString error;
        // Items 30 to 33 share one name in category 1, with 33 differing only in case; 34 is
        // another name and 35 the same name in category 2. Each of two agents gets 6 items times 2
        // units = 24 rows, and the nameless agent gets two rows.
        QVERIFY2(m_db.runSql(
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) VALUES "
            "  (30,1,'SAMA','S30'),(31,1,'SAMA','S31'),(32,1,'SAMA','S32'),(33,1,'sama','S33'),(34,1,'ZZZ','Z34'),"
            "  (35,2,'SAMA','S35');"
            "INSERT INTO DSatuanAgen (IDAgen, IDTypeBarang, IDSatuan, Stok, Harga) "
            "  SELECT a.id, b.id, u.id, 1, 100 FROM (SELECT 'A0001' AS id UNION SELECT 'A0002') a, "
            "  (SELECT 30 AS id UNION SELECT 31 UNION SELECT 32 UNION SELECT 33 UNION SELECT 34 UNION SELECT 35) b, "
            "  (SELECT 1 AS id UNION SELECT 2) u;"
            "INSERT INTO DSatuanAgen (IDAgen, IDTypeBarang, IDSatuan, Stok, Harga) VALUES "
            "  ('00000',32,1,5,100),('00000',35,2,5,100);",
            &error), qPrintable(error));
        // Removes the extra items even when a check returns early, so later slots see only the
        // fixture's rows.
        const auto removeFixture = qScopeGuard([this] {
            m_db.runSql("DELETE FROM DSatuanAgen WHERE IDTypeBarang >= 30; "
                        "DELETE FROM MasterTypeBarang WHERE IDTypeBarang >= 30;");
        });
        // Category, name, unit, agent, item of each row.
        auto keys = [](const QString &sql, const AgentChoice &choice, const std::optional<ItemBoundary> &bound) {
            SqlStatement st(Session::db(), sql);
            st.bind(QStringLiteral("idagen"), choice.idAgen);
            if (bound) {
                st.bind(QStringLiteral("idkategori"), bound->idKategori);
                st.bind(QStringLiteral("typebarang"), bound->typeBarang);
            }
            // QVERIFY2 returns from the function it is in, so it is wrapped in a void lambda
            // inside this one.
            [&] { QVERIFY2(st.exec(), qPrintable(st.errorText())); }();
            QStringList out;
            while (st.query().next()) {
                QStringList cells;
                for (const char *f : {"IDKategori", "TypeBarang", "IDSatuan", "IDAgen", "IDTypeBarang"})
                    cells << st.query().value(QLatin1String(f)).toString();
                out << cells.join('|');
            }
            return out;
        };
        // Upper-cases category id and name, so "1|sama" and "1|SAMA" count as one name, as in the
        // list's grouping.
        auto nameOf = [](const QString &key) { return key.section('|', 0, 1).toUpper(); };
        // The loop runs one past this count to check that a boundary beyond the last item does not
        // exist.
        const int itemCount = scalar("SELECT COUNT(*) FROM MasterTypeBarang").toInt();
        for (const AgentChoice &choice :
             {AgentChoice{true, {}}, AgentChoice{false, "A0001"}, AgentChoice{false, "00000"}}) {
            // The whole list by category, with no boundary; it needs at least two rows for the
            // prefix checks to mean anything.
            const QStringList whole = keys(holdingsSql(choice, HoldingOrder::ByCategory), choice, std::nullopt);
            QVERIFY(whole.size() >= 2);
            // Without a boundary the list statement must give exactly the whole list.
            QCOMPARE(keys(holdingsListSql(choice, false), choice, std::nullopt), whole);
            for (int items = 1; items <= itemCount + 1; ++items) {
                const std::optional<ItemBoundary> bound = itemBoundary(Session::db(), items, &error);
                QVERIFY2(error.isEmpty(), qPrintable(error));
                // A boundary exists exactly while items is within the item count.
                QCOMPARE(bound.has_value(), items <= itemCount);
                if (!bound)
                    continue;
                // The bounded read must be the whole list's beginning. When it is shorter, the
                // next row must carry another name, so a name group is never split: a boundary at
                // item 30 brings 31, 32 and 33 along.
                const QStringList first = keys(holdingsListSql(choice, true), choice, bound);
                QCOMPARE(first, whole.first(first.size()));
                if (first.size() < whole.size())
                    QVERIFY(nameOf(whole.at(first.size()))
                            != QString::number(bound->idKategori) + '|' + bound->typeBarang.toUpper());
            }
        }
        // The same named items of category 1 interleaved: unit 1 of each
        // agent's four, then unit 2.
        const QStringList a1 = keys(holdingsSql({false, "A0001"}, HoldingOrder::ByCategory), {false, "A0001"}, {});
        // In A0001's list, unit 1 of items 30, 31, 32 and 33 comes before unit 2 of item 30, and
        // the lower-case 33 stays among the others.
        QCOMPARE(a1.mid(a1.indexOf("1|SAMA|1|A0001|30"), 5),
                 (QStringList{"1|SAMA|1|A0001|30", "1|SAMA|1|A0001|31", "1|SAMA|1|A0001|32", "1|sama|1|A0001|33",
                              "1|SAMA|2|A0001|30"}));

        ScriptedMessages messages;
        TFormTitipanAgen w;
        // Set before open; the loop below expects the grid to start short of all rows.
        w.setFirstReading(1, 1);
        Driver::open(&w);
        auto *grid = Driver::find<DataGrid>(&w, "DaftarStok");
        // Row count of the whole list for every agent, the number the grid must finally reach.
        const int wholeRows = keys(holdingsSql({true, {}}, HoldingOrder::ByCategory), {true, {}}, {}).size();
        // Each move to the last loaded row must load more rows and keep that row current; 10 reads
        // is a cap so a stalled read ends the loop.
        QList<int> read{grid->rowCountAll()};
        while (read.last() < wholeRows && read.size() < 10) {
            const int last = read.last() - 1;
            grid->setCurrentRow(last);
            QCOMPARE(grid->currentRow(), last);
            read << grid->rowCountAll();
        }
        // The reads end at every row, need at least two steps, and each step grows the count.
        QCOMPARE(read.last(), wholeRows);
        QVERIFY(read.size() >= 2);
        for (int i = 1; i < read.size(); ++i)
            QVERIFY(read.at(i) > read.at(i - 1));
        QVERIFY(messages.texts().isEmpty());
    }

    // Delivered, sold, returned and held per item over all its units, one
    // row per unit of the item, for one agent and for all.
    void reconciliation()
    {
        auto rows = [](const AgentHoldings::AgentChoice &choice) {
            SqlStatement st(Session::db(), AgentHoldings::reconciliationSql(choice));
            st.bind(QStringLiteral("idagen"), choice.idAgen);
            [&] { QVERIFY2(st.exec(), qPrintable(st.errorText())); }();
            QStringList out;
            while (st.query().next()) {
                QStringList cells;
                for (const char *f : {"Kode", "Satuan", "jtitipan", "jterjual", "jkembali", "semua", "ktn"})
                    cells << st.query().value(QString::fromLatin1(f)).toString();
                out << cells.join('|');
            }
            return out;
        };
        // AQUA lists once per unit, PCS and DUS, with the same item sums: 16 delivered, 3 sold, 2
        // returned, 11 held.
        QCOMPARE(rows({false, "A0001"}), (QStringList{"AQ001|PCS|16.00|3.00|2.00|11.00|MINUMAN",
                                                      "AQ001|DUS|16.00|3.00|2.00|11.00|MINUMAN",
                                                      "TB001|PCS|4.00|0.00|0.00|4.00|AIR"}));
        // For all agents TEH adds AGEN DUA's 2 to AGEN SATU's 4, giving 6; AQUA is unchanged since
        // only AGEN SATU has it.
        QCOMPARE(rows({true, {}}), (QStringList{"AQ001|PCS|16.00|3.00|2.00|11.00|MINUMAN",
                                                "AQ001|DUS|16.00|3.00|2.00|11.00|MINUMAN",
                                                "TB001|PCS|6.00|0.00|0.00|6.00|AIR"}));
        // The nameless agent has no notes, so no rows.
        QCOMPARE(rows({false, "00000"}), QStringList());
    }

    // The four prints of the chosen entry, 210 x 135 mm, shown in the
    // preview; an entry without holdings says so.
    void prints()
    {
        ScriptedMessages messages;
        TFormTitipanAgen w;
        Driver::open(&w);
        auto *agents = Driver::find<QListWidget>(&w, "DaftarAgen");
        // Entry 3 is AGEN SATU; each button below opens one preview through the collected
        // messages.
        agents->setCurrentRow(3);
        for (const char *button : {"TombolPrintSeluruh", "TombolPrintKategori", "TombolPrintHistori", "TombolPrintGrand"})
            Driver::find<QPushButton>(&w, QString::fromLatin1(button))->click();
        QCOMPARE(messages.texts("error"), QStringList());
        QCOMPARE(messages.texts("preview"), (QStringList{"Stok Titipan Agen", "Stok Titipan Agen Per Kategori",
                                                         "Histori Titipan Agen", "Rekap Titipan Agen"}));
        // Holdings total 15 = 11 + 4 and 36.500 = 11 x 1.500 + 4 x 5.000. By category AIR prints
        // before MINUMAN. History lists every delivery by date: 20 = 10 + 4 + 5 + 1 and 44.000 =
        // 15.000 + 20.000 + 7.500 + 1.500, subtotals as stored. The recap repeats AQUA once per
        // unit, as in reconciliation.
        const QStringList golden[] = {
            {"STOK TITIPAN AGEN TOKO DAGANG", "Nama Agen : AGEN SATU", "Alamat : Jl. Mawar 1",
             "Kode Nama Barang Satuan Qty/pcs Harga Persen SubTotal",
             "AQ001 AQUA 600 PCS 11 1.500,00 0 16.500,00", "TB001 TEH BOTOL PCS 4 5.000,00 0 20.000,00",
             "Total : 15 36.500,00", "Hal 1"},
            {"STOK TITIPAN AGEN PER KATEGORI TOKO DAGANG", "Nama Agen : AGEN SATU", "Alamat : Jl. Mawar 1",
             "Kode Nama Barang Satuan Qty/pcs Harga Persen SubTotal", "Kategori : AIR",
             "TB001 TEH BOTOL PCS 4 5.000,00 0 20.000,00", "Total Kategori : 4 20.000,00", "Kategori : MINUMAN",
             "AQ001 AQUA 600 PCS 11 1.500,00 0 16.500,00", "Total Kategori : 11 16.500,00", "Total : 15 36.500,00",
             "Hal 1"},
            {"HISTORI TITIPAN AGEN TOKO DAGANG", "Nama Agen : AGEN SATU", "Alamat : Jl. Mawar 1",
             "Kode Nama Barang Qty/pcs Harga Persen SubTotal Tanggal",
             "AQ001 AQUA 600 10 1.500,00 5 15.000,00 01/03/2024", "TB001 TEH BOTOL 4 5.000,00 0 20.000,00 01/03/2024",
             "AQ001 AQUA 600 5 1.500,00 5 7.500,00 05/03/2024", "AQ001 AQUA 600 1 1.500,00 0 1.500,00 01/04/2024",
             "Total : 20 44.000,00", "Hal 1"},
            {"REKAP TITIPAN AGEN TOKO DAGANG", "ID Agen : A0001 AGEN SATU",
             "Kode Nama Barang Qty/pcs Terjual Retur Stok Kategori", "AQ001 AQUA 600 16 3 2 11 MINUMAN",
             "AQ001 AQUA 600 16 3 2 11 MINUMAN", "TB001 TEH BOTOL 4 0 0 4 AIR", "Hal 1"},
        };
        QCOMPARE(messages.previews.size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(printedLines(messages.previews.at(i)), golden[i]);

        messages.clear();
        // Entry 1, the nameless agent, has no holdings, so its print shows only a message.
        agents->setCurrentRow(1);
        Driver::find<QPushButton>(&w, "TombolPrintSeluruh")->click();
        QCOMPARE(messages.texts(), QStringList{"Tidak ada data titipan yang dapat ditampilkan!!!"});

        // Prepared directly for all agents, to check the rendered paper size of 210 x 135 mm.
        const auto report = AgentHoldingsPrint::prepare(AgentHoldingsPrint::Kind::Holdings, {true, {}},
                                                        {{}, "Semua Agen", {}});
        QVERIFY2(report, qPrintable(report.error()));
        const auto rendered = report->render();
        QVERIFY2(rendered, qPrintable(rendered.error()));
        const QSizeF paper = rendered->pageLayout().fullRect(QPageLayout::Millimeter).size();
        QCOMPARE(paper, QSizeF(210, 135));
        // Only when the variable is set is the PDF saved to that path for a look by hand.
        if (const QString pdf = qEnvironmentVariable("DAGANG_KEEP_PDF"); !pdf.isEmpty()) {
            QString error;
            QVERIFY2(rendered->savePdf(pdf, &error), qPrintable(error));
        }
    }

    // Each report lists its kind's notes of the range, the first day from
    // 00:00 and the last through 23:59, for one agent or "[ALL, Semua]",
    // one group per note with its sums and the grand total.
    void consignmentReport()
    {
        ScriptedMessages messages;
        QVERIFY(WindowRegistry::has(QStringLiteral("NotaTitipan")));
        TFormLaporanTitipan w;
        Driver::open(&w);
        auto *from = Driver::find<QDateEdit>(&w, "EditTanggalAwal");
        auto *to = Driver::find<QDateEdit>(&w, "EditTanggalAkhir");
        auto *agents = Driver::find<QComboBox>(&w, "ComboAgen");
        // The range opens at the last 30 days up to today.
        QCOMPARE(from->date(), QDate::currentDate().addDays(-30));
        QCOMPARE(to->date(), QDate::currentDate());
        QStringList entries;
        for (int i = 0; i < agents->count(); ++i)
            entries << agents->itemText(i);
        // All first, then the active agents by name; AGEN LAMA is absent.
        QCOMPARE(entries, (QStringList{"[ALL, Semua]", "AGEN DUA", "AGEN SATU"}));
        // Choosing AGEN SATU fills its code and address fields.
        agents->setCurrentIndex(2);
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditKodeAgen")->text(), QString("A0001"));
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditAlamatAgen")->text(), QString("Jl. Mawar 1"));

        // March for all agents takes in TP01, TP02 and TP03 (31 March at 23:59) and leaves out
        // TP04 of 1 April.
        from->setDate(QDate(2024, 3, 1));
        to->setDate(QDate(2024, 3, 31));
        agents->setCurrentIndex(0);
        Driver::find<QPushButton>(&w, "TombolCetakTitipan")->click();
        QCOMPARE(messages.texts("error"), QStringList());
        QCOMPARE(messages.texts("preview"), QStringList{"Nota Titipan"});
        // TP01 sums 14 = 10 + 4 and 35.000 = 15.000 + 20.000; the grand total is 21 = 14 + 5 + 2
        // and 52.500 = 35.000 + 7.500 + 10.000. TP02, stored without a time, prints 00:00:00.
        const QStringList golden{
            "Nota Titipan", "TOKO DAGANG", "Tanggal 01/03/2024 sampai 31/03/2024",
            "IDTitipan : TP01 Agen : A0001 Nama : AGEN SATU Tanggal :01/03/2024 10:15:00",
            "Kategori Nama Barang Qty/pcs Harga Persen Bagi SubTotal",
            "MINUMAN AQUA 600 10 1.500,00 5 15.000,00", "AIR TEH BOTOL 4 5.000,00 0 20.000,00",
            "Jumlah : 14 35.000,00",
            "IDTitipan : TP02 Agen : A0001 Nama : AGEN SATU Tanggal :05/03/2024 00:00:00",
            "Kategori Nama Barang Qty/pcs Harga Persen Bagi SubTotal", "MINUMAN AQUA 600 5 1.500,00 5 7.500,00",
            "Jumlah : 5 7.500,00",
            "IDTitipan : TP03 Agen : A0002 Nama : AGEN DUA Tanggal :31/03/2024 23:59:00",
            "Kategori Nama Barang Qty/pcs Harga Persen Bagi SubTotal", "AIR TEH BOTOL 2 5.000,00 0 10.000,00",
            "Jumlah : 2 10.000,00", "Total Keseluruhan : 21 52.500,00", "Hal 1"};
        // value(0) gives an empty text when no preview came, so the comparison fails instead of
        // reading past the list.
        QCOMPARE(printedLines(messages.previews.value(0)), golden);

        // One agent; the other kinds; a range without notes.
        struct Case { int agent; QDate from; QDate to; const char *button; const char *title; QStringList notes; };
        // AGEN DUA on 31 March alone still gets TP03 at 23:59; AGEN SATU up to 1 April gets TP04;
        // the sold title starts with a space; 29 February to 1 March finds TK01; AGEN DUA up to 30
        // March finds nothing.
        const Case cases[] = {
            {1, {2024, 3, 31}, {2024, 3, 31}, "TombolCetakTitipan", "Nota Titipan", {"TP03"}},
            {2, {2024, 3, 1}, {2024, 4, 1}, "TombolCetakTitipan", "Nota Titipan", {"TP01", "TP02", "TP04"}},
            {0, {2024, 3, 10}, {2024, 3, 10}, "TombolCetakTitipanTerjual", " Nota Titipan Terjual", {"TJ01"}},
            {2, {2024, 2, 29}, {2024, 3, 1}, "TombolCetakReturTitipan", "Nota Titipan Kembali", {"TK01"}},
            {1, {2024, 2, 1}, {2024, 3, 30}, "TombolCetakTitipan", "", {}},
        };
        for (const Case &c : cases) {
            messages.clear();
            agents->setCurrentIndex(c.agent);
            from->setDate(c.from);
            to->setDate(c.to);
            Driver::find<QPushButton>(&w, QString::fromLatin1(c.button))->click();
            if (c.notes.isEmpty()) {
                QCOMPARE(messages.texts(), QStringList{"Tidak ada data nota yang dapat ditampilkan!!!"});
                continue;
            }
            QCOMPARE(messages.texts("preview"), QStringList{c.title});
            QStringList notes;
            // In "IDTitipan : TP01 Agen ..." the note id is the third space-separated field.
            for (const QString &l : printedLines(messages.previews.value(0)))
                if (l.startsWith("IDTitipan : "))
                    notes << l.section(' ', 2, 2);
            QCOMPARE(notes, c.notes);
        }
        // Prepared directly for the March deliveries, to check that the report renders on A4.
        const auto report = ConsignmentReportPrint::prepare(ConsignmentKind::delivery(),
                                                            {QDate(2024, 3, 1), QDate(2024, 3, 31), {}});
        QVERIFY2(report, qPrintable(report.error()));
        const auto rendered = report->render();
        QVERIFY2(rendered, qPrintable(rendered.error()));
        QCOMPARE(rendered->pageLayout().pageSize().id(), QPageSize::A4);
        if (const QString pdf = qEnvironmentVariable("DAGANG_KEEP_REPORT_PDF"); !pdf.isEmpty()) {
            QString error;
            QVERIFY2(rendered->savePdf(pdf, &error), qPrintable(error));
        }
    }
};

QTEST_MAIN(TestTitipanAgen)
#include "test_titipanagen.moc"
