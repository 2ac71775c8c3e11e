/*
 * Turns the test's described child actions into input that looks as if it came from the windowing
 * system, so the program's own handlers run as they would for a real child. A ChildEvent is a
 * plain record of one action; it can be written to and read back from a tab-separated line, and
 * written as a C++ statement. ChildInput::perform() breaks an event into small steps and run()
 * feeds them to the event loop one at a time, so a step that opens a nested loop (a drag, a popup
 * menu, a modal dialog) still gets the following steps inside that loop. A zero-interval guard
 * timer answers every modal window while steps run and records what it showed, and an
 * application-wide event filter keeps the raise order of windows that windows() uses as the
 * stacking order. Exceptions that leave a step are collected rather than passed on.
 */
#include "support/childinput.h"

#include "common/ui/program.h"
#include "common/ui/timer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QUrl>
#include <QWindow>

// The toolkit's entry points for input from the windowing system (exported
// by QtGui; QtTest uses the same ones).
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow *w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString &text, bool autorep, ushort count);

namespace rbtest {

// ---------------------------------------------------------------- ChildEvent

ChildEvent ChildEvent::click(const QString &window, QPoint at, Qt::MouseButton button)
{
    // The base for every pointer event: doubleClick, move and drag start from it and only change
    // the kind and their own fields.
    ChildEvent e;
    e.kind = Kind::Click;
    e.window = window;
    e.at = at;
    e.button = button;
    return e;
}

ChildEvent ChildEvent::doubleClick(const QString &window, QPoint at)
{
    ChildEvent e = click(window, at);
    e.kind = Kind::DoubleClick;
    return e;
}

ChildEvent ChildEvent::move(const QString &window, QPoint at)
{
    ChildEvent e = click(window, at);
    e.kind = Kind::Move;
    return e;
}

ChildEvent ChildEvent::drag(const QString &window, QPoint from, QPoint to, int moves, Qt::MouseButton button)
{
    ChildEvent e = click(window, from, button);
    e.kind = Kind::Drag;
    e.to = to;
    // At least one move, because pointerSteps divides the path by this count.
    e.count = qMax(1, moves);
    return e;
}

ChildEvent ChildEvent::press(int key, Qt::KeyboardModifiers modifiers, int repeats)
{
    ChildEvent e;
    e.kind = Kind::Key;
    e.key = key;
    e.modifiers = modifiers;
    // Zero repeats means one press and one release; a negative count is treated as zero.
    e.repeats = qMax(0, repeats);
    return e;
}

ChildEvent ChildEvent::type(const QString &text)
{
    ChildEvent e;
    e.kind = Kind::Type;
    e.text = text;
    return e;
}

ChildEvent ChildEvent::tick(const QString &window, const QString &timer, int count)
{
    ChildEvent e;
    e.kind = Kind::Tick;
    e.window = window;
    // A tick event keeps the timer's object name in the text field; it always ticks at least once.
    e.text = timer;
    e.count = qMax(1, count);
    return e;
}

ChildEvent ChildEvent::wait(int milliseconds)
{
    ChildEvent e;
    e.kind = Kind::Wait;
    // For a wait, count holds the milliseconds, never negative.
    e.count = qMax(0, milliseconds);
    return e;
}

ChildEvent ChildEvent::stop(const QString &window)
{
    ChildEvent e;
    e.kind = Kind::Stop;
    e.window = window;
    return e;
}

ChildEvent ChildEvent::restart()
{
    ChildEvent e;
    e.kind = Kind::Restart;
    return e;
}

ChildEvent ChildEvent::close(const QString &window)
{
    ChildEvent e;
    e.kind = Kind::Close;
    e.window = window;
    return e;
}

// Equality compares the serialized lines, so fields a kind does not write (the `to` of a click,
// say) never make two events differ.
bool ChildEvent::operator==(const ChildEvent &o) const { return toLine() == o.toLine(); }

namespace {

// Percent encoding keeps tabs and newlines in window names or typed text from splitting the line;
// letters, digits and "-._~" stay as they are, so "a b" becomes "a%20b".
QString enc(const QString &s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); }
QString dec(const QString &s) { return QUrl::fromPercentEncoding(s.toLatin1()); }

const char *kindName(ChildEvent::Kind k)
{
    switch (k) {
    case ChildEvent::Kind::Click: return "click";
    case ChildEvent::Kind::DoubleClick: return "dclick";
    case ChildEvent::Kind::Move: return "move";
    case ChildEvent::Kind::Drag: return "drag";
    case ChildEvent::Kind::Key: return "key";
    case ChildEvent::Kind::Type: return "type";
    case ChildEvent::Kind::Tick: return "tick";
    case ChildEvent::Kind::Wait: return "wait";
    case ChildEvent::Kind::Stop: return "stop";
    case ChildEvent::Kind::Restart: return "restart";
    case ChildEvent::Kind::Close: return "close";
    }
    // Only reached for a value outside the enum; fromLine rejects "?" as a kind.
    return "?";
}

// A C++ string literal for any text: ASCII as it is, everything else as
// octal escapes of its UTF-8 bytes.
QString cppString(const QString &s)
{
    // Works on UTF-8 bytes, so "é" (bytes C3 A9) becomes \303\251 inside QString::fromUtf8(...).
    const QByteArray utf8 = s.toUtf8();
    QString out;
    bool ascii = true;
    for (char ch : utf8) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // Quote and backslash are escaped so they cannot end the literal or start an escape.
        if (c == '"' || c == '\\')
            out += QLatin1String("\\") + QLatin1Char(ch);
        else if (c >= 0x20 && c < 0x7f)
            out += QLatin1Char(ch);
        else {
            ascii = false;
            // Always three octal digits, so a digit that follows cannot be read as part of the
            // escape.
            out += QStringLiteral("\\%1").arg(int(c), 3, 8, QLatin1Char('0'));
        }
    }
    // Pure ASCII text keeps the shorter QStringLiteral form.
    return ascii ? QStringLiteral("QStringLiteral(\"%1\")").arg(out)
                 : QStringLiteral("QString::fromUtf8(\"%1\")").arg(out);
}

