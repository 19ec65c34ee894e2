// The stock card window on a real server: the item list, the card rows of
// one item and unit over whole days in date order with the kind filter, the
// view derived from the notes (one line per note), the remark editor and
// the printed card.

#include "consignmentkind.h"
#include "consignmentstore.h"
#include "datagrid.h"
#include "formkartustok.h"
#include "linegrid.h"
#include "pagetext.h"
#include "purchasestore.h"
#include "salesstore.h"
#include "scriptedmessages.h"
#include "session.h"
#include "splitstore.h"
#include "stockcardreport.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

using Driver::setPeriod;

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// Two items with units (BOTOL sorts before DUS), one without; card rows of
// AQUA 600 in BOTOL around March 2024 (keys out of date order on purpose),
// one in DUS and one of another item. Each unit's stock is what its rows
// leave, shown by day and in key order.
const char *kFixture = R"SQL(
INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'Minuman'),(2,'Sabun');
INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'BOTOL'),(2,'DUS');
INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang, Merk)
  VALUES (7,1,'AQUA 600','A001','Danone'),(8,2,'LIFEBUOY','S001',''),(9,1,'TEH BOTOL','T001','');
INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok) VALUES (7,1,7.5),(7,2,3),(8,1,0);
INSERT INTO MasterCustomer (IDCustomer, NamaLengkap) VALUES ('00001','TOKO MAJU');
INSERT INTO MasterSupplier (IDSupplier, NamaLengkap) VALUES ('00001','PT SUMBER AIR');
INSERT INTO KartuStok (IDKartuStok, IDTypeBarang, IDSatuan, Tanggal, Jenis, NoNota, Keterangan, Masuk, Keluar, SisaStok) VALUES
  (101,7,1,'2024-02-29 23:59:59',1,'B-SEBELUM','',5,0,5),
  (130,7,1,'2024-03-01 00:00:00',1,'B-AWAL','awal',10,0,10),
  (140,7,1,'2024-03-15 10:00:00',2,'J-KEDUA','TOKO MAJU',0,2,8),
  (120,7,1,'2024-03-15 10:00:00',42,'X-ANEH','',0,0,10),
  (110,7,1,'2024-03-20 08:00:00',6,'E-BELI','Edit Beli',0,1.5,6.5),
  (150,7,1,'2024-03-31 23:59:59',7,'J-AKHIR','Edit Jual',2,0,8.5),
  (160,7,1,'2024-04-01 00:00:00',6,'B-SESUDAH','',0,1,7.5),
  (170,7,2,'2024-03-10 00:00:00',1,'DUS-1','',3,0,3),
  (180,8,1,'2024-03-10 00:00:00',2,'LAIN','',0,1,0);
)SQL";

// kMarch1 and kMarch31 bound the period used by most slots; fixture rows 101 (Feb 29, 23:59:59)
// and 160 (Apr 1, 00:00) sit one second on either side of it.
const QDate kMarch1(2024, 3, 1);
const QDate kMarch31(2024, 3, 31);

// Keys sent to this search field both filter the item list and move its current row, as
// itemListFiltersAndMoves shows.
QLineEdit *search(QWidget *w) { return Driver::find<QLineEdit>(w, "EditPencarian"); }
QComboBox *combo(QWidget *w, const char *name) { return Driver::find<QComboBox>(w, QString::fromLatin1(name)); }

// Types the search text and picks the first item found with Enter.
void pick(QWidget *w, const QString &text)
{
    Driver::type(search(w), text);
    // Enter takes the first match, so each text passed here must narrow the list to the intended
    // item: "aqua" and "A001" reach only AQUA 600, and "T001" only TEH BOTOL.
    QTest::keyClick(search(w), Qt::Key_Return);
}

QList<QStringList> shown(const TFormKartuStok &w) { return LineGridReader::shownRows(w.movementList()); }

