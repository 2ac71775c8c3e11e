/*
 * Draws and drives the program's own controls: hand-painted labels, frames, pictures, shapes and
 * lines, plus push buttons and text boxes built on the toolkit's widgets. ControlWidget turns
 * mouse events into signals whose positions go through toTw, and emits clicked only for a left
 * press released inside it. Labels and frames call announceNameChange only when their caption
 * really changes, so screen readers hear the new text. Pictures and button faces share
 * ShownPicture, which loads a face only when it is painted and can drop it again. Control names
 * carry a group index that nameControl writes and controlIndex reads back.
 */
#include "common/ui/controls.h"

#include "common/ui/accessible.h"
#include "common/ui/pictures.h"
#include "common/ui/units.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextCursor>
#include <QTextLayout>

namespace rb {

namespace {

// Every mouse signal of these controls reports its position through this, so all the handlers
// convert alike.
double toTw(double pixels) { return px2tw(pixels); }

// A raised or sunken 3D edge two pixels wide, as push buttons and boxes have.
void drawBevel(QPainter &p, const QRect &r, bool sunken)
{
    // Raised, the edge is light on the outer top-left and dark on the outer bottom-right. Sunken
    // swaps the outer pair and puts the dark line inside, so the face looks pressed in.
    const QColor light(255, 255, 255), midLight(227, 227, 227), shadow(160, 160, 160),
        dark(64, 64, 64);
    const QColor outerTL = sunken ? shadow : light;
    const QColor outerBR = sunken ? light : dark;
    const QColor innerTL = sunken ? dark : midLight;
    const QColor innerBR = sunken ? midLight : shadow;
    // One-pixel lines as filled rectangles: the same pixels, drawn without
    // the line rasteriser (a board paints dozens of buttons at once).
    auto frame = [&](const QRect &q, const QColor &tl, const QColor &br) {
        // The top and left edges stop one pixel short while the bottom and right edges run full
        // length, so the bottom-right colour owns the top-right and bottom-left corners. For a
        // rect 10 pixels wide, the top line covers x 0 to 8 and the right line sits at x 9.
        p.fillRect(QRect(q.left(), q.top(), q.width() - 1, 1), tl);
        p.fillRect(QRect(q.left(), q.top(), 1, q.height() - 1), tl);
        p.fillRect(QRect(q.left(), q.bottom(), q.width(), 1), br);
        p.fillRect(QRect(q.right(), q.top(), 1, q.height()), br);
    };
    frame(r, outerTL, outerBR);
    // The inner ring sits one pixel in, so the bevel is two pixels wide and content must be inset
    // at least 2 pixels, as the callers do.
    frame(r.adjusted(1, 1, -1, -1), innerTL, innerBR);
}

} // namespace

QString memberName(const QString &name, int index)
{
    // Index -1 means a lone control: memberName("Label3", -1) gives "Label3", and
    // memberName("Label3", 37) gives "Label3(37)".
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

// The accessible name is set only while it is empty, so a name the window gave earlier is kept.
// The count starts at one, so a box at index 2 is announced as "antwoord 3".
void nameControl(QWidget *control, const QString &name, int index)
{
    // The index lives in the name ("Label3(37)"): a property of its own would
    // cost every control of a grid a few hundred bytes.
    control->setObjectName(memberName(name, index));
    // A text box asks for an answer, and a screen reader needs a name to
    // tell it from the others: its place in its group ("antwoord 3") until
    // the window names it by what it asks.
    if ((qobject_cast<QLineEdit *>(control) || qobject_cast<QTextEdit *>(control))
        && control->accessibleName().isEmpty())
        control->setAccessibleName(index < 0 ? QStringLiteral("antwoord")
                                             : QStringLiteral("antwoord %1").arg(index + 1));
}

// Reads back the index nameControl wrote, taking the digits between the last "(" and a final ")".
// For "Label3(37)", open is 6, and the slice starts at 7 and is 2 long, giving 37. A name without
// such a suffix, one that begins with "(", or one whose brackets hold no number gives -1.
int controlIndex(const QWidget *control)
{
    const QString name = control->objectName();
    if (!name.endsWith(QLatin1Char(')')))
        return -1;
    const qsizetype open = name.lastIndexOf(QLatin1Char('('));
    if (open <= 0)
        return -1;
    bool ok = false;
    const int index = QStringView(name).mid(open + 1, name.size() - open - 2).toInt(&ok);
    return ok ? index : -1;
}

// A control counts as windowed if it is a toolkit button, a single-line edit or a Frame, or if it
// carries the rbWindowed property, which MultiLineTextBox sets in its constructor.
bool isWindowedControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const Frame *>(w) || w->property("rbWindowed").toBool();
}

// ---------------------------------------------------------------- ControlWidget

ControlWidget::ControlWidget(QWidget *parent) : QWidget(parent)
{
    // Tracking is on so that mouseMoved fires without a button held. With no focus, Tab skips
    // these painted controls.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void ControlWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Accepting the event keeps the move from reaching the parent, so a handler sees only the
    // moves over this control.
    event->accept();
    const QPointF p = event->position();
    emit mouseMoved(event->buttons(), event->modifiers(), toTw(p.x()), toTw(p.y()));
}

void ControlWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Only a left press arms a click; a press of any other button disarms one that was already
    // armed.
    m_pressed = event->button() == Qt::LeftButton;
    const QPointF p = event->position();
    emit mouseDown(event->button(), event->modifiers(), toTw(p.x()), toTw(p.y()));
}

void ControlWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const QPointF p = event->position();
    // A click needs an armed left press and a release that is still inside the widget, so dragging
    // off before letting go cancels it.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(p.toPoint());
    m_pressed = false;
    // A mouseUp handler may delete this control; the guard keeps clicked from being emitted by an
    // object that no longer exists.
    QPointer<ControlWidget> self(this);
    emit mouseUp(event->button(), event->modifiers(), toTw(p.x()), toTw(p.y()));
    if (click && self)
        emit clicked();
}

void ControlWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    // The toolkit delivers press, release, double-click, release. Arming here makes the second
    // release emit clicked as well, so a double click gives clicked, doubleClicked and clicked
    // again.
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        emit doubleClicked();
    }
}

// ---------------------------------------------------------------- Label

Label::Label(QWidget *parent) : ControlWidget(parent) {}

QString Label::displayText(const QString &caption)
{
    QString s = caption;
    // CR LF is replaced before a lone CR, or "\r\n" would become two breaks: "a\r\nb\rc" becomes
    // "a\nb\nc".
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

void Label::setCaption(const QString &caption)
{
    // An unchanged caption returns early, with no resize, no repaint and no NameChanged event for
    // a screen reader to announce again.
    if (caption == m_caption)
        return;
    m_caption = caption;
    if (m_autoSize)
        fitToText();
    update();
    announceNameChange(this);
}

void Label::setBackColor(const QColor &c)
{
    m_back = c;
    update();
}

void Label::setForeColor(const QColor &c)
{
    m_fore = c;
    update();
}

void Label::setTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

void Label::setBorder(bool fixedSingle)
{
    m_border = fixedSingle;
    if (m_autoSize)
        fitToText();
    update();
}

void Label::setAlignment(Qt::Alignment horizontal)
{
    // Vertical flags are dropped; paintEvent always starts the text at the top.
    m_align = horizontal & Qt::AlignHorizontal_Mask;
    update();
}

void Label::setAutoSize(bool on)
{
    // Turning auto-size off keeps the current size; turning it on fits the label at once.
    m_autoSize = on;
    if (on)
        fitToText();
}

void Label::setWholeWords(bool on)
{
    m_wholeWords = on;
    update();
}

void Label::changeEvent(QEvent *event)
{
    // A new font changes the metrics fitToText uses, so an auto-sized label refits; the base
    // handler still runs afterwards.
    if (event->type() == QEvent::FontChange && m_autoSize)
        fitToText();
    QWidget::changeEvent(event);
}

void Label::fitToText()
{
    const QFontMetrics fm(font());
    const QStringList lines = displayText(m_caption).split(QLatin1Char('\n'));
    int w = 0;
    for (const QString &l : lines)
        w = qMax(w, fm.horizontalAdvance(l));
    const int border = m_border ? 2 : 0;
    resize(w + 2 * border, fm.height() * int(lines.size()) + 2 * border);
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A transparent label skips the fill, so what lies behind it shows through around the text.
    if (!m_transparent)
        p.fillRect(rect(), m_back);
    QRect r = rect();
    // The 1-pixel black border is drawn inside the widget, and the text gets a 2-pixel inset.
    if (m_border) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(2, 2, -2, -2);
    }
    // The background and border are still painted for an empty caption.
    if (m_caption.isEmpty())
        return;
    p.setFont(font());
    p.setPen(m_fore);
    // Clipping keeps long text inside the border rather than letting it run past it.
    p.setClipRect(r);
    // Lay out the text line by line so that nothing is collapsed: blanks stay
    // as they are typed, and lines wrap at word boundaries within the width.
    const QStringList paragraphs = displayText(m_caption).split(QLatin1Char('\n'));
    const QFontMetricsF fm(font());
    QTextOption option;
    // In whole-words mode lines break only between words, so a word too long for the width is cut
    // off by the clip. Otherwise such a word is broken anywhere.
    option.setWrapMode(m_wholeWords ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The layout's own alignment stays left; the loop places each line itself from its natural
    // width.
    option.setAlignment(Qt::AlignLeft);
    double y = r.top();
    for (const QString &para : paragraphs) {
        // Painting stops once y reaches the bottom of the text rect, so paragraphs that would
        // start below it are never laid out.
        if (y >= r.bottom())
            break;
        // An empty paragraph is a blank line and still takes one line height.
        if (para.isEmpty()) {
            y += fm.height();
            continue;
        }
        QTextLayout layout(para, font());
        layout.setTextOption(option);
        layout.beginLayout();
        while (true) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            // Each line is as wide as the text rect. line.x() is subtracted when drawing, so x
            // alone decides where the line starts.
            line.setLineWidth(r.width());
            line.setPosition(QPointF(0, 0));
            const double natural = line.naturalTextWidth();
            double x = r.left();
            if (m_align & Qt::AlignHCenter)
                x = r.left() + (r.width() - natural) / 2.0;
            else if (m_align & Qt::AlignRight)
                x = r.right() + 1 - natural;
            line.draw(&p, QPointF(x - line.x(), y));
            // Lines advance by the font's line height, so every text line and every blank line
            // takes the same step.
            y += fm.height();
            if (y >= r.bottom())
                break;
        }
        layout.endLayout();
    }
}

