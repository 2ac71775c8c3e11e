// Taking away over ten on the ten-frame board, driven from the first board
// as a child does it: every pair through its two choices and both steps,
// the written explanation, the question mark, leaving and coming back.

#include "exercises/bridge/frmbrugmin.h"
#include "support/harness.h"
#include "support/tenframes.h"

using namespace rbtest;

namespace {
// The first ten's frame value in boardState: kSilver on the empty board and after the last step,
// and kOrange while the first ten is full.
const QString kSilver = QStringLiteral("#c0c0c0");
const QString kOrange = QStringLiteral("#ff8000");

// Opens the subtraction exercise through the first board's "cmdbrugmin" button.
frmbrugmin *open(ProgramFixture &f) { return openExercise<frmbrugmin>(f, "cmdbrugmin"); }

// Same range format as boardState uses: empty when last < first, a single number when the ends
// match.
QString run(int first, int last)
{
    if (last < first)
        return {};
    return first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last);
}

// The heap after the first step, by first number.
QString heapAfterFirstStep(int a)
{
    // Heap after the first step, keyed by the first number (11 to 18). From 14 up, index 13 is
    // never listed; for example, 15 gives "10-12,14-15" and 13 gives "10-12". Other keys give an
    // empty string.
    static const QMap<int, QString> heap{{18, "10-12,14-18"}, {17, "10-12,14-17"}, {16, "10-12,14-16"},
                                         {15, "10-12,14-15"}, {14, "10-12,14"},    {13, "10-12"},
                                         {12, "10-11"},       {11, "10"}};
    return heap.value(a);
}

struct Expect
{
    // The same fields as the addition board plus vraag, the fifteenth entry, for the question
    // mark.
    QString cells, heap, frame, vol, tienb, eq, split, parts, steps, row1, row2, prompt, brug, les, vraag;
    QStringList list() const
    {
        return {"cells=" + cells,   "heap=" + heap,   "frame=" + frame, "vol=" + vol,     "tienb=" + tienb,
                "eq=" + eq,         "split=" + split, "parts=" + parts, "steps=" + steps, "row1=" + row1,
                "row2=" + row2,     "prompt=" + prompt, "brug=" + brug, "les=" + les,     "vraag=" + vraag};
    }
};

// The opening board: no cells, heap 0-19, silver frame, a blank minus equation, first row and
// prompt shown, no question mark.
const Expect kEmpty{"",    "0-19", kSilver, "n", "n", "_ - _ = _ - _ - _ = _", "_ _", "- -", "---XH", "y", "", "y",
                    "n",   "nnn",  "n"};

QString lines(const QStringList &l) { return l.join(QStringLiteral("\r\n")); }
} // namespace

class TestFrmbrugmin : public QObject
{
    Q_OBJECT
private slots:
    // Its design has an orange first ten, an empty heap and both step
    // buttons; the load resets all of that before the child sees it.
    void firstDisplayIsTheEmptyBoard()
    {
        ProgramFixture f;
        frmbrugmin *w = open(f);
        QVERIFY(w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmbrugmin"});
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(w->caption(), QStringLiteral("Brug over de tien: aftrekken"));
        QCOMPARE(w->size(), QSize(792, 529));
        QCOMPARE(boardState(w), kEmpty.list());
        QCOMPARE(w->LBLKIES->caption(), QStringLiteral("KIES 2 getallen"));
        QCOMPARE(w->cmdvulaanrest->toolTip(), QStringLiteral("min tot 10"));
        QCOMPARE(w->cmdvulaan10->toolTip(), QString());
        // First-row button n reads 20 - n, from 18 down to 11; that is why the tests click
        // eersteKnop(20 - a) to choose a.
        const QStringList firstRow{"18", "17", "16", "15", "14", "13", "12", "11"};
        for (int n = 2; n <= 9; ++n) {
            QCOMPARE(w->eersteKnop(n)->caption(), firstRow[n - 2]);
            QCOMPARE(w->tweedeKnop(n)->caption(), QString::number(n));
        }
        for (rb::Label *sign : {w->lblplus, w->lblplusb, w->lblplusc})
            QCOMPARE(sign->caption(), QStringLiteral("-"));
    }

    void coloursMeanWhatTheyShow()
    {
        ProgramFixture f;
        frmbrugmin *w = open(f);
        QCOMPARE(w->backColor(), QColor(210, 197, 189));
        QCOMPARE(w->cmdvulaanrest->backColor(), QColor(0, 128, 128));
        QCOMPARE(w->cmdnieuw->backColor(), QColor(192, 0, 192));
        QCOMPARE(w->cmdstop->backColor(), QColor(128, 0, 0));
        QCOMPARE(w->cmdhelp->backColor(), QColor(255, 255, 0));
        // Choosing the first number alone already turns the first ten orange.
        click(w->eersteKnop(7));
        QCOMPARE(w->Frame1->backColor(), QColor(255, 128, 0));
    }

    void everyPairStepByStep_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        // One data row per pair from subtractionPairs(), named "a - b".
        for (const auto &[a, b] : subtractionPairs())
            QTest::newRow(qPrintable(QStringLiteral("%1 - %2").arg(a).arg(b))) << a << b;
    }
    void everyPairStepByStep()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        const int d = a - b;
        const QString A = QString::number(a), B = QString::number(b);
        // D2 is what lies above ten and D1 what must come out of the first ten; for 13 - 5, D2 =
        // 3, D1 = 2 and d = 8.
        const QString D2 = QString::number(a - 10), D1 = QString::number(b - (a - 10));
        ProgramFixture f;
        frmbrugmin *w = open(f);

