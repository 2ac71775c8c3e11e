#include "common/ui/pictures.h"

#include <QFile>
#include <QImage>
#include <QPixmapCache>
#include <QResource>
#include <cstring>

namespace rb {

namespace {
QString resourcePath(const QString &path) { return QStringLiteral(":/") + path + QStringLiteral(".png"); }

// The picture as ready pixels, made from its PNG file when the program was
// built (tools/pictureblob): "RBPX", width, height, premultiplied ARGB rows.
// Copying them is many times quicker than decoding the PNG file.
QPixmap readyPixels(const QString &path)
{
    const QResource resource(QStringLiteral(":/pixels/") + path + QStringLiteral(".px"));
    if (!resource.isValid())
        return QPixmap();
    const QByteArray data = resource.uncompressedData();
    quint32 size[2] = {0, 0};
    if (data.size() < 12 || !data.startsWith("RBPX"))
        return QPixmap();
    std::memcpy(size, data.constData() + 4, sizeof size);
    if (size[0] == 0 || size[1] == 0 || size[0] > 4096 || size[1] > 4096
        || data.size() != 12 + qsizetype(size[0]) * size[1] * 4)
        return QPixmap();
    const QImage image(reinterpret_cast<const uchar *>(data.constData() + 12), int(size[0]), int(size[1]),
                       int(size[0]) * 4, QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image.copy());
}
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
    pm = readyPixels(path);
    if (pm.isNull() && !pm.load(resourcePath(path)))
        missingPictureList().append(path);
    QPixmapCache::insert(path, pm);
    return pm;
}

QPixmap picture(const QString &family, const QString &member)
{
    return picture(family + QLatin1Char('/') + member);
}

QPixmap verrassing(char set, int member)
{
    return picture(QStringLiteral("imgverrassing"),
                   QStringLiteral("imgverrassing%1%2").arg(QLatin1Char(set)).arg(member, 2, 10, QLatin1Char('0')));
}

bool pictureExists(const QString &path) { return QFile::exists(resourcePath(path)); }

} // namespace rb
