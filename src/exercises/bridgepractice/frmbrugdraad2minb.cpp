#include "exercises/bridgepractice/frmbrugdraad2minb.h"

#include "common/ui/program.h"

REKENBORD_FORM(frmbrugdraad2minb);

namespace {
const int kBirdLefts[TenHopForm::kBeads] = {0,    480,  1080, 1560, 2160, 2760, 3270, 3840, 4440, 5040, 5640,
                                            6120, 6720, 7320, 7900, 8400, 9050, 9600, 10150, 10750, 11280};
} // namespace

frmbrugdraad2minb::frmbrugdraad2minb()
    : TenHopForm({"frmbrugdraad2minb", "Over het volgende tiental met min", tenhop::Op::Min, 12015, 1935, 480, 1200,
                  1680, 2400, 1800, 7680, 720, 8880, 6080, 11160, kBirdLefts})
{
}
