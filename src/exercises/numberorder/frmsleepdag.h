#pragma once
// The days of the week dragged into order, Monday first (see ordering.h).

#include "exercises/numberorder/ordering.h"

class frmsleepdag : public OrderingForm
{
    Q_OBJECT
public:
    frmsleepdag();
};
