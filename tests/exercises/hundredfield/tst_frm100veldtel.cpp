// Distances between two cells of the hundred field, driven as a child does it.

#include "exercises/hundredfield/frm100veldtel.h"
#include "support/harness.h"
#include "support/hundredfield.h"

using namespace rbtest;
using rb::rnd::forRange;

namespace {
// kBase is the colour of an unmarked cell and kRed the mark on the start and target cells.
const QColor kBase(128, 255, 255), kRed(255, 0, 0);
const QString kCrLf = QStringLiteral("\r\n");

frm100veldtel *open(ProgramFixture &f) { return openExercise<frm100veldtel>(f, "cmd100veldtel"); }
// Returns the red cells; a cell in any colour other than kBase is added as -1000 - n, so an
// unexpected colour fails every set comparison and its value names the cell.
QSet<int> red(frm100veldtel *w)
{
    QSet<int> s;
    for (int n = 0; n <= 100; ++n) {
        if (w->optveld->backColor(n) == kRed)
            s.insert(n);
        else if (w->optveld->backColor(n) != kBase)
            s.insert(-1000 - n);
    }
    return s;
}
// Moves the mouse over cell n and returns the hint, which shows the distance from the current
// start to n.
QString hintOver(frm100veldtel *w, int n)
{
    hover(w->optveld->cell(n));
    return w->lblhint->caption();
}
// The first draw is the target, made with forRange(target, 99, 1); each further draw is a start,
// made with forRange(s, 99, 0), used in order until a start differs from the target.
void startWith(ProgramFixture &f, frm100veldtel *w, int target, QList<int> starts)
{
    QList<double> draws{forRange(target, 99, 1)};
    for (int s : starts)
        draws.append(forRange(s, 99, 0));
    f.script(draws);
    click(w->cmdstart);
}
} // namespace

class TestFrm100veldtel : public QObject
{
    Q_OBJECT
private slots:
    void opensWithTheWholeFieldAndTheInstruction()
    {
        ProgramFixture f;
        frm100veldtel *w = open(f);
        QCOMPARE(visibleForms(f.program()), QStringList{"frm100veldtel"});
        QCOMPARE(w->caption(), QStringLiteral("Optellen of aftrekken op het honderdveld"));
        QCOMPARE(w->lblinfor->caption(),
                 " Optellen of aftrekken op het honderdveld, " + kCrLf
                     + " Start een oefening en kijk hoe ver 2 getallen van elkaar verwijderd zijn. " + kCrLf
                     + " Glijd met de muis over de kolommen en de rijen. ");
        // The whole field shows at once and no cell is marked before START.
        QCOMPARE(seenNumbers(w->optveld).size(), 101);
        QCOMPARE(red(w), QSet<int>());
        QVERIFY(w->cmdstart->isVisible() && w->cmdstop->isVisible());
        QCOMPARE(w->lblhint->caption(), QString());
        for (const char *legend : {"Image2", "Image3", "Image4", "Image5", "Image6", "Image7"}) {
            QWidget *p = ctl(w, legend);
            // Each legend picture must be what childAt finds at its own centre, so the box behind
            // it does not cover it.
            QCOMPARE(w->childAt(p->mapTo(w, p->rect().center())), p); // in front of its box
        }
    }

    void beforeTheFirstStart()
    {
        ProgramFixture f;
        frm100veldtel *w = open(f);
        // Before any START the start counts as 0, so the hint equals the cell number.
        QCOMPARE(hintOver(w, 58), QStringLiteral("58")); // measured from cell 0
        QCOMPARE(hintOver(w, 0), QStringLiteral("0"));
        // A click before START selects the cell and fills the box but writes no lesson.
        click(w->optveld->cell(58));
        QCOMPARE(w->txtwaarde->text(), QStringLiteral("58"));
        QCOMPARE(w->lblles->caption(), QString());
        QCOMPARE(w->optveld->chosenIndex(), 58);
    }

