/*
 * Turns a manifest file into a list of entries. It reads the file as UTF-8, one line at a time,
 * and drops comments and blank lines. It checks the path, size and kind words, then sorts the
 * remaining words into key=value options or positional words inside Args. Each Args getter records
 * the key it was asked for in the mutable m_used set, so unusedOptions() can later list options
 * that no renderer read. Any fault throws AssetError, and the first bad line stops the whole
 * parse.
 */
#include "manifest.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// Splits a line into words; '#' starts a comment only at the start of a word,
// so colours such as bg=#ffcc00 stay intact.
QStringList splitWords(const QString &line)
{
    QStringList words;
    // Splitting on runs of whitespace with SkipEmptyParts means leading or trailing spaces produce
    // no words. A blank line yields an empty list, which readManifest skips.
    const QStringList raw = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString &w : raw) {
        // This breaks rather than continues, so everything from the first '#'-word to the end of
        // the line is dropped. For example, "a/b 8x8 emoji # note" keeps three words.
        if (w.startsWith(QLatin1Char('#')))
            break;
        words << w;
    }
    return words;
}

} // namespace

QColor parseColor(const QString &text)
{
    QColor c = QColor::fromString(text);
    if (!c.isValid())
        throw AssetError("not a colour: " + text.toStdString());
    return c;
}

QString Args::single(const QString &key) const
{
    // The key is marked used before any check, so even a key that is absent or repeated no longer
    // shows up in unusedOptions(). For an absent key, value(0) gives an empty QString.
    m_used.insert(key);
    const QStringList values = m_options.value(key);
    if (values.size() > 1)
        throw AssetError("option given more than once: " + key.toStdString());
    return values.value(0);
}

QString Args::str(const QString &key, const QString &fallback) const
{
    // has() is tested first so an absent key gets the caller's fallback rather than single()'s
    // empty string.
    if (!has(key)) {
        m_used.insert(key);
        return fallback;
    }
    return single(key);
}

// Unlike the single-value getters, this returns every repeated value and gives an empty list when
// the key is absent.
QStringList Args::all(const QString &key) const
{
    m_used.insert(key);
    return m_options.value(key);
}

double Args::num(const QString &key, double fallback) const
{
    if (!has(key)) {
        m_used.insert(key);
        return fallback;
    }
    const QString text = single(key);
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        throw AssetError("option " + key.toStdString() + " wants a number, got " + text.toStdString());
    return v;
}

int Args::integer(const QString &key, int fallback) const
{
    if (!has(key)) {
        m_used.insert(key);
        return fallback;
    }
    const QString text = single(key);
    bool ok = false;
    // toInt rejects fractional text such as "2.5", which num() would accept.
    const int v = text.toInt(&ok);
    if (!ok)
        throw AssetError("option " + key.toStdString() + " wants a whole number, got " + text.toStdString());
    return v;
}

QColor Args::color(const QString &key, const QColor &fallback) const
{
    if (!has(key)) {
        m_used.insert(key);
        return fallback;
    }
    return parseColor(single(key));
}

QList<double> Args::numbers(const QString &key, int count) const
{
    const QString text = single(key);
    // Each part is appended before it is checked, and the loop stops at the first part that fails
    // to parse. The count test compares both lists against `count`, so "1,2" with count 3 throws.
    const QStringList parts = text.split(QLatin1Char(','));
    QList<double> out;
    for (const QString &p : parts) {
        bool ok = false;
        out << p.toDouble(&ok);
        if (!ok)
            break;
    }
    if (out.size() != count || parts.size() != count)
        throw AssetError("option " + key.toStdString() + " wants " + std::to_string(count)
                         + " comma-separated numbers, got " + text.toStdString());
    return out;
}

QStringList Args::unusedOptions() const
{
    QStringList out;
    for (auto it = m_options.cbegin(); it != m_options.cend(); ++it)
        if (!m_used.contains(it.key()))
            out << it.key();
    // QHash iteration order is unspecified; sorting keeps error messages the same from run to run.
    out.sort();
    return out;
}

QList<Entry> readManifest(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw AssetError("cannot open " + fileName.toStdString());

    // pathRe requires exactly one slash with ASCII letters, digits or underscores on each side, so
    // "a/b/c" and "a-b/c" fail.
    static const QRegularExpression pathRe(QStringLiteral("^[A-Za-z0-9_]+/[A-Za-z0-9_]+$"));
    static const QRegularExpression sizeRe(QStringLiteral("^(\\d+)x(\\d+)$"));
    // A word that does not match, such as "1f600" or "Bg=#fff", becomes a positional word instead
    // of an option.
    static const QRegularExpression optionRe(QStringLiteral("^([a-z][a-z0-9]*)=(.+)$"));

    QList<Entry> entries;
    QSet<QString> seen;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    int lineNo = 0;
    // lineNo counts blank and comment lines too, so reported numbers match the file.
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNo;
        const QStringList words = splitWords(line);
        if (words.isEmpty())
            continue;
        // The lambda prefixes file:line and throws, so parsing ends at the first fault.
        auto fail = [&](const std::string &why) {
            throw AssetError(fileName.toStdString() + ":" + std::to_string(lineNo) + ": " + why);
        };
        if (words.size() < 3)
            fail("expected: family/member WxH kind [arguments]");

        Entry e;
        e.line = lineNo;
        e.path = words[0];
        if (!pathRe.match(e.path).hasMatch())
            fail("bad picture path '" + e.path.toStdString() + "' (want family/member)");
        // Paths are compared lowercased, so "a/B" and "a/b" count as the same picture.
        if (seen.contains(e.path.toLower()))
            fail("picture listed twice: " + e.path.toStdString());
        seen.insert(e.path.toLower());

        const auto sm = sizeRe.match(words[1]);
        if (!sm.hasMatch())
            fail("bad size '" + words[1].toStdString() + "' (want WxH)");
        // On overflow toInt returns 0, so "99999999999x5" gets width 0 and fails the range check
        // below.
        e.size = QSize(sm.captured(1).toInt(), sm.captured(2).toInt());
        if (e.size.width() < 1 || e.size.height() < 1 || e.size.width() > 4096 || e.size.height() > 4096)
            fail("size out of range");

        e.kind = words[2];
        for (int i = 3; i < words.size(); ++i) {
            const auto om = optionRe.match(words[i]);
            if (om.hasMatch())
                e.args.addOption(om.captured(1), om.captured(2));
            else
                e.args.addPositional(words[i]);
        }
        entries << e;
    }
    return entries;
}
