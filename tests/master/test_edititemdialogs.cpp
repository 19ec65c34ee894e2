// The two line edit dialogs of the note windows on a real server: the
// below-cost question of the sales mode, the price locked by the settings
// or hidden from the user, Enter and Shift+Enter, Esc, and the values they
// yield into a line.

#include "formedititembarang.h"
#include "formedititembonus.h"
#include "linetable.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Item 1 in PCS was bought at 9.000,00; in DUS it has no unit row.
NoteLine line(int unit = 1)
{
    NoteLine l;
    l.idTypeBarang = 1;
    l.kode = "SBN01";
    l.namaBarang = "Sabun Mandi";
    l.idSatuan = unit;
    l.satuan = unit == 1 ? "PCS" : "DUS";
    l.hargaSat = "10.000,00";
    l.qty = "3";
    l.discPersen = "0";
    l.discRp = "0,00";
    return l;
}

QLineEdit *edit(QDialog *d, const QString &name) { return Driver::find<QLineEdit>(d, name); }

// Runs `steps` in the dialog once it shows; a dialog the steps leave open
// is cancelled so that the test goes on.
void whenShown(std::function<void(QDialog *)> steps)
{
    Driver::onNextModal([steps](QDialog *d) {
        steps(d);
        if (d->isVisible())
            d->reject();
    });
}

bool setUbahHargaJual(int value)
{
    return execSql(Session::db(), "UPDATE settingawal SET ubahhargajual=:v", {{"v", value}});
}

} // namespace

