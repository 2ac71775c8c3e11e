#pragma once
// What a child sees of a rod window: the rods, the sum above them and the
// hundred field beside them.

#include "common/displays/rods.h"
#include "exercises/rods/tablerodform.h"

#include <QSet>
#include <QStringList>

namespace rbtest {

// The rods the child sees, by name and row: {"shp4(0)", "shp4(1)"}.
QStringList rodsSeen(const RodForm *w);
// The names of n rods of value t in rows 0..n-1.
QStringList rodNames(int t, int n);
// The sum row as the child reads it: "4 + 4 + 4" (terms and plus signs
// seen, left to right).
QString sumSeen(const RodForm *w);
// The cells of the field that show a number.
QSet<int> numberedCells(const RodForm *w);
// The cells of the field that are not grey with white text.
QSet<int> colouredCells(const RodForm *w);
// How many of the 51 paws the child sees.
int pawsSeen(const RodForm *w);
// The table row as the child sees it: "kies" (K) and the table buttons
// "x 2" .. "x 10" (A .. I), upper case when they can be pressed, lower case
// when disabled, '-' when hidden: "KABCDEFGHI", "k----e----".
QString tableRow(const TableRodForm *w);
// True when `front` is drawn over `back` (two controls of one window).
bool liesOver(const QWidget *front, const QWidget *back);
// 0, t, 2t, ..., 10t.
QSet<int> multiples(int t);

} // namespace rbtest
