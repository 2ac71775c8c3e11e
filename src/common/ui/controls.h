#pragma once
// The controls that the windows are built of.
//
// Naming: every control's objectName is its design name ("lblbord"). A member
// of an indexed group is named "name(index)" ("Image1(1)", "lbl100veld(42)")
// and carries its index (controlIndex()); the index has meaning, and every
// notification of a member carries it.
//
// Positions and sizes are given in twips relative to the control's container
// (the window or a frame); see units.h.
//
// Mouse moves: every control reports each move of the pointer over it with
// mouseMoved(buttons, modifiers, x, y) (x, y in twips within the control)
// and keeps the move to itself. Shapes and lines take no mouse input: a move
// over them reaches whatever lies below, in the end the window itself.
//
// Colours stay as designed when a control or its window is disabled.

#include <QAbstractButton>
#include <QLineEdit>
#include <QPixmap>
#include <QTextEdit>
#include <QWidget>

namespace rb {

// Sets the design name (and index) of a control.
void nameControl(QWidget *control, const QString &name, int index = -1);
int controlIndex(const QWidget *control);
// "name(index)" or "name".
QString memberName(const QString &name, int index);

// Common base of the lightweight controls (labels, pictures, frames).
class ControlWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ControlWidget(QWidget *parent = nullptr);
    int index() const { return controlIndex(this); }

signals:
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x, double y);
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    void clicked();
    void doubleClicked();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

// A text label. The caption is kept exactly as set (CR LF line breaks,
// leading, trailing and doubled blanks) and drawn as plain text, never as
// rich text. Text is aligned at the top; it wraps at word boundaries within
// the width and is cut off at the bottom edge. A word wider than the label
// is broken anywhere, unless the label keeps words whole: then it stands on
// a line of its own, aligned like the others and clipped at the edges.
class Label : public ControlWidget
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }

    void setBackColor(const QColor &c);
    QColor backColor() const { return m_back; }
    void setForeColor(const QColor &c);
    QColor foreColor() const { return m_fore; }
    // A transparent label shows what lies behind it.
    void setTransparent(bool transparent);
    bool isTransparent() const { return m_transparent; }
    void setBorder(bool fixedSingle);
    bool hasBorder() const { return m_border; }
    // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter.
    void setAlignment(Qt::Alignment horizontal);
    Qt::Alignment alignment() const { return m_align; }
    // Sized to its text: the label takes the width and height of its caption.
    void setAutoSize(bool on);
    // Wraps at blanks only: a word wider than the label is never broken.
    void setWholeWords(bool on);
    bool wholeWords() const { return m_wholeWords; }

    // The caption as drawn (line breaks as '\n').
    static QString displayText(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitToText();
    QString m_caption;
    QColor m_back{255, 255, 255};
    QColor m_fore{0, 0, 0};
    bool m_transparent = false;
    bool m_border = false;
    bool m_autoSize = false;
    bool m_wholeWords = false;
    Qt::Alignment m_align = Qt::AlignLeft;
};

// What a picture or a picture button shows: a picture given decoded, or a
// picture of the program by path ("imgstop/imgstop"), decoded when first
// needed and let go of by release() (a hidden window does so) until needed
// again.
class ShownPicture
{
public:
    void set(const QPixmap &pixmap);
    // An unknown path is noted as a missing picture and shows nothing.
    void setSource(const QString &path);
    QString source() const { return m_source; }
    QPixmap get() const;
    void release();

private:
    mutable QPixmap m_pixmap;
    QString m_source;
};

// A picture as designed: drawn at its own size from the top-left corner
// (or stretched to the control when asked), never changed at run time. A
// picture that carries meaning (a red or a green light) is named for
// assistive technology with setAccessibleName(); see accessible.h.
class Picture : public ControlWidget
{
    Q_OBJECT
public:
    explicit Picture(QWidget *parent = nullptr);
    void setPicture(const QPixmap &pixmap);
    // A picture of the program by family and member (see pictures.h),
    // decoded when it is first drawn or asked for: a picture that starts
    // hidden (a picture cycle, a reward) costs nothing until it is shown.
    void setPicture(const QString &family, const QString &member);
    QPixmap picture() const { return m_picture.get(); }
    // A hidden window lets go of its pictures of the program; they are
    // decoded again when next drawn or asked for.
    void releasePicture() { m_picture.release(); }
    void setStretch(bool stretch);
    // A picture box draws a back colour and an inset border behind its picture.
    void setBox(const QColor &back, bool border);
    // The inner area of a picture box (inside its border), in its pixels;
    // the whole control for a plain picture. What a picture box holds is
    // placed from the inner area's top-left corner.
    QRect innerRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ShownPicture m_picture;
    bool m_stretch = false;
    bool m_box = false;
    bool m_boxBorder = false;
    QColor m_boxBack;
};

