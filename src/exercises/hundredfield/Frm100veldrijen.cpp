#include "exercises/hundredfield/Frm100veldrijen.h"

#include "common/ui/looks.h"
#include "common/rules/numbers.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"
#include "common/rules/random.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(Frm100veldrijen);

namespace {
const QColor kWindow(22, 184, 139);
const QColor kYellow(235, 232, 112);
const QColor kWrong(255, 0, 0);

struct Reward
{
    int left, top, member;
};
const Reward kBloem[15] = {{9240, 840, 2},  {2880, 1080, 7}, {120, 5160, 13}, {5280, 1080, 1}, {8760, 3720, 9},
                           {1320, 1560, 6}, {1200, 5280, 1}, {2640, 5760, 12}, {4080, 5520, 7}, {5640, 5520, 6},
                           {6840, 5640, 11}, {8520, 5280, 5}, {600, 4440, 13}, {9360, 3480, 16}, {8880, 6000, 15}};
const Reward kVlinder[15] = {{8400, 1320, 20}, {10200, 1080, 19}, {360, 3000, 3},   {8760, 240, 18},  {9000, 4440, 4},
                             {4080, 1320, 12}, {7320, 1320, 17},  {10320, 1920, 14}, {10200, 3240, 3}, {6360, 1320, 8},
                             {360, 1920, 15},  {9960, 5280, 10},  {1680, 960, 11},   {360, 840, 18},   {840, 3480, 10}};

} // namespace

Frm100veldrijen::Frm100veldrijen() : Form(QStringLiteral("Frm100veldrijen"))
{
    setCaption(QStringLiteral("Vul een deeltje van het honderdveld in : links - , rechts +, bovenaan -10  onderaan +10"));
    setClientSize(10890, 7935);
    setBackColor(kWindow);

    const QFont big = designFont(QStringLiteral("Arial"), 26.25);
    // The key boxes are made first, so that the answer boxes lie in front.
    for (int k = 0; k < kCells; ++k) {
        auto *key = make<TextBox>(QStringLiteral("txt100rij"), k, 2280 + 1080 * (k % 5), 2640 + 720 * (k / 5), 1095,
                                  735);
        key->setFont(big);
        key->setAlignment(Qt::AlignHCenter);
        key->setBackColor(k == kCentre ? white() : rgb(192, 255, 192));
        key->setVisible(k == kCentre);
        if (k == kCentre) {
            key->setReadOnly(true); // shows N; the check never reads it
            key->setFocusPolicy(Qt::NoFocus);
        }
        txt100rij.append(key);
    }
    for (int k = 0; k < kCells; ++k) {
        auto *box = make<TextBox>(QStringLiteral("txtinvul"), k, 2280 + 1080 * (k % 5), 2640 + 720 * (k / 5), 1095,
                                  735);
        box->setFont(big);
        box->setAlignment(Qt::AlignHCenter);
        box->setBackColor(white());
        if (k == kCentre) {
            box->setVisible(false);
            box->move(-box->width() - 100, -box->height() - 100); // outside the block
        } else {
            connect(box, &TextBox::clicked, this, [this, k] { txtinvul_Click(k); });
        }
        txtinvul.append(box);
    }
    Shape1 = make<Shape>(QStringLiteral("Shape1"), 1680, 2160, 6735, 3135);
    Shape1->setKind(Shape::Kind::RoundedRectangle);
    Shape1->setFillColor(rgb(128, 128, 128));
    Shape1->setBorderWidth(5);
    cmdstop = faceButton(make<Button>(QStringLiteral("cmdstop"), 2160, 6720, 1215, 735), rgb(128, 0, 0),
                         picture(QStringLiteral("imgstop"), QStringLiteral("imgstop")), QStringLiteral("STOP"));
    cmdstart = faceButton(make<Button>(QStringLiteral("cmdstart"), 3680, 6720, 1215, 735), rgb(192, 0, 192),
                          picture(QStringLiteral("imgstart"), QStringLiteral("imgstart")), QStringLiteral("START"));
    cmdnieuw = faceButton(make<Button>(QStringLiteral("cmdnieuw"), 5200, 6720, 1215, 735), kYellow, verrassing('A', 17),
                          QStringLiteral("NIEUW"));
    cmdnieuw->setVisible(false);
    cmdcontrole = faceButton(make<Button>(QStringLiteral("cmdcontrole"), 6720, 6720, 1215, 735), rgb(29, 142, 226),
                             verrassing('A', 1), QStringLiteral("CONTROLE"));
    cmdcontrole->setVisible(false);
    Shape2 = make<Shape>(QStringLiteral("Shape2"), 1800, 6360, 6615, 1455);
    Shape2->setKind(Shape::Kind::RoundedRectangle);
    Shape2->setFillColor(rgb(72, 119, 145));
    Shape2->setBorderColor(rgb(47, 77, 94));
    Shape2->setBorderWidth(4);
    lblbeloning = styleLabel(make<Label>(QStringLiteral("lblbeloning"), 2040, 360, 6375, 495), kWindow,
                             rgb(18, 18, 186), italicFont(QStringLiteral("Arial"), 21.75), Qt::AlignHCenter);
    const QFont counter = designFont(QStringLiteral("Arial"), 27.75);
    lblteller = styleLabel(make<Label>(QStringLiteral("lblteller"), 8880, 1440, 975, 735), kWindow, kYellow, counter,
                           Qt::AlignHCenter);
    Line1 = make<Line>(QStringLiteral("Line1"), 0, 0, 0, 0);
    Line1->setColor(kYellow);
    Line1->setWidth(5);
    Line1->setPoints(8760, 2280, 9960, 2280);
    Label1 = styleLabel(make<Label>(QStringLiteral("Label1"), 8880, 2400, 975, 735), kWindow, kYellow, counter,
                        Qt::AlignHCenter);
    Label1->setCaption(QStringLiteral("14"));
    for (int k = 0; k < kCells; ++k) {
        auto *p = make<Picture>(QStringLiteral("imgbloem"), k, kBloem[k].left, kBloem[k].top, 480, 480);
        p->setPicture(verrassing('A', kBloem[k].member));
        p->setVisible(false);
        imgbloem.append(p);
    }
    for (int k = 0; k < kCells; ++k) {
        auto *p = make<Picture>(QStringLiteral("imgvlinder"), k, kVlinder[k].left, kVlinder[k].top, 480, 480);
        p->setPicture(verrassing('A', kVlinder[k].member));
        p->setVisible(false);
        imgvlinder.append(p);
    }
    Image1 = make<Picture>(QStringLiteral("Image1"), 10200, 7200, 480, 420);
    Image1->setPicture(picture(QStringLiteral("imgvelm"), QStringLiteral("imgvelm")));

    // Row by row from the left; the centre is skipped.
    QWidget *previous = nullptr;
    for (int k = 0; k < kCells; ++k) {
        if (k == kCentre)
            continue;
        if (previous)
            setTabOrder(previous, txtinvul[k]);
        previous = txtinvul[k];
    }
    setTabOrderList({previous, cmdstop, cmdstart, cmdnieuw, cmdcontrole});

    connect(cmdstart, &Button::clicked, this, &Frm100veldrijen::cmdstart_Click);
    connect(cmdcontrole, &Button::clicked, this, &Frm100veldrijen::cmdcontrole_Click);
    connect(cmdnieuw, &Button::clicked, this, &Frm100veldrijen::cmdnieuw_Click);
    connect(cmdstop, &Button::clicked, this, &Frm100veldrijen::cmdstop_Click);
}

