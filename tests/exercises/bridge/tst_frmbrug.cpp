// Adding over ten on the ten-frame board, driven from the first board as a
// child does it: every pair through its two choices and both steps, the
// written explanation, leaving and coming back.

#include "exercises/bridge/frmbrug.h"
#include "support/harness.h"
#include "support/tenframes.h"

using namespace rbtest;

namespace {
// The two values boardState reports for the first ten's frame: kEmpty expects kGrey, and the
// fill-to-ten step switches the expectation to kOrange.
const QString kGrey = QStringLiteral("#c0c0c0");
const QString kOrange = QStringLiteral("#ff8000");

// Opens the exercise the way a child does, through the first board's "cmdbrug" button; the
// returned pointer is checked with QVERIFY before any use.
frmbrug *open(ProgramFixture &f) { return openExercise<frmbrug>(f, "cmdbrug"); }

// Formats an index range the way boardState reports it: empty when last < first, one number when
// both ends match, else "first-last". For example, run(0, 7) gives "0-7", run(9, 9) gives "9" and
// run(10, 9) gives "".
QString run(int first, int last)
{
    if (last < first)
        return {};
    return first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last);
}

// The heap after the first number: imgtel(0 .. k - 1) taken away.
int firstHidden(int a)
{
    // Lowest heap index still shown after the first choice, for first numbers 2 to 9: up to 6 it
    // equals the number, from 7 on it is 12 - a. For example, a = 8 gives 4, so the heap is
    // expected as "4-19". Any other key yields 0.
    static const QMap<int, int> hidden{{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 5}, {8, 4}, {9, 3}};
    return hidden.value(a);
}
// The heap after the second number.
QString secondHeap(int b)
{
    // Heap range after the second choice, keyed by the second number only; for example, b = 5
    // gives "6-10", and from 7 up the range starts at 2. Keys outside 2 to 9 give an empty string.
    static const QMap<int, QString> heap{{2, "9-10"}, {3, "8-10"}, {4, "7-10"}, {5, "6-10"},
                                         {6, "6-11"}, {7, "2-8"},  {8, "2-9"},  {9, "2-10"}};
    return heap.value(b);
}

// One field per entry of boardState, in its order: cells 0, heap 1, steps 8 and row2 10. Tests
// that index with at() or mid() depend on that order. list() prefixes every value with its key, so
// a failed comparison shows which part differs.
struct Expect
{
    QString cells, heap, frame, vol, tienb, eq, split, parts, steps, row1, row2, prompt, brug, les;
    QStringList list() const
    {
        return {"cells=" + cells, "heap=" + heap,   "frame=" + frame, "vol=" + vol,       "tienb=" + tienb,
                "eq=" + eq,       "split=" + split, "parts=" + parts, "steps=" + steps,   "row1=" + row1,
                "row2=" + row2,   "prompt=" + prompt, "brug=" + brug, "les=" + les};
    }
};

// The board right after opening: no cells filled, the whole heap 0-19, grey frame, a blank
// equation, first row and prompt shown, no explanation. Each step copies this and changes only
// what the click should change.
const Expect kEmpty{"", "0-19", kGrey, "n", "n", "_ + _ = _ + _ + _ = _", "_ _", "- -", "---XH", "y", "", "y",
                    "n", "nnn"};

// The explanation caption separates its lines with CRLF, so the expected texts are joined the same
// way.
QString lines(const QStringList &l) { return l.join(QStringLiteral("\r\n")); }
} // namespace

