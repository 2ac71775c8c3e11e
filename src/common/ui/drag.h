#pragma once
// Dragging controls of a window onto other controls of the same window.
//
// A window makes one DragSession and tells it which of its controls drag by
// themselves (addSource) and which controls want to hear about a drag
// (onDragOver, onDragDrop). Then, as a child does it:
//
//   press    The left mouse button goes down on a source. The drag starts at
//            once: the source gets no press and no click, and an outline of
//            its size appears, held at the point where it was pressed.
//   move     The outline follows the pointer. The control under the pointer
//            (the point by which the outline is held) is told: Enter when the
//            pointer comes onto it, Over for every further move on it, Leave
//            when the pointer goes off it to another control or to the bare
//            window. This happens during the drag, before and independently
//            of any drop.
//   release  The button comes up: the control under the pointer is told of
//            the drop, with the control that was dragged. Releasing without
//            moving drops the source on itself. The outline disappears and
//            the drag is over.
//
// Only registered controls are told anything; a drop or a move over any
// other control, or over the bare window, does nothing. The "control under
// the pointer" is the frontmost visible control there that takes mouse
// input (shapes and lines let the pointer through). The drag goes on when a
// handler hides the dragged control or the one under the pointer. The
// window holds the mouse while a drag runs, so the release ends the drag
// wherever the pointer is and whatever a handler hid or disabled meanwhile:
// the dragged control, the one under the pointer, the window itself (a
// hidden window takes no drop).
//
// The mouse drives the steps through the window's events. Tests may drive
// them directly with press(), moveTo() and release(), in window pixels.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <map>

namespace rb {

class DragSession : public QObject
{
    Q_OBJECT
public:
    // Where a drag-over happens, as it is told to the control under the pointer.
    enum class State { Enter, Leave, Over };

    // source: the control being dragged; state: as above; x, y: the pointer
    // in twips within the told control.
    using OverHandler = std::function<void(QWidget *source, State state, double x, double y)>;
    // source: the control that was dragged; x, y: the pointer in twips within
    // the control that takes the drop.
    using DropHandler = std::function<void(QWidget *source, double x, double y)>;

    // A session for the controls of `window` (it becomes the session's parent).
    explicit DragSession(QWidget *window);
    ~DragSession() override;

    // Pressing the left button on `control` starts a drag of it.
    void addSource(QWidget *control);
    // Tells `target` about drags that move over it.
    void onDragOver(QWidget *target, OverHandler handler);
    // Tells `target` about drops on it.
    void onDragDrop(QWidget *target, DropHandler handler);

    // The steps of a drag; positions in pixels within the window.
    // press() starts a drag of `source` held at `at`; false when `source` is
    // not a source of this session, is hidden or disabled, or a drag runs.
    bool press(QWidget *source, QPoint at);
    void moveTo(QPoint at);
    void release(QPoint at);
    // Ends a drag without a drop (the control under the pointer hears Leave).
    void cancel();

    bool isDragging() const { return m_dragging; }
    // The control being dragged (null when no drag runs).
    QWidget *source() const { return m_dragging ? m_source.data() : nullptr; }
    // The control under the pointer during a drag (null over the bare window
    // and when no drag runs).
    QWidget *current() const { return m_dragging ? m_current.data() : nullptr; }
    // The outline on the screen, in window pixels (empty when no drag runs).
    QRect outline() const;

    // The control under a point of the window (see above); null for the bare
    // window.
    QWidget *controlAt(QPoint at) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tellOver(QWidget *target, State state, QPoint at);
    void finish();
    QPoint toWindow(const QPointF &globalPos) const;

    QPointer<QWidget> m_window;
    QList<QPointer<QWidget>> m_sources;
    std::map<QWidget *, OverHandler> m_over;
    std::map<QWidget *, DropHandler> m_drop;

    bool m_dragging = false;
    QPointer<QWidget> m_source;
    QPointer<QWidget> m_current;
    QPoint m_grab;    // where the source was pressed, within it
    QWidget *m_outline = nullptr;
};

} // namespace rb
