// One line of assets/manifest.txt, parsed.
#pragma once

#include <QColor>
#include <QHash>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <stdexcept>

// Thrown for any fault in a manifest line; main() reports it with the line number.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The arguments after the kind: bare words (in order) and key=value options.
// Every option a renderer reads is marked as used; options nobody read are
// reported as mistakes, so a typo never silently falls back to a default.
class Args {
public:
    void addPositional(const QString &word) { m_positional << word; }
    void addOption(const QString &key, const QString &value) { m_options[key] << value; }

    const QStringList &positional() const { return m_positional; }

    bool has(const QString &key) const { return m_options.contains(key); }
    QString str(const QString &key, const QString &fallback = QString()) const;
    QStringList all(const QString &key) const; // every value of a repeated option
    double num(const QString &key, double fallback) const;
    int integer(const QString &key, int fallback) const;
    QColor color(const QString &key, const QColor &fallback) const;
    QList<double> numbers(const QString &key, int count) const; // "a,b,c"

    QStringList unusedOptions() const;

private:
    QString single(const QString &key) const;

    QStringList m_positional;
    QHash<QString, QStringList> m_options;
    mutable QSet<QString> m_used;
};

struct Entry {
    int line = 0;
    QString path;   // family/member, without ".png"
    QSize size;
    QString kind;
    Args args;
};

// Parses the whole manifest; throws AssetError naming the line on the first fault.
QList<Entry> readManifest(const QString &fileName);

QColor parseColor(const QString &text); // throws AssetError
