/*
 * Builds the window for the previous-and-next-ten exercise on top of rb::Series and fills in its
 * START and CONTROLE handlers. The constructor lays out five number labels, ten answer boxes and
 * ten hidden key labels. The keys sit in lblgetal right after the five numbers, so lblgetal[5 + k]
 * is always the key for txtinvul[k]. cmdstart_Click draws the numbers and writes their keys.
 * cmdcontrole_Click compares every box with its key and adds the right ones to aantaljuist before
 * toonuitslag shows the result.
 */
#include "exercises/hundredfield/frm100veldtiental.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/ui/design.h"
#include "common/ui/program.h"

using namespace rb;

REKENBORD_FORM(frm100veldtiental);

namespace {
const QColor kWindow(79, 142, 82);
const QColor kInk(0, 0, 179);
const QColor kYellow(239, 234, 44);
const QColor kRight(26, 217, 31);
const QColor kWrong(255, 55, 90);

// The rewards: where each lies (left, top) and its member of set A.
const QList<RewardPlace> kBloem = {{6480, 1680, 1}, {3360, 3600, 2}, {7440, 3600, 3}, {6480, 4560, 4},
                                   {7440, 4560, 5}, {6480, 5520, 6}, {7440, 5520, 7}, {3360, 2640, 8},
                                   {3360, 4560, 9}, {3360, 1680, 7}};
const QList<RewardPlace> kVlinder = {{3360, 5520, 10}, {4200, 5520, 11}, {4200, 1680, 12}, {7440, 1680, 13},
                                     {6480, 3600, 14}, {6480, 2640, 15}, {4200, 4560, 16}, {4200, 2640, 17},
                                     {7440, 2640, 18}, {4200, 3600, 19}};
// The chick lines under the rows (left, top).
const double kChickLines[6][2] = {{1320, 1920}, {1200, 2880}, {1200, 3840}, {1200, 4800}, {1200, 5760}, {1320, 480}};

} // namespace

frm100veldtiental::frm100veldtiental() : Series(QStringLiteral("frm100veldtiental"), kBoxes)
{
    setCaption(QStringLiteral("Vorige en volgende tiental bepalen "));
    setClientSize(11880, 7935);
    setBackColor(kWindow);

    // A pointer-to-member lets one loop create both headings and store each in its own field.
    struct Heading
    {
        Label *frm100veldtiental::*member;
        const char *name;
        Tw at;
        const char *caption;
    };
    const Heading headings[] = {
        {&frm100veldtiental::lbltienvoor, "lbltienvoor", {1200, 840, 2415, 375}, "vorige tiental"},
        {&frm100veldtiental::lbltienvolg, "lbltienvolg", {7800, 840, 2415, 375}, "volgende tiental"},
    };
    const LabelLook heading{rgb(249, 245, 106), kInk, italicFont("Arial", 14.25), Qt::AlignHCenter};
    for (const Heading &h : headings)
        this->*h.member = designLabel(this, h.name, h.at, heading, QString::fromUtf8(h.caption));

    const QFont big = designFont("Arial", 26.25);
    const LabelLook number{kYellow, kInk, big, Qt::AlignHCenter};
    // Row k is 960 twips below row k - 1: k = 0 gives top 1440 and k = 4 gives top 5280.
    for (int k = 0; k < 5; ++k)
        lblgetal.append(designLabel(this, {"lblgetal", k}, {5040, 1440 + 960.0 * k, 1215, 720}, number));
    // The previous tens on the left, the next tens on the right.
    const BoxLook answer{white(), kInk, big, Qt::AlignHCenter};
    // Boxes 0..4 go in the left column at 1920 and boxes 5..9 in the right column at 8280, on the
    // same row as number k % 5; box 7, for example, lies at left 8280, top 3360.
    for (int k = 0; k < kBoxes; ++k) {
        const double left = k < 5 ? 1920 : 8280;
        TextBox *box = designBox(this, {"txtinvul", k}, {left, 1440 + 960.0 * (k % 5), 1215, 720}, answer);
        // k is captured by value, so each box reports its own index.
        connect(box, &TextBox::clicked, this, [this, k] { txtinvul_Click(k); });
        txtinvul.append(box);
    }
    // The keys, under the answer boxes.
    for (int k = 5; k < 15; ++k) {
        const double left = k < 10 ? 1920 : 8280;
        Label *key = designLabel(this, {"lblgetal", k}, {left, 1560 + 960.0 * ((k - 5) % 5), 1215, 615}, LabelLook{});
        key->hide();
        lblgetal.append(key);
    }
    // opgave holds only the five visible numbers, lblgetal[0..4], and none of the keys.
    opgave = lblgetal.mid(0, 5);
    for (int k = 0; k < 6; ++k)
        imglijnkuiken.append(designPicture(this, {"imglijnkuiken", k},
                                           {kChickLines[k][0], kChickLines[k][1], 8730, 285},
                                           "imglijnkuiken/imglijnkuiken"));
    // Flowers and butterflies both take their pictures from set A.
    imgbloem = designRewards(this, "imgbloem", kBloem, verrassingen('A'));
    imgvlinder = designRewards(this, "imgvlinder", kVlinder, verrassingen('A'));
    lblbeloning = designLabel(this, "lblbeloning", {2280, 120, 7215, 495},
                              LabelLook{kWindow, kYellow, italicFont("Arial", 21.75), Qt::AlignHCenter});
    const QFont counter = designFont("Arial", 27.75);
    lblteller = designLabel(this, "lblteller", {10440, 1560, 975, 735},
                            LabelLook{kWindow, rgb(255, 255, 0), counter, Qt::AlignHCenter});
    Line1 = designLine(this, "Line1", 10320, 2400, 11520, 2400, LineLook{kYellow, 5});
    Label1 = designLabel(this, "Label1", {10440, 2520, 975, 735},
                         LabelLook{kWindow, kYellow, counter, Qt::AlignHCenter}, QStringLiteral("10"));
    Shape2 = designShape(this, "Shape2", {1200, 6240, 8775, 1455},
                         ShapeLook{rgb(82, 105, 83), rgb(48, 90, 46), 4, Shape::Kind::RoundedRectangle});

    designButtons(this, {
        {&cmdstop, "cmdstop", {1800, 6600, 1455, 735}, stopLook(rgb(128, 0, 0))},
        {&cmdnieuw, "cmdnieuw", {3915, 6600, 1455, 735},
         {rgb(235, 232, 112), verrassingPath('A', 11), {}, {}, "NIEUW"}, false},
        {&cmdstart, "cmdstart", {5925, 6600, 1455, 735}, startLook(rgb(192, 0, 192), "START")},
        {&cmdcontrole, "cmdcontrole", {7920, 6600, 1455, 735},
         {rgb(29, 142, 226), verrassingPath('A', 6), {}, {}, "CONTROLE"}, false},
    });
    cmdstop->setAccessibleName(QStringLiteral("STOP")); // no tooltip: named for assistive technology
    Image1 = designPicture(this, "Image1", {11280, 7200, 480, 420}, "imgvelm/imgvelm");

    // Row by row: the previous ten before the next ten.
    setTabOrderList({txtinvul[0], txtinvul[5], txtinvul[1], txtinvul[6], txtinvul[2], txtinvul[7], txtinvul[3],
                     txtinvul[8], txtinvul[4], txtinvul[9], cmdstop, cmdnieuw, cmdstart, cmdcontrole});

    // Called last, once every control and field above has been created.
    connectSeries();
}