class TestFrmbrug : public QObject
{
    Q_OBJECT
private slots:
    // Only frmbrug stays visible and the main window is disabled while it is open.
    void opensEmptyFromTheBoard()
    {
        ProgramFixture f;
        frmbrug *w = open(f);
        QVERIFY(w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmbrug"});
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(w->caption(), QStringLiteral("Brug over de tien : optellen"));
        QCOMPARE(w->size(), QSize(792, 529));
        QCOMPARE(boardState(w), kEmpty.list());
        QCOMPARE(w->LBLKIES->caption(), QStringLiteral("KIES 2 cijfers"));
        QCOMPARE(w->Frame1->caption(), QStringLiteral("Eerste tien"));
        QCOMPARE(w->Frame2->caption(), QStringLiteral("Tweede tien"));
        QCOMPARE(w->cmdvulaan10->toolTip(), QStringLiteral("aanvullen tot 10"));
        QCOMPARE(w->cmdvulaanrest->toolTip(), QString());
        QCOMPARE(w->cmdhelp->caption(), QStringLiteral("oefeningen"));
        // Every second-row button sits exactly where the first-row button of the same number is,
        // so the two rows take turns in one place.
        for (int n = 2; n <= 9; ++n) {
            QCOMPARE(w->eersteKnop(n)->caption(), QString::number(n));
            QCOMPARE(w->tweedeKnop(n)->geometry(), w->eersteKnop(n)->geometry());
        }
    }

    void coloursMeanWhatTheyShow()
    {
        ProgramFixture f;
        frmbrug *w = open(f);
        QCOMPARE(w->backColor(), QColor(186, 213, 214));
        QCOMPARE(w->lbltien->backColor(), QColor(255, 192, 128));
        QCOMPARE(w->lblbij1->backColor(), QColor(0, 255, 0));
        QCOMPARE(w->lblbij2b->backColor(), QColor(192, 255, 192));
        QCOMPARE(w->cmdvulaan10->backColor(), QColor(0, 192, 192));
        QCOMPARE(w->lblles->backColor(), QColor(0, 128, 128));
        QCOMPARE(w->lblles->foreColor(), QColor(255, 255, 255));
        QCOMPARE(w->lblgetal1->backColor(), QColor(255, 255, 128));
        // After 8 + 5 and the fill-to-ten step, only the first ten turns orange; the second keeps
        // its grey.
        click(w->eersteKnop(8));
        click(w->tweedeKnop(5));
        click(w->cmdvulaan10);
        QCOMPARE(w->Frame1->backColor(), QColor(255, 128, 0));
        QCOMPARE(w->Frame2->backColor(), QColor(192, 192, 192));
    }

    // The same figure in a cell and on the heap at the same index, and the
    // second ten mirroring the first.
    void countersMoveWithTheirFigure()
    {
        ProgramFixture f;
        frmbrug *w = open(f);
        // The pairs checked here fit heap index i sharing its figure with cell 19 - i: for
        // example, heap 10 with cell 9, heap 0 with cell 19, and heap 19 with cell 0.
        QCOMPARE(w->imgwaarde[9]->picture().toImage(), w->imgwaarde[10]->picture().toImage());
        QCOMPARE(w->imgtel[10]->picture().toImage(), w->imgwaarde[9]->picture().toImage());
        QCOMPARE(w->imgwaarde[19]->picture().toImage(), w->imgtel[0]->picture().toImage());
        QCOMPARE(w->imgtel[19]->picture().toImage(), w->imgwaarde[0]->picture().toImage());
        // Guards against all cells carrying one identical picture, which would make the
        // comparisons above pass trivially.
        QVERIFY(w->imgwaarde[0]->picture().toImage() != w->imgwaarde[1]->picture().toImage());
        // Cells 10 and 11 are the first column of the second ten, 12 its top.
        QCOMPARE(w->imgwaarde[10]->x(), w->imgwaarde[11]->x());
        QVERIFY(w->imgwaarde[10]->y() < w->imgwaarde[11]->y());
        QCOMPARE(w->imgwaarde[12]->y(), w->imgwaarde[10]->y());
        QVERIFY(w->imgwaarde[12]->x() > w->imgwaarde[10]->x());
    }

    // One data row per pair from additionPairs(), named "a + b".
    void everyPairStepByStep_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        for (const auto &[a, b] : additionPairs())
            QTest::newRow(qPrintable(QStringLiteral("%1 + %2").arg(a).arg(b))) << a << b;
    }
    void everyPairStepByStep()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        const QString A = QString::number(a), B = QString::number(b);
        // F is what fills the first ten and R what spills into the second; for 8 + 5, F = 2 and R
        // = 3.
        const QString F = QString::number(10 - a), R = QString::number(a + b - 10);
        const int rest = a + b - 10;
        ProgramFixture f;
        frmbrug *w = open(f);

        // After the first choice, cells 0 to a - 1 fill and the first row hides. The second row
        // shows only numbers from 11 - a to 9, the ones that cross ten: for a = 8 that is "3-9",
        // and for a = 2 only "9".
        click(w->eersteKnop(a));
        Expect e = kEmpty;
        e.cells = run(0, a - 1);
        e.heap = run(firstHidden(a), 19);
        e.eq = A + " + _ = _ + _ + _ = _";
        e.row1 = "n";
        e.row2 = run(11 - a, 9);
        QCOMPARE(boardState(w), e.list());
        QCOMPARE(w->getal1, a);

