#pragma once
// Filling a block of the hundred field. START shows a number N (13 to 87) in
// the middle of three rows of five boxes; the child types the fourteen
// numbers around it: one less and more to the left and right, ten less in
// the row above and ten more in the row below. CONTROLE colours the boxes,
// counts the right ones over 14, shows one flower and one butterfly more than
// there are right boxes and writes a verdict. NIEUW clears for the next N.
// The answer boxes are txtinvul 0..14 without the centre (7), which stays
// hidden; the key boxes txt100rij lie under them.

#include "common/ui/series.h"

#include <QList>

class Frm100veldrijen : public rb::Series
{
    Q_OBJECT
public:
    Frm100veldrijen();

    static constexpr int kCells = 15;
    static constexpr int kCentre = 7;
    static constexpr int kSeries = 15; // the length of the verdict scale

    // The number that belongs to block cell k (0..14) around n.
    static int celgetal(int n, int k);

    QList<rb::TextBox *> txt100rij; // the key; only the centre (7) is seen
    rb::Shape *Shape1 = nullptr;
    rb::Shape *Shape2 = nullptr;
    rb::Line *Line1 = nullptr;
    rb::Label *Label1 = nullptr;
    rb::Picture *Image1 = nullptr;

    int middengetal = 0;

    void cmdstart_Click() override;
    void cmdcontrole_Click() override;
    void cmdnieuw_Click() override;
    void vulsleutel();
    void controleerblok();
    // The fourteen answer boxes, row by row without the centre.
    QList<rb::TextBox *> antwoordvakken() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
};
