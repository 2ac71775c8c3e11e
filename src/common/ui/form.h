#pragma once
// A window of the program.
//
// Every window exists once: it is created the first time it is used, loaded
// (Form_Load) at once, and then kept with all its state until the program
// ends; hiding it never discards anything. showForm() loads the window if it
// is not loaded yet, shows it and runs its activation step (Form_Activate)
// before it returns. Activation means "shown again" (or shown while another
// of the program's windows was the one last shown); switching to another
// application and back is not an activation.
//
// A window is a class named after its form (frmkiesbasis); its handlers are
// named after the controls and events they serve (cmdstop_Click,
// Form_Activate). Its controls are made in its constructor with the design
// builders (designLabel, designButton ..., see design.h), in the order the
// design lists them (the first one lies in front); see controls.h for the
// naming of controls.
//
// Top-level windows are owned by the main window, so that every window
// manager keeps them above it, but have no parent widget (disabling the main
// window leaves them usable). They are of a fixed size: their frame offers
// no minimise and no maximise, and its close box does nothing: the program's
// own buttons are the only ways out. The two child windows of the main
// window live inside its inner area.

#include "common/ui/controls.h"
#include "common/ui/timer.h"
#include "common/ui/units.h"

#include <QWidget>
#include <functional>

class QWindowStateChangeEvent;

namespace rb {

// Undoes a minimise of a window that must stay on the screen (some window
// managers offer minimise whatever the frame asks for): once the change the
// event tells of is done, the window gets its state from before back, then
// `then` runs.
void undoMinimise(QWidget *window, const QWindowStateChangeEvent *event, std::function<void()> then = {});

class Form : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { TopLevel, Child };

    Form(const QString &formName, Kind kind = Kind::TopLevel);
    ~Form() override;

    QString formName() const { return objectName(); }
    Kind kind() const { return m_kind; }

    // Load (the first time), show, activate.
    void showForm();
    // Hide, keeping all state.
    void hideForm();
    // Runs Form_Load once; every use of a window loads it.
    void ensureLoaded();
    bool isLoaded() const { return m_loaded; }
    bool hasBeenShown() const { return m_shownOnce; }

    // Places the window, frame and all, in the middle of the screen; a window
    // larger than the screen gets a negative position.
    void centreer();
    // The design asks the toolkit for the middle of the screen at the first
    // showing; later showings find the window where it was left.
    void setStartCentred(bool on) { m_startCentred = on; }

    // The window's position (outer frame, twips): for a child window counted
    // from the main window's inner area, otherwise from the screen.
    double leftTw() const;
    double topTw() const;
    void moveTw(double left, double top);
    // Outer size in twips.
    double widthTw() const;
    double heightTw() const;

    void setClientSize(double widthTw, double heightTw);
    void setBackColor(const QColor &c);
    QColor backColor() const { return m_back; }
    void setCaption(const QString &caption);
    QString caption() const { return windowTitle(); }
    void setIcon(const QPixmap &icon);
    // A window without caption and title bar: a fixed single border drawn
    // round its client area, and no way to move or close it but its own
    // buttons. The client area keeps its size.
    void setTitleBar(bool on);
    bool hasTitleBar() const { return !m_frameless; }

    // The window has been told to end together with the whole program.
    void endWithProgram();

    // Runs the mouse-move notification of the bare window (for tools and tests).
    void sendFormMouseMove(Qt::MouseButtons buttons, double x, double y)
    {
        Form_MouseMove(buttons, Qt::NoModifier, x, y);
    }

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // A move over the bare window or over a shape.
    virtual void Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double, double) {}

    // Stacking of the design: among the labels, pictures, shapes and lines of
    // one container, the one made first lies in front; push buttons, text
    // boxes and frames lie in front of all of those. Runs by itself before
    // the window is loaded; call it again after making controls later.
    void applyStacking();
    static void applyStacking(QWidget *container);

    // Tab order: the given controls in this order.
    static void setTabOrderList(std::initializer_list<QWidget *> order);

    bool event(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static Qt::WindowFlags topLevelFlags(bool titleBar);
    void keepAboveMainWindow();
    // The outer frame of the window; before a window manager has framed it,
    // the frame it will get.
    QRect outerGeometry() const;
    bool frameKnown() const;
    static void rememberFrame(const QRect &frame, const QRect &client);
    void releaseWhileHidden();
    Kind m_kind;
    bool m_loaded = false;
    bool m_stacked = false;
    bool m_shownOnce = false;
    bool m_startCentred = false;
    bool m_frameless = false;
    bool m_centrePending = false;
    QColor m_back{240, 240, 240};
};

} // namespace rb
