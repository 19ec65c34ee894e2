// The totals box as a user types into it: percent and amount of the note
// discount follow each other, the tax follows the discounted total, and
// the grand total adds up with the figures shown.

#include "notetotals.h"
#include "windowdriver.h"

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

struct Window {
    QDialog dialog;
    NoteTotals *totals;
    QLineEdit *other = new QLineEdit(&dialog);

    explicit Window(bool tax = true)
    {
        dialog.setObjectName("Window");
        NoteTotals::Options options;
        options.tax = tax;
        totals = new NoteTotals(options, &dialog);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(other);
        layout->addWidget(totals);
        Driver::open(&dialog);
    }

    QLineEdit *edit(const QString &name) { return Driver::find<QLineEdit>(&dialog, name); }
    QString text(const QString &name) { return edit(name)->text(); }

    // Types into the field and leaves it, as the user does.
    void type(const QString &name, const QString &text)
    {
        Driver::type(edit(name), text);
        other->setFocus(Qt::TabFocusReason);
    }
};

Decimal dec(const char *text) { return *Decimal::fromDbText(QString::fromLatin1(text)); }

} // namespace

class TestNoteTotals : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void typedFigures_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QStringList>("steps"); // "field=typed", in order
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("taxAmount");
        QTest::addColumn<QString>("grandTotal");
        QTest::newRow("percent gives the amount, tax on the rest")
            << "450000" << QStringList{"EditDiskon=10", "EditPajak=10"}
            << "10,00" << "45.000,00" << "40.500,00" << "445.500,00";
        QTest::newRow("amount gives the percent")
            << "20000" << QStringList{"EditDiskonAkhirRp=1500"} << "7,50" << "1.500" << "0,00" << "18.500,00";
        QTest::newRow("percent rounded to two decimals")
            << "30000" << QStringList{"EditDiskonAkhirRp=1000"} << "3,33" << "1.000" << "0,00" << "29.000,00";
        QTest::newRow("tax follows a typed amount")
            << "20000" << QStringList{"EditPajak=10", "EditDiskonAkhirRp=1500"}
            << "7,50" << "1.500" << "1.850,00" << "20.350,00";
        QTest::newRow("amount 0 sets the percent to 0")
            << "20000" << QStringList{"EditDiskon=10", "EditDiskonAkhirRp=0"} << "0" << "0" << "0,00" << "20.000,00";
        QTest::newRow("an emptied amount becomes 0")
            << "20000" << QStringList{"EditDiskon=10", "EditDiskonAkhirRp="} << "0" << "0" << "0,00" << "20.000,00";
        // No total, no percent: the percent stays "0", the amount still
        // counts, so the grand total matches the discount that is saved.
        QTest::newRow("amount while the total is 0")
            << "0" << QStringList{"EditDiskonAkhirRp=5000"} << "0" << "5.000" << "0,00" << "-5.000,00";
        QTest::newRow("percent 0 gives no discount")
            << "20000" << QStringList{"EditDiskonAkhirRp=1500", "EditDiskon=0"} << "0,00" << "0,00" << "0,00"
            << "20.000,00";
    }
    void typedFigures()
    {
        QFETCH(QString, total);
        QFETCH(QStringList, steps);
        QFETCH(QString, percent);
        QFETCH(QString, amount);
        QFETCH(QString, taxAmount);
        QFETCH(QString, grandTotal);
        Window w;
        w.totals->setTotal(dec(total.toLatin1().constData()));
        for (const QString &step : steps)
            w.type(step.section('=', 0, 0), step.section('=', 1));
        QCOMPARE(w.text("EditDiskon"), percent);
        QCOMPARE(w.text("EditDiskonAkhirRp"), amount);
        QCOMPARE(w.text("editpajakrp"), taxAmount);
        QCOMPARE(w.text("EditGrandTotal"), grandTotal);
        // What the window saves is what it shows.
        QCOMPARE(w.totals->grandTotal(), NumberText::parseOrZero(grandTotal));
        QCOMPARE(w.totals->discountAmount(), NumberText::parseOrZero(amount));
    }

    // A new total keeps the percent and recomputes the amount; shipping
    // adds to the grand total; clearing puts every figure back to 0.
    void totalFollowsThePercentAndClears()
    {
        Window w(false);
        QVERIFY(!w.dialog.findChild<QLineEdit *>("EditPajak"));
        QSignalSpy recomputed(w.totals, &NoteTotals::recomputed);
        w.totals->setTotal(20000);
        w.type("EditDiskon", "10");
        QCOMPARE(w.text("EditDiskonAkhirRp"), QString("2.000,00"));
        w.totals->setTotal(dec("30000.50"));
        QCOMPARE(w.text("EditTotal"), QString("30.000,50"));
        QCOMPARE(w.text("EditDiskonAkhirRp"), QString("3.000,05"));
        QCOMPARE(w.text("EditGrandTotal"), QString("27.000,45"));
        w.totals->setShipping(7500);
        QCOMPARE(w.text("EditGrandTotal"), QString("34.500,45"));
        QVERIFY(recomputed.count() > 0);
        w.totals->clear();
        for (const char *name : {"EditTotal", "EditDiskon", "EditDiskonAkhirRp", "EditGrandTotal"})
            QCOMPARE(w.text(name), QString("0,00"));
        QCOMPARE(w.totals->grandTotal(), Decimal());
    }

    // A stored discount is shown as stored. On a new total the amount
    // follows the percent when the percent gives the amount back; an
    // amount its percent does not give back (typed) stays, the percent
    // following it.
    void storedDiscountOnANewTotal_data()
    {
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("percentAfter"); // on a total of 400.000
        QTest::addColumn<QString>("amountAfter");
        QTest::newRow("percent typed") << "10" << "30000" << "10,00" << "40.000,00";
        QTest::newRow("amount typed") << "3.33" << "10000" << "2,50" << "10.000,00";
        QTest::newRow("no percent kept") << "0" << "10000" << "2,50" << "10.000,00";
    }
    void storedDiscountOnANewTotal()
    {
        QFETCH(QString, percent);
        QFETCH(QString, amount);
        QFETCH(QString, percentAfter);
        QFETCH(QString, amountAfter);
        Window w;
        w.totals->setTotal(300000);
        w.totals->showStoredDiscount(dec(percent.toLatin1().constData()), dec(amount.toLatin1().constData()));
        QCOMPARE(w.totals->discountAmount(), dec(amount.toLatin1().constData()));
        w.totals->setTotal(300000);
        QCOMPARE(w.totals->discountAmount(), dec(amount.toLatin1().constData()));
        w.totals->setTotal(400000);
        QCOMPARE(w.text("EditDiskon"), percentAfter);
        QCOMPARE(w.text("EditDiskonAkhirRp"), amountAfter);
    }
};

QTEST_MAIN(TestNoteTotals)
#include "test_notetotals.moc"
