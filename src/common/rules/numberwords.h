#pragma once
// The Dutch words of the whole numbers 0 to 100, as the child reads them:
// lower case, one word without blanks or hyphens ("drieënvijftig").
//
// 0 to 20, the tens and 100 have their own words; every other number from 21
// to 99 is its units word, a joint and its tens word. The joint is "en",
// but "ën" after "twee" and "drie" ("tweeëntwintig", with U+00EB).

#include <QString>
#include <optional>

namespace rb {

// The word of n for 0 <= n <= 100; an empty text for any other n.
QString getalwoord(int n);

// The word of the number in a number box's text. The text is read as a
// number (numbers.h); only a value equal to one of the whole numbers
// 0 .. 100 has a word. Any other text (empty, letters, a fraction, a number
// out of range) has none.
std::optional<QString> woordVanTekst(const QString &text);

} // namespace rb
