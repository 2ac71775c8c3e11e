// The random source and the interval timer that every exercise relies on.

#include "common/rules/random.h"
#include "common/ui/timer.h"
#include "support/clock.h"
#include "support/harness.h"

#include <QSet>

class TestRandomTimer : public QObject
{
    Q_OBJECT
private slots:
    // The scripted source hands out 0.1, 0.95 and 0.0 in turn, then the fallback 0.5 once the list
    // runs out. install returns the previous source, which is put back at the end so later tests
    // draw from it again.
    void scriptedDrawsComeInOrder()
    {
        auto previous = rb::rnd::install(std::make_unique<rb::ScriptedRandom>(QList<double>{0.1, 0.95, 0.0}, 0.5));
        QCOMPARE(rb::rnd::range(10, 1), 2);  // floor(10 * 0.1 + 1)
        QCOMPARE(rb::rnd::range(10, 1), 10); // floor(10 * 0.95 + 1)
        // rounded(10) with draw 0.0 gives 0, and with the fallback 0.5 it gives 5.
        QCOMPARE(rb::rnd::rounded(10), 0);
        QCOMPARE(rb::rnd::rounded(10), 5); // the fallback
        rb::rnd::install(std::move(previous));
    }

    // forRange(wanted, count, low) must yield a draw that range(count, low) maps back to exactly
    // wanted, for every value in each range, including negative lows and a single-value range.
    void forRangeHitsTheWantedValue()
    {
        for (int count : {1, 2, 9, 10, 90})
            for (int low : {-5, 0, 1, 10})
                for (int wanted = low; wanted < low + count; ++wanted) {
                    auto previous = rb::rnd::install(
                        std::make_unique<rb::ScriptedRandom>(QList<double>{rb::rnd::forRange(wanted, count, low)}));
                    QCOMPARE(rb::rnd::range(count, low), wanted);
                    rb::rnd::install(std::move(previous));
                }
    }

    // Scripted values outside [0, 1), such as -1, 1 and 2, still come out inside that range.
    void scriptKeepsValuesInRange()
    {
        rb::ScriptedRandom s({-1.0, 1.0, 2.0});
        for (int i = 0; i < 3; ++i) {
            const double v = s.next();
            QVERIFY(v >= 0.0 && v < 1.0);
        }
    }

    // With the scripted source removed, 1000 draws, each after a randomize, must all be in [0, 1)
    // and all be distinct.
    void entropySourceIsUniformAndDoesNotRepeatAfterRandomize()
    {
        rb::rnd::install(nullptr);
        QSet<double> seen;
        for (int i = 0; i < 1000; ++i) {
            rb::rnd::randomize();
            const double v = rb::rnd::value();
            QVERIFY(v >= 0.0 && v < 1.0);
            seen.insert(v);
        }
        QCOMPARE(seen.size(), 1000);
    }

    // Switched on at interval 0 a timer waits; it ticks once it has an
    // interval, a full interval later.
    void intervalZeroDoesNotTick()
    {
        // Interval 0 makes the timer switched on but not enabled. Setting an interval later
        // enables it, setting 0 again parks it, and once switched off a new interval does not
        // enable it.
        QObject owner;
        rb::Timer t(QStringLiteral("tmr"), 0, &owner);
        int ticks = 0;
        QObject::connect(&t, &rb::Timer::timeout, [&ticks] { ++ticks; });
        t.setEnabled(true);
        QVERIFY(t.isSwitchedOn());
        QVERIFY(!t.isEnabled());
        QTest::qWait(30);
        QCOMPARE(ticks, 0);
        t.setInterval(1000);
        QVERIFY(t.isEnabled());
        QVERIFY(t.remainingTime() > 900);
        t.setInterval(0);
        QVERIFY(!t.isEnabled());
        QVERIFY(t.isSwitchedOn());
        QTest::qWait(30);
        QCOMPARE(ticks, 0);
        t.setEnabled(false);
        t.setInterval(50);
        QVERIFY(!t.isEnabled()); // off stays off
    }

    // On the manual clock too, interval 0 waits and START's interval counts.
    void intervalZeroOnTheManualClock()
    {
        // On the manual clock, time moves only through advance, and a tick falls exactly one
        // interval after the timer is enabled. Switching off and on discards the 500 ms already
        // counted, so the second tick comes 1000 ms after the re-enable.
        rb::Timer::useManualClock(true);
        {
            QObject owner;
            rb::Timer t(QStringLiteral("tmr"), 0, &owner);
            int ticks = 0;
            QObject::connect(&t, &rb::Timer::timeout, [&ticks] { ++ticks; });
            t.setEnabled(true);
            rb::Timer::advance(5000);
            QCOMPARE(ticks, 0);
            QVERIFY(!t.isEnabled() && t.isSwitchedOn());
            t.setInterval(1000);
            rb::Timer::advance(999);
            QCOMPARE(ticks, 0);
            rb::Timer::advance(1);
            QCOMPARE(ticks, 1);
            t.setEnabled(false); // off and on: a full interval again
            rb::Timer::advance(500);
            t.setEnabled(true);
            rb::Timer::advance(999);
            QCOMPARE(ticks, 1);
            rb::Timer::advance(1);
            QCOMPARE(ticks, 2);
        }
        // Switches back to the real clock so that later tests run on real time.
        rb::Timer::useManualClock(false);
    }

