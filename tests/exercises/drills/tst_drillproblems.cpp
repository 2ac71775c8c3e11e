// The drills' problems and verdicts, without a window: every pair of draws
// of each addition drill through its own description, the range ladders on
// the pairs at their edges, and the verdict band over the scores.

#include "exercises/drills/problems.h"
#include "exercises/drills/train100.h"
#include "exercises/drills/train20.h"
#include "exercises/drills/train40.h"
#include "exercises/drills/train50.h"
#include "exercises/drills/train60.h"
#include "exercises/drills/train70.h"
#include "exercises/drills/train80.h"
#include "support/harness.h"

using namespace drills;
using rb::rnd::forRange;

namespace {

// Scripted draws for the duration of a test.
struct Script
{
    explicit Script(QList<double> values)
        : previous(rb::rnd::install(std::make_unique<rb::ScriptedRandom>(std::move(values))))
    {
    }
    ~Script() { rb::rnd::install(std::move(previous)); }
    std::unique_ptr<rb::RandomSource> previous;
};

Description describe(const QString &drill)
{
    static const QHash<QString, Description (*)()> all{
        {"train20", &train20::description}, {"train40", &train40::description}, {"train50", &train50::description},
        {"train60", &train60::description}, {"train70", &train70::description}, {"train80", &train80::description},
        {"train100", &train100::description}};
    return all.value(drill)();
}

// The problem a drill poses for the drawn terms a and b, its draws being
// (count, low) each.
Problem posed(const Description &d, Draw first, Draw second, int a, int b)
{
    Script s({forRange(a, first.count, first.low), forRange(b, second.count, second.low)});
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
        QTest::addColumn<bool>("secondAboveFirst"); // only in 0 + 1, or also elsewhere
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
        for (int a = low1; a < low1 + count1; ++a)
            for (int b = low2; b < low2 + count2; ++b)
                draws << forRange(a, count1, low1) << forRange(b, count2, low2);
        Script s(draws);
        int zeros1 = 0, zeros2 = 0, ones2 = 0, near = 0, above = 0;
        int carry = 0;
        for (int i = 0; i < count1 * count2; ++i) {
            const Problem p = d.next(carry);
            QVERIFY(p.first >= 0 && p.second >= 0);
            QCOMPARE(p.answer, p.first + p.second);
            QVERIFY2(p.answer <= limit, qPrintable(p.caption));
            QCOMPARE(p.caption, QStringLiteral("%1 + %2 = ?").arg(p.first).arg(p.second));
            zeros1 += p.first == 0;
            zeros2 += p.second == 0;
            ones2 += p.second == 1;
            near += p.answer >= limit - 4;
            if (p.second > p.first && !(p.first == 0 && p.second == 1))
                ++above;
        }
        QCOMPARE(zeros1, firstZero);
        QCOMPARE(zeros2, secondZero);
        QCOMPARE(ones2, secondOne);
        QCOMPARE(near, nearLimit);
        QCOMPARE(above > 0, secondAboveFirst);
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
        static const QHash<QString, std::pair<Draw, Draw>> draws{
            {"train20", {{19, 1}, {19, 1}}}, {"train40", {{20, 1}, {20, 1}}}, {"train50", {{50, 0}, {50, 0}}},
            {"train60", {{31, 0}, {31, 0}}}, {"train70", {{69, 0}, {59, 0}}}, {"train80", {{80, 0}, {80, 0}}},
            {"train100", {{99, 1}, {99, 1}}}};
        const auto [first, second] = draws.value(drill);
        const Problem p = posed(describe(drill), first, second, a, b);
        QCOMPARE(p.caption, caption);
        QCOMPARE(p.first, a);
        QCOMPARE(p.answer, p.first + p.second);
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
        const bool whiteText = back == QColor(0, 0, 255) || back == QColor(255, 0, 0);
        QCOMPARE(v.fore, whiteText ? QColor(255, 255, 255) : QColor(0, 0, 0));
        const QString made = QString(v.red ? "r" : "-") + (v.green ? "g" : "-") + (v.yellow ? "y" : "-")
                             + (v.blue ? "b" : "-");
        QCOMPARE(made, pencils);
        QCOMPARE(v.hideStart, startHidden);
    }
};

REKENBORD_TEST_MAIN(TestDrillProblems)
#include "tst_drillproblems.moc"
