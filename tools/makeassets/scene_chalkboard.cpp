// scene chalkboard inner=X,Y,W,H [board=#2f5f40] [wood=#8a5a2b]
// A green school chalkboard in a mitred wooden frame with a chalk tray,
// filling the whole picture. `inner` is the green writing area in pixels,
// so the program can place its own text exactly on it.

#include "imageutil.h"
#include "scenes.h"

#include <QPainterPath>
#include <QtMath>

namespace {

// One side of the frame: a plank clipped to its mitred outline, with a shading
// gradient across it and wavy grain lines along it.
void drawPlank(QPainter &p, const QPolygonF &outline, bool horizontal, const QColor &wood, Dice &dice)
{
    const QRectF b = outline.boundingRect();
    p.save();
    QPainterPath clip;
    clip.addPolygon(outline);
    clip.closeSubpath();
    p.setClipPath(clip);

    // Light from the top left: rounded profile, lighter towards the outside.
    QLinearGradient shade = horizontal ? QLinearGradient(b.topLeft(), b.bottomLeft())
                                       : QLinearGradient(b.topLeft(), b.topRight());
    shade.setColorAt(0.0, wood.lighter(125));
    shade.setColorAt(0.45, wood);
    shade.setColorAt(1.0, wood.darker(125));
    p.fillRect(b, shade);

    // Grain: gently waving lines running along the plank.
    const double across = horizontal ? b.height() : b.width();
    const double along = horizontal ? b.width() : b.height();
    double offset = dice.range(0.5, 2.0);
    while (offset < across) {
        QPainterPath grain;
        const double amp = dice.range(0.3, 1.6);
        const double phase = dice.range(0, 6.28);
        const double waves = dice.range(1.0, 3.0);
        for (int i = 0; i <= 48; ++i) {
            const double t = along * i / 48.0;
            const double d = offset + amp * std::sin(phase + waves * 6.28 * t / along);
            const QPointF pt = horizontal ? QPointF(b.left() + t, b.top() + d) : QPointF(b.left() + d, b.top() + t);
            if (i == 0)
                grain.moveTo(pt);
            else
                grain.lineTo(pt);
        }
        const bool dark = dice.next() < 0.7;
        QColor c = dark ? wood.darker(150) : wood.lighter(135);
        c.setAlpha(int(dice.range(40, 95)));
        p.setPen(QPen(c, dice.range(0.5, 1.1)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(grain);
        offset += dice.range(1.6, 3.4);
    }
    p.restore();

    // Thin dark seam around the plank (mitres and edges).
    p.setPen(QPen(wood.darker(190), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(outline);
}

} // namespace

QImage sceneChalkboard(QSize size, const Args &args)
{
    const QList<double> in = args.numbers(QStringLiteral("inner"), 4);
    const QRectF inner(in[0], in[1], in[2], in[3]);
    const QColor board = args.color(QStringLiteral("board"), QColor(0x2f, 0x5f, 0x40));
    const QColor wood = args.color(QStringLiteral("wood"), QColor(0x8a, 0x5a, 0x2b));
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    if (!whole.contains(inner) || inner.isEmpty())
        throw AssetError("inner rectangle must lie inside the picture");

    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);
    Dice dice(20240611u);

    // Writing surface: slightly lighter in the middle, with faint wiped-out chalk.
    QRadialGradient green(inner.center(), std::max(inner.width(), inner.height()) * 0.7);
    green.setColorAt(0, board.lighter(112));
    green.setColorAt(1, board.darker(112));
    p.fillRect(inner, green);
    p.save();
    p.setClipRect(inner);
    // Old sponge wipes: broad, faint, gently curved strokes.
    for (int i = 0; i < 7; ++i) {
        const QPointF start(dice.range(inner.left() - 20, inner.right() - inner.width() * 0.3),
                            dice.range(inner.top() + 10, inner.bottom() - 10));
        const double len = dice.range(inner.width() * 0.25, inner.width() * 0.6);
        const double bend = dice.range(-12, 12);
        QPainterPath wipe;
        wipe.moveTo(start);
        wipe.quadTo(start + QPointF(len / 2, bend), start + QPointF(len, dice.range(-6, 6)));
        p.setPen(QPen(QColor(255, 255, 255, int(dice.range(6, 11))), dice.range(12, 22), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wipe);
    }
    // Inner shadow cast by the frame.
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(0, 0, 0, 60 - i * 14), 1));
        p.drawRect(inner.adjusted(0.5 + i, 0.5 + i, -0.5 - i, -0.5 - i));
    }
    p.restore();

    // Frame: four mitred planks.
    const QPointF tl = inner.topLeft(), tr = inner.topRight(), bl = inner.bottomLeft(), br = inner.bottomRight();
    const QPointF TL = whole.topLeft(), TR = whole.topRight(), BL = whole.bottomLeft(), BR = whole.bottomRight();
    drawPlank(p, QPolygonF({TL, TR, tr, tl}), true, wood, dice);
    drawPlank(p, QPolygonF({bl, br, BR, BL}), true, wood.darker(106), dice);
    drawPlank(p, QPolygonF({TL, tl, bl, BL}), false, wood.lighter(104), dice);
    drawPlank(p, QPolygonF({tr, TR, BR, br}), false, wood.darker(104), dice);

    // Outer edge.
    p.setPen(QPen(wood.darker(220), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(whole.adjusted(0.5, 0.5, -0.5, -0.5));

    // Chalk tray: a ledge along the bottom plank, with chalk and a sponge.
    const double bottomBand = whole.bottom() - inner.bottom();
    const double ledgeH = std::max(4.0, bottomBand * 0.42);
    const QRectF ledge(inner.left() - 4, inner.bottom() + 1, inner.width() + 8, ledgeH);
    QLinearGradient ledgeShade(ledge.topLeft(), ledge.bottomLeft());
    ledgeShade.setColorAt(0, wood.lighter(150));
    ledgeShade.setColorAt(0.25, wood.lighter(115));
    ledgeShade.setColorAt(1, wood.darker(115));
    p.setPen(QPen(wood.darker(200), 0.8));
    p.setBrush(ledgeShade);
    p.drawRoundedRect(ledge, 1.5, 1.5);
    p.setPen(QPen(QColor(0, 0, 0, 70), 1.2));
    p.drawLine(QPointF(ledge.left() + 1, ledge.bottom() + 1), QPointF(ledge.right() - 1, ledge.bottom() + 1));

    const double stickH = std::max(2.5, ledgeH * 0.45);
    const double stickY = ledge.top() + ledgeH * 0.5 - stickH * 0.7;
    auto chalk = [&](double x, double len, const QColor &c) {
        p.setPen(QPen(c.darker(130), 0.6));
        p.setBrush(c);
        p.drawRoundedRect(QRectF(x, stickY, len, stickH), stickH / 2, stickH / 2);
    };
    chalk(ledge.left() + ledge.width() * 0.14, ledge.width() * 0.075, QColor(0xfb, 0xfb, 0xf4));
    chalk(ledge.left() + ledge.width() * 0.25, ledge.width() * 0.045, QColor(0xf6, 0xe0, 0x5e));

    // Sponge: a wooden back with grey felt underneath.
    const double spongeW = ledge.width() * 0.13;
    const double spongeH = ledgeH * 0.95;
    const QRectF sponge(ledge.right() - ledge.width() * 0.22, ledge.top() + ledgeH * 0.5 - spongeH * 0.75, spongeW, spongeH);
    p.setPen(QPen(QColor(0x55, 0x55, 0x5a), 0.6));
    p.setBrush(QColor(0x9a, 0x9c, 0xa3));
    p.drawRoundedRect(sponge.adjusted(0, spongeH * 0.55, 0, 0), 1, 1);
    p.setPen(QPen(wood.darker(200), 0.6));
    p.setBrush(QColor(0xd9, 0xa4, 0x5a));
    p.drawRoundedRect(sponge.adjusted(0, 0, 0, -spongeH * 0.45), 1.5, 1.5);

    p.end();
    return img;
}
