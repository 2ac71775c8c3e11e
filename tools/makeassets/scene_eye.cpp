// scene eye open=yes|no
// A large friendly eye: open with a blue iris, a pupil and a shine under an
// arched brow; closed as a smiling lid line with lashes under the same brow.

#include "imageutil.h"
#include "scenes.h"

#include <QPainterPath>
#include <cmath>

QImage sceneEye(QSize size, const Args &args)
{
    // No default is passed, and any value other than yes or no is rejected.
    const QString open = args.str(QStringLiteral("open"));
    if (open != QLatin1String("yes") && open != QLatin1String("no"))
        throw AssetError("open must be yes or no");

    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);
    const double w = size.width(), h = size.height();
    const QPointF left(w * 0.08, h * 0.55), right(w * 0.92, h * 0.55);
    const double lw = std::max(2.0, w * 0.025);
    const QColor ink(0x2b, 0x2b, 0x3a);

    // The brow.
    QPainterPath brow;
    brow.moveTo(w * 0.18, h * 0.2);
    brow.quadTo(QPointF(w * 0.5, h * 0.0), QPointF(w * 0.82, h * 0.2));
    p.setPen(QPen(QColor(0x6d, 0x4c, 0x41), lw * 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(brow);

    if (open == QLatin1String("yes")) {
        QPainterPath eye;
        eye.moveTo(left);
        // Each quadratic reaches halfway to its control point: the top edge peaks at 0.25·0.55 +
        // 0.5·0.05 + 0.25·0.55 = 0.3 h and the bottom at 0.8 h.
        eye.quadTo(QPointF(w * 0.5, h * 0.05), right);
        eye.quadTo(QPointF(w * 0.5, h * 1.05), left);
        p.setPen(QPen(ink, lw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(eye);
        p.save();
        // Clipping keeps the iris, which is taller than the eye opening, inside the white.
        p.setClipPath(eye);
        const QPointF c(w * 0.5, h * 0.55);
        const double r = h * 0.27;
        QRadialGradient iris(c, r);
        iris.setColorAt(0, QColor(0x64, 0xb5, 0xf6));
        iris.setColorAt(1, QColor(0x15, 0x65, 0xc0));
        p.setPen(QPen(QColor(0x0d, 0x47, 0xa1), lw * 0.8));
        p.setBrush(iris);
        p.drawEllipse(c, r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x10, 0x10));
        p.drawEllipse(c, r * 0.45, r * 0.45);
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.35), r * 0.18, r * 0.18);
        p.restore();
        // The outline is stroked again because the clipped iris painted over the inner half of the
        // first stroke.
        p.setPen(QPen(ink, lw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(eye);
    } else {
        QPainterPath lid;
        lid.moveTo(left);
        // With the control point at 0.95 h the lid's lowest point is at 0.75 h, a downward curve.
        lid.quadTo(QPointF(w * 0.5, h * 0.95), right);
        p.setPen(QPen(ink, lw * 1.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lid);
        // Lashes along the lid.
        for (int i = 1; i <= 7; ++i) {
            const double t = i / 8.0;
            const QPointF at = lid.pointAtPercent(t);
            // Turning the tangent angle by -90 degrees gives the normal; sine is negated because
            // screen y grows downward, so at the lid's bottom the lash points straight down.
            const double angle = lid.angleAtPercent(t) - 90.0;
            const double rad = angle * M_PI / 180.0;
            const QPointF dir(std::cos(rad), -std::sin(rad));
            p.drawLine(at, at + dir * (h * 0.12));
        }
    }
    p.end();
    return img;
}
