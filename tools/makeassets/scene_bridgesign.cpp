// scene bridgesign
// A triangular warning sign, point up, with a thick red border and a white
// field that shows a small arched bridge over blue water. Sized to the
// picture, transparent outside the sign.

#include "imageutil.h"
#include "scenes.h"

#include <QPainterPath>

QImage sceneBridgeSign(QSize size, const Args &)
{
    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);
    const double w = size.width();
    const double h = size.height();
    const double m = std::max(1.0, w * 0.03);

    const QPolygonF outer({QPointF(w / 2, m), QPointF(w - m, h - m), QPointF(m, h - m)});
    p.setPen(QPen(QColor(0x7a, 0x0c, 0x10), std::max(1.0, w * 0.03), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(QColor(0xe0, 0x1b, 0x22));
    p.drawPolygon(outer);

    // The white field inside the red border.
    const double border = w * 0.14;
    const QPointF c((outer[0].x() + outer[1].x() + outer[2].x()) / 3, (outer[0].y() + outer[1].y() + outer[2].y()) / 3);
    const double inradius = (h - 2 * m) / 3.0;
    const double scale = (inradius - border) / inradius;
    QPolygonF inner;
    for (const QPointF &pt : outer)
        inner << c + (pt - c) * scale;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfa, 0xfa, 0xfa));
    p.drawPolygon(inner);

    // Water and bridge, clipped to the white field.
    QPainterPath field;
    field.addPolygon(inner);
    p.setClipPath(field);
    const QRectF box = inner.boundingRect();
    const double waterTop = box.top() + box.height() * 0.74;
    p.setBrush(QColor(0x1e, 0x88, 0xe5));
    p.drawRect(QRectF(box.left(), waterTop, box.width(), box.bottom() - waterTop));
    p.setPen(QPen(QColor(0xbb, 0xde, 0xfb), std::max(1.0, h * 0.02)));
    p.drawLine(QPointF(box.left(), waterTop + (box.bottom() - waterTop) * 0.55),
               QPointF(box.right(), waterTop + (box.bottom() - waterTop) * 0.55));

    // The bridge: a deck on an arch, in dark grey.
    const QColor stone(0x37, 0x47, 0x4f);
    const double deckY = box.top() + box.height() * 0.56;
    const double deckH = std::max(1.5, h * 0.06);
    const double left = box.left() + box.width() * 0.18;
    const double right = box.right() - box.width() * 0.18;
    QPainterPath bridge;
    bridge.moveTo(left, deckY);
    bridge.lineTo(right, deckY);
    bridge.lineTo(right, waterTop);
    bridge.quadTo((left + right) / 2, deckY - deckH * 0.2, left, waterTop);
    bridge.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(stone);
    p.drawPath(bridge);
    // The arch's opening.
    QPainterPath opening;
    const double archTop = deckY + deckH;
    opening.moveTo(left + box.width() * 0.1, waterTop);
    opening.quadTo((left + right) / 2, archTop - (waterTop - archTop) * 0.3, right - box.width() * 0.1, waterTop);
    opening.closeSubpath();
    p.setBrush(QColor(0xfa, 0xfa, 0xfa));
    p.drawPath(opening);
    // Railing posts.
    p.setPen(QPen(stone, std::max(1.0, w * 0.025)));
    for (int i = 0; i <= 3; ++i) {
        const double x = left + (right - left) * i / 3.0;
        p.drawLine(QPointF(x, deckY), QPointF(x, deckY - h * 0.07));
    }
    p.drawLine(QPointF(left, deckY - h * 0.07), QPointF(right, deckY - h * 0.07));
    p.end();
    return img;
}
