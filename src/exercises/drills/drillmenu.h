#pragma once
// What the two drill menus share: fourteen drill buttons over two frames
// ("TE+TE" for the drills up to 20 ... 100, "T (E)" for the tens-and-units
// drills), a panel that a move over a button writes its description into
// and a move over the window clears, and the end button back to the chooser.
// A drill button shows its drill, hides the menu and paints its group's
// frame; the frame keeps that colour for the rest of the run. A button whose
// drill the program does not have does nothing.

#include "common/ui/design.h"
#include "common/ui/form.h"

namespace drills {

class DrillMenu : public rb::Form
{
    Q_OBJECT
public:
    using Form::Form;

    struct DrillButton
    {
        const char *name;
        const char *caption;
        const char *tip;
        double left, top;
        bool tensGroup; // over frameT (else frameTE)
        const char *drill;
        const char *description;
    };

    rb::Frame *frameTE = nullptr;
    rb::Frame *frameT = nullptr;
    rb::TextBox *txtinfo = nullptr;
    rb::Button *Cmdeinde = nullptr;

    rb::Button *button(const QString &name) const;
    // The drill buttons of the addition menu and of the subtraction menu.
    static const DrillButton (&additionButtons())[14];
    static const DrillButton (&subtractionButtons())[14];
    // What assistive technology calls a drill: its menu's operation and the
    // description of the menu button that opens it.
    static QString drillName(const QString &drill);
    // A drill button's click.
    void openDrill(const DrillButton &b);
    void Cmdeinde_Click();

protected:
    // The fourteen buttons (size and look shared), each with its click and
    // its description.
    void makeDrillButtons(const DrillButton (&rows)[14], double width, double height);
    // The description panel.
    void makePanel(rb::TextBox *panel);
    // A move over the control writes `text` into the panel.
    void describe(QWidget *control, const QString &text);
    void Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double, double) override;
    // The colour an opened drill's frame takes, and whether the frame of the
    // tens group is painted before the menu hides.
    QColor m_openedColour;
    bool m_paintTensBeforeHide = false;

private:
    QList<rb::Button *> m_buttons;
};

} // namespace drills
