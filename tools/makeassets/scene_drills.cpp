// The drills' pictures.
//
// scene pencil colour=COLOUR
//     a pencil on its side, point to the left: bare wood and a black lead,
//     transparent round the point; from x 34 the body, with a stripe of the
//     pure colour along its middle (rows 13 to 27)
// scene sign kind=plus|min|left [colour=COLOUR] [edge=COLOUR]
//     a thick plus, minus or left arrow filling the picture
// scene paw [colour=COLOUR]
//     a paw print: a pad and four toes, transparent round it
// scene toadstools sign=plus|min [colour=COLOUR]
//     red toadstools along the bottom of a white picture, a large sign in the
//     middle
// scene pointingboard
//     a blank board over the left two thirds, a man pointing at it from the right

#include "emoji.h"
#include "imageutil.h"
#include "scenes.h"

#include <QPainterPath>

namespace {

QImage emojiOf(const char *sequence)
{
    EmojiRecipe recipe;
    recipe.words << QString::fromLatin1(sequence);
    return emojiArt(recipe);
}

// A thick plus, minus or left arrow in `r`.
void drawSign(QPainter &p, const QString &kind, const QRectF &r, const QColor &fill, const QColor &edge)
{
    QPainterPath path;
    const double w = r.width(), h = r.height();
    const double bar = std::min(w, h) * 0.28;
    const QPointF c = r.center();
    if (kind == QLatin1String("plus")) {
        QPainterPath across, down;
        across.addRect(QRectF(c.x() - w * 0.42, c.y() - bar / 2, w * 0.84, bar));
        down.addRect(QRectF(c.x() - bar / 2, c.y() - h * 0.42, bar, h * 0.84));
        path = across.united(down);
    } else if (kind == QLatin1String("min")) {
        path.addRect(QRectF(c.x() - w * 0.42, c.y() - bar / 2, w * 0.84, bar));
    } else { // left arrow
        QPolygonF arrow;
        const double head = w * 0.45;
        arrow << QPointF(r.left() + w * 0.06, c.y()) << QPointF(r.left() + head, r.top() + h * 0.12)
              << QPointF(r.left() + head, c.y() - bar / 2) << QPointF(r.right() - w * 0.06, c.y() - bar / 2)
              << QPointF(r.right() - w * 0.06, c.y() + bar / 2) << QPointF(r.left() + head, c.y() + bar / 2)
              << QPointF(r.left() + head, r.bottom() - h * 0.12);
        path.addPolygon(arrow);
        path.closeSubpath();
    }
    p.setBrush(fill);
    p.setPen(QPen(edge, std::max(1.0, std::min(w, h) * 0.05)));
    p.drawPath(path);
}

} // namespace

QImage scenePencil(QSize size, const Args &args)
{
    const QColor colour = args.color(QStringLiteral("colour"), Qt::red);
    QImage img = blankImage(size);
    QPainter p(&img);
    const int w = size.width(), h = size.height();
    // The sharpened wood from the tip to x 34, the lead at the tip.
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF wood;
    wood << QPointF(2, h / 2.0) << QPointF(34, 4) << QPointF(34, h - 4);
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x2b), 1));
    p.setBrush(QColor(0xf1, 0xcf, 0x97));
    p.drawPolygon(wood);
    QPolygonF lead;
    lead << QPointF(1, h / 2.0) << QPointF(11, h / 2.0 - 4.5) << QPointF(11, h / 2.0 + 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawPolygon(lead);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The body: a darker edge above and below, the pure stripe in rows 13-27.
    p.fillRect(QRect(34, 4, w - 34 - 14, h - 8), colour.darker(140));
    p.fillRect(QRect(34, 8, w - 34 - 14, 5), colour.darker(115));
    p.fillRect(QRect(34, 28, w - 34 - 14, 5), colour.darker(115));
    p.fillRect(QRect(34, 13, w - 34 - 14, 15), colour);
    // The metal band and the eraser at the end.
    p.fillRect(QRect(w - 14, 5, 6, h - 10), QColor(0xb8, 0xb8, 0xb8));
    p.fillRect(QRect(w - 8, 5, 7, h - 10), QColor(0xf2, 0x8f, 0xa6));
    p.end();
    return img;
}

