// scene shuttle
// A white space shuttle climbing to the upper right: delta wings, a black
// nose, blue windows and a blue stripe, a red tail fin and a flame.

#include "imageutil.h"
#include "scenes.h"

#include <QPainterPath>

QImage sceneShuttle(QSize size, const Args &)
{
    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);
    const double s = std::min(size.width(), size.height());
    p.translate(size.width() / 2.0, size.height() / 2.0);
    p.rotate(45); // nose to the upper right
    p.scale(s / 32.0, s / 32.0);
    // Drawn pointing up in a 32 x 32 box around the centre.
    const QColor outline(0x33, 0x3a, 0x46);
    const double lw = 0.9;

    // Flame.
    QPainterPath flame;
    flame.moveTo(-3, 10);
    flame.quadTo(0, 19, 3, 10);
    flame.closeSubpath();
    QLinearGradient fg(0, 10, 0, 17);
    fg.setColorAt(0, QColor(0xff, 0xeb, 0x3b));
    fg.setColorAt(1, QColor(0xff, 0x57, 0x22));
    p.setPen(Qt::NoPen);
    p.setBrush(fg);
    p.drawPath(flame);

    // Wings.
    QPolygonF wings({QPointF(0, -4), QPointF(9.5, 9), QPointF(9.5, 11), QPointF(-9.5, 11), QPointF(-9.5, 9)});
    p.setPen(QPen(outline, lw));
    p.setBrush(QColor(0xf4, 0xf6, 0xf8));
    p.drawPolygon(wings);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1e, 0x5f, 0xd8));
    p.drawRect(QRectF(-9.5, 9.4, 19, 1.6));

    // Tail fin.
    p.setPen(QPen(outline, lw));
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawPolygon(QPolygonF({QPointF(-1.2, 3), QPointF(1.2, 3), QPointF(1.2, 12), QPointF(-1.2, 12)}));

    // Body.
    QPainterPath body;
    body.moveTo(0, -15);
    body.cubicTo(3.8, -12, 4, -7, 4, -3);
    body.lineTo(4, 11);
    body.lineTo(-4, 11);
    body.lineTo(-4, -3);
    body.cubicTo(-4, -7, -3.8, -12, 0, -15);
    QLinearGradient bg(-4, 0, 4, 0);
    bg.setColorAt(0, QColor(0xd9, 0xde, 0xe4));
    bg.setColorAt(0.45, Qt::white);
    bg.setColorAt(1, QColor(0xc8, 0xce, 0xd6));
    p.setBrush(bg);
    p.drawPath(body);

    // Black nose.
    QPainterPath nose;
    nose.moveTo(0, -15);
    nose.cubicTo(2.6, -13, 3.2, -11, 3.4, -9.5);
    nose.lineTo(-3.4, -9.5);
    nose.cubicTo(-3.2, -11, -2.6, -13, 0, -15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x22, 0x22));
    p.drawPath(nose);

    // Windows and stripe.
    p.setBrush(QColor(0x1e, 0x5f, 0xd8));
    p.drawRoundedRect(QRectF(-2.6, -8.5, 5.2, 2.2), 0.8, 0.8);
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawRect(QRectF(-4, 2, 8, 1.4));
    p.end();
    return img;
}
