// scene chipper
// A wood chipper on a one-axle trailer, seen from the side, on grass under
// a light sky: a big orange infeed hopper on the left with a branch going
// in, the green rotor housing and engine on the chassis, a chute curving up
// to the right that blows out wood chips, the drawbar with its jockey wheel.
// Drawn for 250 x 209 and scaled to the size asked.

#include "imageutil.h"
#include "scenes.h"

#include <QPainterPath>
#include <QtMath>

namespace {

const QColor kOutline(0x26, 0x26, 0x26);
const QColor kGreen(0x2f, 0x9e, 0x44);
const QColor kGreenDark(0x1f, 0x6e, 0x2f);
const QColor kOrange(0xf5, 0x8f, 0x1c);
const QColor kOrangeDark(0xc4, 0x63, 0x0c);
const QColor kWood(0xa0, 0x6a, 0x35);
const QColor kWoodLight(0xd9, 0xa5, 0x62);

void wheel(QPainter &p, QPointF c, double r)
{
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(QColor(0x22, 0x22, 0x22));
    p.drawEllipse(c, r, r);
    // Tread.
    p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.4));
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * M_PI * i / 16;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 0.82, c + QPointF(std::cos(a), std::sin(a)) * r * 0.98);
    }
    QRadialGradient hub(c - QPointF(r * 0.15, r * 0.15), r * 0.6);
    hub.setColorAt(0, QColor(0xf2, 0xf2, 0xf2));
    hub.setColorAt(1, QColor(0x9a, 0x9a, 0x9a));
    p.setPen(QPen(kOutline, 1));
    p.setBrush(hub);
    p.drawEllipse(c, r * 0.55, r * 0.55);
    p.setBrush(QColor(0x55, 0x55, 0x55));
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * M_PI * i / 5 - M_PI / 2;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.33, r * 0.06, r * 0.06);
    }
    p.drawEllipse(c, r * 0.14, r * 0.14);
}

} // namespace