    // Enabling a timer that is already running keeps its remaining time. Switching off gives -1,
    // and switching on again starts a full 2000 ms interval.
    void switchingOnARunningTimerDoesNotRestartIt()
    {
        QObject owner;
        rb::Timer t(QStringLiteral("tmr"), 2000, &owner);
        int ticks = 0;
        connect(&t, &rb::Timer::timeout, [&] { ++ticks; });
        t.setEnabled(true);
        QTest::qWait(150);
        const int before = t.remainingTime();
        // After 150 ms of a 2000 ms interval, less than 1900 ms should remain.
        QVERIFY(before >= 0 && before < 1900);
        t.setEnabled(true); // must not push the next tick back
        QVERIFY(t.remainingTime() <= before);
        t.setEnabled(false);
        QCOMPARE(t.remainingTime(), -1);
        t.setEnabled(true); // switched off and on: a fresh interval
        QVERIFY(t.remainingTime() > before);
        QCOMPARE(ticks, 0);
    }

    // A 20 ms timer must tick at least twice within 5 s. After it is switched off, no tick arrives
    // during the next 100 ms.
    void aRunningTimerTicks()
    {
        QObject owner;
        rb::Timer t(QStringLiteral("tmr"), 20, &owner);
        int ticks = 0;
        connect(&t, &rb::Timer::timeout, [&] { ++ticks; });
        t.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, 5000);
        t.setEnabled(false);
        const int after = ticks;
        QTest::qWait(100);
        QCOMPARE(ticks, after);
    }

    // After stopAll, setEnabled(true) has no effect until allowAgain is called.
    void stopAllStopsForGood()
    {
        QObject owner;
        rb::Timer t(QStringLiteral("tmr"), 10, &owner);
        t.setEnabled(true);
        rb::Timer::stopAll();
        QVERIFY(!t.isEnabled());
        t.setEnabled(true);
        QVERIFY(!t.isEnabled());
        rb::Timer::allowAgain();
        t.setEnabled(true);
        QVERIFY(t.isEnabled());
    }

    // On the manual clock ticks come in the order of their times, timers due
    // together in the order they were switched on; a tick's handler that
    // switches another timer on starts its interval at that tick's time.
    void manualClockRunsTicksInTimeOrder()
    {
        rbtest::ManualClock clock;
        QObject owner;
        rb::Timer a(QStringLiteral("a"), 300, &owner), b(QStringLiteral("b"), 200, &owner),
            c(QStringLiteral("c"), 100, &owner), d(QStringLiteral("d"), 600, &owner);
        QStringList log;
        const auto note = [&](rb::Timer &t) {
            connect(&t, &rb::Timer::timeout, [&] { log << QStringLiteral("%1@%2").arg(t.objectName()).arg(clock.now()); });
        };
        note(a);
        note(b);
        note(c);
        note(d);
        connect(&c, &rb::Timer::timeout, [&] {
            c.setEnabled(false);
            d.setEnabled(true);
        });
        a.setEnabled(true);
        b.setEnabled(true);
        c.setEnabled(true);
        // Right after being switched on, b reports its full 200 ms.
        QCOMPARE(b.remainingTime(), 200);
        clock.advance(599);
        // Within 599 ms: c ticks at 100, and its handler switches c off and d on, so d becomes due
        // at 100 + 600 = 700. b ticks at 200 and 400, and a at 300. a's second tick at 600 is not
        // yet reached.
        QCOMPARE(log, (QStringList{"c@100", "b@200", "a@300", "b@400"}));
        clock.advance(101);
        // At 600 both a and b are due; a comes first because it was switched on first. d then
        // follows at 700.
        QCOMPARE(log.mid(4), (QStringList{"a@600", "b@600", "d@700"}));
        a.setEnabled(false);
        b.setEnabled(true); // running: its count goes on
        // At 700, b last ticked at 600, so 100 ms of its 200 ms interval remain.
        QCOMPARE(b.remainingTime(), 100);
        b.setEnabled(false);
        b.setEnabled(true); // off and on: a full interval
        QCOMPARE(b.remainingTime(), 200);
        QVERIFY(!a.isEnabled() && a.remainingTime() == -1);
    }
};

REKENBORD_TEST_MAIN(TestRandomTimer)
#include "tst_random_timer.moc"
