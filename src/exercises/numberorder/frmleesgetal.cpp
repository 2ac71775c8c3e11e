/*
 * Runs the number-reading window directly on Form, so it connects its own buttons and keeps its
 * own counters. Each START (cmdkiesgetal) draws gevraagd, writes it into the hidden txtaantalT and
 * shows its word from that text. CONTROLE compares the typed text with gevraagd, colours the box
 * and counts. After the kSeries-th check, reeksklaar shows the rewards and the verdict from
 * leesoordeel. NIEUW and STOP both zero the counters and call herstel; STOP does this inside
 * terugnaarbord.
 */
#include "exercises/numberorder/frmleesgetal.h"

#include "common/rules/numbers.h"
#include "common/rules/numberwords.h"
#include "common/rules/random.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frmleesgetal);

namespace {
const QColor kWindow = rgb(0xF3, 0xF2, 0xBA);
const QColor kBox = rgb(0xFF, 0xC0, 0x80); // the reset colour
const QColor kRight = rgb(0x00, 0xFF, 0x00);
const QColor kWrong = rgb(0xFF, 0x00, 0x00);
const QColor kTeal = rgb(0x00, 0x80, 0x80);
const QColor kGreen = rgb(0x80, 0xFF, 0x80);
const QColor kWordBack = rgb(0xFF, 0xFF, 0x80);
const QColor kWordInk = rgb(0xFF, 0x00, 0x00);

// The butterflies: where each lies (left, top) and which of the four of set
// D it is: 2 light blue, 3 yellow, 4 dark blue, 5 red.
const QList<RewardPlace> kVlinder = {
    {3480, 6000, 2}, {6480, 1680, 2}, {720, 1680, 3},  {5160, 1440, 3}, {8880, 5760, 2},
    {2040, 1920, 2}, {6480, 2520, 3}, {7920, 2640, 2}, {6360, 6000, 3}, {7440, 1680, 4},
    {2160, 5880, 3}, {7440, 5880, 4}, {720, 5880, 4},  {2520, 2640, 4}, {4800, 6000, 5},
    {3240, 1440, 5}, {600, 2400, 5},  {9000, 4680, 5}, {7920, 240, 5},  {240, 720, 4},
};
// The flowers, all member 1 of set D, in two rows of ten.
QList<RewardPlace> bloemen()
{
    // These are ten lefts about 760 apart. Flower k takes lefts[k % 10], with top 3600 for k below
    // 10 and 5160 otherwise, so flower 13 lies at 2880, 5160.
    const double lefts[10] = {600, 1365, 2115, 2880, 3645, 4395, 5160, 5925, 6675, 7440};
    QList<RewardPlace> places;
    for (int k = 0; k < frmleesgetal::kRewards; ++k)
        places.append({lefts[k % 10], k < 10 ? 3600.0 : 5160.0, 1});
    return places;
}
} // namespace

