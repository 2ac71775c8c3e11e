// "Tientallen leren kennen" driven as a child uses it: START shows the tens,
// the answer buttons judge them, STOP goes back to the board.

#include "exercises/tensunits/frmtienen.h"
#include "support/openwindow.h"

using namespace rbtest;

namespace {

// kOrange is the bar colour, kBox the box's normal colour, and kRed the colour any answer button
// except a first right one leaves in the box.
const QColor kOrange(255, 128, 0), kBox(255, 192, 128), kRed(255, 0, 0);
// The answer buttons in the order 10 to 100, so answer(k) presses kButtons[k - 1].
const QStringList kButtons{"cmd10", "Cmd20", "Cmd30", "Cmd40", "Cmd50",
                           "Cmd60", "Cmd70", "Cmd80", "Cmd90", "Cmd100"};

// tens(n) draws a count of n from ten values starting at 1. reward(k) picks the figure for a right
// answer from five values, and reward(2) shows the second of six.
double tens(int n) { return rb::rnd::forRange(n, 10, 1); }
double reward(int k) { return rb::rnd::forRange(k, 5, 1); }

struct Open : OpenWindow<frmtienen>
{
    explicit Open(ProgramFixture &f) : OpenWindow(f, "cmdtien") {}
    // Looked up once, when the window opens, and null if it did not open.
    rb::TextBox *box = w ? ctl<rb::TextBox>(w, "txtaantalT") : nullptr;
    // "X" orange "10", "." white blank, "-" hidden.
    QString bars() const { return places("lblstaaf", 10, kOrange, "10"); }
    QString rewards() const { return group("imgprima", 6); }
    void answer(int k) { press(kButtons[k - 1]); }
};

} // namespace

