// scene childrow [count=20]
// Children standing side by side holding hands, filling the picture: big
// round heads, varied skin and hair, bright shirts and dresses. The same
// children on every run (fixed dice).

#include "imageutil.h"
#include "scenes.h"

#include <QPainterPath>

namespace {

// Each colour table is indexed below by int(dice.next() * N), with N written out as 6, 5, 8 or 4;
// changing a table's length means changing that factor too.
const QColor kSkins[] = {QColor(0xff, 0xdb, 0xb4), QColor(0xf1, 0xc2, 0x7d), QColor(0xe0, 0xac, 0x69),
                         QColor(0xc6, 0x86, 0x42), QColor(0x8d, 0x55, 0x24), QColor(0xff, 0xe0, 0xc8)};
const QColor kHair[] = {QColor(0x3b, 0x23, 0x14), QColor(0xe6, 0xb8, 0x3c), QColor(0x1c, 0x1c, 0x1c),
                        QColor(0xb5, 0x4a, 0x1a), QColor(0x6d, 0x43, 0x22)};
// Shirts are picked as (i * 3 + 0 or 1) % 8, so each child steps three places round these eight
// colours and neighbours never share a shirt.
const QColor kClothes[] = {QColor(0xe5, 0x39, 0x35), QColor(0x1e, 0x88, 0xe5), QColor(0x43, 0xa0, 0x47),
                           QColor(0xfb, 0xc0, 0x2d), QColor(0x8e, 0x24, 0xaa), QColor(0xff, 0x70, 0x43),
                           QColor(0x00, 0xac, 0xc1), QColor(0xec, 0x40, 0x7a)};
const QColor kTrousers[] = {QColor(0x28, 0x35, 0x93), QColor(0x4e, 0x34, 0x2e), QColor(0x37, 0x47, 0x4f),
                            QColor(0x1b, 0x5e, 0x20)};

} // namespace

