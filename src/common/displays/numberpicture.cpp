/*
 * Builds the number picture on a window. It makes two silver frames, each with ten bordered cells,
 * and 40 figure pictures. Pictures 0..9 sit in Frame1 and 10..19 in Frame2 at fixed grid places,
 * and 20..39 sit loose on the window. A Loose value picks between two tables for where the loose
 * ones go. It also draws two blue lines across the window. The show and hide routines each act on
 * one block of ten pictures, or on all forty at once.
 */
#include "common/displays/numberpicture.h"

#include "common/ui/design.h"

#include <QtGlobal>

namespace rb {

namespace {

// Five columns: k / 2 picks the column, an even k is the upper row (720) and an odd k the lower
// row (1680). For example place 7 lands at (3960, 1680).
const int kPlaceLeft[5] = {240, 1440, 2640, 3960, 5160};
const int kCellLeftUpper[5] = {120, 1350, 2580, 3810, 5040};
// The lower frame's cells use slightly different column lefts from the upper frame's cells.
const int kCellLeftLower[5] = {120, 1320, 2520, 3840, 5040};

struct LoosePlace
{
    int left, top;         // the comparing window
    int equalLeft, equalTop; // the make-equal windows
};
// Places 20..39.
const LoosePlace kLoose[20] = {
    {8760, 720, 8760, 720},    {9960, 1560, 9960, 1560},  {10200, 120, 11040, 720}, {9600, 240, 9960, 600},
    {10440, 960, 10440, 960},  {8880, 1800, 8880, 1800},  {8040, 1320, 8040, 1320}, {7680, 480, 7680, 720},
    {10800, 1680, 10800, 1680}, {9600, 960, 9360, 1200},  {8520, 7200, 8520, 6840}, {11040, 6360, 11160, 6360},
    {9480, 5640, 9480, 5640},  {7920, 6480, 7920, 6240},  {9600, 7200, 9720, 6840}, {8880, 6240, 8880, 6240},
    {8520, 5520, 8520, 5520},  {11040, 5640, 11040, 5640}, {10560, 6960, 10680, 6720}, {10080, 6000, 10080, 6000},
};

} // namespace

int NumberPicture::figureOf(int place)
{
    // Inside odd tens (10..19, 30..39) the figure order runs backwards. Place 13 shows figure 6,
    // while place 23 shows figure 3.
    const int k = place % 10;
    const bool lower = (place / 10) % 2 == 1;
    return lower ? 9 - k : k;
}

QPointF NumberPicture::looseAt(Loose loose, int place)
{
    // The place is clamped to 20..39 so the index stays in the 20-entry table; any place below 20
    // reads the entry for place 20.
    const LoosePlace &p = kLoose[qBound(20, place, 39) - 20];
    return loose == Loose::Comparing ? QPointF(p.left, p.top) : QPointF(p.equalLeft, p.equalTop);
}

QPointF NumberPicture::placeAt(int place)
{
    // The tens digit is ignored, so places 3 and 13 share a position, each inside its own frame.
    const int k = place % 10;
    return QPointF(kPlaceLeft[k / 2], k % 2 == 0 ? 720 : 1680);
}

QPointF NumberPicture::cellAt(int cell)
{
    const int k = cell % 10;
    // For example cell 15 uses the lower table at column 2 and top 1560, which gives (2520, 1560).
    const int *lefts = cell < 10 ? kCellLeftUpper : kCellLeftLower;
    return QPointF(lefts[k / 2], k % 2 == 0 ? 600 : 1560);
}

NumberPicture::NumberPicture(QWidget *window, Loose loose)
{
    const QColor silver = bgr(0xC0C0C0);
    const QColor cellBorder = bgr(0xC00000);
    const double frameTops[2] = {120, 5280};
    // The frames are built first because the cells and the grid pictures are placed inside them.
    for (int f = 0; f < 2; ++f) {
        Frame *frame = new Frame(window);
        nameControl(frame, f == 0 ? QStringLiteral("Frame1") : QStringLiteral("Frame2"));
        frame->setGeometry(twRect(120, frameTops[f], 6015, 2535));
        frame->setFont(window->font());
        frame->setBackColor(silver);
        frame->setCaption(QStringLiteral("getalbeeld"));
        (f == 0 ? Frame1 : Frame2) = frame;
    }
    for (int i = 0; i < 20; ++i) {
        const QPointF at = cellAt(i);
        shpwaarde.append(designShape(i < 10 ? Frame1 : Frame2, {"shpwaarde", i}, {at.x(), at.y(), 735, 735},
                                     ShapeLook{QColor(), cellBorder, 3}));
    }
    for (int i = 0; i < 40; ++i) {
        QWidget *container = i < 10 ? Frame1 : i < 20 ? Frame2 : window;
        const QPointF at = i < 20 ? placeAt(i) : looseAt(loose, i);
        Picture *p = designPicture(container, {"imgwaarde", i}, {at.x(), at.y(), 480, 480},
                                   QStringLiteral("imgfiguur/imgfiguur%1").arg(figureOf(i)));
        p->setAccessibleName(QStringLiteral("figuur"));
        // Grid pictures start hidden and loose pictures start shown.
        p->setVisible(i >= 20);
        imgwaarde.append(p);
    }
    const double lineY[2] = {3000, 4920};
    for (int l = 0; l < 2; ++l) {
        Line *line = new Line(window);
        nameControl(line, l == 0 ? QStringLiteral("Line1") : QStringLiteral("Line2"));
        line->setColor(bgr(0x0000FF));
        line->setWidth(5);
        // The lines run across the window at 3000 and 4920, in the gap between Frame1 (ending at
        // 2655) and Frame2 (starting at 5280).
        line->setPoints(0, lineY[l], 11880, lineY[l]);
        (l == 0 ? Line1 : Line2) = line;
    }
}

void NumberPicture::setShown(int first, int count, bool shown)
{
    // The count is clamped to 0..10, so a call can never reach past its own block of ten;
    // toonlosboven(12) still shows only 20..29.
    for (int i = first; i < first + qBound(0, count, 10); ++i)
        imgwaarde[i]->setVisible(shown);
}

// Each routine below works on one block: 20 upper loose, 30 lower loose, 0 upper grid, 10 lower
// grid.
void NumberPicture::toonlosboven(int n) { setShown(20, n, true); }
void NumberPicture::toonlosonder(int n) { setShown(30, n, true); }
void NumberPicture::toonbeeldboven(int n) { setShown(0, n, true); }
void NumberPicture::toonbeeldonder(int n) { setShown(10, n, true); }
void NumberPicture::verbergfigurenboven() { setShown(20, 10, false); }
void NumberPicture::verbergfigurenonder() { setShown(30, 10, false); }
void NumberPicture::verbergbeeldboven() { setShown(0, 10, false); }
void NumberPicture::verbergbeeldonder() { setShown(10, 10, false); }
void NumberPicture::verbergalles()
{
    for (Picture *p : imgwaarde)
        p->setVisible(false);
}

void verbergtelknoppen(const QList<Button *> &upper, const QList<Button *> &lower)
{
    // Both rows are hidden with no check; an empty list does nothing.
    for (Button *b : upper)
        b->setVisible(false);
    for (Button *b : lower)
        b->setVisible(false);
}

void toontelknoppen(const QList<Button *> &row)
{
    for (Button *b : row)
        b->setVisible(true);
}

} // namespace rb
