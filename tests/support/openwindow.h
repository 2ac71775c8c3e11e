#pragma once
// A window a test opens from its board button, as a child does, and reads
// and drives by the names of its controls: o.visible("cmdstop"),
// o.caption("lblinfo"), o.press("cmdkies"). A test adds what it reads of its
// own window in a struct built on OpenWindow<W>:
//
//     struct Open : OpenWindow<frmtienen>
//     {
//         explicit Open(ProgramFixture &f) : OpenWindow(f, "cmdtien") {}
//         QString rewards() const { return group("imgprima", 6); }
//     };
//     ProgramFixture f;
//     Open o(f);

#include "support/harness.h"

#include <QColor>
#include <QStringList>

namespace rbtest {

// The controls of one window, by name.
class NamedControls
{
public:
    explicit NamedControls(rb::Form *window) : m_window(window) {}

    QWidget *c(const QString &name) const { return ctl(m_window, name); }
    rb::Label *label(const QString &name) const { return ctl<rb::Label>(m_window, name); }
    rb::TextBox *box(const QString &name) const { return ctl<rb::TextBox>(m_window, name); }

    // Shown in its window (whether or not the window itself is on the screen).
    bool visible(const QString &name) const;
    // The names among `names` that are visible, in that order.
    QStringList visibleOf(const QStringList &names) const;
    // One mark a control of `names`: "X" visible, "-" hidden, as in "X-X".
    QString visibleMarks(const QStringList &names) const;
    // visibleMarks of members 0 .. n - 1 of the group `name` ("imgprima(0)"
    // ...), as in "XX----".
    QString group(const QString &name, int n) const;
    // How many of members 0 .. n - 1 of the group `name` are visible.
    int visibleCount(const QString &name, int n) const;
    // Members 0 .. n - 1 of a group of labels that count something (the bars
    // and cells of a tens display): "X" counted (back colour `counted`,
    // caption `mark`), "." empty (white and blank), "-" hidden, "?" anything
    // else.
    QString places(const QString &name, int n, const QColor &counted, const QString &mark) const;

    // A label's caption; a text box's text.
    QString caption(const QString &label) const;
    QString text(const QString &box) const;

    // Clicks a control as a child does, `times` times.
    void press(const QString &name, int times = 1) const;
    // Whether control a lies in front of control b (see rbtest::inFront).
    bool inFront(const QString &a, const QString &b) const;

private:
    rb::Form *m_window;
};

// The window W, opened by a click on its board button (on the second board
// through the first with onSecondBoard). w is null when the button did not
// open W.
template <class W>
class OpenWindow : public NamedControls
{
public:
    OpenWindow(ProgramFixture &fixture, const QString &boardButton, bool onSecondBoard = false)
        : OpenWindow(fixture, openExercise<W>(fixture, boardButton, onSecondBoard), onSecondBoard)
    {}

    ProgramFixture &f;
    W *const w;
    rb::Form *const board; // the board with the button

private:
    OpenWindow(ProgramFixture &fixture, W *window, bool onSecondBoard)
        : NamedControls(window), f(fixture), w(window),
          board(fixture.program().existing(QString::fromLatin1(onSecondBoard ? "frmkiesbasis2" : "frmkiesbasis")))
    {}
};

} // namespace rbtest
