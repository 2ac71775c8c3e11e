// Developer tool: how fast the current build is.
//
//   QT_QPA_PLATFORM=offscreen build/bench/benchmark [runs]
//
// Prints (each timing the median of `runs` processes, 9 by default; the
// window timings of at most 7)
//   - the time from process start to the main window and the introduction
//     panel painted, beside the same figure for a bare Qt window with one
//     button, both measured here in separate processes (this program started
//     again in a mode of its own), and their ratio;
//   - for every window, in a fresh process: its first show (load,
//     activation and first paint) and a later show;
//   - the resident memory at start, with every window on the screen, and
//     with every window shown once and hidden again, and what each hidden
//     window costs;
//   - how many random events per second the whole program handles (the
//     random child of the tests).
// Build it in Release without sanitizers and run it offscreen
// (QT_QPA_PLATFORM=offscreen) or under xvfb-run. Targets, on a two-core
// machine: every first show under 16 ms, start within 1.25 times the bare
// window, under 80 MB resident with every window loaded.

#include "common/ui/fonts.h"
#include "common/ui/program.h"
#include "support/randomchild.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

qint64 clockNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}
qint64 monotonicNs() { return clockNs(CLOCK_MONOTONIC); }
// Processor time is what the work itself costs, whatever else the machine
// is doing; wall time is what the child waits.
qint64 processCpuNs() { return clockNs(CLOCK_PROCESS_CPUTIME_ID); }

// Wall and processor time of one step.
struct Stopwatch
{
    qint64 wall = monotonicNs(), cpu = processCpuNs();
    void restart() { *this = Stopwatch(); }
    double wallMs() const { return (monotonicNs() - wall) / 1e6; }
    double cpuMs() const { return (processCpuNs() - cpu) / 1e6; }
};

double residentMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Notices when all of the widgets with the given names have been painted.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QStringList names = {}) : m_waiting(std::move(names)) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool done() const { return m_waiting.isEmpty(); }
    void reset(QStringList names) { m_waiting = std::move(names); }
    // Runs events until everything was painted (the paint that did it
    // included, with its flush to the screen); false after `ms`.
    bool wait(int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        return done();
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType())
            m_waiting.removeAll(o->objectName());
        return false;
    }

private:
    QStringList m_waiting;
};

void prepare()
{
    QApplication::setQuitOnLastWindowClosed(false);
    rb::installFonts();
    QApplication::setFont(rb::defaultFont());
}

// The program as main() starts it; prints the moment its main window and
// introduction panel have been painted.
int startProgram(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepare();
    PaintWatch watch({QStringLiteral("MDIForm2"), QStringLiteral("frmmecenaat1")});
    rb::Program program;
    program.setEndHook([] {});
    program.start();
    watch.wait(20000);
    std::printf("painted %lld %lld\n", static_cast<long long>(monotonicNs()),
                static_cast<long long>(processCpuNs()));
    std::fflush(stdout);
    std::_Exit(0);
}

// A bare Qt window with one button, for comparison.
int startBare(int argc, char *argv[])
{
    QApplication app(argc, argv);
    PaintWatch watch({QStringLiteral("window"), QStringLiteral("button")});
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.resize(400, 300);
    auto *button = new QPushButton(QStringLiteral("Klik"), &window);
    button->setObjectName(QStringLiteral("button"));
    button->setGeometry(150, 130, 100, 40);
    window.show();
    watch.wait(20000);
    std::printf("painted %lld %lld\n", static_cast<long long>(monotonicNs()),
                static_cast<long long>(processCpuNs()));
    std::fflush(stdout);
    std::_Exit(0);
}

// Lets deferred deletions run, so that what a hidden window gave back is
// gone before the memory is read.
void settleMemory()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Every window's first show (load, activation, first paint) and a later
// show, and the resident memory after all of them, one line each.
int showWindows(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepare();
    rb::Program p;
    p.setEndHook([] {});
    PaintWatch watch({QStringLiteral("MDIForm2"), QStringLiteral("frmmecenaat1")});
    Stopwatch t;
    p.start();
    watch.wait();
    std::printf("window\tstart: MDIForm2 + frmmecenaat1\t%.2f\t-1\t%.2f\n", t.wallMs(), t.cpuMs());
    settleMemory();
    std::printf("resident-start\t%.1f\n", residentMb());
    QStringList names = rb::Program::formNames();
    // The closing screen starts the end of the program: last.
    names.removeAll(QStringLiteral("frminfo"));
    names.append(QStringLiteral("frminfo"));
    for (const QString &name : std::as_const(names)) {
        QString first = QStringLiteral("-");
        double firstCpu = -1;
        if (!p.existing(name)) {
            watch.reset({name});
            t.restart();
            p.form(name)->showForm();
            watch.wait();
            first = QString::number(t.wallMs(), 'f', 2);
            firstCpu = t.cpuMs();
        }
        rb::Form *f = p.existing(name);
        f->hideForm();
        QCoreApplication::processEvents();
        watch.reset({name});
        t.restart();
        f->showForm();
        watch.wait();
        std::printf("window\t%s\t%s\t%.2f\t%.2f\n", qPrintable(name), qPrintable(first), t.wallMs(), firstCpu);
    }
    // Every window on the screen at once, then every one hidden again (the
    // closing screen stays: it ends the program).
    settleMemory();
    std::printf("resident\t%.1f\n", residentMb());
    int hidden = 0;
    for (const QString &name : std::as_const(names))
        if (name != QLatin1String("frminfo")) {
            p.existing(name)->hideForm();
            ++hidden;
        }
    settleMemory();
    std::printf("resident-hidden\t%.1f\t%d\n", residentMb(), hidden);
    std::fflush(stdout);
    std::_Exit(0);
}

