// "hakseltien" driven as a child uses it: the top bar is dragged onto the
// wood chipper, the units are crossed out and the difference is typed and
// checked.

#include "exercises/tensunits/frmhakselaar.h"
#include "support/chopper.h"

using namespace rbtest;

namespace {

const QColor kRight(0, 147, 0), kWrong(234, 0, 0);

double bars(int last) { return rb::rnd::forRange(last, 9, 1); }
double units(int e) { return rb::rnd::forRange(e, 9, 1); }
double pop(int k) { return rb::rnd::forRange(k, 8, 0); }

// Opens the exercise from the board's "cmdhakselaar" button and adds shortcuts that the tests
// below share.
struct Open : ChopperWindow<frmhakselaar>
{
    explicit Open(ProgramFixture &f) : ChopperWindow(f, "cmdhakselaar") {}
    // Reads the three arrow lines as one pattern: "XXX" while they show, "---" before START and
    // after a chop.
    QString arrow() const { return visibleMarks({"lijnpijl1", "lijnpijl2", "lijnpijl3"}); }
    // The click consumes the scripted draws in this order, last bar first and then units. Swapping
    // them would change both numbers of the sum.
    void start(int last, int e)
    {
        f.script({bars(last), units(e)});
        click(w->Command1);
    }
    // Bar 0 is the top bar, the one the child drags onto the chipper. The other indices are the
    // tens below it.
    QWidget *bar(int i) { return w->cmd10[i]; }
};

} // namespace

class TestFrmhakselaar : public QObject
{
    Q_OBJECT
private slots:
    // Before START the box shows a disabled "?", and no bars, squares, arrow or verdict are
    // visible. Only START and STOP are offered, and the layout is fixed by size, geometry and
    // picture checks.
    void opensIdle()
    {
        ProgramFixture f;
        Open o(f);
        QVERIFY(o.w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmhakselaar"});
        QCOMPARE(o.w->caption(), QStringLiteral("hakseltien"));
        QCOMPARE(o.w->size(), QSize(792, 527));
        QVERIFY(centredAcross(o.w));
        QCOMPARE(o.buttons(), (QStringList{"Command1", "cmdstop"}));
        QCOMPARE(o.box->text(), QStringLiteral("?"));
        QVERIFY(!o.box->isEnabled());
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("----------"));
        QCOMPARE(o.group("shp1", 10), QStringLiteral("----------"));
        QCOMPARE(o.arrow(), QStringLiteral("---"));
        QVERIFY(!o.visible("lblmemo") && !o.visible("shppop"));
        QCOMPARE(o.caption("lblmin"), QStringLiteral("-"));
        QCOMPARE(o.caption("Label1"), QStringLiteral("="));
        QCOMPARE(o.w->cmd10[9]->geometry(), rb::twRect(240, 6360, 4815, 495));
        QCOMPARE(o.w->imghakselaar->picture().size(), QSize(250, 209));
        QCOMPARE(ctl<rb::Picture>(o.w, "imgpop(4)")->size(), QSize(91, 78));
    }

    // Each inFront(a, b) requires a to be drawn over b, so overlapping controls stay visible where
    // they overlap.
    void stacking()
    {
        ProgramFixture f;
        Open o(f);
        QVERIFY(o.inFront("lblmemo", "shppop"));
        for (int k = 0; k < 8; ++k)
            QVERIFY(o.inFront(QStringLiteral("imgpop(%1)").arg(k), "shppop"));
        for (int k = 0; k < 10; ++k) {
            // Crossing line k lies over square 9 - k, so the lines count from the right. Seven
            // crossed squares therefore read "XXXXXXX---" in lijnmin1, covering squares 9 down to
            // 3.
            QVERIFY(o.inFront(QStringLiteral("lijnmin1(%1)").arg(k), QStringLiteral("shp1(%1)").arg(9 - k)));
            QVERIFY(o.inFront(QStringLiteral("shp1(%1)").arg(k), "Shape2"));
        }
        for (const char *l : {"lijnpijl1", "lijnpijl2", "lijnpijl3"})
            QVERIFY(o.inFront(l, "imghakselaar"));
        QVERIFY(o.inFront("imghakselaar", "Shape1"));
        for (const char *l : {"lblgetal1", "lblmin", "lblgetal2", "Label1", "lblvul"})
            QVERIFY(o.inFront(l, "Shape3"));
        QVERIFY(o.inFront("Image2", "Shape4"));
    }

