// "Twee getallen TE vergelijken" driven as a child uses it: START, typing
// and checking both numbers (right, wrong, odd text), judging with "<", "="
// or ">", the explanations, STOP and reopening.

#include "exercises/compare100/comparison.h"
#include "common/rules/random.h"
#include "exercises/compare100/frmeenentienenvergelijk.h"
#include "support/openwindow.h"

using namespace rbtest;
using rb::compare::Relation;

namespace {

// Expected colours: kBox is a number box in its normal state, kRed a wrongly named box or a wrong
// sign, kGreen a right sign, and kOrange and kSilver the fill of a counted tens bar and units
// cell.
const QColor kBox(255, 192, 128), kRed(255, 0, 0), kGreen(0, 192, 0), kOrange(255, 128, 0), kSilver(192, 192, 192);

// Joins lines with CR LF; everyPairOfNumbers splits rb::compare::explanation's text on the same
// pair, so the expected explanations are built with it.
QString crlf(const QStringList &l) { return l.join(QStringLiteral("\r\n")); }
// The scripted random value that makes the window pick wanted out of count choices starting at 1,
// as the comment on number() reads the ranges.
double draw(int wanted, int count) { return rb::rnd::forRange(wanted, count, 1); }

// The draws of a number: its tens (1..tensCount) and its units (1..8).
QList<double> number(int n, int tensCount) { return {draw(n / 10, tensCount), draw(n % 10, 8)}; }
// Queues the values in order, so each draw the window makes takes the next one; a check that draws
// too few or too many shows up as wrong numbers or as a count left in script.remaining().
void push(rb::ScriptedRandom &script, const QList<double> &values)
{
    for (double v : values)
        script.push(v);
}

// Test handle on the exercise window, opened from the board's "cmdTEvergelijk" button, the same
// button stopAndReopen clicks on x.board to bring the window back.
struct Window : OpenWindow<frmeenentienenvergelijk>
{
    explicit Window(ProgramFixture &fixture) : OpenWindow(fixture, "cmdTEvergelijk") {}

    // Gives the empty string when no widget in the window holds focus, so a comparison with a name
    // then fails instead of crashing.
    QString focus() const { return w->focusWidget() ? w->focusWidget()->objectName() : QString(); }
    // The button the child hits at the shared place of START and the checks.
    QString buttonInFront() const
    {
        // The point lies inside the spot where START, both check buttons and the second START sit
        // on top of each other; childAt returns whichever is on top, and that is what a child's
        // click there would hit.
        QWidget *hit = w->childAt(rb::twPoint(6360 + 700, 3360 + 400));
        return hit ? hit->objectName() : QString();
    }

    // The controls that come and go: "bars" and "cells" for the whole
    // display ("bars?" when partly shown), the reward pictures apart.
    QStringList shown() const
    {
        // The tags come first, then the visible names in the order listed below; every expected
        // list in the tests follows that order.
        QStringList s;
        auto whole = [&](const QString &tag, const QString &name, int count) {
            // How many members of the control array are visible: all of them gives the bare tag,
            // some gives the tag with "?", none adds nothing.
            const int n = visibleCount(name, count);
            if (n == count)
                s << tag;
            else if (n > 0)
                s << tag + QLatin1Char('?');
        };
        // Nine tens bars (indices 0 to 8, since firstShowing finds no lblstaaf(9)) and ten units
        // cells.
        whole(QStringLiteral("bars"), QStringLiteral("lblstaaf"), 9);
        whole(QStringLiteral("cells"), QStringLiteral("lblstaaf1"), 10);
        s << visibleOf({"cmdkies", "cmdstart2", "cmd10", "Cmd20", "Command1", "cmdkleiner", "cmdgelijk",
                        "cmdgroter", "txtaantalT", "txtaantelT", "lblinfo", "lblinfor", "lbl10klik", "lblteken(0)",
                        "lblteken(1)", "lblteken(2)", "lblsom1", "lblsom2"});
        return s;
    }
    // Visible reward pictures out of the six imgprima members; a right first or second number
    // shows one and a right judgement shows all six.
    int rewards() const { return visibleCount("imgprima", 6); }
    // "X" counted, "." empty, "-" hidden, "?" anything else.
    QString bars() const { return places(QStringLiteral("lblstaaf"), 9, kOrange, QStringLiteral("10")); }
    // Cells count as "X" when they are silver and read "1", while bars count when they are orange
    // and read "10".
    QString cells() const { return places(QStringLiteral("lblstaaf1"), 10, kSilver, QStringLiteral("1")); }

    // A click into a box that holds text empties it (see clickToClear), so the box is clicked
    // first and the new text does not follow the old.
    void enter(const QString &box, const QString &typed)
    {
        click(c(box)); // click-to-clear
        type(c(box), typed);
    }
};

// Expected tens row for n: for 47, four X then five dots, giving "XXXX.....", always nine places.
QString barsOf(int n) { return QString(n / 10, QLatin1Char('X')) + QString(9 - n / 10, QLatin1Char('.')); }
// Expected units row for n: for 47, seven X then three dots, ten places; a units digit of 0 would
// give all dots.
QString cellsOf(int n) { return QString(n % 10, QLatin1Char('X')) + QString(10 - n % 10, QLatin1Char('.')); }

// What is visible after START has drawn a number and the child may type it: the full display, the
// first number's box and the three labels, with START and STOP hidden.
const QStringList kFirstStage{"bars", "cells", "txtaantalT", "lblinfo", "lblinfor", "lbl10klik"};

} // namespace

