#pragma once
// The verdict at the end of a series of exercises.

#include <QString>

namespace rb {

// The verdict for r right answers out of n, from "dat is super" (all right)
// down to "vraag best even hulp " (more than five wrong).
QString oordeel(int right, int seriesLength);

} // namespace rb
