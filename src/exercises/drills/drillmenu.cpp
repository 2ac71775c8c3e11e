/*
 * Shared behaviour of the two drill menus: naming a drill for assistive technology from the button
 * tables, building the fourteen drill buttons with their clicks and panel descriptions, opening a
 * drill and going back to the splash form. Descriptions reach the panel through mouse moves, and a
 * move over the window itself empties it.
 */
#include "exercises/drills/drillmenu.h"

#include "common/ui/program.h"
#include "exercises/drills/drill.h"

using namespace rb;

namespace drills {

// The addition table is searched before the subtraction table and the first match wins; a drill
// named in neither gets an empty name.
QString DrillMenu::drillName(const QString &drill)
{
    for (const DrillButton &b : additionButtons())
        if (drill == QLatin1String(b.drill))
            return QStringLiteral("Optellen: ") + QString::fromUtf8(b.description).trimmed();
    for (const DrillButton &b : subtractionButtons())
        if (drill == QLatin1String(b.drill))
            return QStringLiteral("Aftrekken: ") + QString::fromUtf8(b.description).trimmed();
    return QString();
}


Button *DrillMenu::button(const QString &name) const
{
    for (Button *b : m_buttons)
        if (b->objectName() == name)
            return b;
    return nullptr;
}

void DrillMenu::makeDrillButtons(const DrillButton (&rows)[14], double width, double height)
{
    for (const DrillButton &r : rows) {
        Button *b = designButton(this, r.name, {r.left, r.top, width, height},
                                 ButtonLook{{}, {}, QString::fromLatin1(r.caption), {}, QString::fromLatin1(r.tip)});
        // r is captured by value, so each click opens its own row's drill after the loop has
        // ended.
        connect(b, &Button::clicked, this, [this, r] { openDrill(r); });
        describe(b, QString::fromLatin1(r.description));
        m_buttons.append(b);
    }
}

void DrillMenu::makePanel(TextBox *panel)
{
    txtinfo = panel;
    // The menu writes its descriptions into the panel, whatever was typed.
    txtinfo->setProperty("rbProgramText", true);
    txtinfo->setAccessibleName(QStringLiteral("uitleg"));
}

void DrillMenu::describe(QWidget *control, const QString &text)
{
    auto write = [this, text] { txtinfo->setText(text); };
    // Only Button and ControlWidget controls report moves; any other widget gets no description.
    if (auto *b = qobject_cast<Button *>(control))
        connect(b, &Button::mouseMoved, this, write);
    else if (auto *c = qobject_cast<ControlWidget *>(control))
        connect(c, &ControlWidget::mouseMoved, this, write);
}

// The drill is shown before the menu hides; with m_paintTensBeforeHide set, the tens frame is
// painted first. A missing drill leaves everything unchanged.
void DrillMenu::openDrill(const DrillButton &b)
{
    Form *drill = program().form(QString::fromLatin1(b.drill));
    if (!drill)
        return;
    drill->showForm();
    Frame *frame = b.tensGroup ? frameT : frameTE;
    if (b.tensGroup && m_paintTensBeforeHide) {
        frame->setBackColor(m_openedColour);
        hideForm();
    } else {
        hideForm();
        frame->setBackColor(m_openedColour);
    }
    // The T + T drill takes typing from the moment it is shown.
    if (qstrcmp(b.drill, "tientien") == 0)
        if (auto *w = qobject_cast<DrillWindow *>(drill))
            w->txtAntwoord->setEnabled(true);
}

void DrillMenu::Cmdeinde_Click()
{
    program().showForm(QStringLiteral("frmSplash"));
    hideForm();
}

void DrillMenu::Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double, double)
{
    txtinfo->setText(QString());
}

} // namespace drills
