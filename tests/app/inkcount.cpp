// How much is written in a box of a window on the X server's screen, as a
// child sees it: the pixels of the area that differ clearly from its most
// common colour (the box's background). The desktop test reads a text box
// with it before and after typing, from outside the program.
//
// A focused box's cursor blinks, so the area is read seven times over more
// than a blink: the least and the most ink seen are printed. A typed digit
// has arrived when the least ink after typing is more than the most before.
//
//   inkcount <window id> <x> <y> <width> <height>     (pixels in the window)

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

int ink(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int d = std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background))
                          + std::abs(qBlue(p) - qBlue(background));
            n += d > 150 ? 1 : 0;
        }
    return n;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: inkcount <window id> <x> <y> <width> <height>\n");
        return 2;
    }
    bool ok = true;
    const WId window = QString::fromLocal8Bit(argv[1]).toULongLong(&ok, 0);
    int area[4];
    for (int i = 0; i < 4 && ok; ++i)
        area[i] = QString::fromLocal8Bit(argv[i + 2]).toInt(&ok);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!ok || !screen || area[2] <= 0 || area[3] <= 0) {
        std::fprintf(stderr, "inkcount: bad arguments or no screen\n");
        return 2;
    }
    int least = INT_MAX, most = -1;
    for (int i = 0; i < 7; ++i) {
        if (i > 0)
            QThread::msleep(200);
        const QImage image = screen->grabWindow(window, area[0], area[1], area[2], area[3]).toImage();
        if (image.isNull()) {
            std::fprintf(stderr, "inkcount: the window could not be read\n");
            return 1;
        }
        const int n = ink(image);
        least = std::min(least, n);
        most = std::max(most, n);
    }
    std::printf("%d %d\n", least, most);
    return 0;
}
