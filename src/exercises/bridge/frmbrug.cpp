/*
 * Runs the adding board. design() gives the board its look, and the handlers move counters between
 * the heap and the two tens. cmd_Click stores the first number and offers only second numbers that
 * pass ten. cmdb_Click splits the second number into aanvulling and rest and lays out the heap.
 * cmdvulaan10_Click fills the first ten from the heap, then cmdvulaanrest_Click puts the rest in
 * the second ten and writes the explanation. Both arrow steps read the pair back from the equation
 * captions through leesPaar and move counters only when that pair passes isPaar.
 */
#include "exercises/bridge/frmbrug.h"

#include "common/rules/numbers.h"
#include "common/rules/text.h"
#include "common/ui/program.h"

using namespace rb;

REKENBORD_FORM(frmbrug);

namespace {
BoardDesign design()
{
    BoardDesign d;
    d.caption = "Brug over de tien : optellen";
    d.back = bgr(0x00D6D5BA);
    d.heap = {{{10800, 4560}, {9720, 1080}, {10440, 2280}, {8760, 480},  {10800, 3000}, {10920, 600}, {9360, 3840},
               {9840, 4560},  {11160, 1800}, {10200, 360}, {9000, 1560}, {10560, 3840}, {8400, 960},  {9600, 360},
               {9960, 3120},  {8880, 3000},  {10440, 1440}, {8880, 4560}, {9360, 2040}, {8520, 2280}}};
    // Captions of the first-number buttons; button i reports n = i + 2 to cmd_Click, so here the
    // caption and n are the same number.
    d.firstRow = {"2", "3", "4", "5", "6", "7", "8", "9"};
    d.sign = "+";
    d.prompt = "KIES 2 cijfers";
    d.face = "imgpijl/imgpijllinks";
    d.tipVulaan10 = "aanvullen tot 10";
    d.seriesWindow = "frmreeksbrugplus";
    return d;
}
} // namespace

frmbrug::frmbrug() : TenFrameBoard(QStringLiteral("frmbrug"), design())
{
    // The second arrow has no tip of its own; assistive technology reads
    // what it does.
    cmdvulaanrest->setAccessibleName(QStringLiteral("de rest in de tweede tien"));
}

// Example: 2 and 9 pass (sum 11), while 5 and 5 fail (sum 10).
bool frmbrug::isPaar(int a, int b) { return a >= 2 && a <= 9 && b >= 2 && b <= 9 && a + b >= 11; }

int frmbrug::hoopWeg(int eerste) { return eerste <= 6 ? eerste : 12 - eerste; }

std::pair<int, int> frmbrug::hoopNaTweede(int tweede)
{
    // From the nine counters imgtel(2..10) the heap keeps a run of exactly
    // `tweede`: ending at 10 for the small numbers, at 11 for 6, and
    // starting at 2 for 7, 8 and 9.
    if (tweede <= 5)
        return {11 - tweede, 10};
    // Worked: 3 keeps imgtel(8..10), 6 keeps 6..11 and 8 keeps 2..9, a run of exactly tweede
    // counters each time.
    if (tweede == 6)
        return {6, 11};
    return {2, tweede + 1};
}

QString frmbrug::uitleg(int getal1, int getal2, int aanvulling, int rest, int totaal)
{
    const auto s = [](int v) { return getaltekst(v); };
    return lines({QString(), QString(), QString(),
                  QStringLiteral(" Jij neemt ") + s(getal1) + QStringLiteral(" en telt er ") + s(getal2)
                      + QStringLiteral(" bij."),
                  QStringLiteral(" Bij ") + s(getal1) + QStringLiteral(" kan maar ") + s(aanvulling)
                      + QStringLiteral(" bij "),
                  QStringLiteral(" dan is de eerste 10 vol.  "),
                  QString(),
                  QStringLiteral(" Een deel van ") + s(getal2),
                  QStringLiteral(" moet ook nog een plaats krijgen. "),
                  QStringLiteral(" Dat moet dan wel in een tweede tien. "),
                  QString(),
                  QStringLiteral(" Splits de ") + s(getal2) + QStringLiteral(" . "),
                  QStringLiteral(" Je weet dat ") + s(getal2) + QStringLiteral(" bestaat uit ") + s(aanvulling)
                      + QStringLiteral(" en ") + s(rest) + QStringLiteral("  "),
                  QStringLiteral(" Die ") + s(rest) + QStringLiteral(" zit nu in een tweede tien. "),
                  QStringLiteral(" Je maakt een brug over de tien. "),
                  QStringLiteral(" Jouw som is ") + s(totaal) + QStringLiteral(" . "),
                  QStringLiteral(" Nieuwe oefening of stop? ")});
}

