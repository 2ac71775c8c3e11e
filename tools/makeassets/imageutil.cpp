/*
 * Image helpers that all work on premultiplied ARGB32: blank canvases, cropping to the pixels that
 * have alpha, fitting a size into a box, and resampling with a quality pass. Resampling and
 * sharpening copy an image into float planes, blur them with box or tent passes and write the
 * result back; only toStorageFormat leaves the premultiplied format.
 */
#include "imageutil.h"

#include "manifest.h"

#include <QtMath>

#include <algorithm>
#include <vector>

QImage blankImage(QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QRect opaqueBounds(const QImage &source, int alphaThreshold)
{
    const QImage img = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The box starts inverted; x1 stays -1 when no pixel passes the threshold, which gives an
    // empty rect.
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) > alphaThreshold) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0)
        return QRect();
    // A QRect built from two points is inclusive, so a single pixel at (3, 5) gives a 1x1 rect.
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

QImage cropToContent(const QImage &img)
{
    const QRect r = opaqueBounds(img);
    if (r.isEmpty())
        throw AssetError("nothing was drawn (missing glyph?)");
    return img.copy(r);
}

namespace {

// Planar float copy of a premultiplied image: channels r, g, b, a in [0, 1].
struct Planes {
    int w = 0, h = 0;
    std::vector<float> c[4];

    explicit Planes(const QImage &src)
        : w(src.width()), h(src.height())
    {
        const QImage img = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (auto &ch : c)
            ch.assign(size_t(w) * h, 0.f);
        for (int y = 0; y < h; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                const size_t i = size_t(y) * w + x;
                c[0][i] = qRed(line[x]) / 255.f;
                c[1][i] = qGreen(line[x]) / 255.f;
                c[2][i] = qBlue(line[x]) / 255.f;
                c[3][i] = qAlpha(line[x]) / 255.f;
            }
        }
    }

    QImage toImage() const
    {
        QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
        // Quantizes with rounding and keeps each colour at or below alpha, which a valid
        // premultiplied pixel needs.
        auto q = [](float v) { return int(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
        for (int y = 0; y < h; ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const size_t i = size_t(y) * w + x;
                const int a = q(c[3][i]);
                line[x] = qRgba(std::min(q(c[0][i]), a), std::min(q(c[1][i]), a), std::min(q(c[2][i]), a), a);
            }
        }
        return img;
    }
};

// One box-blur pass along a row or column, clamping at the borders.
void boxPass(std::vector<float> &data, int w, int h, int radius, bool horizontal)
{
    if (radius < 1)
        return;
    const int len = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    // A separate line buffer is needed because at() writes into the same data the running sum
    // still reads.
    std::vector<float> tmp(len);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int k) -> float & {
            k = std::clamp(k, 0, len - 1);
            return horizontal ? data[size_t(l) * w + k] : data[size_t(k) * w + l];
        };
        float sum = 0;
        // A running window of 2r+1 samples with edge samples repeated: the sum adds the sample
        // entering and drops the one leaving, so radius 1 gives (d[k-1] + d[k] + d[k+1]) / 3.
        for (int k = -radius; k <= radius; ++k)
            sum += at(k);
        for (int k = 0; k < len; ++k) {
            tmp[k] = sum / float(2 * radius + 1);
            sum += at(k + radius + 1) - at(k - radius);
        }
        for (int k = 0; k < len; ++k)
            at(k) = tmp[k];
    }
}

// One [1 2 1] / 4 pass along rows or columns.
void tentPass(std::vector<float> &data, int w, int h, bool horizontal)
{
    // Reads from a copy so that already smoothed neighbours do not feed back in.
    const std::vector<float> src = data;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto at = [&](int dx, int dy) {
                const int xx = std::clamp(x + dx, 0, w - 1), yy = std::clamp(y + dy, 0, h - 1);
                return src[size_t(yy) * w + xx];
            };
            data[size_t(y) * w + x] = horizontal ? (at(-1, 0) + 2 * at(0, 0) + at(1, 0)) / 4
                                                 : (at(0, -1) + 2 * at(0, 0) + at(0, 1)) / 4;
        }
}

