// scene shuttle
// A white space shuttle seen from above, nose up: delta wings with red tips,
// a blue band along the body, a black nose cap and three engine bells with a
// short flame. Drawn on a 100 x 100 grid scaled to the picture, with a dark
// outline thick enough to stay visible at 16 x 16.

#include "imageutil.h"
#include "scenes.h"

#include <QPainterPath>

QImage sceneShuttle(QSize size, const Args &)
{
    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);
    const double side = std::min(size.width(), size.height());
    p.translate((size.width() - side) / 2.0, (size.height() - side) / 2.0);
    p.scale(side / 100.0, side / 100.0);
    const bool tiny = side <= 20;
    const QPen outline(QColor(0x2a, 0x2e, 0x36), tiny ? 6.0 : 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Flame and engine bells behind the body.
    p.setPen(Qt::NoPen);
    QLinearGradient flame(0, 84, 0, 99);
    flame.setColorAt(0, QColor(0xff, 0xe0, 0x4a));
    flame.setColorAt(1, QColor(0xff, 0x6a, 0x00, 0));
    p.setBrush(flame);
    p.drawPolygon(QPolygonF({QPointF(38, 86), QPointF(62, 86), QPointF(50, 100)}));
    p.setPen(outline);
    p.setBrush(QColor(0x8a, 0x90, 0x9a));
    for (double x : {42.0, 50.0, 58.0})
        p.drawRect(QRectF(x - 3.5, 80, 7, 8));

    // Wings.
    QPainterPath wings;
    wings.moveTo(44, 38);
    wings.lineTo(12, 80);
    wings.lineTo(12, 86);
    wings.lineTo(88, 86);
    wings.lineTo(88, 80);
    wings.lineTo(56, 38);
    wings.closeSubpath();
    p.setBrush(QColor(0xfa, 0xfa, 0xfa));
    p.drawPath(wings);
    // Red wing tips.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0x1e, 0x2a));
    p.drawPolygon(QPolygonF({QPointF(14, 79), QPointF(24, 79), QPointF(24, 84.5), QPointF(14, 84.5)}));
    p.drawPolygon(QPolygonF({QPointF(76, 79), QPointF(86, 79), QPointF(86, 84.5), QPointF(76, 84.5)}));

    // Body with a rounded nose.
    QPainterPath body;
    body.moveTo(38, 84);
    body.lineTo(38, 26);
    body.cubicTo(38, 12, 44, 3, 50, 2);
    body.cubicTo(56, 3, 62, 12, 62, 26);
    body.lineTo(62, 84);
    body.closeSubpath();
    p.setPen(outline);
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawPath(body);
    // Black nose cap.
    QPainterPath nose;
    nose.moveTo(42.5, 15);
    nose.cubicTo(44, 8, 47, 4, 50, 3.5);
    nose.cubicTo(53, 4, 56, 8, 57.5, 15);
    nose.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x22, 0x26));
    p.drawPath(nose);
    // Blue band and windows.
    p.setBrush(QColor(0x1f, 0x4f, 0xc8));
    p.drawRect(QRectF(40.5, 30, 19, tiny ? 10 : 7));
    if (!tiny) {
        p.setBrush(QColor(0x22, 0x22, 0x26));
        p.drawRect(QRectF(44, 19, 4, 4));
        p.drawRect(QRectF(52, 19, 4, 4));
        p.setBrush(QColor(0xd8, 0x1e, 0x2a));
        p.drawRect(QRectF(40.5, 64, 19, 4));
    }
    p.end();
    return img;
}