class TestEditItemDialogs : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("edititemdialogs")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql("INSERT INTO MasterSatuan VALUES (1,'PCS'),(2,'DUS');"
                             "INSERT INTO MasterTypeBarang (IDTypeBarang, TypeBarang, KodeBarang) "
                             "  VALUES (1,'Sabun Mandi','SBN01');"
                             "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, HargaBeli) VALUES (1,1,9000)",
                             &error),
                 qPrintable(error));
    }
    void init() { QVERIFY(setUbahHargaJual(0)); }

    // Sales mode asks when the net price (after both discounts) is below
    // the purchase price and stays open on No; at the purchase price, for a
    // unit without a price, and in purchase mode nothing is asked.
    void belowCostQuestion_data()
    {
        QTest::addColumn<bool>("check");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("at the purchase price") << true << 1 << "10" << "0" << false << false << true;
        QTest::newRow("below, yes") << true << 1 << "10" << "0,5" << true << true << true;
        QTest::newRow("below, no stays open") << true << 1 << "5" << "600" << true << false << false;
        QTest::newRow("purchase mode") << false << 1 << "50" << "0" << false << false << true;
        QTest::newRow("unit without a price") << true << 2 << "50" << "0" << false << false << true;
    }
    void belowCostQuestion()
    {
        QFETCH(bool, check);
        QFETCH(int, unit);
        QFETCH(QString, percent);
        QFETCH(QString, amount);
        QFETCH(bool, asked);
        QFETCH(bool, yes);
        QFETCH(bool, accepted);
        ScriptedMessages messages;
        if (asked)
            messages.answers << yes;
        TFormEditItemBarang dialog;
        bool openAfterSave = false;
        whenShown([&](QDialog *d) {
            Driver::type(edit(d, "EditDiscPersen"), percent);
            Driver::type(edit(d, "EditDiscRp"), amount);
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
            openAfterSave = d->isVisible();
        });
        TFormEditItemBarang::Options options;
        options.checkPurchasePrice = check;
        const std::optional<LineFigures> figures = dialog.edit(line(unit), options);
        QCOMPARE(messages.texts(), asked ? QStringList{"Harga dibawah harga beli, Apakah tetap akan dilanjutkan?"}
                                         : QStringList());
        QCOMPARE(openAfterSave, !accepted);
        QCOMPARE(figures.has_value(), accepted);
        QVERIFY(messages.unexpected.isEmpty());
    }

    // Enter walks price, quantity, percent and amount; Enter in the amount
    // confirms and Shift+Enter there goes back to the percent. The line
    // takes the figures as the fields show them and is posted again.
    void enterConfirmsAndTheLineIsPostedAgain()
    {
        ScriptedMessages messages;
        TFormEditItemBarang dialog;
        LineTable table;
        table.append(line());
        table.append(line(2));
        QWidget *afterShiftEnter = nullptr;
        whenShown([&](QDialog *d) {
            QCOMPARE(d->focusWidget(), edit(d, "EditHarga"));
            Driver::type(edit(d, "EditHarga"), "12500,5");
            QTest::keyClick(edit(d, "EditHarga"), Qt::Key_Return);
            QCOMPARE(d->focusWidget(), edit(d, "EditQty"));
            QTest::keyClicks(edit(d, "EditQty"), "1,5");
            QTest::keyClick(edit(d, "EditQty"), Qt::Key_Return);
            QTest::keyClicks(edit(d, "EditDiscPersen"), "10");
            QTest::keyClick(edit(d, "EditDiscPersen"), Qt::Key_Return);
            QTest::keyClick(edit(d, "EditDiscRp"), Qt::Key_Return, Qt::ShiftModifier);
            afterShiftEnter = d->focusWidget();
            QTest::keyClick(edit(d, "EditDiscPersen"), Qt::Key_Return);
            QTest::keyClicks(edit(d, "EditDiscRp"), "250");
            QTest::keyClick(edit(d, "EditDiscRp"), Qt::Key_Return);
        });
        QVERIFY(dialog.editLine(&table, 0, {}));
        QCOMPARE(afterShiftEnter, static_cast<QWidget *>(dialog.findChild<QLineEdit *>("EditDiscPersen")));
        QCOMPARE(table.text(0, LineTable::HargaSat), QString("12.500,50"));
        QCOMPARE(table.text(0, LineTable::Qty), QString("1,5"));
        QCOMPARE(table.text(0, LineTable::DiscPersen), QString("10"));
        QCOMPARE(table.text(0, LineTable::DiscRp), QString("250,00"));
        // 12500.5 - 1250.05 - 250 = 11000.45; x 1.5 = 16500.675
        QCOMPARE(table.text(0, LineTable::HargaStlhDiskon), QString("11.000,45"));
        QCOMPARE(table.text(0, LineTable::Subtotal), QString("16.500,68"));
        QCOMPARE(table.text(1, LineTable::HargaSat), QString("10.000,00"));
        QVERIFY(messages.shown.isEmpty());
    }

    // Esc and "Tutup Form  [Esc]" leave the line exactly as it was.
    void cancelLeavesTheLine_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("Esc") << false;
        QTest::newRow("close button") << true;
    }
    void cancelLeavesTheLine()
    {
        QFETCH(bool, button);
        TFormEditItemBarang dialog;
        LineTable table;
        table.append(line());
        whenShown([&](QDialog *d) {
            Driver::type(edit(d, "EditQty"), "99");
            if (button)
                Driver::find<QPushButton>(d, "TombolTutup")->click();
            else
                QTest::keyClick(edit(d, "EditQty"), Qt::Key_Escape);
        });
        QVERIFY(!dialog.editLine(&table, 0, {}));
        QCOMPARE(table.text(0, LineTable::Qty), QString("3"));
        QCOMPARE(table.text(0, LineTable::Subtotal), QString("30.000,00"));
    }

    // ubahhargajual 1 (read at every showing) locks the price; a user who
    // may not see prices gets no price field, read-only discounts and the
    // focus in the quantity.
    void priceLockedOrHidden_data()
    {
        QTest::addColumn<int>("ubahHargaJual");
        QTest::addColumn<bool>("showPrices");
        QTest::addColumn<bool>("priceReadOnly");
        QTest::addColumn<QString>("focus");
        QTest::newRow("editable") << 0 << true << false << "EditHarga";
        QTest::newRow("locked by the settings") << 1 << true << true << "EditHarga";
        QTest::newRow("hidden from the user") << 0 << false << false << "EditQty";
    }
    void priceLockedOrHidden()
    {
        QFETCH(int, ubahHargaJual);
        QFETCH(bool, showPrices);
        QFETCH(bool, priceReadOnly);
        QFETCH(QString, focus);
        QVERIFY(setUbahHargaJual(ubahHargaJual));
        ScriptedMessages messages;
        TFormEditItemBarang dialog;
        whenShown([&](QDialog *d) {
            QCOMPARE(d->focusWidget(), edit(d, focus));
            QCOMPARE(edit(d, "EditHarga")->isReadOnly(), priceReadOnly);
            QCOMPARE(edit(d, "EditHarga")->isVisible(), showPrices);
            QCOMPARE(edit(d, "EditDiscPersen")->isReadOnly(), !showPrices);
            QCOMPARE(edit(d, "EditDiscRp")->isReadOnly(), !showPrices);
            for (const char *name : {"EditKode", "EditNamaBarang", "EditSatuan"})
                QVERIFY(edit(d, name)->isReadOnly());
            if (showPrices)
                Driver::type(edit(d, "EditHarga"), "1");
            Driver::type(edit(d, "EditDiscPersen"), "7");
            Driver::type(edit(d, "EditQty"), "4");
            Driver::find<QPushButton>(d, "TombolSimpan")->click();
        });
        TFormEditItemBarang::Options options;
        options.showPrices = showPrices;
        const std::optional<LineFigures> figures = dialog.edit(line(), options);
        QVERIFY(figures);
        QCOMPARE(figures->hargaSat, showPrices && !priceReadOnly ? Decimal(1) : Decimal(10000));
        QCOMPARE(figures->discPersen, showPrices ? Decimal(7) : Decimal());
        QCOMPARE(figures->qty, Decimal(4));
        QVERIFY(messages.shown.isEmpty());
    }

    // The bonus dialog starts in the quantity; Enter saves through its
    // default button and only the quantity of the line changes; Esc leaves
    // it.
    void bonusQuantity()
    {
        ScriptedMessages messages;
        TFormEditItemBonus dialog;
        LineTable bonus(nullptr, LineTable::Posting::NotComputed);
        NoteLine l = line();
        l.hargaSat = "0,00";
        bonus.append(l);
        whenShown([&](QDialog *d) {
            QCOMPARE(d->objectName(), QString("TFormEditItemBonus"));
            QCOMPARE(d->windowTitle(), QString(" Edit Item Bonus"));
            QCOMPARE(d->focusWidget(), edit(d, "EditQty"));
            QCOMPARE(edit(d, "EditKode")->text(), QString("SBN01"));
            QVERIFY(edit(d, "EditKode")->isReadOnly());
            QTest::keyClicks(edit(d, "EditQty"), "1200");
            QTest::keyClick(edit(d, "EditQty"), Qt::Key_Return);
        });
        QVERIFY(dialog.editLine(&bonus, 0));
        QCOMPARE(bonus.text(0, LineTable::Qty), QString("1.200"));
        QCOMPARE(bonus.text(0, LineTable::HargaSat), QString("0,00"));

        whenShown([&](QDialog *d) {
            QTest::keyClicks(edit(d, "EditQty"), "5");
            QTest::keyClick(edit(d, "EditQty"), Qt::Key_Escape);
        });
        QVERIFY(!dialog.editLine(&bonus, 0));
        QCOMPARE(bonus.text(0, LineTable::Qty), QString("1.200"));
        QVERIFY(messages.shown.isEmpty());
    }
};

QTEST_MAIN(TestEditItemDialogs)
#include "test_edititemdialogs.moc"
