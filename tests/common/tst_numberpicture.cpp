// The number picture: which places a count shows, where they stand and which
// figure each shows; the loose figures of the two position tables.

#include "common/displays/numberpicture.h"
#include "common/ui/pictures.h"
#include "support/harness.h"

using namespace rbtest;
using rb::NumberPicture;

namespace {
// Collects, in ascending order, the indexes among places 0 to 39 that would show if the window
// were shown. isVisibleTo lets the test run without ever showing the window, and the ascending
// order lets the result be compared directly with a built list.
QList<int> shownPlaces(const NumberPicture &p, QWidget *window)
{
    QList<int> v;
    for (int i = 0; i < 40; ++i)
        if (p.imgwaarde[i]->isVisibleTo(window))
            v << i;
    return v;
}
// Loads the figure picture numbered k as an image so that pictures can be compared pixel for
// pixel.
QImage figure(int k) { return rb::picture(QStringLiteral("imgfiguur/imgfiguur%1").arg(k)).toImage(); }
} // namespace

class TestNumberPicture : public QObject
{
    Q_OBJECT
private slots:
    // The last place shown is index n-1, which stands in column (n-1)/2 and row (n-1)%2. For
    // example, n = 7 gives index 6, which is column 3, row 0; n = 10 gives index 9, which is
    // column 4, row 1.
    void countsFillTheFrameColumnByColumn_data()
    {
        QTest::addColumn<int>("n");
        // (column, row) of the last place shown, in cells from the top left.
        QTest::addColumn<QPoint>("last");
        QTest::newRow("1") << 1 << QPoint(0, 0);
        QTest::newRow("2") << 2 << QPoint(0, 1);
        QTest::newRow("3") << 3 << QPoint(1, 0);
        QTest::newRow("4") << 4 << QPoint(1, 1);
        QTest::newRow("5") << 5 << QPoint(2, 0);
        QTest::newRow("6") << 6 << QPoint(2, 1);
        QTest::newRow("7") << 7 << QPoint(3, 0);
        QTest::newRow("8") << 8 << QPoint(3, 1);
        QTest::newRow("9") << 9 << QPoint(4, 0);
        QTest::newRow("10") << 10 << QPoint(4, 1);
    }
    // Walks through the whole show cycle: the design state, hiding everything, showing the loose
    // figures, and then showing the framed figures. It then checks where the last place stands,
    // which frame it sits in, and which figure it carries.
    void countsFillTheFrameColumnByColumn()
    {
        QFETCH(int, n);
        QFETCH(QPoint, last);
        QWidget window;
        NumberPicture p(&window, NumberPicture::Loose::Comparing);
        // In the design the loose figures show and the frames are empty.
        QList<int> loose;
        for (int i = 20; i < 40; ++i)
            loose << i;
        // A freshly built picture shows exactly the twenty loose places 20 to 39 and none of the
        // framed places 0 to 19.
        QCOMPARE(shownPlaces(p, &window), loose);
        p.verbergalles();
        QCOMPARE(shownPlaces(p, &window), QList<int>());

        // The loose figures above fill places 20 onward and those below fill 30 onward. Each side
        // shows n places counted from its first index.
        p.toonlosboven(n);
        p.toonlosonder(n);
        QList<int> expected;
        for (int i = 0; i < n; ++i)
            expected << 20 + i;
        for (int i = 0; i < n; ++i)
            expected << 30 + i;
        QCOMPARE(shownPlaces(p, &window), expected);
        // The loose figures are hidden first. Otherwise they would stay visible and appear in the
        // list together with the framed places.
        p.verbergfigurenboven();
        p.verbergfigurenonder();
        p.toonbeeldboven(n);
        p.toonbeeldonder(n);
        expected.clear();
        for (int i = 0; i < n; ++i)
            expected << i;
        for (int i = 0; i < n; ++i)
            expected << 10 + i;
        QCOMPARE(shownPlaces(p, &window), expected);

        // The last place stands in its column and row of its frame, and the
        // ordered figures are the loose ones: 0, 1, 2 ... above and 9, 8, 7 ... below.
        const int columnLefts[5] = {16, 96, 176, 264, 344}; // pixels
        // Checks the last upper place (n-1) and the last lower place (10+n-1). Both must get the
        // same rectangle, because each is placed relative to its own frame.
        for (int i : {n - 1, 10 + n - 1}) {
            // For n = 8, last is (3,1), so the place must be QRect(264, 112, 32, 32). Row 0 has
            // top 48 and row 1 has top 112.
            QCOMPARE(p.imgwaarde[i]->geometry(), QRect(columnLefts[last.x()], last.y() == 0 ? 48 : 112, 32, 32));
            QCOMPARE(p.imgwaarde[i]->parentWidget(), i < 10 ? p.Frame1 : p.Frame2);
        }
        QCOMPARE(p.imgwaarde[n - 1]->picture().toImage(), figure(n - 1));
        QCOMPARE(p.imgwaarde[20 + n - 1]->picture().toImage(), figure(n - 1));
        // The lower figures count down. n = 1 shows figure 9 and n = 10 shows figure 0, so a place
        // and its loose twin (30+n-1) show the same figure.
        QCOMPARE(p.imgwaarde[10 + n - 1]->picture().toImage(), figure(10 - n));
        QCOMPARE(p.imgwaarde[30 + n - 1]->picture().toImage(), figure(10 - n));
    }

