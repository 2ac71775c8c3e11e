// scene trafficlight lit=red|green
// An upright traffic light with a red lamp above a green one; the lit lamp
// glows bright and large, the other is dark, so the colour reads at once
// even at 32 x 32.

#include "imageutil.h"
#include "scenes.h"

QImage sceneTrafficLight(QSize size, const Args &args)
{
    const QString lit = args.str(QStringLiteral("lit"));
    if (lit != QLatin1String("red") && lit != QLatin1String("green"))
        throw AssetError("lit must be red or green");
    const bool red = lit == QLatin1String("red");

    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);
    const double w = size.width(), h = size.height();
    const double s = std::min(w, h);

    // Housing: a rounded dark body in the middle, a visor over each lamp.
    const double bodyW = s * 0.56;
    const QRectF body((w - bodyW) / 2, h * 0.02, bodyW, h * 0.96);
    p.setPen(QPen(QColor(0x11, 0x11, 0x11), std::max(1.0, s * 0.035)));
    QLinearGradient g(body.topLeft(), body.topRight());
    g.setColorAt(0, QColor(0x4a, 0x4a, 0x4a));
    g.setColorAt(0.5, QColor(0x2b, 0x2b, 0x2b));
    g.setColorAt(1, QColor(0x1a, 0x1a, 0x1a));
    p.setBrush(g);
    p.drawRoundedRect(body, bodyW * 0.28, bodyW * 0.28);

    const double r = bodyW * 0.36;
    const QPointF top(w / 2, body.top() + body.height() * 0.27);
    const QPointF bottom(w / 2, body.top() + body.height() * 0.73);
    auto lamp = [&](const QPointF &c, const QColor &on, const QColor &off, bool isLit) {
        if (isLit) {
            // Glow around the lamp.
            QRadialGradient glow(c, r * 1.55);
            QColor a = on;
            a.setAlpha(170);
            QColor b = on;
            b.setAlpha(0);
            glow.setColorAt(0.55, a);
            glow.setColorAt(1, b);
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(c, r * 1.55, r * 1.55);
            QRadialGradient face(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
            face.setColorAt(0, on.lighter(160));
            face.setColorAt(0.5, on);
            face.setColorAt(1, on.darker(115));
            p.setBrush(face);
            p.setPen(QPen(on.darker(150), std::max(0.6, s * 0.02)));
            p.drawEllipse(c, r, r);
        } else {
            p.setPen(QPen(QColor(0x08, 0x08, 0x08), std::max(0.6, s * 0.02)));
            p.setBrush(off);
            p.drawEllipse(c, r * 0.92, r * 0.92);
        }
    };
    lamp(top, QColor(0xff, 0x1a, 0x1a), QColor(0x4a, 0x14, 0x14), red);
    lamp(bottom, QColor(0x1e, 0xe8, 0x3c), QColor(0x12, 0x3a, 0x1a), !red);
    p.end();
    return img;
}
