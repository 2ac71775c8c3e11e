// scene velm
// Velmoran's mark: a bold blue "V" holding a red bead in its notch. When the
// picture is clearly wider than tall, a staircase of coloured counting blocks
// (one, two, three) stands to the right of the V. No lettering.

#include "imageutil.h"
#include "scenes.h"

#include <QPainterPath>

namespace {

const QColor kBlueLight(0x3d, 0x7b, 0xe0);
const QColor kBlueDark(0x1b, 0x3f, 0x94);
const QColor kOutline(0x10, 0x24, 0x5a);

void drawV(QPainter &p, const QRectF &r, double outlineWidth)
{
    auto at = [&](double fx, double fy) { return QPointF(r.left() + fx * r.width(), r.top() + fy * r.height()); };
    const QPolygonF v({at(0.00, 0.00), at(0.33, 0.00), at(0.50, 0.50), at(0.67, 0.00), at(1.00, 0.00),
                       at(0.62, 1.00), at(0.38, 1.00)});
    QLinearGradient fill(r.topLeft(), r.bottomRight());
    fill.setColorAt(0, kBlueLight);
    fill.setColorAt(1, kBlueDark);
    p.setPen(QPen(kOutline, outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fill);
    p.drawPolygon(v);

    // Shine along the left arm.
    if (r.height() >= 40) {
        const QPolygonF shine({at(0.06, 0.05), at(0.15, 0.05), at(0.42, 0.93), at(0.39, 0.93)});
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 70));
        p.drawPolygon(shine);
    }

    // The bead: a red ball resting in the notch.
    const double d = r.width() * (r.height() < 40 ? 0.34 : 0.24);
    const QPointF c = at(0.50, 0.50) - QPointF(0, d * 0.55);
    QRadialGradient red(c - QPointF(d * 0.18, d * 0.18), d * 0.6);
    red.setColorAt(0, QColor(0xff, 0x8a, 0x65));
    red.setColorAt(0.5, QColor(0xe5, 0x39, 0x35));
    red.setColorAt(1, QColor(0xb7, 0x1c, 0x1c));
    p.setPen(QPen(QColor(0x6d, 0x0e, 0x0e), outlineWidth * 0.8));
    p.setBrush(red);
    p.drawEllipse(c, d / 2, d / 2);
}

void drawBlock(QPainter &p, const QRectF &r, const QColor &c, double outlineWidth)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, c.lighter(125));
    g.setColorAt(1, c.darker(110));
    p.setPen(QPen(c.darker(200), outlineWidth));
    p.setBrush(g);
    const double radius = r.width() * 0.18;
    p.drawRoundedRect(r, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.18, r.top() + r.height() * 0.14, r.width() * 0.5, r.height() * 0.16),
                      r.height() * 0.08, r.height() * 0.08);
}

} // namespace

QImage sceneVelm(QSize size, const Args &)
{
    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);

    const double w = size.width(), h = size.height();
    const double outline = std::max(1.0, h * 0.03);
    const double m = outline / 2 + 0.25; // keep the outline inside the picture

    if (w / h < 1.5) {
        drawV(p, QRectF(m, m, w - 2 * m, h - 2 * m), outline);
        p.end();
        return img;
    }

    // Wide: V on the left, counting blocks climbing to the right.
    const double vh = h - 2 * m;
    const double vw = std::min(vh * 1.08, w * 0.5);
    drawV(p, QRectF(m, m, vw, vh), outline);

    const QColor colours[3][3] = {
        {QColor(0xf4, 0xc0, 0x1e), {}, {}},
        {QColor(0x3c, 0xb3, 0x4a), QColor(0x3c, 0xb3, 0x4a), {}},
        {QColor(0xe5, 0x39, 0x35), QColor(0xe5, 0x39, 0x35), QColor(0xe5, 0x39, 0x35)},
    };
    const double left = m + vw + w * 0.05;
    const double avail = w - m - left;
    const double gap = avail * 0.06;
    const double block = std::min((avail - 2 * gap) / 3, (vh - 2 * gap) / 3);
    const double startX = left + (avail - (3 * block + 2 * gap)) / 2;
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row <= col; ++row) {
            const QRectF r(startX + col * (block + gap), m + vh - (row + 1) * block - row * gap, block, block);
            drawBlock(p, r, colours[col][row], outline * 0.8);
        }
    p.end();
    return img;
}