        // The first choice fills cells 0 to a - 1, empties the heap and makes the first ten full.
        // The second row offers a - 9 to 9: for 13 that is "4-9", only numbers larger than what
        // lies above ten.
        click(w->eersteKnop(20 - a));
        Expect e = kEmpty;
        e.cells = run(0, a - 1);
        e.heap = "";
        e.frame = kOrange;
        e.vol = "y";
        e.eq = A + " - _ = _ - _ - _ = _";
        e.row1 = "n";
        e.row2 = run(a - 9, 9);
        QCOMPARE(boardState(w), e.list());
        QCOMPARE(w->getal1, a);

        // The split shows D2 then D1 but the parts show D1 then D2. The question mark appears only
        // when the second number is 9.
        click(w->tweedeKnop(b));
        e.eq = A + " - " + B + " = _ - _ - _ = _";
        e.split = D2 + " " + D1;
        e.parts = D1 + " " + D2;
        e.steps = "vR-XH";
        e.row2 = "";
        e.prompt = "n";
        e.brug = "y";
        e.vraag = b == 9 ? "y" : "n";
        QCOMPARE(boardState(w), e.list());
        QCOMPARE(w->getal2, b);
        QCOMPARE(w->deel1, b - (a - 10));
        QCOMPARE(w->deel2, a - 10);

        // Here the rest step comes first: the units above ten go, leaving cells 0-9. The heap
        // takes the form from heapAfterFirstStep, and the question mark hides.
        click(w->cmdvulaanrest);
        e.cells = "0-9";
        e.heap = heapAfterFirstStep(a);
        e.tienb = "y";
        e.eq = A + " - " + B + " = " + A + " - " + D2 + " - _ = _";
        e.parts = D1 + " -";
        e.steps = "V--XH";
        e.vraag = "n";
        QCOMPARE(boardState(w), e.list());

        // The ten step leaves d cells (13 - 5 gives "0-7") and turns the frame silver again. The
        // difference reaches uitleg as a string.
        click(w->cmdvulaan10);
        e.cells = run(0, d - 1);
        e.frame = kSilver;
        e.vol = "n";
        e.eq = A + " - " + B + " = " + A + " - " + D2 + " - " + D1 + " = " + QString::number(d);
        e.steps = "--SXH";
        e.les = "yyy";
        QCOMPARE(boardState(w), e.list());
        QCOMPARE(w->verschil, d);
        QCOMPARE(w->lblles->caption(),
                 frmbrugmin::uitleg(a, b, b - (a - 10), a - 10, QString::number(d)));

