// The step counter driven as a child uses it: a sum or difference is drawn,
// the counter is stepped with the four step buttons, the orange button copies
// it and the green one judges it.

#include "exercises/tensunits/frmautoteller2.h"
#include "support/accessibility.h"
#include "support/openwindow.h"

using namespace rbtest;

namespace {

// Expected top-band colours: kBand before judging, kRight after a correct judgement, kWrong after
// a wrong one.
const QColor kBand(242, 79, 0), kRight(0, 106, 53), kWrong(232, 0, 0);
// Every button whose visibility is tracked. Expected button lists in the tests are written in this
// list's order, not in screen order.
const QStringList kAllButtons{"cmdplus", "cmdplus10", "cmdplus1", "cmdcontrole", "cmdcontrol",
                              "cmdmin",  "cmdmin10",  "cmdmin1",  "cmdstop"};

// Draws for a sum: first number t1 + e1 (t1 10..50), second t2 + e2 (t2 10..30).
QList<double> sumDraws(int t1, int e1, int t2, int e2)
{
    using rb::rnd::forRange;
    // Turns the wanted numbers into the four random draws the form consumes, in order: tens and
    // units of the first number, then tens and units of the second. Tens are passed as an index
    // (t/10 - 1), so sumDraws(40, 5, 20, 3) produces 45 + 23.
    return {forRange(t1 / 10 - 1, 5, 0), forRange(e1, 9, 1), forRange(t2 / 10 - 1, 3, 0), forRange(e2, 9, 1)};
}
// Draws for a difference: the tens draw td (10..90; below 50 becomes 80).
QList<double> diffDraws(int td, int e1, int t2, int e2)
{
    using rb::rnd::forRange;
    // Same draw order as for a sum, with wider tens ranges. The tests show that a tens draw below
    // 50 becomes 80-something: diffDraws(20, 5, 20, 3) gives 85 - 23 and diffDraws(40, 9, 30, 1)
    // gives 89 - 31. Draws of 50 and 60 keep their tens (51, 62).
    return {forRange(td / 10 - 1, 9, 0), forRange(e1, 9, 1), forRange(t2 / 10 - 1, 4, 0), forRange(e2, 9, 1)};
}

struct Open : OpenWindow<frmautoteller2>
{
    // Constructing this opens the form from the board's "cmdautoteller" button. Each test holds
    // one instance for its whole run.
    explicit Open(ProgramFixture &f) : OpenWindow(f, "cmdautoteller") {}
    QStringList buttons() const { return visibleOf(kAllButtons); }
    QString topBand() const
    {
        // Joined with spaces, so empty captions still leave separators. The idle band, with only
        // "=" filled, reads as three spaces, "=", then a trailing space.
        return QStringList{caption("lblgetal1"), caption("lblteken"), caption("lblgetal2"), caption("lblgelijk"),
                           caption("lbluitkomst")}
            .join(QLatin1Char(' '));
    }
    QString secondRow() const
    {
        // "|" gives each of the seven labels a fixed slot even when empty. "45|+|20|+|3|=|68"
        // reads copy, sign, tens steps, sign, unit steps, "=", counter. After mixed directions the
        // sign slots are empty, as in "37||10||6|=|53".
        return QStringList{caption("lblgetal1kopie"), caption("lblteken2"), caption("lbltienen2"),
                           caption("lblteken3"),      caption("lblenen2"),  caption("lblgelijk2"),
                           caption("lblautoteller")}
            .join(QLatin1Char('|'));
    }
    // The verdict colour of the top band, or an invalid colour when its parts
    // disagree.
    QColor bandColour() const
    {
        // Shape2's fill is the reference. Any band label with a different back colour yields an
        // invalid QColor, which matches none of the expected colours, so a partly recoloured band
        // fails.
        const QColor c = w->Shape2->fillColor();
        for (const char *l : {"lblgetal1", "lblteken", "lblgetal2", "lblgelijk", "lbluitkomst"})
            if (label(l)->backColor() != c)
                return QColor();
        return c;
    }
    // Five positions: two red lights, two green lights, then linefout. "--XX-" means both green
    // lights; "XX--X" means both red lights plus linefout.
    QString lights() const { return visibleMarks({"imgrood(0)", "imgrood(1)", "imggroen(0)", "imggroen(1)", "linefout"}); }
    // The pictures a screen reader names (the lights), as it finds them.
    QStringList heardPictures() const
    {
        // Unnamed graphics are dropped, so an idle form is heard as an empty list and a judged one
        // as its two named lights.
        QStringList names = heardNames(w, QAccessible::Graphic);
        names.removeAll(QString());
        return names;
    }
};

} // namespace

