#pragma once
// Random runs in a process of their own.
//
// The test executable starts itself again as a child run (its main() calls
// childRunMain() first), so that a crash, a sanitizer report or a hang is
// caught as well as a broken rule. The child writes every event to a log
// before it carries it out; a failing run is then shrunk by replaying parts
// of the log, each in a fresh process, and reported with its seed and the
// shortest list of events that still fails, as C++ for a fixed test.
//
// Environment:
//   REKENBORD_FUZZ_EVENTS          events per seed
//   REKENBORD_FUZZ_SEEDS           seeds: "1-20" or "7,42"
//   REKENBORD_FUZZ_SHRINK_SECONDS  time for shrinking a failing run

#include "support/randomchild.h"

#include <optional>

namespace rbtest {

struct ChildOutcome
{
    // "ok", a rule's name, "crash", "sanitizer", "exception" or "hang".
    QString kind;
    QString message;
    QString output;            // what the process wrote to stderr
    QList<ChildEvent> events;  // every event sent, the failing one last
    int lastFreshProgram = 0;  // index of the first event of the last fresh program
    int endings = 0;
    QMap<QString, int> shows;
    qint64 milliseconds = 0;
    bool ok() const { return kind == QLatin1String("ok"); }
};

// Something to do in a child run once its application exists (a test of
// this machinery plants a fault with it).
void setChildRunSetUp(std::function<void()> setUp);

// When this process was started as a child run, carries it out and returns
// its exit code; otherwise nothing.
std::optional<int> childRunMain(int argc, char *argv[]);

// A random run of `events` events from `seed`. With a `route` ("window/
// control" names), the teacher first clicks those controls one by one, to
// bring the child somewhere deep in the program; the clicks are events of
// the run like any other.
ChildOutcome runRandomChild(quint64 seed, int events, int timeoutMs, const QStringList &route = {});
// Replays the events in a fresh program.
ChildOutcome replayInChild(quint64 seed, const QList<ChildEvent> &events, int timeoutMs);

// The shortest list of events found in the time given that fails as
// `failure` did.
QList<ChildEvent> shrinkInChildren(quint64 seed, const ChildOutcome &failure, int seconds);

// What to print for a failure: seed, rule, message, the events as C++.
QString failureReport(quint64 seed, const ChildOutcome &failure, const QList<ChildEvent> &shortest);

// The seeds and event count of the environment, with defaults.
QList<quint64> fuzzSeeds(const QList<quint64> &defaults);
int fuzzEvents(int defaultCount);
int fuzzShrinkSeconds(int defaultSeconds);

} // namespace rbtest
