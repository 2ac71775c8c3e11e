/*
 * Drives a program inside a test the way a child would. ProgramFixture builds and starts one
 * rb::Program per test, counts calls of its end hook, and can swap the global random source for a
 * script; on destruction it puts back the source the first script replaced. The free helpers
 * click, hover, press, move and release the mouse and type keys on controls. They also report
 * which control a point hits, whether a window is centred, and which members of a group are
 * visible, written as strings. MessageBoxes answers modal boxes from a zero-interval timer while
 * it lives.
 */
#include "support/harness.h"

#include <QMessageBox>
#include <QScreen>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>

namespace rbtest {

void prepareApplication()
{
    // Closing or hiding the program's windows during a test must not end the application's event
    // loop.
    QApplication::setQuitOnLastWindowClosed(false);
    rb::installFonts();
    QApplication::setFont(rb::defaultFont());
}

ProgramFixture::ProgramFixture()
{
    m_program = std::make_unique<rb::Program>();
    // The hook only counts, so an end of the program shows up in ended() and endCount() and the
    // test process keeps running. It is set before start(), so an end that happens while starting
    // is counted too.
    m_program->setEndHook([this] { ++m_endCount; });
    m_program->start();
}

ProgramFixture::~ProgramFixture()
{
    // The program goes first; only after that is the random source from before the first script()
    // put back.
    m_program.reset();
    if (m_previousRandom)
        rb::rnd::install(std::move(m_previousRandom));
}

// Each call installs a new script, and rb::rnd now owns it. Only the source replaced by the first
// call is kept, so a later call does not overwrite it, and the destructor always restores the
// source that was there before the test.
rb::ScriptedRandom &ProgramFixture::script(QList<double> values, double fallback)
{
    auto s = std::make_unique<rb::ScriptedRandom>(std::move(values), fallback);
    m_script = s.get();
    auto previous = rb::rnd::install(std::move(s));
    if (!m_previousRandom)
        m_previousRandom = std::move(previous);
    return *m_script;
}

rb::Form &ProgramFixture::openFirstBoard()
{
    // The board is looked up after the click, so the click must already have shown frmkiesbasis
    // when it returns.
    rb::Form *intro = m_program->form(QStringLiteral("frmmecenaat1"));
    click(ctl(intro, QStringLiteral("cmdkombinnen")));
    return *m_program->form(QStringLiteral("frmkiesbasis"));
}

MessageBoxes::MessageBoxes(std::function<void()> whileOpen) : m_whileOpen(std::move(whileOpen))
{
    // An interval of 0 fires whenever the event loop has nothing else to do, including the nested
    // loop of a modal box, so answer() runs while a box waits.
    m_poll.setInterval(0);
    connect(&m_poll, &QTimer::timeout, this, &MessageBoxes::answer);
    m_poll.start();
}

void MessageBoxes::answer()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // Between boxes, or while some other modal window is active, nothing happens and the timer
    // keeps polling.
    if (!box || !box->isVisible())
        return;
    seen.append({box->windowTitle(), box->text()});
    // whileOpen runs before the box closes, so it sees the box still up.
    if (m_whileOpen)
        m_whileOpen();
    // The default button is clicked as a child clicks OK; a box without one is rejected, which
    // also closes it.
    if (QAbstractButton *ok = box->defaultButton())
        ok->click();
    else
        box->reject();
}