// ---------------------------------------------------------------- ShownPicture

void ShownPicture::set(const QPixmap &pixmap)
{
    // A pixmap set directly has no source to reload from, so clearing the source keeps release()
    // from dropping it.
    m_pixmap = pixmap;
    m_source.clear();
}

// Only the path is stored, and the picture loads on the first get(). A path that pictureExists
// rejects goes on missingPictureList and leaves no source, so get() returns a null pixmap and
// nothing is painted.
void ShownPicture::setSource(const QString &path)
{
    m_pixmap = QPixmap();
    m_source = path;
    if (!pictureExists(path)) {
        missingPictureList().append(path);
        m_source.clear();
    }
}

QPixmap ShownPicture::get() const
{
    // The picture loads on first use and is cached, which is why m_pixmap can be written from a
    // const method. A source that loads as null is tried again at each get().
    if (m_pixmap.isNull() && !m_source.isEmpty())
        m_pixmap = rb::picture(m_source);
    return m_pixmap;
}

void ShownPicture::release()
{
    // Only a pixmap that can be reloaded from its source is dropped; the next get() loads it
    // again.
    if (!m_source.isEmpty())
        m_pixmap = QPixmap();
}

// ---------------------------------------------------------------- Picture

Picture::Picture(QWidget *parent) : ControlWidget(parent) {}

