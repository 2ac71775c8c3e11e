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

} // namespace rbtest