QImage sceneChildRow(QSize size, const Args &args)
{
    const int count = args.integer(QStringLiteral("count"), 20);
    // A count of zero would make pitch a division by zero.
    if (count < 1)
        throw AssetError("count must be at least 1");
    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);

    const double h = size.height();
    // Each child gets an equal column: at width 400 and count 20, pitch is 20 and the centres sit
    // at 10, 30, 50 and so on.
    const double pitch = double(size.width()) / count;
    // Proportions of a child: a big head, a short body.
    const double headR = std::min(pitch * 0.34, h * 0.14);
    const double headY = headR + h * 0.02;
    const double shoulderY = headY + headR + h * 0.04;
    const double hipY = h * 0.64;
    const double footY = h - h * 0.05;
    const double bodyW = pitch * 0.52;
    const double limb = std::max(1.6, pitch * 0.13);
    const QColor outline(0x3a, 0x2a, 0x20);

    // The fixed seed and the fixed order of draws per child (skin, hair, shirt, trousers, girl,
    // height) give the same row on every run; adding or reordering a draw changes every later
    // child.
    Dice dice(2024);
    for (int i = 0; i < count; ++i) {
        const double cx = pitch * (i + 0.5);
        const QColor skin = kSkins[int(dice.next() * 6)];
        const QColor hair = kHair[int(dice.next() * 5)];
        const QColor shirt = kClothes[(i * 3 + int(dice.next() * 2)) % 8];
        const QColor trousers = kTrousers[int(dice.next() * 4)];
        // Odd positions are girls and even ones boys, and a draw below 0.25 swaps that for the
        // child.
        const bool girl = (i % 2 == 1) != (dice.next() < 0.25);
        const double tall = dice.range(-0.04, 0.03) * h; // not all children are equally tall
        // The height offset moves only the head, shoulders and arm tops; hips, legs and feet stay
        // on shared lines so the row stands level.
        const double top = tall;

        // Arms to the neighbours' hands (between the children).
        p.setPen(QPen(skin.darker(108), limb, Qt::SolidLine, Qt::RoundCap));
        // Every hand meets at the same height at cx ± pitch / 2, the border between two columns,
        // so neighbouring arms join there.
        const double handY = hipY - h * 0.04;
        if (i > 0)
            p.drawLine(QPointF(cx - bodyW * 0.42, shoulderY + top + limb * 0.6), QPointF(cx - pitch / 2, handY));
        if (i < count - 1)
            p.drawLine(QPointF(cx + bodyW * 0.42, shoulderY + top + limb * 0.6), QPointF(cx + pitch / 2, handY));
        // The first and last children have no neighbour on their outer side, so that arm hangs
        // down and outwards instead.
        if (i == 0 || i == count - 1) {
            // The outer arms hang down.
            const double side = i == 0 ? -1 : 1;
            p.drawLine(QPointF(cx + side * bodyW * 0.42, shoulderY + top + limb * 0.6),
                       QPointF(cx + side * bodyW * 0.62, handY));
        }

        // Legs and shoes.
        p.setPen(QPen(girl ? skin.darker(105) : trousers, limb * 1.1, Qt::SolidLine, Qt::FlatCap));
        const double legGap = bodyW * 0.22;
        // Legs stop short of footY by 0.6 limb so the shoe drawn next covers their flat ends.
        p.drawLine(QPointF(cx - legGap, hipY), QPointF(cx - legGap, footY - limb * 0.6));
        p.drawLine(QPointF(cx + legGap, hipY), QPointF(cx + legGap, footY - limb * 0.6));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0x30, 0x30));
        // The left shoe reaches 0.9 limb outwards and the right one mirrors it, so the toes point
        // away from each other.
        p.drawRoundedRect(QRectF(cx - legGap - limb * 0.9, footY - limb, limb * 1.6, limb), limb * 0.4, limb * 0.4);
        p.drawRoundedRect(QRectF(cx + legGap - limb * 0.7, footY - limb, limb * 1.6, limb), limb * 0.4, limb * 0.4);

        // Body: a dress for the girls, a shirt over trousers for the boys.
        QPainterPath body;
        const double sy = shoulderY + top;
        if (girl) {
            body.moveTo(cx - bodyW * 0.38, sy);
            body.lineTo(cx + bodyW * 0.38, sy);
            // The dress runs to 0.06 h below the hips, covering the tops of the legs.
            body.lineTo(cx + bodyW * 0.62, hipY + h * 0.06);
            body.lineTo(cx - bodyW * 0.62, hipY + h * 0.06);
        } else {
            // The pen is still NoPen here, so the trousers have no outline; the shirt drawn after
            // overlaps their top.
            p.setBrush(trousers);
            p.drawRect(QRectF(cx - bodyW * 0.42, hipY - h * 0.06, bodyW * 0.84, h * 0.09));
            body.moveTo(cx - bodyW * 0.45, sy);
            body.lineTo(cx + bodyW * 0.45, sy);
            body.lineTo(cx + bodyW * 0.45, hipY - h * 0.03);
            body.lineTo(cx - bodyW * 0.45, hipY - h * 0.03);
        }
        body.closeSubpath();
        p.setPen(QPen(shirt.darker(140), 0.8));
        p.setBrush(shirt);
        p.drawPath(body);

        // Head, hair and a smile.
        const QPointF head(cx, headY + top);
        // Pigtails are painted before the head so the face covers their inner halves.
        if (girl) {
            // Pigtails behind the head.
            p.setPen(Qt::NoPen);
            p.setBrush(hair);
            p.drawEllipse(head + QPointF(-headR * 1.05, headR * 0.25), headR * 0.38, headR * 0.5);
            p.drawEllipse(head + QPointF(headR * 1.05, headR * 0.25), headR * 0.38, headR * 0.5);
        }
        p.setPen(QPen(outline, 0.6));
        p.setBrush(skin);
        p.drawEllipse(head, headR, headR);
        QPainterPath cap;
        cap.moveTo(head + QPointF(-headR, 0));
        // Starting at 180 degrees and sweeping -180 runs over the top of the head from left to
        // right; the curve back with its control point above the centre makes the fringe edge.
        cap.arcTo(QRectF(head.x() - headR, head.y() - headR, 2 * headR, 2 * headR), 180, -180);
        cap.quadTo(head + QPointF(0, -headR * 0.35), head + QPointF(-headR, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(hair);
        p.drawPath(cap);
        p.setBrush(QColor(0x20, 0x20, 0x20));
        const double eye = std::max(0.6, headR * 0.13);
        p.drawEllipse(head + QPointF(-headR * 0.36, headR * 0.12), eye, eye);
        p.drawEllipse(head + QPointF(headR * 0.36, headR * 0.12), eye, eye);
        p.setPen(QPen(QColor(0xa0, 0x30, 0x30), std::max(0.6, headR * 0.12), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree: the arc runs from 200 to 340 degrees, the lower
        // part of the ellipse, giving a smile.
        p.drawArc(QRectF(head.x() - headR * 0.4, head.y() + headR * 0.05, headR * 0.8, headR * 0.6), 200 * 16,
                  140 * 16);
    }
    p.end();
    return img;
}
