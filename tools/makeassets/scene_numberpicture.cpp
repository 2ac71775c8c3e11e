// scene numberpicture n=COUNT
// The number picture of COUNT (0 to 10): two rows of five squares on white;
// the first COUNT squares, counted column by column from the left with the
// top square of a column first, are filled blue; the others are outlined.

#include "imageutil.h"
#include "scenes.h"

QImage sceneNumberPicture(QSize size, const Args &args)
{
    const int n = args.integer(QStringLiteral("n"), -1);
    if (n < 0 || n > 10)
        throw AssetError("n must be a number from 0 to 10");

    QImage img = blankImage(size);
    img.fill(Qt::white);
    QPainter p;
    beginPainting(p, img);
    const double w = size.width(), h = size.height();
    const double cellW = w / 5.0, cellH = h / 2.0;
    const double gap = std::max(1.5, std::min(cellW, cellH) * 0.14);
    const QColor blue(0x1e, 0x5f, 0xd8);
    for (int i = 0; i < 10; ++i) {
        const int column = i / 2, row = i % 2;
        const QRectF cell(column * cellW + gap / 2, row * cellH + gap / 2, cellW - gap, cellH - gap);
        p.setPen(QPen(blue.darker(140), 1.5));
        p.setBrush(i < n ? QBrush(blue) : QBrush(Qt::white));
        p.drawRect(cell);
    }
    p.end();
    return img;
}
