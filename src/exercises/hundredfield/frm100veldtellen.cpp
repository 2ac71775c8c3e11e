/*
 * Builds the plus-and-minus exercise on an unnumbered hundred field. kiesmodus shows one of four
 * look-alike START buttons at random: buttons 1 and 2 ask what getal2 less than getal1 is, and
 * buttons 3 and 4 ask what getal2 more than getal1 is. start draws the numbers, keeps the answer
 * as text in the hidden lbluitop1, and numbers and unlocks the field. One click on a cell fills
 * lblop1uitkomst and offers that kind's CONTROLE button; controle judges, counts and ends the
 * series at kSeries, after which NIEUW or NIEUW2 (which also zeroes the counters) lead back to
 * kiesmodus.
 */
#include "exercises/hundredfield/frm100veldtellen.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frm100veldtellen);

namespace {
// The grey of the sum labels; lblop1uitkomst returns to it after a right answer painted it green.
const QColor kSentence(139, 139, 139);
const QColor kPanel(224, 224, 224);
const QColor kDarkGreen(0, 108, 0);
const QColor kCellA(0, 102, 51);
// Marks the cell the child clicked, while getal1's cell keeps kCellA.
const QColor kClicked(255, 106, 34);

// The butterflies: where each lies (left, top) and its member of set C.
const QList<RewardPlace> kVlinder = {
    {11160, 3720, 1}, {8760, 3960, 2},   {10440, 6960, 3}, {11160, 5160, 4}, {9960, 4800, 5},
    {8640, 7080, 6},  {10800, 5880, 7},  {8640, 5760, 8},  {10200, 4200, 9}, {9600, 3600, 10},
    {9480, 6120, 11}, {7560, 4920, 12},  {6840, 6000, 13}, {6480, 6840, 14}, {6600, 3720, 15},
    {6120, 4440, 16}, {7800, 6360, 17},  {7800, 4080, 18}, {9000, 4800, 19}, {6240, 5280, 20}};

// Where a button of the bottom row lies.
Tw knop(double left) { return {left, 7200, 1215, 615}; }
} // namespace