// Each slot builds its own ProgramFixture and Window, so no random script, typed text or reward
// carries from one test to the next.
class TestFrmeenentienenvergelijk : public QObject
{
    Q_OBJECT
private slots:
    // Checks the window just after it opens: only this form is visible, the main window is
    // disabled, and START holds focus and lies in front at the shared button spot.
    void firstShowing()
    {
        ProgramFixture f;
        Window x(f);
        QVERIFY(x.w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmeenentienenvergelijk"});
        // The main window stays disabled the whole time this exercise is open; stopAndReopen
        // checks that STOP does not enable it again.
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(x.w->caption(), QStringLiteral("Twee getallen TE vergelijken"));
        QCOMPARE(x.w->size(), QSize(737, 455)); // 11055 x 6825 twips
        QCOMPARE(x.caption("lblinfo"), QStringLiteral("Start en kies 2 getallen"));
        QCOMPARE(x.shown(), (QStringList{"cmdkies", "Command1", "txtaantalT", "lblinfo"}));
        QCOMPARE(x.focus(), QStringLiteral("cmdkies"));
        QCOMPARE(x.rewards(), 0);
        QVERIFY(x.box("txtaantalT")->isEnabled());
        QVERIFY(!x.box("txtgetal1")->isEnabled());
        QVERIFY(!x.box("txtgetal2")->isEnabled());
        QCOMPARE(x.buttonInFront(), QStringLiteral("cmdkies"));

        // Colours written blue byte first in the design.
        QCOMPARE(x.w->backColor(), QColor(191, 197, 186));
        QCOMPARE(ctl<rb::Button>(x.w, "Cmd20")->backColor(), QColor(192, 192, 0));
        QCOMPARE(ctl<rb::Button>(x.w, "cmd10")->backColor(), QColor(192, 192, 0));
        QCOMPARE(x.box("txtgetal2")->backColor(), QColor(192, 255, 192));
        QCOMPARE(x.box("txtaantelT")->backColor(), QColor(192, 255, 192));
        QCOMPARE(x.box("txtgetal1")->backColor(), kBox);
        QCOMPARE(x.label("lblinfo")->foreColor(), QColor(0, 0, 192));
        QCOMPARE(x.label("lblsom1")->backColor(), QColor(255, 192, 192));
        QCOMPARE(x.label("lblteken(2)")->backColor(), kGreen);
        QCOMPARE(x.label("lbl10klik")->backColor(), kOrange);
        QCOMPARE(ctl<rb::Shape>(x.w, "Shape4")->fillColor(), QColor(192, 0, 0));

        // Geometries are given in twips through rb::twRect, the same unit as the window size
        // above.
        QCOMPARE(ctl(x.w, "lblstaaf1(9)")->geometry(), rb::twRect(5040, 3600, 375, 255));
        QCOMPARE(ctl(x.w, "lblstaaf(8)")->geometry(), rb::twRect(960, 3240, 4455, 255));
        QVERIFY(!x.w->findChild<QWidget *>(QStringLiteral("lblstaaf(9)")));
        QCOMPARE(ctl(x.w, "imgprima(5)")->geometry(), rb::twRect(7200, 1800, 480, 480));

        // Tab order; the disabled number boxes take no focus.
        QStringList seen;
        // Walks the focus chain from the second START, collecting only tab-focusable widgets,
        // until it comes back to the start; the cap of 20 names ends the loop if the chain never
        // closes.
        QWidget *start = x.c("cmdstart2");
        QWidget *w = start;
        do {
            if (w->focusPolicy() & Qt::TabFocus)
                seen << w->objectName();
            w = w->nextInFocusChain();
        } while (w && w != start && seen.size() < 20);
        // The two number boxes are dropped by name, so only the order of the controls a child can
        // tab to is compared.
        seen.removeAll(QStringLiteral("txtgetal1"));
        seen.removeAll(QStringLiteral("txtgetal2"));
        QCOMPARE(seen, (QStringList{"cmdstart2", "txtaantalT", "cmd10", "cmdkies", "txtaantelT", "Cmd20",
                                    "cmdgelijk", "cmdkleiner", "cmdgroter", "Command1"}));
    }

    // One whole exercise: wrong first and second numbers thrown away and
    // drawn anew, then the judgement.
    void wholeExercise_data()
    {
        // For example, row "35 < 47 right" draws 52 first, which is named wrongly as "25" and
        // thrown away, and then draws 35, which is named right.
        QTest::addColumn<QList<int>>("firsts");  // drawn first numbers; all but the last named wrong
        QTest::addColumn<QList<int>>("seconds"); // the same for the second number
        // chosen is the relation the child clicks, sign is the index of the lblteken label that
        // appears, and right says whether the verdict is correct.
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("sign");
        QTest::addColumn<bool>("right");
        // The relations are stored as ints so they fit a QTest column; the test later indexes
        // compareButton by them, so that array lists the buttons in the order Equal, Less,
        // Greater.
        const int eq = int(Relation::Equal), lt = int(Relation::Less), gt = int(Relation::Greater);
        using L = QList<int>;
        // sign follows the true relation of the two numbers, not the choice: "34 = 78 wrong" shows
        // lblteken(1) because 34 < 78, and "78 = 34 wrong" shows lblteken(2). The verdict text,
        // including its double and triple spaces, is compared letter for letter.
        QTest::newRow("47 > 35 right") << L{47} << L{35} << gt << "Juist,  47 is groter dan  35" << 2 << true;
        QTest::newRow("35 < 47 right") << L{52, 35} << L{47} << lt << "Juist,  35 is kleiner dan  47" << 1 << true;
        QTest::newRow("63 > 21 right") << L{63} << L{84, 21} << gt << "Juist,  63 is groter dan  21" << 2 << true;
        QTest::newRow("12 < 48 right") << L{17, 12} << L{18, 48} << lt << "Juist,  12 is kleiner dan  48" << 1 << true;
        QTest::newRow("88 > 11 right") << L{88} << L{11} << gt << "Juist,  88 is groter dan  11" << 2 << true;
        QTest::newRow("11 < 98 right") << L{11} << L{98} << lt << "Juist,  11 is kleiner dan  98" << 1 << true;
        QTest::newRow("56 = 56 right") << L{56} << L{56} << eq << "Juist,  56 is gelijk aan  56" << 0 << true;
        QTest::newRow("56 > 56 wrong") << L{56} << L{56} << gt << "Fout,   56 is niet groter dan  56" << 0 << false;
        QTest::newRow("56 < 56 wrong") << L{56} << L{56} << lt << "Fout,   56 is niet kleiner dan  56" << 0 << false;
        QTest::newRow("34 = 78 wrong") << L{34} << L{78} << eq << "Fout,  34 is niet gelijk aan  78" << 1 << false;
        QTest::newRow("78 = 34 wrong") << L{78} << L{34} << eq << "Fout,  78 is niet gelijk aan  34" << 2 << false;
        QTest::newRow("34 > 78 wrong") << L{34} << L{78} << gt << "Fout,  34 is niet groter dan  78" << 1 << false;
        QTest::newRow("78 < 34 wrong") << L{78} << L{34} << lt << "Fout,  78 is niet kleiner dan  34" << 2 << false;
    }
    void wholeExercise()
    {
        QFETCH(QList<int>, firsts);
        QFETCH(QList<int>, seconds);
        QFETCH(int, chosen);
        QFETCH(QString, verdict);
        QFETCH(int, sign);
        QFETCH(bool, right);

        ProgramFixture f;
        Window x(f);
        rb::ScriptedRandom &script = f.script();

        // Each pass draws one first number (tens 1..8) through START, checks the fresh first
        // stage, then names the number and checks it.
        for (int i = 0; i < firsts.size(); ++i) {
            const int n = firsts[i];
            push(script, number(n, 8));
            click(x.c("cmdkies"));
            QCOMPARE(x.bars(), barsOf(n));
            QCOMPARE(x.cells(), cellsOf(n));
            QCOMPARE(x.shown(), kFirstStage);
            QCOMPARE(x.caption("lblinfor"), QStringLiteral("1 ste getal"));
            QCOMPARE(x.caption("lblinfo"), QStringLiteral(" Vul het getal in en controleer"));
            QCOMPARE(x.focus(), QStringLiteral("txtaantalT"));
            QCOMPARE(x.text("txtaantalT"), QString());
            QCOMPARE(x.box("txtaantalT")->backColor(), kBox);
            QCOMPARE(x.text("txtgetal1"), QString());
            QCOMPARE(x.rewards(), 0);
            QVERIFY(!x.visible("Command1"));

            // Only the last drawn number is named right; each earlier one takes the wrong path and
            // makes START draw again.
            const bool last = i == firsts.size() - 1;
            // A wrong name: the digits the other way round.
            const QString typed = last ? QString::number(n) : QString::number(n % 10 * 10 + n / 10);
            type(x.c("txtaantalT"), typed);
            QCOMPARE(x.buttonInFront(), QStringLiteral("cmd10"));
            // A right check takes one more draw, for the reward picture; a wrong check takes none,
            // so nothing is pushed for it.
            if (last)
                script.push(draw(2, 5));
            click(x.c("cmd10"));
            // The wrong path keeps the typed text in a red box, sends focus back to START and
            // writes nothing into txtgetal1.
            if (!last) {
                QCOMPARE(x.caption("lblinfo"), QStringLiteral("Fout, kies nieuw getal"));
                QCOMPARE(x.caption("lblinfor"), QStringLiteral("1ste getal"));
                QCOMPARE(x.shown(), (QStringList{"cmdkies", "txtaantalT", "lblinfo", "lblinfor", "lbl10klik"}));
                QCOMPARE(x.box("txtaantalT")->backColor(), kRed);
                QCOMPARE(x.text("txtaantalT"), typed);
                QCOMPARE(x.focus(), QStringLiteral("cmdkies"));
                QCOMPARE(x.text("txtgetal1"), QString());
            }
        }
        // The accepted first number appears in txtgetal1 and in the form's getal1, and the second
        // START takes focus.
        const int a = firsts.last();
        QCOMPARE(x.text("txtgetal1"), QString::number(a));
        QCOMPARE(x.w->getal1, a);
        QCOMPARE(x.caption("lblinfo"), QStringLiteral(" Tweede getal kiezen"));
        QCOMPARE(x.shown(), (QStringList{"cmdstart2", "lblinfo"}));
        QCOMPARE(x.focus(), QStringLiteral("cmdstart2"));
        QCOMPARE(x.rewards(), 1);
        QVERIFY(x.visible("imgprima(1)"));

        // Second numbers are drawn with tens 1..9, one more range than the first number's tens.
        for (int i = 0; i < seconds.size(); ++i) {
            const int n = seconds[i];
            push(script, number(n, 9));
            click(x.c("cmdstart2"));
            QCOMPARE(x.bars(), barsOf(n));
            QCOMPARE(x.cells(), cellsOf(n));
            QCOMPARE(x.shown(), (QStringList{"bars", "cells", "txtaantelT", "lblinfo", "lblinfor", "lbl10klik"}));
            QCOMPARE(x.caption("lblinfor"), QStringLiteral("2de getal"));
            QCOMPARE(x.caption("lblinfo"), QStringLiteral(" Vul het getal in en controleer"));
            QCOMPARE(x.focus(), QStringLiteral("txtaantelT"));
            QCOMPARE(x.box("txtaantelT")->backColor(), kBox);
            QCOMPARE(x.rewards(), 0);

            const bool last = i == seconds.size() - 1;
            // A wrong second name is one more than the drawn number, for example "85" for 84.
            const QString typed = last ? QString::number(n) : QString::number(n + 1);
            type(x.c("txtaantelT"), typed);
            QCOMPARE(x.buttonInFront(), QStringLiteral("Cmd20"));
            if (last)
                script.push(draw(4, 5));
            click(x.c("Cmd20"));
            if (!last) {
                QCOMPARE(x.caption("lblinfo"), QStringLiteral("Fout, kies nieuw getal"));
                QCOMPARE(x.caption("lblinfor"), QStringLiteral("2de getal"));
                QCOMPARE(x.shown(), (QStringList{"cmdstart2", "txtaantelT", "lblinfo", "lblinfor", "lbl10klik"}));
                QCOMPARE(x.box("txtaantelT")->backColor(), kRed);
                // Unlike the first box, a wrong second name empties the box, while the accepted
                // first number stays in txtgetal1.
                QCOMPARE(x.text("txtaantelT"), QString());
                QCOMPARE(x.text("txtgetal1"), QString::number(a)); // the first number stays
                QCOMPARE(x.text("txtgetal2"), QString());
            }
        }
        const int b = seconds.last();
        QCOMPARE(x.text("txtgetal2"), QString::number(b));
        QCOMPARE(x.w->getal2, b);
        QCOMPARE(x.caption("lblinfo"), QStringLiteral(" Vergelijk eerste met tweede getal"));
        QCOMPARE(x.caption("lblinfor"), QString());
        QCOMPARE(x.shown(), (QStringList{"cmdkleiner", "cmdgelijk", "cmdgroter", "lblinfo"}));
        QCOMPARE(x.rewards(), 1);
        QVERIFY(x.visible("imgprima(3)"));

        // Indexed by chosen, so Relation::Equal, Less and Greater must be 0, 1 and 2 for the right
        // button to be clicked.
        const char *compareButton[] = {"cmdgelijk", "cmdkleiner", "cmdgroter"};
        click(x.c(QString::fromLatin1(compareButton[chosen])));
        const QString signLabel = QStringLiteral("lblteken(%1)").arg(sign);
        QCOMPARE(x.caption("lblinfo"), verdict);
        // After the judgement START and STOP return, with exactly one sign label, the one for the
        // true relation.
        QCOMPARE(x.shown(), (QStringList{"cmdkies", "Command1", "lblinfo", signLabel}));
        // The sign is green for a right verdict and red for a wrong one; a right one also shows
        // all six rewards, a wrong one keeps a single picture.
        QCOMPARE(x.label(signLabel)->backColor(), right ? kGreen : kRed);
        QCOMPARE(x.rewards(), right ? 6 : 1);
        // The explanation is only filled in for a right verdict; it is built from the chosen
        // relation and both numbers as text.
        QCOMPARE(x.caption("txtles"), right ? rb::compare::explanation(Relation(chosen), QString::number(a),
                                                                      QString::number(b),
                                                                      rb::compare::Style::TensUnits)
                                            : QString());
        // The form's verschil is b - a when "<" was chosen and a - b otherwise: 35 < 47 gives 12,
        // 56 = 56 gives 0, and the wrong "34 = 78" gives 34 - 78 = -44.
        QCOMPARE(x.w->verschil, chosen == int(Relation::Less) ? b - a : a - b);

        // START again: a new exercise without the old verdict, sign and numbers.
        push(script, number(23, 8));
        click(x.c("cmdkies"));
        QCOMPARE(x.shown(), kFirstStage);
        QCOMPARE(x.text("txtgetal1"), QString());
        QCOMPARE(x.text("txtgetal2"), QString());
        QCOMPARE(x.caption("txtles"), QString());
        QCOMPARE(x.label(signLabel)->backColor(), kGreen);
        QCOMPARE(x.rewards(), 0);
        QCOMPARE(x.bars(), barsOf(23));
    }

    // Only the two digits of the drawn number are right; the text is never
    // read as a number, whatever the child types.
    void typedTextIsComparedLetterForLetter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("45") << "45" << true;
        QTest::newRow("blank before") << " 45" << false;
        QTest::newRow("blank after") << "45 " << false;
        QTest::newRow("blank between") << "4 5" << false;
        QTest::newRow("leading zero") << "045" << false;
        QTest::newRow("plus sign") << "+45" << false;
        QTest::newRow("swapped") << "54" << false;
        QTest::newRow("decimal") << "45,0" << false;
        QTest::newRow("letters") << "vijfenveertig" << false;
        QTest::newRow("huge") << "99999999999999999999" << false;
        QTest::newRow("300 characters") << QString(300, QLatin1Char('4')) << false;
    }
    void typedTextIsComparedLetterForLetter()
    {
        // The form expects exactly the two digits of the drawn number, so every other spelling of
        // 45 takes the wrong path; "huge" and the 300 fours would overflow a number parse but here
        // simply differ.
        QFETCH(QString, typed);
        QFETCH(bool, right);
        ProgramFixture f;
        Window x(f);
        // The script starts with the draws for 45; a right check then needs one more draw, a wrong
        // one none.
        rb::ScriptedRandom &script = f.script(number(45, 8));
        click(x.c("cmdkies"));
        type(x.c("txtaantalT"), typed);
        if (right)
            script.push(0.0); // the reward
        click(x.c("cmd10"));
        QCOMPARE(x.text("txtgetal1"), right ? QStringLiteral("45") : QString());
        QCOMPARE(x.caption("lblinfo"), right ? QStringLiteral(" Tweede getal kiezen")
                                             : QStringLiteral("Fout, kies nieuw getal"));
        QCOMPARE(x.rewards(), right ? 1 : 0);
        QCOMPARE(x.box("txtaantalT")->backColor(), right ? kBox : kRed);
        if (!right) {
            // After a wrong check the typed text stays in the box, and a new draw of 45 with the
            // right name still reaches the second stage.
            QCOMPARE(x.text("txtaantalT"), typed);
            push(script, number(45, 8));
            click(x.c("cmdkies"));
            type(x.c("txtaantalT"), QStringLiteral("45"));
            script.push(0.0);
            click(x.c("cmd10"));
            QCOMPARE(x.text("txtgetal1"), QStringLiteral("45"));
        }

        // The same for the second number.
        push(script, number(45, 9));
        click(x.c("cmdstart2"));
        type(x.c("txtaantelT"), typed);
        if (right)
            script.push(0.0);
        click(x.c("Cmd20"));
        QCOMPARE(x.text("txtgetal2"), right ? QStringLiteral("45") : QString());
        QCOMPARE(x.visible("cmdgelijk"), right);
        QCOMPARE(x.text("txtgetal1"), QStringLiteral("45"));
        // Every draw pushed has been taken and none are left, so no check drew more than the test
        // queued.
        QCOMPARE(script.remaining(), 0);
    }

