#pragma once
// What the choice boards (and the menus that work like them) share: the
// open half of the board contract, the description panel that a button's
// mouse move writes into, and the picture cycle.

#include "common/form.h"

#include <QList>

namespace rb {

// True for a window that the boards name but that the program does not have
// yet: its button does nothing when clicked.
bool isPendingWindow(const QString &formName);
QStringList pendingWindows();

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

    // The board's switchable buttons off and on again.
    virtual void verbergknoppen() = 0;
    virtual void toonknoppen() = 0;

    // A board button's whole click handler: show the window, disable the main
    // window, hide the board, switch the board's buttons off. Does nothing for
    // a window the program does not have yet.
    void openoefening(const QString &target);

protected:
    // Writes text into the description panel on every move over the control.
    void describe(Button *control, const QString &text);
    void describe(ControlWidget *control, const QString &text);
};

} // namespace rb
