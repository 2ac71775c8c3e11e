// The balance driven as a child uses it: the draw of the two pans, the
// drawing of the balance for any pair of values, whole exercises on either
// pan, a new exercise in every state, the stop in two steps and which
// button a click meets where buttons overlap.

#include "exercises/balance/frmweegschaalgelijk.h"
#include "support/harness.h"

using namespace rbtest;
using rb::rnd::forRange;
using W = frmweegschaalgelijk;

namespace {
// kOrange is the result panel before any check, green and red mark a right and a wrong check,
// kLightBlue is the prompt while choosing, and kPale is the prompt after a stop.
const QColor kOrange(255, 128, 0), kGreen(0, 128, 0), kRed(255, 0, 0), kLightBlue(192, 192, 255),
    kPale(255, 255, 192), kWhite(255, 255, 255), kBlack(0, 0, 0);

// Opens the balance window through the board button cmdweegschaal and casts it to the window type.
W *open(ProgramFixture &f) { return openExercise<W>(f, "cmdweegschaal"); }

// Shown by the control's own flag: the window itself is hidden while the
// board shows.
bool shows(W *w, const QWidget *c) { return c->isVisibleTo(w); }
// Indices of the shown balls among all 60. As the expectations below show, 0 to 29 belong to the
// left pan and 30 to 59 to the right pan, ten per pan for each of the three drawings: level, left
// heavy and right heavy.
QList<int> balls(W *w)
{
    QList<int> l;
    for (int i = 0; i < 60; ++i)
        if (shows(w, w->imgbol[i]))
            l.append(i);
    return l;
}
// Includes both ends, and is empty when from is above to.
QList<int> range(int from, int to)
{
    QList<int> l;
    for (int i = from; i <= to; ++i)
        l.append(i);
    return l;
}
// Which drawings are up: a drawing counts when all ten of its parts show;
// a drawing partly shown is a fault.
QList<int> drawings(W *w)
{
    QList<int> l;
    for (int d = 0; d < 3; ++d) {
        int n = 0;
        for (QWidget *part : w->tekening[d])
            n += shows(w, part) ? 1 : 0;
        // On failure QCOMPARE ends its function with a plain return, so below it runs inside a
        // void lambda, within a function that returns a list.
        if (n == 10)
            l.append(d);
        else
            [&] { QCOMPARE(n, 0); }();
    }
    return l;
}
// Only entries 1 to 10 of a picture stack are looked at; picture k stands for the pan value k.
QList<int> pictures(W *w, const QList<rb::Picture *> &stack)
{
    QList<int> l;
    for (int k = 1; k <= 10; ++k)
        if (shows(w, stack[k]))
            l.append(k);
    return l;
}
// Number buttons 3 to 10; after a start only the chosen button stays enabled.
QList<int> enabledNumbers(W *w)
{
    QList<int> l;
    for (int n = 3; n <= 10; ++n)
        if (w->cmd[n]->isEnabled())
            l.append(n);
    return l;
}
// Amount buttons 1 to 9 of one set; there are four sets, the plus and the minus of each pan.
int amountsShown(W *w, W::Set s)
{
    int n = 0;
    for (int k = 1; k <= 9; ++k)
        n += shows(w, w->hoeveel[s][k]) ? 1 : 0;
    return n;
}
// A new exercise for n with the pans scripted to (links, rechts).
void start(ProgramFixture &f, W *w, int n, int links, int rechts)
{
    // Each forRange call is a draw that the exercise turns into that value when it draws from 1 to
    // n - 1, one draw per pan, so the starting pair is known in advance.
    f.script({forRange(links, n - 1, 1), forRange(rechts, n - 1, 1)});
    click(w->cmd[n]);
    QCOMPARE(w->links, links);
    QCOMPARE(w->rechts, rechts);
}
// One change: the arrow of the pan, plus or minus, the amount.
void change(W *w, W::Set s, int k)
{
    // The prompt moves through three captions, and all nine amounts of the chosen set must show
    // before one of them is clicked.
    const bool left = s == W::Lplus || s == W::Lmin;
    click(left ? w->cmdpijlL : w->cmdpijlR);
    QCOMPARE(w->lblles->caption(), QStringLiteral("kies + of -"));
    click(s == W::Lplus ? w->cmdLplus : s == W::Lmin ? w->cmdLmin : s == W::Rplus ? w->cmdRplus : w->cmdRmin);
    QCOMPARE(w->lblles->caption(), QStringLiteral("hoeveel?"));
    QCOMPARE(amountsShown(w, s), 9);
    click(w->hoeveel[s][k]);
    QCOMPARE(w->lblles->caption(), QStringLiteral(" klik = "));
}
// The equation row as the child reads it, left to right.
QString equation(W *w)
{
    QStringList parts;
    for (rb::Label *l : {w->lblmult1b, w->lblnieuw, w->lblLverschil})
        if (shows(w, l) && !l->caption().isEmpty())
            parts << l->caption().trimmed();
    if (shows(w, w->lblgelijk))
        parts << (shows(w, w->lijnnee) ? QStringLiteral("≠") : QStringLiteral("="));
    for (rb::Label *l : {w->lblmult2b, w->lblnieuw2, w->lblRverschil})
        if (shows(w, l) && !l->caption().isEmpty())
            parts << l->caption().trimmed();
    return parts.join(QLatin1Char(' '));
}
// The comparison row as the child reads it.
QString comparison(W *w)
{
    QStringList parts;
    for (rb::Label *l : {w->lblmult1, w->lblteken, w->lblmult2})
        parts << (shows(w, l) ? l->caption() : QStringLiteral("_"));
    return parts.join(QLatin1Char(' '));
}
} // namespace

