// Continuing three number sequences, driven as a child does it.

#include "exercises/numberorder/frmgetalreeks.h"
#include "support/harness.h"
#include "support/verdicts.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// Back colour every box gets back after NIEUW, and the colour a box turns when CONTROLE finds it
// wrong.
const QColor kBox(0x72, 0x38, 0x38), kWrong(0xD6, 0x36, 0x6F);
// Back colour of a right box, one per row: box k uses kRowRight[k / 3], since boxes 0-2, 3-5 and
// 6-8 belong to rows 0, 1 and 2.
const QColor kRowRight[3] = {QColor(0x03, 0x61, 0x2E), QColor(0x23, 0x83, 0x34), QColor(0x33, 0x6C, 0x60)};

// Opens the window through the chooser's "cmdgetalreeks" button, the same button
// nieuwStopAndReopen clicks to reopen it.
frmgetalreeks *open(ProgramFixture &f) { return openExercise<frmgetalreeks>(f, "cmdgetalreeks"); }
// Draws: the three starts, then the three steps.
void start(ProgramFixture &f, frmgetalreeks *w, const QList<int> &draws)
{
    // Draws must be scripted before START is clicked, in the order listed: three starts, then
    // three steps, each step with its own forRange bounds (7, 6, 8).
    f.script({forRange(draws[0], 99, 1), forRange(draws[1], 99, 1), forRange(draws[2], 99, 1),
              forRange(draws[3], 7, 1), forRange(draws[4], 6, 1), forRange(draws[5], 8, 1)});
    click(w->cmdstart);
}
// Rows 30 by 2, 40 by 5, 50 by 3.
const QList<int> kDraws{30, 40, 50, 2, 5, 3};
// What the nine boxes expect with kDraws: row 0 holds 24..36, so cells 0, 1 and 4 give 24, 26, 32;
// row 1 holds 25..55 with cells 2, 5, 6; row 2 holds 41..59 with cells 0, 2, 4.
const QStringList kAnswers{"24", "26", "32", "35", "50", "55", "41", "47", "53"};

QString buttons(frmgetalreeks *w)
{
    // One letter per button in this order, '-' where the button is hidden, so "XS--" means only
    // STOP and START are visible.
    return visibleLetters({{w->cmdstop, 'X'}, {w->cmdstart, 'S'}, {w->cmdnieuw, 'N'}, {w->cmdcontrole, 'C'}});
}
QStringList row(frmgetalreeks *w, int r)
{
    QStringList l;
    // Each row has seven cells; the drawn start appears in the fourth, e.g. start 30 by 2 gives
    // 24..36.
    for (rb::Label *c : w->rijen[r])
        l.append(c->caption());
    return l;
}
QStringList texts(frmgetalreeks *w)
{
    QStringList l;
    // Boxes are read in order k = 0..8, matching the expected lists and kAnswers.
    for (rb::TextBox *b : w->txtinvul)
        l.append(b->text());
    return l;
}
QStringList numbers(std::initializer_list<int> l)
{
    QStringList s;
    for (int n : l)
        s.append(QString::number(n));
    return s;
}
} // namespace

class TestFrmgetalreeks : public QObject
{
    Q_OBJECT
private slots:
    // A freshly opened window shows only STOP and START, a "?" in each box, empty rows and no help
    // labels.
    void opensReady()
    {
        ProgramFixture f;
        frmgetalreeks *w = open(f);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmgetalreeks"});
        QCOMPARE(w->caption(), QStringLiteral("Getallenreeksen verder zetten, let op de afstand tussen 2 getallen"));
        QCOMPARE(w->size(), QSize(792, 529));
        QCOMPARE(buttons(w), QStringLiteral("XS--"));
        QCOMPARE(texts(w), QStringList(9, "?"));
        for (int r = 0; r < 3; ++r)
            QCOMPARE(row(w, r), QStringList(7, QString()));
        QCOMPARE(shown(w->lblinfo), 0);
        QCOMPARE(shown(w->cmdpijl), 3);
        QCOMPARE(w->cmdpijl[0]->toolTip(), QStringLiteral("help me"));
        QCOMPARE(w->cmdpijl[1]->toolTip(), QStringLiteral("help me"));
        // Texts are compared exactly, so the trailing space in the third tooltip is part of what
        // is checked.
        QCOMPARE(w->cmdpijl[2]->toolTip(), QStringLiteral("help me "));
        QCOMPARE(w->Label1->caption(), QStringLiteral("9"));
        // Each box lies exactly on its cell.
        for (int k = 0; k < 9; ++k)
            QCOMPARE(w->txtinvul[k]->geometry(), w->rijen[k / 3][frmgetalreeks::vakcel(k)]->geometry());
    }

