// scene hummingbird pose=perched|flying
// perched: a ruby-throated hummingbird sitting upright on a short twig, its
// long beak pointing left, tail hanging down, feet on the bottom edge.
// flying: a grey drawing of a hummingbird hovering to the right with both
// wings raised, as on a button face.

#include "imageutil.h"
#include "scenes.h"

#include <QPainterPath>

namespace {

QPainterPath ellipsePath(const QPointF &c, double rx, double ry, double degrees)
{
    QPainterPath p;
    p.addEllipse(QPointF(0, 0), rx, ry);
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(degrees);
    return t.map(p);
}

void perched(QPainter &p, double w, double h)
{
    auto P = [&](double x, double y) { return QPointF(x * w, y * h); };
    const double line = std::max(1.0, w * 0.035);

    // Tail: a dark fan hanging down behind the body.
    QPainterPath tail;
    tail.moveTo(P(0.58, 0.62));
    tail.lineTo(P(0.78, 0.96));
    tail.lineTo(P(0.66, 0.99));
    tail.lineTo(P(0.52, 0.97));
    tail.lineTo(P(0.46, 0.66));
    tail.closeSubpath();
    p.setPen(QPen(QColor(0x1f, 0x3d, 0x25), line));
    p.setBrush(QColor(0x2f, 0x6b, 0x3a));
    p.drawPath(tail);

    // Feet on the bottom edge, gripping a little twig.
    p.setPen(QPen(QColor(0x6b, 0x44, 0x23), std::max(1.5, h * 0.035), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(P(0.12, 0.965), P(0.92, 0.965));
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), std::max(1.0, w * 0.03), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(P(0.46, 0.80), P(0.42, 0.96));
    p.drawLine(P(0.56, 0.80), P(0.55, 0.96));

    // Body: green back, pale belly.
    const QPainterPath body = ellipsePath(P(0.52, 0.58), w * 0.22, h * 0.21, 12);
    QLinearGradient g(P(0.3, 0.4), P(0.75, 0.75));
    g.setColorAt(0, QColor(0x3f, 0xa3, 0x4d));
    g.setColorAt(1, QColor(0x1f, 0x6e, 0x35));
    p.setPen(QPen(QColor(0x1b, 0x4d, 0x27), line));
    p.setBrush(g);
    p.drawPath(body);
    const QPainterPath belly = ellipsePath(P(0.44, 0.64), w * 0.12, h * 0.14, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf1, 0xf1, 0xe6));
    p.drawPath(belly);

    // Folded wing along the back.
    QPainterPath wing;
    wing.moveTo(P(0.58, 0.46));
    wing.quadTo(P(0.86, 0.56), P(0.80, 0.84));
    wing.quadTo(P(0.64, 0.70), P(0.54, 0.56));
    wing.closeSubpath();
    p.setPen(QPen(QColor(0x1b, 0x4d, 0x27), line));
    p.setBrush(QColor(0x4a, 0x5a, 0x4c));
    p.drawPath(wing);

    // Head with the ruby throat.
    const QPointF head = P(0.50, 0.30);
    const double hr = w * 0.19;
    p.setPen(QPen(QColor(0x1b, 0x4d, 0x27), line));
    p.setBrush(QColor(0x3a, 0x96, 0x47));
    p.drawEllipse(head, hr, hr);
    QPainterPath throat;
    throat.moveTo(head + QPointF(-hr * 0.85, hr * 0.2));
    throat.quadTo(head + QPointF(-hr * 0.2, hr * 1.6), head + QPointF(hr * 0.55, hr * 0.75));
    throat.quadTo(head + QPointF(0, hr * 0.55), head + QPointF(-hr * 0.85, hr * 0.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd0, 0x1f, 0x3c));
    p.drawPath(throat);

    // Long thin beak to the left.
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), std::max(1.2, w * 0.045), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(head + QPointF(-hr * 0.85, -hr * 0.05), P(0.02, 0.33));

