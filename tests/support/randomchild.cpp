/*
 * Runs a random test of the whole program as a child might use it. RandomChild draws each next
 * ChildEvent from weights that favour untried controls and windows that lead to something still
 * unexplored. A teacher fallback steps in when the screen does not change for too long.
 * ChildSession applies each event to a live rb::Program and starts the program again after a
 * proper end or a restart. ProgramRules checks the program's state after every step and returns a
 * Broken naming the first rule broken. replay() runs a list of events again in a fresh session,
 * and shrink() cuts a failing list down while the given predicate still fails.
 */
#include "support/randomchild.h"

#include "support/countingchild.h"

#include "app/frminfo.h"
#include "common/ui/controls.h"
#include "common/ui/program.h"
#include "common/ui/timer.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QScreen>

namespace rbtest {

namespace {

// QObject::isSignalConnected is protected; a pointer to it taken through a
// derived class may be called on any object.
struct SignalPeek : QObject
{
    using QObject::isSignalConnected;
};

// True when at least one receiver is connected to that signal of o.
bool connected(const QObject *o, const QMetaMethod &signal) { return (o->*(&SignalPeek::isSignalConnected))(signal); }

// A label, picture or frame that does something when clicked.
bool clickHandled(const rb::ControlWidget *c)
{
    // Built once. A control counts as handled when any of the four signals has a receiver, whether
    // for clicks or for raw mouse down and up.
    static const QMetaMethod signals_[] = {QMetaMethod::fromSignal(&rb::ControlWidget::clicked),
                                           QMetaMethod::fromSignal(&rb::ControlWidget::doubleClicked),
                                           QMetaMethod::fromSignal(&rb::ControlWidget::mouseDown),
                                           QMetaMethod::fromSignal(&rb::ControlWidget::mouseUp)};
    for (const QMetaMethod &m : signals_)
        if (connected(c, m))
            return true;
    return false;
}

bool onScreen(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // A window without a screen of its own is measured against the primary screen, and with no
    // screen at all it counts as on screen. For example, a window at x = -5000 does not meet a
    // screen at 0..1919 and is off screen.
    return !screen || window->geometry().intersects(screen->geometry());
}

QString controlKey(const QWidget *window, const QWidget *c)
{
    // An unnamed control falls back to its class name, so two unnamed controls of one class in one
    // window share a key and its tried count.
    return ChildInput::windowName(window) + QLatin1Char('/')
         + (c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName());
}

} // namespace

const QStringList &awkwardTexts()
{
    // Built once: inputs at the edges of number parsing, namely signs, very large numbers, decimal
    // comma and point, leading zeros, surrounding spaces, letters, hex, NaN and infinity, and
    // characters outside ASCII.
    static const QStringList texts{
        QStringLiteral("7"),       QStringLiteral("12"),   QStringLiteral("100"),   QStringLiteral("-0"),
        QStringLiteral("-5"),      QStringLiteral("+3"),   QStringLiteral("99999999999999999999"),
        QStringLiteral("1e999"),   QStringLiteral("1e5"),  QStringLiteral("32767"), QStringLiteral("32768"),
        QStringLiteral("-32769"),  QStringLiteral("65536"), QStringLiteral("3,5"),  QStringLiteral("3.5"),
        QStringLiteral("1.250"),   QStringLiteral("007"),  QStringLiteral(" 8"),    QStringLiteral("8 "),
        QStringLiteral(" "),       QStringLiteral("abc"),  QStringLiteral("X"),     QStringLiteral("-"),
        QStringLiteral("--1"),     QStringLiteral("1-"),   QStringLiteral("0x1F"),  QStringLiteral("NaN"),
        QStringLiteral("inf"),     QString::fromUtf8("\u00bd"), QString::fromUtf8("\u00e9"),
        QString::fromUtf8("\u0663"), QString::fromUtf8("\uff15"), QString::fromUtf8("\u221e"),
        QString::fromUtf8("\u00a05"), QString::fromUtf8("\U0001F642")};
    return texts;
}

bool takesInput(const QWidget *c)
{
    // Hidden, disabled or mouse-transparent controls never take input, and a read-only line edit
    // does not either. Buttons, sliders and combo boxes always do. The program's own controls take
    // input only when a click or mouse signal is connected, and anything else does not.
    if (!c->isVisible() || !c->isEnabled() || c->testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    if (auto *edit = qobject_cast<const QLineEdit *>(c))
        return !edit->isReadOnly();
    if (qobject_cast<const QAbstractButton *>(c) || qobject_cast<const QAbstractSlider *>(c)
        || qobject_cast<const QComboBox *>(c))
        return true;
    if (auto *cw = qobject_cast<const rb::ControlWidget *>(c))
        return clickHandled(cw);
    return false;
}

// ---------------------------------------------------------------- ProgramRules

QString ProgramRules::screen(rb::Program &program)
{
    // Builds the state text used in failure messages, for example "on the screen: frmkiesbasis,
    // frmmecenaat1 (disabled); the main window is enabled". It is sorted so the text does not
    // depend on form order.
    QStringList shown;
    for (rb::Form *f : program.forms())
        if (f->isVisible())
            shown << f->formName() + (f->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    shown.sort();
    return QStringLiteral("on the screen: %1; the main window is %2")
        .arg(shown.isEmpty() ? QStringLiteral("no window") : shown.join(QStringLiteral(", ")),
             program.mainEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
}

Broken ProgramRules::started(rb::Program &program)
{
    // The same rules object serves every restart of a session, so the per-run state is cleared
    // before the start is judged.
    m_instances.clear();
    m_stopClicked = false;
    m_endCalls = 0;
    m_endProblem.clear();
    // Seeds the previous-state value that check() compares against to catch the main window being
    // enabled.
    m_mainWasEnabled = program.mainEnabled();
    QStringList shown;
    for (rb::Form *f : program.forms())
        if (f->isVisible())
            shown << f->formName();
    // A proper start has an enabled, shown main window and frmmecenaat1 as the only visible form.
    if (!program.mainEnabled() || !program.mainWindow() || !program.mainWindow()->isVisible()
        || shown != QStringList{QStringLiteral("frmmecenaat1")})
        return {QStringLiteral("start"),
                QStringLiteral("the program did not start in its main window with the introduction; %1")
                    .arg(screen(program))};
    return {};
}

void ProgramRules::ended(rb::Program &program)
{
    // Called from the session's end hook. Counting the calls lets check() report a program that
    // ended more than once. Of the closing-screen problems, only the first that applies is stored,
    // for check() to report.
    ++m_endCalls;
    auto *info = qobject_cast<frminfo *>(program.existing(QStringLiteral("frminfo")));
    if (!info)
        m_endProblem = QStringLiteral("the program ended without its closing screen");
    else if (!info->hasBeenShown())
        m_endProblem = QStringLiteral("the program ended before its closing screen was shown");
    else if (info->teller != 151)
        m_endProblem = QStringLiteral("the program ended at tick %1 of the closing screen, not at its 151st")
                           .arg(info->teller);
}

Broken ProgramRules::check(rb::Program &program, ChildInput &input)
{
    // The flag and the previous enabled state are taken and reset before any early return, so each
    // check judges only what happened since the last one.
    const bool stopClicked = m_stopClicked;
    m_stopClicked = false;
    const bool mainWasEnabled = m_mainWasEnabled;
    m_mainWasEnabled = program.mainEnabled();

    // The order sets which problem is reported when several hold: exceptions, a modal window left
    // open, a double end, a bad end, the state after the end, and then the running program's
    // rules.
    const QStringList exceptions = input.takeExceptions();
    if (!exceptions.isEmpty())
        return {QStringLiteral("exception"), exceptions.join(QStringLiteral("; "))};
    if (QWidget *modal = QApplication::activeModalWidget())
        return {QStringLiteral("dialog"),
                QStringLiteral("a modal window stayed open: %1").arg(ChildInput::windowName(modal))};
    if (m_endCalls > 1)
        return {QStringLiteral("end"), QStringLiteral("the program ended %1 times").arg(m_endCalls)};
    if (!m_endProblem.isEmpty())
        return {QStringLiteral("end"), m_endProblem};
    // After a proper end no form may stay visible, and no further rules apply.
    if (program.hasEnded()) {
        for (rb::Form *f : program.forms())
            if (f->isVisible())
                return {QStringLiteral("end"),
                        QStringLiteral("%1 is still on the screen after the end").arg(f->formName())};
        return {};
    }
    // A closing screen past tick 150 should already have ended the program, because ended()
    // requires the end at tick 151.
    if (auto *info = qobject_cast<frminfo *>(program.existing(QStringLiteral("frminfo"))); info && info->teller > 150)
        return {QStringLiteral("end"), QStringLiteral("the closing screen counted %1 ticks without ending the program")
                                           .arg(info->teller)};

    // One instance per window, kept while hidden.
    for (rb::Form *f : program.forms()) {
        // The first object seen under each form name is remembered; a different object under the
        // same name later means the form was built again.
        auto it = m_instances.find(f->formName());
        if (it == m_instances.end())
            m_instances.insert(f->formName(), f);
        else if (it.value() != f)
            return {QStringLiteral("one-instance"),
                    QStringLiteral("%1 was made a second time").arg(f->formName())};
    }
    // An entry that reads null is reported as a form destroyed while the program runs.
    for (auto it = m_instances.cbegin(); it != m_instances.cend(); ++it)
        if (!it.value())
            return {QStringLiteral("one-instance"),
                    QStringLiteral("%1 was destroyed while the program runs").arg(it.key())};
    QMap<QString, int> count;
    // Also checked at the toolkit level: two top-level widgets with one known form name break the
    // rule.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (m_instances.contains(w->objectName()) && ++count[w->objectName()] > 1)
            return {QStringLiteral("one-instance"),
                    QStringLiteral("two windows named %1 exist").arg(w->objectName())};

    // The main window and the windows above it.
    QStringList topLevelShown;
    for (rb::Form *f : program.forms())
        if (f->kind() == rb::Form::Kind::TopLevel && f->isVisible())
            topLevelShown << f->formName();
    // The drill chooser's STOP leaves an open drill menu and drill on the
    // screen; they stay there when the first board's STOP enables the main
    // window for the closing screen.
    auto *closing = qobject_cast<frminfo *>(program.existing(QStringLiteral("frminfo")));
    const bool closingScreen = closing && closing->isVisible();
    // While any top-level form is visible the main window must be disabled, unless the closing
    // screen is up.
    if (program.mainEnabled() && !topLevelShown.isEmpty() && !closingScreen)
        return {QStringLiteral("main-disabled"),
                QStringLiteral("the main window is enabled while %1 is on the screen")
                    .arg(topLevelShown.join(QStringLiteral(", ")))};
    // A change from disabled to enabled is allowed only in a step where the first board's STOP was
    // clicked, which the session reports through firstBoardStopClicked().
    if (!mainWasEnabled && program.mainEnabled() && !stopClicked)
        return {QStringLiteral("main-enabled"),
                QStringLiteral("the main window was enabled by something other than the first board's STOP; %1")
                    .arg(screen(program))};

    // The child can go on somewhere.
    auto usable = [](QWidget *window) {
        // A window is usable when it is visible, enabled, on a screen, and has either a control
        // that takes input or an enabled timer.
        if (!window->isVisible() || !window->isEnabled() || !onScreen(window->window()))
            return false;
        for (const QWidget *c : window->findChildren<QWidget *>())
            if (!c->isWindow() && takesInput(c))
                return true;
        for (const rb::Timer *t : window->findChildren<rb::Timer *>())
            if (t->isEnabled())
                return true; // it moves on by itself
        return false;
    };
    bool canGoOn = false;
    for (rb::Form *f : program.forms())
        if (usable(f))
            canGoOn = true;
    // An enabled main window also gives a way on through any enabled menu that has an enabled item
    // other than a separator.
    if (rb::MainWindow *main = program.mainWindow(); main && main->isVisible() && main->isEnabled()) {
        if (QMenuBar *bar = main->findChild<QMenuBar *>())
            for (const QAction *a : bar->actions())
                if (a->isEnabled() && a->menu())
                    for (const QAction *item : a->menu()->actions())
                        if (item->isEnabled() && !item->isSeparator())
                            canGoOn = true;
    }
    if (!canGoOn)
        return {QStringLiteral("stranded"), QStringLiteral("no usable window: %1").arg(screen(program))};
    return {};
}

// ---------------------------------------------------------------- ChildSession

ChildSession::ChildSession(quint64 seed)
{
    // The program's random source is seeded from the session seed mixed with a fixed constant. The
    // replaced source is kept and restored in the destructor.
    m_previousRandom = rb::rnd::install(std::make_unique<SeededRandom>(seed ^ 0x5eed5eedULL));
    // The application-wide filter sees every Show event, which is how shows are counted and the
    // first board's STOP is hooked.
    qApp->installEventFilter(this);
    start();
}

ChildSession::~ChildSession()
{
    // The filter goes first, then the program; pending events are handled before the previous
    // random source is put back.
    qApp->removeEventFilter(this);
    m_program.reset();
    QCoreApplication::processEvents();
    rb::rnd::install(std::move(m_previousRandom));
}

void ChildSession::start()
{
    // Cleared first, so a flag left from the last run cannot trigger another restart.
    m_endHookRan = false;
    m_program = std::make_unique<rb::Program>();
    m_program->setEndHook([this] {
        m_endHookRan = true;
        // The end is judged inside the hook, while the program and its closing screen still exist.
        m_rules.ended(*m_program);
    });
    m_program->start();
    m_input.settle();
    // A start problem is kept and returned by every later step.
    m_startProblem = m_rules.started(*m_program);
}

bool ChildSession::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *form = qobject_cast<rb::Form *>(watched)) {
            // m_shows counts every show of a form by name.
            ++m_shows[form->formName()];
            // Each first board with a cmdstop is hooked only once; clicking that STOP tells the
            // rules that the next enable of the main window is allowed.
            if (form->formName() == QLatin1String("frmkiesbasis") && !m_hooked.contains(form)) {
                if (auto *stop = form->findChild<QAbstractButton *>(QStringLiteral("cmdstop"))) {
                    m_hooked.insert(form);
                    // A destroyed board is forgotten, so the board of a restarted program is
                    // hooked again.
                    connect(form, &QObject::destroyed, this, [this, form] { m_hooked.remove(form); });
                    connect(stop, &QAbstractButton::clicked, this, [this] { m_rules.firstBoardStopClicked(); });
                }
            }
        }
    }
    // The event is never consumed.
    return false;
}

Broken ChildSession::step(const ChildEvent &event)
{
    // Once the start was broken, every step returns that problem, a restart included.
    if (m_startProblem)
        return m_startProblem;
    if (event.kind == ChildEvent::Kind::Restart) {
        // Not an end of the program through its closing screen: the teacher
        // closed it from outside.
        m_program.reset();
        // Pending events are handled between destroying the old program and building the new one.
        // ProgramRules is not told of an end here.
        QCoreApplication::processEvents();
        start();
        return m_startProblem;
    }
    m_input.perform(event);
    const Broken broken = m_rules.check(*m_program, m_input);
    if (broken)
        return broken;
    // A proper end has already been judged by the rules in the hook. It counts as one ending, and
    // the program starts again so the run goes on.
    if (m_endHookRan) {
        ++m_endings;
        m_program.reset();
        QCoreApplication::processEvents();
        start();
        return m_startProblem;
    }
    return {};
}

// ---------------------------------------------------------------- RandomChild

int RandomChild::pick(const QList<double> &weights)
{
    // Roulette draw. With weights {1, 3} and uniform() = 0.5, r = 2: minus 1 leaves 1, minus 3
    // goes below 0, so index 1 is picked. A zero weight is passed over unless the fallback after
    // the loop lands on it. An empty list gives -1.
    double total = 0;
    for (double w : weights)
        total += w;
    double r = uniform() * total;
    for (int i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r < 0)
            return i;
    }
    return int(weights.size()) - 1;
}

