/*
 * Turns emoji into pictures. A manifest word becomes a code-point sequence, which is drawn once
 * from the colour emoji font at its bitmap strike size, checked to be one real glyph, and cached.
 * emojiArt sets several glyphs in a row, mirrors the row, adds layer glyphs behind and in front,
 * recolours the result and crops it. renderEmojiPicture paints an optional shaped background and
 * scales that art into the padded area of the entry's size. Bad options and unsupported sequences
 * throw AssetError.
 */
#include "emoji.h"

#include "imageutil.h"
#include "recolor.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

const char *const kFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int kNativePixelSize = 109; // the size of the font's bitmap strike

QFont emojiFont()
{
    // The font is registered once per process; an empty family means it is not loaded yet.
    static QString family;
    if (family.isEmpty()) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFile));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty())
            throw AssetError(std::string("cannot load ") + kFontFile);
        family = families.first();
    }
    QFont font(family);
    font.setPixelSize(kNativePixelSize);
    // Without font merging, code points the emoji font lacks are not drawn from a fallback font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// Gives the hex form for error messages, as parseEmojiSequence reads it: 1f989 and fe0f give
// 1f989-fe0f.
QString describe(const QString &sequence)
{
    QStringList hex;
    for (char32_t cp : sequence.toUcs4())
        hex << QString::number(uint(cp), 16);
    return hex.join(QLatin1Char('-'));
}

// Counts the glyphs that take up room once the font has shaped the sequence;
// a known emoji sequence shapes into exactly one.
int visibleGlyphCount(const QString &sequence, const QFont &font)
{
    QTextLayout layout(sequence, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int count = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<QPointF> pos = run.positions();
        const QList<quint32> idx = run.glyphIndexes();
        for (int i = 0; i < idx.size(); ++i) {
            // A glyph's width is the gap to the next glyph's x, or to the line width for the last
            // glyph. Zero-width joiners and selectors are not counted, so glyphs at x = 0 and 109
            // on a 109-wide line count as one.
            const qreal next = (i + 1 < pos.size()) ? pos[i + 1].x() : layout.lineAt(0).naturalTextWidth();
            if (next - pos[i].x() > 1.0)
                ++count;
        }
    }
    return count;
}

} // namespace

QString parseEmojiSequence(const QString &word)
{
    // Any word made of 2 to 6 hex digits per part is read as code points, even a plain word that
    // uses only hex letters.
    static const QRegularExpression hexRe(QStringLiteral("^[0-9a-fA-F]{2,6}(-[0-9a-fA-F]{2,6})*$"));
    if (hexRe.match(word).hasMatch()) {
        QString out;
        for (const QString &part : word.split(QLatin1Char('-'))) {
            const char32_t cp = char32_t(part.toUInt(nullptr, 16));
            out += QString::fromUcs4(&cp, 1);
        }
        return out;
    }
    // Otherwise the word counts as the emoji itself only if it has a non-ASCII character, and it
    // is returned unchanged.
    for (QChar c : word)
        if (c.unicode() > 0x7f)
            return word;
    throw AssetError("not an emoji (give hex code points like 1f989 or the emoji itself): " + word.toStdString());
}

QImage emojiGlyph(const QString &sequence)
{
    // The cache is kept for the whole process; a hit skips both the checks and the drawing.
    static QHash<QString, QImage> cache;
    const auto hit = cache.constFind(sequence);
    if (hit != cache.constEnd())
        return *hit;

    const QFont font = emojiFont();
    const QFontMetricsF fm(font);
    // Every code point except variation selectors must be in the font, and the shaped sequence
    // must make one visible glyph, so a half-supported sequence fails instead of drawing as
    // pieces.
    for (char32_t cp : sequence.toUcs4())
        if (!(cp >= 0xfe00 && cp <= 0xfe0f) && !fm.inFontUcs4(cp)) // variation selectors have no glyph
            throw AssetError("emoji font has no code point " + QString::number(uint(cp), 16).toStdString()
                             + " (in " + describe(sequence).toStdString() + ")");
    if (visibleGlyphCount(sequence, font) != 1)
        throw AssetError("emoji font has no single glyph for " + describe(sequence).toStdString());

    // A margin of one strike on each side and a baseline at two of three strikes leave room around
    // the glyph: an advance of 136 gives a 354x327 canvas with the pen at (109, 218).
    const int margin = kNativePixelSize;
    const int width = int(std::ceil(fm.horizontalAdvance(sequence))) + 2 * margin;
    QImage canvas = blankImage(QSize(width, 3 * kNativePixelSize));
    {
        QPainter p(&canvas);
        p.setFont(font);
        p.drawText(QPointF(margin, 2 * kNativePixelSize), sequence);
    }
    const QImage glyph = cropToContent(canvas);
    cache.insert(sequence, glyph);
    return glyph;
}