        // The second choice writes F and R into both the split and the parts, hides the second row
        // and the prompt, and shows the bridge picture. The getal2, aanvulling and rest fields
        // must match.
        click(w->tweedeKnop(b));
        e.heap = secondHeap(b);
        e.eq = A + " + " + B + " = _ + _ + _ = _";
        e.split = F + " " + R;
        e.parts = F + " " + R;
        e.steps = "Vr-XH";
        e.row2 = "";
        e.prompt = "n";
        e.brug = "y";
        QCOMPARE(boardState(w), e.list());
        QCOMPARE(w->getal2, b);
        QCOMPARE(w->aanvulling, 10 - a);
        QCOMPARE(w->rest, rest);

        // Fill to ten: cells 0-9 are full and the heap keeps only the rest, indices 10 to 9 +
        // rest. For 8 + 5 that is "10-12". The frame turns orange, and the parts keep only R.
        click(w->cmdvulaan10);
        e.cells = "0-9";
        e.heap = run(10, 9 + rest);
        e.frame = kOrange;
        e.vol = "y";
        e.tienb = "y";
        e.eq = A + " + " + B + " = " + A + " + " + F + " + _ = _";
        e.parts = "- " + R;
        e.steps = "-R-XH";
        QCOMPARE(boardState(w), e.list());
        QCOMPARE(w->totaal, a + b);

        // Rest step: cells run on into the second ten; for 8 + 5 that is "0-12". The heap empties,
        // the equation completes, and all three explanation parts show. The caption must equal
        // uitleg fed with the same five numbers.
        click(w->cmdvulaanrest);
        e.cells = run(0, 9 + rest);
        e.heap = "";
        e.eq = A + " + " + B + " = " + A + " + " + F + " + " + R + " = " + QString::number(a + b);
        e.parts = "- -";
        e.steps = "--SXH";
        e.les = "yyy";
        QCOMPARE(boardState(w), e.list());
        QCOMPARE(w->lblles->caption(), frmbrug::uitleg(a, b, 10 - a, rest, a + b));