QString keyName(int key)
{
    // valueToKey gives null for a number that is no named key; the plain number is written then.
    const char *name = QMetaEnum::fromType<Qt::Key>().valueToKey(key);
    return name ? QStringLiteral("Qt::%1").arg(QLatin1String(name)) : QString::number(key);
}

QString modifierNames(Qt::KeyboardModifiers m)
{
    QStringList parts;
    if (m & Qt::ShiftModifier)
        parts << QStringLiteral("Qt::ShiftModifier");
    if (m & Qt::ControlModifier)
        parts << QStringLiteral("Qt::ControlModifier");
    if (m & Qt::AltModifier)
        parts << QStringLiteral("Qt::AltModifier");
    return parts.isEmpty() ? QStringLiteral("Qt::NoModifier") : parts.join(QStringLiteral(" | "));
}

QString point(QPoint p) { return QStringLiteral("{%1, %2}").arg(p.x()).arg(p.y()); }

} // namespace

QString ChildEvent::toLine() const
{
    // Kind name first, then the kind's fields; a left click at (10, 20) in window "Bord" gives
    // "click\tBord\t10\t20\t1".
    QStringList f{QLatin1String(kindName(kind))};
    switch (kind) {
    case Kind::Click:
    case Kind::DoubleClick:
    case Kind::Move:
        f << enc(window) << QString::number(at.x()) << QString::number(at.y()) << QString::number(int(button));
        break;
    case Kind::Drag:
        f << enc(window) << QString::number(at.x()) << QString::number(at.y()) << QString::number(to.x())
          << QString::number(to.y()) << QString::number(count);
        // A left-button drag keeps seven fields; any other button adds an eighth, which fromLine
        // accepts as optional.
        if (button != Qt::LeftButton)
            f << QString::number(int(button));
        break;
    case Kind::Key:
        f << QString::number(key) << QString::number(int(modifiers)) << QString::number(repeats);
        break;
    case Kind::Type:
        f << enc(text);
        break;
    case Kind::Tick:
        f << enc(window) << enc(text) << QString::number(count);
        break;
    case Kind::Wait:
        f << QString::number(count);
        break;
    case Kind::Stop:
    case Kind::Close:
        f << enc(window);
        break;
    case Kind::Restart:
        break;
    }
    return f.join(QLatin1Char('\t'));
}

