// Repainting parts of an emoji in another colour, e.g. a purple shirt in red.
#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>

enum class RecolorMatch {
    Colour, // pixels within `tolerance` (RGB distance, 0..441) of `from`
    Hue,    // coloured pixels within `tolerance` degrees of the hue of `from`
};

// Repaints the parts of `img` that match `from` in colour `to`, keeping their
// shading. Works on straight colour so antialiased edges keep their alpha;
// matches fade out over half a tolerance more, so there are no hard seams.
void recolor(QImage &img, const QColor &from, const QColor &to, double tolerance, RecolorMatch match);

// Applies manifest values "FROM:TO" or "FROM:TO:TOLERANCE" in order.
// Default tolerance: 40 (Colour) or 20 degrees (Hue).
void applyRecolors(QImage &img, const QStringList &values, RecolorMatch match);
