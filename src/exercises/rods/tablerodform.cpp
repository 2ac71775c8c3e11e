/*
 * Adds the table row to the table windows: a kies button and the buttons x 2 .. x 10. A click on a
 * table button hides the others, disables what stays visible and lays an exercise of that table.
 * It then calls the subclass hooks tafelgekozen and focusNaTafel. kies shows all table buttons
 * again; vrijtafelknoppen, called by a window's NIEUW handler, only re-enables them.
 */
#include "exercises/rods/tablerodform.h"

#include "common/rules/numbers.h"
#include "common/ui/series.h"

using namespace rb;

// k 2..10 maps to cmdx[k - 2]; any other k gives nullptr. cmdx_Click uses the result unchecked
// because the row only sends 2..10.
Button *TableRodForm::tafelknop(int k) const { return k >= 2 && k <= 10 ? cmdx[k - 2] : nullptr; }

void TableRodForm::makeButtons()
{
    makeBand();
    makeRow();
    makeCheckButtons();
    makeNieuw(9480, 7320);
    makeStop();
    makeFout();
}

void TableRodForm::makeRow()
{
    cmdkies = designButton(this, "cmdkies", {240, 120, 1575, 495}, ButtonLook{bgr(0x0029E8ED), {}, QStringLiteral("kies")});
    connect(cmdkies, &Button::clicked, this, &TableRodForm::cmdkies_Click);
    // Button k lies at 1920 + 1080 (k - 2): x 2 at 1920 and x 10 at 10560, one column per sum
    // term.
    for (int k = 2; k <= 10; ++k) {
        Button *b = designButton(this, {QStringLiteral("cmdx%1").arg(k)}, {1920.0 + 1080 * (k - 2), 120, 975, 495},
                                 ButtonLook{{}, {}, QStringLiteral("x ") + num::str(k)});
        connect(b, &Button::clicked, this, [this, k] { cmdx_Click(k); });
        cmdx.append(b);
    }
}

void TableRodForm::makeBand()
{
    Shape5 = designShape(this, "Shape5", {120, 0, 11655, 735}, ShapeLook{bgr(0x00747474), bgr(0x008D8D8D), 4});
}

void TableRodForm::verbergtafelknoppen()
{
    for (Button *b : std::as_const(cmdx))
        b->setVisible(false);
}

void TableRodForm::toontafelknoppen()
{
    for (Button *b : std::as_const(cmdx))
        b->setVisible(true);
}

// isHidden is tested, so the chosen button and kies, both shown, are disabled, while the hidden
// buttons keep their state.
void TableRodForm::blokkeertafelknoppen()
{
    // Only the buttons the row shows; a hidden one keeps its state.
    for (Button *b : std::as_const(cmdx))
        if (!b->isHidden())
            b->setEnabled(false);
    if (!cmdkies->isHidden())
        cmdkies->setEnabled(false);
}

void TableRodForm::vrijtafelknoppen()
{
    cmdkies->setEnabled(true);
    for (Button *b : std::as_const(cmdx))
        b->setEnabled(true);
}

// The field is numbered before tafelgekozen, so a hook that blanks non-products or colours the
// table works on a numbered field. STOP hides while the exercise is open.
void TableRodForm::cmdx_Click(int k)
{
    verbergtafelknoppen();
    tafelknop(k)->setVisible(true);
    blokkeertafelknoppen();

    legoefening(k);
    lblquotient->setCaption(num::str(laatstestaaf + 1));
    nummerveld();
    tafelgekozen();
    cmdcontrole->setVisible(true);
    if (QWidget *w = focusNaTafel())
        w->setFocus(Qt::OtherFocusReason);
    cmdstop->setVisible(false);
}

void TableRodForm::cmdkies_Click() { toontafelknoppen(); }

// The table buttons are shown again before the window returns to the board.
void TableRodForm::cmdstop_Click()
{
    toontafelknoppen();
    terugnaarbord(this, {}, ResetOrder::Before, QStringLiteral("frmkiesbasis2"));
}
