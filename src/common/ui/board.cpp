/*
 * Builds and drives a choice board: a cycle of pictures that steps on each click, exercise buttons
 * that open their window and switch the board's buttons off, and a description panel that mouse
 * moves over a described control write into. Exercise buttons are registered by name in m_buttons,
 * and switchButtons looks up there every name that setSwitchable gave. The handlers that describe
 * connects read lblbord when the mouse moves, so makePanel must have run before then.
 */
#include "common/ui/board.h"

#include "common/ui/design.h"
#include "common/ui/fonts.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"

namespace rb {

PictureCycle::PictureCycle(QList<Picture *> pictures, QObject *parent)
    : QObject(parent), m_pictures(std::move(pictures))
{
    // Only the first picture starts visible. Each click handler captures its own index by value,
    // so a picture always advances from itself.
    for (int i = 0; i < m_pictures.size(); ++i) {
        m_pictures[i]->setVisible(i == 0);
        connect(m_pictures[i], &ControlWidget::clicked, this, [this, i] { clickOn(i); });
    }
}

void PictureCycle::clickOn(int i)
{
    // Out-of-range indexes do nothing, which also covers an empty cycle. With six pictures, a
    // click on the last one (5) hides it and shows picture 0.
    if (i < 0 || i >= m_pictures.size())
        return;
    m_pictures[i]->setVisible(false);
    m_pictures[(i + 1) % m_pictures.size()]->setVisible(true);
}

int PictureCycle::visibleIndex() const
{
    // Visibility is checked against each picture's parent, so the answer holds while the board
    // itself is hidden; -1 means none is shown.
    for (int i = 0; i < m_pictures.size(); ++i)
        if (m_pictures[i]->isVisibleTo(m_pictures[i]->parentWidget()))
            return i;
    return -1;
}

void Board::openoefening(const QString &target)
{
    // A target the program's registry does not know gives no window, and the board is left as it
    // is.
    Form *window = program().form(target);
    if (!window)
        return;
    // The exercise is shown before the board hides. The board's buttons are switched off last and
    // stay off until toonknoppen runs again, as Form_Load and Form_Activate do.
    window->showForm();
    program().setMainEnabled(false);
    hideForm();
    verbergknoppen();
}

void Board::setSwitchable(const QStringList &names, Switching how)
{
    m_switchable = names;
    m_switching = how;
}

void Board::switchButtons(bool on)
{
    // Names without a registered button are skipped. Hide toggles visibility and Disable toggles
    // the enabled state, never both.
    for (const QString &name : std::as_const(m_switchable)) {
        if (Button *b = m_buttons.value(name)) {
            if (m_switching == Switching::Hide)
                b->setVisible(on);
            else
                b->setEnabled(on);
        }
    }
}

void Board::verbergknoppen() { switchButtons(false); }

void Board::toonknoppen() { switchButtons(true); }

void Board::Form_Load()
{
    // Both load and activation switch the buttons back on, undoing what openoefening switched off.
    centreer();
    toonknoppen();
}

void Board::Form_Activate()
{
    centreer();
    toonknoppen();
}

void Board::leaveFor(const QString &target, bool mainEnabled)
{
    // Unlike openoefening, the target is shown through the program by name, and the caller chooses
    // the main window's state.
    program().showForm(target);
    program().setMainEnabled(mainEnabled);
    hideForm();
}

void Board::makeCycle(const Place (&places)[6])
{
    QList<Picture *> pictures;
    for (const Place &c : places) {
        // Each picture's face is its table name under imgwissel, so the picture with table name
        // "a" loads "imgwissel/a".
        const QString name = QString::fromLatin1(c.name);
        pictures.append(designPicture(this, name, {double(c.left), double(c.top), double(c.width), double(c.height)},
                                      QStringLiteral("imgwissel/") + name));
    }
    // The cycle is parented to the board, which owns it.
    m_cycle = new PictureCycle(pictures, this);
}

void Board::makePanel()
{
    lblbord = designLabel(this, "lblbord", {5880, 360, 4575, 3015},
                          LabelLook{rgb(0, 128, 0), white(), designFont("Arial", 12), Qt::AlignHCenter});
    designPicture(this, "imgbord", {5520, 0, 5310, 3750}, "imgbord/imgbord");
}

Picture *Board::makeLogo(double left, double top)
{
    Picture *logo = designPicture(this, "Image2", {left, top, 480, 420}, "imgvelm/imgvelm");
    logo->setToolTip(QStringLiteral("Velmoran"));
    return logo;
}

Button *Board::makeStop(double left, double top, double width, double height)
{
    return designButton(this, "cmdstop", {left, top, width, height}, stopLook(rgb(128, 0, 0), "STOP"));
}

Button *Board::makeExerciseButton(const ButtonPlace &place, const QString &description, QWidget *previous)
{
    const QString name = QString::fromLatin1(place.name);
    const QString target = QString::fromLatin1(place.target);
    // Every exercise button has the same 975 by 645 size at its table place, and its face is named
    // after the button.
    Button *button = designButton(this, name, {double(place.left), double(place.top), 975, 645},
                                  ButtonLook{QColor(), QStringLiteral("imgbordknop/") + name});
    // Registering the button under its name lets setSwitchable's list and button() find it.
    m_buttons.insert(name, button);
    // The target is captured as a copy, so the table's strings are read only here.
    connect(button, &Button::clicked, this, [this, target] { openoefening(target); });
    // The button shows only a picture: assistive technology reads the name
    // of the window it opens, and the description the board shows.
    button->setAccessibleName(QString::fromUtf8(place.spoken));
    // An empty description leaves the button with neither panel text nor an accessible
    // description. CR LF in a description becomes a line break for assistive technology.
    if (!description.isEmpty()) {
        describe(button, description);
        button->setAccessibleDescription(Label::displayText(description));
    }
    // Chaining each button after the one before gives the table's order as the tab order.
    if (previous)
        QWidget::setTabOrder(previous, button);
    return button;
}

// There are two overloads because Button and ControlWidget each declare their own mouseMoved. The
// text is copied into the handler, and lblbord is read at each move.
void Board::describe(Button *control, const QString &text)
{
    connect(control, &Button::mouseMoved, this, [this, text] { lblbord->setCaption(text); });
}

void Board::describe(ControlWidget *control, const QString &text)
{
    connect(control, &ControlWidget::mouseMoved, this, [this, text] { lblbord->setCaption(text); });
}

} // namespace rb
