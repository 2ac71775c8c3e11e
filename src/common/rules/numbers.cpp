#include "common/rules/numbers.h"

#include <cfenv>
#include <climits>
#include <cmath>

namespace rb::num {

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Checks the integer part "d", "dd", "ddd" or "d.ddd.ddd" and removes the
// thousands points. Returns false for any other form.
bool integerPart(const QString &part, QString &digits)
{
    if (part.isEmpty())
        return false;
    // Without points any length of digits is accepted, so "1250" reads the same as "1.250".
    if (!part.contains(QLatin1Char('.'))) {
        for (QChar c : part)
            if (!isAsciiDigit(c))
                return false;
        digits = part;
        return true;
    }
    // For "1.250.000" the groups are "1", "250" and "000", joined to "1250000"; "12.34" fails
    // because a later group has two digits, and "1..2" fails because a group is empty.
    const QStringList groups = part.split(QLatin1Char('.'));
    for (int i = 0; i < groups.size(); ++i) {
        const QString &g = groups.at(i);
        if (g.isEmpty() || g.size() > 3 || (i > 0 && g.size() != 3))
            return false;
        for (QChar c : g)
            if (!isAsciiDigit(c))
                return false;
    }
    digits = groups.join(QString());
    return true;
}

} // namespace

std::optional<double> read(const QString &text)
{
    QString s = text.trimmed();
    if (s.isEmpty() || s.size() > 64)
        return std::nullopt;
    bool negative = false;
    if (s.front() == QLatin1Char('+') || s.front() == QLatin1Char('-')) {
        negative = s.front() == QLatin1Char('-');
        s.remove(0, 1);
        // Trimming again lets a blank stand between sign and digits: "- 5" reads as -5.
        s = s.trimmed();
    }
    if (s.isEmpty())
        return std::nullopt;

    QString intText = s;
    QString fracText;
    const int comma = s.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        intText = s.left(comma);
        fracText = s.mid(comma + 1);
        // A number may end in its decimal comma ("90," is 90), as it does
        // while a child is typing "90,4"; a lone comma is no number.
        if (fracText.isEmpty() && intText.isEmpty())
            return std::nullopt;
        for (QChar c : fracText)
            if (!isAsciiDigit(c))
                return std::nullopt;
        // An empty integer part becomes "0", so ",5" reads as 0.5.
        if (intText.isEmpty())
            intText = QStringLiteral("0");
    }
    QString digits;
    if (!integerPart(intText, digits))
        return std::nullopt;

    const QString plain = digits + (fracText.isEmpty() ? QString() : QStringLiteral(".") + fracText);
    bool ok = false;
    const double value = plain.toDouble(&ok); // C locale: digits and one point only
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

bool isNumeric(const QString &text) { return read(text).has_value(); }

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    // The caller's rounding mode is saved and restored around the call; under round-to-nearest,
    // nearbyint gives 2 for 2.5 and 4 for 3.5.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double result = std::nearbyint(value);
    std::fesetround(previous);
    return result == 0.0 ? 0.0 : result; // no negative zero
}

int roundToInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = roundHalfEven(value);
    // Values at or beyond the int limits clamp, so no out-of-range double reaches the cast; NaN
    // was mapped to 0 above.
    if (r >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (r <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(r);
}

std::optional<int> readInt(const QString &text, int minValue, int maxValue)
{
    const std::optional<double> v = read(text);
    if (!v)
        return std::nullopt;
    const double r = roundHalfEven(*v);
    // The range test is on the rounded value: with the defaults, "32767,4" reads as 32767, while
    // "32767,5" rounds to 32768 and is refused.
    if (r < minValue || r > maxValue)
        return std::nullopt;
    return static_cast<int>(r);
}

QString str(long long value) { return QString::number(value); }

QString emptyAsZero(const QString &text) { return isNumeric(text) ? text : QStringLiteral("0"); }

} // namespace rb::num
