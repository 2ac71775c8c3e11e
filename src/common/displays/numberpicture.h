#pragma once
// The number picture ("getalbeeld"): two frames of 2 x 5 outlined cells, one
// for the upper group and one for the lower group of a window, and forty
// figure places:
//   places 0..9    the upper frame,  place k in column k / 2, row k % 2;
//   places 10..19  the lower frame,  the same geometry;
//   places 20..29  the upper loose figures, scattered on the window's right;
//   places 30..39  the lower loose figures.
// A frame fills column by column, the top cell of a column first. Every place
// shows one fixed figure: the upper group runs 0, 1, 2 ... and the lower
// group 9, 8, 7 ..., so the n figures that stand loose are the n figures that
// the ordered picture shows. Nothing ever moves: showing a count only makes
// pre-placed places visible. Two red lines divide the window into an upper,
// a middle and a lower band.
//
// Used by the comparing window and the two make-equal windows; they differ
// only in where nine of the loose figures lie.

#include "common/ui/controls.h"

#include <QList>
#include <QPointF>

namespace rb {

class NumberPicture
{
public:
    // Which table of loose positions the window uses.
    enum class Loose { Comparing, MakingEqual };

    // Makes the frames, cells, places and lines on `window`, in this order.
    // The frame places start hidden, the loose places shown.
    NumberPicture(QWidget *window, Loose loose);

    Frame *Frame1 = nullptr;
    Frame *Frame2 = nullptr;
    QList<Shape *> shpwaarde;   // 0..19
    QList<Picture *> imgwaarde; // 0..39
    Line *Line1 = nullptr;
    Line *Line2 = nullptr;

    // The figure (0..9) a place shows.
    static int figureOf(int place);
    // Where a loose place (20..39) lies on the window, in twips.
    static QPointF looseAt(Loose loose, int place);
    // Where a frame place (0..19) lies in its frame, in twips.
    static QPointF placeAt(int place);
    // Where a cell (0..19) lies in its frame, in twips; the two frames differ.
    static QPointF cellAt(int cell);

    // Shows the first n loose figures of a group (n is clamped to 0..10).
    void toonlosboven(int n);
    void toonlosonder(int n);
    // Shows the first n places of a group's frame; hides nothing.
    void toonbeeldboven(int n);
    void toonbeeldonder(int n);
    // Hides the loose figures of a group.
    void verbergfigurenboven();
    void verbergfigurenonder();
    // Hides the places of a group's frame.
    void verbergbeeldboven();
    void verbergbeeldonder();
    // Hides all forty places, in index order.
    void verbergalles();

private:
    void setShown(int first, int count, bool shown);
};

// The window's digit buttons beside the two number pictures: hides the upper
// row from its lowest digit up, then the lower row likewise.
void verbergtelknoppen(const QList<Button *> &upper, const QList<Button *> &lower);
// Shows a row of digit buttons, lowest first.
void toontelknoppen(const QList<Button *> &row);

} // namespace rb
