#include "common/ui/fonts.h"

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

namespace {

// The family that draws a design family: the designs' own families are
// asked for by the installed family's name, so that the font system resolves
// one family (and its fallbacks) instead of one per design name.
QString drawnFamily(const QString &family)
{
    static QHash<QString, QString> drawn;
    const auto it = drawn.constFind(family);
    if (it != drawn.constEnd())
        return it.value();
    // The installed families' list, not hasFamily(): asking for a family
    // that is not installed makes the font system resolve it as an alias.
    static const QStringList installed = QFontDatabase::families();
    auto installedName = [](const QString &f) {
        for (const QString &i : installed)
            if (i.compare(f, Qt::CaseInsensitive) == 0)
                return i;
        return QString();
    };
    QString result = installedName(family);
    for (const QString &s : QFont::substitutes(family)) {
        if (!result.isEmpty())
            break;
        result = installedName(s);
    }
    if (result.isEmpty())
        result = family;
    drawn.insert(family, result);
    return result;
}

} // namespace

QFont designFont(const QString &family, double pointSize, bool bold)
{
    QFont f(drawnFamily(family));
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
