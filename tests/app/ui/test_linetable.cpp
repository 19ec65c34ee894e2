// The note lines in memory and their grid: posting recomputes the derived
// amounts from the text the window shows, sums add the two-decimal values
// the lines hold, and the grid's keys edit and delete the current line.

#include "linegrid.h"
#include "linetable.h"
#include "numbertext.h"
#include "scriptedmessages.h"
#include "windowkeys.h"
#include "windowdriver.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

NoteLine line(int item, int unit, const QString &price, const QString &qty, const QString &percent = "0",
              const QString &amount = "0,00", const QString &tax = "0%")
{
    // Code and name come from the item id ("K7", "Barang 7"), and unit 1 is "PCS" while any other
    // unit is "DUS". Amounts are display text with dots for thousands and a comma for decimals,
    // and the defaults give no discount and "0%" tax.
    NoteLine l;
    l.idTypeBarang = item;
    l.kode = QString("K%1").arg(item);
    l.namaBarang = QString("Barang %1").arg(item);
    l.idSatuan = unit;
    l.satuan = unit == 1 ? "PCS" : "DUS";
    l.hargaSat = price;
    l.qty = qty;
    l.discPersen = percent;
    l.discRp = amount;
    l.tax = tax;
    return l;
}

// Formats a Decimal as display money, so that sums can be compared with texts such as
// "450.001,01".
QString money(const Decimal &d) { return NumberText::FormatUang(NumberText::plain(d)); }

// A window with a line grid and the entry code field beside it.
struct Window {
    // Declared first, so the dialog exists before grid and code are created as its children; table
    // is declared before grid, which takes its address.
    QDialog dialog;
    LineTable table;
    LineTableView *grid = new LineTableView(&table, &dialog);
    QLineEdit *code = new QLineEdit(&dialog);

    Window()
    {
        dialog.setObjectName("Window");
        grid->setObjectName("DBGrid1");
        code->setObjectName("EditKode");
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(code);
        layout->addWidget(grid);
        grid->setColumns({{LineTable::Kode, "Kode", 80},
                          {LineTable::NamaBarang, "Nama Barang", 200},
                          {LineTable::Satuan, "Satuan", 60},
                          {LineTable::HargaSat, "Harga Sat.", 90},
                          {LineTable::Qty, "Qty", 50},
                          {LineTable::DiscPersen, "Disc(%)", 50},
                          {LineTable::DiscRp, "Disc(Rp)", 80},
                          {LineTable::Subtotal, "Subtotal", 100}});
        // Makes the code field act for the grid: the tests below send Ctrl+Del and Ctrl+Enter
        // there and expect them to act on the grid's current line.
        grid->addCompanion(code);
        // The dialog is shown on construction, so every test that makes a Window starts with it
        // open.
        Driver::open(&dialog);
    }
};

} // namespace

class TestLineTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each derived amount from the unrounded inputs, brought to two
    // decimals only at the end; the fields typed are kept as given.
    void postingComputesTheDerivedAmounts_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("beforeTax");
        QTest::addColumn<QString>("subtotal");
        // 10.000 less 10% is 9.000, less 500 is a net of 8.500, and 3 of them make 25.500 before
        // tax.
        QTest::newRow("both discounts") << "10.000,00" << "3" << "10" << "500,00" << "0%"
                                        << "8.500,00" << "25.500,00" << "25.500,00";
        // 28.200,00 is 25.500,00 plus 2.700,00, which is 10% of 27.000,00 (3 × 9.000,00).
        QTest::newRow("line tax") << "10.000,00" << "3" << "10" << "500,00" << "10%"
                                  << "8.500,00" << "25.500,00" << "28.200,00";
        // 10,25 × 0,5 is 5,125, which rounds half to even to 5,12.
        QTest::newRow("rounded once, half to even") << "10,25" << "0,5" << "0" << "0,00" << "0%"
                                                    << "10,25" << "5,12" << "5,12";
        // 1.000 less 33,33% is 666,70, and 1,5 × 666,70 is 1.000,05.
        QTest::newRow("percent with fraction") << "1.000,00" << "1,5" << "33,33" << "0,00" << "0%"
                                               << "666,70" << "1.000,05" << "1.000,05";
        // An empty tax is treated as 0%, and the tax text then reads "0%", as the check on Tax
        // confirms.
        QTest::newRow("empty tax counts as 0%") << "2.500,00" << "4" << "0" << "0,00" << ""
                                                << "2.500,00" << "10.000,00" << "10.000,00";
        // A quantity of 0 still yields a net price, while both subtotals are zero.
        QTest::newRow("quantity 0 is a line") << "2.500,00" << "0" << "0" << "0,00" << "0%"
                                              << "2.500,00" << "0,00" << "0,00";
        // A price typed without dots is accepted and kept as typed, while the net price is shown
        // grouped.
        QTest::newRow("returned goods without dots") << "5000,00" << "2" << "0" << "0,00" << "0%"
                                                     << "5.000,00" << "10.000,00" << "10.000,00";
    }
    void postingComputesTheDerivedAmounts()
    {
        QFETCH(QString, price);
        QFETCH(QString, qty);
        QFETCH(QString, percent);
        QFETCH(QString, amount);
        QFETCH(QString, tax);
        QFETCH(QString, net);
        QFETCH(QString, beforeTax);
        QFETCH(QString, subtotal);
        LineTable table;
        // changed must fire exactly once for one append.
        QSignalSpy changed(&table, &LineTable::changed);
        // append returns the new line's index, 0 for the first line.
        QCOMPARE(table.append(line(7, 1, price, qty, percent, amount, tax)), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(table.text(0, LineTable::HargaStlhDiskon), net);
        QCOMPARE(table.text(0, LineTable::SubtotalSblmPajak), beforeTax);
        QCOMPARE(table.text(0, LineTable::Subtotal), subtotal);
        QCOMPARE(table.text(0, LineTable::HargaSat), price);
        QCOMPARE(table.text(0, LineTable::Qty), qty);
        QCOMPARE(table.text(0, LineTable::Tax), tax.isEmpty() ? QString("0%") : tax);
        QCOMPARE(table.id(0, LineTable::IDTypeBarang), 7);
        QCOMPARE(table.id(0, LineTable::IDSatuan), 1);
    }

    // A line edited (new figures) or changed in one field is posted again;
    // a derived field cannot be written over.
    void changedLinesArePostedAgain()
    {
        LineTable table;
        table.append(line(1, 1, "10.000,00", "3", "10", "500,00"));
        QSignalSpy changed(&table, &LineTable::changed);
        // The figures, in order: price, quantity, discount percent and discount amount, as the
        // texts checked next show.
        table.setFigures(0, {*Decimal::fromDbText("12500.5"), 3, *Decimal::fromDbText("2.5"), 0});
        QCOMPARE(table.text(0, LineTable::HargaSat), QString("12.500,50"));
        QCOMPARE(table.text(0, LineTable::Qty), QString("3"));
        QCOMPARE(table.text(0, LineTable::DiscPersen), QString("2,5"));
        QCOMPARE(table.text(0, LineTable::DiscRp), QString("0,00"));
        // 12500.5 - 312.5125 = 12187.9875
        QCOMPARE(table.text(0, LineTable::HargaStlhDiskon), QString("12.187,99"));
        // 3 × 12187.9875 = 36563.9625, which becomes 36.563,96; the rounded net would give
        // 36.563,97, so the subtotal is taken from the unrounded net.
        QCOMPARE(table.text(0, LineTable::Subtotal), QString("36.563,96"));

        table.setText(0, LineTable::Qty, "4");
        // 4 × 12187.9875 = 48751.95 exactly.
        QCOMPARE(table.text(0, LineTable::Subtotal), QString("48.751,95"));
        // A write to a derived field is ignored and emits nothing, so changed has fired only
        // twice: once for setFigures and once for the Qty edit.
        table.setText(0, LineTable::Subtotal, "1,00");
        QCOMPARE(table.text(0, LineTable::Subtotal), QString("48.751,95"));
        QCOMPARE(changed.count(), 2);
        // figures() returns Decimals, so the text "4" reads back as 4.
        QCOMPARE(table.figures(0).qty, Decimal(4));
    }

    // A purchase's total: the regular lines' subtotals less the returned
    // goods' subtotals, each the two-decimal value the line shows.
    void sumsOfRegularLessReturned()
    {
        LineTable regular;
        LineTable returned;
        regular.append(line(1, 1, "100.000,00", "3"));
        // 66.666,67 × 3 = 200.000,01.
        regular.append(line(2, 2, "66.666,67", "3"));        // 200.000,01
        regular.append(line(3, 1, "0,333", "3"));            // 1,00 (0,999 rounded)
        returned.append(line(4, 1, "25.000,00", "2"));      // 50.000,00
        // 300.000,00 + 200.000,01 + 1,00 − 50.000,00 = 450.001,01. The returned side uses
        // SubtotalSblmPajak, which equals Subtotal here because no tax is set.
        QCOMPARE(money(regular.sum(LineTable::Subtotal) - returned.sum(LineTable::SubtotalSblmPajak)),
                 QString("450.001,01"));
        // Qty sums the quantities: 3 + 3 + 3.
        QCOMPARE(regular.sum(LineTable::Qty), Decimal(9));
        // Removes index 1, the 200.000,01 line, leaving 250.001,00.
        regular.removeLine(1);
        QCOMPARE(money(regular.sum(LineTable::Subtotal) - returned.sum(LineTable::SubtotalSblmPajak)),
                 QString("250.001,00"));
        regular.clear();
        // An empty table sums to a default Decimal.
        QCOMPARE(regular.sum(LineTable::Subtotal), Decimal());
        QCOMPARE(regular.count(), 0);
    }

    void findsTheLineOfAnItemInAUnit()
    {
        LineTable table;
        table.append(line(5, 1, "1,00", "1"));
        table.append(line(5, 2, "1,00", "1"));
        table.append(line(6, 1, "1,00", "1"));
        // Matches on both item and unit and returns the line's index, or -1 when no line matches.
        QCOMPARE(table.findLine(5, 2), 1);
        QCOMPARE(table.findLine(6, 1), 2);
        QCOMPARE(table.findLine(6, 2), -1);
        // The arguments are item then unit, so (1, 5) matches nothing even though item 5 in unit 1
        // exists.
        QCOMPARE(table.findLine(1, 5), -1);
    }

    // A free bonus list carries no amounts.
    void linesNotComputedCarryNoAmounts()
    {
        // With NotComputed the derived amounts stay zero even though a discount amount and a tax
        // are given, while the quantity text is kept.
        LineTable bonus(nullptr, LineTable::Posting::NotComputed);
        bonus.append(line(1, 1, "0,00", "2", "0", "500,00", "10%"));
        QCOMPARE(bonus.text(0, LineTable::HargaStlhDiskon), QString("0,00"));
        QCOMPARE(bonus.text(0, LineTable::Subtotal), QString("0,00"));
        QCOMPARE(bonus.text(0, LineTable::SubtotalSblmPajak), QString("0,00"));
        QCOMPARE(bonus.text(0, LineTable::Qty), QString("2"));
    }

    // Ctrl+Del in the grid or in its entry code field asks the window's
    // question; Yes deletes the current line, No keeps it, and with no line
    // nothing is asked.
    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("fromCode");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("left");
        // With three lines and K2 current, Yes leaves K1 and K3, and No leaves all three.
        QTest::newRow("grid, yes") << false << true << QStringList{"K1", "K3"};
        QTest::newRow("grid, no") << false << false << QStringList{"K1", "K2", "K3"};
        QTest::newRow("code field, yes") << true << true << QStringList{"K1", "K3"};
    }
    void deleteAsksFirst()
    {
        QFETCH(bool, fromCode);
        QFETCH(bool, yes);
        QFETCH(QStringList, left);
        ScriptedMessages messages;
        Window w;
        w.grid->setDeleteQuestion("Apakah yakin item barang akan dihapus?");
        for (int item = 1; item <= 3; ++item)
            w.table.append(line(item, 1, "1.000,00", "1"));
        // After the appends, the last line appended is current.
        QCOMPARE(LineGridReader::currentRow(w.grid), 2);
        w.grid->setCurrentLine(1);
        QWidget *target = fromCode ? static_cast<QWidget *>(w.code) : w.grid;
        target->setFocus();
        // The scripted answer is queued before the key, because the question comes while keyClick
        // runs.
        messages.answers << yes;
        QTest::keyClick(target, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(messages.texts(), QStringList{"Apakah yakin item barang akan dihapus?"});
        QStringList codes;
        for (const QStringList &row : LineGridReader::rows(w.grid, {"Kode"}))
            codes << row.first();
        QCOMPARE(codes, left);
        // After the delete the current row stays at 1, which is now K3; with No it is still K2.
        QCOMPARE(LineGridReader::currentRow(w.grid), 1);

        w.table.clear();
        messages.clear();
        // With no lines left, Ctrl+Del asks nothing.
        QTest::keyClick(target, Qt::Key_Delete, Qt::ControlModifier);
        QVERIFY(messages.shown.isEmpty());
    }

    // Ctrl+Enter in the grid or its code field and a double click ask the
    // window to edit the current line; with no line nothing is asked.
    void editIsRequestedForTheCurrentLine()
    {
        ScriptedMessages messages;
        Window w;
        // A window's own Ctrl+Enter does not take the key from the grid.
        int windowKey = 0;
        // A window-level Ctrl+Return binding that must never fire while the grid or its field has
        // the key; the count is checked at the end.
        bindKey(&w.dialog, QKeySequence(Qt::CTRL | Qt::Key_Return), [&windowKey] { ++windowKey; });
        QSignalSpy requests(w.grid, &LineTableView::editRequested);
        w.grid->setFocus();
        // With no lines yet, the key requests nothing.
        QTest::keyClick(w.grid, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(requests.count(), 0);
        w.table.append(line(1, 1, "1.000,00", "1"));
        w.table.append(line(2, 1, "1.000,00", "1"));
        w.grid->setCurrentLine(0);
        QTest::keyClick(w.grid, Qt::Key_Return, Qt::ControlModifier);
        w.code->setFocus();
        w.grid->setCurrentLine(1);
        QTest::keyClick(w.code, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        const QRect cell = w.grid->visualRect(w.table.index(0, LineTable::NamaBarang));
        // The single click makes row 0 current, and the double click then requests it, giving the
        // third entry.
        QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(w.grid->viewport(), Qt::LeftButton, {}, cell.center());
        QList<int> rows;
        for (const QList<QVariant> &r : requests)
            rows << r.first().toInt();
        // Each request carries the row as its first argument.
        QCOMPARE(rows, (QList<int>{0, 1, 0}));
        QCOMPARE(windowKey, 0);
        QVERIFY(messages.shown.isEmpty());
    }

    // The window chooses the columns and their titles; a user who may not
    // see prices has those columns hidden, and shown again afterwards.
    void columnsChosenAndPricesHidden()
    {
        Window w;
        w.table.append(line(1, 2, "10.000,00", "3", "10", "500,00"));
        QCOMPARE(LineGridReader::titles(w.grid),
                 (QStringList{"Kode", "Nama Barang", "Satuan", "Harga Sat.", "Qty", "Disc(%)", "Disc(Rp)", "Subtotal"}));
        QCOMPARE(LineGridReader::shownRows(w.grid).first(),
                 (QStringList{"K1", "Barang 1", "DUS", "10.000,00", "3", "10", "500,00", "25.500,00"}));
        // The price fields include two, HargaStlhDiskon and SubtotalSblmPajak, that the window's
        // columns do not list.
        const QList<LineTable::Field> prices{LineTable::HargaSat, LineTable::DiscPersen, LineTable::DiscRp,
                                             LineTable::HargaStlhDiskon, LineTable::Subtotal,
                                             LineTable::SubtotalSblmPajak};
        // Hiding removes the Harga Sat., Disc(%), Disc(Rp) and Subtotal columns, leaving four
        // titles.
        w.grid->setFieldsVisible(prices, false);
        QCOMPARE(LineGridReader::titles(w.grid), (QStringList{"Kode", "Nama Barang", "Satuan", "Qty"}));
        w.grid->setFieldsVisible(prices, true);
        QCOMPARE(LineGridReader::titles(w.grid).size(), 8);
        // Fields not shown are still read by name.
        QCOMPARE(LineGridReader::rows(w.grid, {"IDTypeBarang", "IDSatuan", "HargaStlhDiskon", "Nope"}).first(),
                 (QStringList{"1", "2", "8.500,00", "<no field Nope>"}));
    }

    // One wheel notch moves one line, up or down, and stops at the ends.
    void wheelMovesOneLine()
    {
        Window w;
        for (int item = 1; item <= 3; ++item)
            w.table.append(line(item, 1, "1,00", "1"));
        // Sends a wheel event with a vertical angle delta at the viewport's centre; 120 is one
        // notch, and a positive delta moves up.
        auto wheel = [&](int delta) {
            const QPointF at = w.grid->viewport()->rect().center();
            QWheelEvent event(at, w.grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(w.grid->viewport(), &event);
        };
        // The last line appended is current.
        QCOMPARE(w.grid->currentLine(), 2);
        wheel(120);
        QCOMPARE(w.grid->currentLine(), 1);
        wheel(120);
        wheel(120);
        QCOMPARE(w.grid->currentLine(), 0);
        wheel(-120);
        QCOMPARE(w.grid->currentLine(), 1);
    }
};

QTEST_MAIN(TestLineTable)
#include "test_linetable.moc"