    // Draws (three starts, three steps), the rows shown and what the boxes expect.
    void startFillsTheRows_data()
    {
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("plain") << kDraws
                               << numbers({24, 26, 28, 30, 32, 34, 36, 25, 30, 35, 40, 45, 50, 55, 41, 44, 47, 50,
                                           53, 56, 59})
                               << kAnswers;
        // Every start is 21, the middle cell: with step 7 row 0 begins at exactly 0, with step 8
        // row 2 begins at -3, so cells and answers can be 0 or negative.
        QTest::newRow("from 0 and below 0") << QList<int>{21, 21, 21, 7, 1, 8}
                                            << numbers({0, 7, 14, 21, 28, 35, 42, 18, 19, 20, 21, 22, 23, 24, -3, 5,
                                                        13, 21, 29, 37, 45})
                                            << numbers({0, 7, 28, 20, 23, 24, -3, 13, 29});
        // Row 2's replacement 83 lies above 78 and is replaced again: 55.
        QTest::newRow("20 or less") << QList<int>{20, 20, 1, 1, 6, 1}
                                    << numbers({74, 75, 76, 77, 78, 79, 80, 37, 43, 49, 55, 61, 67, 73, 46, 47, 48,
                                                49, 50, 51, 52})
                                    << numbers({74, 75, 78, 49, 67, 73, 46, 48, 50});
        // Starts above 78 are not kept: the drawn 79, 99 and 79 end up with middles 32, 55 and 29.
        QTest::newRow("above 78") << QList<int>{79, 99, 79, 1, 1, 8}
                                  << numbers({29, 30, 31, 32, 33, 34, 35, 52, 53, 54, 55, 56, 57, 58, 5, 13, 21, 29,
                                              37, 45, 53})
                                  << numbers({29, 30, 33, 54, 57, 58, 5, 21, 37});
        // A start of exactly 78 is kept, so with step 8 row 2 runs up to 102, past the largest
        // start.
        QTest::newRow("78 and step 8") << QList<int>{78, 78, 78, 7, 6, 8}
                                       << numbers({57, 64, 71, 78, 85, 92, 99, 60, 66, 72, 78, 84, 90, 96, 54, 62,
                                                   70, 78, 86, 94, 102})
                                       << numbers({57, 64, 85, 72, 90, 96, 54, 70, 86});
    }
    // After START only CONTROLE is visible and the first box has focus; nine right answers give 9
    // flowers plus 9 butterflies.
    void startFillsTheRows()
    {
        QFETCH(QList<int>, draws);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, expected);
        ProgramFixture f;
        frmgetalreeks *w = open(f);
        start(f, w, draws);
        QCOMPARE(row(w, 0) + row(w, 1) + row(w, 2), rows);
        QCOMPARE(texts(w), QStringList(9, QString()));
        QCOMPARE(buttons(w), QStringLiteral("---C"));
        QCOMPARE(w->focusWidget(), w->txtinvul[0]);
        QCOMPARE(w->lblteller->caption(), QStringLiteral("0"));
        for (int k = 0; k < 9; ++k)
            type(w->txtinvul[k], expected[k]);
        click(w->cmdcontrole);
        QCOMPARE(w->lblteller->caption(), QStringLiteral("9"));
        QCOMPARE(w->lblbeloning->caption(), QStringLiteral("dat is super"));
        QCOMPARE(shown(w->imgbloem) + shown(w->imgvlinder), 18);
    }

    void mixedAnswers()
    {
        ProgramFixture f;
        frmgetalreeks *w = open(f);
        // Row 1 from 0 by 7, row 2 around 44 by 1, row 3 from -3 by 8.
        start(f, w, {21, 43, 21, 7, 1, 8});
        // With rows 0..42 by 7, 40..46 by 1 and -3..45 by 8 the boxes expect 0, 7, 28, 42, 45, 46,
        // -3, 13, 29; "", " 42 ", "45", "-3" and "13" are right, five in all.
        const QStringList typed{"", "?", "abc", " 42 ", "45", "42,0", "-3", "13", "29,5"};
        for (int k = 0; k < 9; ++k)
            type(w->txtinvul[k], typed[k]);
        click(w->cmdcontrole);
        // Only the three texts that read as no number are rewritten to "0"; the others keep their
        // text, right or wrong.
        QCOMPARE(texts(w), (QStringList{"0", "0", "0", " 42 ", "45", "42,0", "-3", "13", "29,5"}));
        // Box 0 expects 0: the empty box counts as right.
        const QList<bool> right{true, false, false, true, true, false, true, true, false};
        // Colour depends only on right or wrong and the row; the fore colour is the same yellow
        // for every box.
        for (int k = 0; k < 9; ++k) {
            QCOMPARE(w->txtinvul[k]->backColor(), right[k] ? kRowRight[k / 3] : kWrong);
            QCOMPARE(w->txtinvul[k]->foreColor(), QColor(0xFF, 0xFF, 0x0F));
        }
        QCOMPARE(w->lblteller->caption(), QStringLiteral("5"));
        QCOMPARE(w->lblbeloning->caption(), QStringLiteral("dat gaat al aardig"));
        QCOMPARE(shown(w->imgbloem), 5);
        QCOMPARE(shown(w->imgvlinder), 5);
        // After a check only NIEUW is visible and it takes focus.
        QCOMPARE(buttons(w), QStringLiteral("--N-"));
        QCOMPARE(w->focusWidget(), w->cmdnieuw);
    }

    void verdictForEachCount_data()
    {
        // Rows of a right count and the verdict expected for it, for nine boxes.
        addVerdictRows(9);
    }
    void verdictForEachCount()
    {
        QFETCH(int, right);
        QFETCH(QString, verdict);
        ProgramFixture f;
        frmgetalreeks *w = open(f);
        start(f, w, kDraws);
        for (int k = 0; k < 9; ++k)
            type(w->txtinvul[k], k < right ? kAnswers[k] : QStringLiteral("1"));
        click(w->cmdcontrole);
        QCOMPARE(w->lblteller->caption(), QString::number(right));
        QCOMPARE(w->lblbeloning->caption(), verdict);
        QCOMPARE(shown(w->imgbloem), right);
        QCOMPARE(shown(w->imgvlinder), right);
    }

    void helpShowsTheStepUntilABoxChanges()
    {
        ProgramFixture f;
        frmgetalreeks *w = open(f);
        // A help arrow shows its row's step and moves focus to that row's first box, here box 3
        // for row 1.
        click(w->cmdpijl[1]); // before any START the step is 0
        QVERIFY(w->lblinfo[1]->isVisible());
        QCOMPARE(w->lblinfo[1]->caption(), QStringLiteral("0"));
        QCOMPARE(w->focusWidget(), w->txtinvul[3]);

        start(f, w, kDraws); // START empties the boxes: a change
        // Any change of a box's text hides every shown step.
        QCOMPARE(shown(w->lblinfo), 0);
        click(w->cmdpijl[0]);
        click(w->cmdpijl[2]);
        QCOMPARE(w->lblinfo[0]->caption(), QStringLiteral("2"));
        QCOMPARE(w->lblinfo[2]->caption(), QStringLiteral("3"));
        QCOMPARE(shown(w->lblinfo), 2);
        QCOMPARE(w->focusWidget(), w->txtinvul[6]);
        type(w->txtinvul[6], "4");
        QCOMPARE(shown(w->lblinfo), 0);

        click(w->cmdpijl[1]);
        QCOMPARE(w->lblinfo[1]->caption(), QStringLiteral("5"));
        click(w->txtinvul[8]); // an empty box stays empty: no change
        QCOMPARE(shown(w->lblinfo), 1);
        click(w->txtinvul[6]); // emptying "4" is a change
        QCOMPARE(shown(w->lblinfo), 0);

        click(w->cmdcontrole);
        // NIEUW clears the rows and boxes but keeps the steps, so the help still shows the
        // previous exercise's steps.
        click(w->cmdnieuw);
        QCOMPARE(texts(w), QStringList(9, "?"));
        for (int r = 0; r < 3; ++r)
            QCOMPARE(row(w, r), QStringList(7, QString()));
        click(w->cmdpijl[2]); // the step of the last exercise
        QCOMPARE(w->lblinfo[2]->caption(), QStringLiteral("3"));
    }

    void nieuwStopAndReopen()
    {
        ProgramFixture f;
        frmgetalreeks *w = open(f);
        start(f, w, kDraws);
        for (int k = 0; k < 9; ++k)
            type(w->txtinvul[k], kAnswers[k]);
        click(w->cmdcontrole);
        // NIEUW undoes the whole check: buttons, counter, images and box colours return to their
        // opening state.
        click(w->cmdnieuw);
        QCOMPARE(buttons(w), QStringLiteral("XS--"));
        QCOMPARE(w->lblbeloning->caption(), QStringLiteral("nog eens ?"));
        QCOMPARE(w->lblteller->caption(), QStringLiteral("0"));
        QCOMPARE(shown(w->imgbloem) + shown(w->imgvlinder), 0);
        for (rb::TextBox *box : w->txtinvul)
            QCOMPARE(box->backColor(), kBox);
        // "?" checked as it stands counts as 0.
        start(f, w, {21, 40, 50, 7, 5, 3});
        // With start 21 by 7 row 0 begins at 0, box 0's answer, so the "?" rewritten to "0" counts
        // as right.
        type(w->txtinvul[0], "?");
        click(w->cmdcontrole);
        QCOMPARE(w->txtinvul[0]->text(), QStringLiteral("0"));
        QCOMPARE(w->txtinvul[0]->backColor(), kRowRight[0]);
        click(w->cmdnieuw);

        // A spot away from the centre, so the reopen can show the window keeps its place.
        w->move(7, 9);
        // STOP hides the exercise, shows the chooser and clears the verdict.
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QCOMPARE(w->lblbeloning->caption(), QString());
        click(ctl(f.program().existing("frmkiesbasis"), "cmdgetalreeks"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmgetalreeks"});
        // Reopening reuses the same window instance rather than building a new one.
        QCOMPARE(f.program().existing("frmgetalreeks"), w);
        QCOMPARE(w->pos(), QPoint(7, 9)); // not centred again
        QCOMPARE(buttons(w), QStringLiteral("XS--"));
        QCOMPARE(texts(w), QStringList(9, "?"));
    }
};

REKENBORD_TEST_MAIN(TestFrmgetalreeks)
#include "tst_frmgetalreeks.moc"
