#pragma once
// The balance: the child picks a number N from 3 to 10 and the two pans of a
// drawn balance get two different numbers of balls below it (now and then N
// on the left pan). The child picks a pan with an arrow, then plus or minus,
// then an amount from 1 to 9, and confirms with "=": equal pans level the
// balance ("prima" on green), unequal ones leave it tilted (" fout" on red);
// either way the equation of the change and the number pictures of the two
// starting values are shown. The balance is three complete drawings (level,
// left pan down, right pan down), each with a bank of ten balls over each
// pan, of which one drawing is shown at a time. STOP works in two steps.

#include "common/ui/form.h"

#include <array>
#include <optional>

class frmweegschaalgelijk : public rb::Form
{
    Q_OBJECT
public:
    frmweegschaalgelijk();

    // The three drawings and the six ball banks (bank b holds imgbol(10b) ..
    // imgbol(10b + 9)).
    enum Tekening { Gelijk = 0, LinksZwaar = 1, RechtsZwaar = 2 };
    // How the balance is drawn for two pan values: the drawing, the sign
    // (none in the level case, which leaves the sign as it was), each pan's
    // bank and how many of its balls show (a whole bank for a value outside
    // 1 .. 10).
    struct Weegbeeld
    {
        Tekening tekening = Gelijk;
        std::optional<QString> teken;
        int bankLinks = 0;
        int bankRechts = 3;
        int ballenLinks = 0;
        int ballenRechts = 0;
    };
    static Weegbeeld weegbeeld(int links, int rechts);

    // The pan values of a new exercise for N, drawn from the random source.
    static std::pair<int, int> trekpannen(int n);

    // What "=" shows for the pans links and rechts after a change of the
    // left pan (kant 1, from oudlinks) or of the right one (kant 2, from
    // oudrechts): equal pans are right. Under the balance the changed pan
    // shows its value before the change and the other pan its value as it
    // is, both as numbers and as number pictures.
    struct Weging
    {
        bool juist = false;
        QColor kleur;  // the verdict panel and the back of lblles
        QString tekst; // lblles: "prima" or " fout"
        int kant = 0;  // 1 or 2 as given; nothing is shown under the balance for another value
        int links = 0; // the values shown under the left and the right pan
        int rechts = 0;
    };
    static Weging weeg(int links, int rechts, int kant, int oudlinks, int oudrechts);

    // The amount buttons come in four sets, in this order.
    enum Set { Lplus = 0, Lmin = 1, Rplus = 2, Rmin = 3 };

    // The scene.
    std::array<QList<QWidget *>, 3> tekening; // the ten lines and posts of each drawing
    QList<rb::Picture *> imgbol;              // 0..59
    QList<rb::Picture *> imgbeeld;            // imgbeeld[k], k = 1 .. 10 (left stack)
    QList<rb::Picture *> imgbeeldb;           // imgbeeldkb, k = 1 .. 10 (right stack)
    rb::Line *lijnnee = nullptr;
    rb::Label *lblnieuw2 = nullptr;
    rb::Label *lblnieuw = nullptr;
    rb::Label *lblgelijk = nullptr;
    rb::Label *lblRverschil = nullptr;
    rb::Label *lblLverschil = nullptr;
    rb::Label *lblles2 = nullptr;
    rb::Label *lblteken = nullptr;
    rb::Label *lblmult1 = nullptr;
    rb::Label *lblmult2 = nullptr;
    rb::Label *lblmult1b = nullptr;
    rb::Label *lblmult2b = nullptr;
    rb::Label *lblles = nullptr;
    rb::Shape *shpjuist = nullptr;
    rb::Shape *Shape1 = nullptr;

    // The buttons.
    QList<rb::Button *> cmd; // cmd[n], n = 3 .. 10
    rb::Button *cmdpijlL = nullptr;
    rb::Button *cmdpijlR = nullptr;
    rb::Button *cmdLplus = nullptr;
    rb::Button *cmdLmin = nullptr;
    rb::Button *cmdRplus = nullptr;
    rb::Button *cmdRmin = nullptr;
    std::array<QList<rb::Button *>, 4> hoeveel; // hoeveel[set][k], k = 1 .. 9
    rb::Button *cmdgelijk = nullptr;
    rb::Button *cmdstop1 = nullptr;
    rb::Button *cmdstop2 = nullptr;

    int links = 0;
    int rechts = 0;
    int oudlinks = 0;
    int oudrechts = 0;
    int kant = 0; // 1 left, 2 right

    // Handlers.
    void cmd_Click(int n);
    void cmdpijlL_Click();
    void cmdpijlR_Click();
    void plusmin_Click(Set set);
    void hoeveel_Click(Set set, int k);
    void cmdgelijk_Click();
    void cmdstop1_Click();
    void cmdstop2_Click();

    // Routines.
    void tekenweegschaal();
    void verbergschalen();
    void toonrechtszwaar();
    void toonlinkszwaar();
    void toongelijkschaal();
    void verbergballen();
    void herstart();
    void verbergbeelden();
    void toonweging(const Weging &w);
    void verberghoeveelknoppen();
    void stopweegschaal();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    QList<rb::Button *> cijfers() const;
    void toonkanteling(Tekening t);
    void toonbeeld(const QList<rb::Picture *> &stack, int value);
};
