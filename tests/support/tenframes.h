#pragma once
// Test support for the two guided bridge windows: what the child sees of the
// ten-frame board, as a list of short "key=value" entries that a test
// compares whole.

#include "exercises/bridge/tenframeboard.h"

#include <QStringList>

namespace rbtest {

// The board as the child sees it:
//   cells   the counters shown in the ten-frames, as runs ("0-6,10")
//   heap    the heap counters shown, as runs
//   frame   the back colour of "Eerste tien" as #rrggbb
//   vol     "10 = VOL" shown (y/n); tienb: "10 " under the equation line (y/n)
//   eq      the equation line, empty boxes as "_" ("8 + 5 = 8 + 2 + _ = _")
//   split   the two split boxes under the second number
//   parts   the labels beside the frames, "-" when hidden
//   steps   cmdvulaan10 (V), cmdvulaanrest (R), START (S), STOP (X),
//           "oefeningen" (H); lower case when disabled, "-" when hidden
//   row1    the first-number row shown (y/n); row2: the second-number
//           buttons shown, by their numbers as runs; prompt: the choose
//           prompt shown (y/n)
//   brug    the bridge picture shown (y/n); les: the explanation panel, its
//           title and the apples shown (three times y/n)
//   vraag   the question mark shown (y/n), in the subtraction window only
QStringList boardState(const TenFrameBoard *w);

// The 36 pairs of the addition window (a + b past ten) or of the
// subtraction window (a - b below ten), as the number buttons offer them.
QList<QPair<int, int>> additionPairs();
QList<QPair<int, int>> subtractionPairs();

} // namespace rbtest
