/*
 * Spells out the verdicts tests expect for each count of right answers, derived from the
 * series-of-ten scale, and turns them into QTest data rows.
 */
#include "support/verdicts.h"

#include <QTest>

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

void addVerdictRows(int length, int mostRight)
{
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("verdict");
    const QStringList scale = verdictsOf(length);
    for (int r = 0; r <= (mostRight < 0 ? length : mostRight); ++r)
        QTest::addRow("%d right", r) << r << scale[r];
}

} // namespace rbtest
