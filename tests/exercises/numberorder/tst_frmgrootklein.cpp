// Smaller and larger of five pairs, driven as a child does it.

#include "exercises/numberorder/frmgrootklein.h"
#include "support/harness.h"
#include "support/verdicts.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// Drives the smaller-and-larger exercise: ten scripted draws form five pairs, and the child types
// each pair smallest first into two boxes. start() turns the draws into scripted random values and
// presses START. cells() reads the 15 cells, three per pair with an empty middle, and
// signColours() reads the backgrounds of the five sign labels. The tests cover the corrections
// START makes to pairs, parsing and judging on CONTROLE, and the verdict per count. They also
// cover what NIEUW and STOP keep or clear on the same form instance.
const QColor kBox(0xE7, 0x66, 0x27), kBoxText(0xFF, 0xFF, 0x22), kRight(0x22, 0x99, 0x8D),
    kWrong(0xD6, 0x36, 0x6F), kJudgedText(0xEA, 0xFC, 0x0A);

frmgrootklein *open(ProgramFixture &f) { return openExercise<frmgrootklein>(f, "cmdgrootklein"); }
void start(ProgramFixture &f, frmgrootklein *w, const QList<int> &draws)
{
    QList<double> values;
    for (int d : draws)
        values.append(forRange(d, 99, 1));
    f.script(values);
    click(w->cmdstart);
}
// Pairs 12 < 40, 55 > 30, 8 < 9 ... as drawn: the boxes expect these.
const QList<int> kDraws{12, 40, 55, 30, 18, 81, 40, 5, 73, 72};
// Box 2k expects the smaller and box 2k+1 the larger number of pair k. So the pair (55, 30) gives
// 30 then 55, and the pair (40, 5) gives 5 then 40.
const QStringList kAnswers{"12", "40", "30", "55", "18", "81", "5", "40", "72", "73"};

QString buttons(frmgrootklein *w)
{
    // One letter per button in this fixed order, with a dash for each hidden one.
    return visibleLetters({{w->cmdstop, 'X'}, {w->cmdstart, 'S'}, {w->cmdnieuw, 'N'}, {w->cmdcontrole, 'C'}});
}
QStringList cells(frmgrootklein *w)
{
    QStringList l;
    for (rb::Label *c : w->lblgetalrij)
        l.append(c->caption());
    return l;
}
QList<QColor> signColours(frmgrootklein *w)
{
    QList<QColor> l;
    for (rb::Label *s : w->lbltussenstuk)
        l.append(s->backColor());
    return l;
}
} // namespace

class TestFrmgrootklein : public QObject
{
    Q_OBJECT
private slots:
    void opensReady()
    {
        ProgramFixture f;
        frmgrootklein *w = open(f);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmgrootklein"});
        QCOMPARE(w->caption(), QStringLiteral("Getallen : klein en groot"));
        QCOMPARE(w->size(), QSize(792, 529));
        QCOMPARE(buttons(w), QStringLiteral("XS--"));
        QCOMPARE(cells(w), QStringList(15, QString()));
        QCOMPARE(shown(w->imgbloem) + shown(w->imgvlinder), 0);
        // The five lines show from the start, and every sign reads < before any START.
        QCOMPARE(shown(w->lijnen), 5);
        for (rb::Label *s : w->lbltussenstuk)
            QCOMPARE(s->caption(), QStringLiteral("<"));
        QCOMPARE(signColours(w), QList<QColor>(5, kBox));
        QCOMPARE(w->txtinvul[0]->backColor(), kBox);
        QCOMPARE(w->txtinvul[0]->foreColor(), kBoxText);
        QCOMPARE(w->lblteller->caption(), QString());
        QCOMPARE(w->Label1->caption(), QStringLiteral("10"));
    }

    // Ten draws, the pairs shown after the corrections and what the boxes expect.
    void startCorrectsThePairs_data()
    {
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QList<int>>("pairs");
        QTest::addColumn<QList<int>>("expected");
        // No draw needs correcting, so the pairs show as drawn.
        QTest::newRow("none corrected") << kDraws << kDraws << QList<int>{12, 40, 30, 55, 18, 81, 5, 40, 72, 73};
        // A first draw below 10 is replaced by the second, and the pair is then treated as equal.
        // In an equal pair the second number drops by a fixed amount for each pair: 5, 2, 4, 3 and
        // 6. So 7 and 26 become 26 and 21, and 33 and 33 become 33 and 29.
        QTest::newRow("first below 10, second equal") << QList<int>{7, 26, 9, 35, 33, 33, 1, 68, 3, 73}
                                                      << QList<int>{26, 21, 35, 33, 33, 29, 68, 65, 73, 67}
                                                      << QList<int>{21, 26, 33, 35, 29, 33, 65, 68, 67, 73};
        // 10 is not below 10, so it stays first and only the equality rule applies: 10 and 10
        // become 10 and 5, and 99 and 99 in pair 1 become 99 and 97.
        QTest::newRow("equal pairs") << QList<int>{10, 10, 99, 99, 50, 50, 11, 11, 99, 99}
                                     << QList<int>{10, 5, 99, 97, 50, 46, 11, 8, 99, 93}
                                     << QList<int>{5, 10, 97, 99, 46, 50, 8, 11, 93, 99};
        // A second number below 10 is left alone, so these pairs show as drawn and the small
        // number goes in the first box.
        QTest::newRow("second below 10 kept") << QList<int>{40, 5, 20, 1, 30, 9, 60, 2, 70, 4}
                                              << QList<int>{40, 5, 20, 1, 30, 9, 60, 2, 70, 4}
                                              << QList<int>{5, 40, 1, 20, 9, 30, 2, 60, 4, 70};
    }
    void startCorrectsThePairs()
    {
        QFETCH(QList<int>, draws);
        QFETCH(QList<int>, pairs);
        QFETCH(QList<int>, expected);
        ProgramFixture f;
        frmgrootklein *w = open(f);
        start(f, w, draws);
        QStringList seen;
        // Each pair fills three cells: first number, an empty middle cell, then the second number.
        for (int r = 0; r < 5; ++r)
            seen << QString::number(pairs[2 * r]) << QString() << QString::number(pairs[2 * r + 1]);
        QCOMPARE(cells(w), seen);
        QCOMPARE(buttons(w), QStringLiteral("---C"));
        QCOMPARE(w->focusWidget(), w->txtinvul[0]);
        for (int k = 0; k < 10; ++k)
            type(w->txtinvul[k], QString::number(expected[k]));
        click(w->cmdcontrole);
        QCOMPARE(w->lblteller->caption(), QStringLiteral("10"));
    }

