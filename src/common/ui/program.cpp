#include "common/ui/program.h"

#include "common/ui/accessible.h"
#include "common/ui/timer.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace rb {

namespace {
Program *g_current = nullptr;
// How often, and how many milliseconds apart, the disabled main window asks
// for the keyboard to go back to the child's window.
constexpr int kHandBackTries = 10;
constexpr int kHandBackRetry = 100;
} // namespace

std::map<QString, Program::FormFactory> &Program::factories()
{
    static std::map<QString, FormFactory> map;
    return map;
}

Program::MainFactory &Program::mainFactory()
{
    static MainFactory factory;
    return factory;
}

void Program::registerForm(const char *name, FormFactory factory)
{
    factories()[QString::fromLatin1(name)] = std::move(factory);
}

void Program::registerMainWindow(MainFactory factory) { mainFactory() = std::move(factory); }

QStringList Program::formNames()
{
    QStringList names;
    for (const auto &entry : factories())
        names.append(entry.first);
    return names;
}

Program::Program()
{
    Q_ASSERT(!g_current);
    g_current = this;
    installAccessibility();
    Timer::allowAgain();
    m_endHook = [] { QCoreApplication::exit(0); };
}

Program::~Program()
{
    // Top-level windows first; the child windows go with the main window.
    for (auto &entry : m_forms) {
        if (entry.second && entry.second->kind() == Form::Kind::TopLevel)
            delete entry.second.data();
    }
    m_forms.clear();
    delete m_main.data();
    if (g_current == this)
        g_current = nullptr;
}

Program &Program::current()
{
    Q_ASSERT(g_current);
    return *g_current;
}

bool Program::exists() { return g_current != nullptr; }

void Program::start()
{
    if (m_main || !mainFactory())
        return;
    m_main = mainFactory()();
    // Fill the screen even where no window manager maximises windows.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_main->setGeometry(screen->availableGeometry());
    m_main->showMaximized();
    m_main->MDIForm_Load();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (isEnabled())
        return;
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // A disabled window takes no typing: left active, it would swallow
        // every key the child types into the exercise beside it (the clock
        // of a drill running on meanwhile). The window manager has finished
        // activating it once this event is handled, so the hand-back waits
        // until then.
        QMetaObject::invokeMethod(
            this, [this] { handBackKeyboard(kHandBackTries); }, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        // Minimising the main window would take the board or exercise it
        // owns off the screen with it.
        undoMinimise(this, static_cast<QWindowStateChangeEvent *>(event));
    }
}

void MainWindow::handBackKeyboard(int triesLeft)
{
    if (isEnabled() || !Program::exists())
        return;
    // A message box waiting for the child's OK comes first; else the window
    // on top. Activating a window gives the focus back to the control that
    // had it, its text and cursor untouched.
    QWidget *target = QApplication::activeModalWidget();
    if (!target)
        target = Program::current().topForm();
    if (!target || !target->isVisible())
        return;
    // A window manager may refuse an activation that a program asks for: one
    // that guards against windows stealing the focus does so when the click
    // that made the main window active reaches the program after the
    // activation did, so that the request looks older than the click; one
    // busy restoring a minimised window may give the main window the focus
    // once more after the program saw the child's window get it. So the
    // program asks again while the main window is active, and, the last
    // time, also where it sees the child's window active already: asked for
    // the window it has made active, a window manager does nothing.
    const bool last = triesLeft <= 1;
    if (isActiveWindow() || (last && QApplication::activeWindow() == target)) {
        target->raise();
        target->activateWindow();
    }
    if (!last)
        QTimer::singleShot(kHandBackRetry, this, [this, triesLeft] { handBackKeyboard(triesLeft - 1); });
}

Form *Program::topForm() const
{
    for (auto it = m_stacking.crbegin(); it != m_stacking.crend(); ++it)
        if (*it && (*it)->isVisible())
            return *it;
    return nullptr;
}

void Program::cameOnTop(Form *f)
{
    if (!f || f->kind() != Form::Kind::TopLevel)
        return;
    m_stacking.removeAll(f);
    m_stacking.removeAll(nullptr);
    m_stacking.append(f);
}

void Program::setMainEnabled(bool enabled)
{
    if (m_main)
        m_main->setEnabled(enabled);
}

bool Program::mainEnabled() const { return m_main && m_main->isEnabled(); }

QString Program::formNameOf(const QMetaObject &meta)
{
    const QString full = QString::fromLatin1(meta.className());
    const int colon = full.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? full : full.mid(colon + 1);
}

Form *Program::form(const QString &name)
{
    auto it = m_forms.find(name);
    if (it != m_forms.end() && it->second)
        return it->second;
    auto f = factories().find(name);
    if (f == factories().end())
        return nullptr;
    Form *form = f->second();
    m_forms[name] = form;
    form->ensureLoaded();
    return form;
}

bool Program::showForm(const QString &name)
{
    Form *f = form(name);
    if (!f)
        return false;
    f->showForm();
    return true;
}

Form *Program::existing(const QString &name) const
{
    auto it = m_forms.find(name);
    return it != m_forms.end() ? it->second.data() : nullptr;
}

QList<Form *> Program::forms() const
{
    QList<Form *> list;
    for (const auto &entry : m_forms)
        if (entry.second)
            list.append(entry.second);
    return list;
}

void Program::end()
{
    if (m_ended)
        return;
    m_ended = true;
    Timer::stopAll();
    for (Form *f : forms())
        f->endWithProgram();
    if (m_main)
        m_main->hide();
    if (m_endHook)
        m_endHook();
}

} // namespace rb