int Frm100veldrijen::celgetal(int n, int k) { return n + 10 * (k / 5 - 1) + (k % 5 - 2); }

void Frm100veldrijen::Form_Load()
{
    centreer();
    setBackColor(kWindow);
}

void Frm100veldrijen::Form_Activate()
{
    centreer();
    setBackColor(kWindow);
}

void Frm100veldrijen::cmdstart_Click()
{
    aantaljuist = 0;
    lblteller->setCaption(QStringLiteral("0"));
    rnd::randomize();
    middengetal = rnd::range(99, 1);
    if (middengetal < 13 || middengetal > 87) {
        do
            middengetal = rnd::range(99, 1);
        while (middengetal < 13 || middengetal > 86);
    }
    txt100rij[kCentre]->setText(num::str(middengetal));
    txt100rij[kCentre]->setBackColor(kYellow);
    vulsleutel();
    txtinvul[6]->setFocus();
    for (int k = 0; k < kCells; ++k) {
        txtinvul[k]->setText(QString());
        txtinvul[k]->setBackColor(white());
        imgvlinder[k]->setVisible(false);
        imgbloem[k]->setVisible(false);
    }
    cmdcontrole->setVisible(true);
    cmdstop->setVisible(false);
    cmdstart->setVisible(false);
    lblbeloning->setCaption(QStringLiteral(" welke getallen staan bij ") + QStringLiteral(" ") + num::str(middengetal));
}

void Frm100veldrijen::vulsleutel()
{
    for (int k = 0; k < kCells; ++k)
        txt100rij[k]->setText(num::str(celgetal(middengetal, k)));
}

void Frm100veldrijen::cmdcontrole_Click()
{
    // Empty or non-numeric text counts as "0", and so as wrong.
    for (int k = 0; k < kCells; ++k) {
        if (k == kCentre)
            continue;
        if (txtinvul[k]->text().isEmpty())
            txtinvul[k]->setText(QStringLiteral("0"));
        if (!num::isNumeric(txtinvul[k]->text()))
            txtinvul[k]->setText(QStringLiteral("0"));
    }
    controleerblok();
    lblteller->setCaption(num::str(aantaljuist));
    eindereeks(aantaljuist, {imgbloem, imgvlinder});
    oordeeltekst = oordeel(aantaljuist, kSeries);
    lblbeloning->setCaption(oordeeltekst);
    cmdcontrole->setVisible(false);
    cmdnieuw->setVisible(true);
    cmdnieuw->setFocus();
}

void Frm100veldrijen::controleerblok()
{
    for (int k = 0; k < kCells; ++k) {
        if (k == kCentre)
            continue;
        if (txtinvul[k]->text() == txt100rij[k]->text()) {
            txtinvul[k]->setBackColor(kYellow);
            ++aantaljuist;
        } else {
            txtinvul[k]->setBackColor(kWrong);
        }
    }
}

void Frm100veldrijen::cmdnieuw_Click()
{
    for (int k = 0; k < kCells; ++k) {
        txtinvul[k]->setText(QString());
        txtinvul[k]->setBackColor(white());
        imgvlinder[k]->setVisible(false);
        imgbloem[k]->setVisible(false);
    }
    lblbeloning->setCaption(QStringLiteral("nog eens ?"));
    aantaljuist = 0;
    lblteller->setCaption(QStringLiteral("0"));
    txt100rij[kCentre]->setText(QString());
    cmdstop->setVisible(true);
    cmdstart->setVisible(true);
    cmdnieuw->setVisible(false);
    cmdstart->setFocus();
}

void Frm100veldrijen::cmdstop_Click()
{
    terugnaarbord(this, [this] { lblbeloning->setCaption(QString()); });
}

void Frm100veldrijen::txtinvul_Click(int index)
{
    if (index != kCentre)
        wisvak(txtinvul.value(index));
}
