// The whole program under long runs of a child's random input: clicks,
// double clicks, moves and drags over every window on the screen, typed
// text, keys held down, timer ticks and time passing. After every event the
// program's rules must hold (support/randomchild.h): nothing crashes or
// throws, the child is never stranded, the main window is disabled while a
// board or an exercise is on the screen, every window exists once, and the
// program ends only through its closing screen. Every window the program
// has is picked up as the child reaches it; nothing here lists windows.
//
// Each seed runs in a process of its own (so that a crash or a sanitizer
// report is caught too); a failure is shrunk to a short list of events and
// printed with its seed. Longer runs:
//   REKENBORD_FUZZ_SEEDS=1-20 REKENBORD_FUZZ_EVENTS=20000 build/tst_randominput

#include "support/childprocess.h"
#include "support/harness.h"

using namespace rbtest;

namespace {
// Enough for the boards, their buttons and a few ends of the program per
// seed; these seeds reach every exercise window but the addition drills
// (each drill is opened and played by the drill tests), within a few
// minutes under the sanitizers.
constexpr int kEventsPerSeed = 5000;
const QList<quint64> kSeeds{1, 2, 3, 4, 5, 6, 7, 8, 10, 13};
// How long one seed may run in its process, and then be shrunk.
int seedBudgetMs(int events) { return qMax(300000, events * 400); }
constexpr int kShrinkSeconds = 150;
} // namespace

class TestRandomInput : public QObject
{
    Q_OBJECT
    QMap<QString, int> m_shows;
    int m_endings = 0;
    int m_runs = 0;

private slots:
    void randomChild_data()
    {
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : fuzzSeeds(kSeeds))
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void randomChild()
    {
        QFETCH(quint64, seed);
        const int events = fuzzEvents(kEventsPerSeed);
        const ChildOutcome out = runRandomChild(seed, events, seedBudgetMs(events));
        if (!out.ok()) {
            const QList<ChildEvent> shortest = shrinkInChildren(seed, out, fuzzShrinkSeconds(kShrinkSeconds));
            qWarning().noquote() << failureReport(seed, out, shortest);
            QFAIL(qPrintable(QStringLiteral("seed %1: %2: %3").arg(seed).arg(out.kind, out.message)));
        }
        QCOMPARE(out.events.size(), events);
        ++m_runs;
        m_endings += out.endings;
        for (auto it = out.shows.cbegin(); it != out.shows.cend(); ++it)
            m_shows[it.key()] += it.value();
        qInfo("seed %llu: %d events in %.1f s, %d ends of the program, %d windows shown", seed, events,
              out.milliseconds / 1000.0, out.endings, int(out.shows.size()));
        QStringList unreached;
        for (const QString &name : rb::Program::formNames())
            if (!out.shows.contains(name))
                unreached << name;
        if (!unreached.isEmpty())
            qInfo().noquote() << QStringLiteral("seed %1 never reached:").arg(seed) << unreached.join(QStringLiteral(", "));
    }

    // The runs went everywhere the shell leads: both boards, the closing
    // screen and the end of the program, and every window the child reached.
    void runsReachTheWholeShell()
    {
        if (m_runs == 0)
            QSKIP("no random run passed");
        QStringList unreached;
        for (const QString &name : rb::Program::formNames())
            if (!m_shows.contains(name))
                unreached << name;
        QStringList shown;
        for (auto it = m_shows.cbegin(); it != m_shows.cend(); ++it)
            shown << QStringLiteral("%1 %2x").arg(it.key()).arg(it.value());
        qInfo().noquote() << "windows shown:" << shown.join(QStringLiteral(", "));
        if (!unreached.isEmpty())
            qInfo().noquote() << "windows the child did not reach:" << unreached.join(QStringLiteral(", "));
        for (const char *name : {"frmmecenaat1", "frmkiesbasis", "frmkiesbasis2", "frminfo"})
            QVERIFY2(m_shows.value(QLatin1String(name)) > 1, name);
        QVERIFY(m_endings > 0);
    }
};

int main(int argc, char *argv[])
{
    if (const std::optional<int> child = rbtest::childRunMain(argc, argv))
        return *child;
    // The seeds are rows of one test function: QtTest's watchdog (five
    // minutes a function) gets the time the whole run needs, so that a long
    // run is never cut off while the program is still going.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT")) {
        const qint64 perSeed = seedBudgetMs(fuzzEvents(kEventsPerSeed)) + kShrinkSeconds * 1000 + 60000;
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(perSeed * qMax<qsizetype>(1, fuzzSeeds(kSeeds).size())));
    }
    QApplication app(argc, argv);
    rbtest::prepareApplication();
    TestRandomInput tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_randominput.moc"
