// CONTROLE in the rod windows: the text the answer shows after the
// empty-as-zero rule, and whether its value is the key. The windows apply
// it (tst_frmmaalplus, tst_frmmaalplus2 and the two that answer on the
// field); the cases of reading a typed answer are here.

#include "exercises/rods/rodform.h"
#include "support/harness.h"

// Checks staafcontrole on typed answers against a key, row by row: each row gives the typed text
// and the key, then expects the text reported as shown and whether the answer is judged right.
// Empty text, blanks, letters, mixed digits and letters, a decimal point and an exponent all fall
// back to "0", so they match only a key of 0. Comma fractions, dot thousands, signs, surrounding
// blanks and oversize numbers keep their text and are compared by value.
class TestStaafcontrole : public QObject
{
    Q_OBJECT
private slots:
    void staafcontrole_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("right");
        QTest::newRow("the key") << "24" << 24 << "24" << true;
        QTest::newRow("another number") << "23" << 24 << "23" << false;
        // Empty text is shown as "0" and judged as 0, so it is right only when the key is 0, as
        // the next row shows.
        QTest::newRow("empty") << "" << 3 << "0" << false;
        QTest::newRow("empty, key 0") << "" << 0 << "0" << true;
        QTest::newRow("a blank") << " " << 3 << "0" << false;
        QTest::newRow("letters") << "abc" << 3 << "0" << false;
        QTest::newRow("letters, key 0") << "abc" << 0 << "0" << true;
        QTest::newRow("digits and letters") << "3a" << 3 << "0" << false;
        // Surrounding blanks stay in the shown text, yet " 3 " still equals 3.
        QTest::newRow("blanks around") << " 3 " << 3 << " 3 " << true;
        QTest::newRow("leading zero") << "03" << 3 << "03" << true;
        QTest::newRow("leading zero, two digits") << "024" << 24 << "024" << true;
        // The comma is the decimal separator: "3,0" has the value 3 and matches, while "3,5" and
        // "3,4" match neither 3 nor 4, so no rounding takes place.
        QTest::newRow("zero fraction") << "3,0" << 3 << "3,0" << true;
        QTest::newRow("zero fraction, two digits") << "24,0" << 24 << "24,0" << true;
        QTest::newRow("trailing comma") << "3," << 3 << "3," << true;
        QTest::newRow("fraction") << "3,5" << 3 << "3,5" << false;
        QTest::newRow("fraction, not rounded down") << "3,4" << 3 << "3,4" << false;
        QTest::newRow("fraction, not rounded up") << "3,5" << 4 << "3,5" << false;
        QTest::newRow("fraction of the key") << "24,5" << 24 << "24,5" << false;
        // A point is no decimal separator: "3.0" falls back to "0", while "1.250" keeps its text,
        // reads as 1250 and matches only that key.
        QTest::newRow("decimal point") << "3.0" << 3 << "0" << false;
        QTest::newRow("thousands") << "1.250" << 3 << "1.250" << false;
        QTest::newRow("thousands, the key") << "1.250" << 1250 << "1.250" << true;
        QTest::newRow("minus") << "-3" << 3 << "-3" << false;
        QTest::newRow("plus") << "+3" << 3 << "+3" << true;
        // Numbers beyond that range keep their text and are simply judged wrong.
        QTest::newRow("too large for 16 bits") << "99999" << 3 << "99999" << false;
        QTest::newRow("huge") << "99999999999999999999" << 3 << "99999999999999999999" << false;
        // The exponent form is not read as a number: it shows "0" and so equals only a key of 0.
        QTest::newRow("exponent") << "1e5" << 3 << "0" << false;
        QTest::newRow("exponent, key 0") << "1e5" << 0 << "0" << true;
    }
    void staafcontrole()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, shown);
        QFETCH(bool, right);
        // The call needs no window; only the returned shown text and right flag are compared.
        const StaafControle c = ::staafcontrole(typed, key);
        QCOMPARE(c.shown, shown);
        QCOMPARE(c.right, right);
    }
};

REKENBORD_TEST_MAIN(TestStaafcontrole)
#include "tst_staafcontrole.moc"