    void mixedAnswersAndSigns()
    {
        ProgramFixture f;
        frmgrootklein *w = open(f);
        start(f, w, {42, 80, 42, 3, 18, 81, 40, 5, 73, 72});
        // Box 0 expects 42, box 3 expects 42; pair 4 typed the wrong way round.
        const QStringList typed{" 42 ", "", "abc", "42,0", "-3", "81", "40", "5", "72", "73"};
        for (int k = 0; k < 10; ++k)
            type(w->txtinvul[k], typed[k]);
        click(w->cmdcontrole);
        // Unreadable entries become 0, and -3 stays as typed and is wrong against 18.
        const QStringList after{" 42 ", "0", "0", "42,0", "-3", "81", "40", "5", "72", "73"};
        // Five are right: boxes 0, 3, 5, 8 and 9. Boxes 6 and 7 hold the right numbers in the
        // wrong order, so both are wrong.
        const QList<bool> right{true, false, false, true, false, true, false, false, true, true};
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(w->txtinvul[k]->text(), after[k]);
            QCOMPARE(w->txtinvul[k]->backColor(), right[k] ? kRight : kWrong);
            // Judged text takes kJudgedText whatever the verdict.
            QCOMPARE(w->txtinvul[k]->foreColor(), kJudgedText);
        }
        QCOMPARE(w->lblteller->caption(), QStringLiteral("5"));
        QCOMPARE(w->lblbeloning->caption(), QStringLiteral("je moet nog wat oefenen "));
        QCOMPARE(shown(w->imgbloem), 5);
        QCOMPARE(shown(w->imgvlinder), 5);
        // After CONTROLE every sign takes kRight, however many answers were right.
        QCOMPARE(signColours(w), QList<QColor>(5, kRight));
        QCOMPARE(buttons(w), QStringLiteral("--N-"));
    }

    void verdictForEachCount_data()
    {
        addVerdictRows();
    }
    void verdictForEachCount()
    {
        QFETCH(int, right);
        QFETCH(QString, verdict);
        ProgramFixture f;
        frmgrootklein *w = open(f);
        start(f, w, kDraws);
        for (int k = 0; k < 10; ++k)
            type(w->txtinvul[k], k < right ? kAnswers[k] : QStringLiteral("100"));
        click(w->cmdcontrole);
        QCOMPARE(w->lblteller->caption(), QString::number(right));
        QCOMPARE(w->lblbeloning->caption(), verdict);
        QCOMPARE(shown(w->imgbloem), right);
        QCOMPARE(shown(w->imgvlinder), right);
        // Even when everything is wrong the signs turn green.
        QCOMPARE(signColours(w), QList<QColor>(5, kRight));
    }

    void nieuwKeepsThePairsAndStopClearsThem()
    {
        ProgramFixture f;
        frmgrootklein *w = open(f);
        start(f, w, kDraws);
        for (int k = 0; k < 10; ++k)
            type(w->txtinvul[k], kAnswers[k]);
        click(w->cmdcontrole);
        click(w->txtinvul[2]);
        // A click empties a judged box but keeps its judged background.
        QCOMPARE(w->txtinvul[2]->text(), QString());
        QCOMPARE(w->txtinvul[2]->backColor(), kRight);

        click(w->cmdnieuw);
        QCOMPARE(buttons(w), QStringLiteral("XS--"));
        QCOMPARE(cells(w)[0], QStringLiteral("12")); // kept until START or STOP
        // NIEUW resets the signs and boxes to their opening colours while the pairs stay shown.
        QCOMPARE(signColours(w), QList<QColor>(5, kBox));
        QCOMPARE(w->lblbeloning->caption(), QStringLiteral("nog eens ?"));
        QCOMPARE(w->lblteller->caption(), QStringLiteral("0"));
        QCOMPARE(shown(w->imgbloem) + shown(w->imgvlinder), 0);
        for (rb::TextBox *box : w->txtinvul) {
            QCOMPARE(box->text(), QString());
            QCOMPARE(box->backColor(), kBox);
            QCOMPARE(box->foreColor(), kBoxText);
        }

        w->move(3, 3);
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        // STOP clears the pairs that NIEUW kept, and also the verdict line.
        QCOMPARE(cells(w), QStringList(15, QString()));
        QCOMPARE(w->lblbeloning->caption(), QString());
        click(ctl(f.program().existing("frmkiesbasis"), "cmdgrootklein"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmgrootklein"});
        QCOMPARE(f.program().existing("frmgrootklein"), w);
        // The moved form is placed again on reopening, and the counter reads 0.
        QVERIFY(w->pos() != QPoint(3, 3));
        QCOMPARE(w->lblteller->caption(), QStringLiteral("0"));
        QCOMPARE(buttons(w), QStringLiteral("XS--"));
    }
};

REKENBORD_TEST_MAIN(TestFrmgrootklein)
#include "tst_frmgrootklein.moc"