QWidget *RandomChild::pickWindow(ChildInput &input)
{
    const QList<QWidget *> windows = input.windows();
    if (windows.isEmpty())
        return nullptr;
    QList<double> weights;
    for (QWidget *w : windows) {
        // Popups weigh most, so an open menu is usually dealt with. The main window weighs half as
        // much as other windows, and a disabled window a quarter of an enabled one.
        if (w->windowType() == Qt::Popup)
            weights << 12;
        else if (qobject_cast<QMainWindow *>(w))
            weights << (w->isEnabled() ? 2 : 0.5);
        else
            weights << (w->isEnabled() ? 4 : 1);
    }
    return windows[pick(weights)];
}

QList<RandomChild::Target> RandomChild::targets(QWidget *window)
{
    QList<Target> list;
    const QRect inWindow = window->rect();
    int untried = 0;
    // Each target is clipped to the window, and empty or zero-weight targets are dropped. Weights
    // of 4 or more count as strong.
    auto add = [&](const QString &key, QRect r, QWidget *w, double weight) {
        r &= inWindow;
        if (r.isEmpty() || weight <= 0)
            return;
        // Controls clicked less often come first; one never tried draws the
        // child most, which is how a menu's last buttons get found.
        const int tried = m_tried.value(key);
        // Only strong untried controls are counted; the count feeds stillToExplore() and the STOP
        // rule below.
        if (tried == 0 && weight >= 4)
            ++untried;
        // An untried strong control is multiplied by 10 and an untried weak one by 3; one tried t
        // times is multiplied by 4/(3 + t). For example, a button of weight 8 becomes 80 untried,
        // 8 after one try, and 4 after five.
        weight *= tried == 0 ? (weight >= 4 ? 10.0 : 3.0) : 4.0 / (3.0 + tried);
        // So does a control that leads to a window shown less often, and
        // most one that leads to where there is still something to try.
        if (m_shows && m_leadsTo.contains(key)) {
            const QString to = m_leadsTo.value(key);
            // Leading to a window shown s times multiplies by 1 + 6/(1 + s): a window never shown
            // gives ×7, and one shown five times gives ×2.
            weight *= 1.0 + 6.0 / (1.0 + m_shows->value(to));
            if (stillToExplore(to, 2))
                weight *= 3.0;
        }
        list.append({key, r, w, weight});
    };
    for (QWidget *c : window->findChildren<QWidget *>()) {
        // Hidden, see-through and separate-window children are never targets.
        if (c->isWindow() || !c->isVisible() || c->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        const QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
        // Each menu-bar item becomes its own target, with the bar's key plus the item text and
        // weight 4, placed by actionGeometry moved into window coordinates. The bar itself is not
        // a target.
        if (auto *bar = qobject_cast<QMenuBar *>(c)) {
            for (QAction *a : bar->actions())
                if (a->isVisible() && !a->isSeparator())
                    add(controlKey(window, c) + QLatin1Char('/') + a->text(),
                        bar->actionGeometry(a).translated(r.topLeft()), c, 4);
            continue;
        }
        double weight = 1;
        // Enabled buttons weigh 8, enabled line edits 5, and the program's controls 5 when they
        // handle clicks; everything else weighs 1.
        if (qobject_cast<QAbstractButton *>(c))
            weight = c->isEnabled() ? 8 : 1;
        else if (qobject_cast<QLineEdit *>(c))
            weight = c->isEnabled() ? 5 : 1;
        else if (auto *cw = qobject_cast<rb::ControlWidget *>(c))
            weight = clickHandled(cw) ? 5 : 1;
        add(controlKey(window, c), r, c, weight);
    }
    // A popup menu window adds its own items at weight 8. Their geometry is already in the menu's
    // coordinates, and the menu is the window.
    if (auto *menu = qobject_cast<QMenu *>(window)) {
        for (QAction *a : menu->actions())
            if (a->isVisible() && !a->isSeparator())
                add(controlKey(window, menu) + QLatin1Char('/') + a->text(), menu->actionGeometry(a), menu, 8);
    }
    // Overwritten each time this window's targets are built.
    m_untried.insert(ChildInput::windowName(window), untried);
    // A child tries what a window has to offer before leaving it by STOP.
    if (QAbstractButton *stop = stopButton(window)) {
        // STOP counts itself in `untried` while it is untried, hence the threshold of 1. For
        // example, an untried STOP and two other untried strong controls give 3 > 1, so STOP's
        // weight drops to a tenth.
        const bool stopUntried = m_tried.value(controlKey(window, stop)) == 0;
        if (untried > (stopUntried ? 1 : 0))
            for (Target &t : list)
                if (t.widget == stop)
                    t.weight *= 0.1;
    }
    return list;
}

bool RandomChild::stillToExplore(const QString &window, int depth) const
{
    // A window the child has not looked into yet counts as one to explore.
    if (m_untried.value(window, 1) > 0)
        return true;
    if (depth == 0)
        return false;
    const QString prefix = window + QLatin1Char('/');
    // Follows the links recorded out of this window (keys starting with "window/"), skipping links
    // back to itself; depth 2 looks two windows ahead.
    for (auto it = m_leadsTo.cbegin(); it != m_leadsTo.cend(); ++it)
        if (it.key().startsWith(prefix) && it.value() != window && stillToExplore(it.value(), depth - 1))
            return true;
    return false;
}

QPoint RandomChild::anyPoint(QWidget *window)
{
    // qMax keeps both ranges valid for a window of zero size, which gives (0, 0).
    return QPoint(range(0, qMax(0, window->width() - 1)), range(0, qMax(0, window->height() - 1)));
}

QPoint RandomChild::pointOnControl(QWidget *window, bool remember)
{
    const QList<Target> list = targets(window);
    if (list.isEmpty())
        return anyPoint(window);
    QList<double> weights;
    for (const Target &t : list)
        weights << t.weight;
    const Target &t = list[pick(weights)];
    // Only clicks, double clicks and drags count as tries. They also record the screen before the
    // event, so next() can learn which windows the event opened.
    if (remember) {
        ++m_tried[t.key];
        m_lastClicked = t.key;
        m_shownBefore = formsOnScreen();
    }
    // A point where the control is not covered by another one, if there is one.
    QPoint p = t.rect.center();
    // Up to six random points inside the target are hit-tested, and the first that reaches the
    // target or one of its children wins; otherwise the centre is used even when covered. A null
    // hit is accepted when the target is the window itself, as for the items of a popup menu.
    for (int attempt = 0; attempt < 6; ++attempt) {
        const QPoint q(range(t.rect.left(), t.rect.right()), range(t.rect.top(), t.rect.bottom()));
        QWidget *hit = window->childAt(q);
        if (hit == t.widget || (hit && t.widget->isAncestorOf(hit)) || (!hit && t.widget == window)) {
            p = q;
            break;
        }
    }
    return p;
}

ChildEvent RandomChild::timerTick()
{
    // With no program, or with no enabled timer, the child just waits one step.
    if (!rb::Program::exists())
        return ChildEvent::wait(1);
    QList<QPair<rb::Form *, rb::Timer *>> running;
    QList<double> weights;
    for (rb::Form *f : rb::program().forms()) {
        for (rb::Timer *t : f->findChildren<rb::Timer *>()) {
            if (!t->isEnabled())
                continue;
            running.append({f, t});
            // A timer of a visible form is three times as likely to tick as one of a hidden form,
            // which can still tick.
            weights << (f->isVisible() ? 3 : 1);
        }
    }
    if (running.isEmpty())
        return ChildEvent::wait(1);
    const auto &[form, timer] = running[pick(weights)];
    // Mostly a few ticks; sometimes a long stretch, so that clocks and
    // counts reach their end.
    const int ticks = uniform() < 0.8 ? range(1, 20) : range(20, 80);
    return ChildEvent::tick(form->formName(), timer->objectName(), ticks);
}

ChildEvent RandomChild::keyPress(bool held)
{
    // Held keys come from eight keys drawn evenly, repeated 3 to 25 times.
    if (held) {
        static const int keys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Right,
                                   Qt::Key_Tab,    Qt::Key_5,     Qt::Key_Down,      Qt::Key_Delete};
        return ChildEvent::press(keys[range(0, int(std::size(keys)) - 1)], Qt::NoModifier, range(3, 25));
    }
    struct Choice
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        double weight;
    };
    static const Choice choices[] = {
        {Qt::Key_Return, Qt::NoModifier, 14},   {Qt::Key_Enter, Qt::KeypadModifier, 2},
        {Qt::Key_Space, Qt::NoModifier, 10},    {Qt::Key_Tab, Qt::NoModifier, 8},
        {Qt::Key_Backtab, Qt::ShiftModifier, 3}, {Qt::Key_Backspace, Qt::NoModifier, 8},
        {Qt::Key_Escape, Qt::NoModifier, 5},    {Qt::Key_Delete, Qt::NoModifier, 3},
        {Qt::Key_Left, Qt::NoModifier, 2},      {Qt::Key_Right, Qt::NoModifier, 2},
        {Qt::Key_Up, Qt::NoModifier, 2},        {Qt::Key_Down, Qt::NoModifier, 2},
        {Qt::Key_Home, Qt::NoModifier, 1},      {Qt::Key_End, Qt::NoModifier, 1},
        {Qt::Key_0, Qt::NoModifier, 1},         {Qt::Key_1, Qt::NoModifier, 1},
        {Qt::Key_2, Qt::NoModifier, 1},         {Qt::Key_3, Qt::NoModifier, 1},
        {Qt::Key_4, Qt::NoModifier, 1},         {Qt::Key_5, Qt::NoModifier, 1},
        {Qt::Key_6, Qt::NoModifier, 1},         {Qt::Key_7, Qt::NoModifier, 1},
        {Qt::Key_8, Qt::NoModifier, 1},         {Qt::Key_9, Qt::NoModifier, 1},
        {Qt::Key_A, Qt::NoModifier, 1},         {Qt::Key_Q, Qt::NoModifier, 1},
        {Qt::Key_Minus, Qt::NoModifier, 2},     {Qt::Key_Plus, Qt::NoModifier, 1},
        {Qt::Key_S, Qt::ControlModifier, 2},    {Qt::Key_B, Qt::AltModifier, 1},
        {Qt::Key_Alt, Qt::NoModifier, 1},       {Qt::Key_F1, Qt::NoModifier, 1},
    };
    // The weights total 83. Return at 14 is drawn about one time in six, and each digit about one
    // time in 83.
    QList<double> weights;
    for (const Choice &c : choices)
        weights << c.weight;
    const Choice &c = choices[pick(weights)];
    return ChildEvent::press(c.key, c.modifiers);
}

