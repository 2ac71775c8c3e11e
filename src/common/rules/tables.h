#pragma once
// The products of the multiplication tables: every number i x j with i and
// j in 0..10. Of the numbers 0..100, 43 are such a table product and the
// other 58 are not.

#include <QList>

namespace rb::tafels {

// The 43 table products, rising: 0, 1, ..., 10, 12, 14, ..., 90, 100.
const QList<int> &tafelproducten();
// The 58 numbers of 0..100 that are no table product, rising: 11, 13, ..., 99.
const QList<int> &nietproducten();
// True for a table product (false outside 0..100).
bool isTafelproduct(int n);

} // namespace rb::tafels