frm100veldtellen::frm100veldtellen() : Form(QStringLiteral("frm100veldtellen"))
{
    setCaption(QStringLiteral("Honderdveld : bewerkingen + en - "));
    setClientSize(11880, 7935);
    setBackColor(rgb(192, 192, 192));

    // The buttons and the frame lie in front in the order the design names
    // them: made last to first, so that the first named ends on top. The
    // four START buttons look alike and lie on one place; so do the two
    // CONTROLE and the two NIEUW buttons.
    const ButtonLook start = startLook(rgb(255, 0, 255), "START");
    // The two CONTROLE buttons share one look, and so do the two NIEUW buttons, so the child
    // cannot tell which kind of sum is running.
    const ButtonLook controle{rgb(182, 252, 105), verrassingPath('C', 8), {}, {}, "CONTROLE"};
    const ButtonLook nieuw{rgb(129, 179, 239), verrassingPath('C', 1), {}, {}, "NIEUW"};
    designButtons(this, {
        {&cmdstop, "cmdstop", knop(360), stopLook(rgb(128, 0, 0), "STOP")},
        {&cmdnieuw, "cmdnieuw", knop(3000), nieuw, false},
        {&cmdcontrole, "cmdcontrole", knop(4320), controle, false},
    });
    Frame1 = designFrame(this, "Frame1", {240, 960, 5175, 5895}, {}, QStringLiteral("100 veld"));
    // start enables the frame and a cell click disables it again, so each exercise gets one chosen
    // cell.
    Frame1->setEnabled(false);
    // The field is made without numbers; start numbers every cell when an exercise begins.
    lbl100veld = HundredField::makeLabelField(Frame1, 120, 960, HundredField::Numbers::None);
    designButtons(this, {
        {&cmdstart, "cmdstart", knop(1680), start, false},
        {&cmdstart2, "cmdstart2", knop(1680), start, false},
        {&cmdstart3, "cmdstart3", knop(1680), start, false},
        {&cmdstart4, "cmdstart4", knop(1680), start, false},
        {&cmdcontrole2, "cmdcontrole2", knop(4320), controle, false},
        {&cmdnieuw2, "cmdnieuw2", knop(3000), nieuw, false},
    });

    lblinfo2 = designLabel(this, "lblinfo2", {240, 120, 11535, 375},
                           LabelLook{kPanel, kDarkGreen, designFont("Arial", 14.25, true), Qt::AlignHCenter},
                           QStringLiteral("10 oefeningen na elkaar maken"));
    // lblmult4 stays hidden; it holds the expected result and later the difference found by
    // controle.
    lblmult4 = designLabel(this, "lblmult4", {7320, 7320, 735, 615}, LabelLook{});
    lblmult4->hide();
    Image1 = designPicture(this, "Image1", {11280, 7440, 480, 420}, "imgvelm/imgvelm");
    // The butterflies are members of reward set C, placed as kVlinder lists them.
    imgvlinder = designRewards(this, "imgvlinder", kVlinder, verrassingen('C'));
    const ShapeLook panel{rgb(214, 214, 214), rgb(141, 141, 141), 4};
    Shape1 = designShape(this, "Shape1", {120, 7080, 5655, 855}, panel);
    lblbord2 = designLabel(this, "lblbord2", {6000, 600, 4455, 735},
                           LabelLook{kSentence, white(), designFont("Arial", 20.25)});
    Line1 = designLine(this, "Line1", 6000, 1440, 11880, 1440, LineLook{kSentence, 5});
    const LabelLook counter{kPanel, kDarkGreen, designFont("Arial", 27.75), Qt::AlignHCenter};
    lblaantal = designLabel(this, "lblaantal", {10680, 1560, 975, 735}, counter);
    lblteller = designLabel(this, "lblteller", {10680, 600, 975, 735}, counter);
    lblfoutje = designLabel(this, "lblfoutje", {6000, 1560, 4455, 735},
                            LabelLook{kPanel, black(), designFont("Arial", 20.25), Qt::AlignHCenter});
    const QFont sentence = designFont("Arial", 23.25);
    lblop1uitkomst = designLabel(this, "lblop1uitkomst", {10680, 2400, 1095, 975},
                                 LabelLook{kSentence, white(), sentence, Qt::AlignHCenter});
    Shape3 = designShape(this, "Shape3", {120, 600, 5655, 6375}, panel);
    lblcode1 = designLabel(this, "lblcode1", {7080, 2400, 3615, 975},
                           LabelLook{kSentence, white(), sentence, Qt::AlignLeft});
    // lbluitop1 stays hidden and holds the key as text, so controle can compare it with the
    // clicked cell's caption.
    lbluitop1 = designLabel(this, "lbluitop1", {6000, 3360, 735, 735}, LabelLook{rgb(255, 255, 192)});
    lbluitop1->hide();
    lblop1 = designLabel(this, "lblop1", {6000, 2400, 1095, 975},
                         LabelLook{kSentence, white(), sentence, Qt::AlignHCenter});

    setTabOrderList({cmdnieuw2, cmdcontrole2, cmdstart4, cmdstart3, cmdstart2, cmdstart, cmdcontrole, cmdnieuw,
                     cmdstop});

    connect(cmdstart, &Button::clicked, this, &frm100veldtellen::cmdstart_Click);
    connect(cmdstart2, &Button::clicked, this, &frm100veldtellen::cmdstart2_Click);
    connect(cmdstart3, &Button::clicked, this, &frm100veldtellen::cmdstart3_Click);
    connect(cmdstart4, &Button::clicked, this, &frm100veldtellen::cmdstart4_Click);
    connect(lbl100veld, &HundredField::clicked, this, &frm100veldtellen::lbl100veld_Click);
    connect(cmdcontrole, &Button::clicked, this, &frm100veldtellen::cmdcontrole_Click);
    connect(cmdcontrole2, &Button::clicked, this, &frm100veldtellen::cmdcontrole2_Click);
    connect(cmdnieuw, &Button::clicked, this, &frm100veldtellen::cmdnieuw_Click);
    connect(cmdnieuw2, &Button::clicked, this, &frm100veldtellen::cmdnieuw2_Click);
    connect(cmdstop, &Button::clicked, this, &frm100veldtellen::cmdstop_Click);
}

// A negative verschil brings its own minus sign from num::str, so only a space is added, while
// zero and positive values get " + "; 38 and -3 give " fout 38 -3", and 32 and 3 give " fout 32 +
// 3".
QString frm100veldtellen::fouttekst(int gekozen, int verschil)
{
    QString text = QStringLiteral(" fout ") + num::str(gekozen);
    if (verschil < 0)
        text += QStringLiteral(" ") + num::str(verschil);
    else
        text += QStringLiteral(" + ") + num::str(verschil);
    return text;
}

