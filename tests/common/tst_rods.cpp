// The rod colours and the table products, as the rod windows and the
// tables' windows use them.

#include "common/displays/rods.h"
#include "common/rules/tables.h"
#include "common/ui/units.h"

#include <QtTest>

using namespace rb;

// Runs under QTEST_APPLESS_MAIN, so it checks only colour values and the table lists, with no
// application object and no window.
class TestRods : public QObject
{
    Q_OBJECT
private slots:
    // One row per rod number from 1 to 10: the light rods 1, 3 and 5 take black text, and every
    // other rod takes white text.
    void rodColours_data()
    {
        QTest::addColumn<int>("t");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QColor>("text");
        QTest::newRow("1 white") << 1 << QColor(255, 255, 255) << QColor(0, 0, 0);
        QTest::newRow("2 red") << 2 << QColor(255, 6, 6) << QColor(255, 255, 255);
        QTest::newRow("3 light green") << 3 << QColor(43, 255, 43) << QColor(0, 0, 0);
        QTest::newRow("4 purple") << 4 << QColor(244, 0, 244) << QColor(255, 255, 255);
        QTest::newRow("5 yellow") << 5 << QColor(249, 249, 0) << QColor(0, 0, 0);
        QTest::newRow("6 dark green") << 6 << QColor(0, 106, 53) << QColor(255, 255, 255);
        QTest::newRow("7 black") << 7 << QColor(0, 0, 0) << QColor(255, 255, 255);
        QTest::newRow("8 brown") << 8 << QColor(119, 60, 60) << QColor(255, 255, 255);
        QTest::newRow("9 blue") << 9 << QColor(45, 45, 255) << QColor(255, 255, 255);
        QTest::newRow("10 orange") << 10 << QColor(255, 128, 0) << QColor(255, 255, 255);
    }
    void rodColours()
    {
        QFETCH(int, t);
        QFETCH(QColor, back);
        QFETCH(QColor, text);
        // kleur and veldkleur are dereferenced at once, so for each of the ten numbers they must
        // return a non-null entry.
        QCOMPARE(staaf::kleur(t)->back, back);
        QCOMPARE(staaf::kleur(t)->text, text);
        // On the field only the white rod differs: pure white instead of the
        // window background.
        QCOMPARE(staaf::veldkleur(t)->back, back);
        // The white row passes for veldkleur as well only because windowBackground() is pure white
        // in these runs, as systemColours checks.
        QCOMPARE(staaf::veldkleur(t)->text, text);
    }

    void whiteRodIsTheWindowBackground()
    {
        QCOMPARE(staaf::kleur(1)->back, windowBackground());
        QCOMPARE(staaf::veldkleur(1)->back, bgr(0x00FFFFFF));
        // Numbers outside 1 to 10, including zero, a negative number and the 16-bit top 32767,
        // give a null entry from both lookups.
        for (int t : {0, -1, 11, 32767})
            QVERIFY2(!staaf::kleur(t) && !staaf::veldkleur(t), qPrintable(QString::number(t)));
    }

    void systemColours()
    {
        QCOMPARE(windowBackground(), QColor(255, 255, 255));
        QCOMPARE(windowText(), QColor(0, 0, 0));
        QCOMPARE(buttonFace(), QColor(240, 240, 240));
    }

    // The 43 listed values are the distinct products a*b for a and b from 0 to 10, in ascending
    // order. nietproducten is checked only by its size and its two ends: 58 entries, which with
    // the 43 products make 101, running from 11 to 99.
    void tableProducts()
    {
        const QList<int> products{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 14, 15, 16,
                                  18, 20, 21, 24, 25, 27, 28, 30, 32, 35, 36, 40, 42, 45, 48,
                                  49, 50, 54, 56, 60, 63, 64, 70, 72, 80, 81, 90, 100};
        QCOMPARE(tafels::tafelproducten(), products);
        QCOMPARE(tafels::nietproducten().size(), 58);
        QCOMPARE(tafels::nietproducten().first(), 11);
        QCOMPARE(tafels::nietproducten().last(), 99);
        // isTafelproduct must agree with the list at each n from 0 to 100, both for the products
        // and for the numbers between them.
        for (int n = 0; n <= 100; ++n)
            QCOMPARE(tafels::isTafelproduct(n), products.contains(n));
        QVERIFY(!tafels::isTafelproduct(-1) && !tafels::isTafelproduct(101));
    }
};

QTEST_APPLESS_MAIN(TestRods)
#include "tst_rods.moc"
