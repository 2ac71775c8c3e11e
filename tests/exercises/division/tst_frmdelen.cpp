// Division into equal groups, driven from the second board as a child does
// it: the product field, sorting into groups, answers with their verdicts
// and counters, whole series of 20 with the dinosaur reward, STOP and later
// visits.

#include "exercises/division/frmdelen.h"
#include "support/harness.h"

using namespace rbtest;

namespace {
const QColor kGreen(0, 111, 0), kRed(255, 0, 0);

// Every slot opens the exercise through this helper, the way the second board's "cmdverdeel"
// button would, so each case starts from the form's state on first opening.
frmdelen *open(ProgramFixture &f) { return openExercise<frmdelen>(f, "cmdverdeel", true); }

// The group sizes each product offers, as the exercise lists them.
const QMap<int, QList<int>> &offers()
{
    // Each key is a product of two factors from 1 to 10. Its list holds the sizes n from 1 to 10
    // that divide it with p / n also at most 10. So 12 offers 2, 3, 4 and 6 but not 1, because 12
    // / 1 = 12, and 8 offers 1, 2, 4 and 8. There are 42 keys; with cell 0 that makes the 43
    // numbered cells checked later.
    static const QMap<int, QList<int>> m{
        {1, {1}},           {2, {1, 2}},        {3, {1, 3}},         {4, {1, 2, 4}},     {5, {1, 5}},
        {6, {1, 2, 3, 6}},  {7, {1, 7}},        {8, {1, 2, 4, 8}},   {9, {1, 3, 9}},     {10, {1, 2, 5, 10}},
        {12, {2, 3, 4, 6}}, {14, {2, 7}},       {15, {3, 5}},        {16, {2, 4, 8}},    {18, {2, 3, 6, 9}},
        {20, {2, 4, 5, 10}}, {21, {3, 7}},      {24, {3, 4, 6, 8}},  {25, {5}},          {27, {3, 9}},
        {28, {4, 7}},       {30, {3, 5, 6, 10}}, {32, {4, 8}},       {35, {5, 7}},       {36, {4, 6, 9}},
        {40, {4, 5, 8, 10}}, {42, {6, 7}},      {45, {5, 9}},        {48, {6, 8}},       {49, {7}},
        {50, {5, 10}},      {54, {6, 9}},       {56, {7, 8}},        {60, {6, 10}},      {63, {7, 9}},
        {64, {8}},          {70, {7, 10}},      {72, {8, 9}},        {80, {8, 10}},      {81, {9}},
        {90, {9, 10}},      {100, {10}},
    };
    // The map is built once and returned by reference. QMap keeps its keys ascending, so keys()
    // lines up with the ascending cell scan in numbered() and enabledCells().
    return m;
}

QList<int> offered(frmdelen *w)
{
    QList<int> l;
    // Sizes are collected in ascending order, so the list compares directly with the lists in
    // offers().
    for (int n = 1; n <= 10; ++n)
        if (w->perKnop(n)->isVisible())
            l << n;
    return l;
}

QString bottom(frmdelen *w)
{
    // Letters come in the order STOP, new series, NIEUW, START, and a hidden button gives a dash.
    // So "X--S" means only STOP and START show, and "--N-" means only NIEUW shows.
    return visibleLetters({{w->cmdstop, 'X'}, {w->cmdnieuw2, 'R'}, {w->cmdnieuw, 'N'}, {w->cmdstart, 'S'}});
}

QString row(frmdelen *w)
{
    // With only ":" and "=" filled in, the five captions join to " :  = ". After 12 per 3 answered
    // with 4 they join to "12 : 4 = 3".
    return QStringList{w->lblproduct->caption(), w->lbdeel->caption(), w->lbldeler->caption(),
                       w->lblgelijk->caption(), w->lblquotient->caption()}
        .join(QLatin1Char(' '));
}

QList<int> numbered(frmdelen *w)
{
    QList<int> l;
    // Scans every cell from 0 to 100 and keeps those with any caption, ascending.
    for (int n = 0; n <= 100; ++n)
        if (!w->veld->caption(n).isEmpty()) {
            l << n;
            // QCOMPARE returns from its enclosing function on failure, which needs a void
            // function. The lambda gives it one inside a helper that returns a list. Each numbered
            // cell must show exactly its own number.
            [&] { QCOMPARE(w->veld->caption(n), QString::number(n)); }();
        }
    return l;
}

QList<int> enabledCells(frmdelen *w)
{
    QList<int> l;
    // All 101 cells are checked, so a blank cell that stays clickable shows up as an extra entry.
    for (int n = 0; n <= 100; ++n)
        if (w->veld->cell(n)->isEnabled())
            l << n;
    return l;
}

QString counters(frmdelen *w)
{
    const QColor c = w->lblteller->backColor();
    // A colour word is given only when both counter labels and the frame's fill share lblteller's
    // colour; otherwise the result is "mixed".
    const bool same = w->lbltotaal->backColor() == c && w->Shape2->fillColor() == c;
    // Only the two counter colours get words; any other colour is written as its hex name.
    const QString colour = !same ? QStringLiteral("mixed") : c == kGreen ? QStringLiteral("green")
                                                         : c == kRed   ? QStringLiteral("red")
                                                                       : c.name();
    // The frame's border follows the counters once it has been coloured.
    const QString border = w->Shape2->borderColor() == c ? QString() : " border " + w->Shape2->borderColor().name();
    return w->lblteller->caption() + "/" + w->lbltotaal->caption() + " " + colour + border;
}

// One exercise: a product, a group size and an answer.
void play(frmdelen *w, int p, int n, int answer)
{
    // The order matters: a product must be chosen before its group sizes show, and an answer only
    // after the sorting.
    click(w->veld->cell(p));
    click(w->perKnop(n));
    click(w->antwoordKnop(answer));
}

// `count` answers (a whole series by default), the first `right` of them right.
void series(frmdelen *w, int right, int count = 20)
{
    for (int i = 0; i < count; ++i) {
        // After each answer only NIEUW shows, so it is pressed before the next exercise. Right
        // after START, NIEUW is hidden, so the first pass skips it.
        if (w->cmdnieuw->isVisible())
            click(w->cmdnieuw);
        // Always 12 per 3, which makes 4 groups. Answer 4 is right and 5 is wrong, so the first
        // `right` answers count.
        play(w, 12, 3, i < right ? 4 : 5);
    }
}
} // namespace

