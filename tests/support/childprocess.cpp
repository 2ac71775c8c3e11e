/*
 * Runs a random or replayed child session in a second copy of the test executable and reads its
 * outcome back through files in a temporary directory. runRandomChild and replayInChild start the
 * executable with kFlag and a mode; in that process childRunMain builds the application and calls
 * childRun or childReplay, which write events.log (one line per event, before it is carried out)
 * and a tab-separated result file. runChild waits for the process, parses both files into a
 * ChildOutcome and, when no usable result came back, classifies the death from stderr and the exit
 * status. shrinkInChildren replays parts of a failing list, each in a fresh process, to find a
 * shorter one.
 */
#include "support/childprocess.h"

#include "support/harness.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

namespace rbtest {

namespace {

// childRunMain only takes over when this is argv[1]; runChild always puts it first.
const char *kFlag = "--random-child";

// A function-local static, so it exists on first use; setChildRunSetUp stores into it and
// childRunMain calls it once the QApplication exists.
std::function<void()> &childSetUp()
{
    static std::function<void()> setUp;
    return setUp;
}

// Truncates, so a second write to the same path replaces the old text instead of appending to it.
bool writeFile(const QString &path, const QString &text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write(text.toUtf8());
    return true;
}

// An unreadable or absent file reads as empty, which callers split into a single empty line that
// matches nothing.
QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// First line "ok" or "fail<TAB>rule<TAB>message", then "endings" and one "shows" line per key. The
// message is percent-encoded so a tab or newline in it cannot split the fields or lines runChild
// reads back; for example "a b" becomes "a%20b".
QString result(const Broken &broken, const ChildSession &session)
{
    QString text;
    if (broken)
        text = QStringLiteral("fail\t%1\t%2\n")
                   .arg(broken.rule, QString::fromLatin1(QUrl::toPercentEncoding(broken.message)));
    else
        text = QStringLiteral("ok\n");
    text += QStringLiteral("endings\t%1\n").arg(session.endings());
    for (auto it = session.shows().cbegin(); it != session.shows().cend(); ++it)
        text += QStringLiteral("shows\t%1\t%2\n").arg(it.key()).arg(it.value());
    return text;
}

// The teacher's click on "window/control", or nothing when that control is
// not on the screen.
std::optional<ChildEvent> routeClick(ChildSession &session, const QString &step)
{
    // section(..., 1) keeps everything after the first slash, so "A/B/C" gives form "A" and
    // control name "B/C".
    const QString form = step.section(QLatin1Char('/'), 0, 0);
    const QString name = step.section(QLatin1Char('/'), 1);
    rb::Form *f = session.program().existing(form);
    // A control counts as on the screen only when its form exists and is visible and the control
    // itself is visible.
    QWidget *c = f && f->isVisible() ? f->findChild<QWidget *>(name) : nullptr;
    if (!c || !c->isVisible())
        return std::nullopt;
    return clickOn(c);
}

// Exit code 2 when the log cannot be opened, 3 when a rule broke or a route step was lost, 0
// otherwise. Route steps are used one per event before any random event, and count toward `count`.
int childRun(quint64 seed, int count, const QString &dir, const QStringList &route)
{
    QFile log(dir + QStringLiteral("/events.log"));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 2;
    ChildSession session(seed);
    RandomChild child(seed);
    Broken broken;
    QStringList steps = route;
    for (int i = 0; i < count && !broken; ++i) {
        std::optional<ChildEvent> teacher;
        if (!steps.isEmpty()) {
            teacher = routeClick(session, steps.takeFirst());
            if (!teacher) {
                // Names the step just taken: with a route of 3 and 1 step left after takeFirst,
                // the index is 3 - 1 - 1 = 1, the second step.
                const Broken lost{QStringLiteral("route"),
                                  QStringLiteral("the teacher's step %1 is not on the screen")
                                      .arg(route[route.size() - steps.size() - 1])};
                writeFile(dir + QStringLiteral("/result"), result(lost, session));
                return 3;
            }
        }
        const ChildEvent e = teacher ? *teacher : child.next(session.input(), &session.shows());
        // Written down before it happens: a crash leaves it in the log.
        log.write((e.toLine() + QLatin1Char('\n')).toUtf8());
        log.flush();
        // A change in endings means this event led to a fresh program; the marker tells runChild
        // where that program's events begin.
        const int endings = session.endings();
        broken = session.step(e);
        if (session.endings() != endings) {
            log.write("# fresh program\n");
            log.flush();
        }
    }
    writeFile(dir + QStringLiteral("/result"), result(broken, session));
    return broken ? 3 : 0;
}

// Lines that do not parse as events are skipped, including the empty one after the final newline.
// No events.log is written here, so replayInChild supplies the events itself.
int childReplay(quint64 seed, const QString &dir)
{
    QList<ChildEvent> events;
    const QStringList lines = readFile(dir + QStringLiteral("/replay.events")).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (auto e = ChildEvent::fromLine(line))
            events << *e;
    ChildSession session(seed);
    Broken broken;
    for (const ChildEvent &e : events) {
        broken = session.step(e);
        if (broken)
            break;
    }
    writeFile(dir + QStringLiteral("/result"), result(broken, session));
    return broken ? 3 : 0;
}

// Trailing blank lines are dropped first so the count covers real output; fewer lines than asked
// returns them all.
QString tail(const QString &text, int lines)
{
    QStringList all = text.split(QLatin1Char('\n'));
    while (!all.isEmpty() && all.last().trimmed().isEmpty())
        all.removeLast();
    return all.mid(qMax<qsizetype>(0, all.size() - lines)).join(QLatin1Char('\n'));
}

ChildOutcome runChild(const QStringList &arguments, const QString &dir, int timeoutMs)
{
    ChildOutcome out;
    QProcess process;
    // Starts this same executable again, so the child carries the same tests, set-up and program.
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments(QStringList{QLatin1String(kFlag)} + arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    // stderr goes to a file in the shared directory, so what a crashing process wrote is still
    // there afterwards.
    process.setStandardErrorFile(dir + QStringLiteral("/stderr"));
    QElapsedTimer clock;
    clock.start();
    process.start();
    // Up to 30 s to start, then timeoutMs to finish; failing either counts as not finished, and
    // the process is killed and given 10 s to end.
    const bool finished = process.waitForStarted(30000) && process.waitForFinished(timeoutMs);
    if (!finished) {
        process.kill();
        process.waitForFinished(10000);
    }
    out.milliseconds = clock.elapsed();
    out.output = readFile(dir + QStringLiteral("/stderr"));

    // The events sent, the last one being the one that failed.
    for (const QString &line : readFile(dir + QStringLiteral("/events.log")).split(QLatin1Char('\n'))) {
        // A marker line records the index the next event will get: after 5 events it sets
        // lastFreshProgram to 5.
        if (line.startsWith(QLatin1Char('#')))
            out.lastFreshProgram = int(out.events.size());
        else if (auto e = ChildEvent::fromLine(line))
            out.events << *e;
    }
    // A missing result file leaves kind empty, which the check below treats as a dead process.
    for (const QString &line : readFile(dir + QStringLiteral("/result")).split(QLatin1Char('\n'))) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.value(0) == QLatin1String("ok")) {
            out.kind = QStringLiteral("ok");
        } else if (f.value(0) == QLatin1String("fail")) {
            out.kind = f.value(1);
            out.message = QUrl::fromPercentEncoding(f.value(2).toLatin1());
        } else if (f.value(0) == QLatin1String("endings")) {
            out.endings = f.value(1).toInt();
        } else if (f.value(0) == QLatin1String("shows")) {
            out.shows[f.value(1)] = f.value(2).toInt();
        }
    }
    // A hang overrides whatever the result file said. Otherwise the process died when it wrote no
    // result, or when it wrote "ok" but then exited non-zero; the kind comes from sanitizer text
    // or the "terminate called" line of an uncaught C++ exception in stderr, else it is a crash.
    if (!finished) {
        out.kind = QStringLiteral("hang");
        out.message = QStringLiteral("no answer after %1 s").arg(timeoutMs / 1000);
    } else if (out.kind.isEmpty() || (out.ok() && process.exitCode() != 0)) {
        // The process died.
        if (out.output.contains(QLatin1String("Sanitizer")) || out.output.contains(QLatin1String("runtime error:")))
            out.kind = QStringLiteral("sanitizer");
        else if (out.output.contains(QLatin1String("terminate called")))
            out.kind = QStringLiteral("exception");
        else
            out.kind = QStringLiteral("crash");
        out.message = process.exitStatus() == QProcess::CrashExit
                          ? QStringLiteral("the process crashed")
                          : QStringLiteral("the process ended with exit code %1").arg(process.exitCode());
    }
    return out;
}

} // namespace

