// scene badge emoji=SEQ [blocks=DIGITS] [fill=#cfe9ff] [ring=#f5b21b] [rays=16]
// A round badge: gold ring, sunburst disc and an emoji in the middle. With
// `blocks`, a row of toy number blocks (one per digit, in turning colours)
// leans against the bottom of the badge. Transparent outside the shapes.

#include "emoji.h"
#include "imageutil.h"
#include "scenes.h"

#include <QFont>
#include <QPainterPath>
#include <QtMath>

namespace {

// Five colours, picked per block by i % 5, so a sixth block repeats red.
const QColor kBlockColours[] = {
    QColor(0xe5, 0x39, 0x35), // red
    QColor(0xf9, 0xa8, 0x25), // orange-yellow
    QColor(0x43, 0xa0, 0x47), // green
    QColor(0x1e, 0x88, 0xe5), // blue
    QColor(0x8e, 0x24, 0xaa), // purple
};

// Paints back to front, each layer covering the last: shadow, ring, white edge, gradient disc,
// rays clipped to the disc, and studs on the ring. d is the outer diameter.
void drawDisc(QPainter &p, const QPointF &c, double d, const QColor &fill, const QColor &ring, int rays)
{
    const double r = d / 2;
    // Soft shadow below.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow is shifted down by 3% of the radius, so only a sliver shows below the ring.
    p.drawEllipse(c + QPointF(0, r * 0.03), r, r);

    // Ring.
    QLinearGradient gold(c - QPointF(0, r), c + QPointF(0, r));
    gold.setColorAt(0, ring.lighter(125));
    gold.setColorAt(0.5, ring);
    gold.setColorAt(1, ring.darker(130));
    p.setPen(QPen(ring.darker(190), std::max(1.0, d * 0.012)));
    p.setBrush(gold);
    // The pen is d*0.012 wide, so half of it is 0.006*d. Shrinking the radius by that much puts
    // the stroke's outer edge exactly at r.
    p.drawEllipse(c, r - d * 0.006, r - d * 0.006);

    // White inner edge and the sunburst disc.
    const double inner = r * 0.84;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, inner, inner);
    // Leaves a white rim at least 1 px wide between the ring and the disc.
    const double disc = inner - std::max(1.0, d * 0.02);
    QRadialGradient base(c, disc);
    base.setColorAt(0, fill.lighter(112));
    base.setColorAt(1, fill.darker(108));
    p.setBrush(base);
    p.drawEllipse(c, disc, disc);
    if (rays > 0) {
        p.save();
        QPainterPath clip;
        clip.addEllipse(c, disc, disc);
        p.setClipPath(clip);
        p.setBrush(QColor(255, 255, 255, 80));
        // Stepping by 2 draws every other wedge: rays=16 gives 8 light wedges. Tips reach 1.5×disc
        // and are cut off by the clip.
        for (int i = 0; i < rays; i += 2) {
            const double a0 = 2 * M_PI * i / rays, a1 = 2 * M_PI * (i + 1) / rays;
            p.drawPolygon(QPolygonF({c, c + QPointF(std::cos(a0), std::sin(a0)) * disc * 1.5,
                                     c + QPointF(std::cos(a1), std::sin(a1)) * disc * 1.5}));
        }
        // Restoring drops the clip so the studs can be painted on the ring outside the disc.
        p.restore();
    }

    // Little studs on the ring.
    p.setBrush(ring.lighter(160));
    p.setPen(Qt::NoPen);
    const double studR = std::max(0.8, d * 0.014);
    for (int i = 0; i < 12; ++i) {
        // The half-step offset places the 12 studs between the compass points, at 0.92 r, inside
        // the ring band that spans 0.84 r to r.
        const double a = 2 * M_PI * (i + 0.5) / 12;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.92, studR, studR);
    }
}

