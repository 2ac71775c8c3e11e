// The two bridge series, driven as a child does it: START with scripted
// draws, answers typed into the rows, each row checked with its own button.

#include "exercises/bridgepractice/frmreeksbrugmin.h"
#include "exercises/bridgepractice/frmreeksbrugplus.h"
#include "support/harness.h"

using namespace rbtest;
using bridgeseries::Op;
using rb::rnd::forRange;

namespace {
// A verdict label is teal when blank or right and red when wrong.
const QColor kTeal(0, 128, 128), kRed(255, 0, 0);
// Expected texts use CRLF line breaks, as the window writes them.
const QString kCrLf = QStringLiteral("\r\n");

// The static_cast gives both branches the type BridgeSeriesForm*; the series open from the second
// board.
BridgeSeriesForm *open(ProgramFixture &f, bool plus)
{
    return plus ? static_cast<BridgeSeriesForm *>(openExercise<frmreeksbrugplus>(f, "cmdoefenbrugplus", true))
                : openExercise<frmreeksbrugmin>(f, "cmdoefenbrugmin", true);
}

// START with the given rows (a, b); rows not given are 5 + 6 or 15 - 6.
void start(ProgramFixture &f, BridgeSeriesForm *w, QList<QPair<int, int>> rows)
{
    // The rows still missing are filled with 5 + 6 or 15 - 6 up to ten. Then all ten first terms
    // are scripted, followed by all ten second terms, which is the order START takes the twenty
    // draws in.
    const bool plus = w->op() == Op::Plus;
    while (rows.size() < 10)
        rows << (plus ? qMakePair(5, 6) : qMakePair(15, 6));
    QList<double> draws;
    for (int k = 1; k <= 10; ++k)
        draws << (plus ? forRange(rows[k - 1].first, 7, 2)
                       : forRange(rows[k - 1].first - 10, 7, k < 10 ? 2 : 1));
    for (int k = 1; k <= 10; ++k)
        draws << (plus ? forRange(rows[k - 1].second, 7, 2) : forRange(rows[k - 1].second, 7, 1));
    f.script(draws);
    click(w->cmdkies);
    // START must keep the same window open, not swap it for another.
    QCOMPARE(f.program().existing(w->formName()), w);
}

void answer(BridgeSeriesForm *w, int row, const QString &text)
{
    // Rows count from 1 and the boxes from 0.
    rb::TextBox *box = w->txtAntwoord[row - 1];
    click(box); // click-to-clear
    QCOMPARE(box->text(), QString());
    type(box, text);
}

// Counts the green marks, one for each row checked as right.
int marksShown(BridgeSeriesForm *w) { return shown(w->imggroen); }

// How many of a group are shown, also while the window is hidden.
template <class T>
int notHidden(const QList<T *> &group)
{
    // The loop reads each widget's own hidden flag, so the count holds after STOP has hidden the
    // window.
    int n = 0;
    for (const T *c : group)
        n += c->isHidden() ? 0 : 1;
    return n;
}

// Back to the series from the first board, as a child goes.
void reopen(BridgeSeriesForm *w, ProgramFixture &f)
{
    // The second board is reached from the first through cmdbord2, and the series is then opened
    // from the second board's button.
    click(ctl(f.program().existing("frmkiesbasis"), "cmdbord2"));
    click(ctl(f.program().existing("frmkiesbasis2"), w->op() == Op::Plus ? "cmdoefenbrugplus" : "cmdoefenbrugmin"));
    QCOMPARE(visibleForms(f.program()), QStringList{w->formName()});
}
} // namespace

