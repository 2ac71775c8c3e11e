#include "common/ui/timer.h"

#include <QSet>

namespace rb {

namespace {
bool g_stopped = false;
QSet<Timer *> &allTimers()
{
    static QSet<Timer *> timers;
    return timers;
}
} // namespace

Timer::Timer(const QString &name, int intervalMs, QObject *parent) : QObject(parent)
{
    setObjectName(name);
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::timeout);
    allTimers().insert(this);
}

Timer::~Timer() { allTimers().remove(this); }

void Timer::setEnabled(bool on)
{
    m_on = on;
    if (!on) {
        m_timer.stop();
        return;
    }
    if (g_stopped || m_timer.isActive() || m_timer.interval() <= 0)
        return;
    m_timer.start();
}

void Timer::setInterval(int ms)
{
    if (ms == m_timer.interval())
        return;
    const bool running = m_timer.isActive();
    m_timer.setInterval(ms);
    if (ms <= 0) {
        // Interval 0: the timer stays switched on but does not tick.
        m_timer.stop();
        return;
    }
    if (running || (m_on && !g_stopped))
        m_timer.start();
}

void Timer::stopAll()
{
    g_stopped = true;
    for (Timer *t : std::as_const(allTimers()))
        t->m_timer.stop();
}

bool Timer::stopped() { return g_stopped; }

void Timer::allowAgain() { g_stopped = false; }

} // namespace rb
