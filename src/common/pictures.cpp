/*
 * Loads pictures from the Qt resource tree as ":/" + path + ".png" and keeps each result in the
 * global pixmap cache, keyed by the path as given. A path that fails to load is appended to a
 * static list, and missingPictures() returns a copy of that list.
 */
#include "common/pictures.h"

#include <QFile>
#include <QPixmapCache>

namespace rb {

namespace {
QString resourcePath(const QString &path) { return QStringLiteral(":/") + path + QStringLiteral(".png"); }
} // namespace

QStringList &missingPictureList()
{
    static QStringList missing;
    return missing;
}

QStringList missingPictures() { return missingPictureList(); }

QPixmap picture(const QString &path)
{
    static bool sized = false;
    if (!sized) {
        QPixmapCache::setCacheLimit(64 * 1024); // kilobytes: all pictures stay decoded
        sized = true;
    }
    QPixmap pm;
    if (QPixmapCache::find(path, &pm))
        return pm;
    // A failed load leaves a null pixmap, and the path is recorded.
    if (!pm.load(resourcePath(path)))
        missingPictureList().append(path);
    QPixmapCache::insert(path, pm);
    return pm;
}

QPixmap picture(const QString &family, const QString &member)
{
    return picture(family + QLatin1Char('/') + member);
}

bool pictureExists(const QString &path) { return QFile::exists(resourcePath(path)); }

} // namespace rb
