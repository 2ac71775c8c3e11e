#include "exercises/hundredfield/frm100veldtiental.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frm100veldtiental);

namespace {
const QColor kWindow(79, 142, 82);
const QColor kInk(0, 0, 179);
const QColor kYellow(239, 234, 44);
const QColor kRight(26, 217, 31);
const QColor kWrong(255, 55, 90);

// A reward picture: where it lies (left, top) and its member of set A.
struct Reward
{
    double left, top;
    int member;
};
const Reward kBloem[10] = {{6480, 1680, 1}, {3360, 3600, 2}, {7440, 3600, 3}, {6480, 4560, 4}, {7440, 4560, 5},
                           {6480, 5520, 6}, {7440, 5520, 7}, {3360, 2640, 8}, {3360, 4560, 9}, {3360, 1680, 7}};
const Reward kVlinder[10] = {{3360, 5520, 10}, {4200, 5520, 11}, {4200, 1680, 12}, {7440, 1680, 13},
                             {6480, 3600, 14}, {6480, 2640, 15}, {4200, 4560, 16}, {4200, 2640, 17},
                             {7440, 2640, 18}, {4200, 3600, 19}};
// The chick lines under the rows (left, top).
const double kChickLines[6][2] = {{1320, 1920}, {1200, 2880}, {1200, 3840}, {1200, 4800}, {1200, 5760}, {1320, 480}};

} // namespace

