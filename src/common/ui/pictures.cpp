/*
 * Loads the program's pictures from the compiled resources and keeps each one in a cache by path.
 * picture() looks in the cache first, then tries the prebuilt ready-pixel resource, then the PNG
 * file. A path found in neither is added to the missing list, and a null pixmap is cached for it,
 * so it is listed only once. releaseUnusedPictures() drops cached pictures that no control still
 * shares, while the null entries stay.
 */
#include "common/ui/pictures.h"

#include <QFile>
#include <QImage>
#include <QHash>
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
    // The two 32-bit words after the four-byte tag are the width and then the height, copied in
    // the machine's own byte order.
    std::memcpy(size, data.constData() + 4, sizeof size);
    // Rejects a zero side, a side above 4096 and any length other than the 12-byte header plus
    // four bytes per pixel; for example, a 10 by 20 picture needs exactly 812 bytes.
    if (size[0] == 0 || size[1] == 0 || size[0] > 4096 || size[1] > 4096
        || data.size() != 12 + qsizetype(size[0]) * size[1] * 4)
        return QPixmap();
    const QImage image(reinterpret_cast<const uchar *>(data.constData() + 12), int(size[0]), int(size[1]),
                       int(size[0]) * 4, QImage::Format_ARGB32_Premultiplied);
    // The QImage only points into data, which is freed on return, so copy() gives the pixmap
    // pixels of its own.
    return QPixmap::fromImage(image.copy());
}
} // namespace

QStringList &missingPictureList()
{
    static QStringList missing;
    return missing;
}

QStringList missingPictures() { return missingPictureList(); }

namespace {
// Every decoded picture, shared by the controls that show it.
QHash<QString, QPixmap> &decoded()
{
    static QHash<QString, QPixmap> pictures;
    return pictures;
}
} // namespace

QPixmap picture(const QString &path)
{
    QHash<QString, QPixmap> &pictures = decoded();
    const auto found = pictures.constFind(path);
    if (found != pictures.constEnd())
        return *found;
    QPixmap pm = readyPixels(path);
    if (pm.isNull() && !pm.load(resourcePath(path)))
        missingPictureList().append(path);
    pictures.insert(path, pm);
    return pm;
}

bool pictureDecoded(const QString &path) { return decoded().contains(path); }

void releaseUnusedPictures()
{
    QHash<QString, QPixmap> &pictures = decoded();
    for (auto it = pictures.begin(); it != pictures.end();) {
        // An entry is detached when the cache holds its only reference; null entries are kept, so
        // a missing picture is not listed again.
        if (!it->isNull() && it->isDetached())
            it = pictures.erase(it);
        else
            ++it;
    }
}

QPixmap picture(const QString &family, const QString &member)
{
    return picture(family + QLatin1Char('/') + member);
}

QPixmap verrassing(char set, int member)
{
    // The member is padded to two digits, so set 'A' with member 7 asks for
    // imgverrassing/imgverrassingA07.
    return picture(QStringLiteral("imgverrassing"),
                   QStringLiteral("imgverrassing%1%2").arg(QLatin1Char(set)).arg(member, 2, 10, QLatin1Char('0')));
}

bool pictureExists(const QString &path) { return QFile::exists(resourcePath(path)); }

} // namespace rb
