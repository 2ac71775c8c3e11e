#pragma once
// An interval timer as the windows use it: switching it on while it runs
// does not restart its count; it ticks on the user-interface thread, also
// while its window is hidden. Tests can make it tick at once with tick().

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
    bool isEnabled() const { return m_timer.isActive(); }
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
};

} // namespace rb
