// "Twee tientallen vergelijken" driven as a child uses it: START, naming
// both numbers with the tens buttons (right and wrong), judging with "<",
// "=" or ">", the explanations, STOP and reopening.

#include "exercises/compare100/comparison.h"
#include "common/rules/random.h"
#include "common/rules/text.h"
#include "exercises/compare100/frmtienenvergelijk.h"
#include "support/openwindow.h"

using namespace rbtest;
using rb::compare::Relation;

namespace {

// Expected colours: kBox is the light orange of an answer box at rest, kRed marks a wrong name or
// a wrong sign, kGreen a sign label judged right, and kOrange a filled bar.
const QColor kBox(255, 192, 128), kRed(255, 0, 0), kGreen(0, 192, 0), kOrange(255, 128, 0);

// Joins lines with CR LF, the line break the window's texts use, so multi-line captions can be
// written here as lists of lines.
QString crlf(const QStringList &l) { return l.join(QStringLiteral("\r\n")); }

// The first row's names as the window has them; lookups match names exactly, so "cmd10" stays
// lower case while the rest start with "Cmd".
const QStringList kFirstRow{"cmd10", "Cmd20", "Cmd30", "Cmd40", "Cmd50", "Cmd60", "Cmd70", "Cmd80", "Cmd90", "Cmd100"};
// Both helpers take a tens count from 1 to 10: firstButton(6) gives "Cmd60" and secondButton(6)
// gives "cmd60bis".
QString firstButton(int k) { return kFirstRow[k - 1]; }
QString secondButton(int k) { return QStringLiteral("cmd%1bis").arg(10 * k); }

// Raw value to script so the window's next draw lands on wanted among count choices counted from
// 1; drawsStayWithinTheTens pins the mapping at its edges.
double draw(int wanted, int count) { return rb::rnd::forRange(wanted, count, 1); }

// The exercise window, reached from the board through its "cmdtienvergelijk" button.
struct Window : OpenWindow<frmtienenvergelijk>
{
    explicit Window(ProgramFixture &fixture) : OpenWindow(fixture, "cmdtienvergelijk") {}

    // The controls that come and go, as the child sees them: a whole row of
    // buttons as "row1"/"row2", the bar column as "bars", the reward
    // pictures as "imgprima(i)". A row or column partly shown is "row1?".
    QStringList shown() const
    {
        QStringList s;
        // Adds tag when every name in the group is visible, tag plus "?" when only some are, and
        // nothing when none are.
        auto whole = [&](const QString &tag, const QStringList &names) {
            const qsizetype n = visibleOf(names).size();
            if (n == names.size())
                s << tag;
            else if (n > 0)
                s << tag + QLatin1Char('?');
        };
        QStringList second, bars;
        for (int k = 1; k <= 10; ++k)
            second << secondButton(k);
        for (int i = 0; i < 10; ++i)
            bars << QStringLiteral("lblstaaf(%1)").arg(i);
        whole(QStringLiteral("row1"), kFirstRow);
        whole(QStringLiteral("row2"), second);
        whole(QStringLiteral("bars"), bars);
        // Single controls follow this fixed list order, not their order on screen, so every
        // expected list in the tests is written in this order after the group tags.
        s << visibleOf({"cmdkies", "cmdstart2", "Command1", "cmdkleiner", "cmdgelijk", "cmdgroter", "txtaantalT",
                        "txtaantelT", "lblinfo", "lbl10klik", "lblteken(0)", "lblteken(1)", "lblteken(2)"});
        return s;
    }
    // Counts the visible reward pictures among six; a right judgement shows all six.
    int rewards() const { return visibleCount("imgprima", 6); }
    // The bar column: "X" orange with "10", "." white and blank, "-" hidden.
    QString bars() const { return places("lblstaaf", 10, kOrange, "10"); }
};

// Expected bar column for n tens, always ten places: column(3) is "XXX.......". n must lie between
// 0 and 10.
QString column(int n) { return QString(n, QLatin1Char('X')) + QString(10 - n, QLatin1Char('.')); }

// The wrong-name message: four empty lines, then "FOUT " and " zoek verder", joined by five CR LF
// breaks.
const QString kFout = crlf({"", "", "", "", "FOUT ", " zoek verder"});

} // namespace

