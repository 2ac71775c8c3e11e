/*
 * Runs the table window in which the child answers by clicking a cell of the hundred field. The
 * constructor hands its layout to TableRodForm and calls build, which calls the buildFront,
 * buildEquation and buildButtons hooks here; these add the help label, the product label and the
 * help button. Once a table is picked, tafelgekozen empties the non-products for tables 2 to 9,
 * shows the click hint and, for 4 to 9 rods, the question mark. A clicked cell's caption becomes
 * the answer that controleer reads through antwoord.
 */
#include "exercises/rods/frmmaalplus2xp.h"

#include "common/rules/numbers.h"
#include "common/ui/fonts.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frmmaalplus2xp);

namespace {
// The window's places in twips; hint must stay true, because build then creates lblklik, which
// wisnietproducten and cmdnieuw_Click here use without a null check.
RodLayout design()
{
    RodLayout l;
    l.sumTop = 960;
    l.rodTop = 1800;
    l.eqTop = 6960;
    l.fieldTop = 2280;
    l.quotient = {360, 6960, 975, 600};
    l.verdict = {4440, 6720, 300, 300};
    l.foutWidth = 4095;
    l.stop = {6960, 7320, 1215, 615};
    l.paw = "imgvoetblauw";
    l.paws = {{{8400, 7440},  {9120, 7320},  {0, 3360},     {0, 5040},     {0, 5880},     {10200, 1440},
               {9600, 1440},  {8520, 1440},  {7440, 1440},  {6360, 2040},  {6360, 2880},  {6360, 3600},
               {6360, 4440},  {6360, 5160},  {6360, 6120},  {3960, 720},   {120, 720},    {2880, 720},
               {960, 720},    {2160, 1440},  {840, 1560},   {0, 2040},     {0, 2640},     {9240, 720},
               {8160, 720},   {7200, 720},   {5520, 720},   {5880, 1440},  {4200, 1440},  {6120, 7320},
               {10920, 1440}, {10200, 720},  {10920, 840},  {11280, 1200}, {7320, 7560},  {720, 7680},
               {6360, 6720},  {4080, 7680},  {2640, 7680},  {120, 7080},   {6600, 7440},  {11640, 6960},
               {11640, 6240}, {11640, 1800}, {11040, 7320}, {11640, 3240}, {11640, 2400}, {11640, 4080},
               {5520, 7680},  {11640, 4800}, {11640, 5640}}};
    l.logo = {11280, 7440};
    l.arrowTops = {3960, 1560, 6360};
    l.hint = true;
    return l;
}
} // namespace

// The connect must follow build, since build creates lbl100veld and the pointer is null until
// then.
frmmaalplus2xp::frmmaalplus2xp() : TableRodForm(QStringLiteral("frmmaalplus2xp"), design())
{
    setCaption(QStringLiteral("Vermenigvuldiging : productgetallen leren"));
    setClientSize(11880, 7995);
    setBackColor(bgr(0x006DA971));
    build();
    connect(lbl100veld, &HundredField::clicked, this, &frmmaalplus2xp::lbl100veld_Click);
}

// The case is chosen by n. For n = 7 and t = 6 the text reads "denk eerst aan 5 x 6 = 30 en dan
// aan 2 x 6 = 12.  Tel samen."; for n = 5 and t = 8 it is "denk eerst aan 10 x 8 = 80 en neem dan
// de helft". The multiples are computed in long long.
QString frmmaalplus2xp::hulptekst(int n, int t)
{
    const auto s = [](long long v) { return num::str(v); };
    const QString five = QStringLiteral(" denk eerst aan 5 x ") + s(t) + QStringLiteral(" = ") + s(5LL * t);
    const QString ten = QStringLiteral(" denk eerst aan 10 x ") + s(t) + QStringLiteral(" = ") + s(10LL * t);
    switch (n) {
    case 4:
        return five + QStringLiteral(" en trek er 1 x ") + s(t) + QStringLiteral(" = ") + s(t) + QStringLiteral(" af ");
    case 5:
        return ten + QStringLiteral(" en neem dan de helft ");
    case 6:
        return five + QStringLiteral(" en tel er 1 x ") + s(t) + QStringLiteral(" = ") + s(t) + QStringLiteral(" bij ");
    case 7:
        return five + QStringLiteral(" en dan aan 2 x ") + s(t) + QStringLiteral(" = ") + s(2LL * t)
            + QStringLiteral(".  Tel samen.");
    case 8:
        return five + QStringLiteral(" en dan aan 3 x ") + s(t) + QStringLiteral(" = ") + s(3LL * t)
            + QStringLiteral(".  Tel samen.");
    case 9:
        return ten + QStringLiteral(" en trek er 1 x ") + s(t) + QStringLiteral(" = ") + s(t) + QStringLiteral(" af ");
    default:
        return QString();
    }
}