// Form receives only the form name; the counters and the button handling below are this window's
// own.
frmleesgetal::frmleesgetal() : Form(QStringLiteral("frmleesgetal"))
{
    setCaption(QStringLiteral("Getallen lezen en schrijven"));
    setClientSize(9885, 7935);
    setBackColor(kWindow);

    // In the stacking order of the design, topmost first.
    designButtons(this, {
        {&cmdnieuw, "cmdnieuw", {2520, 6840, 1575, 735}, {kGreen, verrassingPath('D', 5), {}, {}, "NIEUW"}, false},
        {&cmdstop, "cmdstop", {600, 6840, 1575, 735}, stopLook(rgb(0x80, 0x00, 0x00), "STOP")},
        {&cmdcontrole, "cmdcontrole", {6360, 6840, 1575, 735}, {rgb(0x00, 0xC0, 0x00), verrassingPath('D', 3)},
         false},
        {&cmdkiesgetal, "cmdkiesgetal", {4440, 6840, 1575, 735}, startLook(rgb(0xC0, 0x00, 0xC0), "START")},
    });
    cmdcontrole->setAccessibleName(QStringLiteral("CONTROLE")); // no tooltip: named for assistive technology

    // The only box the child types into; CONTROLE disables it and START enables it again.
    txttypgetal = designBox(this, "txttypgetal", {3360, 1920, 2535, 1410},
                            BoxLook{kBox, black(), designFont("Arial", 48, true), Qt::AlignHCenter});
    // Holds the asked number as text for toongetalwoord, and stays hidden.
    txtaantalT = designBox(this, "txtaantalT", {8760, 6270, 1095, 780},
                           BoxLook{kBox, black(), designFont("Arial", 21.75, true), Qt::AlignHCenter});
    txtaantalT->setAccessibleName(QStringLiteral("gevraagd getal"));
    txtaantalT->hide();

    Image1 = designPicture(this, "Image1", {9240, 7320, 480, 420}, "imgvelm/imgvelm");
    lblbeloning = designLabel(this, "lblbeloning", {960, 960, 6375, 495},
                              LabelLook{kWindow, black(), italicFont("Arial", 21.75), Qt::AlignHCenter});
    imgkids = designPicture(this, "imgkids", {960, 0, 6120, 855}, "imgkids/imgkids");
    imgkids->hide();
    Shape2 = designShape(this, "Shape2", {120, 6600, 8415, 1215},
                         ShapeLook{rgb(0xC0, 0xC0, 0xC0), black(), 3, Shape::Kind::RoundedRectangle});
    imgvlinder = designRewards(this, "imgvlinder", kVlinder, verrassingen('D'), 240);
    imgbloem = designRewards(this, "imgbloem", bloemen(), verrassingen('D'));
    Line1 = designLine(this, "Line1", 8760, 2160, 9840, 2160, LineLook{rgb(0xE0, 0xE0, 0xE0), 6});
    const LabelLook counter{kTeal, white(), designFont("Arial", 27.75), Qt::AlignHCenter};
    lblteller = designLabel(this, "lblteller", {8760, 960, 1095, 855}, counter);
    lbltotaal = designLabel(this, "lbltotaal", {8760, 2400, 1095, 855}, counter);
    const LabelLook memo{kTeal, white(), designFont("Arial", 14.25), Qt::AlignHCenter};
    lblmemo = designLabel(this, "lblmemo", {8760, 120, 1095, 615}, memo);
    lblmemo2 = designLabel(this, "lblmemo2", {8760, 3360, 1095, 615}, memo, QStringLiteral("juist"));
    lblleesgetal = designLabel(this, "lblleesgetal", {600, 4200, 7335, 855},
                               LabelLook{kWordBack, kWordInk, italicFont("Arial", 26.25), Qt::AlignHCenter});
    Shape4 = designShape(this, "Shape4", {480, 4080, 7575, 1095},
                         ShapeLook{kWordBack, black(), 3, Shape::Kind::RoundedRectangle});
    Label1 = designLabel(this, "Label1", {8760, 120, 1095, 4095}, LabelLook{kTeal});
    Shape1 = designShape(this, "Shape1", {120, 3360, 8415, 2415},
                         ShapeLook{kGreen, black(), 1, Shape::Kind::RoundedRectangle});

    // Tab runs from the answer box to CONTROLE, START, NIEUW and STOP.
    setTabOrderList({txttypgetal, cmdcontrole, cmdkiesgetal, cmdnieuw, cmdstop});

    // Each button and the answer box is connected by hand here, because this window does not use
    // the Series wiring.
    connect(cmdkiesgetal, &Button::clicked, this, &frmleesgetal::cmdkiesgetal_Click);
    connect(cmdcontrole, &Button::clicked, this, &frmleesgetal::cmdcontrole_Click);
    connect(cmdnieuw, &Button::clicked, this, &frmleesgetal::cmdnieuw_Click);
    connect(cmdstop, &Button::clicked, this, &frmleesgetal::cmdstop_Click);
    connect(txttypgetal, &TextBox::clicked, this, &frmleesgetal::txttypgetal_Click);
}

// Ten right answers get their own word, and each count from 9 down to 4 gets a weaker one. Every
// other value falls to the default.
QString frmleesgetal::leesoordeel(int right)
{
    switch (right) {
    case 10:
        return QStringLiteral("dat is super");
    case 9:
        return QStringLiteral("dat is uitstekend");
    case 8:
        return QStringLiteral("dat is prima");
    case 7:
        return QStringLiteral("dat is zeer goed");
    case 6:
        return QStringLiteral("dat is bijna zeer goed");
    case 5:
        return QStringLiteral("dat gaat al aardig");
    case 4:
        return QStringLiteral(" dat is goed");
    default:
        // 0 to 3: a series has ten answers, so no other count occurs.
        return QStringLiteral("je moet nog wat oefenen ");
    }
}

// Both counters and their captions start at zero when the window loads.
void frmleesgetal::Form_Load()
{
    centreer();
    aantaljuist = 0;
    lblteller->setCaption(QStringLiteral("0"));
    aantalgemaakt = 0;
    lbltotaal->setCaption(QStringLiteral("0"));
}

