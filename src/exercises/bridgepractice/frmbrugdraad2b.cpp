/*
 * Builds the addition ten-hop window from a Variant that sets only positions: the band, the sum
 * line, the split, the two dots, the hop buttons, the logo and the bird over each bead.
 */
#include "exercises/bridgepractice/frmbrugdraad2b.h"

#include "common/ui/program.h"

REKENBORD_FORM(frmbrugdraad2b);

namespace {
TenHopForm::Variant variant()
{
    TenHopForm::Variant v;
    v.name = "frmbrugdraad2b";
    v.caption = "Over het volgende tiental";
    v.op = tenhop::Op::Plus;
    v.bandWidth = 11895;
    v.innerHeight = 1815;
    v.sumTop = 360;
    v.splitTop = 960;
    v.splitLabelTop = 1440;
    v.tot10Left = 2520;
    v.dotSplitTop = 1560;
    v.dotSumLeft = 7800;
    v.dotSumTop = 600;
    v.naar10Left = 6080;
    v.verderLeft = 8880;
    v.logoLeft = 11280;
    // Entry k is the Left of the bird over bead k; entries 0, 10 and 20 (0, 5640, 11280) match the
    // three posts.
    v.birdLefts = {0, 480, 1080, 1680, 2280, 2880, 3360, 3960, 4560, 5160, 5640,
                   6240, 6840, 7320, 7920, 8520, 9120, 9600, 10200, 10800, 11280};
    return v;
}
} // namespace

frmbrugdraad2b::frmbrugdraad2b() : TenHopForm(variant()) {}