std::optional<ChildEvent> ChildEvent::fromLine(const QString &line)
{
    // Splitting an empty line gives one empty field, which matches no kind and ends in nullopt.
    const QStringList f = line.split(QLatin1Char('\t'));
    if (f.isEmpty())
        return std::nullopt;
    // Every branch checks the field count first, so an index past the end does not occur; a
    // non-number field reads as 0.
    auto num = [&](int i) { return f.value(i).toInt(); };
    const QString k = f[0];
    ChildEvent e;
    if ((k == QLatin1String("click") || k == QLatin1String("dclick") || k == QLatin1String("move"))
        && f.size() == 5) {
        // The three pointer kinds share one layout: built as a click, then given the kind read.
        e = click(dec(f[1]), QPoint(num(2), num(3)), Qt::MouseButton(num(4)));
        e.kind = k == QLatin1String("click") ? Kind::Click
               : k == QLatin1String("dclick") ? Kind::DoubleClick
                                              : Kind::Move;
    } else if (k == QLatin1String("drag") && (f.size() == 7 || f.size() == 8)) {
        e = drag(dec(f[1]), QPoint(num(2), num(3)), QPoint(num(4), num(5)), num(6),
                 f.size() == 8 ? Qt::MouseButton(num(7)) : Qt::LeftButton);
    } else if (k == QLatin1String("key") && f.size() == 4) {
        e = press(num(1), Qt::KeyboardModifiers(num(2)), num(3));
    } else if (k == QLatin1String("type") && f.size() == 2) {
        e = type(dec(f[1]));
    } else if (k == QLatin1String("tick") && f.size() == 4) {
        e = tick(dec(f[1]), dec(f[2]), num(3));
    } else if (k == QLatin1String("wait") && f.size() == 2) {
        e = wait(num(1));
    } else if (k == QLatin1String("stop") && f.size() == 2) {
        e = stop(dec(f[1]));
    } else if (k == QLatin1String("restart") && f.size() == 1) {
        e = restart();
    } else if (k == QLatin1String("close") && f.size() == 2) {
        e = close(dec(f[1]));
    } else {
        return std::nullopt;
    }
    return e;
}

// Builds a statement that rebuilds this event, for pasting a recorded run into a test.
QString ChildEvent::toCpp() const
{
    const QString w = QStringLiteral("QStringLiteral(\"%1\")").arg(window);
    switch (kind) {
    case Kind::Click:
        return button == Qt::LeftButton
                   ? QStringLiteral("ChildEvent::click(%1, %2)").arg(w, point(at))
                   : QStringLiteral("ChildEvent::click(%1, %2, Qt::RightButton)").arg(w, point(at));
    case Kind::DoubleClick:
        return QStringLiteral("ChildEvent::doubleClick(%1, %2)").arg(w, point(at));
    case Kind::Move:
        return QStringLiteral("ChildEvent::move(%1, %2)").arg(w, point(at));
    case Kind::Drag:
        return button == Qt::LeftButton
                   ? QStringLiteral("ChildEvent::drag(%1, %2, %3, %4)").arg(w, point(at), point(to)).arg(count)
                   : QStringLiteral("ChildEvent::drag(%1, %2, %3, %4, Qt::RightButton)")
                         .arg(w, point(at), point(to))
                         .arg(count);
    case Kind::Key:
        // The short press(key) form when nothing but the key is set.
        if (repeats == 0 && modifiers == Qt::NoModifier)
            return QStringLiteral("ChildEvent::press(%1)").arg(keyName(key));
        return QStringLiteral("ChildEvent::press(%1, %2, %3)")
            .arg(keyName(key), modifierNames(modifiers))
            .arg(repeats);
    case Kind::Type:
        return QStringLiteral("ChildEvent::type(%1)").arg(cppString(text));
    case Kind::Tick:
        return QStringLiteral("ChildEvent::tick(%1, QStringLiteral(\"%2\"), %3)").arg(w, text).arg(count);
    case Kind::Wait:
        return QStringLiteral("ChildEvent::wait(%1)").arg(count);
    case Kind::Stop:
        return QStringLiteral("ChildEvent::stop(%1)").arg(w);
    case Kind::Restart:
        return QStringLiteral("ChildEvent::restart()");
    case Kind::Close:
        return QStringLiteral("ChildEvent::close(%1)").arg(w);
    }
    return QString();
}

