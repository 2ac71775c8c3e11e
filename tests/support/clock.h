#pragma once
// Test support: time on demand. While a ManualClock lives, every timer of
// the program runs on a manual clock that only advance() moves on, so that a
// test can look at a window at any moment of a timed sequence (see
// rb::Timer::useManualClock).

#include "common/ui/timer.h"

namespace rbtest {

class ManualClock
{
public:
    ManualClock() { rb::Timer::useManualClock(true); }
    ~ManualClock() { rb::Timer::useManualClock(false); }
    ManualClock(const ManualClock &) = delete;
    ManualClock &operator=(const ManualClock &) = delete;

    // Moves the time on by ms, running every tick that falls due.
    void advance(int ms) { rb::Timer::advance(ms); }
    // Moves the time on to ms after the clock started.
    void advanceTo(qint64 ms) { rb::Timer::advance(int(qMax<qint64>(0, ms - rb::Timer::manualTime()))); }
    qint64 now() const { return rb::Timer::manualTime(); }
};

} // namespace rbtest
