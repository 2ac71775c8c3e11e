// Reading typed numbers and rounding: nothing a child types may throw,
// overflow or be misread.

#include "common/rules/numbers.h"
#include "support/harness.h"

#include <cmath>

class TestNumbers : public QObject
{
    Q_OBJECT
private slots:
    // Numbers use a decimal comma and an optional period between thousands, so "3.5" is rejected
    // while "1.250" reads as 1250. Exponents, hex, inf, nan, non-ASCII digits, inner blanks, more
    // than one comma and sign-only texts are all rejected. A trailing comma is allowed, but a lone
    // comma is not.
    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("value");
        QTest::newRow("digits") << "42" << true << 42.0;
        QTest::newRow("blanks around") << "  7 " << true << 7.0;
        QTest::newRow("zero") << "0" << true << 0.0;
        QTest::newRow("leading zeros") << "007" << true << 7.0;
        QTest::newRow("minus") << "-5" << true << -5.0;
        QTest::newRow("minus zero") << "-0" << true << 0.0;
        QTest::newRow("plus") << "+5" << true << 5.0;
        QTest::newRow("decimal comma") << "3,5" << true << 3.5;
        QTest::newRow("comma only fraction") << ",5" << true << 0.5;
        QTest::newRow("thousands") << "1.250" << true << 1250.0;
        QTest::newRow("thousands and comma") << "12.345,5" << true << 12345.5;
        // Twenty nines are accepted and read as the nearest double, 1e20, while the 5000-nine row
        // further down is rejected.
        QTest::newRow("huge") << "99999999999999999999" << true << 1e20;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << "   " << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("digits and letters") << "12a" << false << 0.0;
        QTest::newRow("sign only") << "-" << false << 0.0;
        QTest::newRow("two signs") << "--3" << false << 0.0;
        QTest::newRow("exponent") << "1e999" << false << 0.0;
        QTest::newRow("small exponent") << "1e3" << false << 0.0;
        QTest::newRow("point decimal") << "3.5" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        QTest::newRow("trailing comma") << "3," << true << 3.0;
        QTest::newRow("lone comma") << "," << false << 0.0;
        QTest::newRow("signed trailing comma") << "-90," << true << -90.0;
        QTest::newRow("hex") << "0x10" << false << 0.0;
        QTest::newRow("infinity") << "inf" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0661\u0662") << false << 0.0;
        QTest::newRow("fullwidth digits") << QString::fromUtf8("\uff11\uff12") << false << 0.0;
        QTest::newRow("accented") << QString::fromUtf8("é") << false << 0.0;
        QTest::newRow("very long") << QString(5000, QLatin1Char('9')) << false << 0.0;
        QTest::newRow("inner blank") << "1 2" << false << 0.0;
    }
    void read()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        // read and isNumeric must agree on every row, so a text is never numeric in one and not
        // the other.
        const auto v = rb::num::read(text);
        QCOMPARE(v.has_value(), numeric);
        QCOMPARE(rb::num::isNumeric(text), numeric);
        if (numeric) {
            // Any value accepted must be finite, so no typed text can overflow to infinity.
            QVERIFY(std::isfinite(*v));
            QCOMPARE(*v, value);
        }
    }

    // readInt accepts only values that, after rounding half to even, fit in a signed 16-bit range
    // (-32768 to 32767). The sentinel -99999 in the table means no value is expected.
    void readInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // -99999 for none
        QTest::newRow("plain") << "12" << 12;
        // "2,5" reads as 2.5, which is a tie, so it goes to the even neighbour 2; "3,5" likewise
        // goes to 4.
        QTest::newRow("half to even down") << "2,5" << 2;
        QTest::newRow("half to even up") << "3,5" << 4;
        QTest::newRow("16-bit top") << "32767" << 32767;
        // 32768 is one past the 16-bit top, so it gives no value rather than wrapping to -32768.
        QTest::newRow("past 16 bits") << "32768" << -99999;
        QTest::newRow("16-bit bottom") << "-32768" << -32768;
        QTest::newRow("huge") << "99999999999999999999" << -99999;
        QTest::newRow("letters") << "x" << -99999;
    }
    void readInt()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const auto v = rb::num::readInt(text);
        if (expected == -99999)
            QVERIFY(!v.has_value());
        else
            QCOMPARE(*v, expected);
    }

    // Ties go to the even neighbour: 0.5 → 0, 1.5 → 2, 2.5 → 2, -1.5 → -2. Values off a tie round
    // normally, so 2.51 → 3 and 44.44 → 44.
    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("1.5") << 1.5 << 2.0;
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("2.51") << 2.51 << 3.0;
        QTest::newRow("-0.5") << -0.5 << 0.0;
        QTest::newRow("-1.5") << -1.5 << -2.0;
        QTest::newRow("44.44") << 44.44 << 44.0;
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(rb::num::roundHalfEven(value), expected);
    }

    // Doubles beyond the int range clamp to INT_MAX or INT_MIN, and NaN becomes 0, instead of
    // being left to an undefined conversion.
    void roundToIntClamps()
    {
        QCOMPARE(rb::num::roundToInt(1e300), INT_MAX);
        QCOMPARE(rb::num::roundToInt(-1e300), INT_MIN);
        QCOMPARE(rb::num::roundToInt(std::nan("")), 0);
    }

    // Empty or non-numeric text becomes "0", while numeric text comes back unchanged, leading
    // zeros included.
    void emptyAsZero()
    {
        QCOMPARE(rb::num::emptyAsZero(QString()), QStringLiteral("0"));
        QCOMPARE(rb::num::emptyAsZero(QStringLiteral("ab")), QStringLiteral("0"));
        QCOMPARE(rb::num::emptyAsZero(QStringLiteral("07")), QStringLiteral("07"));
    }
};

REKENBORD_TEST_MAIN(TestNumbers)
#include "tst_numbers.moc"