// The slots that drive the window each build their own ProgramFixture; weeg, weegbeeld and
// trekpannen are called directly, with no window.
class TestFrmweegschaalgelijk : public QObject
{
    Q_OBJECT
private slots:
    void opensLevelAndWaitingForANumber()
    {
        ProgramFixture f;
        W *w = open(f);
        QVERIFY(w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmweegschaalgelijk"});
        QCOMPARE(w->caption(), QStringLiteral("Weegschaal: gelijk maken"));
        QCOMPARE(w->size(), QSize(792, 569));
        QCOMPARE(drawings(w), QList<int>{W::Gelijk});
        // Twenty balls on the level drawing, ten in each pan.
        QCOMPARE(balls(w), range(0, 9) + range(30, 39));
        QVERIFY(shows(w, w->lblles2));
        QCOMPARE(w->lblles2->caption(), QStringLiteral(" kies een cijfer "));
        QCOMPARE(w->lblles->caption(), QString());
        QVERIFY(shows(w, w->cmdstop1) && !shows(w, w->cmdstop2));
        QCOMPARE(w->cmdstop1->toolTip(), QStringLiteral("stop !"));
        QCOMPARE(enabledNumbers(w), range(3, 10));
        QCOMPARE(w->shpjuist->fillColor(), kOrange);
        // The casts give the brace list a single element type, so the range-for can deduce it.
        for (QWidget *b : {static_cast<QWidget *>(w->cmdpijlL), static_cast<QWidget *>(w->cmdgelijk),
                           static_cast<QWidget *>(w->lblgelijk), static_cast<QWidget *>(w->lijnnee)})
            QVERIFY(!shows(w, b));
    }

    void drawRule_data()
    {
        QTest::addColumn<int>("n");
        // Each pair of draws is one try at (left, right) from 1 to n - 1. The rows cover a first
        // try, a tie that is redrawn, two ties in a row, and for 10 a narrower redraw.
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("rechts");
        const auto v = [](int value, int count) { return forRange(value, count, 1); };
        QTest::newRow("3 first draw") << 3 << QList<double>{v(1, 2), v(2, 2)} << 1 << 2;
        QTest::newRow("3 tie, redrawn") << 3 << QList<double>{v(1, 2), v(1, 2), v(2, 2), v(1, 2)} << 2 << 1;
        // Two ties end the drawing: the left pan takes the tied value plus one, so 2 and 2 twice
        // give 3 against 2. This way the left pan can reach n.
        QTest::newRow("3 two ties at 2") << 3 << QList<double>{v(2, 2), v(2, 2), v(2, 2), v(2, 2)} << 3 << 2;
        QTest::newRow("3 two ties at 1") << 3 << QList<double>{v(1, 2), v(1, 2), v(1, 2), v(1, 2)} << 2 << 1;
        QTest::newRow("7 first draw") << 7 << QList<double>{v(6, 6), v(2, 6)} << 6 << 2;
        QTest::newRow("9 two ties at 8") << 9 << QList<double>{v(4, 8), v(4, 8), v(8, 8), v(8, 8)} << 9 << 8;
        QTest::newRow("10 first draw") << 10 << QList<double>{v(9, 9), v(1, 9)} << 9 << 1;
        // After a tie the tenth button redraws from 1 to 8 only.
        QTest::newRow("10 tie, narrower redraw") << 10 << QList<double>{v(9, 9), v(9, 9), 0.99, 0.5} << 8 << 5;
        // Here the redraw 0.99, 0.99 gives 8 and 8, a second tie, so left becomes 9 and right 8;
        // for ten, 9 is as high as the left pan goes.
        QTest::newRow("10 two ties at 8") << 10 << QList<double>{v(5, 9), v(5, 9), 0.99, 0.99} << 9 << 8;
    }
    void drawRule()
    {
        QFETCH(int, n);
        QFETCH(QList<double>, draws);
        QFETCH(int, links);
        QFETCH(int, rechts);
        ProgramFixture f;
        W *w = open(f);
        rb::ScriptedRandom &s = f.script(draws);
        click(w->cmd[n]);
        // Every scripted draw is used and no more, so no extra try slips in.
        QCOMPARE(s.remaining(), 0);
        QCOMPARE(w->links, links);
        QCOMPARE(w->rechts, rechts);
        QCOMPARE(comparison(w), QStringLiteral("%1 %2 %3").arg(links).arg(links > rechts ? ">" : "<").arg(rechts));
        // Straight after the draw the equation row shows both values with the stroke, as in "1 ≠
        // 2".
        QCOMPARE(equation(w), QStringLiteral("%1 ≠ %2").arg(links).arg(rechts));
    }

    void drawnPansAlwaysDiffer()
    {
        rb::rnd::install(nullptr);
        for (int n = 3; n <= 10; ++n) {
            for (int i = 0; i < 400; ++i) {
                // 400 unscripted draws per n must meet the ranges the rule allows: right from 1 to
                // n - 1, left from 1 to n (1 to 9 for ten), and never equal.
                const auto [l, r] = W::trekpannen(n);
                QVERIFY(l != r);
                QVERIFY(r >= 1 && r <= n - 1);
                QVERIFY(l >= 1 && l <= (n == 10 ? 9 : n));
            }
        }
    }

    void drawingRule_data()
    {
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("rechts");
        QTest::addColumn<int>("drawing");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("3 < 7") << 3 << 7 << int(W::RechtsZwaar) << "<" << range(20, 22) + range(50, 56);
        QTest::newRow("9 > 1") << 9 << 1 << int(W::LinksZwaar) << ">" << range(10, 18) + QList<int>{40};
        // Equal pans give no sign: teken is empty and the label keeps "old".
        QTest::newRow("10 = 10") << 10 << 10 << int(W::Gelijk) << "old" << range(0, 9) + range(30, 39);
        QTest::newRow("4 = 4") << 4 << 4 << int(W::Gelijk) << "old" << range(0, 3) + range(30, 33);
        // A pan value below 1 or above 10 still shows ten balls, so 0 < 5 gives ten balls on the
        // left and five on the right.
        QTest::newRow("0 < 5") << 0 << 5 << int(W::RechtsZwaar) << "<" << range(20, 29) + range(50, 54);
        QTest::newRow("12 > -2") << 12 << -2 << int(W::LinksZwaar) << ">" << range(10, 19) + range(40, 49);
        QTest::newRow("18 > 10") << 18 << 10 << int(W::LinksZwaar) << ">" << range(10, 19) + range(40, 49);
    }
    void drawingRule()
    {
        QFETCH(int, links);
        QFETCH(int, rechts);
        QFETCH(int, drawing);
        QFETCH(QString, sign);
        QFETCH(QList<int>, shown);
        // The rule alone.
        const W::Weegbeeld b = W::weegbeeld(links, rechts);
        QCOMPARE(int(b.tekening), drawing);
        // value_or turns an empty optional into "old", the caption the window part of this slot
        // plants before drawing.
        QCOMPARE(b.teken.value_or(QStringLiteral("old")), sign);
        // The window, drawn first with other values (a tilted balance, the
        // stroke shown), then with these.
        ProgramFixture f;
        W *w = open(f);
        w->lblteken->setCaption(QStringLiteral("old"));
        w->links = 6;
        w->rechts = 2;
        w->tekenweegschaal();
        // The caption is set again after the first drawing wrote a sign, so the second drawing's
        // own sign, or its lack of one, can be seen.
        w->lblteken->setCaption(QStringLiteral("old"));
        // lijnnee is forced on to show that tekenweegschaal hides the stroke, whatever the
        // drawing.
        w->lijnnee->show();
        w->links = links;
        w->rechts = rechts;
        w->tekenweegschaal();
        QCOMPARE(drawings(w), QList<int>{drawing});
        QCOMPARE(balls(w), shown);
        QCOMPARE(w->lblteken->caption(), sign);
        QVERIFY(!shows(w, w->lijnnee));
        // Both the comparison row and the equation row take the raw values, even out-of-range ones
        // such as -2.
        QCOMPARE(w->lblmult1->caption(), QString::number(links));
        QCOMPARE(w->lblmult1b->caption(), QString::number(links));
        QCOMPARE(w->lblmult2->caption(), QString::number(rechts));
        QCOMPARE(w->lblmult2b->caption(), QString::number(rechts));
    }

    void ballPlacesAsLaidOut()
    {
        ProgramFixture f;
        W *w = open(f);
        // The x position in pixels, turned back into the layout units by px2tw so it can be
        // compared with the designed places.
        const auto left = [&](int i) { return rb::px2tw(w->imgbol[i]->x()); };
        // The level right pan's first three balls leave a gap between the first two.
        QCOMPARE(left(30), 6840.0);
        QCOMPARE(left(31), 7620.0);
        QCOMPARE(left(32), 8040.0);
        QCOMPARE(left(33), 7230.0);
        // Upper rows out of order in two banks.
        QCOMPARE(left(26), 1950.0);
        QCOMPARE(left(27), 2730.0);
        QCOMPARE(left(46), 7230.0);
        QCOMPARE(left(47), 8040.0);
        // Left pan and right pan balls differ by one pixel in height.
        QCOMPARE(w->imgbol[0]->size(), QSize(23, 21));
        QCOMPARE(w->imgbol[30]->size(), QSize(23, 22));
    }

    // The rule of "=": right or wrong on the pans as they are, and the values
    // the row under the balance shows for the pan that changed and the other.
    void checkRule_data()
    {
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("rechts");
        QTest::addColumn<int>("kant");
        QTest::addColumn<int>("oudlinks");
        QTest::addColumn<int>("oudrechts");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("shownLeft");
        QTest::addColumn<int>("shownRight");
        // kant names the pan that changed: 1 for left, 2 for right, 0 for none. The changed pan
        // shows its old value and the other pan its current one, so a left change from 6 to 2
        // against 2 shows 6 and 2.
        QTest::newRow("left changed, equal") << 2 << 2 << 1 << 6 << 0 << true << 6 << 2;
        QTest::newRow("left changed, unequal") << 3 << 2 << 1 << 6 << 0 << false << 6 << 2;
        QTest::newRow("right changed, equal") << 2 << 2 << 2 << 0 << 7 << true << 2 << 7;
        QTest::newRow("right changed, unequal") << 2 << 3 << 2 << 0 << 7 << false << 2 << 7;
        // Right depends only on links == rechts, so -8 against 9 is simply wrong, with no range
        // check.
        QTest::newRow("left below zero") << -8 << 9 << 1 << 1 << 0 << false << 1 << 9;
        QTest::newRow("left above ten") << 18 << 3 << 1 << 9 << 0 << false << 9 << 3;
        // Buttons left from an earlier exercise can change both pans: the
        // other pan shows its changed value.
        QTest::newRow("both changed, right last") << 7 << 7 << 2 << 4 << 5 << true << 7 << 5;
        QTest::newRow("both changed, left last") << 7 << 6 << 1 << 4 << 5 << false << 4 << 6;
        // With kant 0 neither pan shows an old value; both show the current 4.
        QTest::newRow("no change") << 4 << 4 << 0 << 1 << 2 << true << 4 << 4;
    }
    void checkRule()
    {
        QFETCH(int, links);
        QFETCH(int, rechts);
        QFETCH(int, kant);
        QFETCH(int, oudlinks);
        QFETCH(int, oudrechts);
        QFETCH(bool, right);
        QFETCH(int, shownLeft);
        QFETCH(int, shownRight);
        const W::Weging w = W::weeg(links, rechts, kant, oudlinks, oudrechts);
        QCOMPARE(w.juist, right);
        // The wrong text carries a leading space, and the colour is the same green or red that the
        // result panel takes.
        QCOMPARE(w.tekst, right ? QStringLiteral("prima") : QStringLiteral(" fout"));
        QCOMPARE(w.kleur, right ? kGreen : kRed);
        QCOMPARE(w.kant, kant);
        QCOMPARE(w.links, shownLeft);
        QCOMPARE(w.rechts, shownRight);
    }

    void wholeExercise_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("rechts");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("comparison");
        QTest::addColumn<QString>("equation");
        QTest::addColumn<int>("leftPicture");
        QTest::addColumn<int>("rightPicture");
        // set and k give the one change made. comparison and equation are the rows after the
        // check, and the two pictures show the values drawn at the start, not the values after the
        // change.
        QTest::newRow("right plus, right") << 7 << 6 << 2 << int(W::Rplus) << 4 << true << "_ > _" << "6 = 2 + 4" << 6 << 2;
        // 6 - 3 leaves 3 against 2, so the sign hides and only the values stay in the comparison
        // row.
        QTest::newRow("left minus, wrong") << 7 << 6 << 2 << int(W::Lmin) << 3 << false << "6 _ 2" << "6 - 3 ≠ 2" << 6
                                           << 2;
        QTest::newRow("left minus, right") << 7 << 6 << 2 << int(W::Lmin) << 4 << true << "_ > _" << "6 - 4 = 2" << 6 << 2;
        QTest::newRow("left plus, right") << 5 << 1 << 4 << int(W::Lplus) << 3 << true << "_ < _" << "1 + 3 = 4" << 1 << 4;
        QTest::newRow("right minus, right") << 8 << 2 << 7 << int(W::Rmin) << 5 << true << "_ < _" << "2 = 7 - 5" << 2 << 7;
        QTest::newRow("right minus, wrong") << 8 << 2 << 7 << int(W::Rmin) << 4 << false << "2 _ 7" << "2 ≠ 7 - 4" << 2
                                            << 7;
        // A change may leave the range 1 to 10: 9 + 9 makes 18 and 1 - 9 makes -8, and both are
        // judged wrong.
        QTest::newRow("left plus 9 to 18") << 10 << 9 << 3 << int(W::Lplus) << 9 << false << "9 _ 3" << "9 + 9 ≠ 3" << 9
                                           << 3;
        QTest::newRow("left minus 9 below 0") << 10 << 1 << 9 << int(W::Lmin) << 9 << false << "1 _ 9" << "1 - 9 ≠ 9"
                                              << 1 << 9;
    }
    void wholeExercise()
    {
        QFETCH(int, n);
        QFETCH(int, links);
        QFETCH(int, rechts);
        QFETCH(int, set);
        QFETCH(int, k);
        QFETCH(bool, right);
        QFETCH(QString, comparison);
        QFETCH(QString, equation);
        QFETCH(int, leftPicture);
        QFETCH(int, rightPicture);
        ProgramFixture f;
        W *w = open(f);
        start(f, w, n, links, rechts);
        QCOMPARE(enabledNumbers(w), QList<int>{n});
        QCOMPARE(w->lblles->caption(), QStringLiteral(" kies pijl "));
        QCOMPARE(w->lblles->backColor(), kLightBlue);
        QCOMPARE(w->lblles->foreColor(), kBlack);
        QCOMPARE(w->lblles2->caption(), QStringLiteral("maak gelijk"));
        QCOMPARE(w->shpjuist->fillColor(), kOrange);
        QVERIFY(!shows(w, w->cmdstop1) && !shows(w, w->cmdstop2));
        QVERIFY(shows(w, w->cmdpijlL) && shows(w, w->cmdpijlR));
        // The global helper needs :: because the fetched QString named equation hides it in this
        // scope.
        QCOMPARE(::equation(w), QStringLiteral("%1 ≠ %2").arg(links).arg(rechts));
        const int tilted = links > rechts ? W::LinksZwaar : W::RechtsZwaar;
        QCOMPARE(drawings(w), QList<int>{tilted});

        change(w, W::Set(set), k);
        QVERIFY(shows(w, w->cmdgelijk));
        // The balance keeps the drawn values until the check.
        QCOMPARE(drawings(w), QList<int>{tilted});
        QCOMPARE(w->lblmult1->caption(), QString::number(links));
        // Nothing lies over the "=" button, so a click at its place reaches it.
        QCOMPARE(hitAt(w->cmdgelijk), w->cmdgelijk);
        click(w->cmdgelijk);

        QCOMPARE(w->lblles->caption(), right ? QStringLiteral("prima") : QStringLiteral(" fout"));
        QCOMPARE(w->lblles->backColor(), right ? kGreen : kRed);
        QCOMPARE(w->lblles->foreColor(), kWhite);
        QCOMPARE(w->shpjuist->fillColor(), right ? kGreen : kRed);
        QCOMPARE(::comparison(w), comparison);
        QCOMPARE(::equation(w), equation);
        QCOMPARE(pictures(w, w->imgbeeld), QList<int>{leftPicture});
        QCOMPARE(pictures(w, w->imgbeeldb), QList<int>{rightPicture});
        QCOMPARE(w->lblles2->caption(), QStringLiteral(" nieuwe oefening? "));
        QVERIFY(shows(w, w->cmdstop1) && !shows(w, w->cmdgelijk));
        if (right) {
            // A right answer levels the balance with the common value in both pans, so 6 - 4 = 2
            // shows balls 0 to 1 and 30 to 31.
            const int common = w->links;
            QCOMPARE(drawings(w), QList<int>{W::Gelijk});
            QCOMPARE(balls(w), range(0, common - 1) + range(30, 29 + common));
        } else {
            // A wrong answer leaves the tilt from the start.
            QCOMPARE(drawings(w), QList<int>{tilted});
        }
    }