class TestFrmtienen : public QObject
{
    Q_OBJECT
private slots:
    // The window opens with focus on START, no bars or figures, an empty disabled box and all
    // answer buttons usable. It also checks the tab order.
    void opensFreshFromTheBoard()
    {
        ProgramFixture f;
        Open o(f);
        QVERIFY(o.w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmtienen"});
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(o.w->caption(), QStringLiteral("Tientallen leren kennen"));
        QCOMPARE(o.w->size(), QSize(544, 414));
        QCOMPARE(o.w->backColor(), QColor(247, 198, 106));
        QCOMPARE(o.w->focusWidget(), ctl(o.w, "cmdkies"));
        QCOMPARE(o.bars(), QStringLiteral("----------"));
        QCOMPARE(o.rewards(), QStringLiteral("------"));
        QCOMPARE(o.box->text(), QString());
        QCOMPARE(o.box->backColor(), kBox);
        QVERIFY(!o.box->isEnabled());
        QCOMPARE(ctl<rb::Label>(o.w, "lblinfo")->caption(), QStringLiteral("START"));
        for (const QString &b : kButtons + QStringList{"cmdkies", "cmstop"})
            QVERIFY2(ctl(o.w, b)->isVisible() && ctl(o.w, b)->isEnabled(), qPrintable(b));
        for (int i = 0; i < 10; ++i)
            QCOMPARE(ctl<rb::Button>(o.w, kButtons[i])->caption(), QString::number(10 * (i + 1)));
        QCOMPARE(ctl(o.w, "Cmd100")->geometry(), rb::twRect(6840, 5280, 615, 615));
        QCOMPARE(ctl(o.w, "lblstaaf(9)")->geometry(), rb::twRect(720, 3600, 4455, 255));

        // The tab order: START, the answers from "10" to "100", STOP.
        QStringList seen;
        QWidget *x = ctl(o.w, "cmdkies");
        // Walks the focus chain from START, recording enabled tab stops until it wraps back. The
        // cap of 30 ends the loop if it never does.
        do {
            if ((x->focusPolicy() & Qt::TabFocus) && x->isEnabled())
                seen.append(x->objectName());
            x = x->nextInFocusChain();
        } while (x != ctl(o.w, "cmdkies") && seen.size() < 30);
        QCOMPARE(seen, QStringList{"cmdkies"} + kButtons + QStringList{"cmstop"});
    }

    // Cmd60 is not graphical, and its face pixel matches Cmd50's. It therefore shows no colour of
    // its own and differs from the colour in the last check.
    void sixtyShowsNoDesignColour()
    {
        ProgramFixture f;
        Open o(f);
        auto *b = ctl<rb::Button>(o.w, "Cmd60");
        QVERIFY(!b->isGraphical());
        const QImage face = b->grab().toImage();
        const QColor c = face.pixelColor(6, 6);
        QVERIFY2(c == ctl<rb::Button>(o.w, "Cmd50")->grab().toImage().pixelColor(6, 6), qPrintable(c.name()));
        QVERIFY(c != QColor(0, 192, 0));
    }

    // Before any START, each answer turns the box red, writes nothing, leaves focus on START and
    // shows no figure.
    void beforeTheFirstStartEveryAnswerIsWrong()
    {
        ProgramFixture f;
        Open o(f);
        for (int k = 1; k <= 10; ++k) {
            o.answer(k);
            QCOMPARE(o.box->backColor(), kRed);
            QCOMPARE(o.box->text(), QString());
            QCOMPARE(o.w->focusWidget(), ctl(o.w, "cmdkies"));
        }
        QCOMPARE(o.rewards(), QStringLiteral("------"));
    }

    void everyCountHasOneRightButton_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= 10; ++n)
            QTest::addRow("%d tens", n) << n;
    }
    void everyCountHasOneRightButton()
    {
        QFETCH(int, n);
        ProgramFixture f;
        Open o(f);
        // The reward draw is only consumed by the right answer, so wrong presses before it leave
        // the script intact.
        f.script({tens(n), reward(2)});
        o.press("cmdkies");
        QCOMPARE(o.w->tiental, n);
        QCOMPARE(o.bars(), QString(n, QLatin1Char('X')) + QString(10 - n, QLatin1Char('.')));
        QCOMPARE(o.box->text(), QString());
        // Every other button turns the box red and writes nothing.
        for (int k = 1; k <= 10; ++k)
            if (k != n) {
                o.answer(k);
                QCOMPARE(o.box->text(), QString());
                QCOMPARE(o.box->backColor(), kRed);
            }
        QCOMPARE(o.rewards(), QStringLiteral("------"));
        // The right one writes the value into the red box and shows a figure.
        o.answer(n);
        QCOMPARE(o.box->text(), QString::number(10 * n));
        // The box is still red from the wrong presses. A right answer writes the value but does
        // not reset the colour, unlike the first press in rightThenWrongThenStart.
        QCOMPARE(o.box->backColor(), kRed);
        QCOMPARE(o.rewards(), QStringLiteral("-X----"));
        QCOMPARE(o.w->focusWidget(), ctl(o.w, "cmdkies"));
    }

    void rightThenWrongThenStart()
    {
        ProgramFixture f;
        Open o(f);
        // tens(4) is used by the first START, reward(5) by the right answer and tens(7) by the
        // second START.
        f.script({tens(4), reward(5), tens(7)});
        o.press("cmdkies");
        o.answer(4);
        QCOMPARE(o.box->text(), QStringLiteral("40"));
        QCOMPARE(o.box->backColor(), kBox);
        QCOMPARE(o.rewards(), QStringLiteral("----X-"));
        o.answer(5); // wrong: the number stays, the box turns red
        QCOMPARE(o.box->text(), QStringLiteral("40"));
        QCOMPARE(o.box->backColor(), kRed);
        // START clears the text, colour and figures, and draws seven bars.
        o.press("cmdkies");
        QCOMPARE(o.box->text(), QString());
        QCOMPARE(o.box->backColor(), kBox);
        QCOMPARE(o.rewards(), QStringLiteral("------"));
        QCOMPARE(o.bars(), QStringLiteral("XXXXXXX..."));
    }

    void rewardsPileUpToFiveFigures()
    {
        ProgramFixture f;
        Open o(f);
        // Each right answer consumes one reward draw. Repeating figure 1 shows nothing new, so
        // seven answers over five distinct draws show five figures and the sixth slot stays
        // hidden.
        f.script({tens(10), reward(1), reward(1), reward(3), reward(5), reward(2), reward(4), reward(5)});
        o.press("cmdkies");
        QCOMPARE(o.bars(), QStringLiteral("XXXXXXXXXX"));
        o.answer(10);
        o.answer(10);
        QCOMPARE(o.rewards(), QStringLiteral("X-----"));
        for (int i = 0; i < 5; ++i)
            o.answer(10);
        QCOMPARE(o.rewards(), QStringLiteral("XXXXX-"));
        QCOMPARE(o.box->text(), QStringLiteral("100"));
    }

    void stopKeepsOnlyTheCount()
    {
        ProgramFixture f;
        Open o(f);
        f.script({tens(6), reward(3), reward(4)});
        o.press("cmdkies");
        o.answer(6);
        o.answer(2);
        // Moving the window before STOP lets the reopen show that the position is kept rather than
        // recentred.
        o.w->move(o.w->pos() + QPoint(37, 21)); // the child moves the window
        const QPoint moved = o.w->pos();
        o.press("cmstop");
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());

        click(ctl(o.board, "cmdtien"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmtienen"});
        QCOMPARE(o.w->pos(), moved); // not centred again
        QCOMPARE(o.bars(), QStringLiteral("----------"));
        QCOMPARE(o.rewards(), QStringLiteral("------"));
        QCOMPARE(o.box->text(), QString());
        QCOMPARE(o.box->backColor(), kBox);
        // The count survives STOP: its button is right without any bars.
        QCOMPARE(o.w->tiental, 6);
        // reward(4) was left in the script by the wrong answer, so this right answer shows the
        // fourth figure.
        o.answer(6);
        QCOMPARE(o.box->text(), QStringLiteral("60"));
        QCOMPARE(o.rewards(), QStringLiteral("---X--"));
        QCOMPARE(o.bars(), QStringLiteral("----------"));
    }

    // The window is centred on the screen at its first showing only. stopKeepsOnlyTheCount shows
    // that a later reopen keeps the moved position.
    void centredAtTheFirstShowing()
    {
        ProgramFixture f;
        Open o(f);
        QVERIFY(centredOnScreen(o.w));
    }
};

REKENBORD_TEST_MAIN(TestFrmtienen)
#include "tst_frmtienen.moc"
