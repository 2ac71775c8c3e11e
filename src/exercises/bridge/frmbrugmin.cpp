/*
 * Runs the taking-away board. The first number starts as a full first ten plus part of the second,
 * and the child removes the second number in two steps. cmd_Click turns the button index into the
 * first number and offers only second numbers that bring it below ten. cmdb_Click splits the
 * second number into deel2, held in the second ten, and deel1, which must come out of the first.
 * cmdvulaanrest is the first step; it enables cmdvulaan10, which finishes the equation and the
 * explanation.
 */
#include "exercises/bridge/frmbrugmin.h"

#include "common/rules/numbers.h"
#include "common/rules/text.h"
#include "common/ui/program.h"

using namespace rb;

REKENBORD_FORM(frmbrugmin);

namespace {
BoardDesign design()
{
    BoardDesign d;
    d.caption = "Brug over de tien: aftrekken";
    d.back = rgb(210, 197, 189);
    d.heap = {{{10800, 4440}, {9600, 1080}, {10440, 2160}, {8400, 960},  {10800, 2880}, {11040, 720}, {9360, 3720},
               {9840, 4440},  {11160, 1680}, {10560, 360}, {9000, 1440}, {10560, 3720}, {8640, 360},  {9480, 480},
               {9960, 3000},  {8880, 2880},  {10440, 1320}, {8880, 4440}, {9360, 1920}, {8520, 2160}}};
    // Captions run 18 down to 11 while cmd_Click receives n = 2 .. 9 by position, so it recovers
    // the number as 20 - n.
    d.firstRow = {"18", "17", "16", "15", "14", "13", "12", "11"};
    d.sign = "-";
    d.prompt = "KIES 2 getallen";
    d.face = "imgpijl/imgpijlrechts";
    d.tipVulaanrest = "min tot 10";
    // takeAway makes makeDesign start the first ten orange with both arrows showing, and makes
    // toonbrug enable cmdvulaanrest first instead of cmdvulaan10.
    d.takeAway = true;
    d.seriesWindow = "frmreeksbrugmin";
    return d;
}

const QColor kOrange = rgb(255, 128, 0);
const QColor kSilver = rgb(192, 192, 192);
} // namespace

frmbrugmin::frmbrugmin() : TenFrameBoard(QStringLiteral("frmbrugmin"), design())
{
    // The second arrow has no tip of its own; assistive technology reads
    // what it does.
    cmdvulaan10->setAccessibleName(QStringLiteral("de rest uit de eerste tien"));
}

// Example: 13 and 5 pass (difference 8), while 12 and 2 fail (difference 10).
bool frmbrugmin::isPaar(int a, int b) { return a >= 11 && a <= 18 && b >= 2 && b <= 9 && a - b <= 9; }

QList<int> frmbrugmin::hoopvolgorde() { return {10, 11, 12, 14, 15, 16, 17, 18}; }

QString frmbrugmin::uitleg(int getal1, int getal2, int deel1, int deel2, const QString &r)
{
    const auto s = [](int v) { return getaltekst(v); };
    return lines({QString(), QString(), QString(),
                  QStringLiteral(" Jij hebt ") + s(getal1) + QStringLiteral(" en wilt er ") + s(getal2)
                      + QStringLiteral(" weg."),
                  QStringLiteral(" Van ") + s(getal1) + QStringLiteral(" kan maar ") + s(deel2)
                      + QStringLiteral(" weg "),
                  QStringLiteral(" zonder aan de eerste volle 10 te komen.  "),
                  QString(),
                  QStringLiteral(" Toch moet er ook nog  ") + s(deel1) + QStringLiteral(" weg. "),
                  QStringLiteral(" Je haalt ") + s(deel1) + QStringLiteral(" uit de eerste tien . "),
                  QString(),
                  QStringLiteral(" Denk aan de splitsing van ") + s(getal2) + QStringLiteral(" . "),
                  QStringLiteral(" Je weet dat ") + s(getal2) + QStringLiteral(" bestaat uit ") + s(deel2)
                      + QStringLiteral(" en ") + s(deel1) + QStringLiteral("  "),
                  QStringLiteral(" Je rekent 10 - ") + s(deel1) + QStringLiteral(" en dat is ") + r,
                  QStringLiteral(" Je maakt een brug over de tien. "),
                  QStringLiteral(" Jouw verschil is ") + r + QStringLiteral(" . "),
                  QStringLiteral(" Nieuwe oefening of stop? ")});
}

void frmbrugmin::vulalles()
{
    Frame1->setBackColor(kOrange);
    lbltien->setVisible(true);
    // Shows all twenty cells and hides the whole heap; cmd_Click then hides the cells above the
    // first number.
    for (Picture *p : imgwaarde)
        p->setVisible(true);
    for (Picture *p : imgtel)
        p->setVisible(false);
}

