#pragma once
// An interval timer as the windows use it: switching it on while it runs
// does not restart its count; switching it off drops the part of the
// interval that has run, so switching it on again starts a full interval; it
// ticks on the user-interface thread, also while its window is hidden. A
// timer switched on with interval 0 does not tick; it starts counting as soon
// as it gets an interval. Tests can make it tick at once with tick().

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
    bool isEnabled() const { return m_timer.isActive(); }
    // True while the timer is switched on, ticking or waiting for an interval.
    bool isSwitchedOn() const { return m_on; }
    void setInterval(int ms);
    int interval() const { return m_timer.interval(); }
    // Milliseconds until the next tick (-1 when off).
    int remainingTime() const { return m_timer.remainingTime(); }

    // One tick now, as if the interval had passed (for tests and tools).
    void tick() { emit timeout(); }

    // Stops every timer of the program for good (the program has ended).
    static void stopAll();
    static bool stopped();
    static void allowAgain(); // a fresh program in the same process

signals:
    void timeout();

private:
    QTimer m_timer;
    bool m_on = false;
};

} // namespace rb
