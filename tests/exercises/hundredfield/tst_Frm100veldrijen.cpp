// Filling a block of the hundred field around a number, driven as a child
// does it.

#include "exercises/hundredfield/Frm100veldrijen.h"
#include "support/harness.h"
#include "support/verdicts.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// White marks an unchecked box, yellow a right box or the centre after START, and red a wrong box
// after checking.
const QColor kWhite(255, 255, 255), kYellow(235, 232, 112), kRed(255, 0, 0);
// The fourteen fillable places of the 3-by-5 block, in focus order. Place 7 is the centre shown in
// txt100rij.
const QList<int> kBoxes{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14};

Frm100veldrijen *open(ProgramFixture &f) { return openExercise<Frm100veldrijen>(f, "cmd100veldrijen"); }
void start(ProgramFixture &f, Frm100veldrijen *w, QList<int> draws)
{
    QList<double> values;
    for (int d : draws)
        values.append(forRange(d, 99, 1));
    f.script(values);
    click(w->cmdstart);
}
QString buttons(Frm100veldrijen *w)
{
    // Letters appear in the order X S N C, with '-' for each hidden button.
    return visibleLetters({{w->cmdstop, 'X'}, {w->cmdstart, 'S'}, {w->cmdnieuw, 'N'}, {w->cmdcontrole, 'C'}});
}
} // namespace

class TestFrm100veldrijen : public QObject
{
    Q_OBJECT
private slots:
    void opensReady()
    {
        ProgramFixture f;
        Frm100veldrijen *w = open(f);
        QCOMPARE(visibleForms(f.program()), QStringList{"Frm100veldrijen"});
        QCOMPARE(w->caption(),
                 QStringLiteral("Vul een deeltje van het honderdveld in : links - , rechts +, bovenaan -10  onderaan +10"));
        QCOMPARE(w->size(), QSize(726, 529));
        QCOMPARE(buttons(w), QStringLiteral("XS--"));
        QCOMPARE(w->lblteller->caption(), QString());
        QCOMPARE(w->lblbeloning->caption(), QString());
        QCOMPARE(w->txt100rij[7]->backColor(), kWhite);
        for (int k = 0; k < 15; ++k) {
            // Every place but the centre shows an input box. The centre shows only the hundred-row
            // box.
            QCOMPARE(w->txtinvul[k]->isVisible(), k != 7);
            QCOMPARE(w->txt100rij[k]->isVisible(), k == 7);
            // What the child sees at each place of the block.
            QWidget *place = k == 7 ? static_cast<QWidget *>(w->txt100rij[k]) : w->txtinvul[k];
            // The hit may be a child widget inside the box, so ancestry is accepted.
            QWidget *hit = w->childAt(w->txt100rij[k]->geometry().center());
            QVERIFY(hit == place || place->isAncestorOf(hit));
        }
    }