// Matches the accessible name case-insensitively with every '!' removed and surrounding spaces
// ignored, so "STOP!" and " Stop " both match; buttons whose own top-level window is another one
// are skipped.
QAbstractButton *stopButton(QWidget *window)
{
    // Found by its name, as a screen reader reads it.
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(b);
        QString name = ai ? ai->text(QAccessible::Name) : QString();
        name.remove(QLatin1Char('!'));
        if (b->window() == window && name.trimmed().compare(QLatin1String("stop"), Qt::CaseInsensitive) == 0)
            return b;
    }
    return nullptr;
}

// A click on the centre of the control, given in coordinates of its top-level window.
ChildEvent clickOn(QWidget *c)
{
    QWidget *w = c->window();
    return ChildEvent::click(ChildInput::windowName(w), c->mapTo(w, c->rect().center()));
}

// The text a key press carries: none with Ctrl, Alt or Meta held; letters lower case unless Shift
// is held (Key_A gives "a", with Shift "A"); control keys give their control characters.
QString keyText(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QString();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Delete:
        return QStringLiteral("\x7f");
    default:
        break;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(key));
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return (modifiers & Qt::ShiftModifier) ? QString(QChar(key)) : QString(QChar(key)).toLower();
    // Remaining printable ASCII keys share their code with the character they type.
    if (key > 0x20 && key < 0x7f)
        return QString(QChar(key));
    return QString();
}

namespace {

// The key a character is typed with.
int keyFor(char32_t c)
{
    // The key code of a character is its upper-case code for ASCII and Latin-1, so 'a' gives
    // Qt::Key_A; anything else is Key_unknown, and the event's text still carries the character.
    if (c == U' ')
        return Qt::Key_Space;
    if (c < 0x7f && c > 0x20)
        return QChar(char16_t(c)).toUpper().unicode();
    if (c >= 0xa0 && c <= 0xff)
        return QChar(char16_t(c)).toUpper().unicode();
    return Qt::Key_unknown;
}

bool isMainWindow(const QWidget *w) { return qobject_cast<const QMainWindow *>(w) != nullptr; }

} // namespace

// ---------------------------------------------------------------- ChildInput

ChildInput::ChildInput()
{
    // Interval zero makes the guard fire on every pass of whichever event loop runs, including one
    // started by a dialog's exec(), so answerModal can close it.
    m_guard.setInterval(0);
    connect(&m_guard, &QTimer::timeout, this, &ChildInput::answerModal);
    // Sees Show and WindowActivate of every widget to keep the raise order.
    qApp->installEventFilter(this);
}

