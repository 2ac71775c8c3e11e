// Developer tool: opens every window the program has, offscreen, and writes
// what it shows to <folder>/<window>.png.
//
//   QT_QPA_PLATFORM=offscreen build/snapshot [folder]

#include "common/ui/fonts.h"
#include "common/ui/program.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Hiding each form after its grab must not count as the last window closing, since this tool
    // keeps working after every hide.
    QApplication::setQuitOnLastWindowClosed(false);
    rb::installFonts();
    QApplication::setFont(rb::defaultFont());
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("snapshots");
    QDir().mkpath(folder);

    rb::Program program;
    // The end hook is set to do nothing, so starting the end through frminfo below leaves this
    // tool running for its last grabs.
    program.setEndHook([] {});
    program.start();
    // Pending events run first so the main window is laid out and painted before it is grabbed.
    QApplication::processEvents();
    program.mainWindow()->grab().save(folder + QStringLiteral("/MDIForm2.png"));

    int written = 0;
    for (const QString &name : rb::Program::formNames()) {
        if (name == QLatin1String("frminfo"))
            continue; // starts the end of the program; drawn last
        rb::Form *form = program.form(name);
        // A name that program.form does not resolve is skipped and not counted in written.
        if (!form)
            continue;
        form->showForm();
        QApplication::processEvents();
        form->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        ++written;
        form->hideForm();
    }
    if (rb::Form *info = program.form(QStringLiteral("frminfo"))) {
        info->showForm();
        QApplication::processEvents();
        info->grab().save(folder + QStringLiteral("/frminfo.png"));
        ++written;
        // Taken after frminfo is shown, this picture holds the main window once the end has
        // started.
        program.mainWindow()->grab().save(folder + QStringLiteral("/MDIForm2-closing.png"));
    }
    // The count covers forms only; neither main window picture is included.
    qInfo("%d windows written to %s", written, qPrintable(folder));
    return 0;
}