    void newExerciseInEveryState_data()
    {
        QTest::addColumn<int>("steps"); // how far the first exercise went
        QTest::newRow("number") << 0;
        QTest::newRow("arrow") << 1;
        QTest::newRow("minus") << 2;
        QTest::newRow("amount") << 3;
        QTest::newRow("checked") << 4;
    }
    void newExerciseInEveryState()
    {
        QFETCH(int, steps);
        ProgramFixture f;
        W *w = open(f);
        // The first exercise is 5 against 3 on button 6, taken as far as steps says, before a
        // second start with 2 against 4.
        start(f, w, 6, 5, 3);
        if (steps >= 1)
            click(w->cmdpijlL);
        if (steps >= 2)
            click(w->cmdLmin);
        if (steps >= 3)
            click(w->hoeveel[W::Lmin][2]);
        if (steps >= 4)
            click(w->cmdgelijk);
        start(f, w, 6, 2, 4);
        QCOMPARE(w->lblles->caption(), QStringLiteral(" kies pijl "));
        QCOMPARE(w->lblles->backColor(), kLightBlue);
        QCOMPARE(w->lblles2->caption(), QStringLiteral("maak gelijk"));
        QCOMPARE(w->shpjuist->fillColor(), kOrange);
        // The rows show the new pair and nothing of the first exercise's change.
        QCOMPARE(comparison(w), QStringLiteral("2 < 4"));
        QCOMPARE(equation(w), QStringLiteral("2 ≠ 4"));
        QCOMPARE(pictures(w, w->imgbeeld) + pictures(w, w->imgbeeldb), QList<int>());
        QVERIFY(shows(w, w->cmdpijlL) && shows(w, w->cmdpijlR) && !shows(w, w->cmdgelijk));
        QCOMPARE(enabledNumbers(w), QList<int>{6});
        // Buttons left showing stay and act on the new values.
        if (steps == 1) {
            QVERIFY(shows(w, w->cmdLmin) && shows(w, w->cmdLplus));
            QCOMPARE(hitAt(w->cmdLplus), w->cmdpijlL); // under the arrow again
            click(w->cmdpijlL);
            click(w->cmdLmin);
            click(w->hoeveel[W::Lmin][1]);
            click(w->cmdgelijk);
            // The leftover minus acts on the new left value 2, not on 5.
            QCOMPARE(equation(w), QStringLiteral("2 - 1 ≠ 4"));
        } else if (steps == 2) {
            QCOMPARE(amountsShown(w, W::Lmin), 9);
            click(w->hoeveel[W::Lmin][1]); // 2 - 1
            QCOMPARE(w->links, 1);
            // The amount set left open by the first exercise changes the new values, with 2 kept
            // as the old left value.
            QCOMPARE(w->oudlinks, 2);
            click(w->cmdgelijk);
            QCOMPARE(equation(w), QStringLiteral("2 - 1 ≠ 4"));
            QCOMPARE(pictures(w, w->imgbeeld), QList<int>{2});
            QCOMPARE(pictures(w, w->imgbeeldb), QList<int>{4});
        } else {
            // For steps 0, 3 and 4 no amount button and no minus button stay up.
            QCOMPARE(amountsShown(w, W::Lmin), 0);
            QVERIFY(!shows(w, w->cmdLmin));
        }
    }