QString RandomChild::text()
{
    // Six times in ten the text is a known awkward one; otherwise it is 1 to 6 characters drawn
    // from a small alphabet.
    if (uniform() < 0.6)
        return awkwardTexts()[range(0, int(awkwardTexts().size()) - 1)];
    // Built once as code points, so a character outside the Basic Multilingual Plane stays one
    // draw rather than two UTF-16 halves.
    static const QList<uint> alphabet = QStringLiteral("0123456789-+ ,.eaxE").toUcs4()
                                          + QString::fromUtf8("\u00e9\u00bd\u0663\U0001F642").toUcs4();
    QList<char32_t> chars;
    const int n = range(1, 6);
    for (int i = 0; i < n; ++i)
        chars << char32_t(alphabet[range(0, int(alphabet.size()) - 1)]);
    return QString::fromUcs4(chars.constData(), chars.size());
}

QStringList RandomChild::formsOnScreen() const
{
    QStringList names;
    if (rb::Program::exists())
        for (rb::Form *f : rb::program().forms())
            if (f->isVisible())
                names << f->formName();
    return names;
}

int RandomChild::patience(ChildInput &input) const
{
    // A window the child has been in before gets less time than a new one.
    const QList<QWidget *> windows = input.windows();
    // A top window shown more than twice gets only a third of kPatience steps before the teacher
    // steps in.
    if (!m_shows || windows.isEmpty())
        return kPatience;
    return m_shows->value(ChildInput::windowName(windows.first())) > 2 ? kPatience / 3 : kPatience;
}

