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
// A source may instead be a control that moves itself (SourceKind::Move):
//
//   press    Any mouse button going down on it starts its drag; the window
//            first hears of the press (onPress) with the button and the point
//            within the control. No outline appears.
//   move     On every move the control under the pointer is found, leaving
//            out the dragged control itself, and told Enter (when it is a
//            new one) or Over; the bare window (or a shape, which lets the
//            pointer through) is told as a target of its own: register it
//            with onDragOver(window, ...), x and y then being the pointer in
//            the window. Nothing is told Leave: whatever the handlers do, the
//            control under the pointer has the last word. Over any control
//            that is not registered nothing happens.
//   release  Any mouse button coming up ends the drag. Nothing is dropped.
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
    // source: the control pressed; button: the mouse button; x, y: the
    // pointer in twips within the control.
    using PressHandler = std::function<void(QWidget *source, Qt::MouseButton button, double x, double y)>;

    // How a source is dragged: as an outline that follows the pointer, or
    // by moving the control itself (see above).
    enum class SourceKind { Outline, Move };

    // A session for the controls of `window` (it becomes the session's parent).
    explicit DragSession(QWidget *window);
    ~DragSession() override;

    // Pressing the left button on `control` starts a drag of it.
    void addSource(QWidget *control);
    // A source of the given kind.
    void addSource(QWidget *control, SourceKind kind);
    // Tells the window of a press on a source that moves itself, before its
    // drag starts.
    void onPress(QWidget *source, PressHandler handler);
    // Tells `target` about drags that move over it.
    void onDragOver(QWidget *target, OverHandler handler);
    // Tells `target` about drops on it.
    void onDragDrop(QWidget *target, DropHandler handler);

    // The steps of a drag; positions in pixels within the window.
    // press() starts a drag of `source` held at `at`; false when `source` is
    // not a source of this session, is hidden or disabled, or a drag runs.
    bool press(QWidget *source, QPoint at);
    // The same with a given mouse button; only a source that moves itself
    // starts a drag with another button than the left one.
    bool press(QWidget *source, QPoint at, Qt::MouseButton button);
    void moveTo(QPoint at);
    void release(QPoint at);
    // Ends a drag without a drop (the control under the pointer hears Leave).
    void cancel();

    bool isDragging() const { return m_dragging; }
    // The control being dragged (null when no drag runs).
    QWidget *source() const { return m_dragging ? m_source.data() : nullptr; }
    // The control under the pointer during a drag (null over the bare window
    // and when no drag runs; the window itself over the bare window while a
    // source that moves itself is dragged).
    QWidget *current() const { return m_dragging ? m_current.data() : nullptr; }
    // The outline on the screen, in window pixels (empty when no drag runs
    // and while a control that moves itself is dragged).
    QRect outline() const;

    // The control under a point of the window (see above); null for the bare
    // window.
    QWidget *controlAt(QPoint at) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tellOver(QWidget *target, State state, QPoint at);
    bool movesItself(QWidget *source) const;
    void finish();
    QPoint toWindow(const QPointF &globalPos) const;

    QPointer<QWidget> m_window;
    QList<QPointer<QWidget>> m_sources;
    QList<QPointer<QWidget>> m_movingSources; // the sources that move themselves
    std::map<QWidget *, PressHandler> m_press;
    std::map<QWidget *, OverHandler> m_over;
    std::map<QWidget *, DropHandler> m_drop;

    bool m_dragging = false;
    QPointer<QWidget> m_source;
    QPointer<QWidget> m_current;
    QPoint m_grab;    // where the source was pressed, within it
    QWidget *m_outline = nullptr;
    bool m_moving = false;         // the running drag moves its source itself
    bool m_sourceWasTransparent = false;
};

} // namespace rb
