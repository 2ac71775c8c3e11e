#include "common/ui/form.h"

#include "common/ui/controls.h"
#include "common/ui/fonts.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cstdlib> // defines __GLIBC__ where the C library is GNU's
#ifdef __GLIBC__
#include <malloc.h> // malloc_trim, a GNU extension
#endif

namespace rb {

Form::Form(const QString &formName, Kind kind)
    : QWidget(kind == Kind::Child && Program::exists() && Program::current().mainWindow()
                  ? Program::current().mainWindow()->innerArea()
                  : nullptr),
      m_kind(kind)
{
    setObjectName(formName);
    setMouseTracking(true);
    setFont(defaultFont());
    if (m_kind == Kind::TopLevel)
        setWindowFlags(topLevelFlags(true));
    QWidget::hide();
}

void undoMinimise(QWidget *window, const QWindowStateChangeEvent *event, std::function<void()> then)
{
    const Qt::WindowStates before = event->oldState();
    QMetaObject::invokeMethod(
        window,
        [window, before, then = std::move(then)] {
            window->setWindowState(before & ~Qt::WindowMinimized);
            if (then)
                then();
        },
        Qt::QueuedConnection);
}

Qt::WindowFlags Form::topLevelFlags(bool titleBar)
{
    // A dialog-type window: the type under which window systems honour an
    // owner (X11 writes WM_TRANSIENT_FOR only for it). A title and a close
    // box, and nothing else: naming one box stops a window manager from
    // offering every action, so there is no minimise and no maximise. The
    // close box does nothing (closeEvent).
    if (!titleBar)
        return Qt::Dialog | Qt::FramelessWindowHint;
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

void Form::keepAboveMainWindow()
{
    // The owner belongs to the native window, which a hidden window gives
    // back: set it each time one is made, before it is shown. A parent
    // widget would do the same, but would also disable the window whenever
    // the main window is disabled.
    if (m_kind != Kind::TopLevel || !windowHandle() || !Program::exists() || !Program::current().mainWindow())
        return;
    QWidget *main = Program::current().mainWindow();
    if (!main->windowHandle())
        return;
    if (windowHandle()->transientParent() != main->windowHandle())
        windowHandle()->setTransientParent(main->windowHandle());
}

bool Form::event(QEvent *event)
{
    if (event->type() == QEvent::WinIdChange)
        keepAboveMainWindow();
    if (event->type() == QEvent::WindowActivate && Program::exists())
        Program::current().cameOnTop(this);
    if (event->type() == QEvent::WindowStateChange && m_kind == Kind::TopLevel && isMinimized()) {
        // Some window managers offer minimise whatever the frame asks for:
        // a minimised window would leave the child before the disabled main
        // window, so it comes straight back, and the window the child works
        // in comes back with the keyboard (the window manager gave it to
        // another window meanwhile).
        undoMinimise(this, static_cast<QWindowStateChangeEvent *>(event), [this] {
            if (isVisible() && Program::exists() && Program::current().topForm() == this) {
                raise();
                activateWindow();
            }
        });
    }
    if (event->type() == QEvent::Move && !m_frameless && frameKnown()) {
        rememberFrame(frameGeometry(), geometry());
        if (m_centrePending) {
            // The window manager has framed the window since it was centred
            // on a frame it could only guess: centre it on the real one.
            m_centrePending = false;
            centreer();
        }
    }
    return QWidget::event(event);
}

Form::~Form() = default;

void Form::ensureLoaded()
{
    if (!m_stacked) {
        m_stacked = true;
        applyStacking();
    }
    if (m_loaded)
        return;
    m_loaded = true;
    Form_Load();
}

void Form::showForm()
{
    if (Program::exists() && Program::current().hasEnded())
        return;
    ensureLoaded();
    if (Program::exists() && Program::current().hasEnded())
        return;
    const bool wasHidden = !isVisible();
    const bool wasActive = Program::exists() && Program::current().activeForm() == this;

    if (m_kind == Kind::TopLevel && Program::exists() && Program::current().mainWindow()) {
        if (!windowHandle())
            create();
        keepAboveMainWindow();
    }
    if (!m_shownOnce && m_startCentred)
        centreer();
    QWidget::show();
    raise();
    if (m_kind == Kind::TopLevel)
        activateWindow();
    if (!m_shownOnce) {
        m_shownOnce = true;
        // The first control in the tab order takes the focus.
        QWidget *w = nextInFocusChain();
        while (w && w != this) {
            if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this)
                && w->isEnabled()) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
            w = w->nextInFocusChain();
        }
    }
    if (Program::exists()) {
        Program::current().setActiveForm(this);
        Program::current().cameOnTop(this);
    }
    if (wasHidden || !wasActive)
        Form_Activate();
}

void Form::hideForm()
{
    QWidget::hide();
    if (Program::exists() && Program::current().activeForm() == this)
        Program::current().setActiveForm(nullptr);
    // A hidden window keeps its controls and every field, but not its native
    // window and drawing buffer (over 1.5 MB for a full-size window) nor its
    // decoded pictures: they are made again on the next show in about a
    // millisecond. Given back once the event that hid the window is done
    // with it.
    if (m_kind == Kind::TopLevel)
        QMetaObject::invokeMethod(this, &Form::releaseWhileHidden, Qt::QueuedConnection);
}

