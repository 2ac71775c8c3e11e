// The previous and next ten of five numbers, driven as a child does it.

#include "exercises/hundredfield/frm100veldtiental.h"
#include "support/harness.h"
#include "support/verdicts.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// kWhite is an unjudged box, kRight and kWrong the colours after CONTROLE.
const QColor kWhite(255, 255, 255), kRight(26, 217, 31), kWrong(255, 55, 90);
// 47, 91, 15, 33 and 47 again.
const int kTens[5] = {4, 9, 1, 3, 4};
// Number k is 10 * kTens[k] + kUnits[k].
const int kUnits[5] = {7, 1, 5, 3, 7};
// Box k (0..4) holds the previous ten of number k and box k + 5 its next ten, e.g. 91 gives 90 and
// 100; the repeated 47 gives 40 and 50 twice.
const QStringList kAnswers{"40", "90", "10", "30", "40", "50", "100", "20", "40", "50"};

// Opens the form through the board's "cmdtienbepaal" button.
frm100veldtiental *open(ProgramFixture &f) { return openExercise<frm100veldtiental>(f, "cmdtienbepaal"); }
void start(ProgramFixture &f, frm100veldtiental *w)
{
    // All five tens are scripted before any unit, the order in which the form draws them.
    QList<double> draws;
    for (int t : kTens)
        draws.append(forRange(t, 9, 1));
    for (int e : kUnits)
        draws.append(forRange(e, 9, 1));
    f.script(draws);
    click(w->cmdstart);
}
QString buttons(frm100veldtiental *w)
{
    // Letters in this order: STOP, NIEUW, START, CONTROLE.
    return visibleLetters({{w->cmdstop, 'X'}, {w->cmdnieuw, 'N'}, {w->cmdstart, 'S'}, {w->cmdcontrole, 'C'}});
}
} // namespace

class TestFrm100veldtiental : public QObject
{
    Q_OBJECT
private slots:
    void opensReady()
    {
        ProgramFixture f;
        frm100veldtiental *w = open(f);
        QCOMPARE(visibleForms(f.program()), QStringList{"frm100veldtiental"});
        QCOMPARE(w->caption(), QStringLiteral("Vorige en volgende tiental bepalen "));
        // Only STOP and START at first.
        QCOMPARE(buttons(w), QStringLiteral("X-S-"));
        QCOMPARE(shown(w->imgbloem) + shown(w->imgvlinder), 0);
        // Of the fifteen number labels only the first five are visible.
        for (int k = 0; k < 15; ++k)
            QCOMPARE(w->lblgetal[k]->isVisible(), k < 5);
        QCOMPARE(w->lblbeloning->caption(), QString());
        QCOMPARE(w->lblteller->caption(), QString());
    }

    void startShowsFiveNumbers()
    {
        ProgramFixture f;
        frm100veldtiental *w = open(f);
        start(f, w);
        QStringList numbers;
        for (int k = 0; k < 5; ++k)
            numbers.append(w->lblgetal[k]->caption());
        // The repeated 47 shows that a number may appear twice.
        QCOMPARE(numbers, (QStringList{"47", "91", "15", "33", "47"}));
        // Only CONTROLE remains after START, and the first box takes the focus.
        QCOMPARE(buttons(w), QStringLiteral("---C"));
        QCOMPARE(w->focusWidget(), w->txtinvul[0]);
        // The focus goes row by row, the previous ten before the next ten.
        QStringList order;
        // Walks ten steps of the focus chain from box 0, recording each object name.
        QWidget *at = w->txtinvul[0];
        for (int i = 0; i < 10; ++i) {
            order.append(at->objectName());
            at = at->nextInFocusChain();
        }
        QCOMPARE(order, (QStringList{"txtinvul(0)", "txtinvul(5)", "txtinvul(1)", "txtinvul(6)", "txtinvul(2)",
                                     "txtinvul(7)", "txtinvul(3)", "txtinvul(8)", "txtinvul(4)", "txtinvul(9)"}));
    }

