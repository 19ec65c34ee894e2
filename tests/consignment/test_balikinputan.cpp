// "Balik Inputan" of a sold note: what the user typed as left at the agent
// against the agent's holding, turned into what was sold.

#include "balikinputan.h"

#include <QTest>

namespace {

using Line = ConsignmentLines::Line;

Line line(int item, const char *qty, const char *price = "1.000,00")
{
    return {item, QStringLiteral("K%1").arg(item), QStringLiteral("BARANG %1").arg(item), 1, QStringLiteral("PCS"),
            QString::fromLatin1(price), QString::fromLatin1(qty), QStringLiteral("5")};
}

// "item:qty" per line, in order.
QStringList described(const QVector<Line> &lines)
{
    QStringList out;
    for (const Line &l : lines)
        out << QStringLiteral("%1:%2").arg(l.idTypeBarang).arg(l.qty);
    return out;
}

} // namespace

class TestBalikInputan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void soldFromRemaining_data()
    {
        QTest::addColumn<QVector<Line>>("holding");
        QTest::addColumn<QVector<Line>>("typed");
        QTest::addColumn<QStringList>("sold");
        const QVector<Line> ab{line(1, "10"), line(2, "5")};
        QTest::newRow("part left") << ab << QVector<Line>{line(1, "3")} << QStringList{"1:7", "2:5"};
        QTest::newRow("all left") << ab << QVector<Line>{line(1, "10")} << QStringList{"2:5"};
        QTest::newRow("more left than held") << ab << QVector<Line>{line(1, "12")} << QStringList{"1:-2", "2:5"};
        QTest::newRow("nothing typed") << ab << QVector<Line>{} << QStringList{"1:10", "2:5"};
        QTest::newRow("holding at 0 kept") << QVector<Line>{line(1, "0"), line(2, "5")} << QVector<Line>{line(2, "1")}
                                           << QStringList{"1:0", "2:4"};
        QTest::newRow("typed without holding dropped") << ab << QVector<Line>{line(9, "4")} << QStringList{"1:10", "2:5"};
        // Holding order, not typing order; grouped and fractional texts.
        QTest::newRow("holding order, number text")
            << QVector<Line>{line(1, "1.500"), line(2, "2,5")} << QVector<Line>{line(2, "0,5"), line(1, "1.000")}
            << QStringList{"1:500", "2:2"};
    }
    void soldFromRemaining()
    {
        QFETCH(QVector<Line>, holding);
        QFETCH(QVector<Line>, typed);
        QFETCH(QStringList, sold);
        QCOMPARE(described(BalikInputan::soldFromRemaining(typed, holding)), sold);
    }

    // The holding's price and share are what the sold line carries; the
    // typed line's own figures count for nothing but its quantity.
    void pricesComeFromTheHolding()
    {
        const QVector<Line> sold =
            BalikInputan::soldFromRemaining({line(1, "3", "9.999,00")}, {line(1, "10", "1234,5")});
        QCOMPARE(sold.size(), 1);
        QCOMPARE(sold[0].hargaSat, QStringLiteral("1.234,50"));
        QCOMPARE(sold[0].persenBagi, QStringLiteral("5"));
        QCOMPARE(sold[0].kode, QStringLiteral("K1"));
    }
};

QTEST_GUILESS_MAIN(TestBalikInputan)
#include "test_balikinputan.moc"