// Each slot builds its own ProgramFixture, so no state passes between cases.
class TestFrmdelen : public QObject
{
    Q_OBJECT
private slots:
    void opensFromTheSecondBoard()
    {
        ProgramFixture f;
        frmdelen *w = open(f);
        QVERIFY(w);
        // While the exercise is open it is the only visible form and the main window stays
        // disabled.
        QCOMPARE(visibleForms(f.program()), QStringList{"frmdelen"});
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(w->caption(), QStringLiteral("Kijk en deel "));
        QCOMPARE(w->frameveld->caption(), QStringLiteral("productveld"));
        QCOMPARE(w->Frameverdeel->caption(), QStringLiteral("verdeel "));
        QCOMPARE(w->lblklik->caption(), QStringLiteral("klik op een getal"));
        QVERIFY(w->frameveld->isVisible() && !w->Frameverdeel->isVisible());
        QCOMPARE(numbered(w), QList<int>());
        // Before START every one of the 101 cells is enabled, though none is numbered.
        QCOMPARE(enabledCells(w).size(), 101);
        QCOMPARE(counters(w), QStringLiteral("0/0 green border #000000"));
        QCOMPARE(bottom(w), QStringLiteral("X--S"));
        QCOMPARE(row(w), QStringLiteral(" :  = "));
        QCOMPARE(offered(w), QList<int>());
        QCOMPARE(shown(w->cmdlinks), 0);
        QCOMPARE(shown(w->imgdino), 0);
        QVERIFY(!w->lblmemo->isVisible() && !w->lblmemo2->isVisible() && !w->Line1->isVisible());
        // The second board's exercise buttons are disabled, not hidden.
        rb::Form *board = f.program().existing("frmkiesbasis2");
        // isVisibleTo(board) checks the button against its own board, which is itself hidden while
        // the exercise shows.
        QVERIFY(!ctl(board, "cmdverdeel")->isEnabled());
        QVERIFY(ctl(board, "cmdverdeel")->isVisibleTo(board));
    }

