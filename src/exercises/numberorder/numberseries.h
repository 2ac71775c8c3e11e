#pragma once
// What the number-order series windows share: judging answer boxes against
// expected numbers and laying out their reward pictures.
//
// An answer is read as a number (numbers.h) and compared with the expected
// number exactly: " 42 " and "42,0" are 42, "42,5" is not.

#include "common/ui/controls.h"

#include <QColor>
#include <QList>
#include <functional>

namespace numberorder {

// True when the typed text reads as exactly the expected number.
bool isJuist(const QString &text, int expected);

// Judges every box in order against its expected number: a right box takes
// the right colour for its index, any other box the wrong colour. Returns
// how many are right.
int controleergetallen(const QList<rb::TextBox *> &boxes, const QList<int> &expected,
                       const std::function<QColor(int)> &rightColour, const QColor &wrong);

// Where a reward picture lies (left, top in twips) and which member of its
// reward set it shows.
struct Beloning
{
    double left, top;
    int member;
};

// A group of hidden reward pictures of 480 x 480 twips, members of the
// imgverrassing set `set`, named name(0), name(1) ...
QList<rb::Picture *> maakbeloningen(QWidget *window, const char *name, const QList<Beloning> &places, char set);

} // namespace numberorder
