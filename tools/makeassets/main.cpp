// makeassets: renders the pictures listed in a manifest and writes a Qt
// resource file listing them.
//
//   makeassets MANIFEST OUTDIR
//
// Each line "family/member WxH kind ..." becomes OUTDIR/family/member.png,
// exactly W x H pixels; OUTDIR/assets.qrc then lists every picture relative
// to OUTDIR under prefix "/". Files are only rewritten when their bytes
// change, and the output depends on nothing but the manifest and the fonts.

#include "emoji.h"
#include "imageutil.h"
#include "manifest.h"
#include "scenes.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

namespace {

QImage render(const Entry &e)
{
    if (e.kind == QLatin1String("emoji"))
        return renderEmojiPicture(e);
    if (e.kind == QLatin1String("scene"))
        return renderScene(e);
    throw AssetError("unknown kind " + e.kind.toStdString() + " (known: emoji, scene)");
}

QByteArray encodePng(const QImage &img)
{
    QImage stored = toStorageFormat(img);
    stored.setDotsPerMeterX(3780); // 96 dpi, fixed so the bytes never vary
    stored.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0); // strongest compression
    if (!writer.write(stored))
        throw AssetError("PNG encoding failed: " + writer.errorString().toStdString());
    return bytes;
}

// Writes only when the content differs; returns true when the file changed.
bool writeIfChanged(const QString &fileName, const QByteArray &bytes)
{
    QFile old(fileName);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes)
        return false;
    old.close();
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile out(fileName);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        throw AssetError("cannot write " + fileName.toStdString());
    return true;
}

QByteArray qrcText(QStringList files)
{
    std::sort(files.begin(), files.end());
    QByteArray text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString &f : files)
        text += "    <file>" + f.toUtf8() + "</file>\n";
    text += "</qresource>\n</RCC>\n";
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: makeassets MANIFEST OUTDIR\n");
        return 2;
    }
    const QString manifest = args[1];
    const QDir outDir(QFileInfo(args[2]).absoluteFilePath());

    QList<Entry> entries;
    try {
        entries = readManifest(manifest);
    } catch (const AssetError &err) {
        std::fprintf(stderr, "%s\n", err.what());
        return 1;
    }

    QStringList written;
    int changed = 0, failures = 0;
    for (const Entry &e : entries) {
        try {
            const QImage img = render(e);
            if (img.size() != e.size)
                throw AssetError("rendered " + std::to_string(img.width()) + "x" + std::to_string(img.height())
                                 + " instead of the size asked");
            const QStringList unused = e.args.unusedOptions();
            if (!unused.isEmpty())
                throw AssetError("unknown option(s): " + unused.join(QStringLiteral(", ")).toStdString());
            const QString rel = e.path + QStringLiteral(".png");
            if (writeIfChanged(outDir.filePath(rel), encodePng(img)))
                ++changed;
            written << rel;
        } catch (const AssetError &err) {
            std::fprintf(stderr, "%s:%d: %s: %s\n", qPrintable(manifest), e.line, qPrintable(e.path), err.what());
            ++failures;
        }
    }
    if (failures) {
        std::fprintf(stderr, "%d picture(s) failed; %s not rewritten\n", failures, "assets.qrc");
        return 1;
    }

    if (writeIfChanged(outDir.filePath(QStringLiteral("assets.qrc")), qrcText(written)))
        ++changed;

    // Pictures left over from manifest lines that were removed.
    QDirIterator it(outDir.path(), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList stale;
    while (it.hasNext()) {
        const QString rel = outDir.relativeFilePath(it.next());
        if (!written.contains(rel))
            stale << rel;
    }
    stale.sort();
    for (const QString &s : stale)
        std::fprintf(stderr, "warning: %s is not in the manifest (not in assets.qrc)\n", qPrintable(s));

    std::printf("%d pictures, %d file(s) changed\n", int(written.size()), changed);
    return 0;
}