// Milliseconds from starting a process in `mode` until it has painted: wall
// time, and the processor time the process used.
QPair<double, double> startUp(const QString &mode)
{
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments({mode});
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = monotonicNs();
    p.start();
    if (!p.waitForFinished(60000))
        return {-1, -1};
    const QList<QByteArray> out = p.readAllStandardOutput().trimmed().split(' ');
    const qint64 painted = out.value(1).toLongLong();
    return {painted > started ? (painted - started) / 1e6 : -1, out.value(2).toLongLong() / 1e6};
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--start-program") == 0)
        return startProgram(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--start-bare") == 0)
        return startBare(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--windows") == 0)
        return showWindows(argc, argv);

    QApplication app(argc, argv);
    prepare();
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 9;
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    loadavg.open(QIODevice::ReadOnly);
    std::printf("rekenbord benchmark, platform %s, %d processor(s), load average %s, %d start-ups each\n\n",
                qPrintable(QGuiApplication::platformName()), QThread::idealThreadCount(),
                loadavg.readAll().split(' ').value(0).constData(), runs);

    // Start-up, in separate processes, the two kinds taking turns.
    QList<double> program, bare, programCpu, bareCpu;
    startUp(QStringLiteral("--start-bare")); // warm the file cache
    startUp(QStringLiteral("--start-program"));
    for (int i = 0; i < runs; ++i) {
        const auto b = startUp(QStringLiteral("--start-bare"));
        const auto p = startUp(QStringLiteral("--start-program"));
        bare << b.first;
        bareCpu << b.second;
        program << p.first;
        programCpu << p.second;
    }
    const double programMs = median(program), bareMs = median(bare);
    std::printf("start to main window and introduction painted: %.1f ms (median; fastest %.1f ms), processor %.1f ms\n",
                programMs, *std::min_element(program.begin(), program.end()), median(programCpu));
    std::printf("start to a bare Qt window with one button painted: %.1f ms (median; fastest %.1f ms), processor "
                "%.1f ms\n",
                bareMs, *std::min_element(bare.begin(), bare.end()), median(bareCpu));
    std::printf("ratio: %.2f, processor time %.2f (target: at most 1.25)\n\n", bareMs > 0 ? programMs / bareMs : 0.0,
                median(bareCpu) > 0 ? median(programCpu) / median(bareCpu) : 0.0);

    // Every window, in fresh processes: the median of its first and later shows.
    QMap<QString, QList<double>> first, later, firstCpu;
    QStringList order;
    QList<double> resident, residentStart, residentHidden;
    int hiddenCount = 0;
    for (int i = 0; i < qMin(runs, 7); ++i) {
        QProcess p;
        p.setProgram(QCoreApplication::applicationFilePath());
        p.setArguments({QStringLiteral("--windows")});
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start();
        p.waitForFinished(120000);
        for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split('\t');
            if (f.value(0) == "window" && f.size() == 5) {
                const QString name = QString::fromUtf8(f[1]);
                if (!order.contains(name))
                    order << name;
                if (f[2] != "-")
                    first[name] << f[2].toDouble();
                later[name] << f[3].toDouble();
                firstCpu[name] << f[4].toDouble();
            } else if (f.value(0) == "resident" && f.size() == 2) {
                resident << f[1].toDouble();
            } else if (f.value(0) == "resident-start" && f.size() == 2) {
                residentStart << f[1].toDouble();
            } else if (f.value(0) == "resident-hidden" && f.size() == 3) {
                residentHidden << f[1].toDouble();
                hiddenCount = f[2].toInt();
            }
        }
    }
    std::printf("%-30s %12s %12s %12s\n", "window (median)", "first show", "processor", "later show");
    int slow = 0;
    double worst = 0;
    for (const QString &name : std::as_const(order)) {
        const bool atStart = first.value(name).isEmpty();
        const double f = median(first.value(name)), l = median(later.value(name));
        // The start (main window and introduction) has its own target.
        const bool window = !atStart && l >= 0;
        if (window && f >= 16)
            ++slow;
        if (window)
            worst = qMax(worst, f);
        const double c = median(firstCpu.value(name));
        std::printf("%-30s %12s %12s %12s%s\n", qPrintable(name),
                    atStart ? "at start" : qPrintable(QStringLiteral("%1 ms").arg(f, 0, 'f', 1)),
                    c < 0 ? "" : qPrintable(QStringLiteral("%1 ms").arg(c, 0, 'f', 1)),
                    l < 0 ? "" : qPrintable(QStringLiteral("%1 ms").arg(l, 0, 'f', 1)),
                    window && f >= 16 ? "  over 16 ms" : "");
    }
    std::printf("slowest first show: %.1f ms; %d window(s) over 16 ms (target: none)\n\n", worst, slow);
    const double perHidden =
        hiddenCount > 0 ? (median(residentHidden) - median(residentStart)) / hiddenCount : 0.0;
    std::printf("resident memory at start: %.1f MB\n", median(residentStart));
    std::printf("resident memory, every window on the screen: %.1f MB (target: under 80 MB)\n", median(resident));
    std::printf("resident memory, every window shown once and hidden again: %.1f MB, %.2f MB per hidden window "
                "(target: under 0.3 MB)\n\n",
                median(residentHidden), perHidden);

    // Random events through the whole program.
    {
        rbtest::ChildSession session(1);
        rbtest::RandomChild child(1);
        int events = 0;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            session.step(child.next(session.input(), &session.shows()));
            ++events;
        }
        std::printf("random events: %d in %.1f s, %.0f per second (%d ends of the program)\n", events,
                    t.elapsed() / 1000.0, events / (t.elapsed() / 1000.0), session.endings());
    }
    return 0;
}
