// scene apples
// Two apples side by side, a red one on the left and a yellow one on the
// right (the green apple repainted yellow), joined by a thin dark line from
// the middle of one to the middle of the other. Transparent around them.

#include "emoji.h"
#include "imageutil.h"
#include "scenes.h"

QImage sceneApples(QSize size, const Args &)
{
    EmojiRecipe red;
    red.words = {QStringLiteral("1f34e")};
    EmojiRecipe yellow;
    yellow.words = {QStringLiteral("1f34f")};
    yellow.rehues = {QStringLiteral("#7cb342:#ffd400:40")};
    const QImage redArt = emojiArt(red);
    const QImage yellowArt = emojiArt(yellow);

    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);
    const double w = size.width();
    const double h = size.height();
    const double side = std::min(h, w * 0.4);
    const QRectF left(0, (h - side) / 2, side, side);
    const QRectF right(w - side, (h - side) / 2, side, side);
    // The line first, so that it runs from apple to apple.
    p.setPen(QPen(QColor(0x4e, 0x34, 0x2e), std::max(1.0, h / 30.0)));
    p.drawLine(QPointF(left.center().x(), h / 2 + side * 0.1), QPointF(right.center().x(), h / 2 + side * 0.1));
    drawEmoji(p, redArt, left);
    drawEmoji(p, yellowArt, right);
    p.end();
    return img;
}
