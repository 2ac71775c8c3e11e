// "TE hakselaar" driven as a child uses it: tens are clicked away, the top
// bar is chopped, the units are crossed out and the difference is checked.

#include "exercises/tensunits/frmhakselaarTE.h"
#include "support/chopper.h"

using namespace rbtest;

namespace {

// kRight and kWrong are the exact colours the verdict label takes for a right and a wrong answer.
const QColor kRight(0, 147, 0), kWrong(234, 0, 0);

// The order is last bar, units, tens, which is the order START consumes them. The tens come from
// five values starting at 1, and the subtrahend is tens × 10 + units, so draws(5, 3, 2) gives 60 -
// 23.
QList<double> draws(int last, int units, int tens)
{
    using rb::rnd::forRange;
    return {forRange(last, 9, 1), forRange(units, 9, 1), forRange(tens, 5, 1)};
}

// Opens the exercise from the board's "cmdhakTE" button.
struct Open : ChopperWindow<frmhakselaarTE>
{
    explicit Open(ProgramFixture &f) : ChopperWindow(f, "cmdhakTE") {}
    // Joins the eight captions of both sums with "|". The first four are the given sum. The last
    // four are the sum after tens are taken: the top number less those tens, minus the units.
    // Before START the band reads "|-||=||-||=": empty numbers between the fixed signs.
    QString band() const
    {
        QStringList parts;
        for (const char *l : {"lblgetal1", "lblmin", "lblgetal2", "lblgelijk", "lblgetal2b", "lblmin2", "lblgetal2c",
                              "lblgelijk2"})
            parts << caption(QString::fromLatin1(l));
        return parts.join(QLatin1Char('|'));
    }
    // True only when all three arrow lines show. The arrow appears once the first ten is taken and
    // goes at the chop.
    bool arrow() const { return visible("lijnpijl1") && visible("lijnpijl2") && visible("lijnpijl3"); }
    void start(int last, int units, int tens)
    {
        f.script(draws(last, units, tens));
        click(w->Command1);
    }
    // Clicking a remaining bar takes that ten away. For bar 0 this is the top-bar behaviour
    // checked in dropsOnBarsPutTheTopBarAway.
    void takeAway(int bar) { click(w->cmd10[bar]); }
};

} // namespace

class TestFrmhakselaarTE : public QObject
{
    Q_OBJECT
private slots:
    // The opening state matches frmhakselaar, except that no Image2 logo exists and cmdmin has its
    // own place.
    void opensIdle()
    {
        ProgramFixture f;
        Open o(f);
        QVERIFY(o.w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmhakselaarTE"});
        QCOMPARE(o.w->caption(), QStringLiteral("TE hakselaar"));
        QCOMPARE(o.w->size(), QSize(792, 527));
        QCOMPARE(o.buttons(), (QStringList{"Command1", "cmdstop"}));
        QCOMPARE(o.band(), QStringLiteral("|-||=||-||="));
        QCOMPARE(o.box->text(), QStringLiteral("?"));
        QVERIFY(!o.box->isEnabled());
        QVERIFY(!o.visible("lblmem"));
        QVERIFY(!o.w->findChild<QWidget *>("Image2")); // no logo here
        QCOMPARE(o.w->cmd10[8]->geometry(), rb::twRect(240, 5775, 4815, 375));
        QCOMPARE(o.w->cmdmin->geometry(), rb::twRect(5520, 5760, 1575, 975));
    }

    // 60 - 23: six bars and an expected 37. The instruction asks for two tens, and focus goes to
    // bar 1.
    void aWholeExercise()
    {
        ProgramFixture f;
        Open o(f);
        o.start(5, 3, 2);
        QCOMPARE(o.band(), QStringLiteral("60|-|23|=||-||="));
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("XXXXXX----"));
        QVERIFY(!o.arrow());
        QCOMPARE(o.caption("lblmem"), QStringLiteral(" klik 2\r\n tienen weg"));
        QVERIFY(o.visible("lblmem"));
        QCOMPARE(o.buttons(), QStringList());
        QCOMPARE(o.w->focusWidget(), o.w->cmd10[1]);
        QCOMPARE(o.caption("lbluitkomst"), QStringLiteral("37"));

        // Taking bar 5 makes the second sum 50 - 3. The tens move from the subtrahend to the top
        // number, and the instruction gives way to the arrow.
        o.takeAway(5);
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("XXXXX-----"));
        QCOMPARE(o.band(), QStringLiteral("60|-|23|=|50|-|3|="));
        QVERIFY(!o.visible("lblmem"));
        QVERIFY(o.arrow());
        o.takeAway(4);
        QCOMPARE(o.band(), QStringLiteral("60|-|23|=|40|-|3|="));

