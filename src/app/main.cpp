/*
 * Starts the Qt application, installs the fonts and runs rb::Program in the event loop.
 */
#include "common/ui/fonts.h"
#include "common/ui/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rekenbord"));
    // Closing the last window does not quit; the program ends itself.
    QApplication::setQuitOnLastWindowClosed(false);
    rb::installFonts();
    QApplication::setFont(rb::defaultFont());

    rb::Program program;
    program.start();
    return QApplication::exec();
}
