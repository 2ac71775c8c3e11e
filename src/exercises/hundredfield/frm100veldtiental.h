#pragma once
// The previous and the next ten of a number. START shows five numbers from
// 11 to 99 (never a ten); the child types the ten below each number into the
// box on its left and the ten above it into the box on its right. CONTROLE
// colours the ten boxes, counts the right ones over 10, shows as many flowers
// and butterflies as there are right boxes and writes a verdict. NIEUW clears
// the window for the next five numbers.

#include "common/ui/form.h"

#include <QList>

class frm100veldtiental : public rb::Form
{
    Q_OBJECT
public:
    frm100veldtiental();

    static constexpr int kBoxes = 10;

    rb::Label *lbltienvoor = nullptr;
    rb::Label *lbltienvolg = nullptr;
    // 0..4 the numbers; 5..9 the expected previous tens, 10..14 the expected
    // next tens (never visible).
    QList<rb::Label *> lblgetal;
    QList<rb::TextBox *> txtinvul; // 0..4 previous tens, 5..9 next tens
    QList<rb::Picture *> imglijnkuiken;
    QList<rb::Picture *> imgbloem;
    QList<rb::Picture *> imgvlinder;
    rb::Label *lblbeloning = nullptr;
    rb::Label *lblteller = nullptr;
    rb::Line *Line1 = nullptr;
    rb::Label *Label1 = nullptr;
    rb::Shape *Shape2 = nullptr;
    rb::Button *cmdstop = nullptr;
    rb::Button *cmdnieuw = nullptr;
    rb::Button *cmdstart = nullptr;
    rb::Button *cmdcontrole = nullptr;
    rb::Picture *Image1 = nullptr;

    int tiental[5] = {};
    int eenheid[5] = {};
    int aantaljuist = 0;
    QString oordeeltekst;

    void cmdstart_Click();
    void cmdcontrole_Click();
    void cmdnieuw_Click();
    void cmdstop_Click();
    void txtinvul_Click(int index);

protected:
    void Form_Load() override;
    void Form_Activate() override;
};
