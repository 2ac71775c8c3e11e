/*
 * Runs the division-table drill on top of TableDrillForm: the constructor lays out the answer
 * buttons 1 to 10 and the new-series button, and the overrides feed the shared drill logic.
 * stelvraag picks the quotient and shows product = tafel x quotient, and a click on an answer
 * button stores antwoord before handing over to controleer and eindereeks. isJuist compares
 * antwoord with the quotient, and nieuwereeks and herstart reset the window between series and
 * exercises.
 */
#include "exercises/tables/frmdelen4.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/ui/design.h"
#include "common/ui/fonts.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frmdelen4);

namespace {
const QColor kBlue = bgr(0x00B40000);
const QColor kLilac = bgr(0x00DAA0A0);

const QPoint kRewards[20] = {{8280, 4032}, {9600, 1028},  {8280, 720},  {10800, 4032}, {8280, 2928},
                             {10800, 2928}, {8280, 5136}, {8280, 6240}, {10800, 1824}, {9600, 1936},
                             {9600, 3752},  {9600, 5568}, {9600, 4660}, {10800, 6240}, {10800, 720},
                             {8280, 1824},  {9600, 120},  {10800, 5136}, {9600, 6480}, {9600, 2844}};
} // namespace

// Builds one repeat line from the dividend k x t, with leading blanks chosen by its size: t = 8, k
// = 3 gives dividend 24 and one blank, " 24 : 8 =   3 "; t = 2, k = 3 gives dividend 6, where the
// table-2 rule lowers three blanks to two; t = 10, k = 10 gives "100 : 10 = 10 " with no leading
// blank and one blank before 10.
QString frmdelen4::deelregel(int t, int k)
{
    const int dividend = k * t;
    int left = dividend >= 100 ? 0 : dividend >= 10 ? 1 : 3;
    if (t == 2 && dividend < 10)
        left = 2;
    if (t == 10 && dividend < 100)
        left = 2;
    return QString(left, QLatin1Char(' ')) + num::str(dividend) + QStringLiteral(" : ") + num::str(t)
        + QStringLiteral(" =") + QString(k == 10 ? 1 : 3, QLatin1Char(' ')) + num::str(k) + QStringLiteral(" ");
}

frmdelen4::frmdelen4() : TableDrillForm(QStringLiteral("frmdelen4"))
{
    setCaption(QStringLiteral("Deling automatiseren"));

    makeStop(1440);
    makeTableButtons(QStringLiteral(":"), 5760, 6360, kLilac);
    const QFont digits = designFont(QStringLiteral("MS Sans Serif"), 12, true);
    // The buttons are built from 10 down to 1 and prepended, so cmdlinks ends in the order 1..10
    // and cmdlinks[k - 1] is button k, at left 1200 + 480 (k - 1).
    for (int k = 10; k >= 1; --k) {
        Button *b = designButton(this, {QStringLiteral("cmdlinks%1").arg(k)}, {1200.0 + 480 * (k - 1), 3720, 495, 495},
                                 ButtonLook{{}, {}, num::str(k), digits});
        b->hide();
        connect(b, &Button::clicked, this, [this, k] { cmdlinks_Click(k); });
        cmdlinks.prepend(b);
    }
    cmdnieuw = designButton(this, "cmdnieuw", {3360, 7200, 1215, 615}, ButtonLook{kLilac, "imgspace/imgspace16"});
    cmdnieuw->setAccessibleName(QStringLiteral("nieuwe reeks"));
    cmdnieuw->hide();

    Image2 = designPicture(this, "Image2", {11280, 7440, 480, 420}, "imgvelm/imgvelm");
    makeRewards(kRewards);
    Shape1 = designShape(this, "Shape1", {0, 5520, 7455, 1575}, ShapeLook{kBlue, kLilac, 5});
    lbldeler = makeExerciseLabel("lbldeler", 3240, kBlue);
    lbdeel = makeExerciseLabel("lbdeel", 2280, kBlue, QStringLiteral(":"));
    lblproduct = makeExerciseLabel("lblproduct", 1200, kBlue);
    Line1 = makeLine("Line1", 4800, 1560, 4560, 1920);
    Line1->hide();
    lbluitkomst = makeExerciseLabel("lbluitkomst", 5160, kBlue);
    makeMemo(kBlue);
    makeRepeatLabel({7920, 240, 3735, 6735}, kBlue);
    lblgelijk = makeExerciseLabel("lblgelijk", 4200, kBlue, QStringLiteral("="));
    Image1 = designPicture(this, "Image1", {0, 0, 7530, 5280}, "imgtafelbord/imgtafelbordblauw");
    Shape2 = designShape(this, "Shape2", {7800, 0, 4095, 7095}, ShapeLook{kBlue, kLilac, 5});
    makeCounter(lblteller, "lblteller", 6240, kBlue);
    makeCounter(lbltotaal, "lbltotaal", 8280, kBlue);
    Line2 = makeLine("Line2", 7680, 7200, 7440, 7800);
    Shape3 = designShape(this, "Shape3", {5880, 7200, 3495, 615}, ShapeLook{kBlue, kBlue, 0});

    connect(cmdnieuw, &Button::clicked, this, &frmdelen4::cmdnieuw_Click);
    connect(cmdstop, &Button::clicked, this, &frmdelen4::cmdstop_Click);
}

void frmdelen4::Form_Load()
{
    centreer();
    setBackColor(oranje());
    nulteller();
}

void frmdelen4::herstart()
{
    lbluitkomst->setCaption(QString());
    setBackColor(oranje());
    lblhulp->setCaption(QString());
    lblhulp->setVisible(false);
    Line1->setVisible(false);
    toonantwoordknoppen(cmdlinks);
    verbergtafelknoppen();
    lblmemo->setCaption(QString());
}

void frmdelen4::stelvraag()
{
    // The product is built from the quotient, so every division comes out exact; with tafel 7 and
    // quotient 4 the child sees 28 and must click 4.
    quotient = rnd::range(10, 1);
    product = tafel * quotient;
    lblproduct->setCaption(num::str(product));
}

QString frmdelen4::omgekeerd() const
{
    // With tafel 7 and quotient 4 this gives "28 = 7 x 4".
    return num::str(product) + QStringLiteral(" = ") + num::str(tafel) + QStringLiteral(" x ") + num::str(quotient);
}

void frmdelen4::cmdlinks_Click(int k)
{
    lbluitkomst->setCaption(num::str(k));
    // antwoord is read back from the caption just set, so it equals k; it is set before controleer
    // runs, and isJuist compares it with quotient.
    antwoord = num::readInt(lbluitkomst->caption()).value_or(0);
    controleer();
    toontafelknoppen();
    verbergantwoordknoppen(cmdlinks);
    eindereeks();
}

void frmdelen4::nieuwereeks()
{
    wisbeloning();
    lblproduct->setCaption(QString());
    lbldeler->setCaption(QString());
    herstart();
    // herstart has just shown the answer buttons, so they are hidden again and the table buttons
    // shown: a new series waits for a table choice.
    verbergantwoordknoppen(cmdlinks);
    toontafelknoppen();
    cmdnieuw->setVisible(false);
}

void frmdelen4::cmdnieuw_Click() { nieuwereeks(); }

void frmdelen4::cmdstop_Click()
{
    terugnaarbord(this, [this] { nieuwereeks(); }, ResetOrder::Before, QStringLiteral("frmkiesbasis2"));
}