class TestFrmtienenvergelijk : public QObject
{
    Q_OBJECT
private slots:
    // The window as it first opens, before START: which controls show, their colours and a few
    // positions.
    void firstShowing()
    {
        ProgramFixture f;
        Window x(f);
        QVERIFY(x.w);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmtienenvergelijk"});
        // The main window stays disabled while the exercise is open, and the board hides the
        // button that opened it.
        QVERIFY(!f.program().mainEnabled());
        QVERIFY(!ctl(x.board, "cmdtienvergelijk")->isVisibleTo(x.board));
        QCOMPARE(x.w->caption(), QStringLiteral("Twee tientallen vergelijken"));
        // At 15 twips per pixel: 11025 / 15 = 735 and 6825 / 15 = 455.
        QCOMPARE(x.w->size(), QSize(735, 455)); // 11025 x 6825 twips
        QCOMPARE(x.caption("lblinfo"), QStringLiteral("Start en kies 2 getallen"));
        QCOMPARE(x.shown(), (QStringList{"cmdkies", "Command1", "txtaantalT", "lblinfo"}));
        QCOMPARE(x.rewards(), 0);
        // These stay visible throughout, so shown() does not track them.
        for (const char *name : {"txtgetal1", "txtgetal2", "lblinfor", "txtles", "Image5", "Image6", "imgpijlL"})
            QVERIFY2(x.visible(QString::fromLatin1(name)), name);
        // The child cannot type in any of these boxes; only the tens buttons fill them.
        for (const char *name : {"txtaantalT", "txtaantelT", "txtgetal1", "txtgetal2"})
            QVERIFY2(!x.box(QString::fromLatin1(name))->isEnabled(), name);
        QCOMPARE(x.text("txtaantalT"), QString());
        QCOMPARE(x.caption("txtles"), QString());

        // Colours written blue byte first in the design.
        QCOMPARE(x.w->backColor(), QColor(206, 202, 196));
        QCOMPARE(x.box("txtaantalT")->backColor(), kBox);
        QCOMPARE(x.label("lblinfo")->foreColor(), QColor(0, 0, 192));
        QCOMPARE(x.label("txtles")->backColor(), QColor(0, 128, 0));
        QCOMPARE(x.label("lblinfor")->backColor(), kOrange);
        QCOMPARE(x.label("lblteken(1)")->backColor(), kGreen);
        QCOMPARE(ctl<rb::Button>(x.w, "cmdkies")->backColor(), QColor(128, 0, 128));
        QCOMPARE(ctl<rb::Button>(x.w, "cmdstart2")->backColor(), QColor(255, 192, 255));
        QCOMPARE(ctl<rb::Button>(x.w, "Command1")->backColor(), QColor(128, 0, 0));
        QCOMPARE(ctl<rb::Shape>(x.w, "Shape4")->fillColor(), QColor(192, 0, 0));
        // The two rows sit at the same height and about the same x, 4215 against 4210 twips, and
        // shown() never reports both rows at once.
        QCOMPARE(ctl(x.w, "Cmd60")->geometry(), rb::twRect(4215, 4560, 615, 615));
        QCOMPARE(ctl(x.w, "cmd60bis")->geometry(), rb::twRect(4210, 4560, 615, 615));
        QCOMPARE(ctl<rb::Button>(x.w, "cmd100bis")->caption(), QStringLiteral("100"));
    }