        // START: the empty scene, without STOP.
        click(w->cmdnieuw);
        // START gives the opening board except for the step buttons, which stay at "----H" rather
        // than "---XH".
        Expect s = kEmpty;
        s.steps = "----H";
        QCOMPARE(boardState(w), s.list());
    }

    // The whole texts are written out, unlike everyPairStepByStep, which compares with uitleg
    // itself, so a change in wording shows up here. 2 + 9 ("8 en 1") and 9 + 9 ("1 en 8") show
    // that the split names the complement first and the rest second.
    void explanationWhole_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("text");
        QTest::newRow("8 + 5") << 8 << 5
                               << lines({"", "", "", " Jij neemt 8 en telt er 5 bij.", " Bij 8 kan maar 2 bij ",
                                         " dan is de eerste 10 vol.  ", "", " Een deel van 5",
                                         " moet ook nog een plaats krijgen. ",
                                         " Dat moet dan wel in een tweede tien. ", "", " Splits de 5 . ",
                                         " Je weet dat 5 bestaat uit 2 en 3  ", " Die 3 zit nu in een tweede tien. ",
                                         " Je maakt een brug over de tien. ", " Jouw som is 13 . ",
                                         " Nieuwe oefening of stop? "});
        QTest::newRow("9 + 2") << 9 << 2
                               << lines({"", "", "", " Jij neemt 9 en telt er 2 bij.", " Bij 9 kan maar 1 bij ",
                                         " dan is de eerste 10 vol.  ", "", " Een deel van 2",
                                         " moet ook nog een plaats krijgen. ",
                                         " Dat moet dan wel in een tweede tien. ", "", " Splits de 2 . ",
                                         " Je weet dat 2 bestaat uit 1 en 1  ", " Die 1 zit nu in een tweede tien. ",
                                         " Je maakt een brug over de tien. ", " Jouw som is 11 . ",
                                         " Nieuwe oefening of stop? "});
        QTest::newRow("2 + 9") << 2 << 9
                               << lines({"", "", "", " Jij neemt 2 en telt er 9 bij.", " Bij 2 kan maar 8 bij ",
                                         " dan is de eerste 10 vol.  ", "", " Een deel van 9",
                                         " moet ook nog een plaats krijgen. ",
                                         " Dat moet dan wel in een tweede tien. ", "", " Splits de 9 . ",
                                         " Je weet dat 9 bestaat uit 8 en 1  ", " Die 1 zit nu in een tweede tien. ",
                                         " Je maakt een brug over de tien. ", " Jouw som is 11 . ",
                                         " Nieuwe oefening of stop? "});
        QTest::newRow("9 + 9") << 9 << 9
                               << lines({"", "", "", " Jij neemt 9 en telt er 9 bij.", " Bij 9 kan maar 1 bij ",
                                         " dan is de eerste 10 vol.  ", "", " Een deel van 9",
                                         " moet ook nog een plaats krijgen. ",
                                         " Dat moet dan wel in een tweede tien. ", "", " Splits de 9 . ",
                                         " Je weet dat 9 bestaat uit 1 en 8  ", " Die 8 zit nu in een tweede tien. ",
                                         " Je maakt een brug over de tien. ", " Jouw som is 18 . ",
                                         " Nieuwe oefening of stop? "});
    }
    void explanationWhole()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, text);
        ProgramFixture f;
        frmbrug *w = open(f);
        click(w->eersteKnop(a));
        click(w->tweedeKnop(b));
        click(w->cmdvulaan10);
        click(w->cmdvulaanrest);
        QCOMPARE(w->lblles->caption(), text);
        // Every text opens with three empty lines and a leading space, and has no trailing line
        // break.
        QVERIFY(text.startsWith("\r\n\r\n\r\n ") && !text.endsWith('\n'));
    }

    // The panel covers the step column and the heap; its title and the
    // apples lie on top of it.
    void explanationPanelCoversTheHeap()
    {
        ProgramFixture f;
        frmbrug *w = open(f);
        click(w->eersteKnop(8));
        click(w->tweedeKnop(5));
        click(w->cmdvulaan10);
        click(w->cmdvulaanrest);
        QVERIFY(w->imgbrug->isVisible());
        // Finds the widget on top at the centre of c, mapped into window coordinates, so the test
        // checks stacking and not mere visibility.
        const auto topAt = [w](QWidget *c) {
            return w->childAt(c->mapTo(w, c->rect().center()));
        };
        // The bridge picture is visible yet covered by the explanation panel at its centre.
        QCOMPARE(topAt(w->imgbrug), w->lblles);
        QCOMPARE(topAt(w->lblbruga), w->lblbruga);
        QCOMPARE(topAt(w->imgappel), w->imgappel);
        QCOMPARE(topAt(w->lblbij2), w->lblles); // hidden beneath anyway
        // The equation boxes lie on their yellow panel, the buttons in front.
        QCOMPARE(topAt(w->lbltotaal), w->lbltotaal);
        QCOMPARE(topAt(w->cmdnieuw), w->cmdnieuw);
        QCOMPARE(topAt(w->Image1), w->Image1);
    }

    // STOP before START and after an explained exercise; the window starts
    // over at every showing, keeping the empty rest-part box of an exercise
    // left before its rest step.
    void stopInMidExerciseAndBack()
    {
        ProgramFixture f;
        frmbrug *w = open(f);
        click(w->eersteKnop(8));
        click(w->tweedeKnop(5));
        // STOP returns to the first board while the main window stays disabled.
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(w->lblgetal2->caption(), QStringLiteral("5")); // kept while hidden

        rb::Form *board = f.program().existing("frmkiesbasis");
        // Reopening goes through the board's button, as a child would.
        click(ctl(board, "cmdbrug"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmbrug"});
        Expect e = kEmpty;
        e.parts = "- _"; // the rest-part label stays as an empty box
        QCOMPARE(boardState(w), e.list());
        QCOMPARE(w->lblbij1->caption(), QStringLiteral("2")); // kept, but hidden

        // The next exercise's rest step takes it away.
        click(w->eersteKnop(6));
        click(w->tweedeKnop(7));
        QCOMPARE(boardState(w).at(7), QStringLiteral("parts=4 3"));
        click(w->cmdvulaan10);
        click(w->cmdvulaanrest);
        QCOMPARE(boardState(w).at(7), QStringLiteral("parts=- -"));
        click(w->cmdstop);
        click(ctl(board, "cmdbrug"));
        QCOMPARE(boardState(w), kEmpty.list());
    }

    // START hides STOP until the next exercise is explained, also across
    // leaving the window and coming back; "oefeningen" stays.
    void startHidesStopUntilTheNextExplanation()
    {
        ProgramFixture f;
        frmbrug *w = open(f);
        click(w->eersteKnop(9));
        click(w->tweedeKnop(2));
        click(w->cmdvulaan10);
        click(w->cmdvulaanrest);
        // After START, the step buttons read "----H". Choosing a new pair gives "Vr--H", not the
        // "Vr-XH" of a first exercise, so the difference outlives START.
        click(w->cmdnieuw);
        QCOMPARE(boardState(w).at(8), QStringLiteral("steps=----H"));
        click(w->eersteKnop(4));
        click(w->tweedeKnop(8));
        QCOMPARE(boardState(w).at(8), QStringLiteral("steps=Vr--H"));

        // Away by "oefeningen" (to the series when the program has it) and back.
        click(w->cmdhelp);
        // Where "oefeningen" leads depends on whether the program registers frmreeksbrugplus.
        // Without it, the window stays and is hidden here, so the showForm below is still a new
        // showing.
        if (rb::Program::formNames().contains("frmreeksbrugplus")) {
            QCOMPARE(visibleForms(f.program()), QStringList{"frmreeksbrugplus"});
            QVERIFY(!f.program().mainEnabled());
        } else {
            QCOMPARE(visibleForms(f.program()), QStringList{"frmbrug"});
            w->hideForm();
        }
        f.program().showForm("frmbrug");
        // The new showing clears the board but keeps both the START step state and the empty
        // rest-part box.
        Expect e = kEmpty;
        e.steps = "----H";
        e.parts = "- _";
        QCOMPARE(boardState(w), e.list());

        click(w->eersteKnop(7));
        click(w->tweedeKnop(7));
        click(w->cmdvulaan10);
        // The state that START changed lasts until an explanation; then the step buttons read
        // "--SXH" again, as in a first exercise.
        QCOMPARE(boardState(w).at(8), QStringLiteral("steps=-R--H"));
        click(w->cmdvulaanrest);
        QCOMPARE(boardState(w).at(8), QStringLiteral("steps=--SXH"));
    }

    // A caption that is not a number matches no pair: no counter moves and
    // the other parts of the step still run.
    void captionThatIsNoNumber()
    {
        ProgramFixture f;
        frmbrug *w = open(f);
        click(w->eersteKnop(8));
        // Replacing the first number's caption before the second choice leaves lblgetal2 empty.
        // The step buttons keep their opening state and the second row hides.
        w->lblgetal1->setCaption("acht");
        click(w->tweedeKnop(5));
        QCOMPARE(w->lblgetal2->caption(), QString());
        QCOMPARE(boardState(w).at(8), QStringLiteral("steps=---XH"));
        QCOMPARE(boardState(w).at(10), QStringLiteral("row2="));

        click(w->cmdstop);
        click(ctl(f.program().existing("frmkiesbasis"), "cmdbrug"));
        click(w->eersteKnop(8));
        click(w->tweedeKnop(5));
        // Emptying the second number's caption after both choices leaves cells and heap untouched
        // through both steps. The frame colour, the complement caption, the total and the
        // explanation still appear.
        w->lblgetal2->setCaption(QString());
        const QStringList before = boardState(w);
        click(w->cmdvulaan10);
        QCOMPARE(boardState(w).mid(0, 2), before.mid(0, 2)); // cells and heap unchanged
        QCOMPARE(w->Frame1->backColor(), QColor(255, 128, 0));
        QCOMPARE(w->lblbijtel1->caption(), QStringLiteral("2"));
        click(w->cmdvulaanrest);
        QCOMPARE(boardState(w).mid(0, 2), before.mid(0, 2));
        QCOMPARE(w->lbltotaal->caption(), QStringLiteral("13"));
        QVERIFY(w->lblles->isVisible());
    }

    // Every showing centres the window on its own size.
    void centredAtEveryShowing()
    {
        ProgramFixture f;
        frmbrug *w = open(f);
        // After the window is moved by (40, 30), STOP and reopening put it back where it first
        // opened.
        const QPoint centred = w->pos();
        w->move(centred + QPoint(40, 30));
        click(w->cmdstop);
        click(ctl(f.program().existing("frmkiesbasis"), "cmdbrug"));
        QCOMPARE(w->pos(), centred);
    }
};

REKENBORD_TEST_MAIN(TestFrmbrug)
#include "tst_frmbrug.moc"
