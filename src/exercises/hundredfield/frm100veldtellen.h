#pragma once
// More and less on the hundred field. Each exercise is a sentence
// "b minder dan a is ?" or "b meer dan a is ?": the cell of a is dark green
// and the child clicks the answer on the numbered field. CONTROLE says
// "prima" or names the clicked number with the step to the answer. After
// ten exercises, butterflies and a verdict. Which kind comes next is drawn
// by showing one of four START buttons that look alike.

#include "common/ui/form.h"
#include "common/displays/hundredfield.h"

class frm100veldtellen : public rb::Form
{
    Q_OBJECT
public:
    frm100veldtellen();

    static constexpr int kSeries = 10;

    // The feedback for a clicked number and the difference answer - clicked.
    static QString fouttekst(int gekozen, int verschil);

    rb::Button *cmdnieuw2 = nullptr;
    rb::Button *cmdcontrole2 = nullptr;
    rb::Button *cmdstart4 = nullptr;
    rb::Button *cmdstart3 = nullptr;
    rb::Button *cmdstart2 = nullptr;
    rb::Button *cmdstart = nullptr;
    rb::Frame *Frame1 = nullptr;
    rb::HundredField *lbl100veld = nullptr;
    rb::Button *cmdcontrole = nullptr;
    rb::Button *cmdnieuw = nullptr;
    rb::Button *cmdstop = nullptr;
    rb::Label *lblinfo2 = nullptr;
    rb::Label *lblmult4 = nullptr;
    rb::Picture *Image1 = nullptr;
    QList<rb::Picture *> imgvlinder;
    rb::Shape *Shape1 = nullptr;
    rb::Label *lblbord2 = nullptr;
    rb::Line *Line1 = nullptr;
    rb::Label *lblaantal = nullptr;
    rb::Label *lblteller = nullptr;
    rb::Label *lblfoutje = nullptr;
    rb::Label *lblop1uitkomst = nullptr;
    rb::Shape *Shape3 = nullptr;
    rb::Label *lblcode1 = nullptr;
    rb::Label *lbluitop1 = nullptr;
    rb::Label *lblop1 = nullptr;

    int getal1 = 0;
    int getal2 = 0;
    int sleutel = 0;
    int soort = 0;
    int gekozengetal = 0;
    int verschil = 0;
    int aantaljuist = 0;
    int aantalgemaakt = 0;
    QString oordeeltekst;

    void cmdstart_Click();
    void cmdstart2_Click();
    void cmdstart3_Click();
    void cmdstart4_Click();
    void lbl100veld_Click(int index);
    void cmdcontrole_Click();
    void cmdcontrole2_Click();
    void cmdnieuw_Click();
    void cmdnieuw2_Click();
    void cmdstop_Click();

    void maakminder();
    void maakmeer();
    void sleutelverschil();
    void sleutelsom();
    void kiesmodus();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void start(int kind, rb::Button *pressed);
    void controle(rb::Button *pressed);
};