    void leftoverAmountButtonOfTheOtherPan()
    {
        ProgramFixture f;
        W *w = open(f);
        start(f, w, 9, 3, 5);
        click(w->cmdpijlL);
        click(w->cmdLplus); // the left amounts stay up into the next exercise
        start(f, w, 9, 4, 7);
        click(w->cmdpijlR);
        click(w->cmdRplus);
        // kant is 2 after choosing right plus, yet the left amount click below changes the left
        // pan from 4 to 7.
        QCOMPARE(w->kant, 2);
        // Where both sets lie, the left plus set is in front and takes the click.
        QCOMPARE(hitAt(w->hoeveel[W::Rplus][3]), w->hoeveel[W::Lplus][3]);
        click(w->hoeveel[W::Lplus][3]);
        QCOMPARE(w->links, 7);
        click(w->cmdgelijk);
        QCOMPARE(w->lblles->caption(), QStringLiteral("prima"));
        // The equation row and the pictures tell the pan that changed.
        QCOMPARE(equation(w), QStringLiteral("4 + 3 = 7"));
        QCOMPARE(pictures(w, w->imgbeeld), QList<int>{4});
        QCOMPARE(pictures(w, w->imgbeeldb), QList<int>{7});
    }

    void overlappingButtons()
    {
        ProgramFixture f;
        W *w = open(f);
        start(f, w, 5, 4, 1);
        // Each arrow lies over the plus and minus buttons of its own pan.
        QCOMPARE(hitAt(w->cmdLplus), w->cmdpijlL);
        QCOMPARE(hitAt(w->cmdRmin), w->cmdpijlR);
        // With every amount set up, each place goes to the first set in the
        // order Lplus, Lmin, Rplus, Rmin that is shown.
        for (int s = W::Lplus; s <= W::Rmin; ++s)
            for (int k = 1; k <= 9; ++k)
                w->hoeveel[s][k]->show();
        // Hiding the front set each round moves the front to the next set, so all four levels of
        // the stack get tried.
        for (int front = W::Lplus; front <= W::Rmin; ++front) {
            for (int s = front; s <= W::Rmin; ++s)
                for (int k = 1; k <= 9; ++k)
                    QCOMPARE(hitAt(w->hoeveel[s][k]), w->hoeveel[front][k]);
            for (int k = 1; k <= 9; ++k)
                w->hoeveel[front][k]->hide();
        }
        w->cmdstop2->show();
        w->cmdstop1->show();
        // The first stop lies over the second.
        QCOMPARE(hitAt(w->cmdstop2), w->cmdstop1);
        // The stroke crosses the "=", the labels lie over the balls, the
        // balls over the pans, the result panel at the back.
        QVERIFY(inFront(w->lijnnee, w->lblgelijk));
        QVERIFY(inFront(w->imgbol[0], w->tekening[W::Gelijk][3]));
        QVERIFY(inFront(w->lblmult1, w->shpjuist));
        QVERIFY(inFront(w->Shape1, w->shpjuist));
        QVERIFY(inFront(w->lblles, w->imgbol[0]));
    }