ChildEvent RandomChild::next(ChildInput &input, const QMap<QString, int> *shows)
{
    m_shows = shows;
    // Any form visible now that was not visible before the last remembered event is linked to that
    // event's key; targets() and stillToExplore() follow these links.
    if (!m_lastClicked.isEmpty()) {
        for (const QString &name : formsOnScreen())
            if (!m_shownBefore.contains(name))
                m_leadsTo.insert(m_lastClicked, name);
        m_lastClicked.clear();
    }
    // Now and then the child answers as a child who can count.
    if (!m_planned.isEmpty())
        return m_planned.takeFirst();
    // A child stuck in one exercise (a series whose STOP shows only at its
    // end, a number that must be named right) is helped out by the teacher
    // after a while, so that a long run gets around the whole program.
    const QStringList onScreen = formsOnScreen();
    // The counter starts over whenever the set of visible forms changes, and so does the teacher's
    // state for that screen.
    if (onScreen != m_screenBefore) {
        m_screenBefore = onScreen;
        m_sameScreen = 0;
        m_teacherWaited = false;
        m_teacherHelped = 0;
    } else if (++m_sameScreen >= patience(input)) {
        m_sameScreen = 0;
        // A STOP the child could click is clicked. Where the exercise hides
        // its STOP until the child is done, the teacher first lets its
        // clocks run out (a game against the clock ends by itself), and then
        // starts the program again: pressing a hidden STOP would leave the
        // window half reset, which no child can bring about.
        const QList<QWidget *> windows = input.windows();
        // The teacher's steps, in order: click a usable STOP; else, once per screen, tick each
        // enabled timer 80 times; else click the least-tried other button, up to three times; else
        // restart.
        if (!windows.isEmpty()) {
            QWidget *top = windows.first();
            const QString name = ChildInput::windowName(top);
            QAbstractButton *stop = stopButton(top);
            if (stop && stop->isVisible() && stop->isEnabled())
                return ChildEvent::stop(name);
            if (stop && !m_teacherWaited) {
                m_teacherWaited = true;
                for (rb::Timer *t : top->findChildren<rb::Timer *>())
                    if (t->isEnabled())
                        m_planned << ChildEvent::tick(name, t->objectName(), 80);
                if (!m_planned.isEmpty()) {
                    // and looks again a few moments later.
                    m_sameScreen = patience(input) - 5;
                    return m_planned.takeFirst();
                }
            }
            // Then she shows the child the way on: the button of the window
            // it has tried least ("ik weet het !", START, CONTROLE), a few
            // times, before she starts the program again.
            if (stop && m_teacherHelped < 3) {
                QAbstractButton *least = nullptr;
                int leastTried = 0;
                for (QAbstractButton *b : top->findChildren<QAbstractButton *>()) {
                    // Only buttons of this window itself count, not those of windows inside it. On
                    // a tie the first button found is kept.
                    if (b == stop || b->window() != top || !b->isVisible() || !b->isEnabled())
                        continue;
                    const int tried = m_tried.value(controlKey(top, b));
                    if (!least || tried < leastTried) {
                        least = b;
                        leastTried = tried;
                    }
                }
                if (least) {
                    ++m_teacherHelped;
                    // The teacher's click counts as a try, so the next help goes to another
                    // button.
                    ++m_tried[controlKey(top, least)];
                    // This allows 20 steps before the next look.
                    m_sameScreen = patience(input) - 20;
                    return clickOn(least);
                }
            }
            if (stop)
                return ChildEvent::restart();
        }
    }
    // Now and then the child tries the frame's close box (or Alt+F4) of the
    // window on top, and of the main window while that is disabled: neither
    // may end the program nor leave the child without a way on. No draw is
    // spent on it, so that the runs go on as they did.
    ++m_events;
    const bool mainDisabled = rb::Program::exists() && !rb::program().mainEnabled();
    if (m_events % 97 == 0 && !input.windows().isEmpty()) {
        QWidget *top = input.windows().first();
        // An enabled main window closes the program, as it should.
        if (mainDisabled || (rb::Program::exists() && top != rb::program().mainWindow()))
            return ChildEvent::close(ChildInput::windowName(top));
    }
    if (m_events % 389 == 0 && mainDisabled)
        return ChildEvent::close(QStringLiteral("MDIForm2"));
    // (No draw is spent where there is nothing to answer, so that the runs
    // elsewhere stay as they were.)
    if (!input.windows().isEmpty()) {
        // An answer, when there is one, is used one time in five. It is queued whole in m_planned
        // and played out over the next steps.
        QList<ChildEvent> answer = countingAnswer(input.windows().first());
        if (!answer.isEmpty() && uniform() < 0.2) {
            m_planned = answer;
            return m_planned.takeFirst();
        }
    }
    enum What { Click, DoubleClick, ClickAnywhere, Move, Drag, Type, Key, HeldKey, Tick, Wait };
    // The weights total 100, so each is a percentage: 30% clicks on controls, 15% key presses, 14%
    // moves, 11% ticks, and so on.
    static const QList<double> weights{30, 5, 5, 14, 5, 10, 15, 3, 11, 2};
    const What what = What(pick(weights));
    QWidget *window = nullptr;
    // Only the five mouse kinds need a window; for the others the window stays null and the name
    // is not used.
    if (what <= Drag) {
        window = pickWindow(input);
        if (!window)
            return ChildEvent::wait(1);
    }
    const QString name = ChildInput::windowName(window);
    switch (what) {
    case Click:
        // 8% of clicks on controls use the right button.
        return ChildEvent::click(name, pointOnControl(window, true),
                                 uniform() < 0.08 ? Qt::RightButton : Qt::LeftButton);
    case DoubleClick:
        return ChildEvent::doubleClick(name, pointOnControl(window, true));
    case ClickAnywhere:
        return ChildEvent::click(name, anyPoint(window));
    case Move:
        // 70% of moves go to a control, and none of them count as a try.
        return ChildEvent::move(name, uniform() < 0.7 ? pointOnControl(window, false) : anyPoint(window));
    case Drag: {
        // One drag in seven, those of eight moves, is made with the right
        // button; no further draw, so a seed's events stay as they were.
        ChildEvent e = ChildEvent::drag(name, pointOnControl(window, true), anyPoint(window), range(2, 8));
        if (e.count == 8)
            e.button = Qt::RightButton;
        return e;
    }
    case Type:
        return ChildEvent::type(text());
    case Key:
        return keyPress(false);
    case HeldKey:
        return keyPress(true);
    case Tick:
        return timerTick();
    case Wait:
        return ChildEvent::wait(range(5, 60));
    }
    // Reached only for a value outside What, which pick() with these weights does not produce.
    return ChildEvent::wait(1);
}