void Picture::setPicture(const QPixmap &pixmap)
{
    m_picture.set(pixmap);
    update();
}

void Picture::setPicture(const QString &family, const QString &member)
{
    // The source path joins family and member with a slash: family "imgbord" and member "imgbord"
    // give "imgbord/imgbord".
    m_picture.setSource(family + QLatin1Char('/') + member);
    update();
}

void Picture::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void Picture::setBox(const QColor &back, bool border)
{
    // The box paints a background under the picture and, with a border, a sunken bevel around it.
    m_box = true;
    m_boxBack = back;
    m_boxBorder = border;
    update();
}

// Uses the same 2-pixel bevel inset as paintEvent, so callers know where the picture lands.
QRect Picture::innerRect() const { return m_box && m_boxBorder ? rect().adjusted(2, 2, -2, -2) : rect(); }

void Picture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    if (m_box) {
        p.fillRect(r, m_boxBack);
        if (m_boxBorder) {
            drawBevel(p, r, true);
            r.adjust(2, 2, -2, -2);
        }
    }
    const QPixmap pixmap = picture();
    // With no picture to show, only the box, if there is one, is painted.
    if (pixmap.isNull())
        return;
    // Smooth scaling is used only when stretching. An unstretched picture is drawn at its own size
    // from the top-left, and whatever passes the widget's edge is cut off.
    p.setRenderHint(QPainter::SmoothPixmapTransform, m_stretch);
    if (m_stretch)
        p.drawPixmap(r, pixmap);
    else
        p.drawPixmap(r.topLeft(), pixmap);
}

// ---------------------------------------------------------------- Frame

Frame::Frame(QWidget *parent) : ControlWidget(parent) {}

void Frame::setBackColor(const QColor &c)
{
    m_back = c;
    update();
}

void Frame::setCaption(const QString &caption)
{
    // As with Label, an unchanged caption neither repaints nor announces.
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
    announceNameChange(this);
}

void Frame::setForeColor(const QColor &c)
{
    m_fore = c;
    update();
}

void Frame::setBorder(bool border)
{
    m_border = border;
    update();
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The background is always filled; with no border, neither the line nor the caption is drawn.
    p.fillRect(rect(), m_back);
    if (!m_border)
        return;
    const QFontMetrics fm(font());
    // With a caption, the frame line starts half a font height down, so it runs through the middle
    // of the caption.
    const int top = m_caption.isEmpty() ? 0 : fm.height() / 2;
    QRect r = rect().adjusted(0, top, -1, -1);
    // An etched line.
    p.setPen(QColor(160, 160, 160));
    // A grey rectangle with a white one one pixel lower and further right gives the etched look.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(QColor(255, 255, 255));
    p.drawRect(r.adjusted(1, 1, 0, 0));
    if (!m_caption.isEmpty()) {
        const QString text = Label::displayText(m_caption);
        // The caption box starts 8 pixels in and is 4 pixels wider than the text. Filling it with
        // the background cuts the frame line behind the caption.
        const QRect tr(8, 0, fm.horizontalAdvance(text) + 4, fm.height());
        p.fillRect(tr, m_back);
        p.setPen(m_fore);
        p.setFont(font());
        p.drawText(tr, Qt::AlignCenter, text);
    }
}

// ---------------------------------------------------------------- Button

Button::Button(QWidget *parent) : QAbstractButton(parent)
{
    setMouseTracking(true);
    // StrongFocus lets buttons take focus by Tab and by click, unlike the painted controls.
    setFocusPolicy(Qt::StrongFocus);
}

// The hint is the current size, so layouts keep the size the design gave.
QSize Button::sizeHint() const { return size(); }

void Button::setGraphical(bool graphical)
{
    m_graphical = graphical;
    update();
}

void Button::setBackColor(const QColor &c)
{
    m_back = c;
    update();
}

void Button::setForeColor(const QColor &c)
{
    m_fore = c;
    update();
}

