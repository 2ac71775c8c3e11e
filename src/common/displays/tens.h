#pragma once
// Tens and units drawn as the child sees them: a column of tens bars and a
// row of unit cells under it. (The small reward figures of the tens windows
// are reward pictures: see rewards.h.)
//
// Tens bars. A column of labels, one label per bar of ten, bar 0 at the top.
// toontientallen(bars, n) shows every bar of the column: the top n orange
// with "10", the others white and blank. Every call rewrites every bar, so
// nothing of an earlier count shows through. verbergstaven() hides the
// column (colours and captions stay) and gives the window's number box its
// resting colour and an empty text.
//
// Unit cells. A row of ten labels, cell 0 at the left. tooneenheden(cells, n)
// for n from 1 to 9 shows all ten: the first n silver with "1", the others
// white and blank; any other n changes nothing at all. verbergeenheden()
// hides the row (colours and captions stay).
//
// The routines act only on the controls they are given; a window keeps its
// own groups (any number of bars, any place) and calls them from its
// handlers. The make...() helpers build the groups with the look of the
// window designs; a window that lays them out differently can build its own
// labels and still use the routines.

#include "common/ui/controls.h"

#include <QList>

namespace rb {

// The colours of the displays.
inline QColor tensBarColor() { return QColor(255, 128, 0); }     // a counted bar
inline QColor unitCellColor() { return QColor(192, 192, 192); }  // a counted unit
inline QColor emptyPlaceColor() { return QColor(255, 255, 255); } // a bar or cell not counted
// The resting colour of the number box (txtaantalT) of the tens windows.
inline QColor numberBoxColor() { return QColor(255, 192, 128); }

// ------------------------------------------------------------ building

// Makes a column of `count` tens bars in `container`, named name(0) ..
// name(count - 1): bar i at (left, top + i * pitch), width x height twips.
// Each bar as designed: caption "10", orange, a single black border, caption
// centred, hidden. Call it where the design lists the column (controls made
// earlier lie in front).
QList<Label *> makeTensBars(QWidget *container, const QString &name, int count, double left, double top,
                            double width, double height, double pitch);

// Makes a row of unit cells in `container`, named name(0) .. name(n - 1)
// for the n Lefts given: cell i at (lefts[i], top), width x height twips.
// Each cell as designed: caption "1", white, a single black border, caption
// centred, hidden.
QList<Label *> makeUnitCells(QWidget *container, const QString &name, const QList<double> &lefts, double top,
                             double width, double height);

// ------------------------------------------------------------ tens bars

// Shows all bars of the column; bar i is counted (orange, "10") when i < n
// and empty (white, "") otherwise. n below 0 counts as 0 and n above the
// column's length counts every bar.
void toontientallen(const QList<Label *> &bars, int n);

// Hides every bar (their colours and captions stay). When a number box is
// given it gets the colour numberBoxColor() and then the text "".
void verbergstaven(const QList<Label *> &bars, TextBox *numberBox = nullptr);

// ------------------------------------------------------------ unit cells

// For n from 1 to 9: shows every cell, then cell i is counted (silver, "1")
// when i < n and empty (white, "") otherwise. Any other n changes nothing.
void tooneenheden(const QList<Label *> &cells, int n);

// Hides every cell (their colours and captions stay).
void verbergeenheden(const QList<Label *> &cells);

} // namespace rb
