// The price and stock window driven offscreen: typing into the grid under
// its key rule, saving changed cells, the questions about unsaved edits,
// "Set Semua Harga", finding, the printed list and the spreadsheet file.

#include "formhargabarang.h"
#include "pricegrid.h"
#include "pricelistreport.h"
#include "scriptedmessages.h"
#include "session.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// Types into the grid's current cell as a user does: the first key opens
// the editor, the rest reach whatever has the focus.
void typeInGrid(PriceGrid *grid, int row, int column, const QString &text)
{
    grid->setCurrentCell(row, column);
    grid->setFocus();
    for (QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

QString cell(PriceGrid *grid, int row, int column) { return grid->text(row, column); }

} // namespace

class TestFormHargaBarang : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formhargabarang")};
    ScriptedMessages *m_messages = nullptr;
    TFormHargaBarang *m_window = nullptr;
    PriceGrid *m_grid = nullptr;

    // The grid row of an item's unit (ordered by name: AQUA PCS, AQUA DUS
    // sort by unit name, so DUS comes first).
    int rowOf(const QString &name, const QString &unit)
    {
        for (int r = 0; r < m_grid->rowCount(); ++r)
            if (cell(m_grid, r, 2) == name && cell(m_grid, r, 4) == unit)
                return r;
        return -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QVERIFY(m_db.runSql("INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS');"
                            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'Minuman'),(2,'Makanan');"
                            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang, Merk) VALUES "
                            "  (7,1,'AQUA 600','A001','Aqua'),(8,2,'TEH KOTAK','T002','Sosro');"));
    }
    void init()
    {
        QVERIFY(m_db.runSql("DELETE FROM KartuStok; DELETE FROM DSatuan;"
                            "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok, HargaBeli, Harga, Diskon, HargaGrosir, "
                            "  Gantung, Harga3, stokminimal) VALUES (7,1,10,1000,1500,0,1400,0,1300,5),"
                            "  (7,2,2,24000,30000,1,29000,0,28000,1),(8,1,4.5,800,1000,0,950,1,900,0);"));
        m_messages = new ScriptedMessages;
        m_window = new TFormHargaBarang;
        Driver::open(m_window);
        m_grid = Driver::find<PriceGrid>(m_window, "Grid");
    }
    void cleanup()
    {
        delete m_window;
        delete m_messages;
    }

    void showsEveryUnitByName()
    {
        QCOMPARE(m_grid->rowCount(), 3);
        QCOMPARE(m_grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Kode "));
        const int pcs = rowOf("AQUA 600", "PCS");
        QCOMPARE(pcs, 1);
        QStringList texts;
        for (int c = 0; c < 13; ++c)
            texts << cell(m_grid, pcs, c);
        QCOMPARE(texts.join('|'),
                 QStringLiteral("Minuman|A001|AQUA 600|Aqua|PCS|1.000,00|1.500,00|10|0|1.400,00|1.300,00|0|5"));
        QCOMPARE(cell(m_grid, rowOf("TEH KOTAK", "PCS"), 7), QStringLiteral("4,5"));
    }

    // Typed price and stock go to the server with Ctrl+Enter: the price
    // alone, and the stock as one kind-11 row; the price is shown as money
    // once the selection leaves it.
    void typingAndSaving()
    {
        const int pcs = rowOf("AQUA 600", "PCS");
        typeInGrid(m_grid, pcs, 6, "1750.5");
        QCOMPARE(m_window->changed(), true);
        typeInGrid(m_grid, pcs, 7, "12");
        QCOMPARE(cell(m_grid, pcs, 6), QStringLiteral("1.750,50"));
        Driver::press(m_window, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY2(m_messages->shown.isEmpty(), qPrintable(m_messages->last()));
        QCOMPARE(m_window->changed(), false);
        QCOMPARE(scalar("SELECT CONCAT_WS('|', Harga, Stok) FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"),
                 QStringLiteral("1750.50|12.00"));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT_WS('|', Jenis, Masuk, Keluar, SisaStok)) FROM KartuStok"),
                 QStringLiteral("11|2.00|0.00|12.00"));
        // A second save writes nothing more.
        Driver::press(m_window, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok"), QStringLiteral("1"));
    }

    // Refused keys change nothing and set no flag; Delete clears a cell
    // from "Harga Jual" on and is ignored before it.
    void keysAndDelete()
    {
        const int pcs = rowOf("AQUA 600", "PCS");
        typeInGrid(m_grid, pcs, 2, "X5");
        typeInGrid(m_grid, pcs, 7, "a -");
        QCOMPARE(m_window->changed(), false);
        m_grid->setCurrentCell(pcs, 5);
        Driver::press(m_window, Qt::Key_Delete);
        QCOMPARE(cell(m_grid, pcs, 5), QStringLiteral("1.000,00"));
        QCOMPARE(m_window->changed(), false);
        m_grid->setCurrentCell(pcs, 10);
        Driver::press(m_window, Qt::Key_Delete);
        QCOMPARE(cell(m_grid, pcs, 10), QString());
        QCOMPARE(m_window->changed(), true);
        Driver::press(m_window, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(scalar("SELECT Harga3 FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("0.00"));
    }

    // Another category with unsaved edits: Cancel puts the category back
    // and keeps the edits; No reads the list and drops them.
    void changingTheCategoryAsksFirst()
    {
        auto *kategori = Driver::find<QComboBox>(m_window, "ComboKategori");
        const int pcs = rowOf("AQUA 600", "PCS");
        typeInGrid(m_grid, pcs, 8, "3");
        m_messages->threeWay << Messages::Answer::Cancel;
        kategori->setCurrentIndex(1);
        Q_EMIT kategori->activated(1);
        QCOMPARE(m_messages->texts("yesnocancel"),
                 QStringList{"Apakah perubahan harga akan disimpan?\rJika tidak, perubahan harga akan hilang!"});
        QCOMPARE(kategori->currentIndex(), 0);
        QCOMPARE(cell(m_grid, pcs, 8), QStringLiteral("3"));
        QVERIFY(m_window->changed());

        m_messages->threeWay << Messages::Answer::No;
        kategori->setCurrentIndex(2); // "Minuman"
        Q_EMIT kategori->activated(2);
        QCOMPARE(m_grid->rowCount(), 2);
        QVERIFY(!m_window->changed());
        QCOMPARE(scalar("SELECT Diskon FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("0.00"));
    }

    // An emptied stock fails the save with its reason; closing with Yes
    // then keeps the window open with the edits.
    void aFailedSaveKeepsTheWindowAndTheEdits()
    {
        const int pcs = rowOf("AQUA 600", "PCS");
        typeInGrid(m_grid, pcs, 6, "2000");
        m_grid->setCurrentCell(pcs, 7);
        Driver::press(m_window, Qt::Key_Delete);
        m_messages->threeWay << Messages::Answer::Yes;
        Driver::press(m_window, Qt::Key_Escape);
        QVERIFY(m_window->isVisible());
        QVERIFY(m_window->changed());
        QCOMPARE(m_messages->texts("warning").size(), 1);
        QVERIFY(m_messages->texts("warning").at(0).startsWith("Terdapat kesalahan, GAGAL disimpan! Stok baris"));
        QCOMPARE(scalar("SELECT Harga FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("1500.00"));
        m_messages->threeWay << Messages::Answer::No;
        Driver::press(m_window, Qt::Key_Escape);
        QVERIFY(!m_window->isVisible());
    }

    // "Set Semua Harga" after unsaved edits answered No: the edits go, the
    // purchase prices rise by 10 % rounded by the server, the selling prices
    // stay, and the grid shows what is stored.
    void setAllAfterNo()
    {
        const int pcs = rowOf("AQUA 600", "PCS");
        QVERIFY(m_db.runSql("UPDATE DSatuan SET HargaBeli=1000.05 WHERE IDTypeBarang=7 AND IDSatuan=1"));
        typeInGrid(m_grid, pcs, 6, "9");
        m_messages->threeWay << Messages::Answer::No;
        Driver::onNextModal([](QDialog *dialog) {
            Driver::find<QLineEdit>(dialog, "EditHargaBeli")->setText("10");
            Driver::find<QLineEdit>(dialog, "EditHargaJual")->setText("0");
            Driver::find<QPushButton>(dialog, "TombolSimpan")->click();
        });
        Driver::find<QPushButton>(m_window, "TombolSetSemuaHarga")->click();
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT_WS('/', HargaBeli, Harga) ORDER BY IDTypeBarang, IDSatuan) FROM DSatuan"),
                 QStringLiteral("1100.06/1500.00,26400.00/30000.00,880.00/1000.00"));
        QCOMPARE(cell(m_grid, pcs, 5), QStringLiteral("1.100,06"));
        QCOMPARE(cell(m_grid, pcs, 6), QStringLiteral("1.500,00"));
        QVERIFY(!m_window->changed());

        // A percentage that is no number writes nothing and says so.
        Driver::onNextModal([](QDialog *dialog) {
            Driver::find<QLineEdit>(dialog, "EditHargaJual")->setText("x");
            Driver::find<QPushButton>(dialog, "TombolSimpan")->click();
        });
        Driver::find<QPushButton>(m_window, "TombolSetSemuaHarga")->click();
        QCOMPARE(m_messages->texts("error"), QStringList{"Persentase 'x' bukan angka, harga tidak diubah!"});
        QCOMPARE(scalar("SELECT HargaBeli FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("1100.06"));
    }

    void finding()
    {
        auto *search = Driver::find<QLineEdit>(m_window, "EditPencarian");
        Driver::type(search, "  sosro ");
        Driver::find<QPushButton>(m_window, "TombolCari")->click();
        QCOMPARE(m_grid->currentRow(), rowOf("TEH KOTAK", "PCS"));
        Driver::find<QPushButton>(m_window, "TombolBerikutnya")->click();
        QCOMPARE(m_messages->texts("information"), QStringList{"Data sudah tidak ditemukan lagi!!!"});
        Driver::type(search, "kopi");
        Driver::find<QPushButton>(m_window, "TombolCari")->click();
        QCOMPARE(m_messages->last(), QStringLiteral("Data tidak ditemukan!!!"));
    }

    // The printed list reads the stored rows (not the grid's edits), with
    // or without purchase prices; the spreadsheet gets ".xls" appended.
    void printAndSpreadsheet()
    {
        typeInGrid(m_grid, rowOf("AQUA 600", "PCS"), 7, "99");
        m_messages->answers << true;
        Driver::press(m_window, Qt::Key_F4);
        QCOMPARE(m_messages->previews.size(), 1);
        const QString withPrices = m_messages->previews.at(0);
        QVERIFY2(withPrices.contains("Harga dan Penyesuaian Stok Barang"), qPrintable(withPrices));
        QVERIFY2(withPrices.contains("1.000,00 / 1.500,00"), qPrintable(withPrices));
        QVERIFY2(withPrices.contains("Total Keseluruahan :"), qPrintable(withPrices));
        QVERIFY2(withPrices.contains("16,5"), qPrintable(withPrices));                // 10 + 2 + 4,5
        QVERIFY2(withPrices.contains("Nilai Stok : 61.600,00"), qPrintable(withPrices)); // 10000 + 48000 + 3600
        m_messages->answers << false;
        Driver::press(m_window, Qt::Key_F4);
        QVERIFY(!m_messages->previews.at(1).contains("1.000,00 / "));
        QVERIFY(!m_messages->previews.at(1).contains("Nilai Stok"));

        QTemporaryDir dir;
        m_messages->files << dir.filePath("harga");
        Driver::press(m_window, Qt::Key_F6);
        QFile xls(dir.filePath("harga.xls"));
        QVERIFY(xls.open(QIODevice::ReadOnly));
        const QByteArray bytes = xls.readAll();
        QVERIFY(bytes.startsWith(QByteArray::fromHex("0908")));
        QVERIFY(bytes.contains("Harga Jual"));
        QVERIFY(bytes.contains("AQUA 600"));
        QVERIFY(bytes.contains("99")); // the grid as shown, edits included

        // The list as a PDF file, read back as text.
        auto report = PriceListReport::prepare(QString(), std::nullopt, PriceTable::Order::NamaBarang, true);
        QVERIFY2(report.ok(), qPrintable(report.error()));
        auto rendered = report.value().render();
        QVERIFY2(rendered.ok(), qPrintable(rendered.error()));
        QString error;
        QVERIFY2(rendered.value().savePdf(dir.filePath("harga.pdf"), &error), qPrintable(error));
        if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            QProcess pdf;
            pdf.start("pdftotext", {"-layout", dir.filePath("harga.pdf"), "-"});
            QVERIFY(pdf.waitForFinished(60000));
            const QString text = QString::fromUtf8(pdf.readAllStandardOutput());
            for (const char *expected : {"Harga dan Penyesuaian Stok Barang", "Hrg Beli / Harga Jual", "Hal 1",
                                         "TEH KOTAK (Sosro )", "Total Keseluruahan :"})
                QVERIFY2(text.contains(expected), qPrintable(text));
        }
        // The spreadsheet as LibreOffice reads it.
        const QString soffice = QStandardPaths::findExecutable("soffice");
        if (!soffice.isEmpty()) {
            QProcess office;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("HOME", dir.path());
            office.setProcessEnvironment(env);
            office.start(soffice, {"-env:UserInstallation=file://" + dir.filePath("profil"), "--headless", "--norestore",
                                   "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1", "--outdir", dir.path(),
                                   dir.filePath("harga.xls")});
            QVERIFY(office.waitForFinished(240000));
            QFile csv(dir.filePath("harga.csv"));
            QVERIFY(csv.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), 4);
            QVERIFY2(lines.at(0).startsWith(R"("Kategori","Kode ","Nama ","Merk","Satuan","Harga Beli","Harga Jual","Stok")"), qPrintable(lines.at(0)));
            QVERIFY2(lines.at(2).contains(R"("AQUA 600")") && lines.at(2).contains(R"("99")"), qPrintable(lines.at(2)));
        }
    }
};

QTEST_MAIN(TestFormHargaBarang)
#include "test_formhargabarang.moc"
