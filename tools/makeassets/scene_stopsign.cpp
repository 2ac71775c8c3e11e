// scene stopsign [text=STOP] [font=Liberation Sans]
// A red octagonal traffic sign with a white rim and white lettering, sized to
// the picture and kept crisp down to 16x16.

#include "imageutil.h"
#include "scenes.h"

#include <QFont>
#include <QPainterPath>
#include <QtMath>

namespace {

QPolygonF octagon(QPointF centre, double radius)
{
    // Flat top and bottom edges, like the real sign.
    QPolygonF poly;
    for (int i = 0; i < 8; ++i) {
        const double angle = qDegreesToRadians(22.5 + 45.0 * i);
        poly << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    return poly;
}

} // namespace

QImage sceneStopSign(QSize size, const Args &args)
{
    const QString text = args.str(QStringLiteral("text"), QStringLiteral("STOP"));
    const QString family = args.str(QStringLiteral("font"), QStringLiteral("Liberation Sans"));

    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);

    const double side = std::min(size.width(), size.height());
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    // Circumradius whose flat-to-flat width is the whole side.
    const double outer = side / 2.0 / std::cos(qDegreesToRadians(22.5));

    const double edge = std::max(0.5, side * 0.03);  // dark outline
    const double rim = std::max(1.0, side * 0.065);  // white band
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7a, 0x0c, 0x10));
    p.drawPolygon(octagon(centre, outer));
    p.setBrush(QColor(0xfa, 0xfa, 0xfa));
    p.drawPolygon(octagon(centre, outer - edge / std::cos(qDegreesToRadians(22.5))));
    const double redRadius = outer - (edge + rim) / std::cos(qDegreesToRadians(22.5));
    QLinearGradient red(0, centre.y() - redRadius, 0, centre.y() + redRadius);
    red.setColorAt(0, QColor(0xe8, 0x23, 0x2a));
    red.setColorAt(1, QColor(0xc4, 0x10, 0x18));
    p.setBrush(red);
    p.drawPolygon(octagon(centre, redRadius));

    if (!text.isEmpty()) {
        // Letters as a path, stretched into a fixed box: tall and bold enough
        // to survive the smallest size.
        QFont font(family);
        font.setPixelSize(100);
        font.setBold(true);
        QPainterPath path;
        path.addText(0, 0, font, text);
        const QRectF b = path.boundingRect();
        const double flat = 2 * redRadius * std::cos(qDegreesToRadians(22.5)); // inner width across the flats
        const double boxW = flat * 0.86;
        const double boxH = flat * (side <= 20 ? 0.40 : 0.34);
        QTransform t;
        t.translate(centre.x() - boxW / 2, centre.y() - boxH / 2);
        t.scale(boxW / b.width(), boxH / b.height());
        t.translate(-b.left(), -b.top());
        p.setBrush(Qt::white);
        p.drawPath(t.map(path));
    }
    p.end();
    return img;
}