    void block_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("numbers");
        // celgetal gives n + 10 * (k / 5 - 1) + (k % 5 - 2). For 13 and k = 0 that is 13 - 10 - 2
        // = 1. No clamping applies, so the blocks of -5 and 120 also follow the formula.
        QTest::newRow("13") << 13 << QList<int>{1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25};
        QTest::newRow("87") << 87 << QList<int>{75, 76, 77, 78, 79, 85, 86, 87, 88, 89, 95, 96, 97, 98, 99};
        QTest::newRow("20") << 20 << QList<int>{8, 9, 10, 11, 12, 18, 19, 20, 21, 22, 28, 29, 30, 31, 32};
        QTest::newRow("41") << 41 << QList<int>{29, 30, 31, 32, 33, 39, 40, 41, 42, 43, 49, 50, 51, 52, 53};
        QTest::newRow("negative") << -5 << QList<int>{-17, -16, -15, -14, -13, -7, -6, -5, -4, -3, 3, 4, 5, 6, 7};
        QTest::newRow("above 100") << 120 << QList<int>{108, 109, 110, 111, 112, 118, 119, 120, 121, 122, 128, 129, 130, 131, 132};
    }
    void block()
    {
        QFETCH(int, n);
        QFETCH(QList<int>, numbers);
        for (int k = 0; k < 15; ++k)
            QCOMPARE(Frm100veldrijen::celgetal(n, k), numbers[k]);
    }

    void startDrawsTheCentre()
    {
        ProgramFixture f;
        Frm100veldrijen *w = open(f);
        type(w->txtinvul[0], "typed before START"); // START empties the boxes
        start(f, w, {5, 87, 99, 41}); // out of range: drawn again until 13 to 86
        QCOMPARE(w->middengetal, 41);
        QCOMPARE(w->txt100rij[7]->text(), QStringLiteral("41"));
        QCOMPARE(w->txt100rij[7]->backColor(), kYellow);
        QCOMPARE(w->txt100rij[0]->text(), QStringLiteral("29"));
        QCOMPARE(w->txt100rij[14]->text(), QStringLiteral("53"));
        QCOMPARE(w->txtinvul[0]->text(), QString());
        QCOMPARE(w->lblbeloning->caption(), QStringLiteral(" welke getallen staan bij  41"));
        QCOMPARE(w->lblteller->caption(), QStringLiteral("0"));
        QCOMPARE(buttons(w), QStringLiteral("---C"));
        // Focus goes to place 6, the box just left of the centre.
        QCOMPARE(w->focusWidget(), w->txtinvul[6]);
        QStringList order;
        QWidget *at = w->txtinvul[0];
        // Following the focus chain from place 0 must visit the fourteen boxes in kBoxes order,
        // skipping the centre.
        for (int i = 0; i < 14; ++i) {
            order.append(at->objectName());
            at = at->nextInFocusChain();
        }
        QStringList expected;
        for (int k : kBoxes)
            expected.append(QString("txtinvul(%1)").arg(k));
        QCOMPARE(order, expected);

        start(f, w, {87}); // 87 only from the first draw
        QCOMPARE(w->middengetal, 87);
        start(f, w, {13});
        QCOMPARE(w->middengetal, 13);
    }

    void verdictForEachCount_data()
    {
        // The scale is fifteen long; the block has fourteen boxes.
        addVerdictRows(Frm100veldrijen::kSeries, 14);
    }
    void verdictForEachCount()
    {
        QFETCH(int, right);
        QFETCH(QString, verdict);
        ProgramFixture f;
        Frm100veldrijen *w = open(f);
        start(f, w, {47});
        // The first right boxes get their true numbers. Later boxes with odd i get "1", which is
        // wrong in the 35..59 block of 47, and the others stay empty.
        for (int i = 0; i < 14; ++i) {
            const int k = kBoxes[i];
            if (i < right)
                type(w->txtinvul[k], QString::number(Frm100veldrijen::celgetal(47, k)));
            else if (i % 2)
                type(w->txtinvul[k], "1");
        }
        click(w->cmdcontrole);
        for (int i = 0; i < 14; ++i) {
            const int k = kBoxes[i];
            QCOMPARE(w->txtinvul[k]->backColor(), i < right ? kYellow : kRed);
            if (i >= right)
                QCOMPARE(w->txtinvul[k]->text(), i % 2 ? QStringLiteral("1") : QStringLiteral("0"));
        }
        QCOMPARE(w->lblteller->caption(), QString::number(right));
        QCOMPARE(w->lblbeloning->caption(), verdict);
        QCOMPARE(w->oordeeltekst, verdict);
        // One flower and one butterfly more than the right count are shown.
        QCOMPARE(shown(w->imgbloem), right + 1);
        QCOMPARE(shown(w->imgvlinder), right + 1);
        QCOMPARE(w->txt100rij[7]->text(), QStringLiteral("47"));
        QCOMPARE(w->txt100rij[7]->backColor(), kYellow);
        QCOMPARE(buttons(w), QStringLiteral("--N-"));
        QCOMPARE(w->focusWidget(), w->cmdnieuw);

        // NEW clears the boxes, colours, rewards and centre text, but the centre keeps yellow.
        click(w->cmdnieuw);
        QCOMPARE(buttons(w), QStringLiteral("XS--"));
        QCOMPARE(w->focusWidget(), w->cmdstart);
        QCOMPARE(shown(w->imgbloem) + shown(w->imgvlinder), 0);
        QCOMPARE(w->lblbeloning->caption(), QStringLiteral("nog eens ?"));
        QCOMPARE(w->lblteller->caption(), QStringLiteral("0"));
        QCOMPARE(w->txt100rij[7]->text(), QString());
        QCOMPARE(w->txt100rij[7]->backColor(), kYellow);
        for (int k : kBoxes) {
            QCOMPARE(w->txtinvul[k]->text(), QString());
            QCOMPARE(w->txtinvul[k]->backColor(), kWhite);
        }
    }

    void lookalikesAreWrong()
    {
        ProgramFixture f;
        Frm100veldrijen *w = open(f);
        start(f, w, {17}); // the top row is 5 to 9
        type(w->txtinvul[0], "05");
        type(w->txtinvul[1], " 6");
        type(w->txtinvul[2], "zeven");
        type(w->txtinvul[3], "+8");
        type(w->txtinvul[4], "9");
        type(w->txtinvul[5], "15,0");
        type(w->txtinvul[6], "1e1");
        click(w->cmdcontrole);
        // Only the exact "9" counts. Leading zero, blank, plus sign and decimal are wrong and keep
        // their text, while non-numbers are replaced by "0".
        const QStringList texts{"05", " 6", "0", "+8", "9", "15,0", "0"};
        for (int k = 0; k < 7; ++k) {
            QCOMPARE(w->txtinvul[k]->text(), texts[k]);
            QCOMPARE(w->txtinvul[k]->backColor(), k == 4 ? kYellow : kRed);
        }
        QCOMPARE(w->lblteller->caption(), QStringLiteral("1"));

        // A click empties a box at any time and leaves its colour.
        click(w->txtinvul[4]);
        QCOMPARE(w->txtinvul[4]->text(), QString());
        QCOMPARE(w->txtinvul[4]->backColor(), kYellow);
        type(w->txtinvul[4], "3");
        QCOMPARE(w->lblteller->caption(), QStringLiteral("1"));
    }

    void stopAndReopen()
    {
        ProgramFixture f;
        Frm100veldrijen *w = open(f);
        start(f, w, {30});
        click(w->cmdcontrole);
        click(w->cmdnieuw);
        // STOP hides the exercise, leaves only frmkiesbasis visible and clears the reward text.
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QCOMPARE(w->lblbeloning->caption(), QString());
        click(ctl(f.program().existing("frmkiesbasis"), "cmd100veldrijen"));
        QCOMPARE(visibleForms(f.program()), QStringList{"Frm100veldrijen"});
        // Reopening gives the start state again, with the count shown as 0.
        QCOMPARE(buttons(w), QStringLiteral("XS--"));
        QCOMPARE(w->lblteller->caption(), QStringLiteral("0"));
        QCOMPARE(w->backColor(), QColor(22, 184, 139));
    }
};

// Builds the test runner's main for TestFrm100veldrijen.
REKENBORD_TEST_MAIN(TestFrm100veldrijen)
#include "tst_Frm100veldrijen.moc"