    // Follows 40 - 7 from START to the verdict, then checks that the next START undoes everything
    // the verdict showed.
    void aWholeExercise()
    {
        ProgramFixture f;
        Open o(f);
        // Last bar 3 means four bars, 4 × 10 = 40, and the units are 7. While the exercise runs,
        // no command button shows and the box is empty and disabled.
        o.start(3, 7);
        QCOMPARE(o.caption("lblgetal1"), QStringLiteral("40"));
        QCOMPARE(o.caption("lblgetal2"), QStringLiteral("7"));
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("XXXX------"));
        QCOMPARE(o.arrow(), QStringLiteral("XXX"));
        QCOMPARE(o.buttons(), QStringList());
        QCOMPARE(o.box->text(), QString());
        QVERIFY(!o.box->isEnabled());

        // Pressing the top bar and letting go changes nothing.
        click(o.bar(0));
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("XXXX------"));
        QCOMPARE(o.group("shp1", 10), QStringLiteral("----------"));

        // Dragged onto the chipper it is chopped at once, before any drop.
        pressMouse(o.bar(0), QPoint(300, 10));
        QVERIFY(o.w->drag->isDragging());
        moveHeld(o.w->cmd10[2]);
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("XXXX------"));
        moveHeld(o.w->imghakselaar, QPoint(20, 20));
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("-XXX------"));
        QCOMPARE(o.arrow(), QStringLiteral("---"));
        QCOMPARE(o.group("shp1", 10), QStringLiteral("XXXXXXXXXX"));
        QCOMPARE(o.buttons(), QStringList{"cmdmin"});
        // The caption carries the units to subtract, and focus moves to the button so the next key
        // press reaches it.
        QCOMPARE(o.w->cmdmin->caption(), QStringLiteral(" - 7"));
        QCOMPARE(o.w->focusWidget(), o.w->cmdmin);
        // Releasing far from the chipper ends the drag but does not undo the chop.
        releaseMouse(&*o.w, QPoint(300, 300));
        QVERIFY(!o.w->drag->isDragging());
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("-XXX------"));

        // The minus button crosses out seven squares, from the right.
        click(o.w->cmdmin);
        // Three tens and three squares remain, which makes 33. The box is then enabled, empty and
        // focused, with "vul in" as its hint.
        QCOMPARE(o.group("lijnmin1", 10), QStringLiteral("XXXXXXX---"));
        QVERIFY(o.box->isEnabled());
        QCOMPARE(o.box->text(), QString());
        QCOMPARE(o.w->focusWidget(), o.box);
        QCOMPARE(o.buttons(), QStringList{"cmdcontrole"});
        QCOMPARE(o.caption("lblvul"), QStringLiteral("vul in"));

        // Queued before the check because only a right answer draws a figure. pop(5) makes
        // imgpop(5) the one that appears.
        f.script({pop(5)});
        type(o.box, QStringLiteral("33"));
        click(o.w->cmdcontrole);
        // The verdict is "prima" or "fout", then CRLF, then the sum with its true result.
        QCOMPARE(o.caption("lblmemo"), QStringLiteral("prima\r\n40 - 7 = 33"));
        QVERIFY(o.visible("lblmemo") && o.visible("shppop"));
        QCOMPARE(o.w->lblmemo->backColor(), kRight);
        QCOMPARE(o.w->shppop->fillColor(), kRight);
        QCOMPARE(o.group("imgpop", 8), QStringLiteral("-----X--"));
        // After the check, START and STOP return. The box is disabled but keeps the typed answer
        // until the next START.
        QCOMPARE(o.buttons(), (QStringList{"Command1", "cmdstop"}));
        QCOMPARE(o.caption("lblvul"), QString());
        QVERIFY(!o.box->isEnabled());
        QCOMPARE(o.box->text(), QStringLiteral("33"));

        // The next START clears the verdict.
        o.start(1, 1);
        QCOMPARE(o.group("imgpop", 8), QStringLiteral("--------"));
        QVERIFY(!o.visible("lblmemo") && !o.visible("shppop"));
        // The verdict is only hidden, not recoloured, so its shape still has the right-answer
        // fill.
        QCOMPARE(o.w->shppop->fillColor(), kRight);
        QCOMPARE(o.group("shp1", 10), QStringLiteral("----------"));
        QCOMPARE(o.group("lijnmin1", 10), QStringLiteral("----------"));
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("XX--------"));
        QCOMPARE(o.caption("lblgetal1"), QStringLiteral("20"));
    }

    // Only the exact text "33" is right. An empty box and letters are rewritten to "0" before
    // judging. A leading zero, blanks, a comma decimal, a plus sign and a twenty-digit number stay
    // as typed and are wrong, so the answer is compared as text rather than by value.
    void answersAreComparedAsText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("right");
        QTest::newRow("the digits") << "33" << "33" << true;
        QTest::newRow("leading blank") << " 33" << " 33" << false;
        QTest::newRow("trailing blank") << "33 " << "33 " << false;
        QTest::newRow("leading zero") << "033" << "033" << false;
        QTest::newRow("decimals") << "33,0" << "33,0" << false;
        QTest::newRow("plus sign") << "+33" << "+33" << false;
        QTest::newRow("another number") << "34" << "34" << false;
        QTest::newRow("empty") << "" << "0" << false;
        QTest::newRow("letters") << "drie" << "0" << false;
        QTest::newRow("huge") << "99999999999999999999" << "99999999999999999999" << false;
    }
    // Each row runs 40 - 7 through the chop and then answers it. pop(0) is queued so a right
    // answer shows figure 0. The memo gives the true sum whatever was typed.
    void answersAreComparedAsText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, right);
        ProgramFixture f;
        Open o(f);
        o.start(3, 7);
        o.chop();
        f.script({pop(0)});
        o.answer(typed);
        QCOMPARE(o.box->text(), shown);
        QCOMPARE(o.w->lblmemo->backColor(), right ? kRight : kWrong);
        QCOMPARE(o.caption("lblmemo"), (right ? QStringLiteral("prima") : QStringLiteral("fout"))
                                        + QStringLiteral("\r\n40 - 7 = 33"));
        QCOMPARE(o.group("imgpop", 8), right ? QStringLiteral("X-------") : QStringLiteral("--------"));
    }

    // Let go over the chipper without a further move: the chop hid the
    // dragged bar, yet the outline goes at the release and the next drag
    // works as the first.
    void theReleaseEndsTheDragOverTheChipper()
    {
        // The outline widget belongs to the drag, so its visibility shows whether the drag is
        // still alive after the release.
        ProgramFixture f;
        Open o(f);
        o.start(3, 7);
        QWidget *outline = ctl(o.w, "dragOutline");
        // Two rounds prove that after a release over the chipper the second drag chops exactly
        // like the first.
        for (int round = 0; round < 2; ++round) {
            pressMouse(o.bar(0));
            moveHeld(o.w->imghakselaar);
            QCOMPARE(o.group("cmd10", 10), QStringLiteral("-XXX------"));
            QVERIFY(outline->isVisible());
            releaseMouse(o.w->imghakselaar);
            QVERIFY(!outline->isVisible());
            QVERIFY(!o.w->drag->isDragging());
            // A remaining bar brings the top bar back.
            click(o.bar(2));
            QCOMPARE(o.group("cmd10", 10), QStringLiteral("XXXX------"));
        }
        // After the rounds a chop still arms cmdmin with the units, and seven squares are crossed
        // out as before.
        o.chop();
        click(o.w->cmdmin);
        QCOMPARE(o.group("lijnmin1", 10), QStringLiteral("XXXXXXX---"));
    }

    // Once the bar has entered the chipper the chop counts. Moving out again and dropping on a bar
    // does not bring bar 0 back, and the drag's current target simply follows the pointer.
    void aDragThatLeavesTheChopperAndDropsOnABar()
    {
        ProgramFixture f;
        Open o(f);
        o.start(5, 2);
        pressMouse(o.bar(0));
        moveHeld(o.w->imghakselaar);
        moveHeld(o.w->cmd10[4]); // off the chipper again
        QCOMPARE(o.w->drag->current(), o.w->cmd10[4]);
        releaseMouse(o.w->cmd10[4]); // a drop on a bar changes nothing
        // Last bar 5 gives bars 0 to 5, and the chop removed only bar 0.
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("-XXXXX----"));
        QCOMPARE(o.group("shp1", 10), QStringLiteral("XXXXXXXXXX"));
        QCOMPARE(o.buttons(), QStringList{"cmdmin"});
    }

    // Without passing the chipper, a drop on bar 3 leaves all six bars, shows no squares and
    // offers no button.
    void aDropOnABarWithoutTheChopper()
    {
        ProgramFixture f;
        Open o(f);
        o.start(5, 2);
        pressMouse(o.bar(0));
        moveHeld(o.w->cmd10[3]);
        releaseMouse(o.w->cmd10[3]);
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("XXXXXX----"));
        QCOMPARE(o.group("shp1", 10), QStringLiteral("----------"));
        QCOMPARE(o.buttons(), QStringList());
        // The bars below the top one were never pressed.
        QVERIFY(!o.w->cmd10[3]->isDown());
    }

    // Works through 50 - 3, with bars 0 to 4.
    void aRemainingBarBringsTheTopBarBack()
    {
        ProgramFixture f;
        Open o(f);
        o.start(4, 3);
        o.chop();
        // The click restores bar 0 while the clicked bar 2 stays shown. This differs from
        // frmhakselaarTE, where a click takes the ten away.
        click(o.w->cmd10[2]);
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("XXXXX-----")); // bar 2 stays
        click(o.w->cmdmin);
        QCOMPARE(o.group("lijnmin1", 10), QStringLiteral("XXX-------"));
        // Chopped again: the same caption, the same squares crossed out.
        o.chop();
        QCOMPARE(o.w->cmdmin->caption(), QStringLiteral(" - 3"));
        // A second chop leaves cmdcontrole shown beside cmdmin. Crossing out again does not add
        // more lines than the units.
        QCOMPARE(o.buttons(), (QStringList{"cmdcontrole", "cmdmin"}));
        click(o.w->cmdmin);
        QCOMPARE(o.group("lijnmin1", 10), QStringLiteral("XXX-------"));
        type(o.box, QStringLiteral("47"));
        click(o.box); // a click empties the box
        QCOMPARE(o.box->text(), QString());
        type(o.box, QStringLiteral("47"));
        click(o.w->cmdcontrole);
        QCOMPARE(o.caption("lblmemo"), QStringLiteral("prima\r\n50 - 3 = 47"));
    }

    // Covers the ends of both ranges: 20 - 9 = 11 with two bars, and 100 - 1 = 99 with all ten
    // bars. lbluitkomst holds the expected result.
    void theSmallestAndLargestExercises()
    {
        ProgramFixture f;
        Open o(f);
        o.start(1, 9);
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("XX--------"));
        QCOMPARE(o.caption("lbluitkomst"), QStringLiteral("11"));
        o.chop();
        o.answer(QStringLiteral("11"));
        QCOMPARE(o.w->lblmemo->backColor(), kRight);
        // Raw draws: 0.999999 lands on the highest last bar, 9, and 0.0 on the lowest unit count,
        // 1.
        f.script({0.999999, 0.0});
        click(o.w->Command1);
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("XXXXXXXXXX"));
        QCOMPARE(o.caption("lblgetal1"), QStringLiteral("100"));
        QCOMPARE(o.caption("lbluitkomst"), QStringLiteral("99"));
        o.chop();
        // A wrong 98 still shows the true result, 99, in the verdict.
        o.answer(QStringLiteral("98"));
        QCOMPARE(o.caption("lblmemo"), QStringLiteral("fout\r\n100 - 1 = 99"));
    }

    // STOP leaves for frmkiesbasis with the main window still disabled. Reopening from the board
    // shows the form reset to its opening state, with empty numbers and box.
    void stopClearsTheExercise()
    {
        ProgramFixture f;
        Open o(f);
        o.start(6, 4);
        o.chop();
        o.answer(QStringLiteral("66"));
        click(o.w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        click(ctl(o.board, "cmdhakselaar"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmhakselaar"});
        QCOMPARE(o.buttons(), (QStringList{"Command1", "cmdstop"}));
        QCOMPARE(o.group("cmd10", 10), QStringLiteral("----------"));
        QCOMPARE(o.group("shp1", 10), QStringLiteral("----------"));
        QCOMPARE(o.group("lijnmin1", 10), QStringLiteral("----------"));
        QCOMPARE(o.arrow(), QStringLiteral("---"));
        QVERIFY(!o.visible("lblmemo") && !o.visible("shppop"));
        QCOMPARE(o.caption("lblgetal1"), QString());
        QCOMPARE(o.caption("lblgetal2"), QString());
        QCOMPARE(o.box->text(), QString());
        QVERIFY(!o.box->isEnabled());
    }
};

REKENBORD_TEST_MAIN(TestFrmhakselaar)
#include "tst_frmhakselaar.moc"
