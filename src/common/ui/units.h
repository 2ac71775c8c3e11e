#pragma once
// Screen units and colours of the window designs.
//
// Every position and size in the window designs is given in twips
// (1/1440 inch). The program draws at 96 logical dots per inch, so one
// logical pixel is 15 twips. All conversions go through the functions here.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>
#include <cstdint>

namespace rb {

constexpr double kTwipsPerPixel = 15.0;

// Twips to logical pixels, rounded to the nearest pixel.
inline int tw(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

// Logical pixels to twips.
inline double px2tw(double pixels) { return pixels * kTwipsPerPixel; }

inline QRect twRect(double left, double top, double width, double height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

inline QSize twSize(double width, double height) { return QSize(tw(width), tw(height)); }

inline QPoint twPoint(double left, double top) { return QPoint(tw(left), tw(top)); }

// A colour written as red, green, blue components (0..255).
inline QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

// A colour written as the hexadecimal constant &H00BBGGRR (blue byte first).
inline QColor bgr(std::uint32_t value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

// Common colours.
inline QColor white() { return QColor(255, 255, 255); }
inline QColor black() { return QColor(0, 0, 0); }

// The system colours of the standard colour scheme, named where the designs
// ask for a system colour rather than a fixed one.
inline QColor windowBackground() { return QColor(255, 255, 255); }
inline QColor windowText() { return QColor(0, 0, 0); }
inline QColor buttonFace() { return QColor(240, 240, 240); }
inline QColor buttonText() { return QColor(0, 0, 0); }

} // namespace rb
