// The hundred field in both builds: layout, covers, the exclusive choice of
// the option build, and the hover distance hint.

#include "common/displays/hundredfield.h"
#include "support/harness.h"
#include "support/hundredfield.h"

using rb::HundredField;
using rbtest::seenNumbers;

namespace {
// Builds the numbers the label build shows with Numbers::Axes: 0 to 10 and every ten from 20 to
// 100, 11 + 9 = 20 numbers in all.
QSet<int> axes()
{
    QSet<int> a;
    for (int n = 0; n <= 10; ++n)
        a.insert(n);
    for (int n = 20; n <= 100; n += 10)
        a.insert(n);
    return a;
}
} // namespace

class TestHundredField : public QObject
{
    Q_OBJECT
private slots:
    // place(n, left, top, dx, dy) puts cells 1 to 100 in rows of ten, with cell n in column (n -
    // 1) % 10 and row (n - 1) / 10. Cell 47 lands in column 6, row 4, at (480 + 3600, 1800 +
    // 1920), and cell 0 sits one row above cell 10, at y 1800 - 480 = 1320.
    void layoutRule()
    {
        QCOMPARE(HundredField::place(1, 480, 1800, 600, 480), QPointF(480, 1800));
        QCOMPARE(HundredField::place(10, 480, 1800, 600, 480), QPointF(5880, 1800));
        QCOMPARE(HundredField::place(0, 480, 1800, 600, 480), QPointF(5880, 1320));
        QCOMPARE(HundredField::place(47, 480, 1800, 600, 480), QPointF(480 + 6 * 600, 1800 + 4 * 480));
        QCOMPARE(HundredField::place(100, 480, 1800, 600, 480), QPointF(5880, 6120));
        QCOMPARE(HundredField::place(91, 240, 720, 480, 480), QPointF(240, 720 + 9 * 480));
        QCOMPARE(axes().size(), 20);
        // isAxis must match axes() for every number 0 to 100, so it is true for exactly those 20.
        for (int n = 0; n <= 100; ++n)
            QCOMPARE(HundredField::isAxis(n), axes().contains(n));
    }

