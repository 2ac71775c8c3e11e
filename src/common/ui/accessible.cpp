#include "common/ui/accessible.h"

#include "common/ui/controls.h"
#include "common/ui/form.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace rb {

namespace {

// The children assistive technology sees: every child control but shapes
// and lines.
QWidgetList accessibleChildren(const QWidget *container)
{
    QWidgetList list;
    for (QObject *o : container->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow() && !qobject_cast<Shape *>(w) && !qobject_cast<Line *>(w))
            list.append(w);
    }
    return list;
}

// A window or control of this program: its children without the decoration,
// its name from what it shows unless a name was given.
class ControlAccessible : public QAccessibleWidget
{
public:
    ControlAccessible(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    int childCount() const override { return int(accessibleChildren(widget()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QWidgetList list = accessibleChildren(widget());
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(accessibleChildren(widget()).indexOf(static_cast<QWidget *>(child->object())));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return shownName();
        return QAccessibleWidget::text(t);
    }

protected:
    // The name when none was given: what the control shows.
    virtual QString shownName() const { return QAccessibleWidget::text(QAccessible::Name); }
};

class FormAccessible : public ControlAccessible
{
public:
    explicit FormAccessible(QWidget *w) : ControlAccessible(w, QAccessible::Window) {}

protected:
    // Also for the child windows, which the toolkit does not treat as windows.
    QString shownName() const override { return widget()->windowTitle(); }
};

class LabelAccessible : public ControlAccessible
{
public:
    explicit LabelAccessible(QWidget *w) : ControlAccessible(w, QAccessible::StaticText) {}

protected:
    QString shownName() const override
    {
        return Label::displayText(static_cast<Label *>(widget())->caption());
    }
};

class FrameAccessible : public ControlAccessible
{
public:
    explicit FrameAccessible(QWidget *w) : ControlAccessible(w, QAccessible::Grouping) {}

protected:
    QString shownName() const override
    {
        return Label::displayText(static_cast<Frame *>(widget())->caption());
    }
};

// A push button; option buttons (drawn as push buttons that stay pressed in)
// are radio buttons.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(QWidget *w)
        : QAccessibleWidget(w, static_cast<Button *>(w)->isCheckable() ? QAccessible::RadioButton
                                                                        : QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        const QString caption = Label::displayText(button()->caption()).remove(QLatin1Char('&'));
        if (!caption.isEmpty())
            return caption;
        if (!widget()->toolTip().isEmpty())
            return widget()->toolTip();
        // The START and STOP signs say what they are, also where the design
        // gives them no description.
        const QString face = button()->face();
        if (face.startsWith(QLatin1String("imgstop/")))
            return QStringLiteral("STOP");
        if (face.startsWith(QLatin1String("imgstart/")))
            return QStringLiteral("START");
        return QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        s.checkable = button()->isCheckable();
        s.checked = button()->isChecked();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList(QAccessibleActionInterface::pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == QAccessibleActionInterface::pressAction()) {
            if (button()->isEnabled())
                button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    Button *button() const { return static_cast<Button *>(widget()); }
};

QAccessibleInterface *controlInterface(const QString &className, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (className == QLatin1String("rb::Label"))
        return new LabelAccessible(w);
    if (className == QLatin1String("rb::Frame"))
        return new FrameAccessible(w);
    if (className == QLatin1String("rb::Picture"))
        return new ControlAccessible(w, QAccessible::Graphic);
    if (className == QLatin1String("rb::Button"))
        return new ButtonAccessible(w);
    if (className == QLatin1String("rb::Form"))
        return new FormAccessible(w);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QAccessible::installFactory(controlInterface);
}

void announceNameChange(QWidget *control)
{
    // Without a listener there is no one to tell, and asking the toolkit
    // would make (and keep) an interface for every control that ever
    // changed its caption.
    if (!QAccessible::isActive())
        return;
    if (!control->accessibleName().isEmpty())
        return; // a given name did not change
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace rb
