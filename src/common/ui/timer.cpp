/*
 * Wraps a QTimer in a program-wide registry, so every Timer can be stopped at once or moved onto a
 * manual clock. In normal running the QTimer ticks and its tick is passed on as timeout(). On the
 * manual clock the QTimer stays idle; instead each switched-on timer keeps a due time m_due and a
 * switch-on sequence number m_order, measured against the shared g_now, which advance() steps
 * forward. g_stopped, set by stopAll() and cleared by allowAgain(), keeps setEnabled(true) from
 * starting anything. m_on records the wish to tick, so a timer switched on with interval 0 starts
 * as soon as it gets an interval.
 */
#include "common/ui/timer.h"

#include <QSet>

namespace rb {

namespace {
bool g_stopped = false;
bool g_manual = false;
qint64 g_now = 0;
quint64 g_switchedOn = 0;
// A function-local static, so the set exists before the first Timer is built, whatever order
// statics are created in.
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
    // Added here and removed in the destructor, so the static functions only walk over live
    // timers.
    allTimers().insert(this);
}

Timer::~Timer() { allTimers().remove(this); }

void Timer::setEnabled(bool on)
{
    m_on = on;
    if (!on) {
        m_timer.stop();
        m_manualOn = false;
        return;
    }
    // Interval 0: switched on, but it does not tick.
    if (g_stopped || m_timer.interval() <= 0)
        return;
    // On the manual clock only the first switch-on sets the due time; switching on again while
    // already on keeps m_due and m_order, so the count is not restarted.
    if (g_manual) {
        if (!m_manualOn) {
            m_manualOn = true;
            m_due = g_now + m_timer.interval();
            m_order = ++g_switchedOn;
        }
        return;
    }
    // The isActive check stops a second switch-on from restarting a running count.
    if (!m_timer.isActive())
        m_timer.start();
}

bool Timer::isEnabled() const { return g_manual ? m_manualOn : m_timer.isActive(); }

int Timer::remainingTime() const
{
    if (g_manual)
        return m_manualOn ? int(m_due - g_now) : -1;
    return m_timer.remainingTime();
}

void Timer::setInterval(int ms)
{
    if (ms == m_timer.interval())
        return;
    // Read before the interval changes, because isEnabled() depends on the state that the next
    // lines alter.
    const bool running = isEnabled();
    m_timer.setInterval(ms);
    if (ms <= 0) {
        // Interval 0: the timer stays switched on but does not tick.
        m_timer.stop();
        m_manualOn = false;
        return;
    }
    // Goes on only if the timer was ticking, or was switched on and waiting for an interval while
    // timers are not stopped.
    if (!running && !(m_on && !g_stopped))
        return;
    if (g_manual) {
        if (!m_manualOn)
            m_order = ++g_switchedOn;
        m_manualOn = true;
        // A new interval counts from the present manual time: at time 300, setInterval(200) makes
        // the next tick due at 500.
        m_due = g_now + ms;
        return;
    }
    m_timer.start();
}

void Timer::stopAll()
{
    g_stopped = true;
    for (Timer *t : std::as_const(allTimers())) {
        t->m_timer.stop();
        t->m_manualOn = false;
    }
}

void Timer::useManualClock(bool on)
{
    for (Timer *t : std::as_const(allTimers())) {
        t->m_timer.stop();
        t->m_manualOn = false;
        // m_on is cleared as well, so a timer that was waiting for an interval does not start by
        // itself on the new clock.
        t->m_on = false;
    }
    g_manual = on;
    g_now = 0;
}

bool Timer::manualClock() { return g_manual; }

qint64 Timer::manualTime() { return g_now; }

void Timer::advance(int ms)
{
    if (!g_manual)
        return;
    // A negative ms is treated as 0.
    const qint64 until = g_now + qMax(0, ms);
    // Each round fires the single earliest due tick, breaking ties by m_order. Example: A (100 ms)
    // switched on before B (50 ms), both at 0; advance(120) fires B at 50, then A and B both at
    // 100 in that order, and stops with B due at 150; the clock ends at 120.
    for (;;) {
        Timer *next = nullptr;
        // The scan is redone every round because a timeout handler may switch timers on or off, or
        // change their intervals.
        for (Timer *t : std::as_const(allTimers()))
            if (t->m_manualOn && t->m_due <= until
                && (!next || t->m_due < next->m_due || (t->m_due == next->m_due && t->m_order < next->m_order)))
                next = t;
        if (!next)
            break;
        g_now = next->m_due;
        // At least 1 ms forward, so the loop ends even for a timer whose interval has become 0.
        next->m_due += qMax(1, next->m_timer.interval());
        emit next->timeout();
    }
    g_now = until;
}

bool Timer::stopped() { return g_stopped; }

void Timer::allowAgain() { g_stopped = false; }

} // namespace rb
