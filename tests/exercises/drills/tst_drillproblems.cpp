// The drills' problems and verdicts, without a window: every pair of draws
// of each addition drill through its own description, the range ladders on
// the pairs at their edges, and the verdict band over the scores.

#include "exercises/drills/problems.h"
#include "exercises/drills/minteleen.h"
#include "exercises/drills/minteltien.h"
#include "exercises/drills/mintientien.h"
#include "exercises/drills/frmmintene.h"
#include "exercises/drills/frmminsom10.h"
#include "exercises/drills/teleen.h"
#include "exercises/drills/teltien.h"
#include "exercises/drills/tientien.h"
#include "exercises/drills/frmtene.h"
#include "exercises/drills/frmsom10.h"
#include "exercises/drills/train100.h"
#include "exercises/drills/train20.h"
#include "exercises/drills/train30.h"
#include "exercises/drills/train90.h"
#include "exercises/drills/trainmin100.h"
#include "exercises/drills/trainmin20.h"
#include "exercises/drills/trainmin30.h"
#include "exercises/drills/trainmin40.h"
#include "exercises/drills/trainmin50.h"
#include "exercises/drills/trainmin60.h"
#include "exercises/drills/trainmin70.h"
#include "exercises/drills/trainmin80.h"
#include "exercises/drills/trainmin90.h"
#include "exercises/drills/train40.h"
#include "exercises/drills/train50.h"
#include "exercises/drills/train60.h"
#include "exercises/drills/train70.h"
#include "exercises/drills/train80.h"
#include "support/draws.h"
#include "support/harness.h"

using namespace drills;
using rb::rnd::forRange;

namespace {

Description describe(const QString &drill)
{
    // Maps each of the 28 drill names to its description function; the name passed in must be one
    // of these keys.
    static const QHash<QString, Description (*)()> all{
        {"train20", &train20::description}, {"train40", &train40::description}, {"train50", &train50::description},
        {"train60", &train60::description}, {"train70", &train70::description}, {"train80", &train80::description},
        {"train100", &train100::description}, {"train30", &train30::description},
        {"train90", &train90::description},   {"trainmin20", &trainmin20::description},
        {"trainmin30", &trainmin30::description}, {"trainmin40", &trainmin40::description},
        {"trainmin50", &trainmin50::description}, {"trainmin60", &trainmin60::description},
        {"trainmin70", &trainmin70::description}, {"trainmin80", &trainmin80::description},
        {"trainmin90", &trainmin90::description}, {"trainmin100", &trainmin100::description},
        {"minteleen", &minteleen::description},   {"minteltien", &minteltien::description},
        {"mintientien", &mintientien::description}, {"frmmintene", &frmmintene::description},
        {"frmminsom10", &frmminsom10::description}, {"teleen", &teleen::description},
        {"teltien", &teltien::description},       {"tientien", &tientien::description},
        {"frmtene", &frmtene::description},       {"frmsom10", &frmsom10::description}};
    return all.value(drill)();
}

// The problem a drill poses for the drawn terms a and b, its draws being
// (count, low) each.
Problem posed(const Description &d, Draw first, Draw second, int a, int b)
{
    // Each term is scripted with forRange for the drill's own draw (count, low), so the drill
    // draws exactly a and then b.
    rbtest::ScriptedDraws s({forRange(a, first.count, first.low), forRange(b, second.count, second.low)});
    // carry starts at 0 and next() may change it; it is thrown away after the one problem.
    int carry = 0;
    return d.next(carry);
}

} // namespace

