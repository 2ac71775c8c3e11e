/*
 * Runs the multiplication-table drill on top of TableDrillForm with a typed answer. stelvraag
 * picks the factor and sets product = tafel x factor, and herstart empties, unlocks and focuses
 * the box and shows the check. The check button reads the box into antwoord and m_answerFits
 * before handing over to controleer and eindereeks. isJuist needs both a readable number and a
 * match with the product, and foutExtra locks the box after a wrong answer until herstart unlocks
 * it.
 */
#include "exercises/tables/frmmaal4.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/ui/design.h"
#include "common/ui/fonts.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frmmaal4);

namespace {
const QColor kPanel = bgr(0x0005A200);
const QColor kBar = bgr(0x000A4A10);
const QColor kButton = bgr(0x001CD02E);

const QPoint kRewards[20] = {{8040, 4155}, {9360, 1155},  {8040, 840},  {10560, 4155}, {8040, 3045},
                             {10560, 3045}, {8040, 5250}, {8040, 6360}, {10560, 1950}, {9360, 2055},
                             {9360, 3870},  {9360, 5685}, {9360, 4785}, {10560, 6360}, {10560, 840},
                             {8040, 1950},  {9360, 240},  {10560, 5250}, {9360, 6600}, {9360, 2970}};

// Blanks before the line, before "=" and after it, per table and line.
struct Blanks
{
    int left, middle, right;
};
// Blank counts depend on both table and line: maalregel(4, 7) takes {2, 1, 3} and gives "  7 x 4 =
// 28 "; maalregel(2, 3) takes {2, 2, 5} and gives "  3 x 2  =     6 "; maalregel(10, 10) takes {1,
// 1, 1} and gives " 10 x 10 = 100 ".
Blanks blanks(int t, int k)
{
    switch (t) {
    case 2:
        return k <= 4 ? Blanks{2, 2, 5} : k <= 9 ? Blanks{3, 2, 3} : Blanks{2, 2, 3};
    case 3:
        return k <= 3 ? Blanks{4, 1, 4} : k <= 9 ? Blanks{4, 1, 3} : Blanks{3, 1, 3};
    case 4:
        return k <= 2 ? Blanks{2, 1, 4} : k <= 9 ? Blanks{2, 1, 3} : Blanks{1, 1, 3};
    case 7:
        return k == 1 ? Blanks{2, 1, 5} : k <= 9 ? Blanks{2, 1, 3} : Blanks{1, 1, 3};
    case 10:
        return k <= 9 ? Blanks{2, 1, 3} : Blanks{1, 1, 1};
    default: // 5, 6, 8, 9
        return k == 1 ? Blanks{1, 1, 5} : k <= 9 ? Blanks{2, 1, 3} : Blanks{1, 1, 3};
    }
}
QString spaces(int n) { return QString(n, QLatin1Char(' ')); }
} // namespace

QString frmmaal4::maalregel(int t, int k)
{
    const Blanks b = blanks(t, k);
    return spaces(b.left) + num::str(k) + QStringLiteral(" x ") + num::str(t) + spaces(b.middle) + QStringLiteral("=")
        + spaces(b.right) + num::str(k * t) + QStringLiteral(" ");
}

frmmaal4::frmmaal4() : TableDrillForm(QStringLiteral("frmmaal4"))
{
    setCaption(QStringLiteral("Vermenigvuldiging automatiseren"));

    // cmdnieuw2 and cmdnieuw share one rectangle; the new-series button is hidden here, and the
    // check is hidden in Form_Load and Form_Activate.
    cmdnieuw2 = designButton(this, "cmdnieuw2", {1920, 7200, 1215, 615}, ButtonLook{bgr(0x00DAA0A0), "imgspace/imgspace16"});
    cmdnieuw2->setAccessibleName(QStringLiteral("nieuwe reeks"));
    cmdnieuw2->hide();
    makeStop(240);
    txtproduct = designBox(this, "txtproduct", {5280, 1440, 1095, 855},
                           BoxLook{white(), bgr(0x00004000), designFont("Arial", 27.75, true), Qt::AlignHCenter});
    makeTableButtons(QStringLiteral("x"), 5640, 6240, kButton);
    cmdnieuw = designButton(this, "cmdnieuw", {1920, 7200, 1215, 615}, ButtonLook{kButton, "imgspace/imgspace18"});
    cmdnieuw->setAccessibleName(QStringLiteral("controle"));

    Image6 = designPicture(this, "Image6", {11040, 7440, 480, 420}, "imgvelm/imgvelm");
    makeRewards(kRewards);
    Line2 = makeLine("Line2", 5880, 7200, 5640, 7800);
    makeCounter(lbltotaal, "lbltotaal", 6360, kBar);
    makeCounter(lblteller, "lblteller", 4440, kBar);
    Shape1 = designShape(this, "Shape1", {0, 5400, 7455, 1575}, ShapeLook{kPanel, kBar, 5});
    lblquotient = makeExerciseLabel("lblquotient", 1320, kPanel);
    lbldeler = makeExerciseLabel("lbldeler", 3240, kPanel);
    lbdeel = makeExerciseLabel("lbdeel", 2280, kPanel, QStringLiteral("x"));
    Line1 = makeLine("Line1", 4800, 1560, 4560, 1920);
    Line1->hide();
    makeMemo(kPanel);
    makeRepeatLabel({7800, 240, 3495, 6855}, kPanel);
    lblgelijk = makeExerciseLabel("lblgelijk", 4200, kPanel, QStringLiteral("="));
    Image1 = designPicture(this, "Image1", {0, 0, 7530, 5280}, "imgtafelbord/imgtafelbordgroen");
    Shape2 = designShape(this, "Shape2", {7680, 120, 3855, 7095}, ShapeLook{kPanel, kBar, 10});
    Shape3 = designShape(this, "Shape3", {3960, 7200, 3495, 615}, ShapeLook{kBar, kBar, 0});

    connect(cmdnieuw2, &Button::clicked, this, &frmmaal4::cmdnieuw2_Click);
    connect(cmdstop, &Button::clicked, this, &frmmaal4::cmdstop_Click);
    connect(txtproduct, &TextBox::clicked, this, &frmmaal4::txtproduct_Click);
    connect(cmdnieuw, &Button::clicked, this, &frmmaal4::cmdnieuw_Click);
}

