/*
 * Builds and styles the controls of a window's design. Every builder except designLine goes
 * through place(), which makes the control a child of the container, names it, sets its geometry
 * from twips and gives it the window's font. The look is applied afterwards, so a font in the look
 * overrides the window's. The style functions apply a whole look to an existing control and return
 * it, so a builder can wrap place() in one expression.
 */
#include "common/ui/design.h"

#include "common/ui/pictures.h"

namespace rb {

namespace {

// The font is taken from container->window(), so a control inside a frame gets the top window's
// font and not the frame's; it is set before any look, so the look's font wins.
template <class C>
C *place(QWidget *container, const DesignName &name, const Tw &at)
{
    C *c = new C(container);
    nameControl(c, name.name, name.index);
    c->setGeometry(twRect(at.left, at.top, at.width, at.height));
    c->setFont(container->window()->font());
    return c;
}

} // namespace

QFont italicFont(const QString &family, double pointSize, bool bold)
{
    QFont f = designFont(family, pointSize, bold);
    f.setItalic(true);
    return f;
}

QString verrassingPath(char set, int member)
{
    // The member is padded to at least two digits with '0': set 'A' and member 7 give
    // "imgverrassingA07", member 12 gives "imgverrassingA12".
    return QStringLiteral("imgverrassing/imgverrassing%1%2").arg(QLatin1Char(set)).arg(member, 2, 10, QLatin1Char('0'));
}

Label *styleLabel(Label *l, const LabelLook &look)
{
    l->setBackColor(look.back);
    l->setForeColor(look.fore);
    if (look.font)
        l->setFont(*look.font);
    l->setAlignment(look.align);
    l->setTransparent(look.transparent);
    l->setBorder(look.border);
    return l;
}

TextBox *styleBox(TextBox *t, const BoxLook &look)
{
    t->setBackColor(look.back);
    t->setForeColor(look.fore);
    if (look.font)
        t->setFont(*look.font);
    t->setAlignment(look.align);
    t->setEnabled(look.enabled);
    return t;
}

Button *styleButton(Button *b, const ButtonLook &look)
{
    // An invalid (default) back colour leaves the button's back colour as it was, and an empty
    // face leaves its face unchanged; a look with neither turns the graphical style off.
    const bool graphical = look.back.isValid() || !look.face.isEmpty();
    b->setGraphical(graphical);
    if (look.back.isValid())
        b->setBackColor(look.back);
    if (!look.face.isEmpty())
        b->setFace(look.face);
    // Caption and tip are always set, so an empty caption or tip in the look clears what the
    // button had.
    b->setCaption(look.caption);
    if (look.font)
        b->setFont(*look.font);
    b->setToolTip(look.tip);
    return b;
}

Label *designLabel(QWidget *container, const DesignName &name, const Tw &at, const LabelLook &look,
                   const QString &caption)
{
    Label *l = styleLabel(place<Label>(container, name, at), look);
    l->setCaption(caption);
    return l;
}

TextBox *designBox(QWidget *container, const DesignName &name, const Tw &at, const BoxLook &look)
{
    return styleBox(place<TextBox>(container, name, at), look);
}

MultiLineTextBox *designMultiLineBox(QWidget *container, const DesignName &name, const Tw &at, const BoxLook &look)
{
    // A multi-line box is a QTextEdit, not a TextBox, so styleBox cannot take it; the same BoxLook
    // fields are applied one by one, with the alignment applied to every line.
    MultiLineTextBox *m = place<MultiLineTextBox>(container, name, at);
    m->setBackColor(look.back);
    m->setForeColor(look.fore);
    if (look.font)
        m->setFont(*look.font);
    m->setTextAlignment(look.align);
    m->setEnabled(look.enabled);
    return m;
}

Button *designButton(QWidget *container, const DesignName &name, const Tw &at, const ButtonLook &look)
{
    return styleButton(place<Button>(container, name, at), look);
}

OptionButton *designOption(QWidget *container, const DesignName &name, const Tw &at, const ButtonLook &look)
{
    OptionButton *b = place<OptionButton>(container, name, at);
    styleButton(b, look);
    // This comes after styleButton, which would leave a plain look non-graphical; the option is
    // always drawn as a push button.
    b->setGraphical(true);
    return b;
}

void designButtons(QWidget *container, std::initializer_list<ButtonRow> rows)
{
    // Every row is made and stored through r.to, in list order; a row with shown false is only
    // hidden afterwards.
    for (const ButtonRow &r : rows) {
        *r.to = designButton(container, r.name, r.at, r.look);
        if (!r.shown)
            (*r.to)->hide();
    }
}

Frame *designFrame(QWidget *container, const DesignName &name, const Tw &at, const FrameLook &look,
                   const QString &caption)
{
    Frame *f = place<Frame>(container, name, at);
    f->setBackColor(look.back);
    f->setForeColor(look.fore);
    if (look.font)
        f->setFont(*look.font);
    f->setBorder(look.border);
    f->setCaption(caption);
    return f;
}

ButtonLook startLook(const QColor &back, const QString &tip)
{
    // The fields go back, face, caption, font, tip: the caption is empty, so only the sign shows
    // on the face.
    return ButtonLook{back, QStringLiteral("imgstart/imgstart"), QString(), std::nullopt, tip};
}

ButtonLook stopLook(const QColor &back, const QString &tip)
{
    return ButtonLook{back, QStringLiteral("imgstop/imgstop"), QString(), std::nullopt, tip};
}

Line *designLine(QWidget *container, const DesignName &name, double x1, double y1, double x2, double y2,
                 const LineLook &look)
{
    // A line is not placed with place(): its geometry follows from its two points, and it gets no
    // font.
    auto *l = new Line(container);
    nameControl(l, name.name, name.index);
    l->setColor(look.color);
    l->setWidth(look.width);
    l->setPoints(x1, y1, x2, y2);
    return l;
}

Picture *designPicture(QWidget *container, const DesignName &name, const Tw &at, const QString &path,
                       bool stretch)
{
    Picture *p = place<Picture>(container, name, at);
    // "imgvelm/imgvelm" splits at the first slash into family "imgvelm" and member "imgvelm";
    // later slashes stay in the member. A path with no slash, or one starting with a slash, sets
    // no picture and leaves the control empty.
    const int slash = path.indexOf(QLatin1Char('/'));
    if (slash > 0)
        p->setPicture(path.left(slash), path.mid(slash + 1));
    p->setStretch(stretch);
    return p;
}

Shape *designShape(QWidget *container, const DesignName &name, const Tw &at, const ShapeLook &look)
{
    Shape *s = place<Shape>(container, name, at);
    s->setKind(look.kind);
    // An invalid fill colour gives an outline only: filling is switched off and the fill colour is
    // left as it was.
    s->setFilled(look.fill.isValid());
    if (look.fill.isValid())
        s->setFillColor(look.fill);
    s->setBorderColor(look.border);
    s->setBorderWidth(look.borderWidth);
    return s;
}

} // namespace rb
