// Making two numbers equal: the answer rules of both windows called
// directly, and both windows driven as a child does it.

#include "exercises/makeequal/frmmingelijk.h"
#include "exercises/makeequal/frmplusgelijk.h"
#include "support/accessibility.h"
#include "support/harness.h"

using namespace rbtest;
using namespace makeequal;
using rb::rnd::forRange;

namespace {
// kPrima and kFout open with a CRLF, as lblinfo shows them.
const QString kCrLf = QStringLiteral("\r\n");
// kRed marks a wrong answer on all three labels; the blues are the resting label colours of the
// two windows.
const QColor kRed(255, 0, 0), kLightBlue(128, 128, 255), kDarkBlue(0, 0, 128);
const QString kPrima = kCrLf + " PRIMA";
const QString kFout = kCrLf + " Fout ";

// Inclusive range from..to, empty when from is above to.
QList<int> span(int from, int to)
{
    QList<int> v;
    for (int i = from; i <= to; ++i)
        v << i;
    return v;
}

// Both windows derive from MakeEqualForm, so tests drive either through the same members; Plus
// opens via "cmdgelijkplus", Min via "cmdgelijkmin".
MakeEqualForm *open(ProgramFixture &f, Soort soort)
{
    if (soort == Soort::Plus)
        return openExercise<frmplusgelijk>(f, "cmdgelijkplus");
    return openExercise<frmmingelijk>(f, "cmdgelijkmin");
}

void start(ProgramFixture &f, MakeEqualForm *w, int boven, int onder)
{
    // The upper number is drawn first, then the lower, each with a top of 9.
    f.script({forRange(boven, 9, 1), forRange(onder, 9, 1)});
    click(w->cmdstart);
}

// Uses isVisibleTo the form, so a child counts as seen even while the form itself is hidden after
// STOP.
bool seen(QWidget *w, QWidget *c) { return c->isVisibleTo(w); }

QList<int> places(MakeEqualForm *w)
{
    // Indices 0..9 are the upper frame, 10..19 the lower frame, 20..29 the upper loose figures and
    // 30..39 the lower ones, as START and the arrows show.
    QList<int> v;
    for (int i = 0; i < 40; ++i)
        if (seen(w, w->beeld->imgwaarde[i]))
            v << i;
    return v;
}

// The answer buttons on view: "T0" for cmd0topplus, "N3" for cmd3neermin.
QStringList answerButtons(MakeEqualForm *w)
{
    // Upper buttons first, then lower, each in index order.
    QStringList v;
    for (int i = 0; i < 10; ++i)
        if (seen(w, w->cmdtopplus[i]))
            v << QStringLiteral("T%1").arg(i);
    for (int i = 0; i < 10; ++i)
        if (seen(w, w->cmdneermin[i]))
            v << QStringLiteral("N%1").arg(i);
    return v;
}
QStringList row(char r)
{
    // All ten buttons of one row, e.g. row('T') gives "T0" to "T9".
    QStringList v;
    for (int i = 0; i < 10; ++i)
        v << QStringLiteral("%1%2").arg(QLatin1Char(r)).arg(i);
    return v;
}

// START, NIEUW, STOP, the arrows (p, q) and the options (o, u).
QString buttons(MakeEqualForm *w)
{
    // One character per control in this order, its letter when seen and '-' otherwise, e.g.
    // "S-X----" before START.
    QString s;
    for (const auto &[c, letter] : std::initializer_list<std::pair<QWidget *, char>>{
             {w->cmdstart, 'S'}, {w->cmdnieuw, 'N'}, {w->cmdstop, 'X'}, {w->cmdpijltop, 'p'},
             {w->optplustop, 'o'}, {w->cmdpijlneer, 'q'}, {w->optplusneer, 'u'}})
        s += seen(w, c) ? QLatin1Char(letter) : QLatin1Char('-');
    return s;
}

QStringList captions(MakeEqualForm *w)
{
    // lblinfo, lblles1 and lblles2 in that order.
    return {w->lblinfo->caption(), w->lblles1->caption(), w->lblles2->caption()};
}
// The back colours of lblinfo, lblles1, lblles2 when they agree.
QColor labelColour(MakeEqualForm *w)
{
    const QColor c = w->lblinfo->backColor();
    // An invalid QColor when any label differs, so no real colour matches it.
    return w->lblles1->backColor() == c && w->lblles2->backColor() == c ? c : QColor();
}
// Resting colour: light blue for adding, dark blue for taking away.
QColor rest(Soort soort) { return soort == Soort::Plus ? kLightBlue : kDarkBlue; }
} // namespace

