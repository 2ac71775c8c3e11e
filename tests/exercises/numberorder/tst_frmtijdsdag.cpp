// The days of the week, driven as a child does it: START, a day clicked,
// CONTROLE, series of ten with their animals, NIEUW, STOP and reopening.

#include "exercises/numberorder/frmtijdsdag.h"
#include "support/harness.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// Drives the days-of-the-week exercise: START scripts today and a question, the child clicks a day
// label and CONTROLE judges it. START, CONTROLE and NIEUW share one spot, so buttons() reports
// their visibility in the order S, C, N, X, and childAt checks which one takes a click. After the
// tenth CONTROLE of a series, animal pictures appear and NIEUW resets the counters. The tests also
// pin a day clicked before START or after a series, juisteDag on its own, and STOP with reopening.
const QColor kWhite(255, 255, 255), kGreen(0, 255, 0), kRed(255, 0, 0);
// Day names indexed from zero, while the form numbers days from 1 = zondag, hence the -1 in
// lookups.
const QStringList kDays{"zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"};

frmtijdsdag *open(ProgramFixture &f) { return openExercise<frmtijdsdag>(f, "cmdweek"); }
QString buttons(frmtijdsdag *w)
{
    return visibleLetters({{w->cmdstart, 'S'}, {w->cmdcontrole, 'C'}, {w->cmdnieuw, 'N'}, {w->cmdstop, 'X'}});
}
QString counters(frmtijdsdag *w) { return w->lblteller->caption() + "/" + w->lbltotaal->caption(); }
QString column(frmtijdsdag *w)
{
    // Joins the five captions of the question column with |, so an empty caption shows as nothing
    // between two bars.
    return QStringList{w->lblmoment->caption(), w->lblishet->caption(), w->lblmult1->caption(),
                       w->lblmorgen->caption(), w->lbluitkomst->caption()}
        .join('|');
}
QList<int> animals(frmtijdsdag *w)
{
    QList<int> l;
    // Indices of the visible animal pictures, in array order.
    for (rb::Picture *p : w->imgbeest)
        if (p->isVisible())
            l << p->index();
    return l;
}
// START with today (1 = zondag) and the question (1 = morgen).
void startWith(ProgramFixture &f, frmtijdsdag *w, int today, int question)
{
    // Today uses a range of 7 and the question a range of 4, both from 1. Today is queued first.
    f.script({forRange(today, 7, 1), forRange(question, 4, 1)});
    click(w->cmdstart);
}
// A day clicked (1 = zondag) and CONTROLE.
void answer(frmtijdsdag *w, int day)
{
    // lbldag is zero-based while day is one-based.
    click(w->lbldag[day - 1]);
    click(w->cmdcontrole);
}
// The day one further round the week.
int next(int day) { return day % 7 + 1; }
} // namespace

