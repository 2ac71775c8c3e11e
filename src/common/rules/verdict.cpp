/*
 * Maps the number of wrong answers, series length minus right answers, to one of seven fixed
 * verdict texts; a negative count falls to "dat is super".
 */
#include "common/rules/verdict.h"

namespace rb {

QString oordeel(int right, int seriesLength)
{
    // 10 right out of 10 gives 0 wrong and "dat is super"; 3 out of 10 gives 7 wrong and "vraag
    // best even hulp ".
    const int wrong = seriesLength - right;
    switch (wrong) {
    case 0:
        return QStringLiteral("dat is super");
    case 1:
        return QStringLiteral("dat is uitstekend");
    case 2:
        return QStringLiteral("dat is prima");
    case 3:
        return QStringLiteral("dat is goed");
    case 4:
        return QStringLiteral("dat gaat al aardig");
    case 5:
        return QStringLiteral("je moet nog wat oefenen ");
    default:
        break;
    }
    // r < N - 5; a count above the series length cannot occur.
    return wrong > 5 ? QStringLiteral("vraag best even hulp ") : QStringLiteral("dat is super");
}

} // namespace rb
