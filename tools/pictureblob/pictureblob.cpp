// Build step: the program's pictures as ready pixels.
//
//   pictureblob <assets.qrc> <output folder>
//
// Reads every picture that assets.qrc lists and writes it as
// <output folder>/<family>/<member>.px: the bytes "RBPX", the width and the
// height (32-bit, this machine's byte order), then the rows of 32-bit
// premultiplied ARGB pixels. <output folder>/pixels.qrc lists them under the
// prefix /pixels, to be compiled in with zstd compression. Showing a window
// then costs a decompression and a copy instead of decoding PNG files, which
// was most of a window's first showing. Files whose bytes did not change are
// not rewritten.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

QByteArray pixels(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray out("RBPX");
    const quint32 size[2] = {quint32(image.width()), quint32(image.height())};
    out.append(reinterpret_cast<const char *>(size), sizeof size);
    for (int y = 0; y < image.height(); ++y)
        out.append(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return out;
}

bool writeIfChanged(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::ReadOnly) && f.readAll() == bytes)
        return true;
    f.close();
    QDir().mkpath(QFileInfo(path).path());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: pictureblob <assets.qrc> <output folder>\n");
        return 2;
    }
    const QString qrcPath = QString::fromLocal8Bit(argv[1]);
    const QDir assets = QFileInfo(qrcPath).dir();
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QFile qrc(qrcPath);
    if (!qrc.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "pictureblob: cannot read %s\n", argv[1]);
        return 1;
    }
    QStringList files;
    QXmlStreamReader xml(&qrc);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("file"))
            files << xml.readElementText().trimmed();
    if (xml.hasError()) {
        std::fprintf(stderr, "pictureblob: %s: %s\n", argv[1], qPrintable(xml.errorString()));
        return 1;
    }

    QByteArray list("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pixels\">\n");
    int failures = 0;
    for (const QString &file : std::as_const(files)) {
        const QImage image(assets.filePath(file));
        const QString name = file.left(file.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".px");
        if (image.isNull() || !writeIfChanged(out.filePath(name), pixels(image))) {
            std::fprintf(stderr, "pictureblob: cannot convert %s\n", qPrintable(file));
            ++failures;
            continue;
        }
        list += "    <file>" + name.toUtf8() + "</file>\n";
    }
    list += "</qresource>\n</RCC>\n";
    if (!writeIfChanged(out.filePath(QStringLiteral("pixels.qrc")), list))
        ++failures;
    return failures == 0 ? 0 : 1;
}