class TestFrmtijdsdag : public QObject
{
    Q_OBJECT
private slots:
    void opensFromTheBoard()
    {
        ProgramFixture f;
        frmtijdsdag *w = open(f);
        QVERIFY(w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmtijdsdag"});
        QCOMPARE(w->caption(), QStringLiteral("Dagen van de week"));
        QCOMPARE(w->size(), QSize(792, 529));
        QCOMPARE(buttons(w), QStringLiteral("S--X"));
        QCOMPARE(counters(w), QStringLiteral("0/0"));
        QCOMPARE(column(w), QStringLiteral("vandaag |is het |||"));
        QCOMPARE(w->Label1->caption(), QStringLiteral("kies en klik"));
        QStringList days;
        for (rb::Label *l : w->lbldag)
            days << l->caption();
        QCOMPARE(days, kDays);
        QCOMPARE(animals(w), QList<int>());
        QCOMPARE(w->cmdstop->toolTip(), QStringLiteral("STOP"));
        QCOMPARE(w->cmdnieuw->toolTip(), QString());
        // NIEUW lies over CONTROLE, CONTROLE over START.
        const QPoint middle = w->cmdstart->geometry().center();
        // CONTROLE and NIEUW are shown by hand here only to test their stacking at START's centre.
        w->cmdcontrole->show();
        QCOMPARE(w->childAt(middle), w->cmdcontrole);
        w->cmdnieuw->show();
        QCOMPARE(w->childAt(middle), w->cmdnieuw);
    }

    void everyDayAndQuestion_data()
    {
        QTest::addColumn<int>("today");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("right");
        const QStringList questions{"morgen is het ", "gisteren was het", "overmorgen is het", "eergisteren was het"};
        // Offsets in days for morgen, gisteren, overmorgen and eergisteren, in the form's question
        // order 1 to 4.
        const int offsets[4] = {1, -1, 2, -2};
        for (int t = 1; t <= 7; ++t)
            for (int q = 1; q <= 4; ++q) {
                // Adding 7 keeps the value non-negative before %. So zondag with eergisteren gives
                // ((0-2+7)%7)+1 = 6, vrijdag.
                const int r = ((t - 1 + offsets[q - 1] + 7) % 7) + 1;
                QTest::addRow("%s, %s", qPrintable(kDays[t - 1]), qPrintable(questions[q - 1])) << t << q << r;
            }
    }
    void everyDayAndQuestion()
    {
        QFETCH(int, today);
        QFETCH(int, question);
        QFETCH(int, right);
        ProgramFixture f;
        frmtijdsdag *w = open(f);
        startWith(f, w, today, question);
        // No button is shown while an exercise waits for a day.
        QCOMPARE(buttons(w), QStringLiteral("----"));
        QCOMPARE(w->lblmult1->caption(), kDays[today - 1]);
        QCOMPARE(w->lblmorgen->caption(), frmtijdsdag::vraagtekst(question));
        // next(right) is one day past the right day, so it is wrong for every row.
        answer(w, next(right));
        QCOMPARE(w->lbluitkomst->caption(), kDays[next(right) - 1]);
        // A wrong day shows in lbluitkomst on kRed. It counts only in the total and brings back
        // START with focus.
        QCOMPARE(w->lbluitkomst->backColor(), kRed);
        QCOMPARE(counters(w), QStringLiteral("0/1"));
        QCOMPARE(buttons(w), QStringLiteral("S---"));
        QCOMPARE(w->focusWidget(), w->cmdstart);
        // The same exercise again, now with the right day.
        answer(w, right);
        QCOMPARE(w->lbluitkomst->backColor(), kGreen);
        // Judging the same exercise again counts again, so the total reaches 2.
        QCOMPARE(counters(w), QStringLiteral("1/2"));
    }

    void theWrapRoundTheWeek()
    {
        QCOMPARE(frmtijdsdag::juisteDag(7, 1), 1); // zaterdag, morgen: zondag
        QCOMPARE(frmtijdsdag::juisteDag(1, 2), 7); // zondag, gisteren: zaterdag
        QCOMPARE(frmtijdsdag::juisteDag(6, 3), 1); // vrijdag, overmorgen: zondag
        QCOMPARE(frmtijdsdag::juisteDag(2, 4), 7); // maandag, eergisteren: zaterdag
        // A today or question of 0 gives 0 rather than a day.
        QCOMPARE(frmtijdsdag::juisteDag(0, 1), 0);
        QCOMPARE(frmtijdsdag::juisteDag(3, 0), 0);
    }

    void aSeriesOfTen_data()
    {
        QTest::addColumn<int>("rightAnswers");
        QTest::addColumn<QList<int>>("shown");
        // Pictures shown for r right answers: none for 0, otherwise 2r-1, e.g. indices 0 to 8 for
        // five right.
        QTest::newRow("none right") << 0 << QList<int>{};
        QTest::newRow("one right") << 1 << QList<int>{0};
        QTest::newRow("five right") << 5 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8};
        QList<int> nineteen;
        for (int k = 0; k < 19; ++k)
            nineteen << k;
        QTest::newRow("nine right") << 9 << nineteen.mid(0, 17);
        QTest::newRow("all right") << 10 << nineteen;
    }
    void aSeriesOfTen()
    {
        QFETCH(int, rightAnswers);
        QFETCH(QList<int>, shown);
        ProgramFixture f;
        frmtijdsdag *w = open(f);
        for (int k = 0; k < 10; ++k) {
            startWith(f, w, 4, 1); // woensdag, morgen: donderdag
            // Day 5 is donderdag, the right answer, and day 2 is maandag, the wrong one.
            answer(w, k < rightAnswers ? 5 : 2);
            if (k < 9)
                QCOMPARE(animals(w), QList<int>());
        }
        QCOMPARE(counters(w), QString::number(rightAnswers) + "/10");
        QCOMPARE(animals(w), shown);
        QCOMPARE(buttons(w), QStringLiteral("--N-"));
        QCOMPARE(w->focusWidget(), w->cmdnieuw);
        // At the end of the series, lblmorgen asks nog eens? while today and the result are
        // cleared.
        QCOMPARE(column(w), QStringLiteral("vandaag |is het || nog eens? |"));
        QCOMPARE(w->lbluitkomst->backColor(), kWhite);

        click(w->cmdnieuw);
        QCOMPARE(counters(w), QStringLiteral("0/0"));
        QCOMPARE(animals(w), QList<int>());
        QCOMPARE(buttons(w), QStringLiteral("S--X"));
        // NIEUW leaves the nog eens? text in place.
        QCOMPARE(w->lblmorgen->caption(), QStringLiteral(" nog eens? "));
        // A day and CONTROLE judge the last exercise once more: the first
        // check of the new series.
        answer(w, 5);
        QCOMPARE(counters(w), QStringLiteral("1/1"));
        QCOMPARE(w->lbluitkomst->backColor(), kGreen);
    }