QImage sceneChipper(QSize size, const Args &)
{
    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);
    p.scale(size.width() / 250.0, size.height() / 209.0);

    // Sky and grass.
    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0, QColor(0x9f, 0xd4, 0xf7));
    sky.setColorAt(1, QColor(0xe8, 0xf6, 0xff));
    p.fillRect(QRectF(0, 0, 250, 150), sky);
    QLinearGradient grass(0, 145, 0, 209);
    grass.setColorAt(0, QColor(0x8c, 0xcf, 0x63));
    grass.setColorAt(1, QColor(0x4e, 0x9a, 0x35));
    p.fillRect(QRectF(0, 145, 250, 64), grass);
    // A small cloud.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(42, 26), 16, 9);
    p.drawEllipse(QPointF(58, 22), 13, 10);
    p.drawEllipse(QPointF(70, 28), 12, 7);
    // Shadow under the trailer.
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawEllipse(QPointF(130, 188), 105, 9);

    // Drawbar, hitch ring and jockey wheel.
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(QColor(0x4a, 0x4a, 0x4a));
    QPolygonF bar({QPointF(62, 146), QPointF(62, 154), QPointF(14, 168), QPointF(12, 163)});
    p.drawPolygon(bar);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x3a, 0x3a, 0x3a), 3));
    p.drawEllipse(QPointF(9, 166), 5, 4);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(0x6a, 0x6a, 0x6a));
    p.drawRect(QRectF(31, 150, 5, 24));
    p.setBrush(QColor(0x22, 0x22, 0x22));
    p.drawEllipse(QPointF(33.5, 179), 6, 6);
    p.setBrush(QColor(0xaa, 0xaa, 0xaa));
    p.drawEllipse(QPointF(33.5, 179), 2.2, 2.2);

    // Chassis.
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(QColor(0x3c, 0x3c, 0x3c));
    p.drawRect(QRectF(58, 140, 170, 12));

    // Mudguard and wheel.
    wheel(p, QPointF(165, 166), 24);
    QPainterPath guard;
    guard.moveTo(135, 152);
    guard.arcTo(QRectF(136, 133, 58, 58), 180, -180);
    guard.lineTo(195, 152);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGreenDark, 5, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(guard);

    // Engine housing on the back of the chassis, with a grille and exhaust.
    p.setPen(QPen(kOutline, 1.2));
    QLinearGradient body(0, 78, 0, 140);
    body.setColorAt(0, kGreen.lighter(120));
    body.setColorAt(1, kGreenDark);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(150, 84, 78, 56), 6, 6);
    p.setPen(QPen(kGreenDark.darker(150), 1.5));
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(198, 95 + i * 7), QPointF(222, 95 + i * 7));
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(0x55, 0x55, 0x55));
    p.drawRect(QRectF(212, 62, 6, 23));
    p.drawRect(QRectF(210, 60, 10, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 120, 90));
    p.drawEllipse(QPointF(222, 50), 7, 5);
    p.drawEllipse(QPointF(230, 40), 6, 4);
    // A yellow warning sticker.
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(QColor(0xff, 0xd5, 0x00));
    p.drawPolygon(QPolygonF({QPointF(170, 96), QPointF(180, 114), QPointF(160, 114)}));
    p.setPen(QPen(kOutline, 1.6));
    p.drawLine(QPointF(170, 102), QPointF(170, 108));
    p.drawPoint(QPointF(170, 111));

    // Rotor housing: a big round drum.
    p.setPen(QPen(kOutline, 1.4));
    QRadialGradient drum(QPointF(112, 98), 40);
    drum.setColorAt(0, kGreen.lighter(135));
    drum.setColorAt(1, kGreenDark);
    p.setBrush(drum);
    p.drawEllipse(QPointF(122, 108), 34, 34);
    p.setBrush(kGreenDark);
    p.drawEllipse(QPointF(122, 108), 9, 9);
    p.setBrush(QColor(0xcc, 0xcc, 0xcc));
    p.drawEllipse(QPointF(122, 108), 4, 4);

    // Chute: up from the drum and curving to the right, blowing out chips.
    QPainterPath chute;
    chute.moveTo(118, 80);
    chute.lineTo(120, 42);
    chute.quadTo(122, 20, 150, 18);
    chute.lineTo(166, 18);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline, 17, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(chute);
    p.setPen(QPen(kOrange, 14, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(chute);
    p.setPen(QPen(kOrange.lighter(130), 3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    QPainterPath shine;
    shine.moveTo(116, 78);
    shine.lineTo(117, 44);
    shine.quadTo(119, 16, 148, 14);
    p.drawPath(shine);
    // Deflector at the mouth.
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(kOrangeDark);
    p.drawPolygon(QPolygonF({QPointF(164, 8), QPointF(176, 12), QPointF(176, 16), QPointF(164, 12)}));

    // Wood chips flying out.
    Dice dice(77);
    for (int i = 0; i < 26; ++i) {
        const double t = dice.next();
        const double x = 172 + t * 70 + dice.range(-4, 4);
        const double y = 16 + t * t * 70 + dice.range(-9, 9);
        p.save();
        p.translate(x, y);
        p.rotate(dice.range(0, 180));
        p.setPen(QPen(kWood.darker(130), 0.6));
        p.setBrush(dice.next() < 0.5 ? kWood : kWoodLight);
        p.drawRect(QRectF(-2.2, -1.3, 4.4, 2.6));
        p.restore();
    }

    // Infeed hopper: a wide orange funnel opening to the left.
    const QPolygonF hopper({QPointF(12, 60), QPointF(92, 88), QPointF(92, 130), QPointF(12, 146)});
    p.setPen(QPen(kOutline, 1.4));
    QLinearGradient hop(0, 60, 0, 146);
    hop.setColorAt(0, kOrange.lighter(115));
    hop.setColorAt(1, kOrangeDark);
    p.setBrush(hop);
    p.drawPolygon(hopper);
    // The dark mouth and a branch going in.
    const QPolygonF mouth({QPointF(12, 66), QPointF(22, 70), QPointF(22, 138), QPointF(12, 140)});
    p.setBrush(QColor(0x1a, 0x1a, 0x1a));
    p.drawPolygon(mouth);
    p.save();
    p.translate(18, 104);
    p.rotate(-8);
    p.setPen(QPen(kWood.darker(150), 1));
    QLinearGradient log(0, -6, 0, 6);
    log.setColorAt(0, kWoodLight);
    log.setColorAt(1, kWood);
    p.setBrush(log);
    p.drawRoundedRect(QRectF(-16, -5, 26, 10), 4, 4);
    p.setBrush(kWoodLight.lighter(115));
    p.drawEllipse(QPointF(-16, 0), 3, 5);
    p.setPen(QPen(QColor(0x3e, 0x8e, 0x2e), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-8, -5), QPointF(-12, -13));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4c, 0xaf, 0x3a));
    p.drawEllipse(QPointF(-13, -15), 4, 2.5);
    p.restore();
    // Warning stripes along the hopper's edge.
    p.save();
    QPainterPath clip;
    clip.addPolygon(QPolygonF({QPointF(24, 120), QPointF(92, 114), QPointF(92, 130), QPointF(24, 143)}));
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        p.setBrush(i % 2 ? QColor(0x22, 0x22, 0x22) : QColor(0xff, 0xd5, 0x00));
        p.drawPolygon(QPolygonF({QPointF(20 + i * 8, 150), QPointF(28 + i * 8, 150), QPointF(40 + i * 8, 108),
                                 QPointF(32 + i * 8, 108)}));
    }
    p.restore();
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(hopper);

    p.end();
    return img;
}
