// scene field [digit=1] [squares=4] [fill=COLOUR]
// A blue squared field: a square of squares in two blues with white grid
// lines, and a large white digit with a dark edge in the middle.

#include "imageutil.h"
#include "scenes.h"

#include <QFont>
#include <QPainterPath>

// Paints onto a transparent-or-blank image from blankImage and returns it; only the digit, squares
// and fill options are read.
QImage sceneField(QSize size, const Args &args)
{
    const QString digit = args.str(QStringLiteral("digit"), QStringLiteral("1"));
    // Clamped to at least 1 so cw and ch never divide by zero; squares=0 gives one cell.
    const int squares = std::max(1, args.integer(QStringLiteral("squares"), 4));
    const QColor fill = args.color(QStringLiteral("fill"), QColor(0x1f, 0x5f, 0xd0));

    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);
    const QRectF r(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    // The field spans pixel centres; width 64 with 4 squares gives cw = 63 / 4 = 15.75.
    const double cw = r.width() / squares, ch = r.height() / squares;
    p.setPen(Qt::NoPen);
    for (int row = 0; row < squares; ++row)
        for (int col = 0; col < squares; ++col) {
            // Cells where row + col is odd take the darker blue, giving a checkerboard.
            p.setBrush((row + col) % 2 ? fill.darker(125) : fill);
            p.drawRect(QRectF(r.left() + col * cw, r.top() + row * ch, cw, ch));
        }
    p.setPen(QPen(QColor(255, 255, 255, 210), std::max(1.0, size.width() / 40.0)));
    p.setBrush(Qt::NoBrush);
    // Only inner lines, from 1 to squares - 1; the border comes from the rectangle below, and
    // squares=1 draws none.
    for (int i = 1; i < squares; ++i) {
        p.drawLine(QPointF(r.left() + i * cw, r.top()), QPointF(r.left() + i * cw, r.bottom()));
        p.drawLine(QPointF(r.left(), r.top() + i * ch), QPointF(r.right(), r.top() + i * ch));
    }
    p.setPen(QPen(fill.darker(200), std::max(1.0, size.width() / 30.0)));
    // Drawn last so it covers the ends of the cells and grid lines; the brush is still NoBrush, so
    // only the outline shows.
    p.drawRect(r);

    if (!digit.isEmpty()) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(100);
        font.setBold(true);
        QPainterPath path;
        // The text becomes a path at a fixed 100 px and is then scaled, so its size follows the
        // picture, not the font's pixel steps.
        path.addText(0, 0, font, digit);
        const QRectF b = path.boundingRect();
        const double boxH = r.height() * 0.7;
        // The digit is fitted by height alone, to 70% of the field; its width keeps the glyph's
        // proportions.
        const double scale = boxH / b.height();
        QTransform t;
        t.translate(r.center().x() - b.width() * scale / 2, r.center().y() - boxH / 2);
        t.scale(scale, scale);
        // Applied to points in reverse order: the glyph's top-left moves to the origin, is scaled,
        // then is centred on the field.
        t.translate(-b.left(), -b.top());
        p.setPen(QPen(QColor(0x0b, 0x1f, 0x4d), std::max(1.5, size.width() / 20.0), Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(t.map(path));
    }
    p.end();
    return img;
}