    void coloursMeanWhatTheyShow()
    {
        ProgramFixture f;
        frmdelen *w = open(f);
        QCOMPARE(w->backColor(), QColor(235, 215, 255));
        QCOMPARE(w->lblproduct->backColor(), QColor(196, 0, 0));
        QCOMPARE(w->lblteller->backColor(), QColor(0, 111, 0));
        QCOMPARE(w->perKnop(4)->backColor(), QColor(0, 225, 0));
        QCOMPARE(w->Frameverdeel->backColor(), QColor(199, 199, 199));
        QCOMPARE(w->kaders[0]->backColor(), QColor(224, 224, 224));
        QCOMPARE(w->veld->backColor(50), QColor(128, 128, 128));
        // The counters' frame keeps the default border until it is coloured.
        QCOMPARE(w->Shape2->borderColor(), QColor(0, 0, 0));
    }

    // After START the 43 table products carry their number and can be
    // clicked; a click shows the product as loose butterflies and offers the
    // group sizes of the product.
    void everyProduct_data()
    {
        QTest::addColumn<int>("p");
        // Cell 0 is listed apart because it is not a key of offers(); with the 42 keys this gives
        // 43 rows.
        QTest::newRow("0") << 0;
        for (int p : offers().keys())
            QTest::newRow(qPrintable(QString::number(p))) << p;
    }
    void everyProduct()
    {
        QFETCH(int, p);
        ProgramFixture f;
        frmdelen *w = open(f);
        click(w->cmdstart);
        // START hides itself and everything else at the bottom; it does not come back within the
        // series.
        QCOMPARE(bottom(w), QStringLiteral("----"));
        QVERIFY(w->Frameverdeel->isVisible() && w->frameveld->isVisible());
        const QList<int> products = QList<int>{0} + offers().keys();
        QCOMPARE(numbered(w), products);
        // After START exactly the numbered cells are enabled, so blank cells no longer react.
        QCOMPARE(enabledCells(w), products);

        click(w->veld->cell(p));
        QCOMPARE(w->product, p);
        QVERIFY(!w->frameveld->isVisible());
        // One loose picture per unit of the product, at indices 0 to p - 1. So 12 shows "0-11", 1
        // shows "0" and 0 shows none.
        QCOMPARE(shownRuns(w->imgbol), p == 0 ? QString() : p == 1 ? QStringLiteral("0")
                                                                   : QStringLiteral("0-%1").arg(p - 1));
        QCOMPARE(w->lbluitkomst->caption(), QString::number(p));
        QVERIFY(w->lbluitkomst->isVisible());
        QCOMPARE(w->lblproduct->caption(), QString::number(p));
        QCOMPARE(offered(w), offers().value(p));
        // The static function and the visible buttons must agree with the same table.
        QCOMPARE(frmdelen::groepsgroottes(p), offers().value(p));
        if (p == 0) {
            QVERIFY(w->lblmemo->isVisible());
            QCOMPARE(w->lblmemo->caption(), QStringLiteral(" 0 is niet deelbaar"));
            // Product 0 offers no group size, so NIEUW is the only way on.
            QCOMPARE(bottom(w), QStringLiteral("--N-")); // the way back
        } else {
            QVERIFY(!w->lblmemo->isVisible());
            QCOMPARE(bottom(w), QStringLiteral("----"));
        }
    }

