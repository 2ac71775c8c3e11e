// scene pointer dir=up|down|left|right [fill=COLOUR] [edge=COLOUR]
// A solid triangle pointer filling the picture, its tip in the direction
// asked, with a darker edge and a light shine; crisp at small sizes.

#include "imageutil.h"
#include "scenes.h"

QImage scenePointer(QSize size, const Args &args)
{
    const QString dir = args.str(QStringLiteral("dir"));
    const QColor fill = args.color(QStringLiteral("fill"), QColor(0x1e, 0x5f, 0xd8));
    const QColor edge = args.color(QStringLiteral("edge"), fill.darker(170));

    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);
    const double w = size.width(), h = size.height();
    const double e = std::max(1.0, std::min(w, h) * 0.07);
    const double m = e / 2;
    QPolygonF tri;
    if (dir == QLatin1String("up"))
        tri = QPolygonF({QPointF(w / 2, m), QPointF(w - m, h - m), QPointF(m, h - m)});
    else if (dir == QLatin1String("down"))
        tri = QPolygonF({QPointF(m, m), QPointF(w - m, m), QPointF(w / 2, h - m)});
    else if (dir == QLatin1String("left"))
        tri = QPolygonF({QPointF(m, h / 2), QPointF(w - m, m), QPointF(w - m, h - m)});
    else if (dir == QLatin1String("right"))
        tri = QPolygonF({QPointF(m, m), QPointF(w - m, h / 2), QPointF(m, h - m)});
    else
        throw AssetError("dir must be up, down, left or right");

    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, fill.lighter(135));
    g.setColorAt(1, fill);
    p.setPen(QPen(edge, e, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPolygon(tri);
    p.end();
    return img;
}