class TestFrmautoteller2 : public QObject
{
    Q_OBJECT
private slots:
    void opensIdle()
    {
        ProgramFixture f;
        Open o(f);
        QVERIFY(o.w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmautoteller2"});
        QCOMPARE(o.w->caption(), QStringLiteral("autoteller"));
        QCOMPARE(o.w->size(), QSize(792, 529));
        QVERIFY(centredAcross(o.w));
        QCOMPARE(o.buttons(), (QStringList{"cmdplus", "cmdmin", "cmdstop"}));
        QCOMPARE(o.topBand(), QStringLiteral("   = "));
        QCOMPARE(o.secondRow(), QStringLiteral("|||||=|"));
        QCOMPARE(o.lights(), QStringLiteral("-----"));
        QCOMPARE(o.heardPictures(), QStringList());
        QCOMPARE(o.bandColour(), kBand);
        QCOMPARE(ctl<rb::Button>(o.w, "cmdplus10")->caption(), QStringLiteral(" + 10"));
        QCOMPARE(ctl<rb::Button>(o.w, "cmdstop")->toolTip(), QStringLiteral("stop !"));
        QVERIFY(!o.visible("lbltest") && !o.visible("lblteller"));
    }

    // Each check pairs a label or line with the shape or label it must be drawn over.
    void stacking()
    {
        ProgramFixture f;
        Open o(f);
        // The later in its container's list, the nearer the front.
        QVERIFY(o.inFront("linefout", "lblgelijk"));
        for (const char *l : {"lblgetal1", "lblteken", "lblgetal2", "lblgelijk", "lbluitkomst"})
            QVERIFY2(o.inFront(l, "Shape2"), l);
        for (const char *l : {"lblgetal1kopie", "lblteken2", "lbltienen2", "lblgt", "Line7"})
            QVERIFY2(o.inFront(l, "Shape1"), l);
        QVERIFY(o.inFront("Line1", "lbltienen"));
        QVERIFY(o.inFront("Image2", "Shape4"));
        // Seen on the screen: the stroke runs white across the band's "=".
        auto whiteAlongTheStroke = [&o] {
            const QImage shot = o.w->grab().toImage();
            int white = 0;
            for (int i = 1; i < 10; ++i) {
                const double t = i / 10.0;
                white += shot.pixelColor(rb::twPoint(6960 - 240 * t, 480 + 600 * t)) == QColor(255, 255, 255);
            }
            return white;
        };
        f.script(sumDraws(20, 4, 30, 5));
        o.press("cmdplus");
        o.press("cmdplus1");
        o.press("cmdcontrole");
        // Before judging, the stroke is not fully drawn. After the wrong verdict (24 + 35 answered
        // with 25) all nine points are white, so the stroke is shown and lies in front.
        QVERIFY(whiteAlongTheStroke() < 9);
        o.press("cmdcontrol");
        QCOMPARE(whiteAlongTheStroke(), 9);
    }

    void aSumStepByStep()
    {
        ProgramFixture f;
        Open o(f);
        f.script(sumDraws(40, 5, 20, 3));
        o.press("cmdplus");
        QCOMPARE(o.topBand(), QStringLiteral("45 + 23 = "));
        QCOMPARE(o.secondRow(), QStringLiteral("45|+||+||=|45"));
        QCOMPARE(o.buttons(), (QStringList{"cmdplus10", "cmdplus1", "cmdmin10", "cmdmin1"}));
        o.press("cmdplus10");
        // Tens steps alone don't reveal the orange cmdcontrole; it appears only after a unit step.
        QCOMPARE(o.buttons(), (QStringList{"cmdplus10", "cmdplus1", "cmdmin10", "cmdmin1"})); // no orange yet
        QCOMPARE(o.caption("lbltienen"), QStringLiteral("10"));
        // lblgt tracks the first number plus the tens steps only. It reads 45 + 10 = 55 here, and
        // later 65 while the counter reads 68.
        QCOMPARE(o.caption("lblgt"), QStringLiteral("55"));
        o.press("cmdplus1", 3);
        QCOMPARE(o.buttons(), (QStringList{"cmdplus10", "cmdplus1", "cmdcontrole", "cmdmin10", "cmdmin1"}));
        o.press("cmdplus10"); // a tens step keeps the orange button
        QVERIFY(o.visible("cmdcontrole"));
        QCOMPARE(o.secondRow(), QStringLiteral("45|+|20|+|3|=|68"));
        QCOMPARE(o.caption("lbltienen"), QStringLiteral("20"));
        QCOMPARE(o.caption("lblenen"), QStringLiteral("3"));
        QCOMPARE(o.caption("lblgt"), QStringLiteral("65"));

        // cmdcontrole copies the counter into lbluitkomst and leaves only the green cmdcontrol.
        // The band stays orange until cmdcontrol judges it.
        o.press("cmdcontrole");
        QCOMPARE(o.topBand(), QStringLiteral("45 + 23 = 68"));
        QCOMPARE(o.buttons(), QStringList{"cmdcontrol"});
        QCOMPARE(o.bandColour(), kBand);
        o.press("cmdcontrol");
        QCOMPARE(o.bandColour(), kRight);
        QCOMPARE(o.lights(), QStringLiteral("--XX-"));
        QCOMPARE(o.heardPictures(), (QStringList{"groen licht", "groen licht"}));
        QCOMPARE(o.buttons(), (QStringList{"cmdplus", "cmdmin", "cmdstop"}));
        QCOMPARE(o.secondRow(), QStringLiteral("45|+|20|+|3|=|68"));

        // The next exercise clears the verdict.
        f.script(sumDraws(10, 1, 10, 1));
        // A new exercise resets the verdict colour and lights, the second row and lblgt from the
        // previous answer.
        o.press("cmdplus");
        QCOMPARE(o.bandColour(), kBand);
        QCOMPARE(o.lights(), QStringLiteral("-----"));
        QCOMPARE(o.topBand(), QStringLiteral("11 + 11 = "));
        QCOMPARE(o.secondRow(), QStringLiteral("11|+||+||=|11"));
        QCOMPARE(o.caption("lblgt"), QString());
    }

    void anyOrderAndOvershootingStillCount()
    {
        ProgramFixture f;
        Open o(f);
        f.script(sumDraws(30, 7, 10, 6));
        o.press("cmdplus"); // 37 + 16 = 53
        // Net effect 37 + 9 - 3 + 20 - 10 = 53. The second row shows the net tens (10) and units
        // (6) with empty sign slots.
        o.press("cmdplus1", 9);
        o.press("cmdmin1", 3);
        o.press("cmdplus10", 2);
        o.press("cmdmin10");
        QCOMPARE(o.caption("lblautoteller"), QStringLiteral("53"));
        QVERIFY(!o.visible("cmdcontrole")); // gone after "- 10" until a unit step
        // The counter ends unchanged at 53 after +1 then -1, but this unit step is enough to bring
        // cmdcontrole back.
        o.press("cmdplus1");
        o.press("cmdmin1");
        QVERIFY(o.visible("cmdcontrole"));
        QCOMPARE(o.caption("lblautoteller"), QStringLiteral("53"));
        QCOMPARE(o.secondRow(), QStringLiteral("37||10||6|=|53"));
        o.press("cmdcontrole");
        o.press("cmdcontrol");
        QCOMPARE(o.bandColour(), kRight);
    }

    void aWrongResult()
    {
        ProgramFixture f;
        Open o(f);
        f.script(sumDraws(20, 4, 30, 5));
        o.press("cmdplus"); // 24 + 35 = 59
        // 24 + 30 + 4 = 58, one short of 59, so the judgement must be wrong and show linefout with
        // the red lights.
        o.press("cmdplus10", 3);
        o.press("cmdplus1", 4);
        o.press("cmdcontrole");
        QCOMPARE(o.topBand(), QStringLiteral("24 + 35 = 58"));
        o.press("cmdcontrol");
        QCOMPARE(o.bandColour(), kWrong);
        QCOMPARE(o.lights(), QStringLiteral("XX--X"));
        QCOMPARE(o.heardPictures(), (QStringList{"rood licht", "rood licht"}));
        QCOMPARE(o.buttons(), (QStringList{"cmdplus", "cmdmin", "cmdstop"}));
    }

    void aDifferenceWritesNegativeSteps()
    {
        ProgramFixture f;
        Open o(f);
        f.script(diffDraws(20, 5, 20, 3)); // a tens draw of 20 starts from 80-something
        o.press("cmdmin");
        QCOMPARE(o.topBand(), QStringLiteral("85 - 23 = "));
        // Difference steps are written as negative amounts. 85 - 20 - 3 = 62 on the counter, while
        // lblgt shows 85 - 20 = 65.
        o.press("cmdmin10", 2);
        o.press("cmdmin1", 3);
        QCOMPARE(o.secondRow(), QStringLiteral("85||-20||-3|=|62"));
        QCOMPARE(o.caption("lblgt"), QStringLiteral("65"));
        QCOMPARE(o.caption("lbltienen"), QStringLiteral("-20"));
        QCOMPARE(o.caption("lblenen"), QStringLiteral("-3"));
        o.press("cmdcontrole");
        o.press("cmdcontrol");
        QCOMPARE(o.bandColour(), kRight);
        QCOMPARE(o.lights(), QStringLiteral("--XX-"));
    }

    void theRangesOfTheDraws_data()
    {
        QTest::addColumn<bool>("sum");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("smallest sum") << true << sumDraws(10, 1, 10, 1) << 11 << 11;
        // 0.999999 is the top of each draw range. All four at the top give 59 + 39.
        QTest::newRow("largest sum") << true << QList<double>{0.999999, 0.999999, 0.999999, 0.999999} << 59 << 39;
        QTest::newRow("smallest difference") << false << diffDraws(50, 1, 40, 9) << 51 << 49;
        // Top first draws with zero second draws give 99 - 11. The all-zero row below shows that
        // the lowest tens draw also jumps to 80-something (81 - 11).
        QTest::newRow("largest difference") << false << QList<double>{0.999999, 0.999999, 0.0, 0.0} << 99 << 11;
        QTest::newRow("lowest tens draw") << false << QList<double>{0.0, 0.0, 0.0, 0.0} << 81 << 11;
        QTest::newRow("tens draw 40") << false << diffDraws(40, 9, 30, 1) << 89 << 31;
        QTest::newRow("tens draw 60") << false << diffDraws(60, 2, 10, 8) << 62 << 18;
    }
    void theRangesOfTheDraws()
    {
        QFETCH(bool, sum);
        QFETCH(QList<double>, draws);
        QFETCH(int, first);
        QFETCH(int, second);
        ProgramFixture f;
        Open o(f);
        f.script(draws);
        o.press(sum ? "cmdplus" : "cmdmin");
        QCOMPARE(o.caption("lblgetal1"), QString::number(first));
        QCOMPARE(o.caption("lblgetal2"), QString::number(second));
        const int answer = sum ? first + second : first - second;
        // lbltest holds the answer even though it is hidden from the child.
        QCOMPARE(o.caption("lbltest"), QString::number(answer));
        // The tens and units of the second number, stepped in its direction.
        o.press(sum ? "cmdplus10" : "cmdmin10", second / 10);
        o.press(sum ? "cmdplus1" : "cmdmin1", second % 10);
        QCOMPARE(o.caption("lblautoteller"), QString::number(answer));
        o.press("cmdcontrole");
        o.press("cmdcontrol");
        QCOMPARE(o.bandColour(), kRight);
        QCOMPARE(o.caption("lbluitkomst"), QString::number(answer));
    }

    void theCounterGoesBelowZeroAndAboveAHundred()
    {
        ProgramFixture f;
        Open o(f);
        f.script(sumDraws(10, 2, 10, 1));
        o.press("cmdplus"); // 12 + 11
        // 12 - 30 - 5 = -23, and lblgt reads 12 - 30 = -18. Fifteen "+ 10" steps then give -23 +
        // 150 = 127, with the tens field at -30 + 150 = 120.
        o.press("cmdmin10", 3);
        o.press("cmdmin1", 5);
        QCOMPARE(o.caption("lblautoteller"), QStringLiteral("-23"));
        QCOMPARE(o.secondRow(), QStringLiteral("12||-30||-5|=|-23"));
        QCOMPARE(o.caption("lblgt"), QStringLiteral("-18"));
        o.press("cmdplus10", 15);
        QCOMPARE(o.caption("lblautoteller"), QStringLiteral("127"));
        QCOMPARE(o.caption("lbltienen2"), QStringLiteral("120"));
        o.press("cmdcontrole");
        QCOMPARE(o.topBand(), QStringLiteral("12 + 11 = 127"));
        o.press("cmdcontrol");
        QCOMPARE(o.bandColour(), kWrong);
    }

    void holdingEnterOnPlusTen()
    {
        ProgramFixture f;
        Open o(f);
        f.script(sumDraws(50, 9, 30, 9));
        o.press("cmdplus"); // 59 + 39
        QWidget *plus10 = ctl(o.w, "cmdplus10");
        plus10->setFocus();
        // 4000 Enter presses on the focused "+ 10" add 40000, so 59 becomes 40059 in every counter
        // label.
        for (int i = 0; i < 4000; ++i)
            key(plus10, Qt::Key_Return);
        QCOMPARE(o.caption("lblautoteller"), QStringLiteral("40059"));
        QCOMPARE(o.caption("lbltienen"), QStringLiteral("40000"));
        QCOMPARE(o.caption("lbltienen2"), QStringLiteral("40000"));
        QCOMPARE(o.caption("lblgt"), QStringLiteral("40059"));
        QCOMPARE(o.caption("lblteller"), QStringLiteral("40059"));
        // And all the way back down past the bottom of 16 bits.
        for (int i = 0; i < 8000; ++i)
            o.w->cmdmin10_Click();
        QCOMPARE(o.caption("lblautoteller"), QStringLiteral("-39941"));
        QCOMPARE(o.caption("lbltienen2"), QStringLiteral("-40000"));
        for (int i = 0; i < 40000; ++i)
            o.w->cmdplus1_Click();
        QCOMPARE(o.caption("lblautoteller"), QStringLiteral("59"));
        QCOMPARE(o.caption("lblenen2"), QStringLiteral("40000"));
        o.press("cmdplus10", 3);
        // After 3 tens and 9 units more, the counter shows 59 + 39 = 98 and the answer must be
        // judged right.
        o.press("cmdplus1", 9);
        o.press("cmdcontrole");
        o.press("cmdcontrol");
        QCOMPARE(o.bandColour(), kRight); // 98 after all
    }

    void stopKeepsTheTopBand()
    {
        ProgramFixture f;
        Open o(f);
        f.script(sumDraws(20, 4, 30, 5));
        o.press("cmdplus");
        o.press("cmdplus1");
        o.press("cmdcontrole");
        o.press("cmdcontrol");
        QCOMPARE(o.bandColour(), kWrong);
        o.w->move(o.w->pos() + QPoint(40, 40));
        // STOP must reset both step counts and show only the board with the main window disabled.
        // The form was moved first so the reopen can check centring.
        o.press("cmdstop");
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(o.w->tienstappen, 0);
        QCOMPARE(o.w->eenheidstappen, 0);
        click(ctl(o.board, "cmdautoteller"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmautoteller2"});
        // On reopen the top band keeps the old answer 25 (24 plus one unit step) and its wrong
        // colour. Lights, the second row and lblgt start empty, and the form is centred again.
        QCOMPARE(o.topBand(), QStringLiteral("24 + 35 = 25"));
        QCOMPARE(o.bandColour(), kWrong);
        QCOMPARE(o.lights(), QStringLiteral("-----"));
        QCOMPARE(o.secondRow(), QStringLiteral("|||||=|"));
        QCOMPARE(o.caption("lblgt"), QString());
        QCOMPARE(o.buttons(), (QStringList{"cmdplus", "cmdmin", "cmdstop"}));
        QVERIFY(centredAcross(o.w));
    }
};

REKENBORD_TEST_MAIN(TestFrmautoteller2)
#include "tst_frmautoteller2.moc"
