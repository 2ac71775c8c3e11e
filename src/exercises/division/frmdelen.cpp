/*
 * Implements the division-by-grouping exercise form. The constructor lays out the controls, hides
 * the ones later steps reveal, and connects the buttons and the product field to their handlers.
 * START numbers the product field. A cell click shows that many loose butterflies and the fitting
 * per-N buttons. A per-N click sorts them into group frames and shows the answer buttons, and an
 * answer updates the counters and the division row. The members product, aantalgroepen and
 * groepsgrootte carry the current exercise from one click to the next, and volgendeOefening is the
 * reset shared by NIEUW, the new-series button and STOP.
 */
#include "exercises/division/frmdelen.h"

#include "common/rules/numbers.h"
#include "common/rules/tables.h"
#include "common/rules/text.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

#include <cmath>

using namespace rb;

REKENBORD_FORM(frmdelen);

namespace {
// Red of the memo labels, lbluitkomst, the division row and both NIEUW buttons.
const QColor kRed = bgr(0x000000C4);
// Green of the counters and Shape2 in their normal state, and of the border of the bottom bar.
const QColor kDarkGreen = bgr(0x00006F00);
// Colour that tellersrood gives the counters and Shape2 after a wrong answer; tellersgroen brings
// back kDarkGreen.
const QColor kPureRed = bgr(0x000000FF);
const QColor kPerGreen = bgr(0x0000E100);

// The loose butterflies in the sorting frame, by index (left, top).
const int kBolPlaces[100][2] = {
    {1680, 600},  {720, 840},   {2760, 2640}, {2520, 960},  {5280, 960},  {2040, 1680}, {480, 2160},
    {3360, 1200}, {4320, 1440}, {3360, 600},  {3600, 2640}, {5280, 2160}, {5040, 1800}, {1200, 480},
    {2280, 2280}, {3960, 1800}, {1560, 3480}, {4440, 3480}, {480, 3600},  {3360, 120},  {3720, 3120},
    {120, 2760},  {120, 2280},  {840, 1920},  {240, 1680},  {1200, 2280}, {2160, 1200}, {3720, 840},
    {2880, 720},  {1680, 1320}, {600, 1320},  {5400, 120},  {5640, 600},  {5880, 120},  {5040, 1320},
    {4200, 720},  {3000, 1200}, {4680, 720},  {2280, 360},  {2160, 720},  {1200, 960},  {1200, 2880},
    {2040, 3480}, {1560, 2520}, {5760, 3000}, {3600, 3600}, {3000, 3240}, {1560, 960},  {480, 2880},
    {1200, 3600}, {4080, 3480}, {3120, 3600}, {4680, 2880}, {3240, 2400}, {2160, 2760}, {3840, 2280},
    {2760, 2160}, {4320, 3120}, {3000, 360},  {3240, 2880}, {840, 3240},  {3960, 1200}, {3000, 1680},
    {3360, 2040}, {1800, 2160}, {4320, 1080}, {5040, 2880}, {5160, 600},  {5760, 1080}, {5640, 2520},
    {4800, 2280}, {5160, 2520}, {4800, 1080}, {2520, 1440}, {2520, 3120}, {3600, 1680}, {4080, 2760},
    {1440, 1800}, {2400, 1920}, {5400, 1680}, {5760, 1440}, {5760, 2040}, {4320, 120},  {2640, 120},
    {360, 840},   {840, 2520},  {120, 3240},  {4440, 2520}, {3840, 240},  {1680, 3000}, {960, 120},
    {1080, 1560}, {1680, 120},  {4200, 2160}, {120, 1200},  {600, 240},   {2520, 3600}, {4560, 1800},
    {4800, 240},  {120, 480},
};

// The dinosaurs of the reward, by index (left, top).
const int kDinoPlaces[20][2] = {
    {720, 3840}, {7560, 3240}, {2040, 3240}, {7320, 5160}, {5640, 2640}, {1200, 2040}, {10920, 5640},
    {5280, 6120}, {9240, 3960}, {360, 120},   {4920, 3720}, {3840, 1560}, {7320, 1920}, {9000, 120},
    {5880, 0},    {480, 6000},  {2880, 6240}, {5640, 4440}, {10440, 2640}, {3120, 120},
};

// Object names of the ten group frames, indexed by group (frameeen is group 0).
const char *const kKaderNames[10] = {"frameeen", "frametwee", "framedrie", "framevier", "framevijf",
                                     "framezes", "framezeven", "frameacht", "framenegen", "frametien"};
// Object names of the per-N buttons, indexed by N - 1, so kPerNames[2] is "cmddrie" for "per 3".
const char *const kPerNames[10] = {"cmdeen", "cmdtwee", "cmddrie", "cmdvier", "cmdvijf",
                                   "cmdzes", "cmdzeven", "cmdacht", "cmdnegen", "cmdtien"};
// Left edges of the per-N buttons, also indexed by N - 1. All ten share one top, so they form a
// single row in the bottom bar.
const int kPerLefts[10] = {240, 1320, 2506, 3639, 4772, 5905, 7080, 8171, 9304, 10440};

// Short form for num::str, used for every number written into a caption.
QString s(int v) { return num::str(v); }
} // namespace

