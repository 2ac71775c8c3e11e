#pragma once
// Taking away over ten, step by step, on the ten-frame board. The child
// chooses a first number (18 down to 11), which fills the first ten and part
// of the second, and a second number that takes the difference below ten;
// the second number is split into the part the second ten gives (a - 10) and
// the part the first ten gives. "min tot 10" empties the second ten onto the
// heap; the second arrow takes the rest from the first ten, completes the
// equation line (13 - 5 = 13 - 3 - 2 = 8) and explains the bridge in words.

#include "exercises/bridge/tenframeboard.h"

class frmbrugmin : public TenFrameBoard
{
    Q_OBJECT
public:
    frmbrugmin();

    // A pair the number buttons offer: a 11..18, b 2..9, a - b below ten.
    static bool isPaar(int a, int b);
    // The heap places the first step fills, in the order it fills them:
    // imgtel 10, 11, 12, 14 ... 18 (13 is not among them).
    static QList<int> hoopvolgorde();
    // The written explanation; r is the result as the equation line shows it.
    static QString uitleg(int getal1, int getal2, int deel1, int deel2, const QString &r);

    int deel1 = 0;
    int deel2 = 0;
    int verschil = 0;

    void cmd_Click(int n) override;
    void cmdb_Click(int n) override;
    void cmdvulaan10_Click() override;
    void cmdvulaanrest_Click() override;
    void vulalles();
    void toonsplitsing();
};
