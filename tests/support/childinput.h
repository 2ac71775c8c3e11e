#pragma once
// A child at the mouse and the keyboard.
//
// ChildEvent is one thing a child does: a click, a double click, a mouse
// move, a drag, a key (held down or not), typed text, or, standing in for
// time passing, ticks of a window's timer or a short real wait; and one
// thing a teacher does: end an exercise the child is stuck in, through the
// work of its STOP button; and a close request (the frame's close box or
// Alt+F4). Events name
// the window they act on and points in that window's pixels, so that a list
// of them can be written down, replayed in a fresh program and pasted into a
// fixed test (toCpp()).
//
// ChildInput carries events out the way the windowing system and the toolkit
// route them: mouse events go to the window on top at that point of the
// screen and from there to the widget under the point (disabled windows and
// widgets, WA_TransparentForMouseEvents and open popups all count); key
// events go to the focus widget of the active window. It also plays the
// window manager: a click activates and raises the window it lands on, and
// when the active window goes away the next window on the screen becomes
// active. A message box or other modal window that comes up while an event
// runs is answered as a child would (its default button) and written down.
//
// Nothing here needs the QtTest library: the benchmark uses it too.

#include <QAbstractButton>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>

namespace rbtest {

struct ChildEvent
{
    enum class Kind { Click, DoubleClick, Move, Drag, Key, Type, Tick, Wait, Stop, Restart, Close };

    Kind kind = Kind::Click;
    // Click, DoubleClick, Move, Drag: the window the pointer is over (a form
    // name, "MDIForm2", or a menu's name). Tick: the window whose timer ticks.
    QString window;
    QPoint at;                      // in the window's pixels
    QPoint to;                      // Drag: where the button is let go
    Qt::MouseButton button = Qt::LeftButton;
    int key = 0;                    // Key
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    int repeats = 0;                // Key: auto-repeated presses while held down
    QString text;                   // Type: the text. Tick: the timer's name
    int count = 1;                  // Tick: ticks. Wait: milliseconds. Drag: moves on the way

    static ChildEvent click(const QString &window, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    static ChildEvent doubleClick(const QString &window, QPoint at);
    static ChildEvent move(const QString &window, QPoint at);
    // A drag is made with the left button unless another is given.
    static ChildEvent drag(const QString &window, QPoint from, QPoint to, int moves = 4,
                           Qt::MouseButton button = Qt::LeftButton);
    static ChildEvent press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int repeats = 0);
    static ChildEvent type(const QString &text);
    static ChildEvent tick(const QString &window, const QString &timer, int count = 1);
    static ChildEvent wait(int milliseconds);
    // The teacher ends the exercise for a child who is stuck in it: the
    // window's STOP button does its work, even where something covers it.
    static ChildEvent stop(const QString &window);
    // The teacher closes the program and starts it again, for a child stuck
    // in an exercise that hides its STOP until the child is done. Carried
    // out by the session that runs the program (ChildSession).
    static ChildEvent restart();
    // A request to close the window, as its close box or Alt+F4 makes it
    // through the window manager.
    static ChildEvent close(const QString &window);

    // One line of an event log, and back.
    QString toLine() const;
    static std::optional<ChildEvent> fromLine(const QString &line);
    // The event as C++, to paste into a fixed test.
    QString toCpp() const;

    bool operator==(const ChildEvent &o) const;
};

// The window's STOP button (read by a screen reader as "STOP" or "stop !"), or null.
QAbstractButton *stopButton(QWidget *window);

// A click in the middle of a control, as an event of the window it is in.
ChildEvent clickOn(QWidget *control);

// The text a key produces (Enter "\r", Space " ", digits and letters
// themselves, nothing with Ctrl).
QString keyText(int key, Qt::KeyboardModifiers modifiers);

class ChildInput : public QObject
{
    Q_OBJECT
public:
    ChildInput();
    ~ChildInput() override;

    // Carries out one event. False when it reached nothing: its window is not
    // on the screen, no window takes keys, the timer is not running.
    bool perform(const ChildEvent &event);

    // The program's windows on the screen, the top one first: an open popup,
    // then the top-level windows in the order they were last raised, the main
    // window last. Tooltips are not windows a child can use.
    QList<QWidget *> windows() const;
    QWidget *window(const QString &name) const;
    static QString windowName(const QWidget *window);
    // The window a pointer at this point of the screen is over.
    QWidget *windowAt(const QPoint &global) const;
    // The window that gets the keys, made active first if the active one has
    // left the screen; null when no window on the screen can take keys.
    QWidget *keyboardWindow();

    // Modal windows that came up and were answered since the last call.
    struct Dialog
    {
        QString title;
        QString text;
    };
    QList<Dialog> takeDialogs();
    // Exceptions that escaped an event handler since the last call.
    QStringList takeExceptions();

    // Runs pending events, also inside any nested event loop, for at least
    // `ms` milliseconds of real time.
    void settle(int ms = 0);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Step = std::function<void()>;
    void run(std::vector<Step> steps);
    void pumpOne();
    void processOwnEvents();
    void answerModal();
    void guarded(const Step &step);
    void raise(QWidget *window);
    void mouse(QWidget *window, QPointF local, QEvent::Type type, Qt::MouseButton button);
    void keyEvent(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString &text,
                  bool autoRepeat);
    std::vector<Step> pointerSteps(const ChildEvent &event);

    QList<QPointer<QWidget>> m_raised; // the last raised last
    std::deque<Step> m_queue;
    int m_running = 0;
    int m_ownEvents = 0;
    QTimer m_guard;
    Qt::MouseButtons m_buttons;
    int m_time = 10000;
    QList<Dialog> m_dialogs;
    QStringList m_exceptions;
};

} // namespace rbtest