ChildInput::~ChildInput()
{
    // qApp may already be gone when this object outlives the application.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool ChildInput::eventFilter(QObject *watched, QEvent *event)
{
    // A top-level window that is shown or activated becomes the most recently raised; returning
    // false lets the event go on unchanged.
    if ((event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (w->isWindow())
            raise(w);
    }
    return false;
}

void ChildInput::raise(QWidget *window)
{
    // Removing the window and any dead pointers before appending keeps one entry per window, the
    // last being the top.
    m_raised.removeAll(QPointer<QWidget>(window));
    m_raised.removeAll(QPointer<QWidget>());
    m_raised.append(window);
}

QString ChildInput::windowName(const QWidget *window)
{
    if (!window)
        return QString();
    // A window without an object name is known by its class name.
    return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                          : window->objectName();
}

QList<QWidget *> ChildInput::windows() const
{
    // Front to back: the active popup, other popups, modal windows, raised windows newest first,
    // windows never raised, main windows last; hidden, tooltip, desktop and zero-size windows are
    // left out.
    QList<QWidget *> popups, modal, raised, others, main;
    QWidget *activePopup = QApplication::activePopupWidget();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Desktop
            || w->size().isEmpty())
            continue;
        if (w->windowType() == Qt::Popup) {
            if (w == activePopup)
                popups.prepend(w);
            else
                popups.append(w);
        } else if (w->isModal())
            modal.append(w);
        else if (isMainWindow(w))
            main.append(w);
        else if (!m_raised.contains(QPointer<QWidget>(w)))
            others.append(w);
    }
    for (auto it = m_raised.crbegin(); it != m_raised.crend(); ++it) {
        QWidget *w = it->data();
        if (w && w->isVisible() && w->isWindow() && w->windowType() != Qt::Popup
            && w->windowType() != Qt::ToolTip && !w->isModal() && !isMainWindow(w))
            raised.append(w);
    }
    return popups + modal + raised + others + main;
}

// First match in front-to-back order, so of two windows with one name the upper one.
QWidget *ChildInput::window(const QString &name) const
{
    for (QWidget *w : windows())
        if (windowName(w) == name)
            return w;
    return nullptr;
}

// The front-most window whose geometry contains the global point.
QWidget *ChildInput::windowAt(const QPoint &global) const
{
    for (QWidget *w : windows())
        if (w->geometry().contains(global))
            return w;
    return nullptr;
}

// Key events go to the active popup, else the focused visible window; otherwise the top enabled
// non-popup window is activated and its activation processed before the key is sent.
QWidget *ChildInput::keyboardWindow()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    QWindow *focus = QGuiApplication::focusWindow();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (focus && w->windowHandle() == focus && w->isVisible())
            return w;
    // The active window has left the screen: the window manager makes the
    // top window that takes input the active one.
    for (QWidget *w : windows()) {
        if (w->isEnabled() && w->windowType() != Qt::Popup) {
            w->activateWindow();
            processOwnEvents();
            return w;
        }
    }
    return nullptr;
}

// Hands over what was collected and empties it, so each call sees only what came after the last
// one.
QList<ChildInput::Dialog> ChildInput::takeDialogs()
{
    QList<Dialog> d;
    d.swap(m_dialogs);
    return d;
}

QStringList ChildInput::takeExceptions()
{
    QStringList e;
    e.swap(m_exceptions);
    return e;
}