    // Eye with a highlight.
    const QPointF eye = head + QPointF(-hr * 0.25, -hr * 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x11, 0x11, 0x11));
    p.drawEllipse(eye, hr * 0.24, hr * 0.24);
    p.setBrush(Qt::white);
    p.drawEllipse(eye + QPointF(-hr * 0.07, -hr * 0.08), hr * 0.08, hr * 0.08);
}

void flying(QPainter &p, double w, double h)
{
    auto P = [&](double x, double y) { return QPointF(x * w, y * h); };
    const QColor ink(0x55, 0x55, 0x55);
    const double line = std::max(1.0, h * 0.03);

    // Wings raised behind the body, feathered.
    auto drawWing = [&](const QPointF &root, const QPointF &tip, const QColor &fill) {
        QPainterPath wing;
        wing.moveTo(root);
        wing.quadTo(QPointF(root.x() - w * 0.18, tip.y() + h * 0.18), tip);
        wing.quadTo(QPointF(tip.x() + w * 0.16, root.y() - h * 0.12), root + QPointF(w * 0.08, 0));
        wing.closeSubpath();
        p.setPen(QPen(ink, line));
        p.setBrush(fill);
        p.drawPath(wing);
        p.setPen(QPen(ink.lighter(130), line * 0.7));
        for (double f : {0.35, 0.6})
            p.drawLine(root + QPointF(w * 0.04, 0), root + (tip - root) * f + QPointF(w * 0.06, 0));
    };
    drawWing(P(0.46, 0.50), P(0.30, 0.04), QColor(0xc8, 0xc8, 0xc8));
    drawWing(P(0.52, 0.50), P(0.58, 0.02), QColor(0xdd, 0xdd, 0xdd));

    // Tail fanned to the lower left.
    QPainterPath tail;
    tail.moveTo(P(0.30, 0.62));
    tail.lineTo(P(0.04, 0.86));
    tail.lineTo(P(0.12, 0.96));
    tail.lineTo(P(0.36, 0.74));
    tail.closeSubpath();
    p.setPen(QPen(ink, line));
    p.setBrush(QColor(0x8a, 0x8a, 0x8a));
    p.drawPath(tail);

    // Body leaning forward.
    p.setBrush(QColor(0xa8, 0xa8, 0xa8));
    p.drawPath(ellipsePath(P(0.46, 0.62), w * 0.20, h * 0.14, -18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xee, 0xee, 0xee));
    p.drawPath(ellipsePath(P(0.50, 0.69), w * 0.11, h * 0.06, -18));

    // Head and the long beak to the right.
    const QPointF head = P(0.68, 0.45);
    const double hr = h * 0.13;
    p.setPen(QPen(ink, line));
    p.setBrush(QColor(0x99, 0x99, 0x99));
    p.drawEllipse(head, hr, hr);
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), std::max(1.2, h * 0.04), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(head + QPointF(hr * 0.9, hr * 0.1), P(0.99, 0.40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x11, 0x11, 0x11));
    p.drawEllipse(head + QPointF(hr * 0.3, -hr * 0.2), hr * 0.25, hr * 0.25);
    p.setBrush(Qt::white);
    p.drawEllipse(head + QPointF(hr * 0.22, -hr * 0.3), hr * 0.09, hr * 0.09);

    // Little feet tucked under the body.
    p.setPen(QPen(ink, line, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(P(0.46, 0.75), P(0.44, 0.84));
    p.drawLine(P(0.52, 0.74), P(0.51, 0.83));
}

} // namespace

QImage sceneHummingbird(QSize size, const Args &args)
{
    const QString pose = args.str(QStringLiteral("pose"));
    if (pose != QLatin1String("perched") && pose != QLatin1String("flying"))
        throw AssetError("pose must be perched or flying");
    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);
    if (pose == QLatin1String("perched"))
        perched(p, size.width(), size.height());
    else
        flying(p, size.width(), size.height());
    p.end();
    return img;
}