// ---------------------------------------------------------------- replay, shrink

Broken replay(quint64 seed, const QList<ChildEvent> &events, int *at)
{
    // A fresh session with the same seed. The first break is returned with its index written
    // through `at`, if given; `at` stays untouched when every event passes.
    ChildSession session(seed);
    for (int i = 0; i < events.size(); ++i) {
        const Broken b = session.step(events[i]);
        if (b) {
            if (at)
                *at = i;
            return b;
        }
    }
    return {};
}

QList<ChildEvent> shrink(QList<ChildEvent> events, const std::function<bool(const QList<ChildEvent> &)> &fails,
                         QDeadlineTimer deadline)
{
    // Splits a list into n near-equal slices by integer division. For example, 10 events with n =
    // 3 give slices [0, 3), [3, 6) and [6, 10).
    auto part = [](const QList<ChildEvent> &list, int n, int i) {
        const qsizetype from = list.size() * i / n;
        const qsizetype to = list.size() * (i + 1) / n;
        return list.mid(from, to - from);
    };
    int n = 2;
    // Each slice is tried alone first, and a failing slice becomes the list with n back at 2.
    // Lists shorter than two come back as given.
    while (events.size() >= 2 && !deadline.hasExpired()) {
        bool reduced = false;
        for (int i = 0; i < n && !reduced && !deadline.hasExpired(); ++i) {
            const QList<ChildEvent> subset = part(events, n, i);
            if (!subset.isEmpty() && fails(subset)) {
                events = subset;
                n = 2;
                reduced = true;
            }
        }
        // Removing one slice is tried only for n > 2; at n = 2 that leaves the other slice, which
        // was already tried. A failing remainder lowers n by one.
        for (int i = 0; i < n && !reduced && n > 2 && !deadline.hasExpired(); ++i) {
            // An empty list of the same type to build the remainder on.
            QList<ChildEvent> complement = part(events, n, 0).mid(0, 0);
            for (int j = 0; j < n; ++j)
                if (j != i)
                    complement += part(events, n, j);
            if (fails(complement)) {
                events = complement;
                n = qMax(n - 1, 2);
                reduced = true;
            }
        }
        if (!reduced) {
            // When neither step reduced the list, the slices are halved in size, up to single
            // events; at that grain the search stops.
            if (n >= events.size())
                break;
            n = int(qMin<qsizetype>(events.size(), 2 * n));
        }
    }
    // When the deadline expires, the smallest failing list found so far is returned.
    return events;
}

} // namespace rbtest
