// The price and stock window over a list longer than the pages the grid
// keeps (20,000 units): the list shown without reading every row, the last
// row reached by scrolling and by "Cari", edits that outlive their page,
// the save and its row numbers, a page that cannot be read, and the window
// hidden (its rows given back) and shown again (read again, the filter
// kept).

#include "formhargabarang.h"
#include "pricegrid.h"
#include "scriptedmessages.h"
#include "session.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int kItems = 5000;
constexpr int kUnits = 4; // per item: 20,000 rows

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

void typeInGrid(PriceGrid *grid, int row, int column, const QString &text)
{
    grid->setCurrentCell(row, column);
    grid->setFocus();
    for (QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

void paint(PriceGrid *grid)
{
    QApplication::processEvents();
    grid->viewport()->repaint();
}

} // namespace

class TestPriceGrid : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("pricegrid")};
    ScriptedMessages *m_messages = nullptr;
    TFormHargaBarang *m_window = nullptr;
    PriceGrid *m_grid = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        // Item n is "BARANG nnnnn" with code Knnnnn, in units A to D; the
        // figures follow from n and the unit, so any row can be checked.
        QString error;
        QVERIFY2(m_db.runSql(QStringLiteral(
                                 "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'A'),(2,'B'),(3,'C'),(4,'D');"
                                 "INSERT INTO MasterKategori (IDKategori, Kategori) SELECT seq, CONCAT('KAT ', seq) "
                                 "  FROM seq_1_to_20;"
                                 "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang, Merk) "
                                 "  SELECT seq, 1 + MOD(seq, 20), CONCAT('BARANG ', LPAD(seq, 5, '0')), CONCAT('K', LPAD(seq, 5, '0')), "
                                 "  CONCAT('MERK ', MOD(seq, 7)) FROM seq_1_to_%1;"
                                 "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok, HargaBeli, Harga, Diskon, HargaGrosir, "
                                 "  Gantung, Harga3, stokminimal) SELECT b.seq, u.seq, 10 * u.seq, b.seq + 0.25, 2 * b.seq, 0, "
                                 "  b.seq, 0, b.seq, u.seq FROM seq_1_to_%1 b, seq_1_to_%2 u;")
                                 .arg(kItems)
                                 .arg(kUnits),
                             &error),
                 qPrintable(error));
        QCOMPARE(scalar("SELECT COUNT(*) FROM DSatuan"), QString::number(kItems * kUnits));
    }
    void init()
    {
        m_messages = new ScriptedMessages;
        m_window = new TFormHargaBarang;
        Driver::open(m_window);
        m_grid = Driver::find<PriceGrid>(m_window, "Grid");
        paint(m_grid);
    }
    void cleanup()
    {
        delete m_window;
        delete m_messages;
        QVERIFY(m_db.runSql("DELETE FROM KartuStok; UPDATE DSatuan SET Stok = 10 * IDSatuan, Harga = 2 * IDTypeBarang, "
                            "Diskon = 0"));
    }

    // Every unit is listed but only the pages shown are read; the last row
    // is reached by scrolling, then changed and saved: exactly its figures
    // are written, its stock by one kind-11 row.
    void listScrollToTheEndAndSave()
    {
        QCOMPARE(m_grid->rowCount(), kItems * kUnits);
        QVERIFY2(m_grid->cells()->pagesKept() <= 2, qPrintable(QString::number(m_grid->cells()->pagesKept())));
        const int last = m_grid->rowCount() - 1;
        m_grid->scrollToBottom();
        paint(m_grid);
        QVERIFY(m_grid->cells()->pagesKept() <= 4);
        QStringList texts;
        for (int c = 0; c < 13; ++c)
            texts << m_grid->text(last, c);
        QCOMPARE(texts.join('|'), QStringLiteral("KAT 1|K05000|BARANG 05000|MERK 2|D|5.000,25|10.000,00|40|0|5.000,00|"
                                                 "5.000,00|0|4"));
        typeInGrid(m_grid, last, 6, "12345,5");
        typeInGrid(m_grid, last, 7, "41");
        Driver::press(m_window, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY2(m_messages->shown.isEmpty(), qPrintable(m_messages->last()));
        QVERIFY(!m_window->changed());
        QCOMPARE(scalar("SELECT CONCAT_WS('|', HargaBeli, Harga, Stok, HargaGrosir) FROM DSatuan "
                        "WHERE IDTypeBarang=5000 AND IDSatuan=4"),
                 QStringLiteral("5000.25|12345.50|41.00|5000.00"));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT_WS('|', IDTypeBarang, IDSatuan, Jenis, Masuk, Keluar, SisaStok)) "
                        "FROM KartuStok"),
                 QStringLiteral("5000|4|11|1.00|0.00|41.00"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM DSatuan WHERE Harga <> 2 * IDTypeBarang OR Stok <> 10 * IDSatuan"),
                 QStringLiteral("1"));
        QCOMPARE(m_grid->text(last, 6), QStringLiteral("12.345,50"));
    }

    // An edit near the top outlives its page, pushed out by later pages;
    // "Cari" walks to the last item; both rows are saved, and a bad cell's
    // message names its row in the whole list.
    void editsOutliveTheirPages()
    {
        typeInGrid(m_grid, 1, 8, "7"); // BARANG 00001, unit B: Disc
        m_grid->setCurrentCell(2, 8);
        // Every page read once, as a long scroll does: the first ones go.
        QVERIFY(m_grid->cells()->load(0, m_grid->rowCount()));
        QCOMPARE(m_grid->cells()->pagesKept(), PriceGridModel::kKeptPages);
        QCOMPARE(m_grid->text(1, 8), QStringLiteral("7"));
        QCOMPARE(m_grid->text(0, 8), QStringLiteral("0"));
        auto *search = Driver::find<QLineEdit>(m_window, "EditPencarian");
        Driver::type(search, "barang 05000");
        Driver::find<QPushButton>(m_window, "TombolCari")->click();
        const int last = m_grid->rowCount() - 1;
        QCOMPARE(m_grid->currentRow(), last - 3);
        QCOMPARE(m_grid->text(1, 8), QStringLiteral("7"));

        m_grid->setCurrentCell(last, 7);
        Driver::press(m_window, Qt::Key_Delete);
        Driver::press(m_window, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(m_messages->texts("warning"),
                 QStringList{"Terdapat kesalahan, GAGAL disimpan! Stok baris 20000 (BARANG 05000 [D]) kosong"});
        QCOMPARE(scalar("SELECT Diskon FROM DSatuan WHERE IDTypeBarang=1 AND IDSatuan=2"), QStringLiteral("0.00"));

        typeInGrid(m_grid, last, 7, "3");
        Driver::press(m_window, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(m_messages->texts("warning").size(), 1);
        QCOMPARE(scalar("SELECT CONCAT_WS('|', Diskon, Stok) FROM DSatuan WHERE IDTypeBarang=1 AND IDSatuan=2"),
                 QStringLiteral("7.00|20.00"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|', Masuk, Keluar, SisaStok) FROM KartuStok WHERE IDTypeBarang=5000"),
                 QStringLiteral("0.00|37.00|3.00"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok"), QStringLiteral("1"));
    }

    // Hidden, the window holds no rows; shown again it reads the list with
    // the filter the user typed, what another workstation stored since, and
    // none of the unsaved edits. Minimised it keeps everything.
    void hiddenThenShown()
    {
        auto *filter = Driver::find<QLineEdit>(m_window, "EditFilter");
        Driver::type(filter, "BARANG 0499");
        Driver::find<QPushButton>(m_window, "TombolFil")->click();
        QCOMPARE(m_grid->rowCount(), 10 * kUnits);
        typeInGrid(m_grid, 0, 6, "1");
        m_grid->setCurrentCell(1, 6);
        Driver::minimiseAndRestore(m_window);
        QVERIFY(m_window->changed());
        QCOMPARE(m_grid->text(0, 6), QStringLiteral("1,00"));

        m_messages->threeWay << Messages::Answer::No;
        Driver::press(m_window, Qt::Key_Escape);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_grid->rowCount(), 0);
        QCOMPARE(m_grid->cells()->keyCount(), 0);
        QCOMPARE(m_grid->cells()->pagesKept(), 0);

        QVERIFY(m_db.runSql("UPDATE DSatuan SET Harga = 777 WHERE IDTypeBarang = 4990 AND IDSatuan = 1"));
        Driver::open(m_window);
        paint(m_grid);
        QCOMPARE(filter->text(), QStringLiteral("BARANG 0499"));
        QCOMPARE(Driver::find<QComboBox>(m_window, "ComboKategori")->currentIndex(), 0);
        QCOMPARE(m_grid->rowCount(), 10 * kUnits);
        QVERIFY(!m_window->changed());
        QCOMPARE(m_grid->text(0, 2) + ' ' + m_grid->text(0, 4) + ' ' + m_grid->text(0, 6),
                 QStringLiteral("BARANG 04990 A 777,00"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok"), QStringLiteral("0"));
    }

    // A page that cannot be read leaves its rows empty and says why, once.
    void aPageThatCannotBeRead()
    {
        QVERIFY(m_db.runSql("RENAME TABLE MasterSatuan TO SatuanLain"));
        m_grid->scrollToBottom();
        paint(m_grid);
        m_grid->scrollTo(m_grid->model()->index(kItems * kUnits / 2, 0));
        paint(m_grid);
        QApplication::processEvents();
        QVERIFY(m_db.runSql("RENAME TABLE SatuanLain TO MasterSatuan"));
        QCOMPARE(m_messages->texts("error").size(), 1);
        QVERIFY2(m_messages->texts("error").at(0).contains("satuan", Qt::CaseInsensitive),
                 qPrintable(m_messages->texts("error").at(0)));
        QCOMPARE(m_grid->text(m_grid->rowCount() - 1, 2), QString());
        // F5 reads again.
        Driver::press(m_window, Qt::Key_F5);
        m_grid->scrollToBottom();
        paint(m_grid);
        QCOMPARE(m_grid->text(m_grid->rowCount() - 1, 2), QStringLiteral("BARANG 05000"));
        QCOMPARE(m_messages->texts("error").size(), 1);
    }
};

QTEST_MAIN(TestPriceGrid)
#include "test_pricegrid.moc"