class TestMakeEqual : public QObject
{
    Q_OBJECT
private slots:
    // ------------------------------------------------------------ the rules

    void answerRule_data()
    {
        QTest::addColumn<int>("soort"); // 0 adding, 1 taking away
        QTest::addColumn<int>("rij");   // 0 upper, 1 lower
        QTest::addColumn<int>("boven");
        QTest::addColumn<int>("onder");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QStringList>("equations"); // empty: wrong
        // An empty equations list marks a wrong answer.
        const QList<int> none;
        const QStringList wrong;
        // Adding, upper row.
        QTest::newRow("+ up 4 7 3") << 0 << 0 << 4 << 7 << 3 << none << span(4, 6) << QStringList{"4 + 3 = 7", "7 - 3 = 4"};
        // Even a wrong answer adds figures: 3 + 2 shows 3 and 4.
        QTest::newRow("+ up 3 7 2") << 0 << 0 << 3 << 7 << 2 << none << span(3, 4) << wrong;
        QTest::newRow("+ up 3 7 4") << 0 << 0 << 3 << 7 << 4 << none << span(3, 6) << QStringList{"3 + 4 = 7", "7 - 4 = 3"};
        QTest::newRow("+ up 1 8 7") << 0 << 0 << 1 << 8 << 7 << none << span(1, 7) << QStringList{"1 + 7 = 8", "8 - 7 = 1"};
        // 6 + 5 shows no figures at all, while 2 + 8 below fills the frame up to index 9.
        QTest::newRow("+ up no branch") << 0 << 0 << 6 << 8 << 5 << none << none << wrong;
        QTest::newRow("+ up full frame") << 0 << 0 << 2 << 5 << 8 << none << span(2, 9) << wrong;
        QTest::newRow("+ up 9 fills") << 0 << 0 << 1 << 9 << 9 << none << span(1, 9) << wrong;
        // Adding 0 shows nothing and is right only when the numbers are equal.
        QTest::newRow("+ up 0 equal") << 0 << 0 << 4 << 4 << 0 << none << none << QStringList{"4 + 0 = 4", "4 - 0 = 4"};
        QTest::newRow("+ up 0 unequal") << 0 << 0 << 3 << 5 << 0 << none << none << wrong;
        // Adding, lower row: the buttons add although their names end in "min".
        QTest::newRow("+ low 7 4 3") << 0 << 1 << 7 << 4 << 3 << none << span(14, 16) << QStringList{"7 - 3 = 4", "4 + 3 = 7"};
        // The lower row counts from 10: 3 + 2 shows 13 and 14.
        QTest::newRow("+ low 7 3 2") << 0 << 1 << 7 << 3 << 2 << none << span(13, 14) << wrong;
        QTest::newRow("+ low 8 1 7") << 0 << 1 << 8 << 1 << 7 << none << span(11, 17) << QStringList{"8 - 7 = 1", "1 + 7 = 8"};
        QTest::newRow("+ low no branch") << 0 << 1 << 5 << 2 << 9 << none << none << wrong;
        QTest::newRow("+ low full frame") << 0 << 1 << 5 << 2 << 8 << none << span(12, 19) << wrong;
        QTest::newRow("+ low 0 equal") << 0 << 1 << 6 << 6 << 0 << none << none << QStringList{"6 + 0 = 6", "6 - 0 = 6"};
        // Taking away, upper row.
        QTest::newRow("- up 7 4 3") << 1 << 0 << 7 << 4 << 3 << span(0, 9) << span(0, 3) << QStringList{"7 - 3 = 4", "4 + 3 = 7"};
        // Taking away hides the whole frame and redraws what is left: 7 - 2 shows 0..4.
        QTest::newRow("- up 7 3 2") << 1 << 0 << 7 << 3 << 2 << span(0, 9) << span(0, 4) << wrong;
        // A result below zero hides the frame and shows nothing.
        QTest::newRow("- up empties") << 1 << 0 << 4 << 1 << 5 << span(0, 9) << none << wrong;
        QTest::newRow("- up 6 1 5") << 1 << 0 << 6 << 1 << 5 << span(0, 9) << span(0, 0) << QStringList{"6 - 5 = 1", "1 + 5 = 6"};
        QTest::newRow("- up 9 1 8") << 1 << 0 << 9 << 1 << 8 << span(0, 9) << span(0, 0) << QStringList{"9 - 8 = 1", "1 + 8 = 9"};
        QTest::newRow("- up 9 2 6") << 1 << 0 << 9 << 2 << 6 << span(0, 9) << span(0, 2) << wrong;
        // 7 - 7 empties the frame and is wrong, the other number being 3.
        QTest::newRow("- up 7 3 7") << 1 << 0 << 7 << 3 << 7 << span(0, 9) << none << wrong;
        // 9 leaves the upper frame untouched.
        QTest::newRow("- up 9 keeps") << 1 << 0 << 9 << 4 << 9 << none << none << wrong;
        // Taking 0 in the upper row hides the upper loose figures 20..29; it is right only when
        // the numbers are equal.
        QTest::newRow("- up 0 equal") << 1 << 0 << 4 << 4 << 0 << span(20, 29) << none << QStringList{"4 - 0 = 4", "4 + 0 = 4"};
        QTest::newRow("- up 0 unequal") << 1 << 0 << 7 << 3 << 0 << span(20, 29) << none << wrong;
        // Taking away, lower row.
        QTest::newRow("- low 3 8 5") << 1 << 1 << 3 << 8 << 5 << span(10, 19) << span(10, 12) << QStringList{"3 + 5 = 8", "8 - 5 = 3"};
        // The lower row redraws from 10: 4 - 2 shows 10 and 11.
        QTest::newRow("- low 2 4 2") << 1 << 1 << 2 << 4 << 2 << span(10, 19) << span(10, 11) << QStringList{"2 + 2 = 4", "4 - 2 = 2"};
        QTest::newRow("- low 1 5 4") << 1 << 1 << 1 << 5 << 4 << span(10, 19) << span(10, 10) << QStringList{"1 + 4 = 5", "5 - 4 = 1"};
        QTest::newRow("- low 1 9 8") << 1 << 1 << 1 << 9 << 8 << span(10, 19) << span(10, 10) << QStringList{"1 + 8 = 9", "9 - 8 = 1"};
        // In the lower row 9 empties the frame.
        QTest::newRow("- low 9 empties") << 1 << 1 << 4 << 9 << 9 << span(10, 19) << none << wrong;
        // The lower 0 hides the lower frame 10..19 even when it is right.
        QTest::newRow("- low 0 equal") << 1 << 1 << 4 << 4 << 0 << span(10, 19) << none << QStringList{"4 - 0 = 4", "4 + 0 = 4"};
        QTest::newRow("- low 0 unequal") << 1 << 1 << 2 << 6 << 0 << span(10, 19) << none << wrong;
    }
    void answerRule()
    {
        QFETCH(int, soort);
        QFETCH(int, rij);
        QFETCH(int, boven);
        QFETCH(int, onder);
        QFETCH(int, n);
        QFETCH(QList<int>, hidden);
        QFETCH(QList<int>, shown);
        QFETCH(QStringList, equations);
        // Calls the rule directly, without a window.
        const Antwoord a = antwoord(soort == 0 ? Soort::Plus : Soort::Min, rij == 0 ? Rij::Boven : Rij::Onder, boven,
                                    onder, n);
        QCOMPARE(a.verborgen, hidden);
        QCOMPARE(a.getoond, shown);
        QCOMPARE(a.juist, !equations.isEmpty());
        // A right answer gives kPrima and two equations, the first starting with the upper number;
        // a wrong one gives the fixed texts.
        if (a.juist)
            QCOMPARE(QStringList({a.info, a.les1, a.les2}), QStringList({kPrima}) + equations);
        else
            QCOMPARE(QStringList({a.info, a.les1, a.les2}), QStringList({kFout, " Fout", "Fout"}));
    }