void frm100veldtellen::Form_Load()
{
    // Shows the first START button and zeroes both counters; Form_Activate repeats this on every
    // activation.
    centreer();
    cmdstart->setVisible(true);
    aantalgemaakt = 0;
    lblaantal->setCaption(QStringLiteral("0"));
    aantaljuist = 0;
    lblteller->setCaption(QStringLiteral("0"));
}

void frm100veldtellen::Form_Activate() { Form_Load(); }

// START and START2 run kind 1 (less than), START3 and START4 kind 2 (more than); the button is
// passed so that start hides the one that was pressed.
void frm100veldtellen::cmdstart_Click() { start(1, cmdstart); }
void frm100veldtellen::cmdstart2_Click() { start(1, cmdstart2); }
void frm100veldtellen::cmdstart3_Click() { start(2, cmdstart3); }
void frm100veldtellen::cmdstart4_Click() { start(2, cmdstart4); }

// The order of steps matters: the kind is set before the draw and the key, the numbering of all
// cells follows the grey paint, and getal1's cell is painted last as the place to count from.
void frm100veldtellen::start(int kind, Button *pressed)
{
    Frame1->setEnabled(true);
    lbl100veld->paintAll(HundredField::greyColor());
    soort = kind;
    lblop1uitkomst->setCaption(QStringLiteral("?"));
    rnd::randomize();
    if (soort == 1)
        maakminder();
    else
        maakmeer();
    lbl100veld->number(HundredField::Numbers::All);
    lblbord2->setCaption(QStringLiteral("klik juist op het 100 veld"));
    if (soort == 1)
        sleutelverschil();
    else
        sleutelsom();
    lbl100veld->setBackColor(getal1, kCellA);
    pressed->setVisible(false);
    cmdstop->setVisible(false);
}

void frm100veldtellen::maakminder()
{
    rnd::randomize();
    getal1 = rnd::range(99, 1);
    getal2 = rnd::range(99, 1);
    // A first pair is kept when getal1 exceeds getal2; otherwise pairs are redrawn until getal1 -
    // getal2 is at least 2, so the result is 1 to 98, a cell on the field. For 47 and 12 the task
    // reads 12 minder dan 47 is, answer 35.
    if (getal1 - getal2 < 1) {
        do {
            getal1 = rnd::range(99, 1);
            getal2 = rnd::range(99, 1);
        } while (getal1 - getal2 < 2);
    }
    lblop1->setCaption(num::str(getal2));
    lblcode1->setCaption(QStringLiteral(" minder dan ") + num::str(getal1) + QStringLiteral(" is "));
    lblmult4->setCaption(num::str(getal1 - getal2));
}

void frm100veldtellen::maakmeer()
{
    rnd::randomize();
    getal1 = rnd::range(99, 1);
    getal2 = rnd::range(99, 0);
    // A first pair is kept when the sum is at most 99; otherwise pairs are redrawn until it is at
    // most 98. For 40 and 25 the task reads 25 meer dan 40 is, answer 65.
    if (getal1 + getal2 > 99) {
        do {
            getal1 = rnd::range(99, 1);
            getal2 = rnd::range(99, 0);
        } while (getal1 + getal2 > 98);
    }
    lblop1->setCaption(num::str(getal2));
    lblcode1->setCaption(QStringLiteral(" meer dan ") + num::str(getal1) + QStringLiteral(" is "));
    lblmult4->setCaption(num::str(getal1 + getal2));
}

void frm100veldtellen::sleutelverschil()
{
    // The key is kept both as an int and as text in lbluitop1; controle judges by the text.
    sleutel = getal1 - getal2;
    lbluitop1->setCaption(num::str(sleutel));
}

void frm100veldtellen::sleutelsom()
{
    sleutel = getal1 + getal2;
    lbluitop1->setCaption(num::str(sleutel));
}

void frm100veldtellen::lbl100veld_Click(int index)
{
    // The answer label takes the cell's caption, which after start's numbering is the cell's
    // number.
    lblop1uitkomst->setCaption(lbl100veld->caption(index));
    lbl100veld->setBackColor(index, kClicked);
    (soort == 1 ? cmdcontrole : cmdcontrole2)->setVisible(true);
    // gekozengetal falls back to the index when the caption does not read as a number.
    gekozengetal = num::readInt(lbl100veld->caption(index)).value_or(index);
    Frame1->setEnabled(false);
}