class TestFrmreeksbrug : public QObject
{
    Q_OBJECT
private slots:
    void opensFromTheSecondBoard_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("startTip");
        QTest::addColumn<QRect>("start");
        QTest::addColumn<int>("infoHeight");
        // The START tooltips differ: "START" for the addition and empty for the subtraction.
        QTest::newRow("plus") << true << "Oefenreeks : brug met plus over 10" << "+" << "START"
                              << QRect(664, 368, 57, 57) << 353;
        QTest::newRow("min") << false << "Oefenreeks : brug met min over 10" << "-" << ""
                             << QRect(656, 352, 57, 57) << 337;
    }
    void opensFromTheSecondBoard()
    {
        QFETCH(bool, plus);
        QFETCH(QString, caption);
        QFETCH(QString, sign);
        QFETCH(QString, startTip);
        QFETCH(QRect, start);
        QFETCH(int, infoHeight);
        ProgramFixture f;
        BridgeSeriesForm *w = open(f, plus);
        QVERIFY(w);
        QCOMPARE(visibleForms(f.program()), QStringList{w->formName()});
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(w->caption(), caption);
        QCOMPARE(w->size(), QSize(788, 495));
        QCOMPARE(w->cmdkies->geometry(), start);
        QCOMPARE(w->cmdkies->toolTip(), startTip);
        QCOMPARE(w->cmdaklas->toolTip(), QStringLiteral("HELP"));
        QCOMPARE(w->txtinfor->height(), infoHeight);
        QCOMPARE(w->txtinfor->text(), QStringLiteral(" Start.") + kCrLf + kCrLf
                                          + " Klik op de appeltjes als er geen brug gemaakt wordt" + kCrLf + kCrLf
                                          + " Vul de oefeningen in en controleer met het vraagteken. " + kCrLf
                                          + kCrLf + " Start een nieuwe reeks,  " + kCrLf + "of stop. ");
        // No check button shows before START, and all ten apple pictures show.
        QCOMPARE(shown(w->cmdvraag), 0);
        QCOMPARE(shown(w->imgbrug), 10);
        QCOMPARE(marksShown(w), 0);
        // The apple panels of rows 9 and 10 are members 9 and 10; there is no 8.
        QVERIFY(!w->findChild<QWidget *>("Shape2(8)"));
        // Array slot 9 of Shape2 holds the control named "Shape2(10)", and it sits level with the
        // tenth answer box.
        QCOMPARE(w->Shape2[9]->objectName(), QStringLiteral("Shape2(10)"));
        QCOMPARE(w->Shape2[9]->y(), w->txtAntwoord[9]->y());
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(w->txtteken[i]->text(), sign);
            QCOMPARE(w->txtteken[i + 10]->text(), QStringLiteral("="));
            QVERIFY(!w->txtgetal1[i]->isEnabled());
            QCOMPARE(w->txtgetal1[i]->text(), QString());
            // The result label lies inside the answer box's area and stays hidden.
            QVERIFY(w->txtAntwoord[i]->geometry().contains(w->lblsom1[i]->geometry()));
            QVERIFY(!w->lblsom1[i]->isVisible()); // nobody reads the result before the check
        }
        // The tab key goes through the answer boxes, row 1 to 10, then HELP.
        QCOMPARE(w->focusWidget(), w->txtAntwoord[0]);
        // Tab from each answer box must land on the next one.
        for (int i = 1; i < 10; ++i) {
            key(w->txtAntwoord[i - 1], Qt::Key_Tab);
            QCOMPARE(w->focusWidget(), w->txtAntwoord[i]);
        }
        key(w->txtAntwoord[9], Qt::Key_Tab);
        QCOMPARE(w->focusWidget(), w->cmdaklas);
        // Typing in the info panel lasts until the next showing.
        w->txtinfor->setFocus();
        // The info panel accepts typing, so the 'x' goes into its text.
        type(w->txtinfor, "x");
        QVERIFY(w->txtinfor->text().contains('x'));
        click(w->cmdstop);
        reopen(w, f);
        // Opening again restores the text, so the 'x' is gone and the text starts with " Start."
        // once more.
        QVERIFY(!w->txtinfor->text().contains('x'));
        QVERIFY(w->txtinfor->text().startsWith(" Start."));
    }

    void rowChecks_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("boxAfter");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("mark");
        // Adds one table row. Each test row names its own row number, so rows 1 to 10 of the
        // window are all exercised.
        auto row = [](const char *tag, bool plus, int r, int a, int b, const QString &typed, const QString &boxAfter,
                      const QString &verdict, const QColor &colour, bool mark) {
            QTest::newRow(tag) << plus << r << a << b << typed << boxAfter << verdict << colour << mark;
        };
        // Right answers start with this line, followed by whether the sum bridges 10.
        const QString juist = QStringLiteral(" Juist. \r\n");
        row("+ bridge right", true, 1, 5, 8, "13", "13", juist + "Brug over 10 ", kTeal, true);
        // A wrong answer shows the true sum against the typed value: 5 + 8 > 12 when the answer is
        // too small and < when it is too large.
        row("+ too small", true, 2, 5, 8, "12", "12", " Fout\r\n5 + 8 > 12", kRed, false);
        row("+ too large", true, 3, 5, 8, "14", "14", " Fout\r\n5 + 8 < 14", kRed, false);
        row("+ no bridge", true, 4, 4, 5, "9", "9", juist + " Geen brug over 10 ", kTeal, true);
        // A sum of exactly 10 counts as no bridge. Its text lacks the leading blank that the "no
        // bridge" row (4 + 5) has.
        row("+ exactly 10", true, 5, 2, 8, "10", "10", juist + "Geen brug over 10 ", kTeal, true);
        // An empty box is rewritten to "0" and judged as 0.
        row("+ empty", true, 6, 6, 7, "", "0", " Fout\r\n6 + 7 > 0", kRed, false);
        // In the addition, "08", " 13" and "13,0" are kept as typed and leave the verdict empty
        // and teal with no mark.
        row("+ leading zero", true, 7, 4, 4, "08", "08", "", kTeal, false);
        row("+ blank before", true, 8, 6, 7, " 13", " 13", "", kTeal, false);
        row("+ decimal comma", true, 9, 6, 7, "13,0", "13,0", "", kTeal, false);
        row("+ huge", true, 10, 8, 8, "40000", "40000", " Fout\r\n8 + 8 < 40000", kRed, false);
        // A value beyond any integer is kept and shown digit for digit in the verdict.
        row("+ beyond any integer", true, 1, 8, 8, "99999999999999999999", "99999999999999999999",
            " Fout\r\n8 + 8 < 99999999999999999999", kRed, false);
        // Letters, an exponent and a lone sign all turn the box into "0", judged as 0.
        row("+ letters", true, 2, 3, 8, "abc", "0", " Fout\r\n3 + 8 > 0", kRed, false);
        row("+ exponent", true, 3, 3, 8, "1e3", "0", " Fout\r\n3 + 8 > 0", kRed, false);
        row("+ lone sign", true, 4, 3, 8, "-", "0", " Fout\r\n3 + 8 > 0", kRed, false);
        // A negative answer is kept and compared as it stands.
        row("+ negative", true, 5, 3, 8, "-11", "-11", " Fout\r\n3 + 8 > -11", kRed, false);
        row("- bridge right", false, 1, 15, 7, "8", "8", juist + "Brug over 10 ", kTeal, true);
        row("- too large", false, 2, 15, 7, "9", "9", " Fout\r\n15 - 7 < 9", kRed, false);
        row("- too small", false, 3, 15, 7, "7", "7", " Fout\r\n15 - 7 > 7", kRed, false);
        row("- exactly 10", false, 4, 12, 2, "10", "10", juist + "Geen brug over 10 ", kTeal, true);
        row("- no bridge", false, 5, 16, 3, "13", "13", juist + " Geen brug over 10 ", kTeal, true);
        row("- empty", false, 6, 14, 6, "", "0", " Fout\r\n14 - 6 > 0", kRed, false);
        // The subtraction accepts "08" and "8,0" as 8 and gives the mark.
        row("- leading zero", false, 7, 15, 7, "08", "08", juist + "Brug over 10 ", kTeal, true);
        row("- decimal comma", false, 8, 15, 7, "8,0", "8,0", juist + "Brug over 10 ", kTeal, true);
        row("- huge", false, 9, 18, 1, "40000", "40000", " Fout\r\n18 - 1 < 40000", kRed, false);
        // Row 10 may start at 11, and 11 - 7 = 4 still bridges 10.
        row("- row 10 from 11", false, 10, 11, 7, "4", "4", juist + "Brug over 10 ", kTeal, true);
        row("- letters", false, 10, 17, 1, "zestien", "0", " Fout\r\n17 - 1 > 0", kRed, false);
        // A box of blanks only becomes "0".
        row("- blanks only", false, 1, 13, 5, "   ", "0", " Fout\r\n13 - 5 > 0", kRed, false);
    }
    void rowChecks()
    {
        QFETCH(bool, plus);
        QFETCH(int, row);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, typed);
        QFETCH(QString, boxAfter);
        QFETCH(QString, verdict);
        QFETCH(QColor, colour);
        QFETCH(bool, mark);
        ProgramFixture f;
        BridgeSeriesForm *w = open(f, plus);
        QList<QPair<int, int>> rows;
        // The rows before the tested one get 2 + 2 or 12 - 1, so each scripted row can be told
        // apart from them.
        for (int k = 1; k < row; ++k)
            rows << (plus ? qMakePair(2, 2) : qMakePair(12, 1));
        rows << qMakePair(a, b);
        start(f, w, rows);
        QCOMPARE(w->txtgetal1[row - 1]->text(), QString::number(a));
        QCOMPARE(w->txtgetal2[row - 1]->text(), QString::number(b));
        QCOMPARE(shown(w->cmdvraag), 10);

        answer(w, row, typed);
        w->txtgetal2[row - 1]->setText(QStringLiteral("9")); // the terms as START drew them count
        // Only the check button of this row is clicked; the other rows must stay blank and teal.
        click(w->cmdvraag[row - 1]);
        QCOMPARE(w->txtAntwoord[row - 1]->text(), boxAfter);
        QCOMPARE(w->lblantwoord[row - 1]->caption(), verdict);
        QCOMPARE(w->lblantwoord[row - 1]->backColor(), colour);
        // The green mark shows only for a right answer.
        QCOMPARE(w->imggroen[row - 1]->isVisible(), mark);
        QCOMPARE(marksShown(w), mark ? 1 : 0);
        // A checked row loses its check button, so it cannot be checked twice.
        QVERIFY(!w->cmdvraag[row - 1]->isVisible());
        QCOMPARE(shown(w->cmdvraag), 9);
        for (int i = 0; i < 10; ++i)
            if (i != row - 1) {
                QCOMPARE(w->lblantwoord[i]->caption(), QString());
                QCOMPARE(w->lblantwoord[i]->backColor(), kTeal);
            }
        // A new answer after the check changes nothing.
        answer(w, row, "1");
        // The verdict stays as it was, and all apples still show, because the check button is
        // gone.
        QCOMPARE(w->lblantwoord[row - 1]->caption(), verdict);
        QCOMPARE(shown(w->imgbrug), 10);
    }

    void startHelpAndStop_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("guided");
        QTest::newRow("plus") << true << "frmbrug";
        QTest::newRow("min") << false << "frmbrugmin";
    }
    void startHelpAndStop()
    {
        QFETCH(bool, plus);
        QFETCH(QString, guided);
        ProgramFixture f;
        BridgeSeriesForm *w = open(f, plus);
        // Works a series: row 1 wrong, row 2 right (5 + 6 = 11, or 15 - 6 = 9), apple 4 clicked
        // away and row 5 typed but not checked. START, STOP and HELP must then undo all of it.
        auto checkedWrongRow1 = [&] {
            start(f, w, {});
            answer(w, 1, "1");
            click(w->cmdvraag[0]);
            QCOMPARE(w->lblantwoord[0]->backColor(), kRed);
            answer(w, 2, plus ? "11" : "9");
            click(w->cmdvraag[1]);
            QVERIFY(w->imggroen[1]->isVisible());
            // Clicking an apple hides it, leaving nine.
            click(w->imgbrug[3]);
            QVERIFY(!w->imgbrug[3]->isVisible());
            QCOMPARE(shown(w->imgbrug), 9);
            answer(w, 5, "7");
        };
        // Checks that every term, answer and verdict is blank and that all check buttons and
        // apples are back. notHidden is used because the window may be hidden here.
        auto emptied = [&] {
            for (int i = 0; i < 10; ++i) {
                QCOMPARE(w->txtgetal1[i]->text(), QString());
                QCOMPARE(w->txtgetal2[i]->text(), QString());
                QCOMPARE(w->txtAntwoord[i]->text(), QString());
                QCOMPARE(w->lblantwoord[i]->caption(), QString());
            }
            QCOMPARE(notHidden(w->cmdvraag), 10);
            QCOMPARE(notHidden(w->imgbrug), 10);
            QCOMPARE(notHidden(w->imggroen), 0);
            // The addition's verdicts are teal again; the subtraction's red
            // label stays red until START.
            QCOMPARE(w->lblantwoord[0]->backColor(), plus ? kTeal : kRed);
        };

        // START over a worked series: everything new.
        checkedWrongRow1();
        // START over the worked series gives new terms, a teal empty verdict in row 1 and an empty
        // box in row 5.
        start(f, w, {{plus ? 3 : 13, 4}});
        QCOMPARE(w->lblantwoord[0]->backColor(), kTeal);
        QCOMPARE(w->lblantwoord[0]->caption(), QString());
        QCOMPARE(shown(w->cmdvraag), 10);
        QCOMPARE(shown(w->imgbrug), 10);
        QCOMPARE(marksShown(w), 0);
        QCOMPARE(w->txtAntwoord[4]->text(), QString());
        QCOMPARE(w->txtgetal1[0]->text(), plus ? "3" : "13");

        // STOP: emptied, the first board (not the second) is shown.
        checkedWrongRow1();
        // STOP returns to the first board, not to the second one the series was opened from.
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        emptied();

        // A check on a row without an exercise does nothing.
        reopen(w, f);
        // After STOP no row has terms, so checking row 3 leaves its box, its verdict and its check
        // button as they were.
        answer(w, 3, QString());
        click(w->cmdvraag[2]);
        QCOMPARE(w->txtAntwoord[2]->text(), QString());
        QCOMPARE(w->lblantwoord[2]->caption(), QString());
        QVERIFY(w->cmdvraag[2]->isVisible());
        QCOMPARE(marksShown(w), 0);

        // HELP: emptied, and the guided exercise of the operation shows
        // (while the program has it; without it the series stays).
        checkedWrongRow1();
        // HELP empties the series before anything else; the guided window shows only if the
        // program lists it.
        click(w->cmdaklas);
        emptied();
        if (rb::Program::formNames().contains(guided)) {
            QCOMPARE(visibleForms(f.program()), QStringList{guided});
            QVERIFY(!w->isVisible());
            // Its "oefeningen" leads back to the emptied series.
            click(ctl(f.program().existing(guided), "cmdhelp"));
            QCOMPARE(visibleForms(f.program()), QStringList{w->formName()});
            QCOMPARE(shown(w->cmdvraag), 10);
            QCOMPARE(w->txtgetal1[0]->text(), QString());
        } else {
            QCOMPARE(visibleForms(f.program()), QStringList{w->formName()});
        }
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(f.program().existing(w->formName()), w);
    }

    void draws_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("firsts");
        QTest::addColumn<QString>("seconds");
        // Every one of the twenty draws gets the same value, so 0.0 gives the lowest terms and
        // 0.99999 the highest.
        QTest::newRow("plus low") << true << 0.0 << "2 2 2 2 2 2 2 2 2 2" << "2 2 2 2 2 2 2 2 2 2";
        QTest::newRow("plus high") << true << 0.99999 << "8 8 8 8 8 8 8 8 8 8" << "8 8 8 8 8 8 8 8 8 8";
        // In the subtraction row 10 runs one lower than the others: 11 and 17 against 12 and 18.
        QTest::newRow("min low") << false << 0.0 << "12 12 12 12 12 12 12 12 12 11" << "1 1 1 1 1 1 1 1 1 1";
        QTest::newRow("min high") << false << 0.99999 << "18 18 18 18 18 18 18 18 18 17"
                                  << "7 7 7 7 7 7 7 7 7 7";
    }
    void draws()
    {
        QFETCH(bool, plus);
        QFETCH(double, draw);
        QFETCH(QString, firsts);
        QFETCH(QString, seconds);
        ProgramFixture f;
        BridgeSeriesForm *w = open(f, plus);
        // Twenty equal draws are queued, and the check below shows that START takes exactly
        // twenty.
        rb::ScriptedRandom &script = f.script(QList<double>(20, draw));
        click(w->cmdkies);
        QCOMPARE(script.used(), 20);
        QStringList a, b;
        for (int i = 0; i < 10; ++i) {
            a << w->txtgetal1[i]->text();
            b << w->txtgetal2[i]->text();
            // The result is worked out from the terms shown, for example 12 - 1 = 11, and must
            // match both the hidden result label and s.
            const int s = plus ? a.last().toInt() + b.last().toInt() : a.last().toInt() - b.last().toInt();
            QCOMPARE(w->lblsom1[i]->caption(), QString::number(s));
            QCOMPARE(w->s[i], s);
        }
        QCOMPARE(a.join(' '), firsts);
        QCOMPARE(b.join(' '), seconds);
    }
};

REKENBORD_TEST_MAIN(TestFrmreeksbrug)
#include "tst_frmreeksbrug.moc"