        // The chop removes bar 0, leaving bars 1 to 3 and all ten squares. Unlike frmhakselaar,
        // focus is not moved to cmdmin.
        o.chop();
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("-XXX------"));
        QVERIFY(!o.arrow());
        QCOMPARE(o.group("shp1", 10), QStringLiteral("XXXXXXXXXX"));
        QCOMPARE(o.w->cmdmin->caption(), QStringLiteral(" - 3"));
        QVERIFY(o.w->focusWidget() != o.w->cmdmin); // no focus here
        QCOMPARE(o.buttons(), QStringList{"cmdmin"});

        // Three crossed squares leave seven, and 30 + 7 = 37.
        click(o.w->cmdmin);
        QCOMPARE(o.group("lijnmin1", 10), QStringLiteral("XXX-------"));
        QCOMPARE(o.buttons(), QStringList{"cmdcontrole"});
        QCOMPARE(o.caption("lblvul"), QStringLiteral("vul in"));
        // Draws reward figure 7, the last of the eight.
        f.script({rb::rnd::forRange(7, 8, 0)});
        type(o.box, QStringLiteral("37"));
        click(o.w->cmdcontrole);
        QCOMPARE(o.caption("lblmemo"), QStringLiteral("prima\r\n60 - 23 = 37"));
        QCOMPARE(o.w->lblmemo->backColor(), kRight);
        QCOMPARE(o.group("imgpop", 8), QStringLiteral("-------X"));
        QCOMPARE(o.buttons(), (QStringList{"Command1", "cmdstop"}));
        QVERIFY(!o.box->isEnabled());
        QCOMPARE(o.caption("lblvul"), QString());
    }

    // Checks that every change to the box text shows cmdcontrole again, including the emptying the
    // program does on a click. This is proved by hiding the button by hand before each change. 50
    // - 16 comes from last bar 4, units 6 and one ten.
    void theCheckButtonFollowsEveryChangeOfTheBox()
    {
        ProgramFixture f;
        Open o(f);
        o.start(4, 6, 1);
        o.chop();
        click(o.w->cmdmin);
        QVERIFY(o.visible("cmdcontrole"));
        o.w->cmdcontrole->hide(); // as if hidden: the next change shows it again
        type(o.box, QStringLiteral("4"));
        QVERIFY(o.visible("cmdcontrole"));
        o.w->cmdcontrole->hide();
        click(o.box); // emptied by the program: a change as well
        QVERIFY(o.visible("cmdcontrole"));
        // An empty box is written as "0" before judging, so it is wrong against 34.
        click(o.w->cmdcontrole); // an empty box becomes "0" and is wrong
        QCOMPARE(o.box->text(), QStringLiteral("0"));
        QCOMPARE(o.caption("lblmemo"), QStringLiteral("fout\r\n50 - 16 = 34"));
        QVERIFY(!o.visible("cmdcontrole"));
        // START empties the box (a change) and hides the button at its end.
        o.start(4, 6, 1);
        QVERIFY(!o.visible("cmdcontrole"));
    }

    // A single ten reads "tien" and more read "tienen". When the drawn last bar is not above the
    // tens, it becomes one above them. draws(3, 1, 4) gives last bar 5 and 60 - 41, draws(2, 4, 2)
    // gives 3 and 40 - 24, and draws(1, 1, 1) gives 2 and 30 - 11.
    void theInstruction_data()
    {
        QTest::addColumn<QList<double>>("draw");
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("bars");
        QTest::newRow("one ten") << draws(6, 5, 1) << " klik 1\r\n tien weg" << "70|-|15|=||-||=" << "XXXXXXX---";
        QTest::newRow("five tens") << draws(9, 9, 5) << " klik 5\r\n tienen weg" << "100|-|59|=||-||="
                                   << "XXXXXXXXXX";
        QTest::newRow("raised to two tens more") << draws(3, 1, 4) << " klik 4\r\n tienen weg" << "60|-|41|=||-||="
                                                 << "XXXXXX----";
        QTest::newRow("equal is raised too") << draws(2, 4, 2) << " klik 2\r\n tienen weg" << "40|-|24|=||-||="
                                             << "XXXX------";
        QTest::newRow("smallest") << draws(1, 1, 1) << " klik 1\r\n tien weg" << "30|-|11|=||-||=" << "XXX-------";
    }
    void theInstruction()
    {
        QFETCH(QList<double>, draw);
        QFETCH(QString, instruction);
        QFETCH(QString, band);
        QFETCH(QString, bars);
        ProgramFixture f;
        Open o(f);
        f.script(draw);
        click(o.w->Command1);
        QCOMPARE(o.caption("lblmem"), instruction);
        QCOMPARE(o.band(), band);
        QCOMPARE(o.group("cmd10", 10), bars);
        // This holds for every row, so a bar always stays above the tens to be taken.
        QVERIFY(o.w->laatstestaaf > o.w->tienenweg);
    }

    // The number of bars taken and the top number then shown in the second sum. With none taken it
    // stays empty, and taking more than asked keeps subtracting: four taken from 60 leaves 20.
    void moreOrFewerBarsThanAsked_data()
    {
        QTest::addColumn<int>("taken");
        QTest::addColumn<QString>("rest");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("fewer") << 1 << "50";
        QTest::newRow("as asked") << 2 << "40";
        QTest::newRow("more") << 4 << "20";
    }
    void moreOrFewerBarsThanAsked()
    {
        QFETCH(int, taken);
        QFETCH(QString, rest);
        ProgramFixture f;
        Open o(f);
        o.start(5, 3, 2); // 60 - 23
        // Takes bars from the bottom, 5 down to 2, leaving the top bar for the chop.
        for (int i = 0; i < taken; ++i)
            o.takeAway(5 - i);
        QCOMPARE(o.caption("lblgetal2b"), rest);
        o.chop();
        f.script({0.0});
        o.answer(QStringLiteral("37")); // judged against 60 - 23 whatever was taken
        QCOMPARE(o.w->lblmemo->backColor(), kRight);
        QCOMPARE(o.caption("lblmemo"), QStringLiteral("prima\r\n60 - 23 = 37"));
    }

    // Unlike frmhakselaar, a press and release of bar 0 on itself, or a drop of it on another bar,
    // removes it without a chop. Taking any ten brings it back.
    void dropsOnBarsPutTheTopBarAway()
    {
        ProgramFixture f;
        Open o(f);
        o.start(5, 3, 2);
        // Pressed and released on itself: gone, without a chop.
        click(o.w->cmd10[0]);
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("-XXXXX----"));
        QCOMPARE(o.group("shp1", 10), QStringLiteral("----------"));
        QCOMPARE(o.buttons(), QStringList());
        // A click on a remaining bar takes that ten and brings the top bar back.
        o.takeAway(3);
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("XXX-XX----"));
        QCOMPARE(o.caption("lblgetal2b"), QStringLiteral("50"));
        // Dragged onto another bar: gone again.
        pressMouse(o.w->cmd10[0]);
        moveHeld(o.w->cmd10[4]);
        releaseMouse(o.w->cmd10[4]);
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("-XX-XX----"));
        QCOMPARE(o.group("shp1", 10), QStringLiteral("----------"));
    }

    // Let go over the chipper without a further move: the chop hid the
    // dragged bar, yet the outline goes at the release and the next drag
    // works as the first.
    void theReleaseEndsTheDragOverTheChipper()
    {
        ProgramFixture f;
        Open o(f);
        o.start(5, 3, 2); // 60 - 23
        QWidget *outline = ctl(o.w, "dragOutline");
        pressMouse(o.w->cmd10[0]);
        moveHeld(o.w->imghakselaar);
        // Entering the chipper chops at once, so the count of remaining bars already excludes bar
        // 0 before the release.
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("-XXXXX----"));
        QVERIFY(outline->isVisible());
        releaseMouse(o.w->imghakselaar);
        QVERIFY(!outline->isVisible());
        QVERIFY(!o.w->drag->isDragging());
        // A ten taken away brings the top bar back; dragged onto a bar it goes.
        o.takeAway(5);
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("XXXXX-----"));
        pressMouse(o.w->cmd10[0]);
        // A press on the restored bar 0 starts a fresh drag, whose outline shows straight away.
        QVERIFY(outline->isVisible());
        moveHeld(o.w->cmd10[3]);
        releaseMouse(o.w->cmd10[3]);
        QVERIFY(!outline->isVisible());
        QVERIFY(!o.w->drag->isDragging());
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("-XXXX-----"));
        f.script({0.0});
        o.answer(QStringLiteral("37"));
        QCOMPARE(o.w->lblmemo->backColor(), kRight);
    }

    // Follows 50 - 18 with a chop made before any ten is taken.
    void tensBeforeAndAfterTheChop()
    {
        ProgramFixture f;
        Open o(f);
        o.start(4, 8, 1); // 50 - 18
        o.chop(); // before any ten is taken: the instruction stays, covered
        QVERIFY(o.visible("lblmem"));
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("-XXXX-----"));
        // Taking a ten after the chop hides the instruction and restores bar 0. The second sum
        // becomes 40 - 8.
        o.takeAway(4); // after the chop: bar 0 is back for a second chop
        QVERIFY(!o.visible("lblmem"));
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("XXXX------"));
        QCOMPARE(o.band(), QStringLiteral("50|-|18|=|40|-|8|="));
        click(o.w->cmdmin);
        // Eight squares are crossed out, leaving two, and 30 + 2 = 32. A second chop repeats " -
        // 8" and crossing out again adds no lines.
        QCOMPARE(o.group("lijnmin1", 10), QStringLiteral("XXXXXXXX--"));
        o.chop();
        QCOMPARE(o.w->cmdmin->caption(), QStringLiteral(" - 8"));
        click(o.w->cmdmin);
        QCOMPARE(o.group("lijnmin1", 10), QStringLiteral("XXXXXXXX--"));
        type(o.box, QStringLiteral("32"));
        f.script({0.0});
        click(o.w->cmdcontrole);
        QCOMPARE(o.w->lblmemo->backColor(), kRight);
    }

    // Both lower bars are taken, so only bar 0 remains and the second sum is 10 - 5.
    void theTopBarIsNeverLostForGood()
    {
        ProgramFixture f;
        Open o(f);
        o.start(2, 5, 1); // 30 - 15: bars 0, 1 and 2
        o.takeAway(1);
        o.takeAway(2);
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("X---------"));
        QCOMPARE(o.band(), QStringLiteral("30|-|15|=|10|-|5|="));
        // With no other bar left, clicking bar 0 keeps it shown. The chop that follows still leads
        // to a right 15.
        click(o.w->cmd10[0]); // nothing could bring it back: it stays
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("X---------"));
        o.chop();
        o.answer(QStringLiteral("15"));
        QCOMPARE(o.w->lblmemo->backColor(), kRight);
        QCOMPARE(o.buttons(), (QStringList{"Command1", "cmdstop"}));
    }

    // A wrong 30 shows the true 38. In the second round the chop comes before any ten is taken, so
    // the instruction stays up through the check.
    void stopKeepsTheInstruction()
    {
        ProgramFixture f;
        Open o(f);
        o.start(6, 2, 3); // 70 - 32
        o.takeAway(6);
        o.chop();
        o.answer(QStringLiteral("30"));
        QCOMPARE(o.w->lblmemo->backColor(), kWrong);
        QCOMPARE(o.caption("lblmemo"), QStringLiteral("fout\r\n70 - 32 = 38"));
        o.start(6, 2, 3);
        o.chop(); // the instruction stays up to the check
        o.answer(QStringLiteral("38"));
        QVERIFY(o.visible("lblmem"));
        click(o.w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        click(ctl(o.board, "cmdhakTE"));
        // After STOP and reopening, the sums are cleared but the instruction still asks for the
        // three tens of the last exercise.
        QCOMPARE(o.band(), QStringLiteral("|-||=||-||="));
        QVERIFY(o.visible("lblmem"));
        QCOMPARE(o.caption("lblmem"), QStringLiteral(" klik 3\r\n tienen weg"));
        QCOMPARE(o.buttons(), (QStringList{"Command1", "cmdstop"}));
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("----------"));
        QVERIFY(!o.visible("lblmemo"));
        QCOMPARE(o.box->text(), QString());
    }
};

REKENBORD_TEST_MAIN(TestFrmhakselaarTE)
#include "tst_frmhakselaarTE.moc"