    // One whole exercise: wrong names before the right ones, then a judgement.
    void wholeExercise_data()
    {
        // t1 and t2 are tens counts from 1 to 9: 4 stands for 40.
        QTest::addColumn<int>("t1");
        QTest::addColumn<int>("t2");
        QTest::addColumn<QList<int>>("wrong1"); // buttons clicked wrongly in the first row
        // Buttons clicked wrongly in the second row, by tens count like wrong1.
        QTest::addColumn<QList<int>>("wrong2");
        // An index into compareButton in wholeExercise, taken from the Relation value of the
        // judgement clicked.
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("verdict");
        // The lblteken index that lights up: 0 for equal, 1 when the first number is smaller, 2
        // when it is larger. It follows the true relation, not the choice, as in "30 = 70 wrong"
        // with sign 1.
        QTest::addColumn<int>("sign");
        // Decides both the sign colour and whether the explanation and all six pictures appear.
        QTest::addColumn<bool>("right");

        const int eq = int(Relation::Equal), lt = int(Relation::Less), gt = int(Relation::Greater);
        // Verdicts are matched exactly, spaces included; a wrong judgement on equal numbers has
        // three spaces after "Fout,", as in the 50 > 50 and 60 < 60 rows.
        QTest::newRow("40 = 40 right") << 4 << 4 << QList<int>{} << QList<int>{} << eq << "Juist,  40 is gelijk aan  40" << 0 << true;
        // Wrongly clicks 100 in the first row and 10 in the second; both turn their boxes red.
        QTest::newRow("30 = 70 wrong") << 3 << 7 << QList<int>{10} << QList<int>{1} << eq << "Fout,  30 is niet gelijk aan  70" << 1 << false;
        QTest::newRow("70 = 30 wrong") << 7 << 3 << QList<int>{2, 9} << QList<int>{} << eq << "Fout,  70 is niet gelijk aan  30" << 2 << false;
        QTest::newRow("80 > 20 right") << 8 << 2 << QList<int>{} << QList<int>{10, 3} << gt << "Juist,  80 is groter dan  20" << 2 << true;
        QTest::newRow("50 > 20 right") << 5 << 2 << QList<int>{4} << QList<int>{} << gt << "Juist,  50 is groter dan  20" << 2 << true;
        QTest::newRow("50 > 50 wrong") << 5 << 5 << QList<int>{} << QList<int>{} << gt << "Fout,   50 is niet groter dan  50" << 0 << false;
        QTest::newRow("30 > 70 wrong") << 3 << 7 << QList<int>{} << QList<int>{} << gt << "Fout,  30 is niet groter dan  70" << 1 << false;
        QTest::newRow("30 < 50 right") << 3 << 5 << QList<int>{} << QList<int>{} << lt << "Juist,  30 is kleiner dan  50" << 1 << true;
        QTest::newRow("20 < 60 right") << 2 << 6 << QList<int>{1} << QList<int>{5} << lt << "Juist,  20 is kleiner dan  60" << 1 << true;
        QTest::newRow("60 < 60 wrong") << 6 << 6 << QList<int>{} << QList<int>{} << lt << "Fout,   60 is niet kleiner dan  60" << 0 << false;
        QTest::newRow("70 < 30 wrong") << 7 << 3 << QList<int>{} << QList<int>{} << lt << "Fout,  70 is niet kleiner dan  30" << 2 << false;
        QTest::newRow("90 > 10 right") << 9 << 1 << QList<int>{10} << QList<int>{2} << gt << "Juist,  90 is groter dan  10" << 2 << true;
        QTest::newRow("10 < 90 right") << 1 << 9 << QList<int>{} << QList<int>{10} << lt << "Juist,  10 is kleiner dan  90" << 1 << true;
        // Covers the t1 == 1 path, with one wrong first-row click on 20.
        QTest::newRow("10 = 10 right") << 1 << 1 << QList<int>{2} << QList<int>{} << eq << "Juist,  10 is gelijk aan  10" << 0 << true;
    }
    // Plays one exercise through: START, naming the first number, the second START, naming the
    // second number, the judgement, then START again.
    void wholeExercise()
    {
        QFETCH(int, t1);
        QFETCH(int, t2);
        QFETCH(QList<int>, wrong1);
        QFETCH(QList<int>, wrong2);
        QFETCH(int, chosen);
        QFETCH(QString, verdict);
        QFETCH(int, sign);
        QFETCH(bool, right);

        ProgramFixture f;
        Window x(f);
        // Draws: first number, its reward, second number, its reward.
        f.script({draw(t1, 9), draw(3, 5), draw(t2, 9), draw(5, 5)});
        // The numbers as the window writes them, e.g. t1 = 4 gives "40".
        const QString a = QString::number(10 * t1), b = QString::number(10 * t2);

        // START draws the first number and shows the first row with t1 filled bars.
        click(x.c("cmdkies"));
        QCOMPARE(x.bars(), column(t1));
        QCOMPARE(x.shown(), (QStringList{"row1", "bars", "txtaantalT", "lbl10klik"}));
        QCOMPARE(x.caption("lblinfor"), QStringLiteral("1 ste getal"));
        QCOMPARE(x.rewards(), 0);

        // A wrong name only shows the FOUT message: rows, bars and the empty number box stay as
        // they were.
        for (int k : wrong1) {
            click(x.c(firstButton(k)));
            QCOMPARE(x.caption("txtles"), kFout);
            QCOMPARE(x.shown(), (QStringList{"row1", "bars", "txtaantalT", "lbl10klik"}));
            QCOMPARE(x.bars(), column(t1));
            QCOMPARE(x.text("txtgetal1"), QString());
        }
        // Every wrong button but the first row's "10" turns the box red.
        const bool red1 = std::any_of(wrong1.begin(), wrong1.end(), [](int k) { return k != 1; });
        QCOMPARE(x.box("txtaantalT")->backColor(), red1 ? kRed : kBox);

        // The right name fills txtgetal1, clears the answer box and its colour, and shows the
        // first reward picture.
        click(x.c(firstButton(t1)));
        QCOMPARE(x.text("txtgetal1"), a);
        QCOMPARE(x.text("txtaantalT"), QString());
        QCOMPARE(x.box("txtaantalT")->backColor(), kBox);
        QCOMPARE(x.caption("txtles"), QString());
        QCOMPARE(x.caption("lblinfo"), QStringLiteral(" Tweede getal kiezen"));
        QCOMPARE(x.rewards(), 1);
        // The reward draw of 3 among 5 shows imgprima(2); draw 5 later shows imgprima(4).
        QVERIFY(x.visible("imgprima(2)"));
        if (t1 == 1) {
            // The first button leaves the prompts as they were.
            QCOMPARE(x.caption("lblinfor"), QString());
            QCOMPARE(x.shown(), (QStringList{"cmdstart2", "txtaantalT", "lblinfo", "lbl10klik"}));
        } else {
            QCOMPARE(x.caption("lblinfor"), QStringLiteral("2de getal"));
            QCOMPARE(x.shown(), (QStringList{"cmdstart2", "txtaantalT", "lblinfo"}));
        }

        // The second START redraws the bars for t2 and swaps the answer box to txtaantelT, both
        // boxes back to kBox.
        click(x.c("cmdstart2"));
        QCOMPARE(x.bars(), column(t2));
        QCOMPARE(x.shown(), (QStringList{"row2", "bars", "txtaantelT", "lbl10klik"}));
        QCOMPARE(x.rewards(), 0);
        QCOMPARE(x.box("txtaantelT")->backColor(), kBox);
        QCOMPARE(x.box("txtaantalT")->backColor(), kBox);
        // lblinfor keeps what the first naming left: empty when t1 is 1.
        QCOMPARE(x.caption("lblinfor"), t1 == 1 ? QString() : QStringLiteral("2de getal"));

        // Unlike the first row, every wrong button here turns the box red, 10 included.
        for (int k : wrong2) {
            click(x.c(secondButton(k)));
            QCOMPARE(x.caption("txtles"), kFout);
            QCOMPARE(x.box("txtaantelT")->backColor(), kRed);
            QCOMPARE(x.shown(), (QStringList{"row2", "bars", "txtaantelT", "lbl10klik"}));
        }

        // The right second name leaves txtgetal1 untouched and brings up the three judgement
        // buttons.
        click(x.c(secondButton(t2)));
        QCOMPARE(x.text("txtgetal2"), b);
        QCOMPARE(x.text("txtgetal1"), a);
        QCOMPARE(x.caption("lblinfo"), QStringLiteral(" Vergelijk eerste met tweede getal"));
        QCOMPARE(x.caption("lblinfor"), QString());
        QCOMPARE(x.caption("txtles"), QString());
        QCOMPARE(x.shown(), (QStringList{"cmdkleiner", "cmdgelijk", "cmdgroter", "txtaantelT", "lblinfo",
                                         "lbl10klik"}));
        QCOMPARE(x.rewards(), 1);
        QVERIFY(x.visible("imgprima(4)"));
        // A wrong second name keeps its red box through the comparison.
        QCOMPARE(x.box("txtaantelT")->backColor(), wrong2.isEmpty() ? kBox : kRed);

        // Ordered by Relation value, Equal, Less, Greater, as the data's chosen column indexes it.
        const char *compareButton[] = {"cmdgelijk", "cmdkleiner", "cmdgroter"};
        click(x.c(QString::fromLatin1(compareButton[chosen])));
        QCOMPARE(x.caption("lblinfo"), verdict);
        const QString signLabel = QStringLiteral("lblteken(%1)").arg(sign);
        // After judging, START and STOP come back and only the true relation's sign label shows.
        QCOMPARE(x.shown(), (QStringList{"cmdkies", "Command1", "txtaantelT", "lblinfo", "lbl10klik", signLabel}));
        QCOMPARE(x.label(signLabel)->backColor(), right ? kGreen : kRed);
        // A wrong judgement keeps just the picture from the second number.
        QCOMPARE(x.rewards(), right ? 6 : 1);
        // The explanation appears only on a right judgement and is the shared text built in Tens
        // style.
        QCOMPARE(x.caption("txtles"),
                 right ? rb::compare::explanation(Relation(chosen), a, b, rb::compare::Style::Tens) : QString());
        QCOMPARE(x.caption("lblinfor"), QString());
        QCOMPARE(x.text("txtgetal1"), a);
        QCOMPARE(x.text("txtgetal2"), b);
        auto *form = static_cast<frmtienenvergelijk *>(x.w);
        QCOMPARE(form->getal1, 10 * t1);
        QCOMPARE(form->getal2, 10 * t2);
        // Only a Less judgement subtracts the first number from the second; any other takes t1 -
        // t2, so 0 for Equal and -40 for a wrong ">" on 30 and 70.
        QCOMPARE(form->verschil, chosen == int(Relation::Less) ? 10 * (t2 - t1) : 10 * (t1 - t2));

        // START begins a new exercise: verdict, sign, numbers and pictures go.
        f.script({draw(6, 9)});
        click(x.c("cmdkies"));
        QCOMPARE(x.shown(), (QStringList{"row1", "bars", "txtaantalT", "lbl10klik"}));
        QCOMPARE(x.caption("lblinfo"), QString());
        QCOMPARE(x.text("txtgetal1"), QString());
        QCOMPARE(x.text("txtgetal2"), QString());
        QCOMPARE(x.caption("txtles"), QString());
        QCOMPARE(x.rewards(), 0);
        QCOMPARE(x.box("txtaantelT")->backColor(), kBox);
        // The sign label used before is hidden again and back to green, even after a wrong
        // judgement.
        QCOMPARE(x.label(signLabel)->backColor(), kGreen);
        QCOMPARE(x.bars(), column(6));
    }

