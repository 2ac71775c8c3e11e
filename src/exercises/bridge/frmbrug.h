#pragma once
// Adding over ten, step by step, on the ten-frame board. The child chooses
// a first number (2 to 9), which fills that many cells of the first ten, and
// a second number that takes the sum past ten; the second number is split
// into the part that fills the first ten and the rest. "aanvullen tot 10"
// moves the fill part from the heap into the first ten, which turns orange;
// the second arrow moves the rest into the second ten, completes the
// equation line (8 + 5 = 8 + 2 + 3 = 13) and explains the bridge in words.

#include "exercises/bridge/tenframeboard.h"

#include <utility>

class frmbrug : public TenFrameBoard
{
    Q_OBJECT
public:
    frmbrug();

    // A pair the number buttons offer: both 2..9, the sum past ten.
    static bool isPaar(int a, int b);
    // How many heap counters, from imgtel(0) on, a first number takes away:
    // the number itself up to 6, then 5, 4 and 3 for 7, 8 and 9.
    static int hoopWeg(int eerste);
    // The heap counters left after the second number: first and last index.
    static std::pair<int, int> hoopNaTweede(int tweede);
    // The written explanation of the bridge.
    static QString uitleg(int getal1, int getal2, int aanvulling, int rest, int totaal);

    int aanvulling = 0;
    int rest = 0;
    int totaal = 0;

    void cmd_Click(int n) override;
    void cmdb_Click(int n) override;
    void cmdvulaan10_Click() override;
    void cmdvulaanrest_Click() override;
    void toonsplitsing();
};
