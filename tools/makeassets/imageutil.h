// Small image helpers shared by the emoji renderer and the scenes.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// A transparent premultiplied ARGB image; every picture is built in this format.
QImage blankImage(QSize size);

// Smallest rectangle holding every pixel whose alpha exceeds the threshold;
// empty for a fully transparent image.
QRect opaqueBounds(const QImage &img, int alphaThreshold = 0);

// Copy of the content inside opaqueBounds(); throws AssetError when there is none.
QImage cropToContent(const QImage &img);

// Resizes to exactly `size`. Shrinking uses Qt's area-averaging smooth scaler
// (plus light sharpening when shrinking to half or less).
// Enlarging (emoji bitmaps are only ~110 px) adds edge restoration: the
// blurred alpha rim is steepened back to about one pixel and colours get a mild
// unsharp mask, so big people pictures keep crisp outlines.
QImage resample(const QImage &src, QSize size);

// The rectangle, in whole pixels, that a picture of size `src` takes when it
// is scaled to fit `area` keeping its aspect ratio; placement inside `area`
// is given as fractions: 0 = left/top, 0.5 = centre, 1 = right/bottom.
QRect fitRect(QSize src, const QRect &area, double alignX = 0.5, double alignY = 0.5);

// Adds amount * (colour - neighbourhood colour) to every pixel, where the
// neighbourhood is alpha-weighted, so transparent surroundings cause no halo.
void unsharpMask(QImage &img, double radius, double amount);

// Ready to write: non-premultiplied ARGB32.
QImage toStorageFormat(const QImage &img);