    // Every answer of every exercise: right exactly when the row's number
    // with the answer gives the other number, and then the row's picture
    // (as its arrow left it) shows as many figures as the other number.
    void everyAnswer()
    {
        // Two kinds, two rows, 9 × 9 pairs and answers 0..9 make 3240 cases.
        for (Soort soort : {Soort::Plus, Soort::Min})
            for (Rij rij : {Rij::Boven, Rij::Onder})
                for (int b = 1; b <= 9; ++b)
                    for (int o = 1; o <= 9; ++o)
                        for (int n = 0; n <= 9; ++n) {
                            const bool top = rij == Rij::Boven;
                            // v is the chosen row's number and w the other one.
                            const int v = top ? b : o, w = top ? o : b;
                            const Antwoord a = antwoord(soort, rij, b, o, n);
                            const int expected = soort == Soort::Plus ? v + n : v - n;
                            const QString where = QStringLiteral("%1 %2 %3 %4 %5")
                                                      .arg(soort == Soort::Plus ? "+" : "-", top ? "up" : "low")
                                                      .arg(b).arg(o).arg(n);
                            QVERIFY2(a.juist == (expected == w), qPrintable(where));
                            // uitkomst is v plus or minus n even when it falls below zero or above
                            // 9.
                            QVERIFY2(a.uitkomst == expected, qPrintable(where));
                            if (n == 9 || (soort == Soort::Plus && n > 0 && b == o))
                                QVERIFY2(!a.juist, qPrintable(where));
                            // The lower "0" of the taking-away window empties its
                            // frame even when it is right.
                            if (!a.juist || (soort == Soort::Min && !top && n == 0))
                                continue;
                            QSet<int> picture;
                            // Starts from the row's frame as its arrow fills it, v figures from
                            // index 0 or 10, then applies the hidden and shown lists; e.g. "- up 7
                            // 4 3" starts with 0..6, hides 0..9, shows 0..3 and ends with 4
                            // figures.
                            const int base = top ? 0 : 10;
                            for (int i = base; i < base + v; ++i)
                                picture.insert(i);
                            for (int i : a.verborgen)
                                picture.remove(i);
                            for (int i : a.getoond)
                                picture.insert(i);
                            // The figures left must equal the other number.
                            QVERIFY2(picture.size() == w, qPrintable(where));
                        }
    }

