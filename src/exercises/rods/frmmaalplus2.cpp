/*
 * Sets up the product-learning rod exercise on the TableRodForm base. design() gives its layout
 * with blue paws. buildButtons adds the answer box txtaantal1 and foutje to the buttons that
 * makeButtons creates. antwoord and zetAntwoord give the base the answer box, and NIEUW starts a
 * new exercise with nieuweoefening(false), then frees the table buttons again with
 * vrijtafelknoppen.
 */
#include "exercises/rods/frmmaalplus2.h"

#include "common/ui/fonts.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frmmaalplus2);

namespace {
RodLayout design()
{
    // Places this form's rows, equation line, quotient box, verdict mark, STOP button, paws, logo
    // and arrow tops.
    RodLayout l;
    l.sumTop = 960;
    l.rodTop = 1800;
    l.eqTop = 6960;
    l.fieldTop = 2280;
    l.quotient = {360, 6960, 975, 600};
    l.verdict = {4440, 6720, 300, 300};
    l.stop = {6960, 7320, 1215, 615};
    l.paw = "imgvoetblauw";
    // Fifty-one paw positions.
    l.paws = {{{8400, 7440},  {9120, 7320},  {0, 3360},     {0, 5040},     {0, 5880},     {9720, 1800},
               {9000, 1920},  {8040, 1920},  {7440, 1800},  {6360, 2040},  {6360, 2880},  {6360, 3600},
               {6360, 4440},  {6360, 5160},  {6360, 6120},  {3960, 720},   {120, 720},    {2880, 720},
               {960, 720},    {2160, 1440},  {840, 1560},   {0, 2040},     {0, 2640},     {9240, 720},
               {8160, 720},   {7200, 720},   {5520, 720},   {5880, 1440},  {4200, 1440},  {6120, 7560},
               {10680, 1680}, {10200, 720},  {10920, 840},  {11280, 1200}, {7320, 7560},  {720, 7680},
               {6360, 6720},  {4080, 7680},  {2640, 7680},  {120, 7080},   {6600, 7440},  {11640, 6960},
               {11640, 6240}, {11640, 1800}, {11040, 7320}, {11640, 3240}, {11640, 2400}, {11640, 4080},
               {5520, 7680},  {11640, 4800}, {11640, 5640}}};
    l.logo = {11280, 7440};
    l.arrowTops = {1560, 3960, 6360};
    return l;
}
} // namespace

frmmaalplus2::frmmaalplus2() : TableRodForm(QStringLiteral("frmmaalplus2"), design())
{
    setCaption(QStringLiteral("Vermenigvuldiging : productgetallen leren"));
    setClientSize(11880, 7995);
    setBackColor(bgr(0x006DA971));
    build();
    veldZonderKlik();
}

void frmmaalplus2::buildButtons()
{
    makeButtons();
    // Here the answer box stands at 3480, after the quotient box at 360, which is the reverse of
    // frmmaalplus.
    txtaantal1 = designBox(this, "txtaantal1", {3480, 6960, 975, 600},
                           BoxLook{white(), black(), designFont("Arial", 24), Qt::AlignHCenter});
    cmdfoutje = designButton(this, "cmdfoutje", {5760, 6960, 615, 615},
                             ButtonLook{buttonFace(), "imgoeifout/imgoeifout", {}, {}, "foutje"});

    connect(cmdfout, &Button::clicked, this, &frmmaalplus2::cmdfout_Click);
    connect(txtaantal1, &TextBox::clicked, this, &frmmaalplus2::txtaantal1_Click);
    connect(cmdfoutje, &Button::clicked, this, &frmmaalplus2::cmdfoutje_Click);
    connect(cmdnieuw, &Button::clicked, this, &frmmaalplus2::cmdnieuw_Click);
    connect(cmdstop, &Button::clicked, this, &frmmaalplus2::cmdstop_Click);
}

QString frmmaalplus2::antwoord() const { return txtaantal1->text(); }

void frmmaalplus2::zetAntwoord(const QString &text) { txtaantal1->setText(text); }

// foutje empties the answer box through wisvakknop.
void frmmaalplus2::cmdfoutje_Click() { wisvakknop(txtaantal1); }

void frmmaalplus2::cmdnieuw_Click()
{
    nieuweoefening(false);
    vrijtafelknoppen();
}