    void stopInTwoSteps()
    {
        ProgramFixture f;
        W *w = open(f);
        // Straight after opening: the reset runs on the unchanged scene.
        click(w->cmdstop1);
        // The first stop hides itself, puts up the second stop and changes the prompt.
        QVERIFY(!shows(w, w->cmdstop1) && shows(w, w->cmdstop2));
        QCOMPARE(w->lblles2->caption(), QStringLiteral(" kies een cijfer of STOP"));
        QCOMPARE(balls(w), range(0, 9) + range(30, 39));

        // A new exercise after a first stop: the second stop is the only one.
        start(f, w, 8, 6, 3);
        QVERIFY(shows(w, w->cmdstop2) && !shows(w, w->cmdstop1));
        change(w, W::Rplus, 3);
        click(w->cmdgelijk);
        // After the check the first stop is back on top of the second.
        QCOMPARE(hitAt(w->cmdstop2), w->cmdstop1);
        // This click resets rather than leaves: the window stays, every number is enabled again
        // and the scene goes back to the level start with empty rows.
        click(w->cmdstop1);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmweegschaalgelijk"});
        QCOMPARE(enabledNumbers(w), range(3, 10));
        QCOMPARE(drawings(w), QList<int>{W::Gelijk});
        QCOMPARE(balls(w), range(0, 9) + range(30, 39));
        QCOMPARE(pictures(w, w->imgbeeld) + pictures(w, w->imgbeeldb), QList<int>());
        QCOMPARE(w->shpjuist->fillColor(), kOrange);
        QCOMPARE(w->lblles->caption(), QString());
        QCOMPARE(w->lblles->backColor(), kPale);
        for (rb::Label *l : {w->lblmult1, w->lblteken, w->lblmult2, w->lblmult1b, w->lblmult2b, w->lblnieuw,
                             w->lblnieuw2, w->lblLverschil, w->lblRverschil})
            QCOMPARE(l->caption(), QString());
        QVERIFY(!shows(w, w->lblgelijk) && !shows(w, w->lijnnee));
        QVERIFY(!shows(w, w->cmdpijlL) && !shows(w, w->cmdpijlR));

        // Leaving by the second stop in the middle of an exercise.
        start(f, w, 4, 1, 3);
        click(w->cmdpijlL);
        // In the middle of an exercise the second stop is the top widget at its place, because the
        // first stop is hidden.
        QCOMPARE(hitAt(w->cmdstop2), w->cmdstop2);
        // The window is moved so that the place after reopening can be checked against this one.
        const QPoint placed = w->pos() + QPoint(30, 20);
        w->move(placed);
        click(w->cmdstop2);
        // The second stop leaves for the board frmkiesbasis, and the balance is set back to level
        // before it hides.
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(balls(w), range(0, 9) + range(30, 39));

        // Opening again: the message and the first stop; the rest as left.
        click(ctl(f.program().existing("frmkiesbasis"), "cmdweegschaal"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmweegschaalgelijk"});
        QCOMPARE(w->pos(), placed); // activation does not centre
        QCOMPARE(w->lblles2->caption(), QStringLiteral(" kies een cijfer "));
        QVERIFY(shows(w, w->cmdstop1) && !shows(w, w->cmdstop2));
        // Only the number chosen before leaving stays enabled, and the plus and minus buttons from
        // the arrow click still show.
        QCOMPARE(enabledNumbers(w), QList<int>{4});
        QVERIFY(shows(w, w->cmdLplus) && shows(w, w->cmdLmin));
        QCOMPARE(w->lblles->caption(), QString());
        // The chosen number leads on; the first stop ends it.
        start(f, w, 4, 3, 2);
        change(w, W::Lmin, 1);
        click(w->cmdgelijk);
        QCOMPARE(w->lblles->caption(), QStringLiteral("prima"));
        // After a right check, one stop press resets and the next one leaves.
        click(w->cmdstop1);
        click(w->cmdstop2);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
    }
};

REKENBORD_TEST_MAIN(TestFrmweegschaalgelijk)
#include "tst_frmweegschaalgelijk.moc"
