#include "support/verdicts.h"

namespace rbtest {

const QStringList &verdictsOfTen()
{
    static const QStringList scale{"vraag best even hulp ", "vraag best even hulp ", "vraag best even hulp ",
                                   "vraag best even hulp ", "vraag best even hulp ", "je moet nog wat oefenen ",
                                   "dat gaat al aardig",    "dat is goed",           "dat is prima",
                                   "dat is uitstekend",     "dat is super"};
    return scale;
}

QStringList verdictsOf(int length)
{
    QStringList scale;
    for (int right = 0; right <= length; ++right)
        scale.append(verdictsOfTen()[qMax(0, 10 - (length - right))]);
    return scale;
}

} // namespace rbtest
