#pragma once
// Test support: a whole program in the test process, with the end of the
// program observed instead of leaving the process, scripted random draws,
// and helpers that drive the real windows as a child would.

#include "common/ui/fonts.h"
#include "common/ui/program.h"
#include "common/rules/random.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace rbtest {

// Sets up the application the way main() does.
void prepareApplication();

// A running program for one test. Ends with the test.
class ProgramFixture
{
public:
    ProgramFixture();
    ~ProgramFixture();

    rb::Program &program() { return *m_program; }
    bool ended() const { return m_endCount > 0; }
    int endCount() const { return m_endCount; }

    // Replaces the random source with a script; returns it for further pushes.
    rb::ScriptedRandom &script(QList<double> values = {}, double fallback = 0.0);

    // Goes from the introduction to the first board.
    rb::Form &openFirstBoard();

private:
    std::unique_ptr<rb::Program> m_program;
    std::unique_ptr<rb::RandomSource> m_previousRandom;
    rb::ScriptedRandom *m_script = nullptr;
    int m_endCount = 0;
};

// The control named `name` ("lblbord", "Image1(1)") of a window.
template <class T = QWidget>
T *ctl(QWidget *window, const QString &name)
{
    T *w = window->findChild<T *>(name);
    if (!w)
        qWarning("no control %s in %s", qPrintable(name), qPrintable(window->objectName()));
    return w;
}

// A left click in the middle of a control (press and release).
void click(QWidget *w);
// Moves the pointer over a point of a control (its middle, or `at` in pixels
// within it); the move goes to whatever the child would hit there.
void hover(QWidget *w, QPoint at = QPoint(-1, -1));
// The mouse steps of a drag as a child makes them: the left button goes
// down over a control (its middle, or `at` in pixels within it), the pointer
// moves with the button held, the button comes up. Each event goes to the
// control's window, which hands it on as it does a real mouse event: to
// whatever the child would hit at that point, or, while the button is held,
// to the control the button went down on.
// Another button than the left one may be given.
void pressMouse(QWidget *w, QPoint at = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton);
void moveHeld(QWidget *w, QPoint at = QPoint(-1, -1), Qt::MouseButtons held = Qt::LeftButton);
void releaseMouse(QWidget *w, QPoint at = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton);
// The control a click in the middle of w meets: the upper visible control
// at that point of w's window (shapes and lines let clicks through).
QWidget *hitAt(QWidget *w);
// Whether a lies in front of b, two controls of one container (also where
// neither takes clicks: lines, shapes, hidden controls).
bool inFront(const QWidget *a, const QWidget *b);
// Types text into a control that has the keyboard focus or into w.
void type(QWidget *w, const QString &text);
void key(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);

// Answers every message box that comes up while it lives with its default
// button, as a child clicks OK, and writes down what each said. `whileOpen`
// runs while each box waits (the program's timers go on ticking then).
class MessageBoxes : public QObject
{
public:
    explicit MessageBoxes(std::function<void()> whileOpen = {});
    struct Seen
    {
        QString title;
        QString text;
        bool operator==(const Seen &o) const { return title == o.title && text == o.text; }
    };
    QList<Seen> seen;

private:
    void answer();
    QTimer m_poll;
    std::function<void()> m_whileOpen;
};

// The visible windows of the program (top-level forms and child forms).
QStringList visibleForms(rb::Program &p);

// How far the middle of a window's frame lies from the middle of the screen,
// in pixels: (0, 0) for a window centred on the screen.
QPoint offCentre(const QWidget *window);
// Centred across the screen, or across and from top to bottom, within a pixel.
bool centredAcross(const QWidget *window);
bool centredOnScreen(const QWidget *window);

// Opens an exercise window the way a child does: the first board (or,
// with onSecondBoard, the second board through the first), then a click on
// the board button; returns the window.
rb::Form *openExercise(ProgramFixture &f, const QString &boardButton, const QString &window,
                       bool onSecondBoard = false);
template <class W>
W *openExercise(ProgramFixture &f, const QString &boardButton, bool onSecondBoard = false)
{
    return static_cast<W *>(openExercise(f, boardButton, QString::fromLatin1(W::staticMetaObject.className()),
                                         onSecondBoard));
}

// How many of a group the child sees.
template <class T>
int shown(const QList<T *> &group)
{
    int n = 0;
    for (const T *w : group)
        n += w && w->isVisible() ? 1 : 0;
    return n;
}

// Indexes written as runs, rising: {0, 1, 2, 5, 7, 8} is "0-2,5,7-8"; none is "".
QString indexRuns(QList<int> indexes);

// Which members of an indexed group the child sees, as runs ("0-6,10").
template <class T>
QString shownRuns(const QList<T *> &group)
{
    QList<int> v;
    for (int i = 0; i < group.size(); ++i)
        if (group[i] && group[i]->isVisible())
            v.append(i);
    return indexRuns(v);
}

// Which of a window's buttons the child sees, as one letter per button
// ("XS-C": STOP and START and CONTROLE shown, NIEUW hidden).
QString visibleLetters(std::initializer_list<std::pair<const QWidget *, char>> buttons);

} // namespace rbtest

#define REKENBORD_TEST_MAIN(TestClass)                 \
    int main(int argc, char *argv[])                   \
    {                                                  \
        QApplication app(argc, argv);                  \
        rbtest::prepareApplication();                  \
        TestClass tc;                                  \
        QTEST_SET_MAIN_SOURCE_PATH                     \
        return QTest::qExec(&tc, argc, argv);          \
    }
