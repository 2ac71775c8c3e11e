/*
 * Sets up the "how many times" rod exercise on the RodForm base. design() gives the layout, and
 * the form adds its own answer box txtaantal1, the foutje button and START. The overrides antwoord
 * and zetAntwoord tie txtaantal1 to the base, and sleutel makes the number of rods, laatstestaaf +
 * 1, the expected answer. START lays an exercise, writes the product into lblquotient and shows
 * CONTROLE; NIEUW brings START back for the next exercise.
 */
#include "exercises/rods/frmmaalplus.h"

#include "common/rules/numbers.h"
#include "common/ui/fonts.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frmmaalplus);

namespace {
const QColor kWindow = bgr(0x006DA971);

// Places this form's rows, equation line, quotient label, verdict mark, STOP button, paws, logo
// and arrows; the paws use the green image.
RodLayout design()
{
    RodLayout l;
    l.sumTop = 1080;
    l.rodTop = 1920;
    l.eqTop = 7080;
    l.fieldTop = 2400;
    l.quotient = {3480, 7080, 1095, 600};
    l.verdict = {4320, 7080, 300, 300};
    l.stop = {6840, 7440, 1215, 615};
    l.paw = "imgvoetgroen";
    // Fifty-one paw positions.
    l.paws = {{{240, 7800},   {1200, 7800},  {2040, 7680},  {2880, 7800},  {4080, 7800},  {5280, 7800},
               {6240, 7680},  {6360, 6840},  {6360, 6120},  {6360, 5280},  {6360, 4560},  {6360, 3840},
               {6360, 3120},  {6360, 2400},  {6840, 1920},  {6720, 7800},  {7680, 7560},  {9120, 1920},
               {9960, 2040},  {10680, 1800}, {11400, 1320}, {10680, 720},  {9720, 0},     {7200, 0},
               {8400, 0},     {9120, 7560},  {11520, 7440}, {8160, 2040},  {120, 480},    {3600, 0},
               {5760, 0},     {2400, 0},     {3240, 600},   {0, 5520},     {0, 3720},     {0, 2160},
               {0, 6960},     {8400, 7680},  {11640, 3120}, {11640, 3960}, {11640, 4920}, {11640, 5760},
               {11640, 6960}, {11640, 2400}, {0, 4800},     {0, 3120},     {10680, 7680}, {1320, 600},
               {4560, 600},   {6720, 600},   {9000, 600}}};
    l.logoName = "Image2";
    l.logo = {11040, 7560};
    l.arrowTops = {4080, 1680, 6480};
    return l;
}
} // namespace

frmmaalplus::frmmaalplus() : RodForm(QStringLiteral("frmmaalplus"), design())
{
    setCaption(QStringLiteral("Vermenigvuldiging : hoeveel x"));
    setClientSize(11880, 8115);
    setBackColor(kWindow);
    build();
    veldZonderKlik();
}

void frmmaalplus::buildDecoration() { makeRuler(black(), kWindow); }

void frmmaalplus::buildButtons()
{
    // The answer box sits at the left of the equation line at 360, before the product label at
    // 3480.
    txtaantal1 = designBox(this, "txtaantal1", {360, 7080, 975, 600},
                           BoxLook{white(), black(), designFont("Arial", 24), Qt::AlignHCenter});
    makeCheckButtons();
    makeFout();
    cmdfoutje = designButton(this, "cmdfoutje", {5760, 7080, 615, 615},
                             ButtonLook{buttonFace(), "imgoeifout/imgoeifout", {}, {}, "foutje"});
    makeStop();
    cmdstart = designButton(this, "cmdstart", {8160, 7440, 1215, 615}, startLook(bgr(0x00FF00FF), "START"));
    makeNieuw(9480, 7440);

    connect(txtaantal1, &TextBox::clicked, this, &frmmaalplus::txtaantal1_Click);
    connect(cmdfout, &Button::clicked, this, &frmmaalplus::cmdfout_Click);
    connect(cmdfoutje, &Button::clicked, this, &frmmaalplus::cmdfoutje_Click);
    connect(cmdstop, &Button::clicked, this, &frmmaalplus::cmdstop_Click);
    connect(cmdstart, &Button::clicked, this, &frmmaalplus::cmdstart_Click);
    connect(cmdnieuw, &Button::clicked, this, &frmmaalplus::cmdnieuw_Click);
}

// The answer hooks of the base read and write txtaantal1, this form's only answer box.
QString frmmaalplus::antwoord() const { return txtaantal1->text(); }

void frmmaalplus::zetAntwoord(const QString &text) { txtaantal1->setText(text); }

void frmmaalplus::cmdstart_Click()
{
    legoefening();
    // The product (laatstestaaf + 1) × maler: with laatstestaaf 3 and maler 6 the label shows 24,
    // and sleutel expects 4.
    lblquotient->setCaption(num::str((laatstestaaf + 1) * maler));
    nummerveld();
    kleurtafel();
    // START hides itself and STOP while CONTROLE is shown, and focus goes to the answer box for
    // typing.
    cmdcontrole->setVisible(true);
    cmdstart->setVisible(false);
    txtaantal1->setFocus(Qt::OtherFocusReason);
    cmdstop->setVisible(false);
}

void frmmaalplus::toonjuist()
{
    // After the base shows the right answer, keyboard focus moves to NIEUW.
    RodForm::toonjuist();
    cmdnieuw->setFocus(Qt::OtherFocusReason);
}

void frmmaalplus::cmdfout_Click()
{
    // FOUT and a click in the answer box both call opnieuw; only FOUT also puts focus back in the
    // box.
    opnieuw();
    txtaantal1->setFocus(Qt::OtherFocusReason);
}

void frmmaalplus::txtaantal1_Click() { opnieuw(); }

void frmmaalplus::cmdfoutje_Click() { wisvakknop(txtaantal1); }

void frmmaalplus::cmdnieuw_Click()
{
    // START is made visible before nieuweoefening(false) runs, and is then given focus.
    cmdstart->setVisible(true);
    nieuweoefening(false);
    cmdstart->setFocus(Qt::OtherFocusReason);
}

void frmmaalplus::cmdstop_Click() { terugnaarbord(this, {}, ResetOrder::Before, QStringLiteral("frmkiesbasis2")); }
