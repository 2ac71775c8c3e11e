// scene calendar n=NUMBER
// A tear-off calendar leaf: a red band with two binding rings at the top and
// the number large and dark on the white page below.

#include "imageutil.h"
#include "scenes.h"

QImage sceneCalendar(QSize size, const Args &args)
{
    const int n = args.integer(QStringLiteral("n"), -1);
    if (n < 0 || n > 99)
        throw AssetError("n must be a number from 0 to 99");

    QImage img = blankImage(size);
    QPainter p;
    beginPainting(p, img);
    const double w = size.width(), h = size.height();
    const double e = std::max(1.0, w * 0.05);
    const QRectF page(e / 2, h * 0.12, w - e, h * 0.88 - e / 2);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), e));
    p.setBrush(Qt::white);
    p.drawRoundedRect(page, w * 0.1, w * 0.1);
    const QRectF band(page.left(), page.top(), page.width(), page.height() * 0.26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    p.drawRect(band.adjusted(e / 2, e / 2, -e / 2, 0));
    p.setBrush(QColor(0x33, 0x33, 0x33));
    for (double x : {w * 0.3, w * 0.7})
        p.drawRoundedRect(QRectF(x - w * 0.06, 0, w * 0.12, h * 0.2), w * 0.05, w * 0.05);

    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(int(page.height() * (n >= 10 ? 0.5 : 0.62)));
    p.setFont(f);
    p.setPen(QColor(0x1a, 0x1a, 0x1a));
    const QRectF text(page.left(), band.bottom(), page.width(), page.bottom() - band.bottom());
    p.drawText(text, Qt::AlignCenter, QString::number(n));
    p.end();
    return img;
}
