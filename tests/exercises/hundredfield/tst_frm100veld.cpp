// Finding a number by its column and row, driven as a child does it.

#include "exercises/hundredfield/frm100veld.h"
#include "support/harness.h"
#include "support/hundredfield.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// kBase is the colour every unpainted cell must have and kYellow the colour of a painted row or
// column; painted() sorts the cells by exactly these two.
const QColor kBase(128, 255, 255), kYellow(255, 255, 128);
// Captions join their lines with a carriage return and line feed, so expected texts are built from
// this.
const QString kCrLf = QStringLiteral("\r\n");

// Opens the exercise through its button on the choice board, so each test starts from the route a
// child takes.
frm100veld *open(ProgramFixture &f) { return openExercise<frm100veld>(f, "cmd100zoek"); }
// Returns the cells painted yellow and, in the same pass, fails the test if any other cell has a
// colour other than kBase, so a stray colour cannot slip past a set comparison.
QSet<int> painted(frm100veld *w)
{
    QSet<int> s;
    for (int n = 0; n <= 100; ++n)
        if (w->optveld->backColor(n) == kYellow)
            s.insert(n);
        else
            [&] { QCOMPARE(w->optveld->backColor(n), kBase); }();
    return s;
}
// Builds a QSet from a braced list so expected cell sets can be written inline.
QSet<int> setOf(std::initializer_list<int> l) { return QSet<int>(l.begin(), l.end()); }
QString buttons(frm100veld *w)
{
    // Gives a letter for each visible button and a dash for each hidden one, in the order START,
    // CONTROLE, STOP; "S-X" means START and STOP show and CONTROLE is hidden.
    return visibleLetters({{w->cmdstart, 'S'}, {w->cmdcontrole, 'C'}, {w->cmdstop, 'X'}});
}
} // namespace

