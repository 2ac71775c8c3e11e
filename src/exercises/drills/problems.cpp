/*
 * Each generator draws its terms with draw() or drawTen(), passes the second term through a
 * limiting rule where it has one, computes the answer, and builds the falling text with one of the
 * three text helpers. verdictBand stands apart from the generators and works only on the score at
 * the end of a game.
 */
#include "exercises/drills/problems.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"

#include <cmath>

namespace drills {

using rb::num::str;

// With count 9 and low 1, r in [0, 1) gives floor(9r + 1), a whole number from 1 to 9.
int draw(const Draw &d) { return static_cast<int>(std::floor(d.count * rb::rnd::value() + d.low)); }

int drawTen() { return 10 * draw({9, 1}); }

QString sumText(int a, int b) { return str(a) + QStringLiteral(" + ") + str(b) + QStringLiteral(" = ?"); }

QString differenceText(int a, int b) { return str(a) + QStringLiteral(" - ") + str(b) + QStringLiteral(" = ?"); }

QString gapText(int a, int total) { return str(a) + QStringLiteral(" + ? = ") + str(total); }

// For limit 20 this gives 5, 10, 15, 19. Below a limit of 10 the loop adds nothing, so limit 5
// gives only 4.
QList<int> ladderSteps(int limit)
{
    QList<int> steps;
    for (int k = 5; k <= limit - 5; k += 5)
        steps.append(k);
    steps.append(limit - 1);
    return steps;
}

int begrens(const Ladder &ladder, int a, int b)
{
    // Each step tests the sum with the b left by the step before, so steps apply until the sum
    // fits and later ones leave b alone. With limit 20, a 15 and b 12, the sum 27 gives b 10, 25
    // gives b 5, and 20 stops it. With a 3 and b 18, the first step gives -2, which negativeToOne
    // turns into 1.
    for (int k : ladder.steps)
        if (a + b > ladder.limit)
            b = a - k;
    if (ladder.negativeToOne && b < 0)
        b = 1;
    if (ladder.aboveFirstToOne && b > a)
        b = 1;
    return b;
}

// 12 and 15 give 7. 3 and 8 give -2 and then 1, so the answer is 2.
int begrensverschil(int a, int b)
{
    if (b > a)
        b = a - 5;
    if (b < 0)
        b = 1;
    return b;
}

int begrenstiental(int t1, int t2) { return t2 > t1 ? t1 - 10 : t2; }

// With units 7 and second 8, the sum 15 sets 5, 12 sets 4 and 11 sets 3, and then 10 stops it. For
// units up to 9 the sum never ends above 10.
int eenhedenregel(int units, int second)
{
    for (int s = 5; s >= 1; --s)
        if (units + second > 10)
            second = s;
    return second;
}

int halveeenheden(int units, int second)
{
    // Units 3 and second 7 give 1.5, rounded to 2; a second term not above the units is kept.
    return second > units ? rb::num::roundToInt(units / 2.0) : second;
}

// With 70 and 60, the second becomes 60, 50, 40 and then 30, for a sum of 100; k up to 80 is
// enough for a first ten of 90.
int tientienladder(int t1, int t2)
{
    for (int k = 10; k <= 80; k += 10)
        if (t1 + t2 > 100)
            t2 = t1 - k;
    return t2;
}

Problem som(const Draw &first, const Draw &second, const Ladder &ladder)
{
    Problem p;
    p.first = draw(first);
    p.second = draw(second);
    p.second = begrens(ladder, p.first, p.second);
    p.answer = p.first + p.second;
    p.caption = sumText(p.first, p.second);
    return p;
}

Problem verschil(const Draw &first, const Draw &second)
{
    Problem p;
    p.first = draw(first);
    p.second = draw(second);
    p.second = begrensverschil(p.first, p.second);
    p.answer = p.first - p.second;
    p.caption = differenceText(p.first, p.second);
    return p;
}

Problem tePlusE()
{
    Problem p;
    const int tens = drawTen();
    const int units = draw({9, 1});
    p.first = tens + units;
    p.second = eenhedenregel(units, draw({9, 1}));
    p.answer = p.first + p.second;
    p.caption = sumText(p.first, p.second);
    return p;
}

// The ten moves on before it is used: 10 gives 20, and 40 gives 50, which wraps to 10. The first
// term is 0 to 60.
Problem tePlusT(int &ten)
{
    Problem p;
    p.first = draw({61, 0});
    ten += 10;
    if (ten == 50)
        ten = 10;
    p.second = ten;
    p.answer = p.first + p.second;
    p.caption = sumText(p.first, p.second);
    return p;
}

Problem tPlusT()
{
    Problem p;
    p.first = drawTen();
    p.second = tientienladder(p.first, drawTen());
    p.answer = p.first + p.second;
    p.caption = sumText(p.first, p.second);
    return p;
}

Problem tPlusE()
{
    Problem p;
    p.first = drawTen();
    p.second = draw({9, 1});
    p.answer = p.first + p.second;
    p.caption = sumText(p.first, p.second);
    return p;
}

Problem aanvullenTot10()
{
    Problem p;
    p.second = 10;
    p.first = draw({11, 0});
    p.answer = p.second - p.first;
    p.caption = gapText(p.first, p.second);
    return p;
}

Problem teMinE()
{
    Problem p;
    const int tens = drawTen();
    const int units = draw({9, 1});
    p.first = tens + units;
    // The second draw is 1 to 8, and the rule keeps it at most the units, so the difference stays
    // within the same ten.
    p.second = halveeenheden(units, draw({8, 1}));
    p.answer = p.first - p.second;
    p.caption = differenceText(p.first, p.second);
    return p;
}

Problem teMinT()
{
    Problem p;
    const int tens = drawTen();
    const int units = draw({9, 1});
    p.first = tens + units;
    // The limit compares the second ten with the tens of the first term, not the whole term: 34
    // and a drawn 50 give 20, answer 14.
    p.second = begrenstiental(tens, drawTen());
    p.answer = p.first - p.second;
    p.caption = differenceText(p.first, p.second);
    return p;
}

Problem tMinT()
{
    Problem p;
    p.first = drawTen();
    p.second = begrenstiental(p.first, drawTen());
    p.answer = p.first - p.second;
    p.caption = differenceText(p.first, p.second);
    return p;
}

Problem tMinE()
{
    Problem p;
    p.first = drawTen();
    p.second = draw({9, 1});
    p.answer = p.first - p.second;
    p.caption = differenceText(p.first, p.second);
    return p;
}

// Every step is tested. Each match overwrites text and colours, so the last match wins, while the
// flags add up. With kThresholds and score 10, the steps from turbosnel down to aardig all match,
// leaving "Dat gaat al aardig" on yellow with both blue and yellow set. A score of 24 takes only
// step 2 and hideStart.
Verdict verdictBand(double n, const Thresholds &t, const QString &super)
{
    const QColor green(0, 255, 0), blue(0, 0, 255), yellow(255, 255, 0), red(255, 0, 0);
    const QColor white(255, 255, 255), black(0, 0, 0);
    Verdict v;
    auto say = [&v](const char *text, const QColor &back, const QColor &fore) {
        v.text = QString::fromLatin1(text);
        v.back = back;
        v.fore = fore;
    };
    if (n > t[0]) {
        v.green = true;
        say("Dat is SUPER ", green, black);
    }
    if (n == t[1]) {
        v.green = true;
        // The empty text only sets the colours; super replaces it next.
        say("", green, black);
        v.text = super;
    }
    if (n < t[2]) {
        v.blue = true;
        say("Dat is turbosnel ", blue, white);
    }
    if (n < t[3]) {
        v.blue = true;
        say("Dat is uitstekend ", blue, white);
    }
    if (n > t[4])
        v.hideStart = true;
    if (n < t[5]) {
        v.blue = true;
        say(" Dat is prima", blue, white);
    }
    if (n < t[6]) {
        v.yellow = true;
        say(" Dat is zeer goed", yellow, black);
    }
    if (n < t[7]) {
        v.yellow = true;
        say("Dat gaat al aardig", yellow, black);
    }
    if (n < t[8]) {
        v.red = true;
        say(" Nog wat oefenen", red, white);
    }
    if (n < t[9]) {
        v.red = true;
        say(" Dat is te traag", red, white);
    }
    return v;
}

} // namespace drills