void setChildRunSetUp(std::function<void()> setUp) { childSetUp() = std::move(setUp); }

// Arguments: flag, mode, seed, then for "run" the event count, directory and route steps from
// argv[6] on; for "replay" exactly the directory. Any other shape exits with 2.
std::optional<int> childRunMain(int argc, char *argv[])
{
    if (argc < 2 || qstrcmp(argv[1], kFlag) != 0)
        return std::nullopt;
    QApplication app(argc, argv);
    prepareApplication();
    if (childSetUp())
        childSetUp()();
    const QString mode = QString::fromLocal8Bit(argc > 2 ? argv[2] : "");
    if (mode == QLatin1String("run") && argc >= 6) {
        QStringList route;
        for (int i = 6; i < argc; ++i)
            route << QString::fromLocal8Bit(argv[i]);
        return childRun(QByteArray(argv[3]).toULongLong(), QByteArray(argv[4]).toInt(),
                        QString::fromLocal8Bit(argv[5]), route);
    }
    if (mode == QLatin1String("replay") && argc == 5)
        return childReplay(QByteArray(argv[3]).toULongLong(), QString::fromLocal8Bit(argv[4]));
    return 2;
}

// The temporary directory is removed when this returns, after runChild has read every file from
// it.
ChildOutcome runRandomChild(quint64 seed, int events, int timeoutMs, const QStringList &route)
{
    QTemporaryDir dir;
    return runChild(QStringList{QStringLiteral("run"), QString::number(seed), QString::number(events), dir.path()}
                        + route,
                    dir.path(), timeoutMs);
}

