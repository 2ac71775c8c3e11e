#include "common/fonts.h"

#include <QFontDatabase>

namespace rb {

void installFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                           QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
}

QFont designFont(const QString &family, double pointSize, bool bold)
{
    QFont f(family);
    // The designs are made for 96 dots per inch: a point is 4/3 pixel. Sizing
    // in pixels keeps every text at its designed size whatever the screen says.
    f.setPixelSize(qMax(1, qRound(pointSize * 4.0 / 3.0)));
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont defaultFont() { return designFont(QStringLiteral("MS Sans Serif"), 8.25); }

} // namespace rb
