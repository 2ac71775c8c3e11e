// scene ornament [color=COLOUR] [accent=COLOUR]
// A decorative divider filling the picture: a wavy ribbon along the middle
// with a thin straight line through it, small diamonds in the troughs and
// round beads on the crests, and a flourish at each end.

#include "imageutil.h"
#include "scenes.h"

#include <QPainterPath>
#include <cmath>

QImage sceneOrnament(QSize size, const Args &args)
{
    const QColor colour = args.color(QStringLiteral("color"), QColor(0x2e, 0x5d, 0xa8));
    const QColor accent = args.color(QStringLiteral("accent"), QColor(0xe6, 0x7e, 0x22));

    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);
    const double w = size.width(), h = size.height();
    const double mid = h / 2;
    const double amp = h * 0.22;
    const double end = h * 0.9; // room for the flourishes
    const int waves = std::max(2, int(std::lround((w - 2 * end) / (h * 1.5))));
    const double period = (w - 2 * end) / waves;

    // The straight line under the ribbon.
    p.setPen(QPen(colour.lighter(140), std::max(1.0, h / 16), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(end * 0.6, mid), QPointF(w - end * 0.6, mid));

    // The ribbon: a sine wave.
    QPainterPath wave;
    for (int i = 0; i <= 400; ++i) {
        const double x = end + (w - 2 * end) * i / 400.0;
        const double y = mid - amp * std::sin(2 * M_PI * (x - end) / period);
        if (i == 0)
            wave.moveTo(x, y);
        else
            wave.lineTo(x, y);
    }
    p.setPen(QPen(colour, std::max(1.5, h / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);

    // Beads on the crests, diamonds in the troughs.
    const double bead = h * 0.11;
    for (int k = 0; k < waves; ++k) {
        const double crest = end + period * (k + 0.25);
        const double trough = end + period * (k + 0.75);
        p.setPen(QPen(accent.darker(140), 1));
        p.setBrush(accent);
        p.drawEllipse(QPointF(crest, mid - amp - bead * 1.6), bead, bead);
        const double d = bead * 1.3;
        const double ty = mid + amp + d * 1.4;
        p.setBrush(colour.lighter(125));
        p.setPen(QPen(colour.darker(130), 1));
        p.drawPolygon(QPolygonF({QPointF(trough, ty - d), QPointF(trough + d, ty), QPointF(trough, ty + d),
                                 QPointF(trough - d, ty)}));
    }

    // A curl at each end.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, std::max(1.5, h / 10), Qt::SolidLine, Qt::RoundCap));
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? end : w - end;
        const double dir = side == 0 ? -1 : 1;
        QPainterPath curl;
        curl.moveTo(x0, mid);
        curl.cubicTo(x0 + dir * end * 0.5, mid - amp * 1.8, x0 + dir * end * 0.9, mid + amp * 0.2,
                     x0 + dir * end * 0.45, mid + amp * 0.6);
        p.drawPath(curl);
        p.setBrush(accent);
        p.setPen(QPen(accent.darker(140), 1));
        p.drawEllipse(QPointF(x0 + dir * end * 0.45, mid + amp * 0.6), bead * 0.9, bead * 0.9);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, std::max(1.5, h / 10), Qt::SolidLine, Qt::RoundCap));
    }
    p.end();
    return img;
}