namespace {

// Decodes SEQ@X,Y,S and places the emoji relative to a base of `baseSize`.
QRect layerRect(const QString &layer, QSize baseSize, QImage *glyphOut)
{
    const int at = layer.indexOf(QLatin1Char('@'));
    const QStringList nums = layer.mid(at + 1).split(QLatin1Char(','));
    // A missing '@' (at = -1) or an empty sequence (at = 0) fails here.
    bool ok = at > 0 && nums.size() == 3;
    double v[3] = {0, 0, 0};
    for (int i = 0; ok && i < 3; ++i)
        v[i] = nums[i].toDouble(&ok);
    if (!ok || v[2] <= 0)
        throw AssetError("layer wants SEQ@X,Y,SCALE, got " + layer.toStdString());
    *glyphOut = emojiGlyph(parseEmojiSequence(layer.left(at)));
    const int h = std::max(1, int(std::lround(v[2] * baseSize.height())));
    const int w = std::max(1, int(std::lround(double(glyphOut->width()) * h / glyphOut->height())));
    const QPoint centre(int(std::lround(v[0] * baseSize.width())), int(std::lround(v[1] * baseSize.height())));
    return QRect(centre.x() - w / 2, centre.y() - h / 2, w, h);
}

} // namespace

QImage emojiArt(const EmojiRecipe &recipe)
{
    if (recipe.words.isEmpty())
        throw AssetError("no emoji given");

    // Sequences side by side, vertically centred.
    QList<QImage> glyphs;
    int totalW = 0, maxH = 0;
    for (const QString &w : recipe.words) {
        glyphs << emojiGlyph(parseEmojiSequence(w));
        totalW += glyphs.last().width();
        maxH = std::max(maxH, glyphs.last().height());
    }
    // Gaps go only between glyphs: widths 120 and 130 with gap 10 give a 260-wide row.
    totalW += recipe.gap * (int(glyphs.size()) - 1);
    QImage base = blankImage(QSize(totalW, maxH));
    {
        QPainter p(&base);
        int x = 0;
        for (const QImage &g : glyphs) {
            p.drawImage(x, (maxH - g.height()) / 2, g);
            x += g.width() + recipe.gap;
        }
    }
    // Mirroring comes before the layers, so layer positions refer to the mirrored row and the
    // layers themselves are not mirrored.
    if (recipe.mirror)
        base = base.mirrored(true, false);

    // Layers: centre at (X, Y) as fractions of the base art, height S times
    // the base height. They may stick out; the result grows to fit.
    struct Placed {
        QImage img;
        QRect rect;
    };
    QList<Placed> below, above;
    QRect bounds(QPoint(0, 0), base.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString &l : pass == 0 ? recipe.behind : recipe.layers) {
            QImage g;
            const QRect r = layerRect(l, base.size(), &g);
            (pass == 0 ? below : above) << Placed{resample(g, r.size()), r};
            bounds = bounds.united(r);
        }
    }
    QImage out = blankImage(bounds.size());
    {
        QPainter p(&out);
        // Shifting by the bounds' top-left brings layers that stick out into the canvas: a layer
        // at x = -20 puts the base at x = 20.
        p.translate(-bounds.topLeft());
        for (const Placed &l : below)
            p.drawImage(l.rect.topLeft(), l.img);
        p.drawImage(0, 0, base);
        for (const Placed &l : above)
            p.drawImage(l.rect.topLeft(), l.img);
    }

    // Colour recolors run before hue recolors, and both cover the layers too.
    applyRecolors(out, recipe.recolors, RecolorMatch::Colour);
    applyRecolors(out, recipe.rehues, RecolorMatch::Hue);
    return cropToContent(out);
}