void Form::releaseWhileHidden()
{
    if (isVisible())
        return;
    for (Picture *picture : findChildren<Picture *>())
        picture->releasePicture();
    for (Button *button : findChildren<Button *>())
        button->releasePicture();
    releaseUnusedPictures();
    if (testAttribute(Qt::WA_WState_Created))
        destroy(true, true);
#ifdef __GLIBC__
    // The buffer's memory goes back to the system, not only to the heap.
    malloc_trim(0);
#endif
}

void Form::endWithProgram() { QWidget::hide(); }

namespace {
// The frame a window manager puts round a window with a title bar, as last
// seen round one of the program's windows; null while none has been seen.
QMargins g_titleFrame;
bool g_titleFrameSeen = false;
} // namespace

bool Form::frameKnown() const
{
    return m_kind == Kind::TopLevel && frameGeometry() != geometry();
}

void Form::rememberFrame(const QRect &frame, const QRect &client)
{
    g_titleFrame = QMargins(client.left() - frame.left(), client.top() - frame.top(),
                            frame.right() - client.right(), frame.bottom() - client.bottom());
    g_titleFrameSeen = true;
}

QRect Form::outerGeometry() const
{
    if (m_kind == Kind::Child)
        return geometry();
    if (frameKnown() || m_frameless)
        return frameGeometry();
    // Before a window manager has framed the window (its first showing), its
    // frame is taken to be that of the program's other windows, so that the
    // first showing lands where every later one does.
    QMargins frame = g_titleFrame;
    if (!g_titleFrameSeen && Program::exists() && Program::current().mainWindow()) {
        const QWidget *main = Program::current().mainWindow();
        const QRect f = main->frameGeometry(), c = main->geometry();
        frame = QMargins(c.left() - f.left(), c.top() - f.top(), f.right() - c.right(), f.bottom() - c.bottom());
    }
    // Until then the toolkit keeps the place asked for the frame as the
    // window's position.
    const QRect asked = geometry();
    return QRect(asked.topLeft(), asked.size().grownBy(frame));
}

void Form::centreer()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect s = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const double screenW = px2tw(s.width());
    const double screenH = px2tw(s.height());
    const double left = (screenW - widthTw()) / 2.0;
    moveTw(left, topTw());
    const double top = (screenH - heightTw()) / 2.0;
    moveTw(leftTw(), top);
    // Centred on a guessed frame: centred again once the real one is known.
    m_centrePending = m_kind == Kind::TopLevel && !m_frameless && !frameKnown();
}

double Form::leftTw() const { return px2tw(m_kind == Kind::Child ? pos().x() : outerGeometry().x()); }
double Form::topTw() const { return px2tw(m_kind == Kind::Child ? pos().y() : outerGeometry().y()); }
double Form::widthTw() const { return px2tw(outerGeometry().width()); }
double Form::heightTw() const { return px2tw(outerGeometry().height()); }

void Form::moveTw(double left, double top)
{
    m_centrePending = false; // placed elsewhere since
    // move() places the outer frame of a window and the widget of a child.
    move(QPoint(tw(left), tw(top)));
}

void Form::setClientSize(double widthTw, double heightTw) { setFixedSize(twSize(widthTw, heightTw)); }

void Form::setBackColor(const QColor &c)
{
    m_back = c;
    update();
}

void Form::setCaption(const QString &caption) { setWindowTitle(caption); }

void Form::setIcon(const QPixmap &icon) { setWindowIcon(QIcon(icon)); }

void Form::setTitleBar(bool on)
{
    if (m_kind != Kind::TopLevel || m_frameless == !on)
        return;
    m_frameless = !on;
    const bool visible = isVisible();
    setWindowFlags(topLevelFlags(on));
    if (visible)
        QWidget::show();
    update();
}

void Form::applyStacking() { applyStacking(this); }

void Form::applyStacking(QWidget *container)
{
    QList<QWidget *> light;
    QList<QWidget *> windowed;
    for (QObject *o : container->children()) {
        QWidget *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow())
            continue;
        (isWindowedControl(w) ? windowed : light).append(w);
    }
    // Lowering each in turn leaves the first made on top of the others.
    for (auto it = light.rbegin(); it != light.rend(); ++it)
        (*it)->raise();
    for (QWidget *w : windowed)
        w->raise();
    for (QWidget *w : windowed)
        if (qobject_cast<Frame *>(w))
            applyStacking(w);
}

void Form::setTabOrderList(std::initializer_list<QWidget *> order)
{
    QWidget *previous = nullptr;
    for (QWidget *w : order) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void Form::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QPointF p = event->position();
    Form_MouseMove(event->buttons(), event->modifiers(), px2tw(p.x()), px2tw(p.y()));
}

void Form::closeEvent(QCloseEvent *event)
{
    // Only the program's own buttons close a window.
    event->ignore();
}

void Form::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_back);
    if (m_frameless) {
        // The fixed single border of a window without a title bar.
        p.setPen(QColor(0, 0, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace rb