frmdelen::frmdelen() : Form(QStringLiteral("frmdelen"))
{
    setCaption(QStringLiteral("Kijk en deel "));
    setClientSize(11760, 8010);
    setBackColor(bgr(0x00FFD7EB));

    // Buttons and frames lie in front of everything else; among them the one
    // made last lies in front, so they are made from the back of the design
    // to its front: Frameverdeel, frameveld, START, NIEUW, the group frames
    // (frameeen at the back), the per-N buttons ("per 2" at the back, then
    // "per 3" ... "per 10", "per 1"), the answers (cmdlinks1 at the back),
    // STOP and the new-series button.
    Frameverdeel = designFrame(this, "Frameverdeel", {0, 0, 6255, 4215}, FrameLook{bgr(0x00C7C7C7)},
                               QStringLiteral("verdeel "));
    lbluitkomst = designLabel(Frameverdeel, "lbluitkomst", {5040, 3360, 1095, 615},
                              LabelLook{kRed, white(), designFont("Arial", 27.75), Qt::AlignHCenter});
    lbluitkomst->hide();
    for (int i = 0; i < 100; ++i) {
        Picture *p = designPicture(Frameverdeel, {"imgbol", i},
                                   {double(kBolPlaces[i][0]), double(kBolPlaces[i][1]), 240, 240},
                                   "imgbol/imgbolklein");
        p->hide();
        imgbol.append(p);
    }
    Frameverdeel->hide();

    frameveld = designFrame(this, "frameveld", {6240, 0, 5535, 5535}, FrameLook{}, QStringLiteral("productveld"));
    // The field is built with no numbers; captions are only written by toonproductveld on START.
    // Until then a click finds no number and lbl100veld_Click returns early.
    veld = HundredField::makeLabelField(frameveld, 480, 600, HundredField::Numbers::None);
    lblklik = designLabel(frameveld, "lblklik", {480, 240, 4215, 375},
                          LabelLook{frameveld->backColor(), black(), designFont("Arial", 14.25)},
                          QStringLiteral("klik op een getal"));

    cmdstart = designButton(this, "cmdstart", {8040, 7080, 1215, 615}, startLook(bgr(0x00C000C0)));
    cmdstart->setAccessibleName(QStringLiteral("START"));
    cmdnieuw = designButton(this, "cmdnieuw", {6160, 7080, 1215, 615},
                            ButtonLook{kRed, "imgdinokop/imgdinokop"});
    cmdnieuw->setAccessibleName(QStringLiteral("NIEUW"));
    cmdnieuw->hide();

    for (int g = 0; g < 10; ++g) {
        // Two rows of five frames: group g sits in column g / 2 and row g % 2. For example, g = 3
        // lands at left 2040, top 1560.
        Frame *f = designFrame(this, kKaderNames[g], {2040.0 * (g / 2), 720.0 + 840 * (g % 2), 2055, 855},
                               FrameLook{bgr(0x00E0E0E0)});
        for (int k = 0; k < 10; ++k) {
            // Ten slots per frame in pairs, so picture 10 * g + k belongs to frame g. toongroepjes
            // relies on this numbering to light slot k in every frame at once.
            Picture *p = designPicture(f, {"imgbolgroen", 10 * g + k},
                                       {120.0 + 360 * (k / 2), 120.0 + 360 * (k % 2), 240, 240},
                                       "imgbol/imgbolkleingroen");
            p->hide();
            imgbolgroen.append(p);
        }
        f->hide();
        kaders.append(f);
    }

    // Pre-sized with nulls so each button can be stored at index n - 1 even though they are
    // created out of numeric order.
    perknoppen = QList<Button *>(10, nullptr);
    const QFont perFont = designFont("MS Sans Serif", 12);
    // "per 1" comes last so that it is created last and lies in front, as the stacking note above
    // describes.
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}) {
        Button *b = designButton(this, kPerNames[n - 1], {double(kPerLefts[n - 1]), 7080, 975, 615},
                                 ButtonLook{kPerGreen, {}, QStringLiteral("per %1").arg(n), perFont});
        b->hide();
        perknoppen[n - 1] = b;
        connect(b, &Button::clicked, this, [this, n] { cmdper_Click(n); });
    }
    const QFont answerFont = designFont("MS Sans Serif", 12, true);
    for (int k = 1; k <= 10; ++k) {
        // The ten answer buttons run left to right 480 twips apart; button k carries caption k and
        // reports k to cmdlinks_Click.
        Button *b = designButton(this, QStringLiteral("cmdlinks%1").arg(k), {600.0 + 480 * (k - 1), 5040, 495, 495},
                                 ButtonLook{{}, {}, QString::number(k), answerFont});
        b->hide();
        cmdlinks.append(b);
        connect(b, &Button::clicked, this, [this, k] { cmdlinks_Click(k); });
    }
    cmdstop = designButton(this, "cmdstop", {2400, 7080, 1215, 615}, stopLook(bgr(0x00000080), "STOP"));
    cmdnieuw2 = designButton(this, "cmdnieuw2", {4280, 7080, 1215, 615},
                             ButtonLook{kRed, "imgdinokop/imgdinokop"});
    cmdnieuw2->setAccessibleName(QStringLiteral("NIEUW"));
    cmdnieuw2->hide();

    // Labels, pictures, shapes and lines, front first.
    Image1 = designPicture(this, "Image1", {11160, 6360, 480, 420}, "imgvelm/imgvelm");
    imgdino = QList<Picture *>(20, nullptr);
    // Created from index 19 down to 0, following the front-first order noted above. The file name
    // is zero-padded to two digits, so index 0 loads "imgdino/imgdino01".
    for (int i = 19; i >= 0; --i) {
        imgdino[i] = designPicture(this, {"imgdino", i},
                                   {double(kDinoPlaces[i][0]), double(kDinoPlaces[i][1]), 480, 480},
                                   QStringLiteral("imgdino/imgdino%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        imgdino[i]->hide();
    }
    Line2 = designLine(this, "Line2", 9600, 5760, 9120, 6480, LineLook{white(), 5});
    Line1 = designLine(this, "Line1", 3720, 4440, 3600, 4800, LineLook{white(), 5});
    Line1->hide();
    const LabelLook counter{kDarkGreen, white(), designFont("Arial", 27.75), Qt::AlignHCenter};
    lbltotaal = designLabel(this, "lbltotaal", {9600, 5760, 975, 735}, counter);
    lblteller = designLabel(this, "lblteller", {7560, 5760, 975, 735}, counter);
    Shape1 = designShape(this, "Shape1", {120, 6840, 11655, 1095},
                         ShapeLook{bgr(0x00AAFFAA), kDarkGreen, 5, Shape::Kind::RoundedRectangle});
    const LabelLook memo{kRed, white(), designFont("Arial", 14.25), Qt::AlignHCenter};
    lblmemo2 = designLabel(this, "lblmemo2", {600, 5640, 4815, 855}, memo);
    lblmemo2->hide();
    lblmemo = designLabel(this, "lblmemo", {600, 5040, 4815, 615}, memo);
    lblmemo->hide();
    const LabelLook row{kRed, white(), designFont("Arial", 27.75), Qt::AlignHCenter};
    struct Row
    {
        // Pointer to the member that receives the label, so one loop can create all five
        // division-row labels and store each in its own field.
        Label *frmdelen::*member;
        const char *name;
        Tw at;
        const char *caption;
    };
    const Row rows[] = {
        {&frmdelen::lblquotient, "lblquotient", {4080, 4320, 1335, 735}, ""},
        {&frmdelen::lblgelijk, "lblgelijk", {3240, 4320, 855, 735}, "="},
        {&frmdelen::lbldeler, "lbldeler", {2400, 4320, 855, 735}, ""},
        {&frmdelen::lbdeel, "lbdeel", {1560, 4320, 855, 735}, ":"},
        {&frmdelen::lblproduct, "lblproduct", {600, 4320, 975, 735}, ""},
    };
    // Only "=" and ":" get a fixed caption. The product, divisor and quotient labels start empty
    // and are filled by the handlers.
    for (const Row &r : rows)
        this->*r.member = designLabel(this, r.name, r.at, row, QString::fromLatin1(r.caption));
    Shape2 = designShape(this, "Shape2", {7200, 5640, 3495, 975}, ShapeLook{kDarkGreen, black(), 1});

    connect(cmdstart, &Button::clicked, this, &frmdelen::cmdstart_Click);
    connect(cmdnieuw, &Button::clicked, this, &frmdelen::cmdnieuw_Click);
    connect(cmdnieuw2, &Button::clicked, this, &frmdelen::cmdnieuw2_Click);
    connect(cmdstop, &Button::clicked, this, &frmdelen::cmdstop_Click);
    connect(veld, &HundredField::clicked, this, &frmdelen::lbl100veld_Click);
}

// Example: 12 gives {2, 3, 4, 6}. N = 1 is left out because 12 / 1 = 12 exceeds ten groups, and
// any product of 0 or less yields an empty list.
QList<int> frmdelen::groepsgroottes(int product)
{
    QList<int> sizes;
    for (int n = 1; n <= 10; ++n)
        if (product > 0 && product % n == 0 && product / n <= 10)
            sizes.append(n);
    return sizes;
}

QString frmdelen::vraag(int groepsgrootte, int product)
{
    return lines({QStringLiteral("hoeveel keer ") + s(groepsgrootte) + QStringLiteral(" in ") + s(product)
                      + QStringLiteral(" ? "),
                  QStringLiteral("hoeveel maal ") + s(groepsgrootte) + QStringLiteral(" in ") + s(product)
                      + QStringLiteral(" ? ")});
}

QString frmdelen::feit(int product, int aantalgroepen, int groepsgrootte)
{
    return s(product) + QStringLiteral(" = ") + s(aantalgroepen) + QStringLiteral(" x ") + s(groepsgrootte);
}

frmdelen::Antwoord frmdelen::antwoord(int k, int product, int aantalgroepen, int groepsgrootte)
{
    Antwoord a;
    // Right only when k equals the number of groups. Example: product 12 in groups of 3 makes
    // aantalgroepen 4, so k = 4 is right, with the fact "12 = 4 x 3".
    a.juist = k == aantalgroepen;
    a.deler = s(k);
    a.feit = feit(product, aantalgroepen, groepsgrootte);
    a.oordeeltekst = lines({a.juist ? QStringLiteral("JUIST ") : QStringLiteral("FOUT "),
                            QStringLiteral(" je ziet ") + s(aantalgroepen) + QStringLiteral(" groepjes van ")
                                + s(groepsgrootte)});
    return a;
}

void frmdelen::nulTellers()
{
    aantaljuist = 0;
    aantalgemaakt = 0;
    lblteller->setCaption(s(aantaljuist));
    lbltotaal->setCaption(s(aantalgemaakt));
}

// Both load and every activation re-centre the form and zero the counters, so a series always
// restarts when the form comes back.
void frmdelen::Form_Load()
{
    centreer();
    nulTellers();
}

void frmdelen::Form_Activate()
{
    centreer();
    nulTellers();
}

void frmdelen::cmdstart_Click()
{
    toonproductveld();
    Frameverdeel->setVisible(true);
    frameveld->setVisible(true);
    cmdstart->setVisible(false);
    cmdstop->setVisible(false);
}

void frmdelen::toonproductveld()
{
    // Table products get their number as caption. Every non-product cell is disabled so it cannot
    // be clicked.
    for (int n : tafels::tafelproducten())
        veld->setCaption(n, s(n));
    for (int n : tafels::nietproducten())
        veld->cell(n)->setEnabled(false);
}

void frmdelen::lbl100veld_Click(int index)
{
    // A cell without a number (the whole field before the first START)
    // offers nothing to divide.
    const std::optional<int> number = num::readInt(veld->caption(index), 0, 100);
    if (!number)
        return;
    Frameverdeel->setVisible(true);
    // The clicked cell's caption is copied into both the sorting frame's result label and the
    // product slot of the division row.
    lbluitkomst->setCaption(veld->caption(index));
    lblproduct->setCaption(veld->caption(index));
    product = *number;
    frameveld->setVisible(false);
    lbluitkomst->setVisible(true);
    // Shows butterflies 0 to product - 1; with product at most 100, this stays within the 100
    // pictures of imgbol.
    for (int i = 0; i < product; ++i)
        imgbol[i]->setVisible(true);
    // Cell index 0 offers no group sizes (groepsgroottes returns nothing for 0). NIEUW is
    // therefore the only way onward.
    if (index == 0) {
        lblmemo->setVisible(true);
        lblmemo->setCaption(QStringLiteral(" 0 is niet deelbaar"));
        // Nothing can be divided: NIEUW leads back to the product field.
        cmdnieuw->setVisible(true);
    }
    // The group sizes come from the cell index, not from the number parsed from its caption.
    for (int n : groepsgroottes(index))
        perKnop(n)->setVisible(true);
}

void frmdelen::toongroepjes(int n)
{
    // Lights slot k for k < n in all ten frames. Only the frames cmdper_Click makes visible
    // actually show them, which gives exactly product butterflies.
    for (int k = 0; k < n; ++k)
        for (int f = 0; f < 10; ++f)
            imgbolgroen[10 * f + k]->setVisible(true);
}

void frmdelen::cmdper_Click(int n)
{
    Frameverdeel->setVisible(false);
    verbergverdeelknoppen();
    toongroepjes(n);
    toonantwoordknoppen(cmdlinks);
    // The quotient slot of the division row shows the group size N. The child's answer fills the
    // divisor slot, so 12 : 4 = 3 reads as product : groups = size.
    lblquotient->setCaption(s(n));
    // With the sizes offered by groepsgroottes the division is exact. For example, 12 per 3 gives
    // 4 groups.
    aantalgroepen = num::roundToInt(double(product) / n);
    groepsgrootte = n;
    lblmemo2->setVisible(true);
    lblmemo2->setCaption(vraag(n, product));
    // Finds the k with k * n = product and shows frames 0 to k - 1. For 12 per 3 that is k = 4,
    // i.e. frames frameeen to framevier.
    for (int k = 1; k <= 10; ++k)
        if (product == k * n)
            for (int f = 0; f < k; ++f)
                kaders[f]->setVisible(true);
}

void frmdelen::cmdlinks_Click(int k) { toonantwoord(antwoord(k, product, aantalgroepen, groepsgrootte)); }

void frmdelen::toonantwoord(const Antwoord &a)
{
    // Every answer counts as given; only a right one raises aantaljuist.
    aantalgemaakt += 1;
    lbltotaal->setCaption(s(aantalgemaakt));
    if (a.juist)
        aantaljuist += 1;
    lblteller->setCaption(s(aantaljuist));
    lbldeler->setCaption(a.deler);
    verbergantwoordknoppen(cmdlinks);
    lblmemo->setCaption(a.feit);
    cmdnieuw->setVisible(true);
    lblmemo2->setVisible(true);
    lblmemo2->setCaption(a.oordeeltekst);
    // A wrong answer shows Line1 over the division row and turns the counters red until NIEUW or a
    // new series resets them.
    if (!a.juist) {
        Line1->setVisible(true);
        tellersrood();
    }
    // Called after every answer, but it only acts once aantalgemaakt reaches exactly 20.
    sluitReeks();
}

void frmdelen::sluitReeks()
{
    if (aantalgemaakt != 20)
        return;
    Frameverdeel->setVisible(false);
    frameveld->setVisible(false);
    verbergkaders();
    // Passes the number of right answers less one along with the dinosaur pictures. For example,
    // 15 right passes 14.
    eindereeks(aantaljuist - 1, {imgdino});
    cmdnieuw2->setVisible(true);
    // NIEUW is hidden so that only the new-series button and STOP lead on from the reward.
    cmdnieuw->setVisible(false);
    cmdstop->setVisible(true);
    for (Label *l : {lblmemo2, lblmemo, lblproduct, lbldeler, lblquotient})
        l->setCaption(QString());
    lblmemo->setVisible(false);
    lblmemo2->setVisible(false);
}

void frmdelen::volgendeOefening()
{
    verbergkaders();
    for (int i = 0; i < 100; ++i) {
        imgbol[i]->setVisible(false);
        imgbolgroen[i]->setVisible(false);
    }
    lblmemo2->setVisible(false);
    lblmemo2->setCaption(QString());
    Line1->setVisible(false);
    // verbergverdeelknoppen also shows lblmemo, so lblmemo must be hidden after this call, as
    // happens a few steps later.
    verbergverdeelknoppen();
    Frameverdeel->setVisible(false);
    lbluitkomst->setVisible(false);
    // The product field returns while the sorting frame and its result label are hidden, ready for
    // the next cell click.
    frameveld->setVisible(true);
    lblmemo->setVisible(false);
    for (Label *l : {lblproduct, lbldeler, lblquotient})
        l->setCaption(QString());
    cmdnieuw->setVisible(false);
}

void frmdelen::cmdnieuw_Click()
{
    // Clears the product before the reset. The counters are only recoloured green, not zeroed, so
    // the series continues.
    product = 0;
    volgendeOefening();
    tellersgroen();
}

void frmdelen::cmdnieuw2_Click()
{
    for (Picture *p : imgdino)
        p->setVisible(false);
    volgendeOefening();
    // Unlike NIEUW, the new-series button zeroes the counters and starts a fresh series of twenty.
    nulTellers();
    cmdnieuw2->setVisible(false);
    tellersgroen();
}

void frmdelen::cmdstop_Click()
{
    // Leaves for "frmkiesbasis2" and hands over the lambda that restores this form. The lambda
    // runs the shared reset, zeroes the counters, and then shows NIEUW again after
    // volgendeOefening has hidden it.
    terugnaarbord(
        this,
        [this] {
            for (Picture *p : imgdino)
                p->setVisible(false);
            lblmemo->setCaption(QString());
            volgendeOefening();
            nulTellers();
            cmdstop->setVisible(false);
            cmdnieuw2->setVisible(false);
            cmdnieuw->setVisible(true);
            tellersgroen();
        },
        ResetOrder::Before, QStringLiteral("frmkiesbasis2"));
}

void frmdelen::verbergkaders()
{
    for (Frame *f : kaders)
        f->setVisible(false);
}

void frmdelen::verbergverdeelknoppen()
{
    for (Button *b : perknoppen)
        b->setVisible(false);
    // Shows lblmemo (empty until an answer) so that toonantwoord can write the fact into it
    // without showing it again.
    lblmemo->setVisible(true);
}

void frmdelen::tellersrood()
{
    // The labels' backgrounds and both the fill and border of Shape2 change together, so the
    // counter block turns one colour.
    lblteller->setBackColor(kPureRed);
    lbltotaal->setBackColor(kPureRed);
    Shape2->setFillColor(kPureRed);
    Shape2->setBorderColor(kPureRed);
}

void frmdelen::tellersgroen()
{
    lblteller->setBackColor(kDarkGreen);
    lbltotaal->setBackColor(kDarkGreen);
    Shape2->setFillColor(kDarkGreen);
    Shape2->setBorderColor(kDarkGreen);
}
