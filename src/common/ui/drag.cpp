/*
 * Runs a drag within one window: a press on a registered source starts it, moves follow the
 * pointer, and a release or cancel ends it. A plain source shows a dotted outline of its size that
 * follows the pointer and can be dropped on a target. A moving source is moved by its own press
 * and over handlers and drops nothing. Handlers are kept per control: press handlers for moving
 * sources, over handlers that are told Enter, Over and Leave, and drop handlers that are called
 * only after the session has finished. While a drag runs, the session filters every widget mouse
 * event of the application and the window holds the mouse grab; finish() undoes both.
 */
#include "common/ui/drag.h"

#include "common/ui/units.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace rb {

namespace {

// The outline that follows the pointer: a dotted frame of the dragged
// control's size, drawn over everything, letting the pointer through.
class DragOutline : public QWidget
{
public:
    explicit DragOutline(QWidget *parent) : QWidget(parent)
    {
        // Being transparent for the mouse also keeps the outline out of childAt(), so controlAt()
        // finds the control beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("dragOutline"));
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // r is shrunk by one pixel so the right and bottom edges fall inside the widget. A 3-pixel
        // white band sits one pixel in, with black dots on the outer edge and two pixels in, so
        // the outline shows on light and dark backgrounds. For a 100x50 widget, r spans 0..99 by
        // 0..49.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.setPen(QPen(QColor(255, 255, 255), 3));
        p.drawRect(r.adjusted(1, 1, -1, -1));
        QPen dots(QColor(0, 0, 0), 1, Qt::DotLine);
        p.setPen(dots);
        p.drawRect(r);
        p.drawRect(r.adjusted(2, 2, -2, -2));
    }
};

} // namespace

DragSession::DragSession(QWidget *window) : QObject(window), m_window(window)
{
    // The window owns the outline; it is made once, starts hidden and is reused for every drag.
    m_outline = new DragOutline(window);
}

DragSession::~DragSession()
{
    // Only a running drag holds the application-wide filter and the mouse grab, so they are undone
    // only then.
    if (!m_dragging)
        return;
    qApp->removeEventFilter(this);
    if (m_window && QWidget::mouseGrabber() == m_window)
        m_window->releaseMouse();
}

void DragSession::addSource(QWidget *control)
{
    // Null and duplicate sources are ignored, so each source is listed once and gets one event
    // filter.
    if (!control || m_sources.contains(control))
        return;
    m_sources.append(control);
    control->installEventFilter(this);
}

void DragSession::addSource(QWidget *control, SourceKind kind)
{
    addSource(control);
    // Registering a control again with another kind never removes the Move mark.
    if (control && kind == SourceKind::Move && !m_movingSources.contains(control))
        m_movingSources.append(control);
}

bool DragSession::movesItself(QWidget *source) const { return source && m_movingSources.contains(source); }

// The handler maps are keyed by control; a second call for the same control replaces its handler.
void DragSession::onPress(QWidget *source, PressHandler handler) { m_press[source] = std::move(handler); }

void DragSession::onDragOver(QWidget *target, OverHandler handler) { m_over[target] = std::move(handler); }

void DragSession::onDragDrop(QWidget *target, DropHandler handler) { m_drop[target] = std::move(handler); }

QWidget *DragSession::controlAt(QPoint at) const
{
    // The window itself gives null, so in an outline drag the bare window is never a target.
    if (!m_window || !m_window->isVisible() || !m_window->rect().contains(at))
        return nullptr;
    QWidget *w = m_window->childAt(at);
    return w == m_window ? nullptr : w;
}

QRect DragSession::outline() const { return m_dragging && !m_moving ? m_outline->geometry() : QRect(); }

bool DragSession::press(QWidget *source, QPoint at) { return press(source, at, Qt::LeftButton); }

bool DragSession::press(QWidget *source, QPoint at, Qt::MouseButton button)
{
    // Refuses (false) while a drag runs, and for an unregistered, hidden or disabled source.
    if (m_dragging || !source || !m_sources.contains(source) || !source->isVisible() || !source->isEnabled())
        return false;
    if (movesItself(source)) {
        const auto it = m_press.find(source);
        if (it != m_press.end()) {
            const QPoint local = source->mapFrom(m_window, at);
            // The handler is copied before it is called, so it stays valid if the handler replaces
            // its own entry.
            const PressHandler handler = it->second;
            handler(source, button, px2tw(local.x()), px2tw(local.y()));
        }
        // The press handler may have started a drag or hidden or disabled the source; then no move
        // begins.
        if (m_dragging || !source->isVisible() || !source->isEnabled())
            return false;
        m_dragging = true;
        m_moving = true;
        m_source = source;
        // m_grab is the press's offset from the source's top-left corner in window pixels. A press
        // at (150, 80) on a source at (100, 60) gives (50, 20), and the outline at at - m_grab
        // keeps that offset.
        m_grab = at - source->mapTo(m_window, QPoint(0, 0));
        // The dragged control is left out when the control under the pointer
        // is looked for.
        m_sourceWasTransparent = source->testAttribute(Qt::WA_TransparentForMouseEvents);
        source->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        qApp->installEventFilter(this);
        m_window->grabMouse();
        // With no current target, the first move reports Enter.
        m_current = nullptr;
        return true;
    }
    // Only the left button starts an outline drag; the other buttons serve moving sources only.
    if (button != Qt::LeftButton)
        return false;
    m_dragging = true;
    m_source = source;
    m_grab = at - source->mapTo(m_window, QPoint(0, 0));
    m_outline->setGeometry(QRect(at - m_grab, source->size()));
    m_outline->show();
    m_outline->raise();
    qApp->installEventFilter(this);
    // The window holds the mouse until the release: otherwise the toolkit
    // sends the held moves and the release to the control pressed, and
    // drops them once a handler hides or disables it.
    m_window->grabMouse();
    m_current = controlAt(at);
    // The target under the press is told Enter at once.
    tellOver(m_current, State::Enter, at);
    return true;
}