ChildOutcome replayInChild(quint64 seed, const QList<ChildEvent> &events, int timeoutMs)
{
    QTemporaryDir dir;
    QString text;
    for (const ChildEvent &e : events)
        text += e.toLine() + QLatin1Char('\n');
    writeFile(dir.path() + QStringLiteral("/replay.events"), text);
    ChildOutcome out = runChild({QStringLiteral("replay"), QString::number(seed), dir.path()}, dir.path(), timeoutMs);
    out.events = events;
    return out;
}

// Each replay's timeout scales with the average time per event of the failing run. Example: 2000
// ms over 100 events gives 20 ms; a hang replay of 50 events waits min(60000, 10000 + 3 × 20 × 50)
// = 13000 ms, another kind 30000 + 10000 = 40000 ms. A list counts as failing when it fails with
// the same kind, whatever its message.
QList<ChildEvent> shrinkInChildren(quint64 seed, const ChildOutcome &failure, int seconds)
{
    const QDeadlineTimer deadline(qint64(seconds) * 1000);
    const double perEvent = double(failure.milliseconds) / qMax<qsizetype>(1, failure.events.size());
    int replays = 0;
    auto fails = [&](const QList<ChildEvent> &events) {
        ++replays;
        const int timeout = failure.kind == QLatin1String("hang")
                                ? int(qMin(60000.0, 10000 + 3 * perEvent * events.size()))
                                : int(30000 + 10 * perEvent * events.size());
        return replayInChild(seed, events, timeout).kind == failure.kind;
    };
    QList<ChildEvent> events = failure.events;
    // A fresh program started during the run: what came before hardly matters.
    if (failure.lastFreshProgram > 0) {
        const QList<ChildEvent> last = events.mid(failure.lastFreshProgram);
        if (fails(last))
            events = last;
    }
    events = shrink(events, fails, deadline);
    qInfo("shrinking: %d replays, %d of %d events left%s", replays, int(events.size()), int(failure.events.size()),
          deadline.hasExpired() ? " (out of time)" : "");
    return events;
}

QString failureReport(quint64 seed, const ChildOutcome &failure, const QList<ChildEvent> &shortest)
{
    QString r;
    QTextStream s(&r);
    s << "Random child, seed " << seed << ": " << failure.kind << ": " << failure.message << "\n";
    // The stderr tail, up to 40 lines, is printed only for failures of the process itself, not for
    // a broken rule.
    if (!failure.ok() && !failure.output.isEmpty()
        && (failure.kind == QLatin1String("crash") || failure.kind == QLatin1String("sanitizer")
            || failure.kind == QLatin1String("exception") || failure.kind == QLatin1String("hang")))
        s << "What the process wrote last:\n" << tail(failure.output, 40) << "\n";
    s << "After " << failure.events.size() << " events. The shortest list found (" << shortest.size()
      << " events from a fresh program) that still fails:\n";
    s << "    using rbtest::ChildEvent;\n";
    s << "    const QList<ChildEvent> events{\n";
    for (const ChildEvent &e : shortest)
        s << "        " << e.toCpp() << ",\n";
    s << "    };\n";
    s << "    QCOMPARE(rbtest::replay(" << seed << ", events).message, QString());\n";
    s << "Run it again with REKENBORD_FUZZ_SEEDS=" << seed << " REKENBORD_FUZZ_EVENTS=" << failure.events.size()
      << "\n";
    return r;
}

// A comma list of single seeds or inclusive ranges: "1-3,7" gives 1, 2, 3, 7. A range whose end is
// below its start adds nothing, and a part that does not parse becomes seed 0. An empty result
// falls back to the defaults.
QList<quint64> fuzzSeeds(const QList<quint64> &defaults)
{
    const QString given = qEnvironmentVariable("REKENBORD_FUZZ_SEEDS").trimmed();
    if (given.isEmpty())
        return defaults;
    QList<quint64> seeds;
    for (const QString &part : given.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList range = part.trimmed().split(QLatin1Char('-'));
        if (range.size() == 2) {
            for (quint64 s = range[0].toULongLong(); s <= range[1].toULongLong(); ++s)
                seeds << s;
        } else {
            seeds << part.trimmed().toULongLong();
        }
    }
    return seeds.isEmpty() ? defaults : seeds;
}

// Unset, unparsable, zero or negative values give the default.
int fuzzEvents(int defaultCount)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("REKENBORD_FUZZ_EVENTS", &ok);
    return ok && n > 0 ? n : defaultCount;
}

// Zero is kept, leaving no time for shrinking; only unset, unparsable or negative values give the
// default.
int fuzzShrinkSeconds(int defaultSeconds)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("REKENBORD_FUZZ_SHRINK_SECONDS", &ok);
    return ok && n >= 0 ? n : defaultSeconds;
}

} // namespace rbtest
