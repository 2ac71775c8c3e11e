/*
 * Repaints matching pixels of an image while keeping their alpha. recolor works on straight
 * ARGB32: for each visible pixel it computes a weight between 0 and 1 and a target colour, blends
 * RGB toward the target by that weight, then converts back to premultiplied. applyRecolors parses
 * manifest strings and calls recolor once per value in order, so each value sees the result of the
 * ones before it.
 */
#include "recolor.h"

#include "manifest.h"

#include <algorithm>
#include <cmath>

namespace {

// Gives 1 when x <= full, 0 when x >= none, and a straight line between, e.g. fade(50, 40, 60) =
// 0.5. Callers pass negated values to get a rising ramp, and full must differ from none.
double fade(double x, double full, double none)
{
    return std::clamp((none - x) / (none - full), 0.0, 1.0);
}

} // namespace

void recolor(QImage &img, const QColor &from, const QColor &to, double tolerance, RecolorMatch match)
{
    img = img.convertToFormat(QImage::Format_ARGB32);
    const bool greyFrom = from.hsvSaturationF() < 0.2f;
    // hsvHue() is -1 for achromatic colours; these are treated as hue 0.
    const double fromHue = from.hsvHue() < 0 ? 0.0 : from.hsvHueF() * 360.0;
    // A grey target takes fromHue, so hue mode then shifts no hue.
    const double toHue = to.hsvHue() < 0 ? fromHue : to.hsvHueF() * 360.0;
    // The 0.01 floor avoids dividing by zero for grey or black `from`. For example, from value 0.5
    // and to value 0.75 give valScale 1.5.
    const double satScale = to.hsvSaturationF() / std::max(0.01f, from.hsvSaturationF());
    const double valScale = to.valueF() / std::max(0.01f, from.valueF());

    for (int y = 0; y < img.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb rgb = line[x];
            if (qAlpha(rgb) == 0)
                continue;
            const QColor c = QColor::fromRgb(rgb);
            const double sat = c.hsvSaturationF();
            const double val = c.valueF();
            double weight = 0;
            QColor changed;
            if (match == RecolorMatch::Hue) {
                // Every clearly coloured pixel of that hue, including blends
                // along its edges, turned by the same hue step.
                const double hue = c.hsvHue() < 0 ? 0.0 : c.hsvHueF() * 360.0;
                // The hue distance is taken around the circle: 350 and 10 degrees give 340, then
                // min(340, 20) = 20.
                double dh = std::fabs(hue - fromHue);
                dh = std::min(dh, 360.0 - dh);
                // Full weight needs saturation >= 0.25 and value >= 0.2. None is given at <= 0.12
                // or <= 0.1, so greys and near-blacks are untouched.
                weight = fade(dh, tolerance, tolerance * 1.5) * fade(-sat, -0.25, -0.12) * fade(-val, -0.2, -0.1);
                // Adding 720 keeps the fmod argument positive. For example, hue 10, from 350, to 0
                // gives 380 mod 360 = 20.
                const double newHue = std::fmod(hue + toHue - fromHue + 720.0, 360.0);
                changed = QColor::fromHsvF(float(newHue / 360.0), float(std::clamp(sat * satScale, 0.0, 1.0)),
                                           float(std::clamp(val * valScale, 0.0, 1.0)));
            } else {
                // Pixels close to `from` take the hue and saturation of `to`;
                // their brightness relative to `from` stays as shading. A grey
                // `from` only matches greys, so blends of other colours (eyes
                // against skin) are left alone.
                const double dist = std::hypot(c.red() - from.red(), std::hypot(c.green() - from.green(), c.blue() - from.blue()));
                // For a grey `from`, the weight is full at saturation <= 0.10 and zero at >= 0.18.
                weight = fade(dist, tolerance, tolerance * 1.5) * (greyFrom ? fade(sat, 0.10, 0.18) : 1.0);
                changed = QColor::fromHsvF(to.hsvHue() < 0 ? -1.f : to.hsvHueF(), to.hsvSaturationF(),
                                           float(std::clamp(val * valScale, 0.0, 1.0)));
            }
            if (weight <= 0)
                continue;
            // Linear blend toward the target, e.g. 100 toward 200 at weight 0.5 gives 150.
            auto mix = [&](int a, int b) { return int(std::lround(a + (b - a) * weight)); };
            line[x] = qRgba(mix(c.red(), changed.red()), mix(c.green(), changed.green()), mix(c.blue(), changed.blue()),
                            qAlpha(rgb));
        }
    }
    // Converts back to premultiplied ARGB, the format every picture is built in.
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void applyRecolors(QImage &img, const QStringList &values, RecolorMatch match)
{
    const std::string name = match == RecolorMatch::Hue ? "rehue" : "recolor";
    for (const QString &r : values) {
        const QStringList parts = r.split(QLatin1Char(':'));
        bool ok = parts.size() == 2 || parts.size() == 3;
        if (!ok)
            throw AssetError(name + " wants FROM:TO or FROM:TO:TOLERANCE, got " + r.toStdString());
        double tolerance = match == RecolorMatch::Hue ? 20.0 : 40.0;
        if (parts.size() == 3)
            tolerance = parts[2].toDouble(&ok);
        // A zero tolerance would make fade divide by zero, so non-positive values are rejected
        // along with unparsable ones.
        if (!ok || tolerance <= 0)
            throw AssetError("bad tolerance in " + name + "=" + r.toStdString());
        recolor(img, parseColor(parts[0]), parseColor(parts[1]), tolerance, match);
    }
}
