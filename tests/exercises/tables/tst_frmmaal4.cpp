// The multiplication-table drill: exercises posed by the table buttons,
// typed products judged, the window's colours, the counters, the repeat
// table, the series of 20 with its rewards, new series, STOP and reopening.

#include "exercises/tables/frmmaal4.h"
#include "support/drills.h"
#include "support/harness.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// Opens the multiplication form through the chooser button "cmdmaal4"; opensReady checks the
// result is not null.
frmmaal4 *open(ProgramFixture &f) { return openExercise<frmmaal4>(f, "cmdmaal4", true); }

// The table button of t poses factor x t.
void pose(ProgramFixture &f, frmmaal4 *w, int t, int factor)
{
    // The draw fixes the factor; pose(f, w, 4, 7) shows 7 in lblquotient, "x" in lbdeel and 4 in
    // lbldeler.
    f.script({forRange(factor, 10, 1)});
    click(w->tafelknop(t));
}

// Clicks the box first, which empties it while it is enabled, then types the text and presses
// cmdnieuw, the check button the buttons helper labels 'C'.
void answer(frmmaal4 *w, const QString &text)
{
    click(w->txtproduct);
    type(w->txtproduct, text);
    click(w->cmdnieuw);
}

// Table buttons (T: all ten), check, new series, STOP.
QString buttons(frmmaal4 *w)
{
    // Counts the visible table buttons: 'T' only when all ten are shown, '-' when none are, and
    // '?' for any mix.
    int tables = 0;
    for (const rb::Button *b : w->tafelknoppen)
        tables += b->isVisible() ? 1 : 0;
    // visibleLetters adds C for check, N for new series (cmdnieuw2) and X for STOP, as in "-C--"
    // while an exercise waits for its answer.
    return QString(tables == 10 ? QStringLiteral("T") : tables == 0 ? QStringLiteral("-") : QStringLiteral("?"))
        + visibleLetters({{w->cmdnieuw, 'C'}, {w->cmdnieuw2, 'N'}, {w->cmdstop, 'X'}});
}
QString counters(frmmaal4 *w) { return w->lblteller->caption() + "/" + w->lbltotaal->caption(); }
// Rewards are counted as visible imgspace images.
int rewards(frmmaal4 *w) { return shown(w->imgspace); }

const QString kRule = QStringLiteral(" ________________________");
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

