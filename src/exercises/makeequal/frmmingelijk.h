#pragma once
// Making two numbers equal by taking away: the option "-" beside the larger
// number picture asks "hoeveel aftrekken?", and every answer redraws that
// picture with what is left.

#include "exercises/makeequal/makeequal.h"

class frmmingelijk : public MakeEqualForm
{
    Q_OBJECT
public:
    frmmingelijk();

    int uitkomstboven = 0;
    int uitkomstonder = 0;

protected:
    void bewaar(makeequal::Rij rij, int uitkomst) override;
};
