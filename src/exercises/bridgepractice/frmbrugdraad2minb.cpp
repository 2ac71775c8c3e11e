/*
 * Builds the subtraction ten-hop window from a Variant of positions and the Min operation.
 */
#include "exercises/bridgepractice/frmbrugdraad2minb.h"

#include "common/ui/program.h"

REKENBORD_FORM(frmbrugdraad2minb);

namespace {
TenHopForm::Variant variant()
{
    TenHopForm::Variant v;
    v.name = "frmbrugdraad2minb";
    v.caption = "Over het volgende tiental met min";
    v.op = tenhop::Op::Min;
    v.bandWidth = 12015;
    v.innerHeight = 1935;
    v.sumTop = 480;
    v.splitTop = 1200;
    v.splitLabelTop = 1680;
    v.tot10Left = 2400;
    v.dotSplitTop = 1800;
    v.dotSumLeft = 7680;
    v.dotSumTop = 720;
    // The two hop buttons swap places against the addition: the first hop at 8880, the second at
    // 6080.
    v.naar10Left = 8880;
    v.verderLeft = 6080;
    v.logoLeft = 11160;
    v.birdLefts = {0, 480, 1080, 1560, 2160, 2760, 3270, 3840, 4440, 5040, 5640,
                   6120, 6720, 7320, 7900, 8400, 9050, 9600, 10150, 10750, 11280};
    return v;
}
} // namespace

frmbrugdraad2minb::frmbrugdraad2minb() : TenHopForm(variant()) {}