void click(QWidget *w)
{
    // QVERIFY2 fails the current test and returns from this function, so a null control is never
    // clicked.
    QVERIFY2(w, "no control to click");
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void hover(QWidget *w, QPoint at)
{
    QVERIFY2(w, "no control to hover");
    // Route the move as the toolkit does: to whatever lies at that point of
    // the window (shapes and lines let it through).
    QWidget *window = w->window();
    // A negative x is the default (-1, -1), meaning no point was given, so the control's centre is
    // used. The point is mapped into window coordinates for the hit test.
    const QPoint inWindow = w->mapTo(window, at.x() < 0 ? w->rect().center() : at);
    // childAt skips controls that are transparent for mouse events and returns null over bare
    // window, which then takes the move itself.
    QWidget *target = window->childAt(inWindow);
    if (!target)
        target = window;
    const QPoint p = target->mapFrom(window, inWindow);
    // The move is sent straight to the hit control with no button held, without going through the
    // window system.
    QMouseEvent move(QEvent::MouseMove, QPointF(p), target->mapToGlobal(QPointF(p)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

namespace {

void sendMouse(QEvent::Type type, QWidget *w, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The event goes to the window as the window system sends it; the
    // toolkit picks the control from there, as for a real mouse: the
    // control under the point, but while the button is held the control
    // it went down on (a held move or a release over a hidden control is
    // lost, unless something grabbed the mouse).
    QWidget *window = w->window();
    // Unlike hover, the event goes to the QWindow, so the toolkit's own dispatch picks the
    // receiver and keeps a press's grab until release. That needs a native window, which exists
    // only once the window has been shown.
    QWindow *handle = window->windowHandle();
    QVERIFY2(handle, "the control's window was never shown");
    // Local and window positions are the same point, because the receiver is the window.
    const QPointF inWindow(w->mapTo(window, at.x() < 0 ? w->rect().center() : at));
    QMouseEvent e(type, inWindow, inWindow, window->mapToGlobal(inWindow), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(handle, &e);
}

} // namespace

void pressMouse(QWidget *w, QPoint at, Qt::MouseButton button)
{
    QVERIFY2(w, "no control to press");
    // The pressed button is also the only button held in the event's state.
    sendMouse(QEvent::MouseButtonPress, w, at, button, button);
}

void moveHeld(QWidget *w, QPoint at, Qt::MouseButtons held)
{
    QVERIFY2(w, "no control to move over");
    // A move carries no button of its own; `held` says which buttons are down.
    sendMouse(QEvent::MouseMove, w, at, Qt::NoButton, held);
}

void releaseMouse(QWidget *w, QPoint at, Qt::MouseButton button)
{
    QVERIFY2(w, "no control to release over");
    // After the release no button is held.
    sendMouse(QEvent::MouseButtonRelease, w, at, button, Qt::NoButton);
}

QWidget *hitAt(QWidget *w)
{
    // Null gives null. Otherwise the result is w, a child of w, a control stacked above w, or null
    // when bare window lies at that point.
    if (!w)
        return nullptr;
    QWidget *window = w->window();
    return window->childAt(w->mapTo(window, w->rect().center()));
}

bool inFront(const QWidget *a, const QWidget *b)
{
    // Controls of different containers, or controls without a container, give false.
    if (!a || !b || !a->parentWidget() || a->parentWidget() != b->parentWidget())
        return false;
    // A container's children are kept back to front.
    const QObjectList &c = a->parentWidget()->children();
    // For example, children {b, a} give indexes 1 > 0, so a is in front.
    return c.indexOf(a) > c.indexOf(b);
}

void type(QWidget *w, const QString &text) { QTest::keyClicks(w, text); }

void key(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m) { QTest::keyClick(w, k, m); }

QPoint offCentre(const QWidget *window)
{
    // Frame geometry includes the title bar and borders. A positive x means right of the screen's
    // centre, and a positive y means below it.
    return window->frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center();
}

// The one-pixel tolerance absorbs the rounding of QRect::center when one width is odd and the
// other even.
bool centredAcross(const QWidget *window) { return qAbs(offCentre(window).x()) <= 1; }

bool centredOnScreen(const QWidget *window) { return centredAcross(window) && qAbs(offCentre(window).y()) <= 1; }

QStringList visibleForms(rb::Program &p)
{
    QStringList names;
    for (rb::Form *f : p.forms())
        if (f->isVisible())
            names.append(f->formName());
    // Sorted, so a test can compare against a fixed list whatever the order of the forms.
    names.sort();
    return names;
}

rb::Form *openExercise(ProgramFixture &f, const QString &boardButton, const QString &window, bool onSecondBoard)
{
    QWidget *board = &f.openFirstBoard();
    if (onSecondBoard) {
        click(ctl(board, QStringLiteral("cmdbord2")));
        board = f.program().existing(QStringLiteral("frmkiesbasis2"));
        // Null is returned early only when cmdbord2 did not bring up frmkiesbasis2.
        if (!board)
            return nullptr;
    }
    click(ctl(board, boardButton));
    rb::Form *w = f.program().existing(window);
    // Only a warning: the window is returned as found, which may be hidden or null.
    if (!w || !w->isVisible())
        qWarning("%s did not open %s", qPrintable(boardButton), qPrintable(window));
    return w;
}

QString indexRuns(QList<int> indexes)
{
    // Worked example: {5, 0, 2, 1, 8, 7} sorts to {0, 1, 2, 5, 7, 8}. From i = 0, j climbs to 2
    // and gives "0-2"; i = 3 gives "5"; i = 4 climbs to 5 and gives "7-8". Duplicates do not join
    // a run: {3, 3} gives "3,3".
    std::sort(indexes.begin(), indexes.end());
    QStringList runs;
    for (int i = 0; i < indexes.size();) {
        int j = i;
        while (j + 1 < indexes.size() && indexes[j + 1] == indexes[j] + 1)
            ++j;
        runs << (j == i ? QString::number(indexes[i])
                        : QStringLiteral("%1-%2").arg(indexes[i]).arg(indexes[j]));
        i = j + 1;
    }
    return runs.join(QLatin1Char(','));
}

QString visibleLetters(std::initializer_list<std::pair<const QWidget *, char>> buttons)
{
    QString s;
    for (const auto &[button, letter] : buttons)
        s += button && button->isVisible() ? QLatin1Char(letter) : QLatin1Char('-');
    return s;
}

} // namespace rbtest
