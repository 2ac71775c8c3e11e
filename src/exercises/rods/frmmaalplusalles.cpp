/*
 * Runs the mixed window in which START draws both the rod value and the number of rods.
 * cmdstart_Click lays the exercise through legoefening with no table given, numbers the field,
 * blanks the non-products and shows CONTROLE and the click hint. The child answers by clicking a
 * cell into lbluitkomst. A wrong answer also colours the multiples of t through the toonfout
 * override. NIEUW clears with emptied captions and brings START back, and STOP returns to
 * frmkiesbasis2.
 */
#include "exercises/rods/frmmaalplusalles.h"

#include "common/rules/numbers.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frmmaalplusalles);

namespace {
// Shared by the window background and the ruler labels' background, so the ruler marks sit on the
// window colour.
const QColor kWindow = bgr(0x00626200);

// hint is true so build creates lblklik, which cmdstart_Click and toonjuist use unchecked.
RodLayout design()
{
    RodLayout l;
    l.sumTop = 1080;
    l.rodTop = 1920;
    l.eqTop = 7080;
    l.fieldTop = 2400;
    l.quotient = {360, 7080, 975, 600};
    l.verdict = {4320, 7080, 300, 300};
    l.stop = {6840, 7440, 1215, 615};
    l.paw = "imgvoetgeel";
    l.paws = {{{240, 7800},   {1200, 7800},  {2040, 7680},  {2880, 7800},  {4080, 7800},  {5280, 7800},
               {6120, 7560},  {6240, 7080},  {6360, 6120},  {6360, 5280},  {6360, 4560},  {6360, 3840},
               {6360, 3120},  {6360, 2400},  {6960, 1560},  {6720, 7800},  {7680, 7560},  {9480, 1560},
               {10320, 1680}, {10920, 1560}, {11400, 1320}, {10680, 720},  {9720, 0},     {7200, 0},
               {8400, 0},     {9120, 7560},  {11520, 7440}, {8280, 1560},  {120, 480},    {3600, 0},
               {5760, 0},     {2400, 0},     {3240, 600},   {0, 5520},     {0, 3720},     {0, 2160},
               {0, 6960},     {8400, 7680},  {11640, 3120}, {11640, 3960}, {11640, 4920}, {11640, 5760},
               {11640, 6960}, {11640, 2400}, {0, 4800},     {0, 3120},     {10680, 7680}, {1320, 600},
               {4560, 600},   {6720, 600},   {9000, 600}}};
    l.logo = {11040, 7560};
    l.arrowTops = {1680, 4080, 6480};
    l.hint = true;
    return l;
}
} // namespace

// The field's click is connected after build, which creates lbl100veld.
frmmaalplusalles::frmmaalplusalles() : RodForm(QStringLiteral("frmmaalplusalles"), design())
{
    setCaption(QStringLiteral("Vermenigvuldiging : alle tafels oefenen"));
    setClientSize(11880, 8115);
    setBackColor(kWindow);
    build();
    connect(lbl100veld, &HundredField::clicked, this, &frmmaalplusalles::lbl100veld_Click);
}

void frmmaalplusalles::buildFront()
{
    // The answer field lies over the tick and the cross.
    lbluitkomst = designLabel(this, "lbluitkomst", {3480, 7080, 1095, 600},
                              LabelLook{bgr(0x008D8D8D), white(), {}, Qt::AlignHCenter}, QStringLiteral(" "));
    connect(lbluitkomst, &Label::clicked, this, &frmmaalplusalles::lbluitkomst_Click);
}

// The ruler's ticks fall at 840 + 1080 k, the same columns as the plus signs of the sum row.
void frmmaalplusalles::buildDecoration() { makeRuler(white(), kWindow); }

// CONTROLE and FOUT share one place, and makeCheckButtons already connects CONTROLE to controleer.
void frmmaalplusalles::buildButtons()
{
    makeCheckButtons();
    makeFout();
    makeStop();
    cmdstart = designButton(this, "cmdstart", {8160, 7440, 1215, 615}, startLook(bgr(0x00FF00FF), "START"));
    makeNieuw(9480, 7440);

    connect(cmdfout, &Button::clicked, this, &frmmaalplusalles::cmdfout_Click);
    connect(cmdstop, &Button::clicked, this, &frmmaalplusalles::cmdstop_Click);
    connect(cmdstart, &Button::clicked, this, &frmmaalplusalles::cmdstart_Click);
    connect(cmdnieuw, &Button::clicked, this, &frmmaalplusalles::cmdnieuw_Click);
}

QString frmmaalplusalles::antwoord() const { return lbluitkomst->caption(); }

void frmmaalplusalles::zetAntwoord(const QString &text) { lbluitkomst->setCaption(text); }

// legoefening() with no table draws t too. nummerveld must run before wisnietproducten so that
// only the 43 products keep their number; START and STOP hide while an exercise is open.
void frmmaalplusalles::cmdstart_Click()
{
    legoefening();
    lblquotient->setCaption(num::str(laatstestaaf + 1));
    nummerveld();
    wisnietproducten();
    cmdcontrole->setVisible(true);
    cmdstart->setVisible(false);
    cmdstop->setVisible(false);
    lblklik->setVisible(true);
}

void frmmaalplusalles::lbl100veld_Click(int index) { lbluitkomst->setCaption(lbl100veld->caption(index)); }

// The click hint goes once the answer is right; opnieuw does not hide it, so it stays through
// wrong tries.
void frmmaalplusalles::toonjuist()
{
    RodForm::toonjuist();
    lblklik->setVisible(false);
}

// opnieuw resets no cell colours, so the coloured multiples stay through further tries until
// wisoefening greys the field.
void frmmaalplusalles::toonfout()
{
    RodForm::toonfout();
    kleurtafel();
}

// nieuweoefening hides NIEUW and shows STOP; START comes back with the focus for the next draw.
void frmmaalplusalles::cmdnieuw_Click()
{
    cmdstart->setVisible(true);
    nieuweoefening(true);
    cmdstart->setFocus(Qt::OtherFocusReason);
}

void frmmaalplusalles::cmdstop_Click()
{
    terugnaarbord(this, {}, ResetOrder::Before, QStringLiteral("frmkiesbasis2"));
}