    // ------------------------------------------------------------ both windows

    void opensReady_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<QSize>("size");
        // The two windows differ only in height.
        QTest::newRow("frmplusgelijk") << 0 << QSize(792, 529);
        QTest::newRow("frmmingelijk") << 1 << QSize(792, 536);
    }
    void opensReady()
    {
        QFETCH(int, soort);
        QFETCH(QSize, size);
        const Soort s = soort == 0 ? Soort::Plus : Soort::Min;
        ProgramFixture f;
        MakeEqualForm *w = open(f, s);
        QVERIFY(w);
        QCOMPARE(visibleForms(f.program()), QStringList{w->formName()});
        // The main window is disabled while the exercise is open.
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(w->caption(), QStringLiteral("Getalbeelden "));
        QCOMPARE(w->size(), size);
        // START and STOP only, with no figures, answer buttons or texts yet.
        QCOMPARE(buttons(w), QStringLiteral("S-X----"));
        QCOMPARE(places(w), QList<int>());
        QCOMPARE(answerButtons(w), QStringList());
        QCOMPARE(captions(w), QStringList({"", "", ""}));
        QCOMPARE(labelColour(w), rest(s));
        QCOMPARE(w->Label1->caption(), QStringLiteral("maak gelijk  ="));
        QCOMPARE(w->Label2->backColor(), rest(s));
        // optplustop shows the window's operation sign.
        QCOMPARE(w->optplustop->caption(), s == Soort::Plus ? QStringLiteral("+") : QStringLiteral("-"));
        QCOMPARE(w->cmdnieuw->caption(), QStringLiteral("Nieuw"));
        // STOP right away returns to the board.
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
    }

    void startArrowsAndOption_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<int>("boven");
        QTest::addColumn<int>("onder");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("placeholders"); // empty: no option in either row
        QTest::addColumn<bool>("upperOffers");
        const QString plus = "Gelijk maken" + kCrLf + " door het kleinste getal " + kCrLf + " groter te maken ";
        const QString min = "Gelijk maken" + kCrLf + " door het grootste getal " + kCrLf + " kleiner te maken ";
        const QString bij = kCrLf + "hoeveel bij tellen?", af = kCrLf + "hoeveel aftrekken?";
        // For adding the smaller number's row offers the option, for taking away the larger one's;
        // equal numbers offer none.
        QTest::newRow("+ 3 8") << 0 << 3 << 8 << plus << bij << QStringList{"3 + . = 8", "8 - . = 3"} << true;
        QTest::newRow("+ 7 4") << 0 << 7 << 4 << plus << bij << QStringList{"7 - . = 4", "4 + . = 7"} << false;
        QTest::newRow("+ 5 5") << 0 << 5 << 5 << plus << bij << QStringList() << false;
        QTest::newRow("- 7 3") << 1 << 7 << 3 << min << af << QStringList{"7 - . = 3", "3 + . = 7"} << true;
        QTest::newRow("- 2 7") << 1 << 2 << 7 << min << af << QStringList{"2 + . = 7", "7 - . = 2"} << false;
        QTest::newRow("- 4 4") << 1 << 4 << 4 << min << af << QStringList() << false;
    }
    void startArrowsAndOption()
    {
        QFETCH(int, soort);
        QFETCH(int, boven);
        QFETCH(int, onder);
        QFETCH(QString, info);
        QFETCH(QString, question);
        QFETCH(QStringList, placeholders);
        QFETCH(bool, upperOffers);
        ProgramFixture f;
        MakeEqualForm *w = open(f, soort == 0 ? Soort::Plus : Soort::Min);
        start(f, w, boven, onder);
        const bool equal = placeholders.isEmpty();
        // START shows the drawn numbers as loose figures from 20 and from 30.
        QCOMPARE(places(w), span(20, 19 + boven) + span(30, 29 + onder));
        QCOMPARE(buttons(w), QStringLiteral("---p-q-"));
        // Two buttons are heard by assistive technology under the name "ordenen".
        QCOMPARE(heardNames(w, QAccessible::Button).count(QStringLiteral("ordenen")), 2);
        QCOMPARE(w->lblinfo->caption(), info);
        // With equal numbers the two zero buttons appear at once.
        QCOMPARE(answerButtons(w), equal ? QStringList({"T0", "N0"}) : QStringList());
        // The row that does not offer the option first, then the other.
        rb::Button *first = upperOffers ? w->cmdpijlneer : w->cmdpijltop;
        rb::Button *second = upperOffers ? w->cmdpijltop : w->cmdpijlneer;
        click(first);
        // After one arrow only the other arrow is left.
        QCOMPARE(buttons(w), upperOffers ? QStringLiteral("---p---") : QStringLiteral("-----q-"));
        click(second);
        // Both arrows move the loose figures into the frames, the upper from 0 and the lower from
        // 10.
        QCOMPARE(places(w), span(0, boven - 1) + span(10, 9 + onder));
        if (equal) {
            QCOMPARE(buttons(w), QStringLiteral("-------"));
            return;
        }
        rb::OptionButton *option = upperOffers ? w->optplustop : w->optplusneer;
        // The offering row's option then appears, not yet chosen.
        QCOMPARE(buttons(w), upperOffers ? QStringLiteral("----o--") : QStringLiteral("------u"));
        QVERIFY(!option->isChosen());
        // Choosing it hides it, writes the question and the two equations with '.' for the answer,
        // and shows that row's ten answer buttons; the labels keep the resting colour.
        click(option);
        QCOMPARE(buttons(w), QStringLiteral("-------"));
        QCOMPARE(captions(w), QStringList({question}) + placeholders);
        QCOMPARE(answerButtons(w), row(upperOffers ? 'T' : 'N'));
        QCOMPARE(labelColour(w), rest(soort == 0 ? Soort::Plus : Soort::Min));
    }

    void zeroButtonsBeforeAndAfterTheArrows()
    {
        // Runs the same steps for both kinds with 4 and 4.
        for (Soort s : {Soort::Plus, Soort::Min}) {
            ProgramFixture f;
            MakeEqualForm *w = open(f, s);
            start(f, w, 4, 4);
            const QStringList pair = s == Soort::Plus ? QStringList{"4 + 0 = 4", "4 - 0 = 4"}
                                                      : QStringList{"4 - 0 = 4", "4 + 0 = 4"};
            // The upper "0" before the upper arrow.
            click(w->cmdtopplus[0]);
            QCOMPARE(captions(w), QStringList({kPrima}) + pair);
            // A right answer brings NIEUW and STOP while both arrows stay.
            QCOMPARE(buttons(w), QStringLiteral("-NXp-q-"));
            QCOMPARE(labelColour(w), rest(s));
            // Taking nothing away hides the upper loose figures; adding nothing leaves them.
            QCOMPARE(places(w), s == Soort::Plus ? span(20, 23) + span(30, 33) : span(30, 33));
            click(w->cmdpijltop);
            click(w->cmdpijlneer);
            // The arrows still order both frames after the answer.
            QCOMPARE(places(w), span(0, 3) + span(10, 13));
            QCOMPARE(buttons(w), QStringLiteral("-NX----"));
            click(w->cmdtopplus[0]);
            // The upper 0 again changes no figures.
            QCOMPARE(places(w), span(0, 3) + span(10, 13));
            // The lower "0" after the lower arrow empties the lower frame when taking away.
            click(w->cmdneermin[0]);
            QCOMPARE(captions(w), QStringList({kPrima}) + pair);
            QCOMPARE(places(w), s == Soort::Plus ? span(0, 3) + span(10, 13) : span(0, 3));
            // Both zero buttons stay on offer.
            QCOMPARE(answerButtons(w), QStringList({"T0", "N0"}));
        }
    }

    void addingAccumulates()
    {
        ProgramFixture f;
        // The cast reaches frmplusgelijk's own member nieuwboven.
        auto *w = static_cast<frmplusgelijk *>(open(f, Soort::Plus));
        start(f, w, 3, 7);
        click(w->cmdpijltop);
        click(w->optplustop);
        click(w->cmdtopplus[2]);
        // 3 + 2 fills the upper frame 0..4 while the lower figures stay loose at 30..36, its arrow
        // not yet clicked.
        QCOMPARE(places(w), span(0, 4) + span(30, 36));
        // A wrong answer turns all three labels red.
        QCOMPARE(captions(w), QStringList({kFout, " Fout", "Fout"}));
        QCOMPARE(labelColour(w), kRed);
        // nieuwboven holds the upper number plus the answer.
        QCOMPARE(w->nieuwboven, 5);
        QCOMPARE(buttons(w), QStringLiteral("-NX--q-"));
        click(w->cmdtopplus[4]);
        // 3 + 4 = 7 grows the frame to 0..6 and is right.
        QCOMPARE(places(w), span(0, 6) + span(30, 36));
        QCOMPARE(captions(w), QStringList({kPrima, "3 + 4 = 7", "7 - 4 = 3"}));
        QCOMPARE(labelColour(w), kRed); // a later right answer leaves the red
        QCOMPARE(w->nieuwboven, 7);
        click(w->cmdtopplus[6]);
        // 3 + 6 grows it to nine figures and is wrong.
        QCOMPARE(places(w), span(0, 8) + span(30, 36));
        QCOMPARE(w->lblinfo->caption(), kFout);
        click(w->cmdtopplus[1]); // a smaller answer takes nothing away
        QCOMPARE(places(w), span(0, 8) + span(30, 36));
        // All ten upper answer buttons remain after answering.
        QCOMPARE(answerButtons(w), row('T'));
        // The larger row's arrow after the answers still orders its row.
        click(w->cmdpijlneer);
        QCOMPARE(places(w), span(0, 8) + span(10, 16));
        QCOMPARE(buttons(w), QStringLiteral("-NX----"));
        // Answers leave the drawn upper number as it was.
        QCOMPARE(w->getalboven, 3);
    }

    void takingAwayRedraws()
    {
        ProgramFixture f;
        // The cast reaches frmmingelijk's uitkomstboven and uitkomstonder.
        auto *w = static_cast<frmmingelijk *>(open(f, Soort::Min));
        start(f, w, 7, 3);
        click(w->cmdpijltop);
        click(w->optplustop);
        click(w->cmdtopplus[2]);
        // 7 - 2 leaves five figures, 0..4, and is wrong.
        QCOMPARE(places(w), span(0, 4) + span(30, 32));
        QCOMPARE(w->lblinfo->caption(), kFout);
        QCOMPARE(w->uitkomstboven, 5);
        click(w->cmdtopplus[4]);
        // 7 - 4 redraws from 7, not from 5, leaving 0..2, and is right.
        QCOMPARE(places(w), span(0, 2) + span(30, 32));
        QCOMPARE(captions(w), QStringList({kPrima, "7 - 4 = 3", "3 + 4 = 7"}));
        QCOMPARE(labelColour(w), kRed);
        click(w->cmdtopplus[1]);
        // 7 - 1 grows the frame back to six figures, since each answer redraws from the drawn
        // number.
        QCOMPARE(places(w), span(0, 5) + span(30, 32));
        // The upper "9" leaves the frame as the last answer left it.
        click(w->cmdtopplus[9]);
        QCOMPARE(places(w), span(0, 5) + span(30, 32));
        // uitkomstboven still records 7 - 9 = -2.
        QCOMPARE(w->uitkomstboven, -2);
        click(w->cmdtopplus[7]);
        // 7 - 7 empties the upper frame.
        QCOMPARE(places(w), span(30, 32));
        // The lower "9" empties its frame.
        click(w->cmdnieuw);
        // A new exercise with 9 below, so the lower row offers the option.
        start(f, w, 4, 9);
        click(w->cmdpijlneer);
        click(w->optplusneer);
        click(w->cmdneermin[9]);
        // 9 - 9 leaves the lower frame empty, the upper figures still loose.
        QCOMPARE(places(w), span(20, 23));
        QCOMPARE(w->uitkomstonder, 0);
        click(w->cmdneermin[5]);
        // 9 - 5 redraws four figures from 10 and is right, the upper number's equation first.
        QCOMPARE(places(w), span(10, 13) + span(20, 23));
        QCOMPARE(captions(w), QStringList({kPrima, "4 + 5 = 9", "9 - 5 = 4"}));
    }

    void redLabelsStayUntilNieuw()
    {
        for (Soort s : {Soort::Plus, Soort::Min}) {
            ProgramFixture f;
            MakeEqualForm *w = open(f, s);
            // With 2 and 6 adding offers the upper row and taking away the lower.
            start(f, w, 2, 6);
            click(s == Soort::Plus ? w->cmdpijltop : w->cmdpijlneer);
            click(s == Soort::Plus ? w->optplustop : w->optplusneer);
            // Answer 1 is wrong either way (2 + 1, 6 - 1), turning the labels red.
            click(s == Soort::Plus ? w->cmdtopplus[1] : w->cmdneermin[1]);
            QCOMPARE(labelColour(w), kRed);
            const QPoint moved = w->pos() + QPoint(7, 5);
            // Moves the form to check that reopening does not place it again.
            w->move(moved);
            click(w->cmdstop);
            QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
            // STOP hides the answer buttons.
            QCOMPARE(answerButtons(w), QStringList());
            // Reopening returns the same window.
            QVERIFY(open(f, s) == w);
            QCOMPARE(w->pos(), moved); // not centred again
            QCOMPARE(buttons(w), QStringLiteral("S-X----"));
            QCOMPARE(places(w), QList<int>());
            QCOMPARE(captions(w), QStringList({"", "", ""}));
            // The red survives STOP, reopening and even a new START.
            QCOMPARE(labelColour(w), kRed);
            start(f, w, 1, 1);
            QCOMPARE(labelColour(w), kRed);
            QVERIFY(w->lblinfo->caption().startsWith("Gelijk maken"));
            // Equal numbers 1 and 1 make the lower 0 right, yet the red still stays.
            click(w->cmdneermin[0]);
            QCOMPARE(w->lblinfo->caption(), kPrima);
            QCOMPARE(labelColour(w), kRed);
            click(w->cmdnieuw);
            // Only NIEUW brings back the resting colour and the opening state.
            QCOMPARE(labelColour(w), rest(s));
            QCOMPARE(captions(w), QStringList({"", "", ""}));
            QCOMPARE(buttons(w), QStringLiteral("S-X----"));
            QCOMPARE(answerButtons(w), QStringList());
            QCOMPARE(places(w), QList<int>());
            // NIEUW leaves getalboven at the last drawn number.
            QCOMPARE(w->getalboven, 1);
        }
    }
};

REKENBORD_TEST_MAIN(TestMakeEqual)
#include "tst_makeequal.moc"