class TestDrillProblems : public QObject
{
    Q_OBJECT
private slots:
    // Over every pair of draws: the sums never pass the limit, no term is
    // negative, and the shares of the pairs are those the drills are known by.
    void everyPairOfDraws_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("count1");
        QTest::addColumn<int>("low1");
        QTest::addColumn<int>("count2");
        QTest::addColumn<int>("low2");
        QTest::addColumn<int>("firstZero");
        QTest::addColumn<int>("secondZero");
        QTest::addColumn<int>("secondOne");
        QTest::addColumn<int>("nearLimit");
        // Pairs 0 + 1 are left out of this count.
        QTest::addColumn<bool>("secondAboveFirst"); // only in 0 + 1, or also elsewhere
        // For each drill the numbers are counts over all its pairs: problems whose first term is
        // 0, whose second is 0, whose second is 1, and whose answer lies within 4 of the limit.
        QTest::newRow("train20") << "train20" << 20 << 19 << 1 << 19 << 1 << 0 << 22 << 62 << 211 << true;
        QTest::newRow("train40") << "train40" << 40 << 20 << 1 << 20 << 1 << 0 << 0 << 20 << 15 << true;
        QTest::newRow("train50") << "train50" << 50 << 50 << 0 << 50 << 0 << 50 << 102 << 801 << 999 << false;
        QTest::newRow("train60") << "train60" << 60 << 31 << 0 << 31 << 0 << 31 << 31 << 495 << 9 << false;
        QTest::newRow("train70") << "train70" << 70 << 69 << 0 << 59 << 0 << 59 << 69 << 1360 << 1491 << false;
        QTest::newRow("train80") << "train80" << 80 << 80 << 0 << 80 << 0 << 80 << 162 << 1881 << 2499 << false;
        QTest::newRow("train100") << "train100" << 100 << 99 << 1 << 99 << 1 << 0 << 102 << 2752 << 3870 << false;
    }
    void everyPairOfDraws()
    {
        QFETCH(QString, drill);
        QFETCH(int, limit);
        QFETCH(int, count1);
        QFETCH(int, low1);
        QFETCH(int, count2);
        QFETCH(int, low2);
        QFETCH(int, firstZero);
        QFETCH(int, secondZero);
        QFETCH(int, secondOne);
        QFETCH(int, nearLimit);
        QFETCH(bool, secondAboveFirst);
        const Description d = describe(drill);
        QList<double> draws;
        // Scripts all count1 * count2 pairs, first term in the outer loop, two draws per problem.
        // For train20 that is 19 * 19 = 361 problems.
        for (int a = low1; a < low1 + count1; ++a)
            for (int b = low2; b < low2 + count2; ++b)
                draws << forRange(a, count1, low1) << forRange(b, count2, low2);
        rbtest::ScriptedDraws s(draws);
        int zeros1 = 0, zeros2 = 0, ones2 = 0, near = 0, above = 0;
        int carry = 0;
        // One next() per scripted pair, so every pair is consumed exactly once in order.
        for (int i = 0; i < count1 * count2; ++i) {
            const Problem p = d.next(carry);
            QVERIFY(p.first >= 0 && p.second >= 0);
            QCOMPARE(p.answer, p.first + p.second);
            // The caption is printed when a sum passes the limit.
            QVERIFY2(p.answer <= limit, qPrintable(p.caption));
            QCOMPARE(p.caption, QStringLiteral("%1 + %2 = ?").arg(p.first).arg(p.second));
            zeros1 += p.first == 0;
            zeros2 += p.second == 0;
            ones2 += p.second == 1;
            // For limit 20 this counts the answers 16 to 20.
            near += p.answer >= limit - 4;
            // Only a second term above the first counts here, and the pair 0 + 1 is excluded.
            if (p.second > p.first && !(p.first == 0 && p.second == 1))
                ++above;
        }
        QCOMPARE(zeros1, firstZero);
        QCOMPARE(zeros2, secondZero);
        QCOMPARE(ones2, secondOne);
        QCOMPARE(near, nearLimit);
        QCOMPARE(above > 0, secondAboveFirst);
    }

    // The subtraction drills with help over every pair of draws: no
    // difference is negative, and the rule changes the pairs it is known to.
    void everySubtractionPair_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<int>("bound"); // the first term runs 1 .. bound - 1
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("changed");
        QTest::addColumn<int>("setToOne");
        QTest::addColumn<int>("answerFive");
        QTest::addColumn<int>("answerZero");
        QTest::addColumn<int>("secondZero");
        // The pairs are (bound - 1) times the count of second terms. So trainmin30 has 29 * 29 =
        // 841 pairs, and trainmin20 has 20 * 19 = 380.
        QTest::newRow("trainmin20") << "trainmin20" << 21 << 380 << 171 << 66 << 120 << 37 << 14;
        QTest::newRow("trainmin30") << "trainmin30" << 30 << 841 << 406 << 106 << 324 << 57 << 24;
        QTest::newRow("trainmin40") << "trainmin40" << 40 << 1521 << 741 << 146 << 629 << 77 << 34;
        QTest::newRow("trainmin50") << "trainmin50" << 50 << 2401 << 1176 << 186 << 1034 << 97 << 44;
        QTest::newRow("trainmin60") << "trainmin60" << 60 << 3481 << 1711 << 226 << 1539 << 117 << 54;
        QTest::newRow("trainmin70") << "trainmin70" << 70 << 4761 << 2346 << 266 << 2144 << 137 << 64;
        QTest::newRow("trainmin80") << "trainmin80" << 80 << 6241 << 3081 << 306 << 2849 << 157 << 74;
        QTest::newRow("trainmin90") << "trainmin90" << 90 << 7921 << 3916 << 346 << 3654 << 177 << 84;
        QTest::newRow("trainmin100") << "trainmin100" << 100 << 9801 << 4851 << 386 << 4559 << 197 << 94;
    }
    void everySubtractionPair()
    {
        QFETCH(QString, drill);
        QFETCH(int, bound);
        QFETCH(int, pairs);
        QFETCH(int, changed);
        QFETCH(int, setToOne);
        QFETCH(int, answerFive);
        QFETCH(int, answerZero);
        QFETCH(int, secondZero);
        // trainmin20 draws its second term from 1 to 19 only.
        const int firstCount = bound - 1;
        // For every other subtraction drill both terms run from 1 to bound - 1.
        const int secondCount = drill == "trainmin20" ? 19 : bound - 1;
        // Catches a table row whose pair count no longer matches the draw ranges.
        QCOMPARE(firstCount * secondCount, pairs);
        QList<double> draws;
        for (int a = 1; a <= firstCount; ++a)
            for (int b = 1; b <= secondCount; ++b)
                draws << forRange(a, firstCount, 1) << forRange(b, secondCount, 1);
        rbtest::ScriptedDraws s(draws);
        const Description d = describe(drill);
        // counted holds, in order: seconds that differ from the drawn b, drawn pairs with b above
        // a while a is at most 4, answers of 5, answers of 0, and seconds of 0.
        int carry = 0, n = 0, counted[5] = {};
        for (int a = 1; a <= firstCount; ++a)
            for (int b = 1; b <= secondCount; ++b) {
                const Problem p = d.next(carry);
                ++n;
                // The first term is always taken as drawn.
                QCOMPARE(p.first, a);
                // The second term never exceeds the first, so no difference is negative.
                QVERIFY(p.answer >= 0 && p.second >= 0 && p.second <= p.first);
                QCOMPARE(p.answer, p.first - p.second);
                QCOMPARE(p.caption, QStringLiteral("%1 - %2 = ?").arg(p.first).arg(p.second));
                counted[0] += p.second != b;
                // Only the drawn values are counted. For trainmin30, a from 1 to 4 with b from a +
                // 1 to 29 gives 28 + 27 + 26 + 25 = 106.
                counted[1] += b > a && a <= 4;
                counted[2] += p.answer == 5;
                counted[3] += p.answer == 0;
                counted[4] += p.second == 0;
            }
        QCOMPARE(n, pairs);
        QCOMPARE(counted[0], changed);
        QCOMPARE(counted[1], setToOne);
        QCOMPARE(counted[2], answerFive);
        QCOMPARE(counted[3], answerZero);
        QCOMPARE(counted[4], secondZero);
    }

    // The addition drills to 30 and 90 over every pair of draws.
    void everyPairTo30And90_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("count1");
        QTest::addColumn<int>("count2");
        QTest::addColumn<int>("changedPercent");
        // train30 draws both terms from 0 to 25; train90 draws the first from 0 to 89 and the
        // second from 0 to 71.
        QTest::newRow("train30") << "train30" << 30 << 26 << 26 << 31;
        QTest::newRow("train90") << "train90" << 90 << 90 << 72 << 67;
    }
    void everyPairTo30And90()
    {
        QFETCH(QString, drill);
        QFETCH(int, limit);
        QFETCH(int, count1);
        QFETCH(int, count2);
        QFETCH(int, changedPercent);
        QList<double> draws;
        for (int a = 0; a < count1; ++a)
            for (int b = 0; b < count2; ++b)
                draws << forRange(a, count1, 0) << forRange(b, count2, 0);
        rbtest::ScriptedDraws s(draws);
        const Description d = describe(drill);
        int carry = 0, changed = 0, lastStep = 0;
        QSet<int> sums;
        for (int a = 0; a < count1; ++a)
            for (int b = 0; b < count2; ++b) {
                const Problem p = d.next(carry);
                QCOMPARE(p.first, a);
                QVERIFY2(p.answer <= limit && p.second >= 0, qPrintable(p.caption));
                if (p.second != b) {
                    ++changed;
                    // In train30 a changed second term is never 0.
                    if (drill == "train30")
                        QVERIFY(p.second >= 1);
                }
                if (drill == "train90") {
                    // In train90 the second term never exceeds the first, except for 0 + 1.
                    QVERIFY(p.second <= p.first || (p.first == 0 && p.second <= 1));
                    // Counts drawn pairs that would fit the limit, with b above a, and that still
                    // end with a second term of 1.
                    lastStep += a + b <= limit && b > a && p.second == 1;
                }
                sums.insert(p.answer);
            }
        // Together with the limit check above, every sum from 0 to the limit occurs and no other.
        QCOMPARE(sums.size(), limit + 1); // every sum from 0 occurs
        // Rounded to whole percent. For train30, 31 means between 207 and 212 of the 676 pairs
        // were changed.
        QCOMPARE(qRound(100.0 * changed / (count1 * count2)), changedPercent);
        if (drill == "train90")
            QCOMPARE(qRound(100.0 * lastStep / (count1 * count2)), 29);
    }

    // Drawn pairs at the ladders' edges and the problems they make.
    void drawnPairsToProblems_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("answer");
        const struct
        {
            const char *drill;
            int a, b;
            const char *caption;
        } rows[] = {
            {"train20", 19, 2, "19 + 0 = ?"},   {"train20", 19, 19, "19 + 0 = ?"},  {"train20", 19, 1, "19 + 1 = ?"},
            {"train20", 5, 16, "5 + 0 = ?"},    {"train20", 5, 19, "5 + 0 = ?"},    {"train20", 2, 19, "2 + 1 = ?"},
            {"train20", 15, 6, "15 + 5 = ?"},   {"train20", 16, 5, "16 + 1 = ?"},   {"train20", 18, 3, "18 + 1 = ?"},
            {"train20", 10, 10, "10 + 10 = ?"}, {"train20", 3, 17, "3 + 17 = ?"},   {"train40", 1, 1, "1 + 1 = ?"},
            {"train40", 20, 20, "20 + 20 = ?"}, {"train40", 3, 19, "3 + 19 = ?"},   {"train50", 0, 0, "0 + 0 = ?"},
            {"train50", 0, 1, "0 + 1 = ?"},     {"train50", 0, 49, "0 + 1 = ?"},    {"train50", 49, 2, "49 + 0 = ?"},
            {"train50", 48, 3, "48 + 1 = ?"},   {"train50", 30, 21, "30 + 20 = ?"}, {"train50", 20, 30, "20 + 1 = ?"},
            {"train60", 12, 20, "12 + 1 = ?"},  {"train60", 30, 30, "30 + 30 = ?"}, {"train70", 68, 3, "68 + 1 = ?"},
            {"train70", 68, 58, "68 + 1 = ?"},  {"train80", 79, 2, "79 + 0 = ?"},   {"train80", 5, 76, "5 + 0 = ?"},
            {"train100", 99, 2, "99 + 0 = ?"},  {"train100", 5, 96, "5 + 0 = ?"},   {"train100", 55, 46, "55 + 45 = ?"},
            {"train100", 52, 49, "52 + 47 = ?"}, {"train100", 1, 1, "1 + 1 = ?"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %d %d", r.drill, r.a, r.b) << QString::fromLatin1(r.drill) << r.a << r.b
                                                        << QString::fromLatin1(r.caption) << 0;
    }
    void drawnPairsToProblems()
    {
        QFETCH(QString, drill);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, caption);
        // These (count, low) pairs match the draw ranges used in everyPairOfDraws for the same
        // drills.
        static const QHash<QString, std::pair<Draw, Draw>> draws{
            {"train20", {{19, 1}, {19, 1}}}, {"train40", {{20, 1}, {20, 1}}}, {"train50", {{50, 0}, {50, 0}}},
            {"train60", {{31, 0}, {31, 0}}}, {"train70", {{69, 0}, {59, 0}}}, {"train80", {{80, 0}, {80, 0}}},
            {"train100", {{99, 1}, {99, 1}}}};
        const auto [first, second] = draws.value(drill);
        const Problem p = posed(describe(drill), first, second, a, b);
        QCOMPARE(p.caption, caption);
        // The first term is kept as drawn; only the second may be changed.
        QCOMPARE(p.first, a);
        // Whatever the change, the answer stays the true sum of the shown terms.
        QCOMPARE(p.answer, p.first + p.second);
    }

    // Every drill's verdict around its thresholds: the text of step 2 and
    // the lower thresholds of TE - T.
    void verdictOfEveryDrill_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("startHidden");
        const QStringList capital{"train20", "train30", "train40", "train50", "train60", "train70", "train80",
                                  "train90", "train100", "trainmin40", "minteleen", "minteltien", "teleen",
                                  "teltien", "tientien", "frmtene", "frmsom10"};
        const QStringList small{"trainmin20", "trainmin30", "trainmin50", "trainmin60", "trainmin70", "trainmin80",
                                "trainmin90", "trainmin100", "mintientien", "frmmintene", "frmminsom10"};
        for (const QString &drill : capital + small) {
            // The capital group's super text reads "Dat is SUPER" exactly at the top score; the
            // other group's reads "dat is SUPER".
            const QString super = capital.contains(drill) ? "Dat is SUPER" : "dat is SUPER";
            // minteltien's thresholds sit one lower. Its rows are 17, 18, 21, 22 and 23 instead of
            // 18, 19, 23, 24 and 25.
            const int shift = drill == "minteltien" ? 1 : 0; // 17, 18, 21, 22, 23 there
            const int top = drill == "minteltien" ? 22 : 24;
            const struct
            {
                int score;
                QString text;
                bool hidden;
            } rows[] = {{18 - shift, "Dat is uitstekend ", false},
                        {19 - shift, "Dat is uitstekend ", true},
                        {top - 1, "Dat is turbosnel ", true},
                        {top, super, true},
                        {top + 1, "Dat is SUPER ", true}};
            for (const auto &r : rows)
                QTest::addRow("%s %d", qPrintable(drill), r.score) << drill << r.score << r.text << r.hidden;
        }
        // At 5, minteltien already reads " Nog wat oefenen", where the usual thresholds give " Dat
        // is te traag".
        QTest::newRow("minteltien 16") << "minteltien" << 16 << " Dat is prima" << false;
        QTest::newRow("minteltien 4") << "minteltien" << 4 << " Dat is te traag" << false;
        QTest::newRow("minteltien 5") << "minteltien" << 5 << " Nog wat oefenen" << false;
    }
    void verdictOfEveryDrill()
    {
        QFETCH(QString, drill);
        QFETCH(int, score);
        QFETCH(QString, text);
        QFETCH(bool, startHidden);
        const Description d = describe(drill);
        // The drill's own thresholds and super text are used, not the shared ones.
        const Verdict v = drills::verdictBand(score, d.thresholds, d.super);
        QCOMPARE(v.text, text);
        QCOMPARE(v.hideStart, startHidden);
    }

    // The tens-and-units drills: drawn values at the rules' edges.
    void tensAndUnitsProblems_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("answer");
        // ten(t) scripts the tens digit t / 10 over nine values from 1, so ten(40) scripts 4.
        // unit(u) does the same for a units digit.
        auto ten = [](int t) { return forRange(t / 10, 9, 1); };
        auto unit = [](int u) { return forRange(u, 9, 1); };
        const struct
        {
            const char *drill;
            QList<double> draws;
            const char *caption;
            int answer;
        } rows[] = {
            {"minteleen", {ten(40), unit(1), forRange(5, 8, 1)}, "41 - 0 = ?", 41},
            {"minteleen", {ten(50), unit(3), forRange(8, 8, 1)}, "53 - 2 = ?", 51},
            {"minteleen", {ten(40), unit(5), forRange(6, 8, 1)}, "45 - 2 = ?", 43},
            {"minteleen", {ten(20), unit(7), forRange(8, 8, 1)}, "27 - 4 = ?", 23},
            {"minteleen", {ten(60), unit(2), forRange(8, 8, 1)}, "62 - 1 = ?", 61},
            {"minteleen", {ten(60), unit(4), forRange(5, 8, 1)}, "64 - 2 = ?", 62},
            {"minteleen", {ten(60), unit(6), forRange(7, 8, 1)}, "66 - 3 = ?", 63},
            {"minteleen", {ten(10), unit(1), forRange(1, 8, 1)}, "11 - 1 = ?", 10},
            {"minteleen", {ten(90), unit(9), forRange(8, 8, 1)}, "99 - 8 = ?", 91},
            {"minteltien", {ten(10), unit(5), ten(20)}, "15 - 0 = ?", 15},
            {"minteltien", {ten(50), unit(3), ten(20)}, "53 - 20 = ?", 33},
            {"minteltien", {ten(30), unit(4), ten(70)}, "34 - 20 = ?", 14},
            {"minteltien", {ten(90), unit(9), ten(10)}, "99 - 10 = ?", 89},
            {"minteltien", {ten(10), unit(1), ten(10)}, "11 - 10 = ?", 1},
            {"mintientien", {ten(10), ten(30)}, "10 - 0 = ?", 10},
            {"mintientien", {ten(40), ten(40)}, "40 - 40 = ?", 0},
            {"mintientien", {ten(90), ten(10)}, "90 - 10 = ?", 80},
            {"mintientien", {ten(30), ten(50)}, "30 - 20 = ?", 10},
            {"frmmintene", {ten(10), unit(9)}, "10 - 9 = ?", 1},
            {"frmmintene", {ten(90), unit(1)}, "90 - 1 = ?", 89},
            {"frmmintene", {ten(20), unit(8)}, "20 - 8 = ?", 12},
            {"frmminsom10", {forRange(0, 11, 0)}, "0 + ? = 10", 10},
            {"frmminsom10", {forRange(10, 11, 0)}, "10 + ? = 10", 0},
            {"frmminsom10", {forRange(2, 11, 0)}, "2 + ? = 10", 8},
            {"teleen", {ten(40), unit(9), unit(9)}, "49 + 1 = ?", 50},
            {"teleen", {ten(30), unit(6), unit(7)}, "36 + 4 = ?", 40},
            {"teleen", {ten(50), unit(3), unit(8)}, "53 + 5 = ?", 58},
            {"teleen", {ten(40), unit(5), unit(5)}, "45 + 5 = ?", 50},
            {"teleen", {ten(20), unit(1), unit(9)}, "21 + 9 = ?", 30},
            {"teleen", {ten(90), unit(1), unit(9)}, "91 + 9 = ?", 100},
            {"teleen", {ten(10), unit(1), unit(1)}, "11 + 1 = ?", 12},
            {"teltien", {forRange(53, 61, 0)}, "53 + 20 = ?", 73},
            {"tientien", {ten(90), ten(90)}, "90 + 10 = ?", 100},
            {"tientien", {ten(60), ten(50)}, "60 + 40 = ?", 100},
            {"tientien", {ten(50), ten(60)}, "50 + 40 = ?", 90},
            {"tientien", {ten(20), ten(90)}, "20 + 10 = ?", 30},
            {"tientien", {ten(10), ten(90)}, "10 + 90 = ?", 100},
            {"tientien", {ten(50), ten(50)}, "50 + 50 = ?", 100},
            {"frmtene", {ten(10), unit(1)}, "10 + 1 = ?", 11},
            {"frmtene", {ten(90), unit(9)}, "90 + 9 = ?", 99},
            {"frmsom10", {forRange(10, 11, 0)}, "10 + ? = 10", 0},
            {"frmsom10", {forRange(0, 11, 0)}, "0 + ? = 10", 10},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %s", r.drill, r.caption) << QString::fromLatin1(r.drill) << r.draws
                                                       << QString::fromLatin1(r.caption) << r.answer;
    }
    void tensAndUnitsProblems()
    {
        QFETCH(QString, drill);
        QFETCH(QList<double>, draws);
        QFETCH(QString, caption);
        QFETCH(int, answer);
        const Description d = describe(drill);
        // The random source is installed directly instead of through ScriptedDraws, so its used()
        // count can be read afterwards.
        rb::ScriptedRandom *script = new rb::ScriptedRandom(draws, 0.999);
        // install() returns the source it replaces, and that source is put back after the problem
        // is drawn.
        auto previous = rb::rnd::install(std::unique_ptr<rb::RandomSource>(script));
        // carry starts as the drill starts at load, since some drills' first problem depends on
        // it.
        int carry = d.carryAtLoad;
        const Problem p = d.next(carry);
        QCOMPARE(script->used(), int(draws.size())); // each draws in the order of its steps
        rb::rnd::install(std::move(previous));
        QCOMPARE(p.caption, caption);
        QCOMPARE(p.answer, answer);
    }

    // TE + T: the ten runs 20, 30, 40, 10 and round again, whatever comes.
    void theTenOfTePlusT()
    {
        // The script is empty, so tePlusT gets no draw.
        rbtest::ScriptedDraws s({});
        // teltien's carry at load is 10.
        int ten = teltien::description().carryAtLoad;
        QCOMPARE(ten, 10);
        QList<int> tens;
        for (int i = 0; i < 9; ++i)
            tens << drills::tePlusT(ten).second;
        QCOMPARE(tens, QList<int>({20, 30, 40, 10, 20, 30, 40, 10, 20}));
    }

    // TE - E halves the units with halves to the even neighbour.
    void halvedUnits()
    {
        // Index u holds the expected result for u, and index 0 only pads. Halves go to the even
        // neighbour: 1 gives 0, 3 gives 2, 5 gives 2 and 7 gives 4.
        const int expected[] = {0, 0, 1, 2, 2, 2, 3, 4};
        for (int u = 1; u <= 7; ++u)
            QCOMPARE(drills::halveeenheden(u, 8), expected[u]);
        // With a units digit equal to the second argument, 8 stays 8.
        QCOMPARE(drills::halveeenheden(8, 8), 8);
    }

    // The verdict band, score by score, with the usual thresholds.
    void verdictBand_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QString>("pencils"); // r g y b made visible
        QTest::addColumn<bool>("startHidden");
        const QColor green(0, 255, 0), blue(0, 0, 255), yellow(255, 255, 0), red(255, 0, 0);
        const struct
        {
            int score;
            const char *text;
            QColor back;
            const char *pencils;
            bool hidden;
        } rows[] = {{40, "Dat is SUPER ", green, "-g--", true},  {25, "Dat is SUPER ", green, "-g--", true},
                    {24, "Dat is SUPER", green, "-g--", true},   {23, "Dat is turbosnel ", blue, "---b", true},
                    {21, "Dat is turbosnel ", blue, "---b", true}, {20, "Dat is uitstekend ", blue, "---b", true},
                    {19, "Dat is uitstekend ", blue, "---b", true}, {18, "Dat is uitstekend ", blue, "---b", false},
                    {17, " Dat is prima", blue, "---b", false},  {15, " Dat is prima", blue, "---b", false},
                    {14, " Dat is zeer goed", yellow, "--yb", false}, {12, " Dat is zeer goed", yellow, "--yb", false},
                    {11, "Dat gaat al aardig", yellow, "--yb", false}, {9, "Dat gaat al aardig", yellow, "--yb", false},
                    {8, " Nog wat oefenen", red, "r-yb", false},  {6, " Nog wat oefenen", red, "r-yb", false},
                    {5, " Dat is te traag", red, "r-yb", false},  {0, " Dat is te traag", red, "r-yb", false}};
        for (const auto &r : rows)
            QTest::addRow("%d", r.score) << r.score << QString::fromLatin1(r.text) << r.back
                                         << QString::fromLatin1(r.pencils) << r.hidden;
    }
    void verdictBand()
    {
        QFETCH(int, score);
        QFETCH(QString, text);
        QFETCH(QColor, back);
        QFETCH(QString, pencils);
        QFETCH(bool, startHidden);
        const Verdict v = drills::verdictBand(score, kThresholds, QStringLiteral("Dat is SUPER"));
        QCOMPARE(v.text, text);
        QCOMPARE(v.back, back);
        // Text is white on blue and red and black on green and yellow.
        const bool whiteText = back == QColor(0, 0, 255) || back == QColor(255, 0, 0);
        QCOMPARE(v.fore, whiteText ? QColor(255, 255, 255) : QColor(0, 0, 0));
        // Builds the same "rgyb" string as the table, a dash for each pencil left hidden.
        const QString made = QString(v.red ? "r" : "-") + (v.green ? "g" : "-") + (v.yellow ? "y" : "-")
                             + (v.blue ? "b" : "-");
        QCOMPARE(made, pencils);
        QCOMPARE(v.hideStart, startHidden);
    }
};

REKENBORD_TEST_MAIN(TestDrillProblems)
#include "tst_drillproblems.moc"