void frmbrug::cmd_Click(int n)
{
    getal1 = n;
    // Cells 0 .. n-1 of the first ten show the first number, e.g. 8 fills cells 0..7.
    for (int k = 0; k < n; ++k)
        imgwaarde[k]->setVisible(true);
    for (int k = 0; k < hoopWeg(n); ++k)
        imgtel[k]->setVisible(false);
    lblgetal1->setCaption(getaltekst(getal1));
    verbergrij1();
    // Offers only second numbers m with n + m >= 11: for n = 8 the buttons 3..9 show, for n = 2
    // only 9.
    for (int m = 9; m >= 11 - n; --m)
        tweedeKnop(m)->setVisible(true);
}

void frmbrug::cmdb_Click(int n)
{
    // The first number is read back from its caption, not from getal1; if that is no number or the
    // pair fails isPaar, nothing is split, but the second row still hides.
    const std::optional<int> a = num::readInt(lblgetal1->caption());
    if (a && isPaar(*a, n)) {
        lblgetal2->setCaption(tweedeKnop(n)->caption());
        getal2 = n;
        // Example 8 + 5: aanvulling 10 - 8 = 2 completes the first ten and rest 8 + 5 - 10 = 3
        // goes to the second.
        aanvulling = 10 - *a;
        rest = *a + n - 10;
        toonsplitsing();
        const auto [first, last] = hoopNaTweede(n);
        toonHoop(first, last);
    }
    verbergrij2();
}

void frmbrug::toonsplitsing()
{
    verbergtellers();
    // This heap is short-lived: cmdb_Click calls toonHoop right after, which replaces it with the
    // run for the second number.
    for (int k = 2; k <= 10; ++k)
        imgtel[k]->setVisible(true);
    toonbrug();
    lblbij1->setCaption(getaltekst(aanvulling));
    lblbij2->setCaption(getaltekst(rest));
    lblbij1b->setCaption(getaltekst(aanvulling));
    lblbij2b->setCaption(getaltekst(rest));
}

void frmbrug::cmdvulaan10_Click()
{
    totaal = getal1 + getal2;
    int a = 0, b = 0;
    if (leesPaar(a, b) && isPaar(a, b)) {
        // Fills cells a..9 with the aanvulling; for 8 + 5 that is cells 8 and 9, and the heap
        // keeps imgtel(10..12), the three counters of the rest.
        for (int k = a; k <= 9; ++k)
            imgwaarde[k]->setVisible(true);
        toonHoop(10, a + b - 1);
    }
    cmdvulaanrest->setEnabled(true);
    cmdvulaan10->setVisible(false);
    lblgetal1b->setCaption(getaltekst(getal1));
    lblbijtel1->setCaption(getaltekst(aanvulling));
    lbltien->setVisible(true);
    lbltienb->setVisible(true);
    lblbij1->setVisible(false);
    Frame1->setBackColor(bgr(0x000080FF));
}

void frmbrug::cmdvulaanrest_Click()
{
    int a = 0, b = 0;
    if (leesPaar(a, b) && isPaar(a, b)) {
        const int last = a + b - 1; // cell 9 + rest
        // For 8 + 5, last is 12: second-ten cells 10..12 show and the same three heap counters go.
        for (int k = 10; k <= last; ++k)
            imgwaarde[k]->setVisible(true);
        for (int k = 10; k <= last; ++k)
            imgtel[k]->setVisible(false);
    }
    lblbijtel2->setCaption(getaltekst(rest));
    // The total is written as 10 plus the rest, e.g. 13 for 8 + 5.
    lbltotaal->setCaption(getaltekst(rest + 10));
    cmdvulaanrest->setVisible(false);
    lblbij2->setVisible(false);
    lblles->setVisible(true);
    lblbruga->setVisible(true);
    imgappel->setVisible(true);
    lblles->setCaption(uitleg(getal1, getal2, aanvulling, rest, totaal));
    cmdnieuw->setVisible(true);
    cmdstop->setVisible(true);
}