void Button::setPicture(const QPixmap &pixmap)
{
    m_picture.set(pixmap);
    update();
}

void Button::setFace(const QString &path)
{
    m_picture.setSource(path);
    update();
}

void Button::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter press the button as well. Auto-repeat is ignored, so holding the key down
    // clicks once. A disabled button, or any other key, goes to the base handler.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()
        && isEnabled()) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void Button::mouseMoveEvent(QMouseEvent *event)
{
    // The base handler runs first so its tracking of the pressed state stays intact; the move is
    // then reported in the same form as ControlWidget's.
    QAbstractButton::mouseMoveEvent(event);
    event->accept();
    const QPointF p = event->position();
    emit mouseMoved(event->buttons(), event->modifiers(), toTw(p.x()), toTw(p.y()));
}

void Button::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Checked option buttons stay drawn pressed in.
    const bool sunken = isDown() || isChecked();
    // Only a graphical button uses its own back colour; a standard button has a fixed light grey
    // face.
    const QColor face = m_graphical ? m_back : QColor(240, 240, 240);
    p.fillRect(rect(), face);
    drawBevel(p, rect(), sunken);
    const int shift = sunken ? 1 : 0;
    // Content sits 3 pixels in, past the bevel, and moves one pixel right and down when sunken.
    QRect inner = rect().adjusted(3 + shift, 3 + shift, -3 + shift, -3 + shift);

    // The ampersand is removed rather than drawn, so "&Ok" shows as "Ok".
    const QString caption = Label::displayText(text()).remove(QLatin1Char('&'));
    const QFontMetrics fm(font());
    int captionHeight = 0;
    if (!caption.isEmpty()) {
        // The caption's wrapped height is measured first so that a picture can be placed above it.
        const QRect bound = fm.boundingRect(inner, Qt::AlignHCenter | Qt::TextWordWrap, caption);
        captionHeight = bound.height();
    }
    // A non-graphical button ignores any face it was given.
    const QPixmap pixmap = m_graphical ? picture() : QPixmap();
    if (!pixmap.isNull()) {
        const QSize ps = pixmap.size();
        QPoint at;
        // A picture with no caption is centred. With a caption, it is centred in the space above
        // the caption: an inner height of 60, a caption of 20 and a picture of 30 put it 5 pixels
        // below the inner top. qMax keeps a tall picture from rising above that top.
        if (caption.isEmpty())
            at = QPoint(inner.left() + (inner.width() - ps.width()) / 2,
                        inner.top() + (inner.height() - ps.height()) / 2);
        else
            at = QPoint(inner.left() + (inner.width() - ps.width()) / 2,
                        inner.top() + qMax(0, (inner.height() - captionHeight - ps.height()) / 2));
        // A disabled face is faded to 45 % opacity, and the opacity is reset before the caption is
        // drawn.
        if (!isEnabled())
            p.setOpacity(0.45);
        p.drawPixmap(at, pixmap);
        p.setOpacity(1.0);
    }
    if (!caption.isEmpty()) {
        p.setFont(font());
        p.setPen(isEnabled() ? m_fore : QColor(128, 128, 128));
        if (!pixmap.isNull()) {
            // Next to a picture, the caption is drawn in a strip of its measured height at the
            // bottom of the inner rect.
            const QRect cr(inner.left(), inner.bottom() - captionHeight, inner.width(), captionHeight);
            p.drawText(cr, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);
        } else {
            p.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, caption);
        }
    }
    // Focus is shown by a dotted rectangle 4 pixels in, inside the bevel.
    if (hasFocus()) {
        QPen pen(QColor(0, 0, 0));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    setMouseTracking(true);
    setFrame(true);
    // A disabled box is a display: it keeps the colours of an enabled one.
    setBackColor(palette().color(QPalette::Active, QPalette::Base));
    setForeColor(palette().color(QPalette::Active, QPalette::Text));
}

void TextBox::setBackColor(const QColor &c)
{
    // The colour goes into all three palette groups, so an inactive or disabled box looks the same
    // as an active one.
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, c);
    setPalette(pal);
}