void drawBlock(QPainter &p, const QPointF &centre, double side, double angle, const QColor &colour, QChar digit)
{
    p.save();
    // All block geometry is drawn around the origin after translating and rotating, so the angle
    // turns the whole block about its centre.
    p.translate(centre);
    p.rotate(angle);
    const QRectF face(-side / 2, -side / 2, side, side);
    const double radius = side * 0.16;
    const double depth = side * 0.10;

    // Side of the cube, then its face.
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(160));
    // The darker copy, shifted right and down by `depth`, shows as the cube's side below the face.
    p.drawRoundedRect(face.translated(depth * 0.6, depth), radius, radius);
    QLinearGradient g(face.topLeft(), face.bottomRight());
    g.setColorAt(0, colour.lighter(130));
    g.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(170), std::max(1.0, side * 0.03)));
    p.setBrush(g);
    p.drawRoundedRect(face, radius, radius);

    // Digit: white with a dark edge.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(100);
    font.setBold(true);
    QPainterPath path;
    path.addText(0, 0, font, QString(digit));
    const QRectF b = path.boundingRect();
    // The glyph is laid out at 100 px and then scaled so its height is 62% of the block side. For
    // example, side 50 and glyph height 72 give a scale of about 0.43. The translate centres the
    // glyph's bounding box on the origin.
    const double scale = side * 0.62 / b.height();
    QTransform t;
    t.scale(scale, scale);
    t.translate(-b.center().x(), -b.center().y());
    const QPainterPath glyph = t.map(path);
    // The wide stroke is drawn first and the white fill painted over it, so only the outer half of
    // the stroke shows as the dark edge.
    p.setPen(QPen(colour.darker(220), side * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glyph);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(glyph);
    p.restore();
}

} // namespace

QImage sceneBadge(QSize size, const Args &args)
{
    EmojiRecipe recipe;
    // Without an emoji option, str() returns an empty word.
    recipe.words << args.str(QStringLiteral("emoji"));
    const QImage art = emojiArt(recipe);
    const QString digits = args.str(QStringLiteral("blocks"));
    const QColor fill = args.color(QStringLiteral("fill"), QColor(0xcf, 0xe9, 0xff));
    const QColor ring = args.color(QStringLiteral("ring"), QColor(0xf5, 0xb2, 0x1b));
    const int rays = args.integer(QStringLiteral("rays"), 16);

    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);

    const double w = size.width(), h = size.height();
    // The margin is 1.5% of the shorter side, but never below 1 px.
    const double m = std::max(1.0, std::min(w, h) * 0.015);

    double block = 0;
    double discD = std::min(w, h) - 2 * m;
    if (!digits.isEmpty()) {
        const int n = int(digits.size());
        // Room for n blocks plus 0.4 block of spare width, capped at 27% of the width. For
        // example, w=200, m=3, n=4 gives min(54, 194/4.4 ≈ 44.1) = 44.1.
        block = std::min(w * 0.27, (w - 2 * m) / (n + 0.4));
        // The blocks hide the lowest part of the disc.
        discD = std::min(w - 2 * m, h - 2 * m - block * 0.55);
    }
    // Without blocks the disc is centred vertically; with blocks it starts at the top margin so
    // the row fits below.
    const QPointF centre(w / 2, m + discD / 2 + (digits.isEmpty() ? (h - 2 * m - discD) / 2 : 0));
    drawDisc(p, centre, discD, fill, ring, rays);

    // The emoji sits a little high when blocks cover the bottom of the disc.
    const double artBox = discD * (digits.isEmpty() ? 0.64 : 0.56);
    const double lift = digits.isEmpty() ? 0 : discD * 0.07;
    drawEmoji(p, art, QRectF(centre.x() - artBox / 2, centre.y() - artBox / 2 - lift, artBox, artBox));

    if (!digits.isEmpty()) {
        const int n = int(digits.size());
        const double step = block * 1.06;
        // The row sits so that blocks of side block*0.9 end just above the bottom margin.
        const double y = h - m - block * 0.62;
        for (int i = 0; i < n; ++i) {
            // Blocks are centred on w/2. With n=3 the offsets are -1, 0 and +1 times step.
            const double x = w / 2 + (i - (n - 1) / 2.0) * step;
            // Angles spread evenly from -8 to +8 degrees; a single block stays upright and avoids
            // dividing by n-1 = 0.
            const double angle = (n == 1) ? 0 : -8 + 16.0 * i / (n - 1);
            // Odd-numbered blocks are raised by 8% of a block, giving the row an uneven, leaning
            // look.
            const double dy = (i % 2) ? -block * 0.08 : 0;
            drawBlock(p, QPointF(x, y + dy), block * 0.9, angle, kBlockColours[i % 5], digits[i]);
        }
    }
    p.end();
    return img;
}