    void anEmptyBoxIsWrong()
    {
        ProgramFixture f;
        Window x(f);
        f.script(number(45, 8));
        click(x.c("cmdkies"));
        type(x.c("txtaantalT"), QStringLiteral("4"));
        // Typing and deleting the only character leaves the box empty but counts as a change, so
        // the check button shows; an empty box does not match the drawn number.
        key(x.c("txtaantalT"), Qt::Key_Backspace);
        QCOMPARE(x.text("txtaantalT"), QString());
        QVERIFY(x.visible("cmd10"));
        click(x.c("cmd10"));
        QCOMPARE(x.caption("lblinfo"), QStringLiteral("Fout, kies nieuw getal"));
        QCOMPARE(x.text("txtgetal1"), QString());
        QCOMPARE(x.box("txtaantalT")->backColor(), kRed);
    }

    // Before the first START there is no number: a check takes the wrong
    // path, whatever the box holds, and writes no number.
    void checkBeforeAnyNumberIsWrong_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty box") << "";
        QTest::newRow("a number") << "45";
    }
    void checkBeforeAnyNumberIsWrong()
    {
        QFETCH(QString, typed);
        ProgramFixture f;
        Window x(f);
        // A key typed and taken away again leaves the box empty with its
        // check button up.
        type(x.c("txtaantalT"), QStringLiteral("7"));
        key(x.c("txtaantalT"), Qt::Key_Backspace);
        type(x.c("txtaantalT"), typed);
        QCOMPARE(x.buttonInFront(), QStringLiteral("cmd10"));
        click(x.c("cmd10"));
        QCOMPARE(x.caption("lblinfo"), QStringLiteral("Fout, kies nieuw getal"));
        QCOMPARE(x.text("txtgetal1"), QString());
        // getal1 keeps its start value 0 after the wrong check.
        QCOMPARE(x.w->getal1, 0);
        QCOMPARE(x.rewards(), 0);
        QCOMPARE(x.box("txtaantalT")->backColor(), kRed);
        QCOMPARE(x.text("txtaantalT"), typed);
        // After the check, its button hides again and START takes focus, just as at first showing.
        QCOMPARE(x.shown(), (QStringList{"cmdkies", "Command1", "txtaantalT", "lblinfo"}));
        QCOMPARE(x.focus(), QStringLiteral("cmdkies"));

        // START leads on as always.
        f.script(number(45, 8));
        click(x.c("cmdkies"));
        QCOMPARE(x.shown(), kFirstStage);
        QCOMPARE(x.box("txtaantalT")->backColor(), kBox);

        // No second number is drawn yet: a check of it (no button offers one
        // now) is wrong as well and writes no number.
        x.w->Cmd20_Click();
        QCOMPARE(x.text("txtgetal2"), QString());
        QCOMPARE(x.w->getal2, 0);
        QCOMPARE(x.caption("lblinfo"), QStringLiteral("Fout, kies nieuw getal"));
        QVERIFY(!x.visible("cmdgelijk"));
    }

    // After a wrong name the child may edit the red box: the check compares
    // with the number just thrown away and accepts it.
    void aDiscardedNumberIsStillAccepted()
    {
        ProgramFixture f;
        Window x(f);
        // The script holds the draws for 45 and then 0.0 for the reward of the later right check.
        f.script(number(45, 8) + QList<double>{0.0});
        click(x.c("cmdkies"));
        type(x.c("txtaantalT"), QStringLiteral("44"));
        // Naming 44 is wrong: the box turns red and START comes to the front.
        click(x.c("cmd10"));
        QCOMPARE(x.buttonInFront(), QStringLiteral("cmdkies"));
        // enter first clears the box with a click, so the new text is "45" alone; the box changed,
        // so the check button shows in front again.
        x.enter(QStringLiteral("txtaantalT"), QStringLiteral("45"));
        QCOMPARE(x.buttonInFront(), QStringLiteral("cmd10"));
        QVERIFY(x.visible("cmdkies"));
        click(x.c("cmd10"));
        QCOMPARE(x.text("txtgetal1"), QStringLiteral("45"));
        QCOMPARE(x.caption("lblinfo"), QStringLiteral(" Tweede getal kiezen"));
        // Once the first number is accepted, all nine tens bars are hidden: "-" in each place.
        QCOMPARE(x.bars(), QStringLiteral("---------"));
        // START, shown by the wrong check, stays up in front of the second
        // START, which has the focus.
        QCOMPARE(x.shown(), (QStringList{"cmdkies", "cmdstart2", "lblinfo"}));
        QCOMPARE(x.buttonInFront(), QStringLiteral("cmdkies"));
        QCOMPARE(x.focus(), QStringLiteral("cmdstart2"));

        // The same with the second number.
        f.script(number(37, 9) + QList<double>{0.0});
        // Return on the focused second START starts the second draw just as a click does.
        key(x.c("cmdstart2"), Qt::Key_Return);
        QVERIFY(x.visible("txtaantelT"));
        type(x.c("txtaantelT"), QStringLiteral("73"));
        click(x.c("Cmd20"));
        QCOMPARE(x.box("txtaantelT")->backColor(), kRed);
        // After a wrong second check the second START is in front and the box was already emptied,
        // so plain typing here gives "37" with no clearing click.
        QCOMPARE(x.buttonInFront(), QStringLiteral("cmdstart2"));
        type(x.c("txtaantelT"), QStringLiteral("37"));
        QCOMPARE(x.buttonInFront(), QStringLiteral("Cmd20"));
        click(x.c("Cmd20"));
        QCOMPARE(x.text("txtgetal2"), QStringLiteral("37"));
        QVERIFY(x.visible("cmdgroter"));
    }

    void clickToClear()
    {
        ProgramFixture f;
        Window x(f);
        f.script(number(45, 8));
        click(x.c("cmdkies"));
        type(x.c("txtaantalT"), QStringLiteral("44"));
        click(x.c("cmd10"));
        // A check hides its button; only a change in the box brings it back.
        QVERIFY(!x.visible("cmd10"));
        // A click into the box that holds text empties it: a change.
        click(x.c("txtaantalT"));
        QCOMPARE(x.text("txtaantalT"), QString());
        QCOMPARE(x.box("txtaantalT")->backColor(), kRed);
        QVERIFY(x.visible("cmd10"));
        // A click into an empty box changes nothing.
        click(x.c("cmd10"));
        QVERIFY(!x.visible("cmd10"));
        click(x.c("txtaantalT"));
        QVERIFY(!x.visible("cmd10"));
        QCOMPARE(x.text("txtgetal1"), QString());
    }

    void displays_data()
    {
        // Every draw of the exercise returns r, so both numbers come from a single value.
        QTest::addColumn<double>("r"); // every draw of the exercise
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // A draw of 0 picks the lowest tens and units, 11 for both numbers; one just below 1 picks
        // the highest, 88 for the first number and 98 for the second because of its ninth tens.
        QTest::newRow("smallest") << 0.0 << 11 << 11;
        QTest::newRow("largest") << 0.99999 << 88 << 98;
        QTest::newRow("middle") << 0.5 << 55 << 55;
    }
    void displays()
    {
        QFETCH(double, r);
        QFETCH(int, first);
        QFETCH(int, second);
        ProgramFixture f;
        Window x(f);
        // No queued values; every draw falls back to r.
        f.script({}, r);
        click(x.c("cmdkies"));
        QCOMPARE(x.bars(), barsOf(first));
        QCOMPARE(x.cells(), cellsOf(first));
        type(x.c("txtaantalT"), QString::number(first));
        click(x.c("cmd10"));
        QCOMPARE(x.text("txtgetal1"), QString::number(first));
        // Accepting the first number hides all ten units cells until the next START.
        QCOMPARE(x.cells(), QStringLiteral("----------"));
        click(x.c("cmdstart2"));
        QCOMPARE(x.bars(), barsOf(second));
        QCOMPARE(x.cells(), cellsOf(second));
        type(x.c("txtaantelT"), QString::number(second));
        click(x.c("Cmd20"));
        QCOMPARE(x.text("txtgetal2"), QString::number(second));
        // Accepting the second number hides all tens bars.
        QCOMPARE(x.bars(), QStringLiteral("---------"));
    }

    // Pairs where the larger number is no whole multiple of the smaller get difference lines;
    // pairs where it is k times the smaller get the k facts instead. Equal numbers get their own
    // eleven-line text.
    void explanations_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("text");
        const int eq = int(Relation::Equal), lt = int(Relation::Less), gt = int(Relation::Greater);
        // Wording and spacing are compared exactly: the Greater rows without a ratio read "kleiner
        // als", the rows with a ratio "kleiner dan", and the multiple lines end with a space.
        QTest::newRow("47 > 35") << gt << "47" << "35"
                                 << crlf({"", "", "47 is groter dan 35", "35 is kleiner als 47", "",
                                          " het verschil = 12", "", "47 - 12  = 35", "47 = 35 + 12", ""});
        QTest::newRow("35 < 47") << lt << "35" << "47"
                                 << crlf({"", "", "35 is kleiner dan 47", "47 is groter dan 35", "",
                                          " het verschil = 12", "", "35 + 12  = 47", "35 = 47 - 12", ""});
        QTest::newRow("63 > 21, k = 3") << gt << "63" << "21"
                                        << crlf({"", "", "63 is groter dan 21", "21 is kleiner dan 63", "",
                                                 "63 - 42  = 21", "63 = 21 + 42", "", "63 : 3 = 21", "63 = 21 x 3 "});
        QTest::newRow("12 < 48, k = 4") << lt << "12" << "48"
                                        << crlf({"", "", "12 is kleiner dan 48", "48 is groter dan 12", "",
                                                 "12 + 36  = 48", "12 = 48 - 36", "", "12 x 4 = 48", "12 = 48 : 4 "});
        QTest::newRow("88 > 11, k = 8") << gt << "88" << "11"
                                        << crlf({"", "", "88 is groter dan 11", "11 is kleiner dan 88", "",
                                                 "88 - 77  = 11", "88 = 11 + 77", "", "88 : 8 = 11", "88 = 11 x 8 "});
        QTest::newRow("11 < 22, k = 2") << lt << "11" << "22"
                                        << crlf({"", "", "11 is kleiner dan 22", "22 is groter dan 11", "",
                                                 "11 + 11  = 22", "11 = 22 - 11", "", "11 x 2 = 22", "11 = 22 : 2 "});
        QTest::newRow("45 > 12, no ratio") << gt << "45" << "12"
                                           << crlf({"", "", "45 is groter dan 12", "12 is kleiner als 45", "",
                                                    " het verschil = 33", "", "45 - 33  = 12", "45 = 12 + 33", ""});
        QTest::newRow("11 < 98, no ratio") << lt << "11" << "98"
                                           << crlf({"", "", "11 is kleiner dan 98", "98 is groter dan 11", "",
                                                    " het verschil = 87", "", "11 + 87  = 98", "11 = 98 - 87", ""});
        // The equal case starts with a single empty line and has eleven lines, not ten.
        QTest::newRow("56 = 56") << eq << "56" << "56"
                                 << crlf({"", "56 is gelijk aan 56", "56 + 0 = 56", "56 = 56 + 0 ", "", "56 x 1 = 56",
                                          "1 x 56 = 56", "56 = 1 x 56", "56 = 56 x 1 ", "56 : 1 = 56", "56 = 56 : 1 "});
        // Nine and ten times never occur among the window's numbers; the
        // rule has them.
        QTest::newRow("99 > 11, k = 9") << gt << "99" << "11"
                                        << crlf({"", "", "99 is groter dan 11", "11 is kleiner dan 99", "",
                                                 "99 - 88  = 11", "99 = 11 + 88", "", "99 : 9 = 11", "99 = 11 x 9 "});
        QTest::newRow("10 < 100, k = 10") << lt << "10" << "100"
                                          << crlf({"", "", "10 is kleiner dan 100", "100 is groter dan 10", "",
                                                   "10 + 90  = 100", "10 = 100 - 90", "", "10 x 10 = 100",
                                                   "10 = 100 : 10 "});
    }
    void explanations()
    {
        QFETCH(int, chosen);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, text);
        // Calls the explanation rule directly, with no window involved.
        QCOMPARE(rb::compare::explanation(Relation(chosen), a, b, rb::compare::Style::TensUnits), text);
    }

    // Over every pair the window can draw, the multiple facts come with
    // exactly the pairs whose larger number is 2 to 8 times the smaller.
    void everyPairOfNumbers()
    {
        int firstLarger = 0, firstSmaller = 0;
        // First numbers have tens 1..8 and second numbers tens 1..9, both with units 1..8, the
        // same ranges the window's draws use.
        for (int t1 = 1; t1 <= 8; ++t1)
            for (int e1 = 1; e1 <= 8; ++e1)
                for (int t2 = 1; t2 <= 9; ++t2)
                    for (int e2 = 1; e2 <= 8; ++e2) {
                        const int p = 10 * t1 + e1, q = 10 * t2 + e2;
                        // Equal pairs are skipped; their explanation has eleven lines, not the ten
                        // checked here.
                        if (p == q)
                            continue;
                        const QString a = QString::number(p), b = QString::number(q);
                        const Relation holds = p < q ? Relation::Less : Relation::Greater;
                        const QStringList l =
                            rb::compare::explanation(holds, a, b, rb::compare::Style::TensUnits).split("\r\n");
                        const int hi = qMax(p, q), lo = qMin(p, q);
                        // For example 63 and 21 give 63 % 21 == 0 with ratio 3, while 45 and 12
                        // leave a remainder and take the difference path.
                        const bool multiple = hi % lo == 0;
                        QCOMPARE(l.size(), 10);
                        // The sixth line holds the difference only when the pair is no multiple;
                        // otherwise it holds the first of the k facts.
                        QCOMPARE(l[5].startsWith(QLatin1String(" het verschil = ")), !multiple);
                        if (multiple) {
                            // With units never 0 or 9, the ratio stays between 2 and 8: 11 and 88
                            // give 8, and 99 cannot be drawn.
                            QVERIFY(hi / lo >= 2 && hi / lo <= 8);
                            (p > q ? firstLarger : firstSmaller) += 1;
                            // The ninth line divides when the first number is the larger, "63 : 3
                            // = 21", and multiplies when it is the smaller, "12 x 4 = 48".
                            QCOMPARE(l[8], holds == Relation::Greater
                                               ? a + " : " + QString::number(hi / lo) + " = " + b
                                               : a + " x " + QString::number(hi / lo) + " = " + b);
                        }
                    }
        // These counts fix the number of multiple pairs in each order: 59 with the first number
        // larger and 70 with it smaller.
        QCOMPARE(firstLarger, 59);
        QCOMPARE(firstSmaller, 70);
    }

    void stopAndReopen()
    {
        ProgramFixture f;
        Window x(f);
        // The window's position is remembered so that both reopenings can be checked to put it
        // back in the same place.
        const QPoint place = x.w->pos();

        // STOP from the start stage keeps what the child typed.
        type(x.c("txtaantalT"), QStringLiteral("3"));
        // STOP hides this form and shows only the choice form, while the main window stays
        // disabled.
        click(x.c("Command1"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        QVERIFY(ctl(x.board, "cmdTEvergelijk")->isVisible());
        click(ctl(x.board, "cmdTEvergelijk"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmeenentienenvergelijk"});
        QCOMPARE(x.w->pos(), place);
        // The typed "3" survives STOP, and since it changed the box, the check button is still
        // shown on reopening.
        QCOMPARE(x.shown(), (QStringList{"cmdkies", "cmd10", "Command1", "txtaantalT", "lblinfo"}));
        QCOMPARE(x.text("txtaantalT"), QStringLiteral("3"));

        // A whole exercise, judged, then STOP and back.
        f.script(number(24, 8) + QList<double>{0.0} + number(72, 9) + QList<double>{0.0});
        click(x.c("cmdkies"));
        type(x.c("txtaantalT"), QStringLiteral("24"));
        click(x.c("cmd10"));
        click(x.c("cmdstart2"));
        type(x.c("txtaantelT"), QStringLiteral("72"));
        click(x.c("Cmd20"));
        // 24 < 72 is right, and 72 is 3 times 24, so the explanation ends with the division fact
        // and its trailing space.
        click(x.c("cmdkleiner"));
        QVERIFY(x.caption("txtles").endsWith(QStringLiteral("24 = 72 : 3 ")));
        click(x.c("Command1"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());

        click(ctl(x.board, "cmdTEvergelijk"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmeenentienenvergelijk"});
        QCOMPARE(x.w->pos(), place);
        // After a judged exercise, reopening starts fresh: no numbers, explanation or rewards, and
        // unlike the first STOP the first number's box is not shown.
        QCOMPARE(x.caption("lblinfo"), QStringLiteral("Start en kies 2 getallen"));
        QCOMPARE(x.shown(), (QStringList{"cmdkies", "Command1", "lblinfo"}));
        QCOMPARE(x.focus(), QStringLiteral("cmdkies"));
        QCOMPARE(x.text("txtgetal1"), QString());
        QCOMPARE(x.text("txtgetal2"), QString());
        QCOMPARE(x.caption("txtles"), QString());
        QCOMPARE(x.rewards(), 0);

        // START still works after reopening and draws 61 into a fresh first stage.
        f.script(number(61, 8));
        click(x.c("cmdkies"));
        QCOMPARE(x.shown(), kFirstStage);
        QCOMPARE(x.bars(), barsOf(61));
    }
};

REKENBORD_TEST_MAIN(TestFrmeenentienenvergelijk)
#include "tst_frmeenentienenvergelijk.moc"