QImage sceneSign(QSize size, const Args &args)
{
    const QString kind = args.str(QStringLiteral("kind"), QStringLiteral("plus"));
    const QColor colour = args.color(QStringLiteral("colour"), QColor(0, 160, 0));
    const QColor edge = args.color(QStringLiteral("edge"), colour.darker(160));
    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);
    drawSign(p, kind, QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), colour, edge);
    p.end();
    return img;
}

QImage scenePaw(QSize size, const Args &args)
{
    const QColor colour = args.color(QStringLiteral("colour"), Qt::black);
    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);
    const double w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(w * 0.26, h * 0.48, w * 0.48, h * 0.44));
    const QRectF toes[] = {{w * 0.06, h * 0.30, w * 0.2, h * 0.24},
                           {w * 0.25, h * 0.08, w * 0.2, h * 0.26},
                           {w * 0.55, h * 0.08, w * 0.2, h * 0.26},
                           {w * 0.74, h * 0.30, w * 0.2, h * 0.24}};
    for (const QRectF &t : toes)
        p.drawEllipse(t);
    p.end();
    return img;
}

QImage sceneToadstools(QSize size, const Args &args)
{
    const QString sign = args.str(QStringLiteral("sign"), QStringLiteral("plus"));
    const QColor colour = args.color(QStringLiteral("colour"), QColor(0x1e, 0x6f, 0xd0));
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p;
    beginPainting(p, img);
    const double w = size.width(), h = size.height();
    // Grass along the bottom.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8c, 0xc8, 0x5a));
    p.drawRoundedRect(QRectF(-10, h * 0.86, w + 20, h * 0.3), 20, 20);
    const QImage mushroom = emojiOf("1f344");
    struct Spot
    {
        double x, y, s;
    };
    const Spot spots[] = {{0.03, 0.62, 0.3}, {0.2, 0.72, 0.2},  {0.72, 0.6, 0.32}, {0.86, 0.74, 0.2},
                          {0.06, 0.06, 0.16}, {0.82, 0.05, 0.16}, {0.38, 0.78, 0.14}, {0.52, 0.8, 0.13}};
    for (const Spot &s : spots)
        drawEmoji(p, mushroom, QRectF(w * s.x, h * s.y, h * s.s, h * s.s));
    drawSign(p, sign, QRectF(w / 2 - h * 0.3, h * 0.12, h * 0.6, h * 0.6), colour, colour.darker(170));
    p.end();
    return img;
}

QImage scenePointingBoard(QSize size, const Args &)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p;
    beginPainting(p, img);
    const double w = size.width(), h = size.height();
    // The board: a light surface in a grey frame on two legs.
    const QRectF board(w * 0.02, h * 0.04, w * 0.64, h * 0.8);
    p.setPen(QPen(QColor(90, 90, 90), 3));
    p.drawLine(QPointF(board.left() + 30, board.bottom()), QPointF(board.left() + 20, h - 2));
    p.drawLine(QPointF(board.right() - 30, board.bottom()), QPointF(board.right() - 20, h - 2));
    p.setPen(QPen(QColor(110, 110, 120), 6));
    p.setBrush(QColor(250, 250, 244));
    p.drawRoundedRect(board, 4, 4);
    // The man on the right, his hand pointing at the board.
    drawEmoji(p, emojiOf("1f468"), QRectF(w * 0.74, h * 0.22, w * 0.26, h * 0.76));
    drawEmoji(p, emojiOf("1f448"), QRectF(w * 0.64, h * 0.3, w * 0.12, h * 0.2));
    p.end();
    return img;
}