void frmmaal4::Form_Load()
{
    centreer();
    nulteller();
    cmdnieuw->setVisible(false);
}

// Repeats Form_Load, so each activation of the window recentres it, calls nulteller again and
// hides the check.
void frmmaal4::Form_Activate()
{
    centreer();
    nulteller();
    cmdnieuw->setVisible(false);
}

void frmmaal4::herstart()
{
    setBackColor(oranje());
    lblhulp->setCaption(QString());
    lblhulp->setVisible(false);
    Line1->setVisible(false);
    verbergtafelknoppen();
    lblmemo->setCaption(QString());
    cmdnieuw->setVisible(true);
    txtproduct->setText(QString());
    // The box is re-enabled here because foutExtra locks it after a wrong answer.
    txtproduct->setEnabled(true);
    txtproduct->setFocus(Qt::OtherFocusReason);
}

void frmmaal4::stelvraag()
{
    factor = rnd::range(10, 1);
    // lblquotient shows the factor; with tafel 4 and factor 7 the child must type 28.
    lblquotient->setCaption(num::str(factor));
    product = tafel * factor;
}

// A text that readInt rejects leaves antwoord at 0 and m_answerFits false, so it counts as wrong
// whatever antwoord holds.
bool frmmaal4::isJuist() const { return m_answerFits && antwoord == product; }

QString frmmaal4::omgekeerd() const
{
    return num::str(product) + QStringLiteral(" : ") + num::str(factor) + QStringLiteral(" = ") + num::str(tafel);
}

void frmmaal4::foutExtra() { txtproduct->setEnabled(false); }

void frmmaal4::cmdnieuw_Click()
{
    // The box text is passed through num::emptyAsZero and written back before it is read, so the
    // box shows the same text that is judged.
    txtproduct->setText(num::emptyAsZero(txtproduct->text()));
    // A number outside the 16-bit range is kept in the box and counts as a
    // wrong answer.
    const std::optional<int> typed = num::readInt(txtproduct->text());
    m_answerFits = typed.has_value();
    antwoord = typed.value_or(0);
    // antwoord and m_answerFits are both set before controleer runs; the check is hidden last, so
    // it cannot be clicked again for the same exercise.
    toontafelknoppen();
    controleer();
    eindereeks();
    cmdnieuw->setVisible(false);
}

void frmmaal4::nieuwereeks()
{
    wisbeloning();
    txtproduct->setText(QString());
    lbldeler->setCaption(QString());
    lblquotient->setCaption(QString());
    // herstart shows the check and focuses the box; callers that need the check hidden do so after
    // this call.
    herstart();
    toontafelknoppen();
}

void frmmaal4::cmdnieuw2_Click()
{
    nieuwereeks();
    // Hidden after nieuwereeks because the herstart inside it has just shown the check.
    cmdnieuw->setVisible(false);
    cmdnieuw2->setVisible(false);
    cmdstop->setVisible(false);
}

void frmmaal4::cmdstop_Click()
{
    terugnaarbord(this, [this] {
        nieuwereeks();
        cmdnieuw2->setVisible(false);
    }, ResetOrder::Before, QStringLiteral("frmkiesbasis2"));
}

void frmmaal4::txtproduct_Click() { wisvak(txtproduct); }
