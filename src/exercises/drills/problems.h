#pragma once
// The problems of the one-minute drills and the verdict on a drill's score:
// plain functions, each drill's description names the ones it uses.
//
// Every generator draws its values from the program's one random source, in
// the order of its steps (the drill window then draws the place where the
// problem starts falling); the drills never reseed the source. A draw
// (count, low) is floor(count * r + low): low .. low + count - 1, each as
// likely.

#include <QColor>
#include <QList>
#include <QString>
#include <array>

namespace drills {

// One problem: the two terms, the answer the child must type, the text that
// falls ("7 + 12 = ?", "47 - 5 = ?", "2 + ? = 10").
struct Problem
{
    int first = 0;
    int second = 0;
    int answer = 0;
    QString caption;
};

// A draw: floor(count * r + low).
struct Draw
{
    int count = 1;
    int low = 0;
};
int draw(const Draw &d);
// A whole ten from 10 to 90.
int drawTen();

QString sumText(int a, int b);        // "a + b = ?"
QString differenceText(int a, int b); // "a - b = ?"
QString gapText(int a, int total);    // "a + ? = total"

// The range ladder of an addition: for each step k in turn, a sum above the
// limit gets the second term a - k; then, if asked, a negative second term
// becomes 1, and a second term above the first becomes 1.
struct Ladder
{
    int limit = 100;
    QList<int> steps;
    bool negativeToOne = false;
    bool aboveFirstToOne = false;
};
// The steps 5, 10, ... limit - 5, then limit - 1.
QList<int> ladderSteps(int limit);
int begrens(const Ladder &ladder, int a, int b);
// A difference: a second term above the first becomes a - 5, and a negative
// one then 1.
int begrensverschil(int a, int b);
// Tens minus tens: a second ten above the first becomes the first ten - 10.
int begrenstiental(int t1, int t2);
// Units plus units (TE + E): a units sum above ten lowers the second term to
// 5, 4, 3, 2, 1 in turn, as long as the sum stays above ten.
int eenhedenregel(int units, int second);
// Units minus units (TE - E): a second term above the units becomes half the
// units, rounded with halves to the even neighbour.
int halveeenheden(int units, int second);
// Tens plus tens: a sum above 100 lowers the second ten to the first ten
// - 10, - 20, ... until the sum is 100 or less.
int tientienladder(int t1, int t2);

// The generators.
Problem som(const Draw &first, const Draw &second, const Ladder &ladder);
Problem verschil(const Draw &first, const Draw &second);
Problem tePlusE();
// `ten` is the drill's ten, moved on by every problem (20, 30, 40, 10, ...).
Problem tePlusT(int &ten);
Problem tPlusT();
Problem tPlusE();
Problem aanvullenTot10();
Problem teMinE();
Problem teMinT();
Problem tMinT();
Problem tMinE();

// The verdict band at the end of a game: ten steps over the score, each
// taken by itself. The thresholds are those of the ten steps in order
// (24, 24, 24, 21, 18, 18, 15, 12, 9, 6 in most drills); `super` is the
// text of step 2 (the score equal to the top threshold).
struct Verdict
{
    QString text;
    QColor back;
    QColor fore;
    // The pencils the steps made visible.
    bool red = false, green = false, yellow = false, blue = false;
    bool hideStart = false;
};
using Thresholds = std::array<int, 10>;
constexpr Thresholds kThresholds{24, 24, 24, 21, 18, 18, 15, 12, 9, 6};
Verdict verdictBand(double score, const Thresholds &t, const QString &super);

} // namespace drills