    // What the child reads after a right judgement, for pairs worth a look.
    void explanations_data()
    {
        // chosen is assumed to be the right judgement for a and b here; each row spells out the
        // text line by line.
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("text");
        const int eq = int(Relation::Equal), lt = int(Relation::Less), gt = int(Relation::Greater);
        // Equal pairs get eleven lines of sum, product and quotient facts with 0 and 1.
        QTest::newRow("40 = 40") << eq << "40" << "40"
                                 << crlf({"", "40 is gelijk aan 40", "40 + 0 = 40", "40 = 40 + 0 ", "", "40 x 1 = 40",
                                          "1 x 40 = 40", "40 = 1 x 40", "40 = 40 x 1 ", "40 : 1 = 40", "40 = 40 : 1 "});
        // With a ratio k = 60 / 20 = 3, two lines follow the difference block: Greater divides by
        // k first, Less multiplies first. Double spaces and trailing spaces are part of the text.
        QTest::newRow("60 > 20, k = 3") << gt << "60" << "20"
                                        << crlf({"", "", "60 is groter dan 20", "20 is kleiner dan 60", "",
                                                 "Het verschil is 40", "60 - 40  = 20", "60 = 20 + 40", "",
                                                 "60 : 3 = 20", "60 = 20 x 3 "});
        QTest::newRow("20 < 60, k = 3") << lt << "20" << "60"
                                        << crlf({"", "", "20 is kleiner dan 60", "60 is groter dan 20", "",
                                                 "Het verschil is 40", "20 + 40  = 60", "20 = 60 - 40", "",
                                                 "20 x 3 = 60", "20 = 60 : 3 "});
        // 50 is not a multiple of 20, so the text stops after the difference block with an empty
        // line, nine lines in all.
        QTest::newRow("50 > 20, no ratio") << gt << "50" << "20"
                                           << crlf({"", "", "50 is groter dan 20", "20 is kleiner dan 50", "",
                                                    "Het verschil is 30", "50 - 30  = 20", "50 = 20 + 30", ""});
        QTest::newRow("30 < 50, no ratio") << lt << "30" << "50"
                                           << crlf({"", "", "30 is kleiner dan 50", "50 is groter dan 30", "",
                                                    "Het verschil is 20", "30 + 20  = 50", "30 = 50 - 20", ""});
        QTest::newRow("90 > 10, k = 9") << gt << "90" << "10"
                                        << crlf({"", "", "90 is groter dan 10", "10 is kleiner dan 90", "",
                                                 "Het verschil is 80", "90 - 80  = 10", "90 = 10 + 80", "",
                                                 "90 : 9 = 10", "90 = 10 x 9 "});
        QTest::newRow("20 < 40, k = 2") << lt << "20" << "40"
                                        << crlf({"", "", "20 is kleiner dan 40", "40 is groter dan 20", "",
                                                 "Het verschil is 20", "20 + 20  = 40", "20 = 40 - 20", "",
                                                 "20 x 2 = 40", "20 = 40 : 2 "});
        QTest::newRow("80 > 20, k = 4") << gt << "80" << "20"
                                        << crlf({"", "", "80 is groter dan 20", "20 is kleiner dan 80", "",
                                                 "Het verschil is 60", "80 - 60  = 20", "80 = 20 + 60", "",
                                                 "80 : 4 = 20", "80 = 20 x 4 "});
        QTest::newRow("90 > 80, no ratio") << gt << "90" << "80"
                                           << crlf({"", "", "90 is groter dan 80", "80 is kleiner dan 90", "",
                                                    "Het verschil is 10", "90 - 10  = 80", "90 = 80 + 10", ""});
        // Ten times never occurs among the window's numbers; the rule has it.
        QTest::newRow("10 < 100, k = 10") << lt << "10" << "100"
                                          << crlf({"", "", "10 is kleiner dan 100", "100 is groter dan 10", "",
                                                   "Het verschil is 90", "10 + 90  = 100", "10 = 100 - 90", "",
                                                   "10 x 10 = 100", "10 = 100 : 10 "});
    }
    void explanations()
    {
        QFETCH(int, chosen);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, text);
        // Calls the builder directly, without the window.
        QCOMPARE(rb::compare::explanation(Relation(chosen), a, b, rb::compare::Style::Tens), text);
    }

    // Every pair the window can draw: the multiple facts come exactly with
    // the 14 pairs (in each order) whose larger number is 2 to 9 times the
    // smaller one, and the text up to them is the judge's own.
    void everyPairOfTens()
    {
        // Counts ordered pairs with multiple facts; per smaller number 1, 2, 3, 4 there are 8, 3,
        // 2 and 1 larger multiples, 14 in all, so 28 with both orders.
        int withFacts = 0;
        for (int p = 1; p <= 9; ++p)
            for (int q = 1; q <= 9; ++q) {
                const QString a = QString::number(10 * p), b = QString::number(10 * q);
                // The judgement that holds for the pair, so the explanation is the one a right
                // choice produces.
                const Relation holds = p == q ? Relation::Equal : (p < q ? Relation::Less : Relation::Greater);
                const QString text = rb::compare::explanation(holds, a, b, rb::compare::Style::Tens);
                const int hi = qMax(p, q), lo = qMin(p, q);
                // p = 2 and q = 6 give hi 6, lo 2 and k 3, a multiple; 4 and 6 do not.
                const bool multiple = p != q && hi % lo == 0;
                const QStringList l = text.split(QStringLiteral("\r\n"));
                // Equal pairs always give eleven lines, checked without further detail.
                if (holds == Relation::Equal) {
                    QCOMPARE(l.size(), 11);
                    continue;
                }
                // The difference in tens written out: 60 and 20 give "40".
                const QString d = QString::number(10 * (hi - lo));
                QCOMPARE(l.size(), multiple ? 11 : 9);
                QCOMPARE(l[5], QStringLiteral("Het verschil is ") + d);
                // The text up to the multiple facts must equal uitleg's text for the same
                // difference.
                QVERIFY(text.startsWith(rb::compare::uitleg(holds, a, b, 10 * (hi - lo), rb::compare::Style::Tens)));
                if (multiple) {
                    ++withFacts;
                    const QString k = QString::number(hi / lo);
                    QCOMPARE(l[8], QString());
                    QCOMPARE(l[9], holds == Relation::Greater ? a + " : " + k + " = " + b : a + " x " + k + " = " + b);
                    QCOMPARE(l[10], holds == Relation::Greater ? a + " = " + b + " x " + k + " "
                                                               : a + " = " + b + " : " + k + " ");
                }
                // A wrong choice explains nothing.
                QCOMPARE(rb::compare::judge(Relation::Equal, a, b, rb::compare::Style::Tens).explanation, QString());
            }
        QCOMPARE(withFacts, 28);
    }

    // The 100 button in either row is never a right name, even when 90 was drawn and it is clicked
    // again and again.
    void hundredIsNeverRight()
    {
        ProgramFixture f;
        Window x(f);
        // First number 9, reward draw 1 of 5, second number 9.
        f.script({draw(9, 9), draw(1, 5), draw(9, 9)});
        click(x.c("cmdkies"));
        QCOMPARE(x.bars(), column(9));
        for (int i = 0; i < 3; ++i) {
            click(x.c("Cmd100"));
            QCOMPARE(x.caption("txtles"), kFout);
            QCOMPARE(x.box("txtaantalT")->backColor(), kRed);
            // A wrong button stays visible, so it can be clicked again.
            QVERIFY(x.visible("Cmd100"));
        }
        click(x.c("Cmd90"));
        QCOMPARE(x.text("txtgetal1"), QStringLiteral("90"));
        click(x.c("cmdstart2"));
        click(x.c("cmd100bis"));
        QCOMPARE(x.box("txtaantelT")->backColor(), kRed);
        // The wrong 100 leaves the second number box empty.
        QCOMPARE(x.text("txtgetal2"), QString());
        QVERIFY(x.visible("cmd100bis"));
    }

    void drawsStayWithinTheTens_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("count");
        // The rows put raw values at the edges between counts: 0.1111 still gives 1 and 0.1112
        // gives 2, while 0.99999 gives 9, the largest.
        QTest::newRow("0") << 0.0 << 1;
        QTest::newRow("0.1111") << 0.1111 << 1;
        QTest::newRow("0.1112") << 0.1112 << 2;
        QTest::newRow("0.5") << 0.5 << 5;
        QTest::newRow("0.99999") << 0.99999 << 9;
    }
    void drawsStayWithinTheTens()
    {
        QFETCH(double, r);
        QFETCH(int, count);
        ProgramFixture f;
        Window x(f);
        // The same raw value serves both numbers, with 0.0 for the reward draw between them.
        f.script({r, 0.0, r});
        click(x.c("cmdkies"));
        QCOMPARE(x.bars(), column(count));
        click(x.c(firstButton(count)));
        QCOMPARE(x.text("txtgetal1"), QString::number(10 * count));
        click(x.c("cmdstart2"));
        QCOMPARE(x.bars(), column(count));
    }

    // STOP returns to the board, and reopening keeps the window's place but resets its state.
    void stopAndReopen()
    {
        ProgramFixture f;
        Window x(f);
        const QPoint place = x.w->pos();

        // STOP at the first showing: back to the board; reopened as it was.
        click(x.c("Command1"));
        // Back on the board "frmkiesbasis", the main window is still disabled and the exercise's
        // button shows again.
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        QVERIFY(ctl(x.board, "cmdtienvergelijk")->isVisible());
        click(ctl(x.board, "cmdtienvergelijk"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmtienenvergelijk"});
        QCOMPARE(x.w->pos(), place);
        QCOMPARE(x.shown(), (QStringList{"cmdkies", "Command1", "txtaantalT", "lblinfo"}));
        QCOMPARE(x.caption("lblinfo"), QStringLiteral("Start en kies 2 getallen"));

        // A whole exercise with a wrong second name, judged right, then STOP.
        f.script({draw(2, 9), 0.0, draw(8, 9), 0.0});
        click(x.c("cmdkies"));
        click(x.c("Cmd20"));
        click(x.c("cmdstart2"));
        // 70 is a wrong second name; 80 is then right, and "<" is right for 20 against 80.
        click(x.c("cmd70bis"));
        click(x.c("cmd80bis"));
        click(x.c("cmdkleiner"));
        QCOMPARE(x.rewards(), 6);
        // 80 / 20 = 4, so the explanation ends on the quotient fact.
        QVERIFY(x.caption("txtles").endsWith(QStringLiteral("20 = 80 : 4 ")));
        click(x.c("Command1"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());

        click(ctl(x.board, "cmdtienvergelijk"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmtienenvergelijk"});
        QCOMPARE(x.w->pos(), place);
        QCOMPARE(x.caption("lblinfo"), QStringLiteral("Start en kies 2 getallen"));
        // The answer box left is the second one, light orange again.
        QCOMPARE(x.shown(), (QStringList{"cmdkies", "Command1", "txtaantelT", "lblinfo", "lbl10klik"}));
        QCOMPARE(x.box("txtaantelT")->backColor(), kBox);
        QCOMPARE(x.rewards(), 0);
        QCOMPARE(x.text("txtgetal1"), QString());
        QCOMPARE(x.text("txtgetal2"), QString());
        QCOMPARE(x.caption("txtles"), QString());
        // The sign lit by the exercise, lblteken(1), is green again.
        QCOMPARE(x.label("lblteken(1)")->backColor(), kGreen);

        // START after reopening works as on the first day.
        f.script({draw(3, 9)});
        click(x.c("cmdkies"));
        QCOMPARE(x.shown(), (QStringList{"row1", "bars", "txtaantalT", "lbl10klik"}));
        QCOMPARE(x.bars(), column(3));
    }

    // In the first row a wrong "10" shows FOUT but leaves the box colour alone, neither turning it
    // red nor undoing red from another wrong button.
    void theFirstTenButtonKeepsTheBoxColour()
    {
        ProgramFixture f;
        Window x(f);
        f.script({draw(4, 9)});
        click(x.c("cmdkies"));
        click(x.c("cmd10"));
        QCOMPARE(x.caption("txtles"), kFout);
        QCOMPARE(x.box("txtaantalT")->backColor(), kBox);
        click(x.c("Cmd30"));
        QCOMPARE(x.box("txtaantalT")->backColor(), kRed);
        click(x.c("cmd10"));
        QCOMPARE(x.box("txtaantalT")->backColor(), kRed);
        // In the second row "10" turns the box red like the others.
        f.script({0.0, draw(5, 9)});
        click(x.c("Cmd40"));
        click(x.c("cmdstart2"));
        click(x.c("cmd10bis"));
        QCOMPARE(x.box("txtaantelT")->backColor(), kRed);
    }
};

REKENBORD_TEST_MAIN(TestFrmtienenvergelijk)
#include "tst_frmtienenvergelijk.moc"