// The word is read from txtaantalT's text, not from gevraagd, so that text must be set first, as
// cmdkiesgetal does.
void frmleesgetal::toongetalwoord()
{
    // Only a whole number from 0 to 100 has a word; anything else leaves the
    // label as it was.
    if (const std::optional<QString> word = woordVanTekst(txtaantalT->text()))
        lblleesgetal->setCaption(*word);
}

void frmleesgetal::cmdkiesgetal_Click()
{
    // CONTROLE replaces START, and STOP is hidden until the series ends.
    cmdcontrole->setVisible(true);
    cmdkiesgetal->setVisible(false);
    cmdstop->setVisible(false);
    // The box is enabled, recoloured and emptied because the previous CONTROLE disabled it and
    // coloured it green or red.
    txttypgetal->setEnabled(true);
    txttypgetal->setBackColor(kBox);
    txttypgetal->setText(QString());
    rnd::randomize();
    // The asked number is drawn with rnd::range(99, 1) and goes to txtaantalT before
    // toongetalwoord reads it.
    gevraagd = rnd::range(99, 1);
    txtaantalT->setText(num::str(gevraagd));
    toongetalwoord();
    txttypgetal->setFocus();
}

void frmleesgetal::cmdcontrole_Click()
{
    // Disabling the box first keeps the checked answer from being changed until the next START.
    txttypgetal->setEnabled(false);
    cmdkiesgetal->setVisible(true);
    cmdcontrole->setVisible(false);
    cmdkiesgetal->setFocus();
    // leegAlsNul runs on the answer box before the comparison, so the comparison sees the text as
    // it leaves it.
    leegAlsNul({txttypgetal});
    // The typed text is compared with the number itself, not with the word that was shown.
    if (isJuistGetal(txttypgetal->text(), gevraagd)) {
        txttypgetal->setBackColor(kRight);
        ++aantaljuist;
        lblteller->setCaption(num::str(aantaljuist));
    } else {
        txttypgetal->setBackColor(kWrong);
    }
    // The test comes after telgemaakt, so the series ends on the check that makes aantalgemaakt
    // equal to kSeries.
    telgemaakt(aantalgemaakt, lbltotaal);
    if (aantalgemaakt == kSeries)
        reeksklaar();
}

void frmleesgetal::reeksklaar()
{
    // START is hidden for good until NIEUW or STOP, which both call herstel.
    cmdkiesgetal->setVisible(false);
    cmdstop->setVisible(true);
    cmdnieuw->setVisible(true);
    // A flower and two butterflies per right answer.
    eindereeks(aantaljuist - 1, {imgbloem});
    eindereeks(2 * aantaljuist - 1, {imgvlinder});
    txttypgetal->setText(QString());
    txttypgetal->setBackColor(kBox);
    lblleesgetal->setCaption(QString());
    cmdnieuw->setFocus();
    lblleesgetal->setCaption(QStringLiteral(" nog eens ? "));
    imgkids->setVisible(true);
    // The verdict is kept in oordeeltekst and also written to lblbeloning.
    oordeeltekst = leesoordeel(aantaljuist);
    lblbeloning->setCaption(oordeeltekst);
}

// What NIEUW and STOP both set back: the counters, the word, the buttons and
// the rewards.
void frmleesgetal::herstel()
{
    lblleesgetal->setCaption(QString());
    lblteller->setCaption(QStringLiteral("0"));
    lbltotaal->setCaption(QStringLiteral("0"));
    cmdstop->setVisible(false);
    cmdnieuw->setVisible(false);
    cmdkiesgetal->setVisible(true);
    // Both reward sets are hidden along with the row of children.
    verbergbeloning({imgbloem, imgvlinder});
    imgkids->setVisible(false);
    lblbeloning->setCaption(QString());
}

void frmleesgetal::cmdnieuw_Click()
{
    // The counts are zeroed here because herstel resets only the captions, not the counters.
    aantalgemaakt = 0;
    aantaljuist = 0;
    txttypgetal->setEnabled(true);
    txttypgetal->setText(QString());
    herstel();
}

void frmleesgetal::cmdstop_Click()
{
    // The same reset as NIEUW, run as the cleanup that terugnaarbord takes.
    terugnaarbord(this, [this] {
        aantalgemaakt = 0;
        aantaljuist = 0;
        txttypgetal->setText(QString());
        herstel();
    });
}

// A click on the answer box hands it to wisvak.
void frmleesgetal::txttypgetal_Click() { wisvak(txttypgetal); }