    void sorting_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("pictures");
        // Pictures are laid out in rows of ten, group i taking indices 10*i to 10*i + n - 1. So 24
        // per 8 fills three rows of eight: 0-7, 10-17 and 20-27.
        QTest::newRow("24 per 8") << 24 << 8 << "0-7,10-17,20-27";
        // Ten full rows of ten run together into one run.
        QTest::newRow("100 per 10") << 100 << 10 << "0-99";
        // Ten groups of one put a single picture at the start of each row.
        QTest::newRow("10 per 1") << 10 << 1 << "0,10,20,30,40,50,60,70,80,90";
        QTest::newRow("10 per 2") << 10 << 2 << "0-1,10-11,20-21,30-31,40-41";
        QTest::newRow("10 per 5") << 10 << 5 << "0-4,10-14";
        QTest::newRow("10 per 10") << 10 << 10 << "0-9";
        QTest::newRow("1 per 1") << 1 << 1 << "0";
        QTest::newRow("7 per 7") << 7 << 7 << "0-6";
        QTest::newRow("12 per 3") << 12 << 3 << "0-2,10-12,20-22,30-32";
    }
    void sorting()
    {
        QFETCH(int, p);
        QFETCH(int, n);
        QFETCH(QString, pictures);
        ProgramFixture f;
        frmdelen *w = open(f);
        click(w->cmdstart);
        click(w->veld->cell(p));
        click(w->perKnop(n));
        // q is the number of groups, one frame each. For 12 per 3, q = 4 and the frames are "0-3".
        const int q = p / n;
        QCOMPARE(shownRuns(w->kaders), q == 1 ? QStringLiteral("0") : QStringLiteral("0-%1").arg(q - 1));
        QCOMPARE(shownRuns(w->imgbolgroen), pictures);
        QVERIFY(!w->Frameverdeel->isVisible() && !w->frameveld->isVisible());
        QCOMPARE(offered(w), QList<int>());
        // All ten answer buttons show once the groups are sorted.
        QCOMPARE(shown(w->cmdlinks), 10);
        QCOMPARE(row(w), QStringLiteral("%1 :  = %2").arg(p).arg(n));
        // The question names the group size first and the product second, over two lines joined by
        // "\r\n".
        QCOMPARE(w->lblmemo2->caption(), QStringLiteral("hoeveel keer %1 in %2 ? \r\nhoeveel maal %1 in %2 ? ").arg(n).arg(p));
        QVERIFY(w->lblmemo2->isVisible());
        QCOMPARE(w->aantalgroepen, q);
        QCOMPARE(w->groepsgrootte, n);
        QCOMPARE(bottom(w), QStringLiteral("----"));
        // The answer buttons lie over the memo line.
        QVERIFY(w->lblmemo->isVisible());
        // childAt at the centre of answer 5 finds the button, so it is on top of the visible memo
        // line and takes the click.
        QCOMPARE(w->childAt(w->antwoordKnop(5)->geometry().center()), w->antwoordKnop(5));
    }

    // NIEUW between two sortings leaves no picture of the first.
    void nieuwBetweenTwoSortings()
    {
        ProgramFixture f;
        frmdelen *w = open(f);
        click(w->cmdstart);
        // 64 per 8 makes 8 groups, so answer 8 is right and fills eight rows of eight.
        play(w, 64, 8, 8);
        QCOMPARE(shownRuns(w->imgbolgroen), QStringLiteral("0-7,10-17,20-27,30-37,40-47,50-57,60-67,70-77"));
        click(w->cmdnieuw);
        QCOMPARE(shownRuns(w->imgbolgroen), QString());
        QCOMPARE(shownRuns(w->kaders), QString());
        QVERIFY(w->frameveld->isVisible() && !w->Frameverdeel->isVisible());
        QCOMPARE(row(w), QStringLiteral(" :  = "));
        // NIEUW resets the chosen product to 0 as well as clearing the pictures and frames.
        QCOMPARE(w->product, 0);
        click(w->veld->cell(6));
        // Six loose pictures again start at index 0, with none of the 64 left.
        QCOMPARE(shownRuns(w->imgbol), QStringLiteral("0-5"));
        click(w->perKnop(2));
        QCOMPARE(shownRuns(w->kaders), QStringLiteral("0-2"));
        QCOMPARE(shownRuns(w->imgbolgroen), QStringLiteral("0-1,10-11,20-21"));
    }

    // The rule of an answer button: the divisor it writes, the fact and the
    // verdict over the groups.
    void answerRule_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("groepen");
        QTest::addColumn<int>("grootte");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("fact");
        QTest::addColumn<QString>("verdict");
        // The right answer is the number of groups, so 4 is right for 12 sorted into groups of 3.
        QTest::newRow("12 : 4") << 4 << 12 << 4 << 3 << true << "12 = 4 x 3" << "JUIST \r\n je ziet 4 groepjes van 3";
        QTest::newRow("12 : 5") << 5 << 12 << 4 << 3 << false << "12 = 4 x 3" << "FOUT \r\n je ziet 4 groepjes van 3";
        // Answering with the group size counts as wrong even though 12 : 3 = 4 is also a true
        // fact.
        QTest::newRow("12 : 3, the group size") << 3 << 12 << 4 << 3 << false << "12 = 4 x 3"
                                                << "FOUT \r\n je ziet 4 groepjes van 3";
        // One group of 100: the divisor 1 equals the number of groups and is right.
        QTest::newRow("100 : 1") << 1 << 100 << 1 << 100 << true << "100 = 1 x 100"
                                 << "JUIST \r\n je ziet 1 groepjes van 100";
        QTest::newRow("10 : 10") << 10 << 10 << 10 << 1 << true << "10 = 10 x 1"
                                 << "JUIST \r\n je ziet 10 groepjes van 1";
        // Ten groups of one: 1 is the group size, not the count of groups, and is wrong.
        QTest::newRow("10 : 1") << 1 << 10 << 10 << 1 << false << "10 = 10 x 1"
                                << "FOUT \r\n je ziet 10 groepjes van 1";
    }
    void answerRule()
    {
        QFETCH(int, k);
        QFETCH(int, product);
        QFETCH(int, groepen);
        QFETCH(int, grootte);
        QFETCH(bool, right);
        QFETCH(QString, fact);
        QFETCH(QString, verdict);
        // The rule is a pure static function; no form is needed.
        const frmdelen::Antwoord a = frmdelen::antwoord(k, product, groepen, grootte);
        // juist holds exactly when k equals the number of groups.
        QCOMPARE(a.juist, right);
        QCOMPARE(a.deler, QString::number(k));
        // The fact comes from the product, the groups and the size; it does not depend on k.
        QCOMPARE(a.feit, fact);
        QCOMPARE(a.oordeeltekst, verdict);
    }

    void answers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("counters");
        QTest::addColumn<bool>("stroke");
        QTest::newRow("right") << 4 << "12 : 4 = 3" << "JUIST \r\n je ziet 4 groepjes van 3"
                               << "1/1 green border #000000" << false;
        // A wrong answer turns the counters red and makes the stroke show; the border goes red
        // with them, so no border suffix appears.
        QTest::newRow("wrong") << 5 << "12 : 5 = 3" << "FOUT \r\n je ziet 4 groepjes van 3" << "0/1 red" << true;
        QTest::newRow("wrong low") << 1 << "12 : 1 = 3" << "FOUT \r\n je ziet 4 groepjes van 3" << "0/1 red" << true;
    }
    void answers()
    {
        QFETCH(int, answer);
        QFETCH(QString, row);
        QFETCH(QString, verdict);
        QFETCH(QString, counters);
        QFETCH(bool, stroke);
        ProgramFixture f;
        frmdelen *w = open(f);
        click(w->cmdstart);
        play(w, 12, 3, answer);
        // The row writes the divisor the child pressed, with the size as quotient. So a wrong 5
        // reads "12 : 5 = 3".
        QCOMPARE(::row(w), row);
        QCOMPARE(w->lblmemo->caption(), QStringLiteral("12 = 4 x 3"));
        QVERIFY(w->lblmemo->isVisible());
        QCOMPARE(w->lblmemo2->caption(), verdict);
        QCOMPARE(::counters(w), counters);
        QCOMPARE(w->Line1->isVisible(), stroke);
        if (stroke) { // the stroke lies across "=", in front of it
            QVERIFY(w->Line1->geometry().intersects(w->lblgelijk->geometry()));
            // Siblings later in children() are drawn in front, so the stroke covers the "=".
            QVERIFY(w->children().indexOf(w->Line1) > w->children().indexOf(w->lblgelijk));
        }
        QCOMPARE(shown(w->cmdlinks), 0);
        QCOMPARE(offered(w), QList<int>());
        QCOMPARE(bottom(w), QStringLiteral("--N-"));
        // After an answer the frames of the groups stay on screen until NIEUW.
        QCOMPARE(shownRuns(w->kaders), QStringLiteral("0-3")); // the groups stay

        // NIEUW: green again, no stroke, the counters go on.
        const QString kept = ::counters(w).section(' ', 0, 0); // green after NIEUW, border too
        click(w->cmdnieuw);
        QCOMPARE(::counters(w), kept + " green");
        QVERIFY(!w->Line1->isVisible() && !w->lblmemo->isVisible() && !w->lblmemo2->isVisible());
        QCOMPARE(bottom(w), QStringLiteral("----"));
        // 81 per 9 makes 9 groups, so answer 9 is right. The totals become 2/2 after a right first
        // answer and 1/2 after a wrong one.
        play(w, 81, 9, 9);
        QCOMPARE(::counters(w).section(' ', 0, 0), stroke ? QStringLiteral("1/2") : QStringLiteral("2/2"));
    }

    void wholeSeries_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("counters");
        // The series always ends on a wrong answer unless all 20 are right, and the counters end
        // red then.
        QTest::newRow("none right") << 0 << "0/20 red";
        QTest::newRow("13 right") << 13 << "13/20 red";
        QTest::newRow("all right") << 20 << "20/20 green";
    }
    void wholeSeries()
    {
        QFETCH(int, right);
        QFETCH(QString, counters);
        ProgramFixture f;
        frmdelen *w = open(f);
        click(w->cmdstart);
        series(w, right);
        QCOMPARE(w->aantalgemaakt, 20);
        QCOMPARE(shown(w->imgdino), right);
        // One dinosaur per right answer, shown in order from index 0.
        for (int i = 0; i < right; ++i)
            QVERIFY(w->imgdino[i]->isVisible());
        QCOMPARE(::counters(w), counters);
        QCOMPARE(w->Line1->isVisible(), right < 20);
        // After 20 answers only STOP and the new-series button show.
        QCOMPARE(bottom(w), QStringLiteral("XR--"));
        QCOMPARE(row(w), QStringLiteral(" :  = "));
        QVERIFY(!w->lblmemo->isVisible() && !w->lblmemo2->isVisible());
        QCOMPARE(w->lblmemo->caption(), QString());
        QCOMPARE(w->lblmemo2->caption(), QString());
        QVERIFY(!w->frameveld->isVisible() && !w->Frameverdeel->isVisible());
        QCOMPARE(shownRuns(w->kaders), QString());
        QCOMPARE(shown(w->cmdlinks), 0);

        // A new series: no dinosaurs, "0" and "0" on green, the numbered
        // field without START, and STOP stays.
        click(w->cmdnieuw2);
        QCOMPARE(shown(w->imgdino), 0);
        // The new-series button resets the totals and colours, border included.
        QCOMPARE(::counters(w), QStringLiteral("0/0 green"));
        QVERIFY(w->frameveld->isVisible() && !w->Line1->isVisible());
        // The field is numbered at once, without START.
        QCOMPARE(numbered(w).size(), 43);
        QCOMPARE(bottom(w), QStringLiteral("X---"));
        // 30 per 5 makes 6 groups, so answer 6 is right.
        play(w, 30, 5, 6);
        QCOMPARE(::counters(w), QStringLiteral("1/1 green"));
        // STOP stays visible through a series begun this way.
        QCOMPARE(bottom(w), QStringLiteral("X-N-"));

        // In such a series STOP covers "per 3": a press at its place is STOP.
        click(w->cmdnieuw);
        click(w->veld->cell(6));
        QCOMPARE(offered(w), QList<int>({1, 2, 3, 6}));
        QWidget *atPer3 = w->childAt(w->perKnop(3)->geometry().center());
        // In this state STOP lies on top of "per 3", so childAt finds STOP there and a click on
        // that spot leaves the exercise.
        QCOMPARE(atPer3, w->cmdstop);
        click(atPer3);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis2"});
    }

    // STOP and a later visit: before START, at the end of a series and
    // during a series begun with the new-series button.
    void stopAndComeBack()
    {
        ProgramFixture f;
        frmdelen *w = open(f);
        rb::Form *board = f.program().existing("frmkiesbasis2");
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis2"});
        // Leaving the exercise re-enables its board button, but the main window stays disabled.
        QVERIFY(!f.program().mainEnabled());
        QVERIFY(ctl(board, "cmdverdeel")->isEnabled());
        click(ctl(board, "cmdverdeel"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmdelen"});
        // On a later visit before START, both NIEUW and START show.
        QCOMPARE(bottom(w), QStringLiteral("--NS"));
        QCOMPARE(numbered(w), QList<int>());
        // A blank cell before START offers nothing.
        click(w->veld->cell(12));
        QVERIFY(w->frameveld->isVisible() && !w->Frameverdeel->isVisible());
        QCOMPARE(shown(w->imgbol), 0);
        click(w->cmdnieuw);
        // NIEUW here hides itself and leaves START.
        QCOMPARE(bottom(w), QStringLiteral("---S"));
        click(w->cmdstart);
        series(w, 20);
        click(w->cmdstop);
        click(ctl(board, "cmdverdeel"));
        // After a finished series and STOP, the next visit shows NIEUW without START. The totals
        // and dinosaurs are reset and the field is already numbered.
        QCOMPARE(bottom(w), QStringLiteral("--N-"));
        QCOMPARE(::counters(w), QStringLiteral("0/0 green"));
        QCOMPARE(shown(w->imgdino), 0);
        QVERIFY(w->frameveld->isVisible());
        QCOMPARE(numbered(w).size(), 43);
        // A product starts an exercise at once; NIEUW stays until pressed.
        play(w, 49, 7, 7);
        QCOMPARE(::counters(w), QStringLiteral("1/1 green"));
        // NIEUW still shows from the last answer, so series() presses it first. Five right and
        // fourteen wrong bring the total to 20, and the dinosaurs to 1 + 5 = 6.
        series(w, 5, 19); // the rest of this series
        QCOMPARE(w->aantalgemaakt, 20);
        QCOMPARE(shown(w->imgdino), 6);
        click(w->cmdnieuw2);
        // 20 per 4 makes 5 groups, so answer 3 is wrong.
        play(w, 20, 4, 3);
        QCOMPARE(::counters(w), QStringLiteral("0/1 red"));
        click(w->cmdstop);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis2"});
        // The form itself is hidden now, so visibility is asked relative to the form.
        QVERIFY(!w->Line1->isVisibleTo(w) && !w->lblmemo2->isVisibleTo(w));
        QCOMPARE(shownRuns(w->kaders), QString());
        click(ctl(board, "cmdverdeel"));
        // Returning after STOP in mid-series resets the totals to 0/0 green.
        QCOMPARE(::counters(w), QStringLiteral("0/0 green"));
        QCOMPARE(bottom(w), QStringLiteral("--N-"));
        QCOMPARE(row(w), QStringLiteral(" :  = "));
    }

    // 0 cannot be divided: NIEUW is the way on, and no counter changes.
    void zeroLeadsBackByNieuw()
    {
        ProgramFixture f;
        frmdelen *w = open(f);
        click(w->cmdstart);
        // 9 per 3 makes 3 groups, so answer 3 is right.
        play(w, 9, 3, 3);
        click(w->cmdnieuw);
        click(w->veld->cell(0));
        QCOMPARE(bottom(w), QStringLiteral("--N-"));
        QCOMPARE(w->lblmemo->caption(), QStringLiteral(" 0 is niet deelbaar"));
        // NIEUW after product 0 returns to the field without counting, so the totals stay 1/1.
        click(w->cmdnieuw);
        QVERIFY(w->frameveld->isVisible() && !w->Frameverdeel->isVisible());
        QVERIFY(!w->lblmemo->isVisible());
        QCOMPARE(::counters(w), QStringLiteral("1/1 green"));
        // 9 per 9 makes one group, so answer 1 is right.
        play(w, 9, 9, 1);
        QCOMPARE(::counters(w), QStringLiteral("2/2 green"));
    }

    // Where controls overlap, the design's front one shows.
    void stackingThatShows_data()
    {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("back");
        QTest::newRow("STOP over per 3") << "cmdstop" << "cmddrie";
        QTest::newRow("new series over per 5") << "cmdnieuw2" << "cmdvijf";
        QTest::newRow("per 6 over NIEUW") << "cmdzes" << "cmdnieuw";
        QTest::newRow("per 7 over NIEUW") << "cmdzeven" << "cmdnieuw";
        QTest::newRow("per 8 over START") << "cmdacht" << "cmdstart";
        QTest::newRow("answer over memo") << "cmdlinks3" << "lblmemo";
        QTest::newRow("counter over its frame") << "lblteller" << "Shape2";
        QTest::newRow("slash over its frame") << "Line2" << "Shape2";
        QTest::newRow("stroke over =") << "Line1" << "lblgelijk";
    }
    void stackingThatShows()
    {
        QFETCH(QString, front);
        QFETCH(QString, back);
        ProgramFixture f;
        frmdelen *w = open(f);
        QWidget *a = ctl(w, front);
        QWidget *b = ctl(w, back);
        // Many of these controls start hidden, so both are shown before comparing places.
        a->show();
        b->show();
        const QRect both = a->geometry().intersected(b->geometry());
        // Each pair must overlap, or the stacking order would not matter.
        QVERIFY(!both.isEmpty());
        // Siblings are drawn in the order of the list, the last in front.
        QVERIFY(w->children().indexOf(a) > w->children().indexOf(b));
        // A front control that lets mouse events through would not be found by childAt. For such a
        // control only the drawing order is checked.
        if (!a->testAttribute(Qt::WA_TransparentForMouseEvents))
            QCOMPARE(w->childAt(both.center()), a);
    }
};

REKENBORD_TEST_MAIN(TestFrmdelen)
#include "tst_frmdelen.moc"
