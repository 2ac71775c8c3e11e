#pragma once
// The whole program under a child's random input.
//
// ChildSession runs a whole program in this process and carries out a
// child's events one by one (see childinput.h). After every event it checks
// the rules that hold for the program as a whole, whatever the child does:
//   - no exception escapes an event handler, and no modal window stays open;
//   - while the program runs, one of its windows is on the screen and usable
//     (enabled, with a control that takes input or a timer that moves it on),
//     so that the child is never stranded;
//   - the main window is disabled whenever a choice board or an exercise
//     window is on the screen, and only the first board's STOP enables it;
//   - every window exists once: showing a hidden window again never makes a
//     new one, and no window is destroyed while the program runs;
//   - the program ends only through the closing screen, on its 151st tick.
// When the program ends (its end hook), the session throws it away and
// starts a fresh one in the same process.
//
// RandomChild makes the events from a seed: clicks and double clicks on the
// windows on the screen (mostly on their controls, controls clicked less
// often first), mouse moves, drags, typed text (awkward texts included),
// keys, keys held down, timer ticks and short real waits; and, when the
// windows on the screen have not changed for a long while, the teacher's
// STOP for the window on top, or, where that window hides its STOP until
// the child is done, the teacher letting its clocks run out, showing the
// child the button it has tried least, and at last starting the program
// again. Controls never
// tried, and those that lead to windows with something still to try, are
// clicked first, so that a run gets around the whole program.
//
// shrink() reduces a failing list of events to a short one by delta
// debugging; replay() runs a list in a fresh program, for fixed tests made
// from a shrunk list.

#include "common/ui/program.h"
#include "common/rules/random.h"
#include "support/childinput.h"

#include <QDeadlineTimer>
#include <QMap>
#include <QSet>
#include <memory>
#include <random>

namespace rbtest {

// The program's own random draws from a fixed seed, so that a run can be
// replayed.
class SeededRandom : public rb::RandomSource
{
public:
    explicit SeededRandom(quint64 seed) : m_engine(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    std::mt19937_64 m_engine;
};

// A broken rule: its short name ("stranded", "main-disabled", ...) and what
// was seen. Empty when every rule holds.
struct Broken
{
    QString rule;
    QString message;
    bool isBroken() const { return !rule.isEmpty(); }
    explicit operator bool() const { return isBroken(); }
};

// Texts a child may type into an answer box: signs, blanks, huge numbers,
// exponents, decimals, letters and non-ASCII digits and symbols.
const QStringList &awkwardTexts();

// True for a control that a click or a key can make do something: an
// enabled, visible push button, option button, text box that takes typing,
// or a label or picture with a click handler.
bool takesInput(const QWidget *control);

// The rules of the whole program; ChildSession checks them.
class ProgramRules
{
public:
    // A fresh program has started.
    Broken started(rb::Program &program);
    // The program's end hook ran.
    void ended(rb::Program &program);
    // The first board's STOP was clicked during the current event.
    void firstBoardStopClicked() { m_stopClicked = true; }
    // After every event.
    Broken check(rb::Program &program, ChildInput &input);

    // What is on the screen, for messages.
    static QString screen(rb::Program &program);

private:
    QMap<QString, QPointer<rb::Form>> m_instances;
    bool m_mainWasEnabled = true;
    bool m_stopClicked = false;
    int m_endCalls = 0;
    QString m_endProblem;
};

class ChildSession : public QObject
{
    Q_OBJECT
public:
    // `seed` seeds the program's random draws.
    explicit ChildSession(quint64 seed);
    ~ChildSession() override;

    rb::Program &program() { return *m_program; }
    ChildInput &input() { return m_input; }

    // Carries out one event and checks the rules; starts a fresh program when
    // the program has ended.
    Broken step(const ChildEvent &event);

    // How often the program ended (and a fresh one started).
    int endings() const { return m_endings; }
    // How often each window was shown.
    const QMap<QString, int> &shows() const { return m_shows; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start();

    ChildInput m_input;
    std::unique_ptr<rb::Program> m_program;
    std::unique_ptr<rb::RandomSource> m_previousRandom;
    ProgramRules m_rules;
    Broken m_startProblem;
    bool m_endHookRan = false;
    int m_endings = 0;
    QMap<QString, int> m_shows;
    QSet<QObject *> m_hooked;
};

class RandomChild
{
public:
    explicit RandomChild(quint64 seed) : m_rng(seed) {}
    // The next event for what is on the screen now. With `shows` (how often
    // each window was shown), controls that led to windows shown less often
    // are clicked more, so that a run reaches every window.
    ChildEvent next(ChildInput &input, const QMap<QString, int> *shows = nullptr);

private:
    struct Target
    {
        QString key;
        QRect rect;
        QWidget *widget = nullptr;
        double weight = 1;
    };
    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_rng); }
    int range(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    int pick(const QList<double> &weights);
    QWidget *pickWindow(ChildInput &input);
    QList<Target> targets(QWidget *window);
    // True while the window, or one a control of it led to (up to `depth`
    // steps on), has a control the child has never tried.
    bool stillToExplore(const QString &window, int depth) const;
    // A point on a control of the window (or anywhere in it), in its pixels.
    QPoint pointOnControl(QWidget *window, bool remember);
    QPoint anyPoint(QWidget *window);
    ChildEvent timerTick();
    ChildEvent keyPress(bool held);
    QString text();

    QStringList formsOnScreen() const;

    std::mt19937_64 m_rng;
    // The rest of an answer the child is giving (see countingchild.h).
    QList<ChildEvent> m_planned;
    QHash<QString, int> m_tried;
    const QMap<QString, int> *m_shows = nullptr;
    // What clicking a control showed, learnt from earlier clicks.
    QHash<QString, QString> m_leadsTo;
    // Per window, how many of its controls that take input were never tried.
    QHash<QString, int> m_untried;
    QString m_lastClicked;
    QStringList m_shownBefore;
    // Events since the windows on the screen last changed; the teacher
    // helps after kPatience of them in a window that is new to the child.
    static constexpr int kPatience = 120;
    int patience(ChildInput &input) const;
    QStringList m_screenBefore;
    int m_sameScreen = 0;
    int m_events = 0;
    bool m_teacherWaited = false;
    int m_teacherHelped = 0;
};

// Runs the events in a fresh program; the first broken rule (and, in *at,
// the index of the event that broke it), or nothing.
Broken replay(quint64 seed, const QList<ChildEvent> &events, int *at = nullptr);

// Delta debugging: a short sublist of `events` for which `fails` still
// holds, removing events as long as time is left.
QList<ChildEvent> shrink(QList<ChildEvent> events, const std::function<bool(const QList<ChildEvent> &)> &fails,
                         QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

} // namespace rbtest
