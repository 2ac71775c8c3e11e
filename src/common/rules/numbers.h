#pragma once
// Reading numbers that a child typed, and the rounding rule of the program.
//
// Typed text is the one input from outside. Nothing here throws: every
// function answers for any text at all (empty, letters, signs, blanks,
// "99999999999999999999", "1e999", non-ASCII digits).

#include <QString>
#include <optional>

namespace rb::num {

// Reads text as a number with Flemish (nl-BE) conventions: optional blanks
// around it, an optional leading sign, digits with an optional decimal comma
// ("3,5"; "90," while the fraction is still being typed) and optional thousands points in groups of three ("1.250").
// A plain point between digits that is not a thousands separator is not a
// number. Exponents, hexadecimal forms, infinities and non-Latin digits are
// not numbers. Returns nothing when the text is not a number.
std::optional<double> read(const QString &text);

// True when read() finds a number.
bool isNumeric(const QString &text);

// Reads a whole number: the text must be a number that rounds (halves to
// even) into [minValue, maxValue]; otherwise nothing.
std::optional<int> readInt(const QString &text, int minValue = -32768, int maxValue = 32767);

// Rounds to the nearest whole number, halves to the even neighbour
// (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0).
double roundHalfEven(double value);

// roundHalfEven clamped into the range of int.
int roundToInt(double value);

// The text of a whole number as the program shows it: digits, a minus sign
// for negative values, no leading blank.
QString str(long long value);

// The empty-as-zero rule: empty or non-numeric text becomes "0"; a number
// stays as it is typed.
QString emptyAsZero(const QString &text);

} // namespace rb::num
