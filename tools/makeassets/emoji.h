// Emoji art from Noto Color Emoji.
#pragma once

#include "manifest.h"

#include <QImage>
#include <QString>

// Turns a manifest word into an emoji sequence: either code points in hex
// joined by '-' ("1f9d9-200d-2642-fe0f") or the emoji itself in UTF-8.
QString parseEmojiSequence(const QString &word);

// The glyph of one emoji sequence at the font's native bitmap size, cropped
// to its visible pixels. Throws AssetError when the font has no single glyph
// for the sequence, so a missing emoji can never turn into a box or a pair of
// loose glyphs.
QImage emojiGlyph(const QString &sequence);

// What to put together for one picture; see the emoji options in
// assets/manifest.txt.
struct EmojiRecipe {
    QStringList words;    // emoji side by side
    QStringList recolors; // FROM:TO[:TOLERANCE] by colour, applied to everything
    QStringList rehues;   // FROM:TO[:DEGREES] by hue, applied after the recolors
    QStringList layers;   // SEQ@X,Y,S drawn on top
    QStringList behind;   // SEQ@X,Y,S drawn underneath
    int gap = 10;
    bool mirror = false;
};

// Main art for the `emoji` kind and for scenes, cropped; still at the font's
// native resolution.
QImage emojiArt(const EmojiRecipe &recipe);

// Renders a manifest line of kind `emoji`.
QImage renderEmojiPicture(const Entry &entry);