// A container with a back colour and an optional caption; the controls it
// holds are placed relative to it.
class Frame : public ControlWidget
{
    Q_OBJECT
public:
    explicit Frame(QWidget *parent = nullptr);
    void setBackColor(const QColor &c);
    QColor backColor() const { return m_back; }
    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }
    // The colour of the caption.
    void setForeColor(const QColor &c);
    QColor foreColor() const { return m_fore; }
    void setBorder(bool border);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_back{240, 240, 240};
    QColor m_fore{0, 0, 0};
    QString m_caption;
    bool m_border = true;
};

// A push button. In the graphical style it shows its back colour and a
// picture face, with its caption (if any) under the face; in the plain style
// it shows neither. Enter and the space bar press it when it has the focus.
class Button : public QAbstractButton
{
    Q_OBJECT
public:
    explicit Button(QWidget *parent = nullptr);
    int index() const { return controlIndex(this); }

    void setCaption(const QString &caption) { setText(caption); }
    QString caption() const { return text(); }
    void setGraphical(bool graphical);
    bool isGraphical() const { return m_graphical; }
    void setBackColor(const QColor &c);
    QColor backColor() const { return m_back; }
    void setForeColor(const QColor &c);
    void setPicture(const QPixmap &pixmap);
    // A picture of the program ("imgstop/imgstop"), decoded when first drawn
    // or asked for, and let go of while the window is hidden.
    void setFace(const QString &path);
    void setPicture(const QString &family, const QString &member) { setFace(family + QLatin1Char('/') + member); }
    // The picture of the program on the face, or nothing.
    QString face() const { return m_picture.source(); }
    QPixmap picture() const { return m_picture.get(); }
    void releasePicture() { m_picture.release(); }

    QSize sizeHint() const override;

signals:
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x, double y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool m_graphical = false;
    QColor m_back{240, 240, 240};
    QColor m_fore{0, 0, 0};
    ShownPicture m_picture;
};

// A single-line text box. clicked() reports a click in it; textChanged()
// reports every change, also a change made by the program. A disabled box is
// a read-only display and keeps its colours.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
    int index() const { return controlIndex(this); }
    void setBackColor(const QColor &c);
    QColor backColor() const;
    void setForeColor(const QColor &c);
    QColor foreColor() const;

signals:
    void clicked();
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x, double y);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

// A description panel: a text box that shows its text word-wrapped within
// its width and centred when it does not have the focus, and edits it as one
// line when it has. It keeps the mouse moves over it to itself, as every
// text box does. (For text a child edits over several lines, see
// MultiLineTextBox.)
class MemoBox : public TextBox
{
    Q_OBJECT
public:
    explicit MemoBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A multi-line text box: lines wrap at word boundaries and are aligned as
// set (left, centred or right). text() gives back exactly what the program
// set, CR LF line breaks included, until the child edits it; after an edit
// it gives the child's text with CR LF line breaks. clicked() reports a
// click in it; textChanged() reports every change.
class MultiLineTextBox : public QTextEdit
{
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);
    int index() const { return controlIndex(this); }
    void setText(const QString &text);
    QString text() const;
    // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter, for every line.
    void setTextAlignment(Qt::Alignment horizontal);
    Qt::Alignment textAlignment() const { return m_align; }
    void setBackColor(const QColor &c);
    QColor backColor() const;
    void setForeColor(const QColor &c);
    QColor foreColor() const;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void alignAll();
    QString m_set;   // the text as the program set it
    QString m_shown; // the same text as the editor holds it
    Qt::Alignment m_align = Qt::AlignLeft;
};

// A filled shape. It lies behind the controls it holds and takes no mouse
// input.
class Shape : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
    explicit Shape(QWidget *parent = nullptr);
    void setKind(Kind kind);
    void setFillColor(const QColor &c);
    QColor fillColor() const { return m_fill; }
    void setFilled(bool filled);
    void setBorderColor(const QColor &c);
    QColor borderColor() const { return m_border; }
    void setBorderWidth(int pixels);
    // Qt::SolidLine (the default), Qt::DashLine, Qt::DotLine ...
    void setBorderStyle(Qt::PenStyle style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind = Kind::Rectangle;
    Qt::PenStyle m_borderStyle = Qt::SolidLine;
    QColor m_fill{0, 0, 0};
    bool m_filled = true;
    QColor m_border{0, 0, 0};
    int m_borderWidth = 1;
};

// A straight line between two points (twips, in its container). It lies in
// front of what it strikes and takes no mouse input.
class Line : public QWidget
{
    Q_OBJECT
public:
    explicit Line(QWidget *parent = nullptr);
    void setPoints(double x1, double y1, double x2, double y2);
    void setColor(const QColor &c);
    QColor color() const { return m_color; }
    void setWidth(int pixels);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointF m_p1, m_p2; // pixels, in the container
    QColor m_color{0, 0, 0};
    int m_width = 1;
};

// True for the controls that always lie in front of labels, pictures,
// shapes and lines (push buttons, text boxes, frames).
bool isWindowedControl(const QWidget *w);

} // namespace rb