    void verdictForEachCount_data()
    {
        // The shared rows give each count of right answers with its verdict.
        addVerdictRows();
    }
    void verdictForEachCount()
    {
        QFETCH(int, right);
        QFETCH(QString, verdict);
        ProgramFixture f;
        frm100veldtiental *w = open(f);
        start(f, w);
        for (int k = 0; k < 10; ++k)
            type(w->txtinvul[k], k < right ? kAnswers[k] : QStringLiteral("60"));
        click(w->cmdcontrole);
        for (int k = 0; k < 10; ++k)
            QCOMPARE(w->txtinvul[k]->backColor(), k < right ? kRight : kWrong);
        QCOMPARE(w->lblteller->caption(), QString::number(right));
        QCOMPARE(w->lblbeloning->caption(), verdict);
        QCOMPARE(w->oordeeltekst, verdict);
        // One flower and one butterfly per right box, always the first ones.
        QCOMPARE(shown(w->imgbloem), right);
        QCOMPARE(shown(w->imgvlinder), right);
        for (int k = 0; k < right; ++k)
            QVERIFY(w->imgbloem[k]->isVisible() && w->imgvlinder[k]->isVisible());
        // After checking only NIEUW shows and it takes the focus.
        QCOMPARE(buttons(w), QStringLiteral("-N--"));
        QCOMPARE(w->focusWidget(), w->cmdnieuw);

        // NIEUW empties every box to white, blanks the five numbers, resets the counter and
        // aantaljuist to 0 and writes "nog eens ?".
        click(w->cmdnieuw);
        QCOMPARE(buttons(w), QStringLiteral("X-S-"));
        QCOMPARE(shown(w->imgbloem) + shown(w->imgvlinder), 0);
        QCOMPARE(w->lblbeloning->caption(), QStringLiteral("nog eens ?"));
        QCOMPARE(w->lblteller->caption(), QStringLiteral("0"));
        QCOMPARE(w->aantaljuist, 0);
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(w->txtinvul[k]->text(), QString());
            QCOMPARE(w->txtinvul[k]->backColor(), kWhite);
        }
        for (int k = 0; k < 5; ++k)
            QCOMPARE(w->lblgetal[k]->caption(), QString());
    }

    void emptyWordsAndLookalikes()
    {
        ProgramFixture f;
        frm100veldtiental *w = open(f);
        start(f, w);
        // Boxes are judged on their exact text, not on the value it reads as: only box 4 ("40")
        // and box 6 ("100") are right.
        type(w->txtinvul[0], "veertig"); // a word becomes "0"
        type(w->txtinvul[1], " 90");     // reads as 90 but is not the plain digits
        type(w->txtinvul[2], "010");
        type(w->txtinvul[3], "30 ");
        type(w->txtinvul[4], "40");
        type(w->txtinvul[5], "+50");
        type(w->txtinvul[6], "100");
        type(w->txtinvul[7], "99999999999999999999999");
        // box 8 stays empty
        type(w->txtinvul[9], "50,0");
        click(w->cmdcontrole);
        // After CONTROLE a word and an empty box both read "0"; every other text is left as typed.
        const QStringList texts{"0", " 90", "010", "30 ", "40", "+50", "100", "99999999999999999999999", "0", "50,0"};
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(w->txtinvul[k]->text(), texts[k]);
            QCOMPARE(w->txtinvul[k]->backColor(), (k == 4 || k == 6) ? kRight : kWrong);
        }
        // Two right give this verdict.
        QCOMPARE(w->lblteller->caption(), QStringLiteral("2"));
        QCOMPARE(w->lblbeloning->caption(), QStringLiteral("vraag best even hulp "));
    }

    void textTypedBeforeStartIsJudged()
    {
        ProgramFixture f;
        frm100veldtiental *w = open(f);
        // Text typed before START survives START and is judged like any other.
        type(w->txtinvul[0], "40");
        type(w->txtinvul[5], "50");
        start(f, w);
        QCOMPARE(w->txtinvul[0]->text(), QStringLiteral("40"));
        click(w->cmdcontrole);
        QCOMPARE(w->txtinvul[0]->backColor(), kRight);
        QCOMPARE(w->txtinvul[5]->backColor(), kRight);
        // The counter and the flowers count those two boxes.
        QCOMPARE(w->lblteller->caption(), QStringLiteral("2"));
        QCOMPARE(shown(w->imgbloem), 2);
    }

    void clickEmptiesABoxAndKeepsItsColour()
    {
        ProgramFixture f;
        frm100veldtiental *w = open(f);
        start(f, w);
        type(w->txtinvul[3], "30");
        // Clicking a box empties it.
        click(w->txtinvul[3]);
        QCOMPARE(w->txtinvul[3]->text(), QString());
        type(w->txtinvul[3], "30");
        click(w->cmdcontrole);
        // After CONTROLE a click still empties the box but keeps its judged colour.
        click(w->txtinvul[3]);
        QCOMPARE(w->txtinvul[3]->text(), QString());
        QCOMPARE(w->txtinvul[3]->backColor(), kRight);
        // Only box 3 was right.
        QCOMPARE(w->lblteller->caption(), QStringLiteral("1"));
        click(w->txtinvul[8]); // "0" in red
        QCOMPARE(w->txtinvul[8]->text(), QString());
        QCOMPARE(w->txtinvul[8]->backColor(), kWrong);
    }

    void nextTenOfTheNineties()
    {
        ProgramFixture f;
        frm100veldtiental *w = open(f);
        // Five tens draws then five units draws as raw fractions: the top one gives 9 and 0.0
        // gives 1, so the numbers are 99 and four times 11.
        f.script({0.99999, 0.0, 0.0, 0.0, 0.0, 0.99999, 0.0, 0.0, 0.0, 0.0});
        click(w->cmdstart);
        QCOMPARE(w->lblgetal[0]->caption(), QStringLiteral("99"));
        QCOMPARE(w->lblgetal[1]->caption(), QStringLiteral("11"));
        type(w->txtinvul[0], "90");
        type(w->txtinvul[5], "100");
        type(w->txtinvul[1], "10");
        type(w->txtinvul[6], "20");
        click(w->cmdcontrole);
        // The next ten of 99 is 100; with 90, 10 and 20 that makes four right.
        QCOMPARE(w->lblteller->caption(), QStringLiteral("4"));
    }

    void stopAndReopen()
    {
        ProgramFixture f;
        frm100veldtiental *w = open(f);
        start(f, w);
        // CONTROLE with empty boxes, then NIEUW, leaves the counter at "0".
        click(w->cmdcontrole);
        click(w->cmdnieuw);
        type(w->txtinvul[2], "12");
        // STOP returns to the board and clears lblbeloning.
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QCOMPARE(w->lblbeloning->caption(), QString());
        QCOMPARE(w->lblteller->caption(), QStringLiteral("0"));
        click(ctl(f.program().existing("frmkiesbasis"), "cmdtienbepaal"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frm100veldtiental"});
        QCOMPARE(buttons(w), QStringLiteral("X-S-"));
        // Reopening reuses the same window object, so text typed before STOP is still in its box.
        QCOMPARE(w->txtinvul[2]->text(), QStringLiteral("12")); // kept while hidden
        QCOMPARE(f.program().existing("frm100veldtiental"), w);
    }
};

REKENBORD_TEST_MAIN(TestFrm100veldtiental)
#include "tst_frm100veldtiental.moc"
