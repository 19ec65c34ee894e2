// Note arithmetic: line values from unrounded inputs, totals, the note
// discount both ways, tax, grand total and the open amount of a credit note.

#include "notemath.h"
#include "numbertext.h"

#include <QTest>

namespace {
// Texts use display form, dots grouping thousands and a comma for decimals, so "1.000.000" is one
// million. The parse result is dereferenced unchecked.
Decimal num(const char *text)
{
    return *NumberText::parse(QString::fromLatin1(text));
}
// moneyText shows a value with two decimals in the same display form.
QString money(const Decimal &value)
{
    return NoteMath::moneyText(value);
}
} // namespace

class TestNoteMath : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // h price, q quantity, p discount percent, r amount off each unit, t tax percent. First row:
    // 10.000 less 10% is 9.000, less 500 is 8.500; times 3 is 25.500.
    void lineValues_data()
    {
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("q");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("t");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("beforeTax");
        QTest::addColumn<QString>("withTax");
        QTest::newRow("discounts") << "10.000" << "3" << "10" << "500" << "0" << "8.500,00" << "25.500,00" << "25.500,00";
        QTest::newRow("with tax") << "10.000" << "3" << "10" << "500" << "10" << "8.500,00" << "25.500,00" << "28.200,00";
        QTest::newRow("no discount") << "12.500" << "4" << "0" << "0" << "0" << "12.500,00" << "50.000,00" << "50.000,00";
        // 0,35 less 50% is 0,175: the subtotal comes from the unrounded
        // price (1,75), not from the shown 0,18 (1,80); the shown price
        // itself goes half to even.
        QTest::newRow("full precision") << "0,35" << "10" << "50" << "0" << "0" << "0,18" << "1,75" << "1,75";
        // 1,125 is an exact half, so it goes to the even hundredth, 1,12.
        QTest::newRow("half to even") << "1,125" << "1" << "0" << "0" << "0" << "1,12" << "1,12" << "1,12";
        // 1 less 12,5% is 0,875; three of them 2,625, which goes to 2,62.
        QTest::newRow("half to even after the discount") << "1" << "3" << "12,5" << "0" << "0" << "0,88" << "2,62" << "2,62";
        // 1,135 goes up to 1,14 because 4 is the even digit.
        QTest::newRow("half up to even") << "1,135" << "1" << "0" << "0" << "0" << "1,14" << "1,14" << "1,14";
        QTest::newRow("fractional quantity") << "1.000" << "2,5" << "0" << "0" << "0" << "1.000,00" << "2.500,00" << "2.500,00";
        // With zero quantity the net price is still shown, while both subtotals are zero.
        QTest::newRow("zero quantity") << "1.000" << "0" << "0" << "0" << "0" << "1.000,00" << "0,00" << "0,00";
        // A discount above the price is not clamped: 1.000 less 1.500 is -500, and twice that is
        // -1.000.
        QTest::newRow("discount above price") << "1.000" << "2" << "0" << "1.500" << "0" << "-500,00" << "-1.000,00" << "-1.000,00";
    }
    void lineValues()
    {
        QFETCH(QString, h);
        QFETCH(QString, q);
        QFETCH(QString, p);
        QFETCH(QString, r);
        QFETCH(QString, t);
        const auto v = NoteMath::line({*NumberText::parse(h), *NumberText::parse(q), *NumberText::parse(p),
                                       *NumberText::parse(r), *NumberText::parse(t)});
        // QTEST compares against the expected column named here.
        QTEST(money(v.hargaStlhDiskon), "net");
        QTEST(money(v.subtotalSblmPajak), "beforeTax");
        QTEST(money(v.subtotal), "withTax");
    }

    // Regular 500.000 less returned 50.000; 10% discount; 10% tax.
    void noteTotals()
    {
        const Decimal total = num("500.000") - num("50.000");
        QCOMPARE(money(total), QStringLiteral("450.000,00"));
        const Decimal discount = NoteMath::discountFromPercent(total, num("10"));
        QCOMPARE(money(discount), QStringLiteral("45.000,00"));
        // Tax is taken on the total less the discount: 405.000 at 10% is 40.500.
        const Decimal tax = NoteMath::tax(total, discount, num("10"));
        QCOMPARE(money(tax), QStringLiteral("40.500,00"));
        // 450.000 - 45.000 + 40.500 = 445.500.
        QCOMPARE(money(NoteMath::grandTotal(total, discount, tax)), QStringLiteral("445.500,00"));
        // The fourth argument is added on top: 445.500 + 20.000 = 465.500.
        QCOMPARE(money(NoteMath::grandTotal(total, discount, tax, num("20.000"))), QStringLiteral("465.500,00"));
    }

    // The percent is amount / total * 100 at two places, so 100 of 300 gives 33,33. A zero total
    // with a nonzero amount has no percent, but zero of zero gives 0,00.
    void discountBothWays_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("percent"); // empty: no percent
        QTest::newRow("a tenth") << "450.000" << "45.000" << "10,00";
        QTest::newRow("rounded to two places") << "300" << "100" << "33,33";
        QTest::newRow("amount zero") << "450.000" << "0" << "0,00";
        QTest::newRow("total zero") << "0" << "5.000" << "";
        QTest::newRow("both zero") << "0" << "0" << "0,00";
    }
    void discountBothWays()
    {
        QFETCH(QString, total);
        QFETCH(QString, amount);
        QFETCH(QString, percent);
        const auto result = NoteMath::percentFromDiscount(*NumberText::parse(total), *NumberText::parse(amount));
        // The result holds a value exactly when a percent is expected.
        QCOMPARE(result.has_value(), !percent.isEmpty());
        if (result)
            QCOMPARE(money(*result), percent);
    }

    void percentNotAboveZeroGivesNoDiscount()
    {
        // A zero or negative percent yields a zero discount rather than a negative one.
        QVERIFY(NoteMath::discountFromPercent(num("1.000"), num("0")).isZero());
        QVERIFY(NoteMath::discountFromPercent(num("1.000"), num("-5")).isZero());
        QVERIFY(NoteMath::tax(num("1.000"), num("0"), num("0")).isZero());
    }

    void openAmount()
    {
        // Open amount is the total less what was paid: 1.000.000 - 250.000. When the flag is false
        // it is zero whatever was paid.
        QCOMPARE(money(NoteMath::openAmount(true, num("1.000.000"), num("250.000"))), QStringLiteral("750.000,00"));
        QVERIFY(NoteMath::openAmount(false, num("1.000.000"), num("250.000")).isZero());
    }

    void netPriceIsUnrounded()
    {
        // netPrice keeps the third decimal, 0,35 less 50% is 0,175, and plain shows it without
        // rounding to two places.
        QCOMPARE(NumberText::plain(NoteMath::netPrice(num("0,35"), num("50"), num("0"))), QStringLiteral("0,175"));
    }
};

QTEST_GUILESS_MAIN(TestNoteMath)
#include "test_notemath.moc"