// Read from the active group; the setters keep all the groups equal.
QColor TextBox::backColor() const { return palette().color(QPalette::Active, QPalette::Base); }

void TextBox::setForeColor(const QColor &c)
{
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Text, c);
    setPalette(pal);
}

QColor TextBox::foreColor() const { return palette().color(QPalette::Active, QPalette::Text); }

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    // Emitted after the base handler has placed the cursor, and only for a left-button release
    // inside the box.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TextBox::mouseMoveEvent(QMouseEvent *event)
{
    QLineEdit::mouseMoveEvent(event);
    event->accept();
    const QPointF p = event->position();
    emit mouseMoved(event->buttons(), event->modifiers(), toTw(p.x()), toTw(p.y()));
}

// ---------------------------------------------------------------- MemoBox

MemoBox::MemoBox(QWidget *parent) : TextBox(parent) {}

void MemoBox::paintEvent(QPaintEvent *event)
{
    // While it has focus, the box edits like a normal line edit. Without focus, its text is
    // painted wrapped and centred over several lines inside a sunken bevel.
    if (hasFocus()) {
        TextBox::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.fillRect(rect(), backColor());
    drawBevel(p, rect(), true);
    // The text keeps 4 pixels from the sides and 3 from the top and bottom, inside the 2-pixel
    // bevel, and is clipped there.
    const QRect r = rect().adjusted(4, 3, -4, -3);
    p.setClipRect(r);
    p.setFont(font());
    p.setPen(foreColor());
    p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
}

// ---------------------------------------------------------------- MultiLineTextBox

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QTextEdit(parent)
{
    // Marks the box as windowed for isWindowedControl, which does not test for text edits.
    setProperty("rbWindowed", true);
    // Plain text only, wrapped at the widget's width and never scrolled sideways.
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackColor(palette().color(QPalette::Active, QPalette::Base));
    setForeColor(palette().color(QPalette::Active, QPalette::Text));
    // Every new line the child starts keeps the box's alignment.
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        // Comparing first avoids a format change on every cursor move.
        if (alignment() != m_align)
            setAlignment(m_align);
    });
}

void MultiLineTextBox::setText(const QString &text)
{
    // Both the text as set and the text the document shows are kept, so text() can return the
    // exact string when nothing was edited.
    m_set = text;
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(plain);
    // setPlainText creates new blocks, so the box's alignment is applied to all of them again.
    alignAll();
    m_shown = toPlainText();
}

QString MultiLineTextBox::text() const
{
    const QString now = toPlainText();
    // For example, after setText("a\r\nb") the document shows "a\nb", and text() returns "a\r\nb"
    // until the text is edited. After typing "c" at the end it returns "a\r\nbc", rebuilt from the
    // document.
    if (now == m_shown)
        return m_set;
    QString crlf = now;
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return crlf;
}

void MultiLineTextBox::setTextAlignment(Qt::Alignment horizontal)
{
    // Stored so that the cursor handler keeps new lines in this alignment, and applied to the
    // existing text at once.
    m_align = horizontal;
    alignAll();
}

void MultiLineTextBox::alignAll()
{
    // The box's signals are blocked while its blocks are reformatted.
    const QSignalBlocker block(this);
    QTextCursor cursor(document());
    // Selecting the whole document and merging only the alignment leaves the rest of each block's
    // format alone.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(m_align);
    cursor.mergeBlockFormat(format);
}

void MultiLineTextBox::setBackColor(const QColor &c)
{
    // Uses the same three-group palette as TextBox, so a disabled box keeps its colours.
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, c);
    setPalette(pal);
}

QColor MultiLineTextBox::backColor() const { return palette().color(QPalette::Active, QPalette::Base); }

void MultiLineTextBox::setForeColor(const QColor &c)
{
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Text, c);
    setPalette(pal);
}

QColor MultiLineTextBox::foreColor() const { return palette().color(QPalette::Active, QPalette::Text); }

void MultiLineTextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    // Emitted after the base handler, and only for a left-button release inside the box.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// ---------------------------------------------------------------- Shape

Shape::Shape(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Shape::setKind(Kind kind)
{
    m_kind = kind;
    update();
}

void Shape::setFillColor(const QColor &c)
{
    m_fill = c;
    update();
}

void Shape::setFilled(bool filled)
{
    m_filled = filled;
    update();
}

void Shape::setBorderColor(const QColor &c)
{
    m_border = c;
    update();
}

void Shape::setBorderWidth(int pixels)
{
    // Negative widths become 0, which paints no outline.
    m_borderWidth = qMax(0, pixels);
    update();
}

void Shape::setBorderStyle(Qt::PenStyle style)
{
    m_borderStyle = style;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRectF r = rect();
    // The square kinds use the largest centred square: a 100 by 60 widget gives a 60-pixel square
    // from x 20 to 80.
    if (m_kind == Kind::Square || m_kind == Kind::Circle || m_kind == Kind::RoundedSquare) {
        const double side = qMin(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    // The pen is centred on the path, so insetting by half the width keeps the whole outline
    // inside. A circle with a 4-pixel border in that 60-pixel square is drawn 56 pixels across.
    const double inset = m_borderWidth / 2.0;
    r.adjust(inset, inset, -inset, -inset);
    // An unfilled shape leaves its inside see-through.
    p.setBrush(m_filled ? QBrush(m_fill) : Qt::NoBrush);
    if (m_borderWidth > 0)
        p.setPen(QPen(m_border, m_borderWidth, m_borderStyle));
    else
        p.setPen(Qt::NoPen);
    switch (m_kind) {
    case Kind::Rectangle:
    case Kind::Square:
        p.drawRect(r);
        break;
    case Kind::Oval:
    case Kind::Circle:
        // Only the curved kinds are antialiased; rectangles keep crisp pixel edges.
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(r);
        break;
    case Kind::RoundedRectangle:
    case Kind::RoundedSquare: {
        p.setRenderHint(QPainter::Antialiasing);
        // The corner radius is an eighth of the shorter side, so 80 by 40 gives 5.
        const double radius = qMin(r.width(), r.height()) / 8.0;
        p.drawRoundedRect(r, radius, radius);
        break;
    }
    }
}

// ---------------------------------------------------------------- Line

Line::Line(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Line::setPoints(double x1, double y1, double x2, double y2)
{
    // The points arrive in twips and are stored in pixels, in the parent's coordinates.
    m_p1 = QPointF(x1 / kTwipsPerPixel, y1 / kTwipsPerPixel);
    m_p2 = QPointF(x2 / kTwipsPerPixel, y2 / kTwipsPerPixel);
    // The widget is the line's bounding box, padded on every side by the width plus one, with one
    // more pixel for the far end. Points (0,0) and (10,0) at width 1 give x -2, y -2, 15 by 5.
    const int pad = m_width + 1;
    const QRectF box = QRectF(m_p1, m_p2).normalized();
    setGeometry(QRect(qFloor(box.left()) - pad, qFloor(box.top()) - pad, qCeil(box.width()) + 2 * pad + 1,
                      qCeil(box.height()) + 2 * pad + 1));
    update();
}

void Line::setColor(const QColor &c)
{
    m_color = c;
    update();
}

void Line::setWidth(int pixels)
{
    // The width is at least 1. The geometry is rebuilt because its padding depends on the width,
    // so the stored pixel points are turned back into the twips that setPoints expects.
    m_width = qMax(1, pixels);
    setPoints(m_p1.x() * kTwipsPerPixel, m_p1.y() * kTwipsPerPixel, m_p2.x() * kTwipsPerPixel,
              m_p2.y() * kTwipsPerPixel);
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(m_color, m_width));
    // The points are in the parent's coordinates, so subtracting the widget's position puts them
    // in its own.
    const QPointF origin = pos();
    p.drawLine(m_p1 - origin, m_p2 - origin);
}

} // namespace rb
