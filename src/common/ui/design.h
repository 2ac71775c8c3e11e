#pragma once
// Writing a window's design: one builder per kind of control, each placed at
// left, top, width, height in twips and given its look in one go.
//
// The way to lay out a group of controls is a row table: a struct per row,
// an array of rows, one loop over the builder:
//
//     struct Row { const char *name; Tw at; const char *caption; };
//     const Row rows[] = {{"lblgetal1", {2400, 120, 1335, 615}, ""},
//                         {"lblmin", {3840, 120, 1335, 615}, "-"}};
//     const LabelLook band{kBand, white(), designFont("Arial", 27.75), Qt::AlignHCenter};
//     for (const Row &r : rows)
//         designLabel(this, r.name, r.at, band, QString::fromUtf8(r.caption));
//
// A look lists its fields in order and may stop early: the fields left out
// keep their defaults (every field has one, so that -Wextra stays quiet).
//
// A member of an indexed group is named with its index: {"lblteken", i}.
// Controls are made in the order the design lists them (see form.h for the
// stacking that follows from it); a builder returns the control, so that a
// row that starts hidden says so: designLabel(...)->hide().

#include "common/ui/controls.h"
#include "common/ui/fonts.h"
#include "common/ui/optionbutton.h"
#include "common/ui/units.h"

#include <QFont>
#include <optional>

namespace rb {

// Where a control lies in its container, in twips.
struct Tw
{
    double left = 0, top = 0, width = 0, height = 0;
};

// A control's design name, with its index for a member of an indexed group.
struct DesignName
{
    DesignName(const char *n) : name(QString::fromLatin1(n)) {}
    DesignName(const QString &n) : name(n) {}
    DesignName(const char *n, int i) : name(QString::fromLatin1(n)), index(i) {}
    DesignName(const QString &n, int i) : name(n), index(i) {}
    QString name;
    int index = -1;
};

// How a label looks. Without a font it keeps the window's.
struct LabelLook
{
    QColor back{255, 255, 255};
    QColor fore{0, 0, 0};
    std::optional<QFont> font{};
    Qt::Alignment align = Qt::AlignLeft;
    bool transparent = false;
    bool border = false;
};

// How a text box looks; a disabled box is a display that keeps its colours.
struct BoxLook
{
    QColor back{255, 255, 255};
    QColor fore{0, 0, 0};
    std::optional<QFont> font{};
    Qt::Alignment align = Qt::AlignLeft;
    bool enabled = true;
};

// How a push button looks. With a back colour or a face it is graphical:
// the back colour, the face picture ("imgstart/imgstart", see pictures.h)
// and its caption under the face. The tip is the button's description,
// shown on hovering and read by assistive technology; a button with a face
// and no caption should have one.
struct ButtonLook
{
    QColor back{};
    QString face{};
    QString caption{};
    std::optional<QFont> font{};
    QString tip{};
};

// The design fonts in italics.
QFont italicFont(const QString &family, double pointSize, bool bold = false);

// The builders. A control lies in `container` (a window or a frame); its
// font is the window's unless the look gives one.
Label *designLabel(QWidget *container, const DesignName &name, const Tw &at, const LabelLook &look,
                   const QString &caption = QString());
TextBox *designBox(QWidget *container, const DesignName &name, const Tw &at, const BoxLook &look);
// A multi-line text box with the look of a text box (its alignment centres
// or aligns its lines).
MultiLineTextBox *designMultiLineBox(QWidget *container, const DesignName &name, const Tw &at, const BoxLook &look);
Button *designButton(QWidget *container, const DesignName &name, const Tw &at, const ButtonLook &look);
// An option button drawn as a push button (see optionbutton.h); the option
// buttons of one container form one group.
OptionButton *designOption(QWidget *container, const DesignName &name, const Tw &at, const ButtonLook &look);
// A row of push buttons, made in the order listed. Each row says where the
// made button is kept, its name, place and look, and whether it starts
// shown:
//
//     designButtons(this, {{&cmdstart, "cmdstart", {4155, 6720, 1215, 735}, startLook(kStart, "START")},
//                          {&cmdnieuw, "cmdnieuw", {5685, 6720, 1215, 735}, nieuw, false}});
struct ButtonRow
{
    Button **to;
    DesignName name;
    Tw at;
    ButtonLook look;
    bool shown = true;
};
void designButtons(QWidget *container, std::initializer_list<ButtonRow> rows);
// How a frame looks. Without a font it keeps the window's.
struct FrameLook
{
    QColor back{240, 240, 240};
    QColor fore{0, 0, 0}; // the caption's colour
    std::optional<QFont> font{};
    bool border = true;
};
// A frame: a container with a back colour and an optional caption; the
// controls it holds are placed relative to it.
Frame *designFrame(QWidget *container, const DesignName &name, const Tw &at, const FrameLook &look = {},
                   const QString &caption = QString());
// The START and STOP signs: a graphical button in the given back colour with
// the sign as its face and no caption. The tip is the design's description,
// empty where the design has none (assistive technology then reads the sign).
ButtonLook startLook(const QColor &back, const QString &tip = QString());
ButtonLook stopLook(const QColor &back, const QString &tip = QString());
// A line from (x1, y1) to (x2, y2), in twips within its container.
struct LineLook
{
    QColor color{0, 0, 0};
    int width = 1;
};
Line *designLine(QWidget *container, const DesignName &name, double x1, double y1, double x2, double y2,
                 const LineLook &look);
// A picture of the program ("imgvelm/imgvelm"), decoded when first shown.
Picture *designPicture(QWidget *container, const DesignName &name, const Tw &at, const QString &picture,
                       bool stretch = false);
// A rectangle, rounded or not, filled or only outlined.
struct ShapeLook
{
    QColor fill{};           // invalid: not filled
    QColor border{0, 0, 0};
    int borderWidth = 1;
    Shape::Kind kind = Shape::Kind::Rectangle;
};
Shape *designShape(QWidget *container, const DesignName &name, const Tw &at, const ShapeLook &look);

// The path of a reward picture of the imgverrassing family, for
// designPicture and ButtonLook::face: verrassingPath('A', 7) is
// "imgverrassing/imgverrassingA07" (see verrassing() in pictures.h).
QString verrassingPath(char set, int member);

// The look of an existing control changed as a whole.
Label *styleLabel(Label *l, const LabelLook &look);
TextBox *styleBox(TextBox *t, const BoxLook &look);
Button *styleButton(Button *b, const ButtonLook &look);

} // namespace rb