QImage renderEmojiPicture(const Entry &entry)
{
    const Args &a = entry.args;
    const QSize size = entry.size;
    const int shortSide = std::min(size.width(), size.height());

    EmojiRecipe recipe;
    recipe.words = a.positional();
    recipe.recolors = a.all(QStringLiteral("recolor"));
    recipe.rehues = a.all(QStringLiteral("rehue"));
    recipe.layers = a.all(QStringLiteral("layer"));
    recipe.behind = a.all(QStringLiteral("behind"));
    recipe.gap = a.integer(QStringLiteral("gap"), 10);
    const QString mirror = a.str(QStringLiteral("mirror"), QStringLiteral("no"));
    if (mirror != QLatin1String("yes") && mirror != QLatin1String("no"))
        throw AssetError("mirror must be yes or no");
    recipe.mirror = mirror == QLatin1String("yes");
    const QImage art = emojiArt(recipe);

    QImage out = blankImage(size);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // Optional background behind the emoji.
    const bool hasBg = a.has(QStringLiteral("bg"));
    if (hasBg) {
        const QColor bg = a.color(QStringLiteral("bg"), Qt::white);
        const QString shape = a.str(QStringLiteral("shape"), QStringLiteral("round"));
        const QColor border = a.color(QStringLiteral("border"), Qt::transparent);
        // A border is drawn only when its colour has alpha; its default width is a twentieth of
        // the short side, at least 1.
        const double bw = border.alpha() ? a.num(QStringLiteral("borderwidth"), std::max(1.0, shortSide / 20.0)) : 0.0;
        // Insetting by half the pen width keeps the stroke inside the picture: 200x160 with an 8
        // px border draws a 192x152 rect at (4, 4).
        const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
        QPainterPath path;
        if (shape == QLatin1String("circle")) {
            const double d = std::min(r.width(), r.height());
            path.addEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
        } else if (shape == QLatin1String("round")) {
            const double radius = a.num(QStringLiteral("radius"), shortSide * 0.2);
            path.addRoundedRect(r, radius, radius);
        } else if (shape == QLatin1String("square")) {
            path.addRect(r);
        } else {
            throw AssetError("shape must be round, circle or square");
        }
        p.setPen(bw > 0 ? QPen(border, bw) : Qt::NoPen);
        p.setBrush(bg);
        p.drawPath(path);
    }

    // The default padding is 12% of the short side only when there is a background (160 gives 19);
    // otherwise it is none.
    const int pad = a.integer(QStringLiteral("pad"), hasBg ? int(std::lround(shortSide * 0.12)) : 0);
    const QRect area = QRect(QPoint(0, 0), size).adjusted(pad, pad, -pad, -pad);
    if (area.width() < 1 || area.height() < 1)
        throw AssetError("padding leaves no room");

    const QString fit = a.str(QStringLiteral("fit"), QStringLiteral("box"));
    const QString align = a.str(QStringLiteral("align"), QStringLiteral("center"));
    if (align != QLatin1String("center") && align != QLatin1String("bottom"))
        throw AssetError("align must be center or bottom");
    QRect target;
    if (fit == QLatin1String("box")) {
        // Box fit keeps the aspect ratio, centres the art horizontally, and sets it on the bottom
        // edge when align is bottom.
        target = fitRect(art.size(), area, 0.5, align == QLatin1String("bottom") ? 1.0 : 0.5);
    } else if (fit == QLatin1String("tall")) {
        // Full-body figures: fill the height, feet on the bottom edge. If that
        // makes the figure too wide, it may be narrowed down to `squeeze`
        // times its width before it is made shorter instead.
        const double squeeze = std::clamp(a.num(QStringLiteral("squeeze"), 1.0), 0.3, 1.0);
        // With a 100x200 area and 150x200 art, w becomes 150. Squeeze 0.8 gives narrowest 120,
        // still too wide, so h shrinks to 167 and w to 100. With squeeze 0.6 the height stays 200
        // and the art is drawn narrower than its aspect.
        int h = area.height();
        int w = int(std::lround(double(art.width()) * h / art.height()));
        if (w > area.width()) {
            const int narrowest = int(std::lround(w * squeeze));
            if (narrowest > area.width())
                h = std::max(1, int(std::lround(h * double(area.width()) / narrowest)));
            w = area.width();
        }
        // area.bottom() is the last row, so +1 puts the feet on it; align is not used in this
        // mode.
        target = QRect(area.x() + (area.width() - w) / 2, area.bottom() + 1 - h, w, h);
    } else {
        throw AssetError("fit must be box or tall");
    }
    p.drawImage(target.topLeft(), resample(art, target.size()));
    p.end();
    return out;
}
