#pragma once
// The previous and the next ten of a number. START shows five numbers from
// 11 to 99 (never a ten); the child types the ten below each number into the
// box on its left and the ten above it into the box on its right. CONTROLE
// colours the ten boxes, counts the right ones over 10, shows as many flowers
// and butterflies as there are right boxes and writes a verdict. NIEUW clears
// the window for the next five numbers. Answer boxes 0..4 take the previous
// tens, 5..9 the next tens.

#include "common/ui/series.h"

#include <QList>

class frm100veldtiental : public rb::Series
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
    QList<rb::Picture *> imglijnkuiken;
    rb::Line *Line1 = nullptr;
    rb::Label *Label1 = nullptr;
    rb::Shape *Shape2 = nullptr;
    rb::Picture *Image1 = nullptr;

    int tiental[5] = {};
    int eenheid[5] = {};

    void cmdstart_Click() override;
    void cmdcontrole_Click() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
};
