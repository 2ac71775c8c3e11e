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
// seed, within a few minutes under the sanitizers; together with the runs
// from the drill menus below they reach every window.
constexpr int kEventsPerSeed = 5000;
const QList<quint64> kSeeds{1, 2, 3, 4, 5, 6, 7, 8, 10, 13};
// The drills lie five clicks deep and are twenty-eight: a few runs start
// where the teacher has opened a drill menu for the child.
struct Start
{
    const char *name;
    QStringList route;
};
const QStringList kToTheChooser{"frmmecenaat1/cmdkombinnen", "frmkiesbasis/cmdbord2", "frmkiesbasis2/cmdtrainer"};
const Start kMenus[] = {
    {"the plus menu", kToTheChooser + QStringList{"frmSplash/cmdplus"}},
    {"the min menu", kToTheChooser + QStringList{"frmSplash/cmdmin"}},
};
const QList<quint64> kMenuSeeds{1, 3, 5, 6, 8, 30};
constexpr int kEventsPerMenuRun = 2500;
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
        QTest::addColumn<QStringList>("route");
        QTest::addColumn<int>("events");
        for (quint64 seed : fuzzSeeds(kSeeds))
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed)))
                << seed << QStringList() << fuzzEvents(kEventsPerSeed);
        for (const Start &start : kMenus)
            for (quint64 seed : kMenuSeeds)
                QTest::addRow("seed %llu from %s", seed, start.name)
                    << seed << start.route << fuzzEvents(kEventsPerMenuRun);
    }
    void randomChild()
    {
        QFETCH(quint64, seed);
        QFETCH(QStringList, route);
        QFETCH(int, events);
        const ChildOutcome out = runRandomChild(seed, events, seedBudgetMs(events), route);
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
        qInfo("%s: %d events in %.1f s, %d ends of the program, %d windows shown", QTest::currentDataTag(), events,
              out.milliseconds / 1000.0, out.endings, int(out.shows.size()));
        QStringList unreached;
        for (const QString &name : rb::Program::formNames())
            if (!out.shows.contains(name))
                unreached << name;
        if (!unreached.isEmpty())
            qInfo().noquote() << QStringLiteral("%1 never reached:").arg(QLatin1String(QTest::currentDataTag()))
                              << unreached.join(QStringLiteral(", "));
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
        const qint64 perRun = seedBudgetMs(fuzzEvents(kEventsPerSeed)) + kShrinkSeconds * 1000 + 60000;
        const qsizetype runs = fuzzSeeds(kSeeds).size() + qsizetype(std::size(kMenus)) * kMenuSeeds.size();
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(perRun * runs));
    }
    QApplication app(argc, argv);
    rbtest::prepareApplication();
    TestRandomInput tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_randominput.moc"