void frm100veldtiental::Form_Load() { centreer(); }

void frm100veldtiental::Form_Activate() { centreer(); }

void frm100veldtiental::cmdstart_Click()
{
    cmdstart->setVisible(false);
    lblbeloning->setCaption(QString());
    cmdstop->setVisible(false);
    aantaljuist = 0;

    // Each digit comes from rnd::range(9, 1); with tiental 4 and eenheid 7 the number is 47, its
    // previous ten is 40 and its next ten is 50.
    rnd::randomize();
    for (int &t : tiental)
        t = rnd::range(9, 1);
    for (int &e : eenheid)
        e = rnd::range(9, 1);
    for (int k = 0; k < 5; ++k) {
        // Because eenheid is at least 1, the number is never itself a ten; tiental 9 gives a next
        // ten of 100.
        lblgetal[k]->setCaption(num::str(10 * tiental[k] + eenheid[k]));
        lblgetal[5 + k]->setCaption(num::str(10 * tiental[k]));
        lblgetal[10 + k]->setCaption(num::str(10 * tiental[k] + 10));
    }
    txtinvul[0]->setFocus();
    cmdcontrole->setVisible(true);
}

void frm100veldtiental::cmdcontrole_Click()
{
    // Empty or non-numeric text counts as "0", and so as wrong; only the
    // plain digits of the ten are right.
    leegAlsNul(txtinvul, kWrong);
    // keys[k] is lblgetal[k + 5], so it lines up with txtinvul[k]: box 0 checks against the
    // previous ten of number 0, and box 5 checks against its next ten.
    QStringList keys;
    for (int k = 0; k < kBoxes; ++k)
        keys.append(lblgetal[k + 5]->caption());
    // aantaljuist is reset only in cmdstart_Click, so toonuitslag receives the count for this
    // round's ten boxes, from 0 to 10.
    aantaljuist += controleervakken(txtinvul, keys, kRight, kWrong);
    cmdnieuw->setVisible(true);
    cmdcontrole->setVisible(false);
    toonuitslag(aantaljuist);
    cmdnieuw->setFocus();
}

