#pragma once
// Making two numbers equal by adding: the option "+" beside the smaller
// number picture asks "hoeveel bij tellen?", and every answer adds its
// figures to that picture (figures only accumulate).

#include "exercises/makeequal/makeequal.h"

class frmplusgelijk : public MakeEqualForm
{
    Q_OBJECT
public:
    frmplusgelijk();

    int nieuwboven = 0;
    int nieuwonder = 0;

protected:
    void bewaar(makeequal::Rij rij, int uitkomst) override;
};