    void aWholeExercise()
    {
        ProgramFixture f;
        frm100veldtel *w = open(f);
        // Selecting 5 first lets the test see START clear the selection.
        click(w->optveld->cell(5));
        startWith(f, w, 58, {58, 58, 23}); // the start is drawn again while it equals the target
        QCOMPARE(w->doelgetal, 58);
        QCOMPARE(w->startgetal, 23);
        QCOMPARE(red(w), (QSet<int>{23, 58}));
        QCOMPARE(w->optveld->chosenIndex(), -1);
        // The box is filled with the start number.
        QCOMPARE(w->txtwaarde->text(), QStringLiteral("23"));
        QCOMPARE(w->lblopgave->caption(),
                 " Klik op 23 en klik dan op 58." + kCrLf + kCrLf + " Je ziet hoeveel je vooruit + of achteruit - gaat .");
        QCOMPARE(w->lblles->caption(), QString());

        // The hint is the hovered cell minus the start: 24 - 23 = 1, 33 - 23 = 10, 18 - 23 = -5,
        // 100 - 23 = 77.
        QCOMPARE(hintOver(w, 23), QStringLiteral("0"));
        QCOMPARE(hintOver(w, 24), QStringLiteral("1"));
        QCOMPARE(hintOver(w, 33), QStringLiteral("10"));
        QCOMPARE(hintOver(w, 18), QStringLiteral("-5"));
        QCOMPARE(hintOver(w, 13), QStringLiteral("-10"));
        QCOMPARE(hintOver(w, 58), QStringLiteral("35"));
        QCOMPARE(hintOver(w, 0), QStringLiteral("-23"));
        QCOMPARE(hintOver(w, 100), QStringLiteral("77"));
        hover(w->lblles); // leaving the field keeps the hint
        QCOMPARE(w->lblhint->caption(), QStringLiteral("77"));

        const QString facts = frm100veldtel::verschiltekst(23, 58);
        // Every click, also on 71 outside the pair, writes the facts of the pair, and no click
        // changes the red marks.
        for (int cell : {23, 58, 71}) {
            click(w->optveld->cell(cell));
            QCOMPARE(w->txtwaarde->text(), QString::number(cell));
            QCOMPARE(w->lblles->caption(), facts);
            QCOMPARE(w->optveld->chosenIndex(), cell);
            QCOMPARE(red(w), (QSet<int>{23, 58}));
        }
        // START and STOP both stay visible throughout the exercise.
        QVERIFY(w->cmdstart->isVisible() && w->cmdstop->isVisible());

        // START may come at any moment and always gives a new pair.
        startWith(f, w, 23, {58});
        QCOMPARE(red(w), (QSet<int>{23, 58}));
        QCOMPARE(w->lblles->caption(), QString());
        click(w->optveld->cell(1));
        // The lesson takes the start first and the target second, here 58 and 23, and the hint now
        // counts from 58: 23 - 58 = -35.
        QCOMPARE(w->lblles->caption(), frm100veldtel::verschiltekst(58, 23));
        QCOMPARE(hintOver(w, 23), QStringLiteral("-35"));
    }

    void drawRanges()
    {
        ProgramFixture f;
        frm100veldtel *w = open(f);
        // Raw draws at both ends pin the ranges: 0.0 gives target 1 and start 0, and 0.99999 gives
        // target 99 and start 98.
        f.script({0.0, 0.0});
        click(w->cmdstart);
        QCOMPARE(w->doelgetal, 1);
        QCOMPARE(w->startgetal, 0);
        QCOMPARE(red(w), (QSet<int>{0, 1}));
        f.script({0.99999, 0.99999});
        click(w->cmdstart);
        QCOMPARE(w->doelgetal, 99);
        QCOMPARE(w->startgetal, 98);
        QVERIFY(w->txtwaarde->text() == QStringLiteral("98"));
    }