class TestFrmmaal4 : public QObject
{
    Q_OBJECT
private slots:
    // Unlike later showings, the first one uses the platform button-face colour. The box starts
    // enabled, and the repeat table and crossed-out "=" start hidden.
    void opensReady()
    {
        ProgramFixture f;
        frmmaal4 *w = open(f);
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral("Vermenigvuldiging automatiseren"));
        QCOMPARE(w->backColor(), rb::buttonFace()); // only at the very first showing
        QCOMPARE(buttons(w), QStringLiteral("T--X"));
        QCOMPARE(counters(w), QStringLiteral("0/0"));
        QCOMPARE(w->tafelknop(2)->caption(), QStringLiteral("x  2"));
        QCOMPARE(w->tafelknop(3)->caption(), QStringLiteral("x 3"));
        QCOMPARE(w->tafelknop(10)->caption(), QStringLiteral("x 10"));
        QCOMPARE(w->cmdstart->caption(), QStringLiteral("alles"));
        QVERIFY(w->txtproduct->isEnabled());
        QVERIFY(!w->lblhulp->isVisible());
        QVERIFY(!w->Line1->isVisible());
    }

    // 7 x 4 waits with only the check button shown and focus in the box. "28" is judged right:
    // green, the memo restates it as 28 : 7 = 4, and the box keeps its text until the next click
    // empties it.
    void rightAndWrongAnswers()
    {
        ProgramFixture f;
        frmmaal4 *w = open(f);
        pose(f, w, 4, 7);
        QCOMPARE(w->lblquotient->caption(), QStringLiteral("7"));
        QCOMPARE(w->lbldeler->caption(), QStringLiteral("4"));
        QCOMPARE(w->lbdeel->caption(), QStringLiteral("x"));
        QCOMPARE(w->backColor(), QColor(255, 145, 91));
        QCOMPARE(buttons(w), QStringLiteral("-C--"));
        QCOMPARE(w->focusWidget(), w->txtproduct);

        answer(w, "28");
        QCOMPARE(w->backColor(), QColor(0, 138, 0));
        QCOMPARE(w->lblmemo->caption(), QStringLiteral(" dat is juist\r\n28 : 7 = 4"));
        QCOMPARE(counters(w), QStringLiteral("1/1"));
        QCOMPARE(buttons(w), QStringLiteral("T---"));
        QVERIFY(w->txtproduct->isEnabled());
        QCOMPARE(w->txtproduct->text(), QStringLiteral("28"));
        click(w->txtproduct); // a click empties the box; the check stays away
        QCOMPARE(w->txtproduct->text(), QString());
        QCOMPARE(buttons(w), QStringLiteral("T---"));

        pose(f, w, 9, 3);
        QCOMPARE(w->backColor(), QColor(255, 145, 91));
        QCOMPARE(w->lblmemo->caption(), QString());
        // "26" for 3 x 9 is wrong: red, Line1 shown, 1/2, and the repeat table opens with the 1 x
        // 9 row.
        answer(w, "26");
        QCOMPARE(w->backColor(), QColor(252, 41, 31));
        QVERIFY(w->Line1->isVisible());
        QCOMPARE(w->lblmemo->caption(), QStringLiteral(" dat is fout"));
        QCOMPARE(counters(w), QStringLiteral("1/2"));
        QVERIFY(w->lblhulp->isVisible());
        QVERIFY(w->lblhulp->caption().startsWith(QStringLiteral(" even herhalen ") + kRule + kCrLf
                                                 + QStringLiteral(" 1 x 9 =     9 ") + kCrLf));
        // The box is locked and takes no click; it keeps its colours.
        QVERIFY(!w->txtproduct->isEnabled());
        click(w->txtproduct);
        QCOMPARE(w->txtproduct->text(), QStringLiteral("26"));
        QCOMPARE(w->txtproduct->backColor(), QColor(255, 255, 255));
        QCOMPARE(buttons(w), QStringLiteral("T---"));

        // The next exercise frees the box and clears the verdict.
        pose(f, w, 2, 5);
        // Posing 2 x 5 re-enables the box and hides and empties the verdict's extras.
        QVERIFY(w->txtproduct->isEnabled());
        QVERIFY(!w->Line1->isVisible());
        QVERIFY(!w->lblhulp->isVisible());
        QCOMPARE(w->lblhulp->caption(), QString());
    }

    // Each text is judged against 28 for 7 x 4. Empty, letter and exponent input is rewritten to
    // "0" in the box. Comma decimals round half to even: 27,5 and 28,5 give 28, and 29,5 gives 30.
    // 40000 and -40000 lie outside -32768..32767, and 32767,5 rounds to 32768, also outside, so
    // all three are wrong.
    void typedAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("right");
        QTest::newRow("empty") << "" << "0" << false;
        QTest::newRow("letters") << "abc" << "0" << false;
        QTest::newRow("blanks around") << " 28 " << " 28 " << true;
        QTest::newRow("27,5 rounds to 28") << "27,5" << "27,5" << true;
        QTest::newRow("28,5 rounds to 28") << "28,5" << "28,5" << true;
        QTest::newRow("29,5 rounds to 30") << "29,5" << "29,5" << false;
        QTest::newRow("too large for 16 bits") << "40000" << "40000" << false;
        QTest::newRow("too small for 16 bits") << "-40000" << "-40000" << false;
        QTest::newRow("just too large") << "32767,5" << "32767,5" << false;
        QTest::newRow("exponent") << "1e5" << "0" << false;
    }
    // After checking, the box text must equal `shown`; the colour, counters and repeat-table
    // visibility follow `right`.
    void typedAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, right);
        ProgramFixture f;
        frmmaal4 *w = open(f);
        pose(f, w, 4, 7);
        answer(w, typed);
        QCOMPARE(w->txtproduct->text(), shown);
        QCOMPARE(w->backColor(), right ? QColor(0, 138, 0) : QColor(252, 41, 31));
        QCOMPARE(counters(w), right ? QStringLiteral("1/1") : QStringLiteral("0/1"));
        QCOMPARE(w->lblhulp->isVisible(), !right);
    }

    // Expected rows per table; spacing varies per table and is compared literally.
    void repeatTables_data()
    {
        QTest::addColumn<int>("t");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("2") << 2
                           << QStringList{"  1 x 2  =     2 ", "  2 x 2  =     4 ", "  3 x 2  =     6 ",
                                          "  4 x 2  =     8 ", "   5 x 2  =   10 ", "   6 x 2  =   12 ",
                                          "   7 x 2  =   14 ", "   8 x 2  =   16 ", "   9 x 2  =   18 ",
                                          "  10 x 2  =   20 "};
        QTest::newRow("3") << 3
                           << QStringList{"    1 x 3 =    3 ", "    2 x 3 =    6 ", "    3 x 3 =    9 ",
                                          "    4 x 3 =   12 ", "    5 x 3 =   15 ", "    6 x 3 =   18 ",
                                          "    7 x 3 =   21 ", "    8 x 3 =   24 ", "    9 x 3 =   27 ",
                                          "   10 x 3 =   30 "};
        QTest::newRow("4") << 4
                           << QStringList{"  1 x 4 =    4 ", "  2 x 4 =    8 ", "  3 x 4 =   12 ", "  4 x 4 =   16 ",
                                          "  5 x 4 =   20 ", "  6 x 4 =   24 ", "  7 x 4 =   28 ", "  8 x 4 =   32 ",
                                          "  9 x 4 =   36 ", " 10 x 4 =   40 "};
        QTest::newRow("7") << 7
                           << QStringList{"  1 x 7 =     7 ", "  2 x 7 =   14 ", "  3 x 7 =   21 ", "  4 x 7 =   28 ",
                                          "  5 x 7 =   35 ", "  6 x 7 =   42 ", "  7 x 7 =   49 ", "  8 x 7 =   56 ",
                                          "  9 x 7 =   63 ", " 10 x 7 =   70 "};
        QTest::newRow("8") << 8
                           << QStringList{" 1 x 8 =     8 ", "  2 x 8 =   16 ", "  3 x 8 =   24 ", "  4 x 8 =   32 ",
                                          "  5 x 8 =   40 ", "  6 x 8 =   48 ", "  7 x 8 =   56 ", "  8 x 8 =   64 ",
                                          "  9 x 8 =   72 ", " 10 x 8 =   80 "};
        QTest::newRow("10") << 10
                            << QStringList{"  1 x 10 =   10 ", "  2 x 10 =   20 ", "  3 x 10 =   30 ",
                                           "  4 x 10 =   40 ", "  5 x 10 =   50 ", "  6 x 10 =   60 ",
                                           "  7 x 10 =   70 ", "  8 x 10 =   80 ", "  9 x 10 =   90 ",
                                           " 10 x 10 = 100 "};
    }
    // Factor 1 answered "0" never equals t, so the repeat table is always drawn.
    void repeatTables()
    {
        QFETCH(int, t);
        QFETCH(QStringList, lines);
        ProgramFixture f;
        frmmaal4 *w = open(f);
        pose(f, w, t, 1);
        answer(w, "0");
        QCOMPARE(w->lblhulp->caption(),
                 QStringLiteral(" even herhalen ") + kRule + kCrLf + lines.join(kCrLf) + kRule);
        QVERIFY2(showsClosingRule(w->lblhulp), "the closing rule is drawn within the label");
    }

    // "alles" draws the table (1) before the factor (7). The wrong answer 8 gives red, Line1 and a
    // locked box, but no repeat table.
    void allesDrawsTheTableFirst()
    {
        ProgramFixture f;
        frmmaal4 *w = open(f);
        f.script({forRange(1, 10, 1), forRange(7, 10, 1)});
        click(w->cmdstart);
        QCOMPARE(w->lbldeler->caption(), QStringLiteral("1"));
        QCOMPARE(w->lblquotient->caption(), QStringLiteral("7"));
        answer(w, "8");
        QCOMPARE(w->backColor(), QColor(252, 41, 31));
        QVERIFY(w->Line1->isVisible());
        QCOMPARE(w->lblmemo->caption(), QStringLiteral(" dat is fout"));
        QVERIFY(!w->txtproduct->isEnabled());
        QVERIFY(!w->lblhulp->isVisible()); // no repeat table for the table of 1
        QCOMPARE(w->lblhulp->caption(), QString());
    }

    void wholeSeries_data()
    {
        QTest::addColumn<int>("right");
        QTest::newRow("none right") << 0;
        QTest::newRow("one right") << 1;
        QTest::newRow("19 right") << 19;
        QTest::newRow("all right") << 20;
    }
    // STOP shows only before the first exercise and stays hidden through the series. Wrong answers
    // are product + 1, and rewards stay at zero until the twentieth answer.
    void wholeSeries()
    {
        QFETCH(int, right);
        ProgramFixture f;
        frmmaal4 *w = open(f);
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(buttons(w), i == 0 ? QStringLiteral("T--X") : QStringLiteral("T---"));
            pose(f, w, 6, 1 + i % 10);
            QCOMPARE(buttons(w), QStringLiteral("-C--")); // STOP hidden during the series
            const int product = 6 * (1 + i % 10);
            answer(w, QString::number(i < right ? product : product + 1));
            QCOMPARE(w->lbltotaal->caption(), QString::number(i + 1));
            QCOMPARE(w->lblteller->caption(), QString::number(qMin(i + 1, right)));
            if (i < 19)
                QCOMPARE(rewards(w), 0);
        }
        // The first `right` images are the visible ones. Only new series and STOP remain, and the
        // memo and repeat-table captions are emptied.
        QCOMPARE(rewards(w), right);
        for (int i = 0; i < right; ++i)
            QVERIFY(w->imgspace[i]->isVisible());
        QCOMPARE(buttons(w), QStringLiteral("--NX"));
        QCOMPARE(w->lblmemo->caption(), QString());
        QCOMPARE(w->lblhulp->caption(), QString());
        // The twentieth answer's colour, crossed-out "=" and locked box stay.
        const bool lastRight = right == 20;
        QCOMPARE(w->backColor(), lastRight ? QColor(0, 138, 0) : QColor(252, 41, 31));
        QCOMPARE(w->Line1->isVisible(), !lastRight);
        QCOMPARE(w->txtproduct->isEnabled(), lastRight);

        // A new series: counters at 0, rewards gone, orange, STOP hidden.
        click(w->cmdnieuw2);
        QCOMPARE(counters(w), QStringLiteral("0/0"));
        QCOMPARE(rewards(w), 0);
        QCOMPARE(buttons(w), QStringLiteral("T---"));
        QCOMPARE(w->backColor(), QColor(255, 145, 91));
        QVERIFY(w->txtproduct->isEnabled());
        QCOMPARE(w->lbldeler->caption(), QString());
        QCOMPARE(w->lblquotient->caption(), QString());
    }

    // The position at first opening is kept as the centre. The form is moved to 0,0, and STOP
    // leaves only frmkiesbasis2 visible with the main window disabled.
    void stopAndReopen()
    {
        ProgramFixture f;
        frmmaal4 *w = open(f);
        const QPoint centre = w->pos();
        for (int i = 0; i < 20; ++i) {
            pose(f, w, 5, 2);
            answer(w, "10");
        }
        w->moveTw(0, 0);
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis2"});
        QVERIFY(!f.program().mainEnabled());
        click(ctl(f.program().existing("frmkiesbasis2"), "cmdmaal4"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmmaal4"});
        // Reopening through cmdmaal4 centres the form again and resets the colour, counters,
        // rewards, buttons and factor label.
        QCOMPARE(w->pos(), centre); // centred at every showing
        QCOMPARE(w->backColor(), QColor(255, 145, 91));
        QCOMPARE(counters(w), QStringLiteral("0/0"));
        QCOMPARE(rewards(w), 0);
        QCOMPARE(buttons(w), QStringLiteral("T--X"));
        QCOMPARE(w->lblquotient->caption(), QString());
    }
};

REKENBORD_TEST_MAIN(TestFrmmaal4)
#include "tst_frmmaal4.moc"
