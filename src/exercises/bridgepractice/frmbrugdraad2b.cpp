#include "exercises/bridgepractice/frmbrugdraad2b.h"

#include "common/ui/program.h"

REKENBORD_FORM(frmbrugdraad2b);

namespace {
const int kBirdLefts[TenHopForm::kBeads] = {0,    480,  1080, 1680, 2280, 2880, 3360, 3960, 4560, 5160, 5640,
                                            6240, 6840, 7320, 7920, 8520, 9120, 9600, 10200, 10800, 11280};
} // namespace

frmbrugdraad2b::frmbrugdraad2b()
    : TenHopForm({"frmbrugdraad2b", "Over het volgende tiental", tenhop::Op::Plus, 11895, 1815, 360, 960, 1440, 2520,
                  1560, 7800, 600, 6080, 8880, 11280, kBirdLefts})
{
}
