#pragma once
// The months of the year dragged into order in two rows: January to June
// from left to right on top, July to December from left to right below
// (see ordering.h).

#include "exercises/numberorder/ordering.h"

class frmsleepmaand : public OrderingForm
{
    Q_OBJECT
public:
    frmsleepmaand();
};