    void daysAnswerAfterTheTenthCheck()
    {
        ProgramFixture f;
        frmtijdsdag *w = open(f);
        for (int k = 0; k < 10; ++k) {
            startWith(f, w, 1, 2); // zondag, gisteren: zaterdag
            answer(w, 7);
        }
        // Ten right answers show 19 animals.
        QCOMPARE(animals(w).size(), 19);
        // Clicking a day after the series shows CONTROLE alongside NIEUW and moves the focus to
        // CONTROLE.
        click(w->lbldag[6]);
        QCOMPARE(buttons(w), QStringLiteral("-CN-"));
        QCOMPARE(w->focusWidget(), w->cmdcontrole);
        // NIEUW, on top, takes the clicks; Enter presses the focused CONTROLE.
        QCOMPARE(w->childAt(w->cmdnieuw->geometry().center()), w->cmdnieuw);
        key(w->cmdcontrole, Qt::Key_Return);
        // The count runs on past ten to 11/11; only NIEUW resets it.
        QCOMPARE(counters(w), QStringLiteral("11/11"));
        QCOMPARE(buttons(w), QStringLiteral("S-N-"));
        click(w->cmdnieuw);
        QCOMPARE(counters(w), QStringLiteral("0/0"));
        QCOMPARE(buttons(w), QStringLiteral("S--X"));
    }

    void aCheckBeforeAnyStart()
    {
        ProgramFixture f;
        frmtijdsdag *w = open(f);
        // Index 3 is woensdag. Clicking it before START brings CONTROLE out over START.
        click(w->lbldag[3]);
        QCOMPARE(buttons(w), QStringLiteral("SC-X"));
        QCOMPARE(w->childAt(w->cmdstart->geometry().center()), w->cmdcontrole);
        click(w->cmdcontrole);
        // CONTROLE without an exercise shows the clicked day on kWhite and counts nothing.
        QCOMPARE(w->lbluitkomst->caption(), QStringLiteral("woensdag"));
        QCOMPARE(w->lbluitkomst->backColor(), kWhite);
        QCOMPARE(counters(w), QStringLiteral("0/0"));
        QCOMPARE(buttons(w), QStringLiteral("S--X"));
        QCOMPARE(w->focusWidget(), w->cmdstart);
    }

    void stopAndOpenAgain()
    {
        ProgramFixture f;
        frmtijdsdag *w = open(f);
        startWith(f, w, 3, 3); // dinsdag, overmorgen: donderdag
        answer(w, 5);
        QCOMPARE(counters(w), QStringLiteral("1/1"));
        QCOMPARE(buttons(w), QStringLiteral("S---")); // STOP comes back with NIEUW only
        for (int k = 1; k < 10; ++k) {
            // Nine more of the same exercise complete the series of ten.
            startWith(f, w, 3, 3);
            answer(w, 5);
        }
        QCOMPARE(animals(w).size(), 19);
        // After the series only NIEUW is offered, and STOP only returns once NIEUW is pressed.
        click(w->cmdnieuw);
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        click(ctl(f.program().existing("frmkiesbasis"), "cmdweek"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmtijdsdag"});
        // Reopening after NIEUW and STOP shows a fresh count, no animals, and START with STOP.
        QCOMPARE(counters(w), QStringLiteral("0/0"));
        QCOMPARE(animals(w), QList<int>());
        QCOMPARE(buttons(w), QStringLiteral("S--X"));
    }
};

REKENBORD_TEST_MAIN(TestFrmtijdsdag)
#include "tst_frmtijdsdag.moc"