    void stopResetsTheFieldButKeepsThePair()
    {
        ProgramFixture f;
        frm100veldtel *w = open(f);
        startWith(f, w, 37, {0});
        click(w->optveld->cell(40));
        // With start 0 the hint over 40 is 40 - 0.
        QCOMPARE(hintOver(w, 40), QStringLiteral("40"));
        const QString facts = w->lblles->caption();
        // For start 0 and target 37 the distance is 37, so the facts read 37 - 37 = 0 and 0 = 37 -
        // 37.
        QCOMPARE(facts, kCrLf + " Plus of min " + kCrLf + " op het 100 veld " + kCrLf + kCrLf + "37 - 37 = 0" + kCrLf
                            + "37 = 0 + 37" + kCrLf + kCrLf + "0 = 37 - 37" + kCrLf);
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        // STOP clears marks, selection, hint, task text and box, but leaves the lesson.
        QCOMPARE(red(w), QSet<int>());
        QCOMPARE(w->optveld->chosenIndex(), -1);
        QCOMPARE(w->lblhint->caption(), QString());
        QCOMPARE(w->lblopgave->caption(), QString());
        QCOMPARE(w->txtwaarde->text(), QString());
        QCOMPARE(w->lblles->caption(), facts);

        click(ctl(f.program().existing("frmkiesbasis"), "cmd100veldtel"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frm100veldtel"});
        // Reopening shows the whole field again with no pair marked.
        QCOMPARE(seenNumbers(w->optveld).size(), 101);
        QCOMPARE(hintOver(w, 37), QStringLiteral("37")); // still measured from the old start
        click(w->optveld->cell(12));
        // A click after reopening writes the facts of the old pair, since start and target survive
        // STOP.
        QCOMPARE(w->lblles->caption(), facts);
        QCOMPARE(w->txtwaarde->text(), QStringLiteral("12"));
    }

    void verschiltekst_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QStringList>("text");
        // Each row gives a start, a target and the expected lines: the larger number minus the
        // distance gives the smaller, whichever order the two come in.
        QTest::newRow("23 to 58") << 23 << 58
                                  << QStringList{"", " Plus of min ", " op het 100 veld ", "", "58 - 35 = 23",
                                                 "58 = 23 + 35", "", "23 = 58 - 35", ""};
        // The rows pin that " op het 100 veld " keeps its leading space only where a is below b.
        QTest::newRow("58 to 23") << 58 << 23
                                  << QStringList{"", " Plus of min ", "op het 100 veld ", "", "58 - 35 = 23",
                                                 "58 = 23 + 35", "", "23 = 58 - 35", ""};
        QTest::newRow("98 to 1") << 98 << 1
                                 << QStringList{"", " Plus of min ", "op het 100 veld ", "", "98 - 97 = 1",
                                                "98 = 1 + 97", "", "1 = 98 - 97", ""};
        QTest::newRow("negative") << -5 << 10
                                  << QStringList{"", " Plus of min ", " op het 100 veld ", "", "10 - 15 = -5",
                                                 "10 = -5 + 15", "", "-5 = 10 - 15", ""};
        QTest::newRow("above 100") << 150 << 20
                                   << QStringList{"", " Plus of min ", "op het 100 veld ", "", "150 - 130 = 20",
                                                  "150 = 20 + 130", "", "20 = 150 - 130", ""};
        // The distance 65535 does not fit in 16 bits; the expected text shows it in full with no
        // wrap.
        QTest::newRow("16-bit ends") << -32768 << 32767
                                     << QStringList{"", " Plus of min ", " op het 100 veld ", "",
                                                    "32767 - 65535 = -32768", "32767 = -32768 + 65535", "",
                                                    "-32768 = 32767 - 65535", ""};
    }
    void verschiltekst()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QStringList, text);
        QCOMPARE(frm100veldtel::verschiltekst(a, b), text.join(kCrLf));
    }
};

REKENBORD_TEST_MAIN(TestFrm100veldtel)
#include "tst_frm100veldtel.moc"