// Lies at the sum row's top (960, the same as sumTop) and stays hidden until cmdhelp_Click.
void frmmaalplus2xp::buildFront()
{
    // The strategy text covers the sum row.
    lblhelp = designLabel(this, "lblhelp", {240, 960, 10335, 495}, LabelLook{buttonFace(), black(), designFont("Arial", 18)});
    lblhelp->hide();
}

// Called by build right after the "=" label, so the product box sits right of it at the equation
// line's height; a click on it runs opnieuw.
void frmmaalplus2xp::buildEquation()
{
    lblproduct = designLabel(this, "lblproduct", {3480, 6960, 975, 600},
                             LabelLook{bgr(0x008D8D8D), white(), {}, Qt::AlignHCenter}, QStringLiteral(" "));
    connect(lblproduct, &Label::clicked, this, &frmmaalplus2xp::lblproduct_Click);
}

// makeButtons already connects kies, the x buttons and CONTROLE (through makeCheckButtons), so
// only FOUT, help, NIEUW and STOP are wired here.
void frmmaalplus2xp::buildButtons()
{
    makeButtons();
    cmdhelp = designButton(this, "cmdhelp", {5760, 6960, 615, 600}, ButtonLook{bgr(0x0084FFC1), "imgvraag/imgvraag"});
    cmdhelp->setAccessibleName(QStringLiteral("hulp"));
    cmdhelp->hide();

    connect(cmdfout, &Button::clicked, this, &frmmaalplus2xp::cmdfout_Click);
    connect(cmdhelp, &Button::clicked, this, &frmmaalplus2xp::cmdhelp_Click);
    connect(cmdnieuw, &Button::clicked, this, &frmmaalplus2xp::cmdnieuw_Click);
    connect(cmdstop, &Button::clicked, this, &frmmaalplus2xp::cmdstop_Click);
}

// controleer reads this caption and then writes the empty-as-zero text back through zetAntwoord.
QString frmmaalplus2xp::antwoord() const { return lblproduct->caption(); }

void frmmaalplus2xp::zetAntwoord(const QString &text) { lblproduct->setCaption(text); }

// Runs after nummerveld in cmdx_Click, so the base only blanks cells that already carry their
// numbers.
void frmmaalplus2xp::wisnietproducten()
{
    lblklik->setVisible(true);
    RodForm::wisnietproducten();
}

// The range 4..9 matches the cases in which hulptekst gives text; with laatstestaaf = 2 (three
// rods) the button stays hidden.
void frmmaalplus2xp::toonhulpknop()
{
    const int n = laatstestaaf + 1;
    if (n >= 4 && n <= 9)
        cmdhelp->setVisible(true);
}

// For maler 10 both steps are skipped, so all 101 cells keep their numbers and the hint stays
// hidden.
void frmmaalplus2xp::tafelgekozen()
{
    // The table of 10 keeps its whole field and has no help.
    if (maler >= 2 && maler <= 9) {
        wisnietproducten();
        toonhulpknop();
    }
}

// A click on an emptied non-product cell copies an empty caption, which CONTROLE then shows as
// "0".
void frmmaalplus2xp::lbl100veld_Click(int index) { lblproduct->setCaption(lbl100veld->caption(index)); }

// Hides the question mark after a right answer so the strategy can no longer be asked for.
void frmmaalplus2xp::toonjuist()
{
    RodForm::toonjuist();
    cmdhelp->setVisible(false);
}

// The button hides itself, so the hint can be opened once per exercise; cmdnieuw_Click hides the
// text again.
void frmmaalplus2xp::cmdhelp_Click()
{
    lblhelp->setVisible(true);
    cmdhelp->setVisible(false);
    lblhelp->setCaption(hulptekst(laatstestaaf + 1, maler));
}

// nieuweoefening(true) also blanks all field captions. vrijtafelknoppen only re-enables the
// buttons: the chosen x button stays the only one visible until kies is pressed.
void frmmaalplus2xp::cmdnieuw_Click()
{
    lblhelp->setCaption(QString());
    lblhelp->setVisible(false);
    lblklik->setVisible(false);
    nieuweoefening(true);
    vrijtafelknoppen();
}