frm100veldtiental::frm100veldtiental() : Form(QStringLiteral("frm100veldtiental"))
{
    setCaption(QStringLiteral("Vorige en volgende tiental bepalen "));
    setClientSize(11880, 7935);
    setBackColor(kWindow);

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
    for (int k = 0; k < 5; ++k)
        lblgetal.append(designLabel(this, {"lblgetal", k}, {5040, 1440 + 960.0 * k, 1215, 720}, number));
    // The previous tens on the left, the next tens on the right.
    const BoxLook answer{white(), kInk, big, Qt::AlignHCenter};
    for (int k = 0; k < kBoxes; ++k) {
        const double left = k < 5 ? 1920 : 8280;
        TextBox *box = designBox(this, {"txtinvul", k}, {left, 1440 + 960.0 * (k % 5), 1215, 720}, answer);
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
    for (int k = 0; k < 6; ++k)
        imglijnkuiken.append(designPicture(this, {"imglijnkuiken", k},
                                           {kChickLines[k][0], kChickLines[k][1], 8730, 285},
                                           "imglijnkuiken/imglijnkuiken"));
    for (int k = 0; k < 10; ++k) {
        Picture *p = designPicture(this, {"imgbloem", k}, {kBloem[k].left, kBloem[k].top, 480, 480},
                                   verrassingPath('A', kBloem[k].member));
        p->hide();
        imgbloem.append(p);
    }
    for (int k = 0; k < 10; ++k) {
        Picture *p = designPicture(this, {"imgvlinder", k}, {kVlinder[k].left, kVlinder[k].top, 480, 480},
                                   verrassingPath('A', kVlinder[k].member));
        p->hide();
        imgvlinder.append(p);
    }
    lblbeloning = designLabel(this, "lblbeloning", {2280, 120, 7215, 495},
                              LabelLook{kWindow, kYellow, italicFont("Arial", 21.75), Qt::AlignHCenter});
    const QFont counter = designFont("Arial", 27.75);
    lblteller = designLabel(this, "lblteller", {10440, 1560, 975, 735},
                            LabelLook{kWindow, rgb(255, 255, 0), counter, Qt::AlignHCenter});
    Line1 = make<Line>(QStringLiteral("Line1"), 0, 0, 0, 0);
    Line1->setColor(kYellow);
    Line1->setWidth(5);
    Line1->setPoints(10320, 2400, 11520, 2400);
    Label1 = designLabel(this, "Label1", {10440, 2520, 975, 735},
                         LabelLook{kWindow, kYellow, counter, Qt::AlignHCenter}, QStringLiteral("10"));
    Shape2 = designShape(this, "Shape2", {1200, 6240, 8775, 1455},
                         ShapeLook{rgb(82, 105, 83), rgb(48, 90, 46), 4, Shape::Kind::RoundedRectangle});

    struct Command
    {
        Button *frm100veldtiental::*member;
        const char *name;
        Tw at;
        ButtonLook look;
        bool shown;
    };
    const Command commands[] = {
        {&frm100veldtiental::cmdstop, "cmdstop", {1800, 6600, 1455, 735},
         {rgb(128, 0, 0), "imgstop/imgstop"}, true},
        {&frm100veldtiental::cmdnieuw, "cmdnieuw", {3915, 6600, 1455, 735},
         {rgb(235, 232, 112), verrassingPath('A', 11), {}, {}, "NIEUW"}, false},
        {&frm100veldtiental::cmdstart, "cmdstart", {5925, 6600, 1455, 735},
         {rgb(192, 0, 192), "imgstart/imgstart", {}, {}, "START"}, true},
        {&frm100veldtiental::cmdcontrole, "cmdcontrole", {7920, 6600, 1455, 735},
         {rgb(29, 142, 226), verrassingPath('A', 6), {}, {}, "CONTROLE"}, false},
    };
    for (const Command &c : commands) {
        this->*c.member = designButton(this, c.name, c.at, c.look);
        (this->*c.member)->setVisible(c.shown);
    }
    cmdstop->setAccessibleName(QStringLiteral("STOP")); // no tooltip: named for assistive technology
    Image1 = designPicture(this, "Image1", {11280, 7200, 480, 420}, "imgvelm/imgvelm");

    // Row by row: the previous ten before the next ten.
    setTabOrderList({txtinvul[0], txtinvul[5], txtinvul[1], txtinvul[6], txtinvul[2], txtinvul[7], txtinvul[3],
                     txtinvul[8], txtinvul[4], txtinvul[9], cmdstop, cmdnieuw, cmdstart, cmdcontrole});

    connect(cmdstart, &Button::clicked, this, &frm100veldtiental::cmdstart_Click);
    connect(cmdcontrole, &Button::clicked, this, &frm100veldtiental::cmdcontrole_Click);
    connect(cmdnieuw, &Button::clicked, this, &frm100veldtiental::cmdnieuw_Click);
    connect(cmdstop, &Button::clicked, this, &frm100veldtiental::cmdstop_Click);
}

void frm100veldtiental::Form_Load() { centreer(); }

void frm100veldtiental::Form_Activate() { centreer(); }

void frm100veldtiental::cmdstart_Click()
{
    cmdstart->setVisible(false);
    lblbeloning->setCaption(QString());
    cmdstop->setVisible(false);
    aantaljuist = 0;

    rnd::randomize();
    for (int &t : tiental)
        t = rnd::range(9, 1);
    for (int &e : eenheid)
        e = rnd::range(9, 1);
    for (int k = 0; k < 5; ++k) {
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
    QStringList keys;
    for (int k = 0; k < kBoxes; ++k)
        keys.append(lblgetal[k + 5]->caption());
    aantaljuist += controleervakken(txtinvul, keys, kRight, kWrong);
    cmdnieuw->setVisible(true);
    cmdcontrole->setVisible(false);
    lblteller->setCaption(num::str(aantaljuist));
    eindereeks(aantaljuist - 1, {imgbloem, imgvlinder});
    oordeeltekst = oordeel(aantaljuist, kBoxes);
    lblbeloning->setCaption(oordeeltekst);
    cmdnieuw->setFocus();
}

void frm100veldtiental::cmdnieuw_Click()
{
    nieuwereeks({txtinvul, {imgbloem, imgvlinder}, lblbeloning, lblteller, cmdstop, cmdstart, cmdnieuw}, aantaljuist);
    for (int k = 0; k < 5; ++k)
        lblgetal[k]->setCaption(QString());
}

void frm100veldtiental::cmdstop_Click()
{
    terugnaarbord(this, [this] { lblbeloning->setCaption(QString()); });
}

void frm100veldtiental::txtinvul_Click(int index) { wisvak(txtinvul.value(index)); }