void DragSession::moveTo(QPoint at)
{
    if (!m_dragging)
        return;
    if (m_moving) {
        QWidget *under = controlAt(at);
        if (!under && m_window && m_window->isVisible() && m_window->rect().contains(at))
            under = m_window; // the bare window (or a shape on it)
        // A moving drag tells no Leave: a change of target only gives Enter to the new one.
        const State state = under == m_current ? State::Over : State::Enter;
        m_current = under;
        tellOver(under, state, at);
        return;
    }
    m_outline->move(at - m_grab);
    m_outline->raise();
    QWidget *under = controlAt(at);
    if (under == m_current) {
        tellOver(under, State::Over, at);
        return;
    }
    // previous becomes null if that control has been destroyed, and tellOver then does nothing.
    // Enter follows only if the Leave handler neither ended the drag nor changed the current
    // target.
    QPointer<QWidget> previous = m_current;
    m_current = under;
    tellOver(previous, State::Leave, at);
    if (m_dragging && m_current == under)
        tellOver(under, State::Enter, at);
}

void DragSession::release(QPoint at)
{
    if (!m_dragging)
        return;
    QPointer<QWidget> dragged = m_source;
    if (m_moving) { // nothing is dropped
        finish();
        return;
    }
    // The target is found before finish() hides the outline. The drop handler runs on a finished
    // session, so it may start a new drag.
    QWidget *under = controlAt(at);
    finish();
    // Nothing is dropped when no control lies under the pointer or the dragged source has been
    // destroyed.
    if (!under || !dragged)
        return;
    const auto it = m_drop.find(under);
    if (it == m_drop.end())
        return;
    const QPoint local = under->mapFrom(m_window, at);
    const DropHandler handler = it->second; // the handler may change the session
    handler(dragged, px2tw(local.x()), px2tw(local.y()));
}

void DragSession::cancel()
{
    if (!m_dragging)
        return;
    if (m_moving) {
        finish();
        return;
    }
    QPointer<QWidget> previous = m_current;
    // The last pointer position is rebuilt from the outline's place plus the grab offset; Leave is
    // told after finish(), so its handler sees the drag over.
    const QPoint at = m_outline->pos() + m_grab;
    finish();
    tellOver(previous, State::Leave, at);
}

void DragSession::finish()
{
    // Only a moving drag changed the source's transparency; a destroyed source is skipped.
    if (m_moving && m_source)
        m_source->setAttribute(Qt::WA_TransparentForMouseEvents, m_sourceWasTransparent);
    m_moving = false;
    m_dragging = false;
    m_outline->hide();
    qApp->removeEventFilter(this);
    if (m_window && QWidget::mouseGrabber() == m_window)
        m_window->releaseMouse();
    m_current = nullptr;
}

void DragSession::tellOver(QWidget *target, State state, QPoint at)
{
    // Nothing is told without a target, with the source gone, or when no over handler is
    // registered for the target.
    if (!target || !m_source)
        return;
    const auto it = m_over.find(target);
    if (it == m_over.end())
        return;
    // The bare window (a moving drag's target) takes the window point as it is; any other target
    // gets the point mapped into itself.
    const QPoint local = target == m_window ? at : target->mapFrom(m_window, at);
    const OverHandler handler = it->second;
    handler(m_source, state, px2tw(local.x()), px2tw(local.y()));
}

QPoint DragSession::toWindow(const QPointF &globalPos) const
{
    // Every event is mapped from its global position, so events of any widget arrive in window
    // pixels, the same frame as the positions passed to press and moveTo.
    return m_window->mapFromGlobal(globalPos.toPoint());
}

bool DragSession::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (!m_dragging) {
        // A press on a source starts its drag; the source never sees the
        // press, so it is neither pushed in nor clicked.
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && m_window
            && m_sources.contains(qobject_cast<QWidget *>(watched))) {
            auto *me = static_cast<QMouseEvent *>(event);
            auto *source = static_cast<QWidget *>(watched);
            // Without a drag, only the sources' own filters deliver events here. Buttons other
            // than the left pass on, unless the source moves itself.
            if (me->button() != Qt::LeftButton && !movesItself(source))
                return false;
            press(source, toWindow(me->globalPosition()), me->button());
            // The press is swallowed even when press() refuses it.
            return true;
        }
        return false;
    }
    // While dragging, every mouse event of the program's widgets belongs to
    // the drag (the window-system level is left alone).
    if (!watched->isWidgetType())
        return false;
    switch (type) {
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        const QPoint at = toWindow(me->globalPosition());
        // A move with the button already up ends the drag as a release. A moving drag keeps going
        // while any button is held; an outline drag needs the left button held.
        if (m_moving ? me->buttons() == Qt::NoButton : !(me->buttons() & Qt::LeftButton))
            release(at); // the release was lost: the button is up
        else
            moveTo(at);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(event);
        // In an outline drag only the left button's release ends it; releases of the other buttons
        // are swallowed.
        if (m_moving || me->button() == Qt::LeftButton)
            release(toWindow(me->globalPosition()));
        return true;
    }
    // Presses during a drag are swallowed, so no control reacts to them.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    // Events other than mouse moves, presses and releases pass on untouched.
    default:
        return false;
    }
}

} // namespace rb