    void optionBuildCoversAndReset()
    {
        QWidget window;
        window.resize(800, 600);
        HundredField *f = HundredField::makeOptionField(&window, 480, 1800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(f->member(0)->objectName(), QStringLiteral("optveld(0)"));
        QCOMPARE(f->member(200)->objectName(), QStringLiteral("optveld(200)"));
        // Members are 615 by 495 while the cells lie 600 by 480 apart, so neighbouring members
        // overlap by 15 twips each way.
        QCOMPARE(f->member(47)->geometry(), rb::twRect(480 + 3600, 1800 + 1920, 615, 495));
        // Member 147 lies exactly over cell 47, shows no caption and has the same colour, so a
        // cover hides the number beneath it.
        QCOMPARE(f->member(147)->geometry(), f->member(47)->geometry());
        QCOMPARE(f->member(103)->geometry(), rb::twRect(480 + 1200, 1320, 615, 495));
        QCOMPARE(f->member(130)->geometry(), rb::twRect(480 + 6120, 1800 + 960, 615, 495));
        QCOMPARE(f->member(47)->caption(), QStringLiteral("47"));
        QCOMPARE(f->member(147)->caption(), QString());
        QCOMPARE(f->backColor(47), QColor(128, 255, 255));
        QCOMPARE(f->member(147)->backColor(), QColor(128, 255, 255));

        // dekveld leaves only the axes readable. 101 cells minus 20 axes gives the 81 visible
        // covers, and covers 101 and 200 stay hidden because they would lie over axis cells.
        f->dekveld();
        QCOMPARE(seenNumbers(f), axes());
        int covers = 0;
        for (int i = 101; i <= 200; ++i)
            covers += f->member(i)->isVisible() ? 1 : 0;
        QCOMPARE(covers, 81);
        QVERIFY(!f->member(101)->isVisible());
        QVERIFY(!f->member(200)->isVisible());

        // herstelveld is a reset that leaves the covers in place; only verwijderdekking lays all
        // 101 numbers bare again.
        f->herstelveld(); // leaves the covers
        QCOMPARE(seenNumbers(f), axes());
        f->verwijderdekking();
        QCOMPARE(seenNumbers(f).size(), 101);
    }

    void optionBuildIsOneExclusiveGroup()
    {
        QWidget window;
        window.resize(800, 600);
        HundredField *f = HundredField::makeOptionField(&window, 480, 1800);
        f->verwijderdekking();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QList<int> reported;
        // The clicked signal reports each click, including a click on the member already chosen.
        // This is why the count reaches 3 after the second click on 52.
        connect(f, &HundredField::clicked, [&](int i) { reported.append(i); });

        rbtest::click(f->member(47));
        rbtest::click(f->member(52));
        QCOMPARE(reported, (QList<int>{47, 52}));
        QCOMPARE(f->chosenIndex(), 52);
        QVERIFY(!f->member(47)->isChosen());
        rbtest::click(f->member(52)); // the chosen one stays chosen and reports again
        QCOMPARE(f->chosenIndex(), 52);
        QCOMPARE(reported.size(), 3);

        f->dekveld();
        rbtest::click(f->member(152)); // a cover is a member of the same group
        QCOMPARE(reported.last(), 152);
        QCOMPARE(f->chosenIndex(), 152);
        // Removing the covers drops a choice made on a cover without a report, so chosenIndex
        // falls back to -1 while reported stays at 4.
        f->verwijderdekking(); // releases the cover silently
        QCOMPARE(f->chosenIndex(), -1);
        rbtest::click(f->member(3));
        // herstelveld clears the choice of cell 3 without a report: five clicks give five reports,
        // and the reset adds none.
        f->herstelveld();
        QCOMPARE(f->chosenIndex(), -1);
        QCOMPARE(reported.size(), 5);
    }

    void labelBuild()
    {
        QWidget window;
        auto *frame = new rb::Frame(&window);
        frame->setGeometry(rb::twRect(4920, 480, 5415, 5655));
        HundredField *f = HundredField::makeLabelField(frame, 240, 720, HundredField::Numbers::Axes);
        // The label build uses the same place rule with 480-twip steps, relative to the frame.
        // Cell 0 lies above cell 10 at x 240 + 9 * 480 = 4560 and y 720 - 480 = 240.
        QCOMPARE(f->label(0)->geometry(), rb::twRect(4560, 240, 555, 495));
        QCOMPARE(f->label(11)->geometry(), rb::twRect(240, 1200, 555, 495));
        QCOMPARE(f->label(100)->objectName(), QStringLiteral("lbl100veld(100)"));
        QCOMPARE(f->backColor(5), QColor(128, 128, 128));
        QVERIFY(f->label(5)->hasBorder());
        for (int n = 0; n <= 100; ++n)
            QCOMPARE(f->caption(n), axes().contains(n) ? QString::number(n) : QString());
        f->number(HundredField::Numbers::All);
        QCOMPARE(f->caption(47), QStringLiteral("47"));
        f->number(HundredField::Numbers::None);
        QCOMPARE(f->caption(10), QString());
        // The label build has labels but no option members, so member() gives null here.
        QVERIFY(!f->member(0));
    }

    void toonafstand_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("hovered");
        QTest::addColumn<QString>("hint");
        QTest::newRow("over the start cell") << 23 << 23 << "0";
        QTest::newRow("one step right") << 23 << 24 << "1";
        QTest::newRow("one row down") << 23 << 33 << "10";
        QTest::newRow("left in the row") << 23 << 18 << "-5";
        QTest::newRow("a row above") << 47 << 38 << "-9";
        QTest::newRow("start 100, cell 1") << 100 << 1 << "-99";
        QTest::newRow("start 0, cell 58") << 0 << 58 << "58";
        QTest::newRow("start 0, cell 100") << 0 << 100 << "100";
        QTest::newRow("start 100, cell 0") << 100 << 0 << "-100";
        QTest::newRow("start 98, cell 0") << 98 << 0 << "-98";
    }
    // toonafstand writes hovered minus start, read from the two captions, into the label. For
    // example, start 47 and hovered 38 give 38 - 47 = -9, and the old caption is replaced.
    void toonafstand()
    {
        QFETCH(int, start);
        QFETCH(int, hovered);
        QFETCH(QString, hint);
        QWidget window;
        HundredField *f = HundredField::makeOptionField(&window, 1680, 1800);
        rb::Label label(&window);
        label.setCaption(QStringLiteral("old"));
        rb::toonafstand(*f, start, hovered, &label);
        QCOMPARE(label.caption(), hint);
    }

    // The hint keeps its previous text when either caption is blank or no number, or when the
    // hovered cell does not exist.
    void toonafstandKeepsTheHintWhenACaptionIsNoNumber()
    {
        QWidget window;
        auto *frame = new rb::Frame(&window);
        HundredField *f = HundredField::makeLabelField(frame, 240, 720, HundredField::Numbers::Axes);
        rb::Label label(&window);
        label.setCaption(QStringLiteral("7"));
        rb::toonafstand(*f, 5, 47, &label); // cell 47 is blank
        QCOMPARE(label.caption(), QStringLiteral("7"));
        f->setCaption(47, QStringLiteral("x"));
        rb::toonafstand(*f, 47, 5, &label);
        QCOMPARE(label.caption(), QStringLiteral("7"));
        rb::toonafstand(*f, 5, 150, &label); // no such cell
        QCOMPARE(label.caption(), QStringLiteral("7"));
        // afstandtekst writes fractions with a decimal comma.
        QCOMPARE(rb::afstandtekst(-2.5), QStringLiteral("-2,5"));
    }
};

REKENBORD_TEST_MAIN(TestHundredField)
#include "tst_hundredfield.moc"