        // START: the empty board, without STOP; lblbij1 is hidden, not emptied.
        click(w->cmdnieuw);
        Expect s = kEmpty;
        s.steps = "----H";
        QCOMPARE(boardState(w), s.list());
        // START hides the first-ten part label but leaves its caption at D1.
        QCOMPARE(w->lblbij1->caption(), D1);
    }

    // The texts are written out in full, double space after "nog" included. 11 - 9 ("1 en 8") and
    // 18 - 9 ("8 en 1") show the split naming the part above ten first.
    void explanationWhole_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("text");
        QTest::newRow("13 - 5") << 13 << 5
                                << lines({"", "", "", " Jij hebt 13 en wilt er 5 weg.", " Van 13 kan maar 3 weg ",
                                          " zonder aan de eerste volle 10 te komen.  ", "",
                                          " Toch moet er ook nog  2 weg. ", " Je haalt 2 uit de eerste tien . ", "",
                                          " Denk aan de splitsing van 5 . ", " Je weet dat 5 bestaat uit 3 en 2  ",
                                          " Je rekent 10 - 2 en dat is 8", " Je maakt een brug over de tien. ",
                                          " Jouw verschil is 8 . ", " Nieuwe oefening of stop? "});
        QTest::newRow("11 - 9") << 11 << 9
                                << lines({"", "", "", " Jij hebt 11 en wilt er 9 weg.", " Van 11 kan maar 1 weg ",
                                          " zonder aan de eerste volle 10 te komen.  ", "",
                                          " Toch moet er ook nog  8 weg. ", " Je haalt 8 uit de eerste tien . ", "",
                                          " Denk aan de splitsing van 9 . ", " Je weet dat 9 bestaat uit 1 en 8  ",
                                          " Je rekent 10 - 8 en dat is 2", " Je maakt een brug over de tien. ",
                                          " Jouw verschil is 2 . ", " Nieuwe oefening of stop? "});
        QTest::newRow("18 - 9") << 18 << 9
                                << lines({"", "", "", " Jij hebt 18 en wilt er 9 weg.", " Van 18 kan maar 8 weg ",
                                          " zonder aan de eerste volle 10 te komen.  ", "",
                                          " Toch moet er ook nog  1 weg. ", " Je haalt 1 uit de eerste tien . ", "",
                                          " Denk aan de splitsing van 9 . ", " Je weet dat 9 bestaat uit 8 en 1  ",
                                          " Je rekent 10 - 1 en dat is 9", " Je maakt een brug over de tien. ",
                                          " Jouw verschil is 9 . ", " Nieuwe oefening of stop? "});
        QTest::newRow("11 - 2") << 11 << 2
                                << lines({"", "", "", " Jij hebt 11 en wilt er 2 weg.", " Van 11 kan maar 1 weg ",
                                          " zonder aan de eerste volle 10 te komen.  ", "",
                                          " Toch moet er ook nog  1 weg. ", " Je haalt 1 uit de eerste tien . ", "",
                                          " Denk aan de splitsing van 2 . ", " Je weet dat 2 bestaat uit 1 en 1  ",
                                          " Je rekent 10 - 1 en dat is 9", " Je maakt een brug over de tien. ",
                                          " Jouw verschil is 9 . ", " Nieuwe oefening of stop? "});
    }
    void explanationWhole()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, text);
        ProgramFixture f;
        frmbrugmin *w = open(f);
        // Steps run in this exercise's order: the rest step first, the ten step second.
        click(w->eersteKnop(20 - a));
        click(w->tweedeKnop(b));
        click(w->cmdvulaanrest);
        click(w->cmdvulaan10);
        QCOMPARE(w->lblles->caption(), text);
    }

    // The question mark comes with 9 as the second number and stays, through
    // leaving the window and START, until the next first step.
    void questionMarkStaysUntilTheNextFirstStep()
    {
        ProgramFixture f;
        frmbrugmin *w = open(f);
        click(w->eersteKnop(7)); // 13
        // 9 as second number shows the question mark, and it is still visible on returning from
        // the first board.
        click(w->tweedeKnop(9));
        QVERIFY(w->imgvraag->isVisible());
        click(w->cmdstop);
        rb::Form *board = f.program().existing("frmkiesbasis");
        click(ctl(board, "cmdbrugmin"));
        Expect e = kEmpty;
        e.parts = "- _"; // the second ten's part stays as an empty box
        e.vraag = "y";
        QCOMPARE(boardState(w), e.list());
        // With 12 - 5 it stays visible although 5 is not 9; only the next first step hides it, and
        // START afterwards does not bring it back.
        click(w->eersteKnop(8)); // 12
        click(w->tweedeKnop(5));
        QVERIFY(w->imgvraag->isVisible());
        click(w->cmdvulaanrest);
        QVERIFY(!w->imgvraag->isVisible());
        click(w->cmdvulaan10);
        click(w->cmdnieuw);
        QVERIFY(!w->imgvraag->isVisible());

        // Shown after an explained exercise, START keeps it.
        click(w->eersteKnop(9)); // 11
        click(w->tweedeKnop(9));
        click(w->cmdvulaanrest);
        click(w->cmdvulaan10);
        click(w->cmdnieuw);
        QVERIFY(!w->imgvraag->isVisible());
        // Hiding and showing the window keeps a question mark shown by 18 - 9.
        click(w->eersteKnop(2)); // 18
        click(w->tweedeKnop(9));
        w->hideForm();
        f.program().showForm("frmbrugmin");
        QVERIFY(w->imgvraag->isVisible());
        // It lies in front of the explanation panel.
        w->lblles->show();
        QCOMPARE(w->childAt(w->imgvraag->geometry().center()), w->imgvraag);
    }

    // START hides STOP until the next explanation, also across leaving by
    // "oefeningen" and coming back.
    void startHidesStopUntilTheNextExplanation()
    {
        ProgramFixture f;
        frmbrugmin *w = open(f);
        click(w->eersteKnop(5)); // 15
        click(w->tweedeKnop(7));
        click(w->cmdvulaanrest);
        click(w->cmdvulaan10);
        click(w->cmdnieuw);
        QCOMPARE(boardState(w).at(8), QStringLiteral("steps=----H"));
        click(w->cmdhelp);
        // Where "oefeningen" leads depends on whether the program registers frmreeksbrugmin;
        // otherwise the test hides the window itself.
        if (rb::Program::formNames().contains("frmreeksbrugmin")) {
            QCOMPARE(visibleForms(f.program()), QStringList{"frmreeksbrugmin"});
        } else {
            QCOMPARE(visibleForms(f.program()), QStringList{"frmbrugmin"});
            w->hideForm();
        }
        f.program().showForm("frmbrugmin");
        // The step state START left survives the new showing, and the next pair shows "vR--H".
        // After the explanation, STOP works again and returns to the first board.
        QCOMPARE(boardState(w).at(8), QStringLiteral("steps=----H"));
        click(w->eersteKnop(3)); // 17
        click(w->tweedeKnop(8));
        QCOMPARE(boardState(w).at(8), QStringLiteral("steps=vR--H"));
        click(w->cmdvulaanrest);
        click(w->cmdvulaan10);
        QCOMPARE(boardState(w).at(8), QStringLiteral("steps=--SXH"));
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
    }

    // A caption that is not a number matches no pair: no counter moves and
    // the rest of the step runs.
    void captionThatIsNoNumber()
    {
        ProgramFixture f;
        frmbrugmin *w = open(f);
        click(w->eersteKnop(7)); // 13
        // With an empty first caption, 9 still brings the question mark, but the second number and
        // the step buttons stay as on opening.
        w->lblgetal1->setCaption(QString());
        click(w->tweedeKnop(9));
        QCOMPARE(w->lblgetal2->caption(), QString());
        QCOMPARE(boardState(w).at(8), QStringLiteral("steps=---XH"));
        QVERIFY(w->imgvraag->isVisible());

        click(w->cmdstop);
        click(ctl(f.program().existing("frmkiesbasis"), "cmdbrugmin"));
        click(w->eersteKnop(7)); // 13
        click(w->tweedeKnop(5));
        // After both choices, a word as second number leaves cells and heap untouched through both
        // steps. The complement caption, the silver frame, the total and the explanation still
        // come.
        w->lblgetal2->setCaption(QStringLiteral("vijf"));
        const QStringList before = boardState(w);
        click(w->cmdvulaanrest);
        QCOMPARE(boardState(w).mid(0, 2), before.mid(0, 2));
        QCOMPARE(w->lblbijtel1->caption(), QStringLiteral("3"));
        click(w->cmdvulaan10);
        QCOMPARE(boardState(w).mid(0, 2), before.mid(0, 2));
        QCOMPARE(w->Frame1->backColor(), QColor(192, 192, 192));
        QCOMPARE(w->lbltotaal->caption(), QStringLiteral("13")); // "vijf" counts as 0
        QVERIFY(w->lblles->isVisible());
    }
};

REKENBORD_TEST_MAIN(TestFrmbrugmin)
#include "tst_frmbrugmin.moc"