// Keeps an exception from unwinding through the toolkit's event loop; it becomes a message in the
// list takeExceptions returns.
void ChildInput::guarded(const Step &step)
{
    try {
        step();
    } catch (const std::exception &e) {
        m_exceptions << QStringLiteral("exception escaped a handler: %1").arg(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        m_exceptions << QStringLiteral("exception escaped a handler");
    }
}

// m_buttons carries the held buttons across events; a release clears its button even when no
// window takes the event, so a later press does not arrive with a stale button still held.
void ChildInput::mouse(QWidget *window, QPointF local, QEvent::Type type, Qt::MouseButton button)
{
    if (type == QEvent::MouseButtonRelease)
        m_buttons &= ~button; // let go, whether a window takes it or not
    if (!window || !window->isVisible())
        return;
    QWindow *handle = window->windowHandle();
    if (!handle)
        return;
    if (type == QEvent::MouseButtonPress)
        m_buttons |= button;
    // Each event is 16 ms after the one before, giving the toolkit a steady clock for double
    // clicks.
    m_time += 16;
    qt_handleMouseEvent(handle, local, handle->mapToGlobal(local), m_buttons,
                        type == QEvent::MouseMove ? Qt::NoButton : button, type, Qt::NoModifier, m_time);
}

void ChildInput::keyEvent(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString &text,
                          bool autoRepeat)
{
    QWidget *target = keyboardWindow();
    if (!target || !target->windowHandle())
        return;
    qt_handleKeyEvent(target->windowHandle(), type, key, modifiers, text, autoRepeat, 1);
}

void ChildInput::answerModal()
{
    // A nested event loop that waits for the mouse while no more input is
    // coming (a popup menu run by exec()): the child clicks elsewhere.
    if (m_queue.empty() && m_running > 0) {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // Records the title of every modal window answered; the text only for message boxes.
    Dialog d{modal->windowTitle(), QString()};
    QAbstractButton *answer = nullptr;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        d.text = box->text();
        // A message box is answered with its default button, else its first one; another dialog
        // with the first button found in it.
        answer = box->defaultButton();
        if (!answer && !box->buttons().isEmpty())
            answer = box->buttons().constFirst();
    } else {
        answer = modal->findChild<QAbstractButton *>();
    }
    m_dialogs.append(d);
    QPointer<QWidget> alive(modal);
    if (answer && answer->isVisible() && answer->isEnabled()) {
        // Clicked with real mouse events so the button's own handlers run.
        const QPointF at = answer->mapTo(modal, QPointF(answer->rect().center()));
        guarded([&] {
            mouse(modal, at, QEvent::MouseButtonPress, Qt::LeftButton);
            mouse(modal, at, QEvent::MouseButtonRelease, Qt::LeftButton);
        });
    }
    // If the click left it open (or there was no usable button), the dialog is rejected or the
    // window closed, so its nested loop ends.
    if (alive && alive->isVisible()) {
        if (auto *dialog = qobject_cast<QDialog *>(alive.data()))
            dialog->reject();
        else
            alive->close();
    }
}

void ChildInput::processOwnEvents()
{
    // The count makes pumpOne wait while a step processes its own events.
    ++m_ownEvents;
    QCoreApplication::processEvents();
    --m_ownEvents;
}

void ChildInput::pumpOne()
{
    if (m_queue.empty())
        return;
    // Not inside the events a step runs for itself (activating a window):
    // the next step waits for the step before it.
    if (m_ownEvents > 0) {
        QTimer::singleShot(0, this, &ChildInput::pumpOne);
        return;
    }
    // Taken off the queue before it runs, so a pumpOne inside it starts the next step, not this
    // one again.
    Step step = std::move(m_queue.front());
    m_queue.pop_front();
    // The next step is due even if this one opens a nested event loop (a
    // drag, a modal window): it then runs inside that loop.
    if (!m_queue.empty())
        QTimer::singleShot(0, this, &ChildInput::pumpOne);
    // A running step keeps run() waiting and tells answerModal a nested loop may be blocking.
    ++m_running;
    guarded(step);
    --m_running;
}

void ChildInput::run(std::vector<Step> steps)
{
    // Steps are added to any still queued, so they run after them.
    for (Step &s : steps)
        m_queue.push_back(std::move(s));
    m_guard.start();
    QTimer::singleShot(0, this, &ChildInput::pumpOne);
    // Loops until every step has run and none is still inside a nested loop.
    while (!m_queue.empty() || m_running > 0)
        guarded([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    // Two more passes deliver what the last step posted before the guard stops.
    for (int i = 0; i < 2; ++i)
        guarded([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    m_guard.stop();
}

// One step that keeps processing events, at most 5 ms a pass, until ms have passed; it runs one
// pass even for zero.
void ChildInput::settle(int ms)
{
    run({[ms] {
        QElapsedTimer t;
        t.start();
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        while (t.elapsed() < ms);
    }});
}

std::vector<ChildInput::Step> ChildInput::pointerSteps(const ChildEvent &e)
{
    // The press decides which window the pointer is over; everything up to
    // the release goes to that window (the windowing system's implicit grab).
    struct Grab
    {
        QPointer<QWidget> window;
        QPoint global;
    };
    // Shared, because the steps run later and one by one, yet the release must reach the window
    // the press found.
    auto grab = std::make_shared<Grab>();
    const QString name = e.window;
    const QPoint at = e.at;
    // Maps the point from the named window to the screen and takes the front-most window there; an
    // open popup takes the press instead; if no window is found, the named one.
    auto locate = [this, name, grab](QPoint local) {
        QWidget *named = window(name);
        if (!named)
            return;
        const QPoint global = named->mapToGlobal(local);
        QWidget *top = windowAt(global);
        // An open popup takes every click; the toolkit closes it when the
        // click lies outside it.
        if (QWidget *popup = QApplication::activePopupWidget())
            top = popup;
        grab->window = top ? top : named;
        grab->global = global;
    };
    // Callers check grab->window before using this.
    auto localOf = [grab](QPoint global) { return QPointF(grab->window->mapFromGlobal(global)); };
    auto press = [this, grab, localOf](Qt::MouseButton button) {
        QWidget *w = grab->window;
        if (!w)
            return;
        // The window manager raises and activates the window clicked on,
        // unless it is disabled.
        if (w->windowType() != Qt::Popup && !w->isModal()) {
            raise(w);
            // Activation is processed at once so the press reaches an active window.
            if (w->isEnabled() && QGuiApplication::focusWindow() != w->windowHandle()) {
                w->activateWindow();
                processOwnEvents();
            }
        }
        if (grab->window)
            mouse(grab->window, localOf(grab->global), QEvent::MouseButtonPress, button);
    };
    auto release = [this, grab, localOf](Qt::MouseButton button, QPoint global) {
        // The window pressed on may be gone (a popup that closed): the
        // release goes to the window now under the pointer.
        if (!grab->window || !grab->window->isVisible())
            grab->window = windowAt(global);
        if (grab->window)
            mouse(grab->window, localOf(global), QEvent::MouseButtonRelease, button);
        else
            m_buttons &= ~button;
    };

    std::vector<Step> steps;
    switch (e.kind) {
    case ChildEvent::Kind::Click: {
        const Qt::MouseButton b = e.button;
        steps.push_back([=] {
            locate(at);
            press(b);
        });
        steps.push_back([=] { release(b, grab->global); });
        // Added while the steps are built, before they run, so this press is stamped a second
        // after the previous event and the toolkit does not pair the two as a double click.
        m_time += 1000; // no double click with the click before
        break;
    }
    case ChildEvent::Kind::DoubleClick:
        steps.push_back([=] {
            locate(at);
            press(Qt::LeftButton);
        });
        steps.push_back([=] { release(Qt::LeftButton, grab->global); });
        // The second press reuses the first one's window without locating again, 32 ms later, so
        // the toolkit takes it as a double click.
        steps.push_back([=] { press(Qt::LeftButton); });
        steps.push_back([=] { release(Qt::LeftButton, grab->global); });
        m_time += 1000;
        break;
    case ChildEvent::Kind::Move:
        steps.push_back([=] {
            locate(at);
            if (grab->window)
                mouse(grab->window, localOf(grab->global), QEvent::MouseMove, Qt::NoButton);
        });
        break;
    case ChildEvent::Kind::Drag: {
        const int moves = qMax(1, e.count);
        const QPoint from = e.at;
        const QPoint to = e.to;
        const Qt::MouseButton b = e.button;
        steps.push_back([=] {
            locate(from);
            press(b);
        });
        // Moves evenly along the path: from (0, 0) to (30, 0) with three moves goes to 10, 20 and
        // 30.
        for (int i = 1; i <= moves; ++i) {
            steps.push_back([=] {
                // If the window went away mid-drag, the move goes to the window now under that
                // point.
                if (!grab->window || !grab->window->isVisible())
                    grab->window = windowAt(grab->global + (to - from) * i / moves);
                if (!grab->window)
                    return;
                const QPoint step = from + (to - from) * i / moves;
                const QPoint global = grab->global + (step - from);
                mouse(grab->window, localOf(global), QEvent::MouseMove, Qt::NoButton);
            });
        }
        // Released at the end point, in global coordinates.
        steps.push_back([=] { release(b, grab->global + (to - from)); });
        m_time += 1000;
        break;
    }
    default:
        break;
    }
    return steps;
}

// Returns false, sending nothing, when the window, keyboard window, timer or stop button the event
// needs is missing; otherwise runs every step before returning true.
bool ChildInput::perform(const ChildEvent &e)
{
    std::vector<Step> steps;
    switch (e.kind) {
    case ChildEvent::Kind::Click:
    case ChildEvent::Kind::DoubleClick:
    case ChildEvent::Kind::Move:
    case ChildEvent::Kind::Drag:
        if (!window(e.window))
            return false;
        steps = pointerSteps(e);
        break;
    case ChildEvent::Kind::Key: {
        if (!keyboardWindow())
            return false;
        const int key = e.key;
        const Qt::KeyboardModifiers m = e.modifiers;
        const QString text = keyText(key, m);
        steps.push_back([=] { keyEvent(QEvent::KeyPress, key, m, text, false); });
        for (int i = 0; i < e.repeats; ++i)
            steps.push_back([=] { keyEvent(QEvent::KeyPress, key, m, text, true); });
        steps.push_back([=] { keyEvent(QEvent::KeyRelease, key, m, text, false); });
        break;
    }
    case ChildEvent::Kind::Type: {
        if (!keyboardWindow())
            return false;
        // Each character is its own press and release; upper-case ones with Shift, and the event
        // text is always the character itself.
        for (char32_t c : e.text.toUcs4()) {
            const int key = keyFor(c);
            const QString text = QString::fromUcs4(&c, 1);
            const Qt::KeyboardModifiers m =
                QChar::isUpper(c) ? Qt::KeyboardModifiers(Qt::ShiftModifier) : Qt::KeyboardModifiers();
            steps.push_back([=] { keyEvent(QEvent::KeyPress, key, m, text, false); });
            steps.push_back([=] { keyEvent(QEvent::KeyRelease, key, m, text, false); });
        }
        break;
    }
    case ChildEvent::Kind::Tick: {
        // Ticks the timer directly, so a test needs no real waiting; it must exist and be on.
        if (!rb::Program::exists())
            return false;
        rb::Form *form = rb::program().existing(e.window);
        rb::Timer *timer = form ? form->findChild<rb::Timer *>(e.text) : nullptr;
        if (!timer || !timer->isEnabled())
            return false;
        QPointer<rb::Timer> t(timer);
        for (int i = 0; i < e.count; ++i)
            steps.push_back([t] {
                // A timer only ticks while it is switched on.
                if (t && t->isEnabled())
                    t->tick();
            });
        break;
    }
    case ChildEvent::Kind::Wait:
        // A wait only lets events run for its time; there is no input to send.
        settle(e.count);
        return true;
    case ChildEvent::Kind::Stop: {
        QWidget *w = window(e.window);
        QAbstractButton *stop = w ? stopButton(w) : nullptr;
        if (!stop)
            return false;
        QPointer<QAbstractButton> b(stop);
        // Emits clicked directly rather than sending a mouse click.
        steps.push_back([b] {
            if (b)
                emit b->clicked(false);
        });
        break;
    }
    case ChildEvent::Kind::Restart:
        // Nothing for the input to do: the session starts the program anew.
        return true;
    case ChildEvent::Kind::Close: {
        QWidget *w = window(e.window);
        if (!w)
            return false;
        // What the toolkit does with the window manager's request: the
        // window's close event, which the window may refuse.
        QPointer<QWidget> target(w);
        steps.push_back([target] {
            if (target)
                target->close();
        });
        break;
    }
    }
    // Blocks until all steps, and any nested loops they opened, have finished.
    run(std::move(steps));
    return true;
}

} // namespace rbtest
