#pragma once
// Fonts of the window designs. The designs name "Arial" and "MS Sans Serif";
// both are drawn with Liberation Sans, which has Arial's metrics, so texts
// fit the designed sizes.

#include <QFont>
#include <QString>

namespace rb {

// Installs the font substitutions; call once before any window is made.
void installFonts();

// A design font: family, point size (fractional sizes such as 13.5 allowed),
// bold or not.
QFont designFont(const QString &family, double pointSize, bool bold = false);

// The default font of a window: MS Sans Serif 8.25 pt.
QFont defaultFont();

} // namespace rb
