#pragma once
// The hundred field: the numbers 1 to 100 in ten rows of ten, with one more
// cell for 0 above the tens column. Every cell is a member of an indexed
// group whose index is its number, so a click or a mouse move on a cell
// reports the number directly.
//
// Cell n (1..100) lies in column (n - 1) mod 10 and row (n - 1) div 10; with
// cell 1 at (L1, T1) and the pitch (dx, dy) it lies at
// (L1 + dx * column, T1 + dy * row). Cell 0 lies directly above cell 10.
// The axes are the cells 0 to 10 and 20, 30, ..., 100.
//
// Two builds:
// - option buttons optveld(0..200): 101 number cells (blue numbers on the
//   base colour) and 100 blank covers; cover 100 + n lies on cell n for the
//   81 inner cells, in a header row above cells 1..9 and in a column right of
//   the tens (the last two never seen). All 201 are one exclusive group:
//   a click chooses a member and reports its index, the routines release
//   silently.
// - labels lbl100veld(0..100) inside a frame: bordered grey cells with white
//   numbers, captions written by the window.

#include "common/ui/controls.h"
#include "common/ui/design.h"
#include "common/ui/optionbutton.h"

#include <QList>
#include <QObject>

namespace rb {

class HundredField : public QObject
{
    Q_OBJECT
public:
    enum class Numbers { None, Axes, All };

    static constexpr int kCells = 101;  // 0..100
    static constexpr int kMembers = 201; // option build: cells and covers

    // The colour of every option cell and cover, (128, 255, 255).
    static QColor baseColor() { return QColor(128, 255, 255); }
    // The design colour of a label cell, (128, 128, 128).
    static QColor greyColor() { return QColor(128, 128, 128); }

    static bool isAxis(int n);
    // Place of cell n (twips, in the container).
    static QPointF place(int n, double left1, double top1, double dx, double dy);

    // The option-button build in `container` (usually the window), cell 1 at
    // (left1, top1). Every member visible, nothing chosen.
    static HundredField *makeOptionField(QWidget *container, double left1, double top1);
    // The label build in `frame`, cell 1 at (left1, top1), numbered as asked.
    static HundredField *makeLabelField(QWidget *frame, double left1, double top1, Numbers numbers);
    // A label build of other cells: their name, size, pitch and look.
    struct LabelCells
    {
        const char *name = "lbl100veld";
        double width = 555, height = 495, pitch = 480;
        LabelLook look{};
    };
    static HundredField *makeLabelField(QWidget *frame, double left1, double top1, Numbers numbers,
                                        const LabelCells &cells);

    bool isOptionBuild() const { return !m_options.isEmpty(); }

    // Cell n, 0..100 (null outside).
    QWidget *cell(int n) const;
    // Option build: member i, 0..200 (null outside or in the label build).
    OptionButton *member(int i) const;
    // Label build: cell n (null outside or in the option build).
    Label *label(int n) const;

    QString caption(int n) const;
    void setCaption(int n, const QString &caption); // label build
    QColor backColor(int n) const;
    void setBackColor(int n, const QColor &c);
    // Every cell 0..100 gets this back colour.
    void paintAll(const QColor &c);
    // Label build: every cell its number, only the axes, or none at all.
    void number(Numbers numbers);
    // Every cell gets this font.
    void setCellFont(const QFont &font);

    // Option build. Every cell back to the base colour and released (covers
    // untouched).
    void herstelveld();
    // Every cover hidden and released: the whole field shows its numbers.
    void verwijderdekking();
    // The 81 covers on the inner cells shown (released), the others hidden:
    // only the axes show their numbers.
    void dekveld();
    // The chosen member's index, or -1.
    int chosenIndex() const;

signals:
    // A click on member `index` (a cell, or in the option build a cover).
    void clicked(int index);
    // A mouse move over member `index` (position in twips within the member).
    void mouseMoved(int index, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x, double y);

private:
    explicit HundredField(QObject *parent);
    QList<OptionButton *> m_options;
    QList<Label *> m_labels;
};

// The hover distance hint: the number on the hovered cell minus the number on
// the start cell, written into `hint` in decimal (a minus sign directly before
// the digits when negative). When a caption does not read as a number the
// hint keeps its text.
void toonafstand(const HundredField &field, int startCell, int hoveredCell, Label *hint);

// A difference in its shortest decimal form: "-5", "12", "0", "2,5".
QString afstandtekst(double difference);

} // namespace rb