class TestFrm100veld : public QObject
{
    Q_OBJECT
private slots:
    void opensFromTheBoardShowingTheAxes()
    {
        ProgramFixture f;
        frm100veld *w = open(f);
        QVERIFY(w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frm100veld"});
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(w->caption(), QStringLiteral("Zoeken op het honderdveld"));
        QCOMPARE(w->size(), QSize(792, 529));
        QCOMPARE(buttons(w), QStringLiteral("S-X"));
        // Only the axes are uncovered: 0 to 10 is eleven numbers and 20, 30 up to 100 nine more,
        // which makes the 20 checked next; 11 and 99 lie inside the field and stay covered.
        const QSet<int> seen = seenNumbers(w->optveld);
        QCOMPARE(seen.size(), 20);
        QVERIFY(seen.contains(10) && seen.contains(100) && !seen.contains(11) && !seen.contains(99));
        // The answer box takes no typing; it is filled only by clicks on the field.
        QVERIFY(!w->txtwaarde->isEnabled());
        QCOMPARE(w->cmdcontrole->toolTip(), QStringLiteral("CONTROLE"));
    }

    void rightAnswerAfterRowAndColumn()
    {
        ProgramFixture f;
        frm100veld *w = open(f);
        // The first scripted draw gives the units and the second the tens, so 7 and 4 make 47,
        // whose row runs up to 50.
        f.script({forRange(7, 9, 1), forRange(4, 9, 1)});
        click(w->cmdstart);
        // During an exercise only CONTROLE shows, so START cannot be pressed again before the
        // answer is judged.
        QCOMPARE(buttons(w), QStringLiteral("-C-"));
        QCOMPARE(w->lblopgave->caption(), " Ik zoek in kolom 7 en in de rij tot aan 50" + kCrLf
                                              + "Klik op het getal in de kruising. " + kCrLf
                                              + " Controleer je antwoord met een klik op de auto ");
        QCOMPARE(w->getal, 47);
        QCOMPARE(w->rijtiental, 50);
        QCOMPARE(seenNumbers(w->optveld).size(), 20);

        // 50 ends the row 41 to 50, so clicking it paints that whole row; the clicked number goes
        // into the box whichever cell it is.
        click(w->optveld->cell(50));
        QCOMPARE(w->txtwaarde->text(), QStringLiteral("50"));
        QCOMPARE(seenNumbers(w->optveld).size(), 101); // the first click uncovers the field
        QCOMPARE(painted(w), setOf({41, 42, 43, 44, 45, 46, 47, 48, 49, 50}));
        click(w->optveld->cell(7));
        // Clicking 7 on the top axis paints column 7, 17 up to 97; 47 lies in both the row and the
        // column and is already painted, so the two together give 19 cells.
        QCOMPARE(painted(w), setOf({41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 7, 17, 27, 37, 57, 67, 77, 87, 97}));
        click(w->optveld->cell(47)); // an inner cell paints nothing
        QCOMPARE(painted(w).size(), 19);
        // The last clicked cell is the selection that CONTROLE judges.
        QCOMPARE(w->optveld->chosenIndex(), 47);
        QCOMPARE(w->txtwaarde->text(), QStringLiteral("47"));

        click(w->cmdcontrole);
        // A right answer turns the box green and writes the lesson for the drawn number; START
        // shows again and CONTROLE hides.
        QCOMPARE(w->txtwaarde->backColor(), QColor(0, 255, 0));
        QCOMPARE(w->lblles->caption(), frm100veld::lestekst(47));
        QCOMPARE(buttons(w), QStringLiteral("S-X"));

        // A new START clears the paint, the box and the lesson and covers again.
        f.script({forRange(1, 9, 1), forRange(1, 9, 1)});
        // Units 1 and tens 1 give 11, the smallest number the draws can make.
        click(w->cmdstart);
        // Everything the previous round left behind must be gone, including the green box, which
        // returns to white.
        QCOMPARE(painted(w), QSet<int>());
        QCOMPARE(w->optveld->chosenIndex(), -1);
        QCOMPARE(seenNumbers(w->optveld).size(), 20);
        QCOMPARE(w->txtwaarde->text(), QString());
        QCOMPARE(w->txtwaarde->backColor(), QColor(255, 255, 255));
        QCOMPARE(w->lblles->caption(), QString());
        QCOMPARE(w->getal, 11);
    }

    void firstClickOnACoverThenOnTheNumber()
    {
        ProgramFixture f;
        frm100veld *w = open(f);
        f.script({forRange(7, 9, 1), forRange(4, 9, 1)});
        click(w->cmdstart);
        // Where 47 lies, the child hits its cover.
        QWidget *c47 = w->optveld->cell(47);
        // A covered cell is hidden by its cover, which is member 100 + n of the same array, so the
        // child's click at the place of 47 lands on member 147.
        QCOMPARE(w->childAt(c47->mapTo(w, c47->rect().center())), w->optveld->member(147));
        click(w->optveld->member(147));
        // Clicking a cover writes 147 in the box but selects no cell and paints nothing, while it
        // still uncovers the whole field.
        QCOMPARE(w->txtwaarde->text(), QStringLiteral("147"));
        QCOMPARE(w->optveld->chosenIndex(), -1);
        QCOMPARE(painted(w), QSet<int>());
        QCOMPARE(seenNumbers(w->optveld).size(), 101);
        click(w->cmdcontrole);
        // 147 is not 47, so the box turns red and no lesson is written.
        QCOMPARE(w->txtwaarde->backColor(), QColor(255, 0, 0));
        QCOMPARE(w->lblles->caption(), QString());

        // Clicks still work after the judgement; the next START judges again.
        click(w->optveld->cell(47));
        // The answer box follows every click, even after CONTROLE has judged.
        QCOMPARE(w->txtwaarde->text(), QStringLiteral("47"));
    }

    void lastClickCounts()
    {
        ProgramFixture f;
        frm100veld *w = open(f);
        f.script({forRange(7, 9, 1), forRange(4, 9, 1)});
        click(w->cmdstart);
        click(w->optveld->member(147));
        // The earlier clicks on 147 and 47 are overwritten; only the last click matters at
        // CONTROLE.
        click(w->optveld->cell(47));
        // Cell 0 is the corner, so its column 0, 10 up to 100 gives eleven painted cells.
        click(w->optveld->cell(0));
        QCOMPARE(painted(w), setOf({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
        // 10 ends the row 1 to 10; 10 is already painted by the column, so the row adds 1 to 9 for
        // twenty cells in all.
        click(w->optveld->cell(10));
        QCOMPARE(painted(w), setOf({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        click(w->cmdcontrole);
        QCOMPARE(w->txtwaarde->text(), QStringLiteral("10"));
        // The right number 47 was clicked earlier, but the judged click is 10, so the box is red.
        QCOMPARE(w->txtwaarde->backColor(), QColor(255, 0, 0));
    }

    void controleWithoutAClick()
    {
        ProgramFixture f;
        frm100veld *w = open(f);
        f.script({forRange(9, 9, 1), forRange(9, 9, 1)});
        click(w->cmdstart);
        // Units 9 and tens 9 give 99, whose row runs to 100, the last cell of the field.
        QCOMPARE(w->getal, 99);
        QVERIFY(w->lblopgave->caption().startsWith(" Ik zoek in kolom 9 en in de rij tot aan 100\r\n"));
        click(w->cmdcontrole);
        // With no click at all the box stays empty, and CONTROLE judges the empty box wrong.
        QCOMPARE(w->txtwaarde->text(), QString());
        QCOMPARE(w->txtwaarde->backColor(), QColor(255, 0, 0));
        QCOMPARE(w->lblles->caption(), QString());
    }

    void numbersAreNeverTensAndStayInRange()
    {
        ProgramFixture f;
        frm100veld *w = open(f);
        QSet<int> drawn;
        // Every pair of units 1 to 9 and tens 1 to 9 is drawn once; units are never 0, so no
        // number is a multiple of ten, and 81 pairs must give 81 different numbers.
        for (int units = 1; units <= 9; ++units)
            for (int tens = 1; tens <= 9; ++tens) {
                f.script({forRange(units, 9, 1), forRange(tens, 9, 1)});
                click(w->cmdstart);
                drawn.insert(w->getal);
                QCOMPARE(w->lblgetal->caption(), QString::number(w->getal));
                // CONTROLE after each START brings START back for the next round.
                click(w->cmdcontrole);
            }
        QCOMPARE(drawn.size(), 81);
        // Raw draws at both ends of the scale pin the range: 0.0 gives 11 and 0.99999 gives 99.
        f.script({0.0, 0.0});
        click(w->cmdstart);
        QCOMPARE(w->getal, 11);
        click(w->cmdcontrole);
        f.script({0.99999, 0.99999});
        click(w->cmdstart);
        QCOMPARE(w->getal, 99);
    }

    void stopClearsTextsAndShowingAgainResetsTheField()
    {
        ProgramFixture f;
        frm100veld *w = open(f);
        f.script({forRange(7, 9, 1), forRange(4, 9, 1)});
        click(w->cmdstart);
        click(w->optveld->cell(50));
        click(w->optveld->cell(47));
        click(w->cmdcontrole);
        // STOP returns to the choice board, and the main board stays disabled.
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(w->lblles->caption(), QString());
        QCOMPARE(w->txtwaarde->text(), QString());
        QCOMPARE(w->lblopgave->caption(), QString());
        QCOMPARE(w->txtwaarde->backColor(), QColor(0, 255, 0)); // kept
        // The drawn number survives STOP, although the texts are cleared.
        QCOMPARE(w->getal, 47);

        // Reopening through the board's button covers the field again and clears paint and
        // selection; the same window object comes back.
        click(ctl(f.program().existing("frmkiesbasis"), "cmd100zoek"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frm100veld"});
        QCOMPARE(painted(w), QSet<int>());
        QCOMPARE(seenNumbers(w->optveld).size(), 20);
        QCOMPARE(w->optveld->chosenIndex(), -1);
        QCOMPARE(buttons(w), QStringLiteral("S-X"));
        QCOMPARE(f.program().existing("frm100veld"), w);
    }

    void lestekst_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("text");
        // Each row gives a number and the lesson lines expected from lestekst: a blank, the
        // number, a blank, its neighbours, one and ten more and less, a blank, then plus and minus
        // 20 and 2; the "+ 20" line has two spaces before the equals sign and must match exactly.
        QTest::newRow("47") << 47
                            << QStringList{"", "Je zocht 47", "", "47 staat juist voor 48", "47 staat juist na 46",
                                           "47 is 1 meer dan 46", "47 is 1 minder dan 48", "47 is 10 meer dan 37",
                                           "47 is 10 minder dan 57", "", "47 + 20  = 67", "47 - 20 = 27",
                                           "47 + 2 = 49", "47 - 2 = 45"};
        QTest::newRow("11") << 11
                            << QStringList{"", "Je zocht 11", "", "11 staat juist voor 12", "11 staat juist na 10",
                                           "11 is 1 meer dan 10", "11 is 1 minder dan 12", "11 is 10 meer dan 1",
                                           "11 is 10 minder dan 21", "", "11 + 20  = 31", "11 - 20 = -9",
                                           "11 + 2 = 13", "11 - 2 = 9"};
        QTest::newRow("99") << 99
                            << QStringList{"", "Je zocht 99", "", "99 staat juist voor 100", "99 staat juist na 98",
                                           "99 is 1 meer dan 98", "99 is 1 minder dan 100", "99 is 10 meer dan 89",
                                           "99 is 10 minder dan 109", "", "99 + 20  = 119", "99 - 20 = 79",
                                           "99 + 2 = 101", "99 - 2 = 97"};
        // -5 and 32767 lie outside the field; these rows pin plain arithmetic with no limit to 0
        // to 100 and no 16-bit wrap, so 32767 + 2 reads 32769.
        QTest::newRow("-5") << -5
                            << QStringList{"", "Je zocht -5", "", "-5 staat juist voor -4", "-5 staat juist na -6",
                                           "-5 is 1 meer dan -6", "-5 is 1 minder dan -4", "-5 is 10 meer dan -15",
                                           "-5 is 10 minder dan 5", "", "-5 + 20  = 15", "-5 - 20 = -25",
                                           "-5 + 2 = -3", "-5 - 2 = -7"};
        QTest::newRow("32767") << 32767
                               << QStringList{"", "Je zocht 32767", "", "32767 staat juist voor 32768",
                                              "32767 staat juist na 32766", "32767 is 1 meer dan 32766",
                                              "32767 is 1 minder dan 32768", "32767 is 10 meer dan 32757",
                                              "32767 is 10 minder dan 32777", "", "32767 + 20  = 32787",
                                              "32767 - 20 = 32747", "32767 + 2 = 32769", "32767 - 2 = 32765"};
    }
    void lestekst()
    {
        QFETCH(int, n);
        QFETCH(QStringList, text);
        QCOMPARE(frm100veld::lestekst(n), text.join(kCrLf));
        // The leading empty line makes the text start with a line break, and with no trailing
        // empty line it must not end with one.
        QVERIFY(frm100veld::lestekst(n).startsWith(kCrLf));
        QVERIFY(!frm100veld::lestekst(n).endsWith(kCrLf));
    }
};

REKENBORD_TEST_MAIN(TestFrm100veld)
#include "tst_frm100veld.moc"
