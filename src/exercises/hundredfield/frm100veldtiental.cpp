#include "exercises/hundredfield/frm100veldtiental.h"

#include "common/ui/looks.h"
#include "common/rules/numbers.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"
#include "common/rules/random.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frm100veldtiental);

namespace {
const QColor kWindow(79, 142, 82);
const QColor kInk(0, 0, 179);
const QColor kYellow(239, 234, 44);
const QColor kRight(26, 217, 31);
const QColor kWrong(255, 55, 90);

// Reward places (Left, Top) and pictures.
const int kBloem[10][2] = {{6480, 1680}, {3360, 3600}, {7440, 3600}, {6480, 4560}, {7440, 4560},
                           {6480, 5520}, {7440, 5520}, {3360, 2640}, {3360, 4560}, {3360, 1680}};
const int kVlinder[10][2] = {{3360, 5520}, {4200, 5520}, {4200, 1680}, {7440, 1680}, {6480, 3600},
                             {6480, 2640}, {4200, 4560}, {4200, 2640}, {7440, 2640}, {4200, 3600}};
const int kChickLines[6][2] = {{1320, 1920}, {1200, 2880}, {1200, 3840}, {1200, 4800}, {1200, 5760}, {1320, 480}};

} // namespace

frm100veldtiental::frm100veldtiental() : Form(QStringLiteral("frm100veldtiental"))
{
    setCaption(QStringLiteral("Vorige en volgende tiental bepalen "));
    setClientSize(11880, 7935);
    setBackColor(kWindow);

    const QFont heading = italicFont(QStringLiteral("Arial"), 14.25);
    lbltienvoor = styleLabel(make<Label>(QStringLiteral("lbltienvoor"), 1200, 840, 2415, 375), rgb(249, 245, 106), kInk,
                             heading, Qt::AlignHCenter);
    lbltienvoor->setCaption(QStringLiteral("vorige tiental"));
    lbltienvolg = styleLabel(make<Label>(QStringLiteral("lbltienvolg"), 7800, 840, 2415, 375), rgb(249, 245, 106), kInk,
                             heading, Qt::AlignHCenter);
    lbltienvolg->setCaption(QStringLiteral("volgende tiental"));

    const QFont big = designFont(QStringLiteral("Arial"), 26.25);
    for (int k = 0; k < 5; ++k)
        lblgetal.append(styleLabel(make<Label>(QStringLiteral("lblgetal"), k, 5040, 1440 + 960 * k, 1215, 720),
                                   kYellow, kInk, big, Qt::AlignHCenter));
    for (int k = 0; k < kBoxes; ++k) {
        const double left = k < 5 ? 1920 : 8280;
        auto *box = make<TextBox>(QStringLiteral("txtinvul"), k, left, 1440 + 960 * (k % 5), 1215, 720);
        box->setFont(big);
        box->setForeColor(kInk);
        box->setBackColor(white());
        box->setAlignment(Qt::AlignHCenter);
        connect(box, &TextBox::clicked, this, [this, k] { txtinvul_Click(k); });
        txtinvul.append(box);
    }
    for (int k = 5; k < 15; ++k) {
        auto *key = make<Label>(QStringLiteral("lblgetal"), k, k < 10 ? 1920 : 8280, 1560 + 960 * ((k - 5) % 5), 1215,
                                615);
        key->setVisible(false);
        lblgetal.append(key);
    }
    for (int k = 0; k < 6; ++k) {
        auto *line = make<Picture>(QStringLiteral("imglijnkuiken"), k, kChickLines[k][0], kChickLines[k][1], 8730, 285);
        line->setPicture(picture(QStringLiteral("imglijnkuiken"), QStringLiteral("imglijnkuiken")));
        imglijnkuiken.append(line);
    }
    for (int k = 0; k < 10; ++k) {
        auto *p = make<Picture>(QStringLiteral("imgbloem"), k, kBloem[k][0], kBloem[k][1], 480, 480);
        p->setPicture(verrassing('A', k < 9 ? k + 1 : 7));
        p->setVisible(false);
        imgbloem.append(p);
    }
    for (int k = 0; k < 10; ++k) {
        auto *p = make<Picture>(QStringLiteral("imgvlinder"), k, kVlinder[k][0], kVlinder[k][1], 480, 480);
        p->setPicture(verrassing('A', k + 10));
        p->setVisible(false);
        imgvlinder.append(p);
    }
    lblbeloning = styleLabel(make<Label>(QStringLiteral("lblbeloning"), 2280, 120, 7215, 495), kWindow, kYellow,
                             italicFont(QStringLiteral("Arial"), 21.75), Qt::AlignHCenter);
    lblteller = styleLabel(make<Label>(QStringLiteral("lblteller"), 10440, 1560, 975, 735), kWindow, rgb(255, 255, 0),
                           designFont(QStringLiteral("Arial"), 27.75), Qt::AlignHCenter);
    Line1 = make<Line>(QStringLiteral("Line1"), 0, 0, 0, 0);
    Line1->setColor(kYellow);
    Line1->setWidth(5);
    Line1->setPoints(10320, 2400, 11520, 2400);
    Label1 = styleLabel(make<Label>(QStringLiteral("Label1"), 10440, 2520, 975, 735), kWindow, kYellow,
                        designFont(QStringLiteral("Arial"), 27.75), Qt::AlignHCenter);
    Label1->setCaption(QStringLiteral("10"));
    Shape2 = make<Shape>(QStringLiteral("Shape2"), 1200, 6240, 8775, 1455);
    Shape2->setKind(Shape::Kind::RoundedRectangle);
    Shape2->setFillColor(rgb(82, 105, 83));
    Shape2->setBorderColor(rgb(48, 90, 46));
    Shape2->setBorderWidth(4);

    cmdstop = faceButton(make<Button>(QStringLiteral("cmdstop"), 1800, 6600, 1455, 735), rgb(128, 0, 0),
                         picture(QStringLiteral("imgstop"), QStringLiteral("imgstop")));
    cmdstop->setAccessibleName(QStringLiteral("STOP")); // no tooltip: named for assistive technology
    cmdnieuw = faceButton(make<Button>(QStringLiteral("cmdnieuw"), 3915, 6600, 1455, 735), rgb(235, 232, 112),
                          verrassing('A', 11), QStringLiteral("NIEUW"));
    cmdnieuw->setVisible(false);
    cmdstart = faceButton(make<Button>(QStringLiteral("cmdstart"), 5925, 6600, 1455, 735), rgb(192, 0, 192),
                          picture(QStringLiteral("imgstart"), QStringLiteral("imgstart")), QStringLiteral("START"));
    cmdcontrole = faceButton(make<Button>(QStringLiteral("cmdcontrole"), 7920, 6600, 1455, 735), rgb(29, 142, 226),
                             verrassing('A', 6), QStringLiteral("CONTROLE"));
    cmdcontrole->setVisible(false);
    Image1 = make<Picture>(QStringLiteral("Image1"), 11280, 7200, 480, 420);
    Image1->setPicture(picture(QStringLiteral("imgvelm"), QStringLiteral("imgvelm")));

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
    // Empty or non-numeric text counts as "0", and so as wrong.
    for (TextBox *box : std::as_const(txtinvul)) {
        if (box->text().isEmpty()) {
            box->setText(QStringLiteral("0"));
            box->setBackColor(kWrong);
        }
        if (!num::isNumeric(box->text())) {
            box->setText(QStringLiteral("0"));
            box->setBackColor(kWrong);
        }
    }
    // Only the plain digits of the ten are right.
    for (int k = 0; k < kBoxes; ++k) {
        if (txtinvul[k]->text() == lblgetal[k + 5]->caption()) {
            txtinvul[k]->setBackColor(kRight);
            ++aantaljuist;
        } else {
            txtinvul[k]->setBackColor(kWrong);
        }
    }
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
    for (int k = 0; k < kBoxes; ++k) {
        txtinvul[k]->setText(QString());
        txtinvul[k]->setBackColor(white());
        imgvlinder[k]->setVisible(false);
        imgbloem[k]->setVisible(false);
    }
    lblbeloning->setCaption(QStringLiteral("nog eens ?"));
    aantaljuist = 0;
    lblteller->setCaption(QStringLiteral("0"));
    cmdstop->setVisible(true);
    cmdstart->setVisible(true);
    cmdnieuw->setVisible(false);
    for (int k = 0; k < 5; ++k)
        lblgetal[k]->setCaption(QString());
}

void frm100veldtiental::cmdstop_Click()
{
    terugnaarbord(this, [this] { lblbeloning->setCaption(QString()); });
}

void frm100veldtiental::txtinvul_Click(int index) { wisvak(txtinvul.value(index)); }
