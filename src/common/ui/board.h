#pragma once
// What the choice boards (and the menus that work like them) share: the
// open half of the board contract, the description panel that a button's
// mouse move writes into, and the picture cycle.

#include "common/ui/form.h"

#include <QHash>
#include <QList>
#include <QPair>

#include <cstddef>

namespace rb {

// Six pictures at one place of which exactly one is visible; a click on the
// visible one hides it and shows the next, wrapping after the last.
class PictureCycle : public QObject
{
    Q_OBJECT
public:
    PictureCycle(QList<Picture *> pictures, QObject *parent);
    // The click handler of member i.
    void clickOn(int i);
    int visibleIndex() const;
    const QList<Picture *> &pictures() const { return m_pictures; }

private:
    QList<Picture *> m_pictures;
};

class Board : public Form
{
    Q_OBJECT
public:
    using Form::Form;

    // The description panel.
    Label *lblbord = nullptr;

    // How a board switches its buttons off while an exercise it opened is
    // shown: the first board hides them, the second board (and the menus
    // that work like boards) disables them.
    enum class Switching { Hide, Disable };

    // The board's switchable buttons off and on again.
    virtual void verbergknoppen();
    virtual void toonknoppen();

    // A board button's whole click handler: show the window, disable the main
    // window, hide the board, switch the board's buttons off. Does nothing for
    // a window the program does not have (yet): one its registry does not know.
    void openoefening(const QString &target);

    PictureCycle *cycle() const { return m_cycle; }
    Button *button(const QString &name) const { return m_buttons.value(name); }

    struct Place
    {
        const char *name;
        int left, top, width, height;
    };
    // An exercise button: where it lies, the window it opens, and what
    // assistive technology calls it: the caption of that window, told apart
    // by what the window trains where two windows share a caption.
    struct ButtonPlace
    {
        const char *name;
        int left, top;
        const char *target;
        const char *spoken;
    };

protected:
    // Which buttons verbergknoppen() and toonknoppen() switch, and how.
    void setSwitchable(const QStringList &names, Switching how);

    // A board's load and activation: centred, its buttons on.
    void Form_Load() override;
    void Form_Activate() override;

    // STOP: show `target`, enable or disable the main window, hide the board.
    void leaveFor(const QString &target, bool mainEnabled);

    // The parts every board has, made in the order they lie, front first:
    // the six cycle pictures, the description panel on the board picture,
    // the logo picture.
    void makeCycle(const Place (&places)[6]);
    void makePanel();
    Picture *makeLogo(double left, double top);
    // The STOP button (dark red, stop face).
    Button *makeStop(double left, double top, double width, double height);
    // An exercise button with its face, its click (openoefening of its target),
    // its name and its description (also what assistive technology reads as
    // the button's description); the buttons take the tab order they are
    // made in, after `previous`.
    Button *makeExerciseButton(const ButtonPlace &place, const QString &description, QWidget *previous);
    // Makes every button of a board's table in this way, in the table's
    // order after `previous`, each described by description(its name).
    template <std::size_t N>
    void makeExerciseButtons(const ButtonPlace (&places)[N], QWidget *previous,
                             QString (*description)(const QString &button))
    {
        for (const ButtonPlace &b : places)
            previous = makeExerciseButton(b, description(QString::fromLatin1(b.name)), previous);
    }
    // Each button of a board's table with the window it opens.
    template <std::size_t N>
    static QList<QPair<QString, QString>> targetsOf(const ButtonPlace (&places)[N])
    {
        QList<QPair<QString, QString>> list;
        for (const ButtonPlace &b : places)
            list.append({QString::fromLatin1(b.name), QString::fromLatin1(b.target)});
        return list;
    }

    // Writes text into the description panel on every move over the control.
    void describe(Button *control, const QString &text);
    void describe(ControlWidget *control, const QString &text);

private:
    void switchButtons(bool on);

    QHash<QString, Button *> m_buttons;
    QStringList m_switchable;
    Switching m_switching = Switching::Hide;
    PictureCycle *m_cycle = nullptr;
};

} // namespace rb