void frmbrugmin::cmd_Click(int n)
{
    // The first button (n = 2) carries the caption 18, and 20 - 2 = 18.
    const int a = 20 - n;
    getal1 = a;
    vulalles();
    // Cells 0 .. a-1 stay, so 13 fills the whole first ten and cells 10..12.
    for (int k = a; k <= 19; ++k)
        imgwaarde[k]->setVisible(false);
    lblgetal1->setCaption(getaltekst(getal1));
    verbergrij1();
    // Offers b from 9 down to a - 9, which keeps a - b at most 9: for 13 that is 9..4, for 18 only
    // 9.
    for (int b = 9; b >= a - 9; --b)
        tweedeKnop(b)->setVisible(true);
}

void frmbrugmin::cmdb_Click(int n)
{
    // The question picture comes up for 9 before the pair is checked; cmdvulaanrest_Click hides it
    // again.
    if (n == 9)
        imgvraag->setVisible(true);
    const std::optional<int> a = num::readInt(lblgetal1->caption());
    if (a && isPaar(*a, n)) {
        lblgetal2->setCaption(tweedeKnop(n)->caption());
        getal2 = n;
        // Example 13 - 5: deel2 = 3 leaves the second ten and deel1 = 5 - 3 = 2 comes out of the
        // first.
        deel1 = n - (*a - 10);
        deel2 = *a - 10;
        toonsplitsing();
    }
    verbergrij2();
}

void frmbrugmin::toonsplitsing()
{
    verbergtellers();
    toonbrug();
    lblbij1->setCaption(getaltekst(deel1));
    lblbij2->setCaption(getaltekst(deel2));
    // The split boxes show deel2 first and deel1 second, the order in which the two steps remove
    // them, so the line reads 13 - 3 - 2.
    lblbij1b->setCaption(getaltekst(deel2));
    lblbij2b->setCaption(getaltekst(deel1));
}

void frmbrugmin::cmdvulaanrest_Click()
{
    lbltienb->setVisible(true);
    cmdvulaan10->setEnabled(true);
    imgvraag->setVisible(false);
    int a = 0, b = 0;
    if (leesPaar(a, b) && isPaar(a, b)) {
        // Cells 10..18 cover every second-ten cell cmd_Click can have left showing, since the
        // first number is at most 18.
        for (int k = 10; k <= 18; ++k)
            imgwaarde[k]->setVisible(false);
        const QList<int> order = hoopvolgorde();
        // The a - 10 removed counters appear on the heap in hoopvolgorde order: for 13 that is
        // imgtel(10..12), and 18 uses all eight places.
        for (int i = 0; i < a - 10; ++i)
            imgtel[order[i]]->setVisible(true);
    }
    cmdvulaanrest->setVisible(false);
    lblgetal1b->setCaption(getaltekst(getal1));
    // Copies deel2 from the split box into the equation as the first amount taken away.
    lblbijtel1->setCaption(lblbij1b->caption());
    lbltien->setVisible(true);
    lbltienb->setVisible(true);
    lblbij2->setVisible(false);
}

void frmbrugmin::cmdvulaan10_Click()
{
    Frame1->setBackColor(kSilver);
    int a = 0, b = 0;
    const bool paar = leesPaar(a, b);
    if (paar && isPaar(a, b)) {
        // d = a - b counters stay in the first ten: for 13 - 5, cells 0..7 remain and 8 and 9 go.
        // Cells 0 and 1 are not touched here, because cmd_Click left every first-ten cell showing
        // (a is at least 11).
        const int d = a - b;
        for (int k = 2; k < d; ++k)
            imgwaarde[k]->setVisible(true);
        for (int k = d; k <= 9; ++k)
            imgwaarde[k]->setVisible(false);
    }
    cmdvulaan10->setVisible(false);
    lblgetal1b->setCaption(getaltekst(getal1));
    lblbijtel1->setCaption(getaltekst(deel2));
    lbltien->setVisible(false);
    lblbijtel2->setCaption(getaltekst(deel1));
    // A caption that is not a number counts as 0, as everywhere in the program.
    verschil = paar ? a - b : num::readInt(lblgetal1->caption()).value_or(0)
                                  - num::readInt(lblgetal2->caption()).value_or(0);
    lbltotaal->setCaption(getaltekst(verschil));
    cmdstop->setVisible(true);
    lblles->setVisible(true);
    lblbruga->setVisible(true);
    imgappel->setVisible(true);
    // r is the total caption itself, so the explanation gives the result exactly as the equation
    // line shows it.
    lblles->setCaption(uitleg(getal1, getal2, deel1, deel2, lbltotaal->caption()));
    cmdnieuw->setVisible(true);
}
