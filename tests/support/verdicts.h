#pragma once
// Test support: the verdict scale of the series windows as the child reads
// it, written out once.

#include <QStringList>

namespace rbtest {

// The verdicts of a series of ten: entry r for r right answers.
const QStringList &verdictsOfTen();

// The verdicts of a series of `length` (entry r for r right answers, r from
// 0 to length): the scale goes by the wrong answers, so r right out of
// length reads as 10 - (length - r) right out of ten, and more than ten
// wrong as none right.
QStringList verdictsOf(int length);

// The rows of a test's verdict table: the columns "right" (int) and
// "verdict" (QString), one row "<r> right" for every count r of right
// answers from 0 to mostRight (the series length when left out) in a series
// of `length`.
void addVerdictRows(int length = 10, int mostRight = -1);

} // namespace rbtest