void blurPlanes(Planes &p, double radius)
{
    if (radius < 1.0) { // a fine blur (sigma about 0.7) for sharpening small pictures
        for (auto &ch : p.c) {
            tentPass(ch, p.w, p.h, true);
            tentPass(ch, p.w, p.h, false);
        }
        return;
    }
    // Three box passes approximate a Gaussian with sigma = radius.
    const int box = std::max(1, int(std::lround((std::sqrt(4.0 * radius * radius + 1.0) - 1.0) / 2.0)));
    // Blurring premultiplied channels yields alpha-weighted averages, which unsharpMask divides by
    // the blurred alpha.
    for (auto &ch : p.c)
        for (int pass = 0; pass < 3; ++pass) {
            boxPass(ch, p.w, p.h, box, true);
            boxPass(ch, p.w, p.h, box, false);
        }
}

} // namespace

void unsharpMask(QImage &img, double radius, double amount)
{
    // Works on straight (non-premultiplied) colour, comparing each pixel with
    // the alpha-weighted average of its neighbours, so transparent
    // surroundings never darken or brighten the outline.
    Planes p(img);
    Planes blurred = p;
    blurPlanes(blurred, radius);
    const size_t n = size_t(p.w) * p.h;
    for (size_t i = 0; i < n; ++i) {
        const float a = p.c[3][i];
        const float ba = blurred.c[3][i];
        // Fully transparent pixels, and those with no alpha nearby, keep their value and avoid a
        // division by zero.
        if (a <= 0.f || ba <= 0.f)
            continue;
        for (int k = 0; k < 3; ++k) {
            const float own = p.c[k][i] / a;
            const float around = blurred.c[k][i] / ba;
            // Straight colour is pushed away from its surroundings and premultiplied again: own
            // 0.6, around 0.5 and amount 0.5 give 0.65.
            p.c[k][i] = std::clamp(own + float(amount) * (own - around), 0.f, 1.f) * a;
        }
    }
    img = p.toImage();
}

QImage resample(const QImage &src, QSize size)
{
    const QImage in = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The same size returns the converted copy without any filtering.
    if (in.size() == size)
        return in;
    QImage out = in.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The larger of the two scale factors chooses the path: at most 0.5 is sharpened lightly, up
    // to 1.25 is left as scaled, and anything above is steepened and sharpened.
    const double factor = std::max(double(size.width()) / in.width(), double(size.height()) / in.height());
    if (factor <= 0.5) {
        // Strong shrinking (button faces) leaves details a little soft.
        unsharpMask(out, 0.7, 0.5);
        return out;
    }
    if (factor <= 1.25)
        return out;

    // Steepen the alpha ramp that bilinear enlarging smeared over ~factor pixels.
    Planes p(out);
    // Alpha is stretched around 0.5 by the factor, capped at 6: at factor 3, alpha 0.4 becomes 0.2
    // and 0.7 becomes 1. Colour is rescaled so its straight value stays the same.
    const float k = float(std::min(factor, 6.0));
    const size_t n = size_t(p.w) * p.h;
    for (size_t i = 0; i < n; ++i) {
        const float a = p.c[3][i];
        if (a <= 0.f || a >= 1.f)
            continue;
        const float na = std::clamp(0.5f + (a - 0.5f) * k, 0.f, 1.f);
        for (int ch = 0; ch < 3; ++ch)
            p.c[ch][i] = na > 0.f ? p.c[ch][i] / a * na : 0.f;
        p.c[3][i] = na;
    }
    out = p.toImage();
    // The sharpening radius grows with the enlargement, at half the factor.
    unsharpMask(out, factor * 0.5, 0.6);
    return out;
}

QRect fitRect(QSize src, const QRect &area, double alignX, double alignY)
{
    // The smaller ratio makes the whole source fit: a 150x100 source in a 100x100 area gives
    // 100x67, placed 17 down with alignY 0.5 and 33 down with 1.
    const double scale = std::min(double(area.width()) / src.width(), double(area.height()) / src.height());
    const int w = std::clamp(int(std::lround(src.width() * scale)), 1, area.width());
    const int h = std::clamp(int(std::lround(src.height() * scale)), 1, area.height());
    const int x = area.x() + int(std::lround((area.width() - w) * alignX));
    const int y = area.y() + int(std::lround((area.height() - h) * alignY));
    return QRect(x, y, w, h);
}

QImage toStorageFormat(const QImage &img)
{
    // Converts to straight (non-premultiplied) alpha; every other helper here works premultiplied.
    return img.convertToFormat(QImage::Format_ARGB32);
}
