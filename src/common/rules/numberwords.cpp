/*
 * Builds the Dutch word of 0..100 from two tables. Numbers below twenty come straight from the
 * small-number table, round tens from the tens table, and the rest as units word, joint and tens
 * word. woordVanTekst reads text with num::read and accepts only a value exactly equal to a whole
 * number in range.
 */
#include "common/rules/numberwords.h"

#include "common/rules/numbers.h"

#include <array>

namespace rb {

namespace {

const std::array<const char *, 20> kSmall{
    "nul",   "een",   "twee",    "drie",     "vier",     "vijf",     "zes",       "zeven",     "acht",     "negen",
    "tien",  "elf",   "twaalf",  "dertien",  "veertien", "vijftien", "zestien",   "zeventien", "achttien", "negentien"};

const std::array<const char *, 10> kTens{"",       "tien",   "twintig",  "dertig",  "veertig",
                                          "vijftig", "zestig", "zeventig", "tachtig", "negentig"};

} // namespace

QString getalwoord(int n)
{
    if (n < 0 || n > 100)
        return QString();
    if (n == 100)
        return QStringLiteral("honderd");
    if (n < 20)
        return QString::fromLatin1(kSmall[static_cast<std::size_t>(n)]);
    const int tens = n / 10;
    const int units = n % 10;
    const QString tensWord = QString::fromLatin1(kTens[static_cast<std::size_t>(tens)]);
    if (units == 0)
        return tensWord;
    const QString unitsWord = QString::fromLatin1(kSmall[static_cast<std::size_t>(units)]);
    // The joint is "ën" when the units word ends in "e", which among units 1..9 holds for "twee"
    // and "drie": 53 gives "drie" + "ën" + "vijftig".
    const QString joint = unitsWord.endsWith(QLatin1Char('e')) ? QStringLiteral("\u00EBn") : QStringLiteral("en");
    return unitsWord + joint + tensWord;
}

std::optional<QString> woordVanTekst(const QString &text)
{
    const std::optional<double> value = num::read(text);
    if (!value)
        return std::nullopt;
    // The exact comparison gives "zeven" for both "7" and "7,0", but nothing for "7,5".
    for (int k = 0; k <= 100; ++k)
        if (*value == k)
            return getalwoord(k);
    return std::nullopt;
}

} // namespace rb
