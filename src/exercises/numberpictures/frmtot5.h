#pragma once
// Comparing two groups of figures. START draws two groups of 1 to 9 figures
// and scatters them loose above and below the middle band. The child first
// says which group has more (">" up, "=" or "<" down); the sign shows between
// the two count boxes, on red when the choice was wrong. Then the arrows order
// each group into its number picture, and a count button of that group shows
// the true count in its box, on red from the first wrong count on. CONTROLE
// writes how many more one group has and how many fewer the other ("meer
// als" / "minder als"), or that they are equal, and offers NIEUW and STOP.

#include "common/displays/numberpicture.h"
#include "common/ui/form.h"
#include "common/ui/optionbutton.h"

#include <QList>
#include <memory>
#include <QStringList>

class frmtot5 : public rb::Form
{
    Q_OBJECT
public:
    frmtot5();

    // The options, by the sign they stand for.
    enum Option { Groter = 1, Kleiner = 2, Gelijk = 3 };
    // The sign an option click leaves between the count boxes, and whether it
    // stands on red: a wrong ">" or "<" gives way to the sign that holds.
    struct Teken
    {
        QChar sign;
        bool wrong = false;
    };
    static Teken keuze(Option option, int boven, int onder);
    // The two sentences of CONTROLE, for the upper and the lower group.
    static QStringList zinnen(int boven, int onder);

    std::unique_ptr<rb::NumberPicture> beeld;
    rb::Button *cmdstart = nullptr;
    rb::Button *cmdnieuw = nullptr;
    rb::Button *cmdcontrole = nullptr;
    rb::Button *cmdstop = nullptr;
    rb::Button *cmdpijltop = nullptr;
    rb::Button *cmdpijlneer = nullptr;
    QList<rb::Button *> cmdtop;  // cmd1top .. cmd10top
    QList<rb::Button *> cmdneer; // cmd1neer .. cmd10neer
    rb::OptionButton *Option1 = nullptr; // ">"
    rb::OptionButton *Option3 = nullptr; // "="
    rb::OptionButton *Option2 = nullptr; // "<"
    rb::Label *lblmeer = nullptr;
    rb::Picture *Image1 = nullptr;
    rb::Picture *Image2 = nullptr;
    rb::TextBox *txtmult1 = nullptr;
    rb::TextBox *txtmult2 = nullptr;
    rb::Label *lblgelijk = nullptr;
    rb::Label *lblgroter = nullptr;
    rb::Label *lblkleiner = nullptr;
    rb::Label *lblles1 = nullptr;
    rb::Label *lblles2 = nullptr;
    rb::Picture *Image3 = nullptr;

    int getalboven = 0;
    int getalonder = 0;

    void cmdstart_Click();
    void cmdnieuw_Click();
    void cmdstop_Click();
    void cmdcontrole_Click();
    void cmdpijltop_Click();
    void cmdpijlneer_Click();
    // A count button of value n (1..10) of the upper or the lower group.
    void cmdtop_Click(int n);
    void cmdneer_Click(int n);
    void Option_Click(Option option);
    void wisalles();
    void verbergtelknoppen();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void tel(int n, int count, rb::TextBox *box);
};