void frm100veldtellen::cmdcontrole_Click() { controle(cmdcontrole); }
void frm100veldtellen::cmdcontrole2_Click() { controle(cmdcontrole2); }

void frm100veldtellen::controle(Button *pressed)
{
    // Right or wrong is decided by comparing the two captions as text, both made by num::str; only
    // a right answer raises aantaljuist and turns the answer green.
    if (lblop1uitkomst->caption() == lbluitop1->caption()) {
        lblop1uitkomst->setBackColor(kDarkGreen);
        telgemaakt(aantaljuist, lblteller);
    }
    // verschil is the right result minus the chosen number, so it is negative when the child went
    // too far; answer 35 with 38 chosen gives -3.
    verschil = (soort == 1 ? getal1 - getal2 : getal1 + getal2) - gekozengetal;
    lblmult4->setCaption(num::str(verschil));
    if (verschil == 0) {
        lblfoutje->setCaption(QStringLiteral("prima"));
    } else {
        lblfoutje->setBackColor(rgb(255, 0, 0));
        lblfoutje->setForeColor(white());
        lblfoutje->setCaption(fouttekst(gekozengetal, verschil));
    }
    // aantalgemaakt is raised only at the end of this method, so kSeries - 1 here means the
    // exercise being judged is the last of the series.
    if (aantalgemaakt == kSeries - 1) {
        // The reward count 2 * aantaljuist - 4 rises by two per right answer; ten right gives 16.
        eindereeks(2 * aantaljuist - 4, {imgvlinder});
        cmdnieuw2->setVisible(true);
        lblbord2->setCaption(QString());
        oordeeltekst = oordeel(aantaljuist, kSeries);
        lblbord2->setCaption(oordeeltekst);
    }
    cmdnieuw->setVisible(true);
    pressed->setVisible(false);
    telgemaakt(aantalgemaakt, lblaantal);
}

void frm100veldtellen::kiesmodus()
{
    rnd::randomize();
    // Each START button has a one-in-four chance, so the two kinds come up equally often and the
    // kind of the next exercise stays hidden.
    switch (rnd::range(4, 1)) {
    case 1:
        cmdstart->setVisible(true);
        break;
    case 2:
        cmdstart2->setVisible(true);
        break;
    case 3:
        cmdstart3->setVisible(true);
        break;
    default:
        cmdstart4->setVisible(true);
        break;
    }
}

void frm100veldtellen::cmdnieuw_Click()
{
    lbl100veld->paintAll(HundredField::greyColor());
    verbergbeloning({imgvlinder});
    for (Label *l : {lblop1, lbluitop1, lblop1uitkomst, lblcode1, lblfoutje})
        l->setCaption(QString());
    lblop1uitkomst->setBackColor(kSentence);
    cmdnieuw->setVisible(false);
    // STOP comes back only once a full series has been counted.
    if (aantalgemaakt == kSeries)
        cmdstop->setVisible(true);
    kiesmodus();
    lblfoutje->setBackColor(kPanel);
    lblfoutje->setForeColor(black());
    lblmult4->setCaption(QString());
}

void frm100veldtellen::cmdnieuw2_Click()
{
    // Starts a new series: zeroes both counters and their labels, clears the sentence and offers a
    // random START together with STOP.
    lbl100veld->paintAll(HundredField::greyColor());
    verbergbeloning({imgvlinder});
    cmdnieuw->setVisible(false);
    lblfoutje->setCaption(QStringLiteral("nog eens?"));
    aantalgemaakt = 0;
    lblaantal->setCaption(QStringLiteral("0"));
    aantaljuist = 0;
    lblteller->setCaption(QStringLiteral("0"));
    lblop1->setCaption(QString());
    lblcode1->setCaption(QString());
    lblop1uitkomst->setBackColor(kSentence);
    lblop1uitkomst->setCaption(QString());
    lblbord2->setCaption(QString());
    kiesmodus();
    cmdstop->setVisible(true);
    cmdnieuw2->setVisible(false);
    lblmult4->setCaption(QString());
}

void frm100veldtellen::cmdstop_Click()
{
    terugnaarbord(
        this,
        [this] {
            // The reset greys only getal1's cell; other painted cells keep their colour until the
            // next paintAll.
            lbl100veld->setBackColor(getal1, HundredField::greyColor());
            lblfoutje->setCaption(QString());
            cmdnieuw->setVisible(false);
            cmdnieuw2->setVisible(false);
        },
        ResetOrder::After);
}