    // Both frames have the same size and caption and differ only in their top. Their cells share
    // tops 40 and 104 and size 49, but their lefts differ: the upper steps are 82 each, while the
    // lower steps are 80, 80, 88 and 80.
    void framesDifferOnlyInTheirCells()
    {
        QWidget window;
        NumberPicture p(&window, NumberPicture::Loose::MakingEqual);
        QCOMPARE(p.Frame1->geometry(), QRect(8, 8, 401, 169));
        QCOMPARE(p.Frame2->geometry(), QRect(8, 352, 401, 169));
        QCOMPARE(p.Frame1->caption(), QStringLiteral("getalbeeld"));
        QCOMPARE(p.Frame2->caption(), QStringLiteral("getalbeeld"));
        const int upper[5] = {8, 90, 172, 254, 336}, lower[5] = {8, 88, 168, 256, 336};
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 2; ++r) {
                // Cell index 2*c+r runs column by column, top row first, the same order the figure
                // places use.
                QCOMPARE(p.shpwaarde[2 * c + r]->geometry(), QRect(upper[c], r == 0 ? 40 : 104, 49, 49));
                QCOMPARE(p.shpwaarde[10 + 2 * c + r]->geometry(), QRect(lower[c], r == 0 ? 40 : 104, 49, 49));
            }
    }

    // Positions are in twips for the comparing table and the making-equal table. Rows marked
    // "same" stand at the same spot in both tables; the others differ.
    void loosePlacesOfBothTables_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QPoint>("comparing"); // twips
        QTest::addColumn<QPoint>("equal");
        QTest::newRow("20 same") << 20 << QPoint(8760, 720) << QPoint(8760, 720);
        QTest::newRow("22") << 22 << QPoint(10200, 120) << QPoint(11040, 720);
        QTest::newRow("23") << 23 << QPoint(9600, 240) << QPoint(9960, 600);
        QTest::newRow("27") << 27 << QPoint(7680, 480) << QPoint(7680, 720);
        QTest::newRow("29") << 29 << QPoint(9600, 960) << QPoint(9360, 1200);
        QTest::newRow("30") << 30 << QPoint(8520, 7200) << QPoint(8520, 6840);
        QTest::newRow("31") << 31 << QPoint(11040, 6360) << QPoint(11160, 6360);
        QTest::newRow("33") << 33 << QPoint(7920, 6480) << QPoint(7920, 6240);
        QTest::newRow("34") << 34 << QPoint(9600, 7200) << QPoint(9720, 6840);
        QTest::newRow("38") << 38 << QPoint(10560, 6960) << QPoint(10680, 6720);
        QTest::newRow("39 same") << 39 << QPoint(10080, 6000) << QPoint(10080, 6000);
    }
    void loosePlacesOfBothTables()
    {
        QFETCH(int, place);
        QFETCH(QPoint, comparing);
        QFETCH(QPoint, equal);
        QWidget a, b;
        NumberPicture pa(&a, NumberPicture::Loose::Comparing), pb(&b, NumberPicture::Loose::MakingEqual);
        // Every loose place is 480 by 480 twips in either table; only its left and top depend on
        // the table.
        QCOMPARE(pa.imgwaarde[place]->geometry(), rb::twRect(comparing.x(), comparing.y(), 480, 480));
        QCOMPARE(pb.imgwaarde[place]->geometry(), rb::twRect(equal.x(), equal.y(), 480, 480));
        // Loose places are children of the window itself, not of either frame.
        QCOMPARE(pa.imgwaarde[place]->parentWidget(), &a);
    }

    // Showing one row of digit buttons leaves the other row alone, and hiding takes both rows down
    // at once.
    void digitButtonRows()
    {
        QWidget window;
        QList<rb::Button *> upper, lower;
        for (int i = 0; i < 10; ++i) {
            upper << new rb::Button(&window);
            lower << new rb::Button(&window);
            upper.last()->hide();
            lower.last()->hide();
        }
        rb::toontelknoppen(upper);
        // A second show on an already shown row must change nothing.
        rb::toontelknoppen(upper);
        for (int i = 0; i < 10; ++i)
            QVERIFY(upper[i]->isVisibleTo(&window) && !lower[i]->isVisibleTo(&window));
        rb::toontelknoppen(lower);
        rb::verbergtelknoppen(upper, lower);
        for (int i = 0; i < 10; ++i)
            QVERIFY(!upper[i]->isVisibleTo(&window) && !lower[i]->isVisibleTo(&window));
    }
};

REKENBORD_TEST_MAIN(TestNumberPicture)
#include "tst_numberpicture.moc"