// Gathers one column's text from every shown card row, top to bottom. An empty card gives an empty
// list.
QStringList column(const TFormKartuStok &w, int index)
{
    QStringList texts;
    for (const QStringList &row : shown(w))
        texts << row.at(index);
    return texts;
}

// Column 1 is "Nota Sistem", so the slots can compare card rows by note number alone.
QStringList notes(const TFormKartuStok &w) { return column(w, 1); }

// Column 1 of the item list is "Nama Barang". Its text is the category, the brand and the type, so
// an empty brand shows as "[ ]".
QStringList itemNames(const TFormKartuStok &w)
{
    QStringList names;
    for (const QStringList &row : LineGridReader::shownRows(w.itemList()))
        names << row.at(1);
    return names;
}

} // namespace

// Every slot uses the one database named "formkartustok", and the fixture is loaded only once.
// Slots that add or change rows must undo them, as derivedViewGivesOneLinePerNote and remarkEdit
// do. QtTest runs the slots in declaration order, and shopDayInTheOrderSaved comes last because it
// adds rows and leaves them there.
class TestFormKartuStok : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("formkartustok")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        // If the fixture fails, the server's error text becomes the failure message, and no slot
        // runs on partial data.
        QVERIFY2(m_db.runSql(QString::fromLatin1(kFixture), &error), qPrintable(error));
    }

    // Category and trimmed search text (name, code or brand) filter the
    // list; the keys of the search field move through it.
    void itemListFiltersAndMoves()
    {
        ScriptedMessages messages;
        TFormKartuStok w;
        Driver::open(&w);
        QCOMPARE(combo(&w, "ComboFilterKategori")->currentText(), QStringLiteral(" Semua kategori"));
        // With no category chosen and an empty search, all three items show. LIFEBUOY and TEH
        // BOTOL have empty brands.
        QCOMPARE(itemNames(w), (QStringList{"[Minuman] [Danone] AQUA 600", "[Sabun] [ ] LIFEBUOY", "[Minuman] [ ] TEH BOTOL"}));
        QCOMPARE(LineGridReader::titles(w.itemList()), (QStringList{"Kode", "Nama Barang"}));
        // PageDown from row 0 lands on row 2, the last of three, and Up then steps back to row 1.
        QTest::keyClick(search(&w), Qt::Key_PageDown);
        QCOMPARE(w.itemList()->currentRow(), 2);
        QTest::keyClick(search(&w), Qt::Key_Up);
        QCOMPARE(w.itemList()->currentRow(), 1);

        // Leading and trailing spaces and a lowercase "danone" still match the brand "Danone". The
        // search trims the text and ignores case.
        Driver::type(search(&w), "  danone ");
        QCOMPARE(itemNames(w), QStringList{"[Minuman] [Danone] AQUA 600"});
        Driver::type(search(&w), "T001");
        QCOMPARE(itemNames(w), QStringList{"[Minuman] [ ] TEH BOTOL"});
        // The search is cleared first, so only the category narrows the list to the Sabun item.
        Driver::type(search(&w), "");
        combo(&w, "ComboFilterKategori")->setCurrentText("Sabun");
        QCOMPARE(itemNames(w), QStringList{"[Sabun] [ ] LIFEBUOY"});
        // ScriptedMessages records every message the window raises. An empty list means no message
        // box came up, and on failure the last one is printed.
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
    }

    // Every moment of the first and the last day counts, nothing of the
    // days around them; an end before the start shows nothing.
    void periodBounds_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("March, by date then key")
            << kMarch1 << kMarch31 << QStringList{"B-AWAL", "X-ANEH", "J-KEDUA", "E-BELI", "J-AKHIR"};
        QTest::newRow("first day alone") << kMarch1 << kMarch1 << QStringList{"B-AWAL"};
        QTest::newRow("last day alone, 23:59:59") << kMarch31 << kMarch31 << QStringList{"J-AKHIR"};
        QTest::newRow("the day before") << QDate(2024, 2, 29) << QDate(2024, 2, 29) << QStringList{"B-SEBELUM"};
        // Row 160 at 00:00 on April 1 is left out of March but is the whole card for April 1
        // itself.
        QTest::newRow("the day after, 00:00") << QDate(2024, 4, 1) << QDate(2024, 4, 1) << QStringList{"B-SESUDAH"};
        QTest::newRow("end before start") << kMarch31 << kMarch1 << QStringList{};
    }
    void periodBounds()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, notes);
        ScriptedMessages messages;
        TFormKartuStok w;
        Driver::open(&w);
        setPeriod(&w, from, to);
        pick(&w, "aqua");
        // The :: is needed because QFETCH declares a local named notes, which hides the helper of
        // the same name.
        QCOMPARE(::notes(w), notes);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
    }

    // The stored figures, the kind by name ("?" for a number outside the
    // table); the unit and the item choose the card.
    void cardRowsOfTheChosenItemAndUnit()
    {
        ScriptedMessages messages;
        TFormKartuStok w;
        Driver::open(&w);
        setPeriod(&w, kMarch1, kMarch31);
        pick(&w, "A001");
        QCOMPARE(Driver::find<QLineEdit>(&w, "EditNamaBarang")->text(), QStringLiteral("[Minuman] [Danone] AQUA 600"));
        // BOTOL is chosen by default because it sorts before DUS among AQUA 600's units.
        QCOMPARE(combo(&w, "EditSatuan")->currentText(), QStringLiteral("BOTOL"));
        QCOMPARE(combo(&w, "EditSumber")->currentText(), QStringLiteral("Kartu Stok"));
        QCOMPARE(LineGridReader::titles(w.movementList()),
                 (QStringList{"Tanggal", "Nota Sistem", "Jenis", "Keterangan", "Masuk", "Keluar", "Sisa"}));
        const QList<QStringList> rows = shown(w);
        // Five rows remain: the DUS row 170, LIFEBUOY's row 180 and the out-of-period rows 101 and
        // 160 are all left out.
        QCOMPARE(rows.size(), 5);
        // A row stamped exactly 00:00 shows its date alone; any other time adds "HH:mm". Figures
        // show with a decimal comma.
        QCOMPARE(rows.at(0), (QStringList{"01-03-24", "B-AWAL", "Beli", "awal", "10", "0", "10"}));
        // Kind 42 has no name, so it shows as "?". The remaining stock is the stored 10 and is not
        // recomputed from the rows above.
        QCOMPARE(rows.at(1), (QStringList{"15-03-24 10:00", "X-ANEH", "?", "", "0", "0", "10"}));
        // Row 3 shows the stored figures of E-BELI: 8 minus 1.5 gives the stored 6,5.
        QCOMPARE(rows.at(3), (QStringList{"20-03-24 08:00", "E-BELI", "Edit Beli", "Edit Beli", "0", "1,5", "6,5"}));

        combo(&w, "EditSatuan")->setCurrentText("DUS");
        // Changing the unit reloads the card for the same item and period, leaving only row 170.
        QCOMPARE(notes(w), QStringList{"DUS-1"});

        // An item without units: no unit to choose, and no other item's rows.
        pick(&w, "T001");
        // TEH BOTOL has no DSatuan row, so the unit combo is empty. The card does not fall back to
        // another item's rows.
        QCOMPARE(combo(&w, "EditSatuan")->count(), 0);
        QVERIFY(shown(w).isEmpty());
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
    }

    void kindFilter_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("notes");
        // "Semua" keeps X-ANEH, whose kind has no name. Each named kind keeps only the fixture
        // rows stored with its number (1, 2, 6 and 7).
        QTest::newRow("Semua") << "Semua" << QStringList{"B-AWAL", "X-ANEH", "J-KEDUA", "E-BELI", "J-AKHIR"};
        QTest::newRow("Beli") << "Beli" << QStringList{"B-AWAL"};
        QTest::newRow("Jual") << "Jual" << QStringList{"J-KEDUA"};
        // B-SESUDAH is also kind 6 but falls outside March.
        QTest::newRow("Edit Beli") << "Edit Beli" << QStringList{"E-BELI"};
        QTest::newRow("Edit Jual") << "Edit Jual" << QStringList{"J-AKHIR"};
    }
    void kindFilter()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, notes);
        TFormKartuStok w;
        Driver::open(&w);
        setPeriod(&w, kMarch1, kMarch31);
        pick(&w, "A001");
        combo(&w, "edittipepreview")->setCurrentText(kind);
        // setCurrentText on a non-editable combo leaves it unchanged when no entry matches. This
        // check makes sure the filter was really applied rather than left at its previous value.
        QCOMPARE(combo(&w, "edittipepreview")->currentText(), kind);
        QCOMPARE(::notes(w), notes);
    }

    // From the notes, not the card: one line per note with the signed sum
    // of its lines of the item and unit, a balance from 0 at the period's
    // start, whatever the kind filter says.
    void derivedViewGivesOneLinePerNote()
    {
        QString error;
        // The notes are written by plain SQL, so the card rows from the fixture stay as they are.
        // B000000000 and J000000003 fall outside March, and J000000001's DUS and LIFEBUOY lines
        // belong to other cards.
        QVERIFY2(m_db.runSql(
            "SET @TanpaGerakStok = 1;"
            "INSERT INTO HPembelian (IDPembelian, IDSupplier, Tanggal) VALUES"
            "  ('B000000001','00001','2024-03-02'),('B000000000','00001','2024-02-20');"
            "INSERT INTO DPembelian (IDPembelian, IDSatuan, IDTypeBarang, Qty, FlagBonus) VALUES"
            "  ('B000000001',1,7,12,'0'),('B000000000',1,7,50,'0');"
            "INSERT INTO HPenjualan (IDPenjualan, IDCustomer, Tanggal) VALUES"
            "  ('J000000001','00001','2024-03-03 09:00:00'),('J000000002','00001','2024-03-31 23:59:59'),"
            "  ('J000000003','00001','2024-04-01 00:00:00');"
            "INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, Qty, FlagBonus) VALUES"
            "  ('J000000001',7,1,3,'0'),('J000000001',7,1,2,'0'),('J000000001',7,2,100,'0'),('J000000001',8,1,1,'0'),"
            "  ('J000000002',7,1,4,'0'),('J000000002',7,1,1,'1'),('J000000003',7,1,1,'0');",
            &error), qPrintable(error));
        ScriptedMessages messages;
        TFormKartuStok w;
        Driver::open(&w);
        setPeriod(&w, kMarch1, kMarch31);
        pick(&w, "A001");
        combo(&w, "edittipepreview")->setCurrentText("Jual");
        combo(&w, "EditSumber")->setCurrentText("Pembelian Penjualan");
        // The balance starts at 0, not 50, because the Feb 20 purchase lies before the period.
        // Then 12 is bought, and J000000001's two BOTOL lines, 3 and 2, take out 5, leaving 7.
        QCOMPARE(shown(w), (QList<QStringList>{
                               {"02-03-24", "B000000001", "Pembelian", "PT SUMBER AIR", "12", "0", "12"},
                               {"03-03-24 09:00", "J000000001", "Penjualan", "TOKO MAJU", "0", "5", "7"},
                               {"31-03-24 23:59", "J000000002", "Penjualan", "TOKO MAJU", "0", "3", "4"}}));
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        // Removes the note headers this slot added, so the card-based slots after it see the
        // fixture unchanged.
        QVERIFY(m_db.runSql("SET @TanpaGerakStok = 1; DELETE FROM HPenjualan; DELETE FROM HPembelian;"));
    }

    // Cancel leaves the row; Update writes that row's remark at once and
    // the list shows it on the same row.
    void remarkEdit()
    {
        ScriptedMessages messages;
        TFormKartuStok w;
        Driver::open(&w);
        setPeriod(&w, kMarch1, kMarch31);
        pick(&w, "A001");
        QTableView *grid = w.movementList();
        // Row 2 in March order is J-KEDUA (key 140), and column 3 is its remark.
        const QRect cell = grid->visualRect(grid->model()->index(2, 3));

        QString opened;
        Driver::onNextModal([&](QDialog *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Update Keterangan Kartu Stok"));
            auto *text = Driver::find<QPlainTextEdit>(d, "EditKeterangan");
            opened = text->toPlainText();
            text->setPlainText("dibatalkan");
            Driver::find<QPushButton>(d, "TombolTutup")->click();
        });
        // A single click first selects the row, and the double click then opens the remark editor
        // for that row.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(opened, QStringLiteral("TOKO MAJU"));
        // Closing with TombolTutup discards the typed "dibatalkan", and the stored remark keeps
        // its fixture value.
        QCOMPARE(scalar("SELECT Keterangan FROM KartuStok WHERE IDKartuStok=140"), QStringLiteral("TOKO MAJU"));

        Driver::onNextModal([&](QDialog *d) {
            Driver::find<QPlainTextEdit>(d, "EditKeterangan")->setPlainText("barang pecah 2 botol");
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        // GROUP_CONCAT returns exactly "140", so the new text reached that one card row and no
        // other.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(IDKartuStok) FROM KartuStok WHERE Keterangan='barang pecah 2 botol'"),
                 QStringLiteral("140"));
        // After the save the list keeps row 2 current and shows the new remark there.
        QCOMPARE(w.movementList()->currentRow(), 2);
        QCOMPARE(shown(w).at(2).at(3), QStringLiteral("barang pecah 2 botol"));
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        // Restores the fixture remark, because printedCard expects "TOKO MAJU" on the 10:00 line.
        QVERIFY(m_db.runSql("UPDATE KartuStok SET Keterangan='TOKO MAJU' WHERE IDKartuStok=140"));
    }

    // F9 prints the card rows of the item, unit, period and kind, also
    // while the derived view is shown.
    void printedCard()
    {
        ScriptedMessages messages;
        TFormKartuStok w;
        Driver::open(&w);
        setPeriod(&w, kMarch1, kMarch31);
        pick(&w, "A001");
        combo(&w, "EditSumber")->setCurrentText("Pembelian Penjualan");
        // The derived view is on screen here, but F9 still prints from the card rows.
        Driver::press(&w, Qt::Key_F9);
        QCOMPARE(messages.texts("preview"), QStringList{"Laporan Kartu Stok"});
        const QString text = messages.previews.at(0);
        QCOMPARE(lineWith(text, "Laporan Kartu"), QStringLiteral("Laporan Kartu Stok"));
        QCOMPARE(lineWith(text, "Nama Barang"), QStringLiteral("Nama Barang : [Minuman] [Danone] AQUA 600"));
        QCOMPARE(lineWith(text, "Satuan"), QStringLiteral("Satuan : BOTOL"));
        QCOMPARE(lineWith(text, "Periode"), QStringLiteral("Periode : 01/03/2024 s/d 31/03/2024"));
        QCOMPARE(lineWith(text, "Jenis Mutasi"), QStringLiteral("Tanggal Jenis Mutasi Keterangan Masuk Keluar Sisa"));
        // The print uses dd/MM/yyyy, and a row at 00:00 prints with no time, as on screen.
        QCOMPARE(lineWith(text, "awal"), QStringLiteral("01/03/2024 Beli awal 10 0 10"));
        QCOMPARE(lineWith(text, "Edit Beli"), QStringLiteral("20/03/2024 08:00 Edit Beli Edit Beli 0 1,5 6,5"));
        QCOMPARE(lineWith(text, "31/03/2024 23"), QStringLiteral("31/03/2024 23:59 Edit Jual Edit Jual 2 0 8,5"));
        QCOMPARE(lineWith(text, "?"), QStringLiteral("15/03/2024 10:00 ? 0 0 10"));
        // Rows outside the period stay off the print, just as they do on screen.
        QVERIFY(lineWith(text, "B-SESUDAH").isEmpty());
        QVERIFY(lineWith(text, "29/02/2024").isEmpty());

        messages.clear();
        // With kind "Jual" the print narrows to J-KEDUA, the only kind-2 row in March.
        combo(&w, "edittipepreview")->setCurrentText("Jual");
        Driver::press(&w, Qt::Key_F9);
        QCOMPARE(messages.previews.size(), 1);
        QCOMPARE(lineWith(messages.previews.at(0), "10:00"), QStringLiteral("15/03/2024 10:00 Jual TOKO MAJU 0 2 8"));

        // The report is built straight from the window's filter so that its page layout can be
        // checked. The preview text carries no page size or orientation.
        const auto report = StockCardReport::prepare(w.filter(), "x", "y");
        QVERIFY2(report, qPrintable(report.error()));
        const auto rendered = report->render();
        QVERIFY2(rendered, qPrintable(rendered.error()));
        QCOMPARE(rendered->pageLayout().pageSize().id(), QPageSize::A4);
        QCOMPARE(rendered->pageLayout().orientation(), QPageLayout::Portrait);
    }

    // One shop day through the real stores, in this order: buy 5 cartons
    // (a note dated 00:00 of today), sell 1 (stamped with its time), split
    // 1 into 12 pieces, deliver 2 to an agent (dated 00:00 again). The card
    // shows them as saved, each remaining stock following from the row
    // above and the last one the stock now; a time only where the note has
    // one; the printed card the same, with the kinds by name.
    void shopDayInTheOrderSaved()
    {
        QString error;
        // KOPI SACHET gets DUS and PCS with no stock given, so its DUS stock comes only from the
        // four notes saved below.
        QVERIFY2(m_db.runSql("INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (3,'PCS');"
                             "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang, Merk)"
                             "  VALUES (30,1,'KOPI SACHET','K030','');"
                             "INSERT INTO DSatuan (IDTypeBarang, IDSatuan) VALUES (30,2),(30,3);"
                             "INSERT INTO MasterAgen (IDAgen, NamaLengkap, Flag) VALUES ('A0001','AGEN SATU','0');",
                             &error),
                 qPrintable(error));
        const QDate today = QDate::currentDate();

        PurchaseLine bought;
        bought.idTypeBarang = 30;
        bought.idSatuan = 2;
        bought.hargaSat = Decimal(36000);
        bought.qty = Decimal(5);
        PurchaseNote purchase;
        purchase.idUser = QStringLiteral("1");
        purchase.idSupplier = QStringLiteral("00001");
        // A purchase date has no time, so its card row falls at 00:00 of today.
        purchase.tanggal = today;
        purchase.lines << bought;
        purchase.recompute();
        const PurchaseStore::Result p = PurchaseStore::save(Session::db(), purchase);
        QVERIFY2(p.ok, qPrintable(p.error));

        SalesLine sold;
        sold.idTypeBarang = 30;
        sold.idSatuan = 2;
        sold.hargaSat = Decimal(40000);
        sold.qty = Decimal(1);
        SalesNote sale;
        sale.idUser = QStringLiteral("1");
        sale.idCustomer = QStringLiteral("00001");
        // The sale carries the current time, so its card row shows a time.
        sale.tanggal = QDateTime::currentDateTime();
        sale.noBuktiToko = QStringLiteral("NJ-30");
        sale.kaliExpedisi = 1;
        sale.lines << sold;
        sale.recompute();
        const SalesStore::Result j = SalesStore::save(Session::db(), sale);
        QVERIFY2(j.ok, qPrintable(j.error));

        SplitLine opened;
        opened.idTypeBarang = 30;
        opened.idSatuan = 2;
        opened.idSatuanPecah = 3;
        // One DUS is split into 12 PCS, so the DUS card shows Keluar 1.
        opened.jumlah = 1;
        opened.jumlahPecah = 12;
        SplitNote split;
        split.append(opened);
        const SplitStore::Result sp = SplitStore::save(Session::db(), split);
        QVERIFY2(sp.ok, qPrintable(sp.error));

        ConsignmentLine handed;
        handed.idTypeBarang = 30;
        handed.idSatuan = 2;
        handed.hargaSat = Decimal(40000);
        handed.qty = Decimal(2);
        ConsignmentNote delivery;
        delivery.idUser = QStringLiteral("1");
        delivery.idAgen = QStringLiteral("A0001");
        // startOfDay puts the delivery at 00:00, the same moment as the purchase. The card still
        // lists the delivery last because rows of one day are ordered by key, that is, by the
        // order they were saved.
        delivery.tanggal = today.startOfDay();
        delivery.noBuktiToko = QStringLiteral("NT-30");
        delivery.lines << handed;
        const ConsignmentStore::Result t = ConsignmentStore::save(Session::db(), ConsignmentKind::delivery(), delivery);
        QVERIFY2(t.ok, qPrintable(t.error));

        ScriptedMessages messages;
        TFormKartuStok w;
        Driver::open(&w);
        setPeriod(&w, today, today);
        pick(&w, "K030");
        combo(&w, "EditSatuan")->setCurrentText("DUS");
        const QString day = today.toString(QStringLiteral("dd-MM-yy"));
        // Matches a row's date followed by some time. The time depends on when the slot runs, so
        // only its shape is checked.
        const QRegularExpression dayAndTime(QStringLiteral("^%1 \\d\\d:\\d\\d$").arg(day));
        const QList<QStringList> rows = shown(w);
        QCOMPARE(rows.size(), 4);
        // The remaining stock follows the saved order: 5 in gives 5, 1 sold gives 4, 1 split gives
        // 3, and 2 delivered gives 1.
        QCOMPARE(rows.at(0), (QStringList{day, p.idPembelian, "Beli", "PT SUMBER AIR", "5", "0", "5"}));
        QCOMPARE(rows.at(1).mid(1), (QStringList{j.idPenjualan, "Jual", "TOKO MAJU", "0", "1", "4"}));
        QVERIFY2(dayAndTime.match(rows.at(1).at(0)).hasMatch(), qPrintable(rows.at(1).at(0)));
        QCOMPARE(rows.at(2).mid(1), (QStringList{sp.idPecahStok, "Pecah Stok", "Pecah Stok", "0", "1", "3"}));
        QVERIFY2(dayAndTime.match(rows.at(2).at(0)).hasMatch(), qPrintable(rows.at(2).at(0)));
        QCOMPARE(rows.at(3), (QStringList{day, t.id, "Titipan", "AGEN SATU", "0", "2", "1"}));
        // The server gives the decimal with a dot, "1.00", while the grid shows figures with a
        // comma.
        QCOMPARE(scalar("SELECT Stok FROM DSatuan WHERE IDTypeBarang=30 AND IDSatuan=2"), QStringLiteral("1.00"));

        Driver::press(&w, Qt::Key_F9);
        QCOMPARE(messages.previews.size(), 1);
        const QString printedDay = today.toString(QStringLiteral("dd/MM/yyyy"));
        QStringList printed;
        // Only the lines starting with today's date are kept, and their spacing is collapsed.
        for (const QString &line : messages.previews.at(0).split(QLatin1Char('\n')))
            if (line.simplified().startsWith(printedDay))
                printed << line.simplified().replace(QRegularExpression(QStringLiteral(" \\d\\d:\\d\\d ")), " @ ");
        QCOMPARE(printed, (QStringList{printedDay + " Beli PT SUMBER AIR 5 0 5", printedDay + " @ Jual TOKO MAJU 0 1 4",
                                       printedDay + " @ Pecah Stok Pecah Stok 0 1 3",
                                       printedDay + " Titipan AGEN SATU 0 2 1"}));
        QCOMPARE(messages.texts("preview"), QStringList{"Laporan Kartu Stok"});
        // The preview is the only message shown during the whole shop day.
        QCOMPARE(messages.shown.size(), 1);
    }
};

QTEST_MAIN(TestFormKartuStok)
#include "test_formkartustok.moc"
