#pragma once
// The running program: its main window, the one instance of every window,
// and the end of the program.
//
// Windows register themselves by name (REKENBORD_FORM); Program::form()
// creates a window on its first use and loads it. Tests and tools make a
// Program of their own, set an end hook instead of leaving the process, and
// can start a fresh Program after the previous one is gone. The first Program
// installs what the controls tell assistive technology (accessible.h).

#include "common/ui/form.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>

namespace rb {

// The main window: a parent window whose inner area holds the two child
// windows of the program.
//
// While a board or an exercise is in use the main window is disabled, and a
// disabled main window stays as it is: it is not minimised, and it never
// keeps the keyboard. A window manager makes it the active window when the
// child clicks it beside the exercise (or on Alt+Tab, a taskbar click, a
// minimised window); it then hands the keyboard straight back to the window
// the child works in, with the focus on the control that had it.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    using QMainWindow::QMainWindow;
    virtual QWidget *innerArea() = 0;
    // The main window's load step, run once when the program starts.
    virtual void MDIForm_Load() = 0;

protected:
    void changeEvent(QEvent *event) override;

private:
    // Hands the keyboard back; asks again, up to `triesLeft` times, while a
    // window manager keeps the main window active.
    void handBackKeyboard(int triesLeft);
};

class Program : public QObject
{
    Q_OBJECT
public:
    Program();
    ~Program() override;

    static Program &current();
    static bool exists();

    // Creates the main window, shows it maximised and runs its load step.
    void start();

    MainWindow *mainWindow() const { return m_main; }
    template <class T>
    T *mainWindowAs() const
    {
        return qobject_cast<T *>(m_main);
    }
    void setMainEnabled(bool enabled);
    bool mainEnabled() const;

    // The window with this name, created and loaded on first use; null when
    // the program has no window of that name.
    Form *form(const QString &name);
    template <class T>
    T &form()
    {
        return *static_cast<T *>(form(formNameOf(T::staticMetaObject)));
    }
    // The window name of a window class: its class name without namespace.
    static QString formNameOf(const QMetaObject &meta);
    // Shows a window by name (load, show, activate); false when it does not exist.
    bool showForm(const QString &name);
    // The window if it has been created, else null.
    Form *existing(const QString &name) const;
    // Every window created so far.
    QList<Form *> forms() const;
    // Every window the program has.
    static QStringList formNames();

    // The window whose activation ran last.
    Form *activeForm() const { return m_active; }
    void setActiveForm(Form *f) { m_active = f; }

    // The window the child works in: the top-most of the visible top-level
    // windows, that is the one shown or given the keyboard last; null when
    // none is on the screen.
    Form *topForm() const;
    // A top-level window was shown, or the window manager gave it the
    // keyboard: it is on top of the others now.
    void cameOnTop(Form *f);

    // Ends the program: stops every timer, hides every window and runs the end
    // hook (by default: leave the event loop).
    void end();
    bool hasEnded() const { return m_ended; }
    void setEndHook(std::function<void()> hook) { m_endHook = std::move(hook); }

    using FormFactory = std::function<Form *()>;
    using MainFactory = std::function<MainWindow *()>;
    static void registerForm(const char *name, FormFactory factory);
    static void registerMainWindow(MainFactory factory);

private:
    static std::map<QString, FormFactory> &factories();
    static MainFactory &mainFactory();

    QPointer<MainWindow> m_main;
    std::map<QString, QPointer<Form>> m_forms;
    QPointer<Form> m_active;
    QList<QPointer<Form>> m_stacking; // the top-level windows, lowest first
    bool m_ended = false;
    std::function<void()> m_endHook;
};

inline Program &program() { return Program::current(); }

struct FormRegistrar
{
    FormRegistrar(const char *name, Program::FormFactory factory)
    {
        Program::registerForm(name, std::move(factory));
    }
};

struct MainWindowRegistrar
{
    explicit MainWindowRegistrar(Program::MainFactory factory)
    {
        Program::registerMainWindow(std::move(factory));
    }
};

} // namespace rb

// Registers a window class under its own name; put it in the window's .cpp.
#define REKENBORD_FORM(Class) \
    static const ::rb::FormRegistrar rekenbordFormRegistrar_##Class(#Class, [] { return new Class; })

#define REKENBORD_MAIN_WINDOW(Class) \
    static const ::rb::MainWindowRegistrar rekenbordMainRegistrar_##Class([] { return new Class; })
