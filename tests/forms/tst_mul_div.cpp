// mulDiv, through which every measure of the name prompt is scaled from its font.
#include "forms/mul_div.h"

#include <QtTest>

#include <climits>

// Runs mulDiv over a table of a, b and c with the expected a * b / c, rounded to the nearest whole
// number with halves going away from zero. Qt Test pairs the two slots by name: the _data slot
// fills the table, and the other then runs once for each row.
class MulDivTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundsToNearest_data();
    void roundsToNearest();
};

void MulDivTest::roundsToNearest_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("expected");

    QTest::newRow("exact") << 8 << 6 << 4 << 12;
    QTest::newRow("zero") << 0 << 123 << 7 << 0;
    QTest::newRow("1.25 down") << 5 << 1 << 4 << 1;
    QTest::newRow("1.75 up") << 7 << 1 << 4 << 2;
    QTest::newRow("1.5 away from zero") << 3 << 1 << 2 << 2;
    QTest::newRow("0.5 away from zero") << 1 << 1 << 2 << 1;
    QTest::newRow("-1.25 towards zero") << -5 << 1 << 4 << -1;
    QTest::newRow("-1.75 away from zero") << -7 << 1 << 4 << -2;
    QTest::newRow("-1.5 away from zero") << -3 << 1 << 2 << -2;
    // The minus sign sits in b here, so the rounding has to follow the sign of the product, not
    // that of a.
    QTest::newRow("-0.5 away from zero") << 1 << -1 << 2 << -1;
    QTest::newRow("0.333 with an odd divisor") << 1 << 1 << 3 << 0;
    QTest::newRow("0.667 with an odd divisor") << 2 << 1 << 3 << 1;
    QTest::newRow("22.75, a button height") << 14 << 13 << 8 << 23;
    QTest::newRow("product past 32 bits") << INT_MAX << INT_MAX << INT_MAX << INT_MAX;
    QTest::newRow("negative product past 32 bits") << INT_MIN << INT_MAX << INT_MAX << INT_MIN;
    // The product is 4295032832 and the quotient exactly 32768.5, so the half must be added in
    // more than 32 bits to give 32769.
    QTest::newRow("big product, half away from zero") << 65536 << 65537 << 131072 << 32769;
    QTest::newRow("big negative product, half away from zero")
        << -65536 << 65537 << 131072 << -32769;
}

void MulDivTest::roundsToNearest()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, expected);
    QCOMPARE(forms::mulDiv(a, b, c), expected);
}

QTEST_MAIN(MulDivTest)
#include "tst_mul_div.moc"
