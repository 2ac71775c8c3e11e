#pragma once
// An interval timer as the windows use it: switching it on while it runs
// does not restart its count; switching it off drops the part of the
// interval that has run, so switching it on again starts a full interval; it
// ticks on the user-interface thread, also while its window is hidden. A
// timer switched on with interval 0 does not tick; it starts counting as soon
// as it gets an interval. Tests can make it tick at once with tick(), or
// run every timer of the program on a manual clock (useManualClock) and move
// that clock on with advance(): the ticks that fall due then come in the order
// of their times, as they would on the real clock.

#include <QObject>
#include <QTimer>

namespace rb {

class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(const QString &name, int intervalMs, QObject *parent);
    ~Timer() override;

    void setEnabled(bool on);
    // True while the timer ticks (switched on, with an interval).
    bool isEnabled() const;
    // True while the timer is switched on, ticking or waiting for an interval.
    bool isSwitchedOn() const { return m_on; }
    void setInterval(int ms);
    int interval() const { return m_timer.interval(); }
    // Milliseconds until the next tick (-1 when off).
    int remainingTime() const;

    // One tick now, as if the interval had passed (for tests and tools).
    void tick() { emit timeout(); }

    // The manual clock (tests): while it is in use no timer runs by itself;
    // switching a timer on starts its interval at the manual time, and
    // advance(ms) moves the time on, running every tick that falls due in the
    // order of the times (timers due at the same moment in the order they
    // were switched on). Turning the manual clock on or off stops every timer.
    static void useManualClock(bool on);
    static bool manualClock();
    static void advance(int ms);
    // Milliseconds on the manual clock since it was turned on.
    static qint64 manualTime();

    // Stops every timer of the program for good (the program has ended).
    static void stopAll();
    static bool stopped();
    static void allowAgain(); // a fresh program in the same process

signals:
    void timeout();

private:
    QTimer m_timer;
    bool m_on = false;
    bool m_manualOn = false;
    qint64 m_due = 0;   // manual time of the next tick
    quint64 m_order = 0; // when it was switched on, for ties
};

} // namespace rb
