#pragma once
// "Twee getallen TE vergelijken": two tens-and-units numbers are drawn one
// after the other as tens bars above a row of unit cells; the child types
// each into an answer box and checks it, then compares the two with "<",
// "=" or ">" and reads the explanation. A number named wrong is thrown away
// and a new one is drawn; a first number named right stays. No score.
//
// Stages: start -> START (cmdkies) -> first number (typed, cmd10 checks) ->
// first named (cmdstart2) or first wrong (START again) -> second number
// (typed, Cmd20 checks) -> comparison or second wrong (cmdstart2 again) ->
// judged (START and STOP again).

#include "exercises/compare100/comparison.h"
#include "common/ui/form.h"

#include <QList>

class frmeenentienenvergelijk : public rb::Form
{
    Q_OBJECT
public:
    frmeenentienenvergelijk();

    // Fields of the exercise; 0 until the first draw.
    int tiental1 = 0;
    int eenheid1 = 0;
    int som1 = 0;
    int tiental2 = 0;
    int eenheid2 = 0;
    int som2 = 0;
    int getal1 = 0;
    int getal2 = 0;
    int verschil = 0;
    int beloning = 0;

    // Controls.
    rb::Button *Command1 = nullptr;
    rb::Button *Cmd20 = nullptr; // checks the second number
    rb::Button *cmd10 = nullptr; // checks the first number
    rb::Button *cmdkleiner = nullptr;
    rb::Button *cmdgroter = nullptr;
    rb::Button *cmdgelijk = nullptr;
    rb::TextBox *txtgetal2 = nullptr;
    rb::TextBox *txtgetal1 = nullptr;
    rb::TextBox *txtaantelT = nullptr;
    rb::Button *cmdkies = nullptr;
    rb::TextBox *txtaantalT = nullptr;
    rb::Button *cmdstart2 = nullptr;
    rb::Label *txtles = nullptr;
    rb::Label *lblsom2 = nullptr; // the drawn second number as text, never shown
    QList<rb::Label *> lblstaaf1;  // unit cells
    rb::Label *lbl10klik = nullptr;
    rb::Label *lblinfor = nullptr;
    rb::Label *lblinfo = nullptr;
    QList<rb::Label *> lblteken;
    QList<rb::Label *> lblstaaf; // tens bars
    QList<rb::Picture *> imgprima;
    rb::Label *lblsom1 = nullptr; // the drawn first number as text, never shown

    // Handlers.
    void cmdkies_Click();
    void cmdstart2_Click();
    void cmd10_Click();
    void Cmd20_Click();
    void txtaantalT_Change();
    void txtaantelT_Change();
    void txtaantalT_Click();
    void txtaantelT_Click();
    void cmdgelijk_Click();
    void cmdgroter_Click();
    void cmdkleiner_Click();
    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void vergelijk(rb::compare::Relation chosen);

    void toontientallen();
    void toontientallen2();
    void tooneenheden();
    void tooneenheden2();
    void verbergstaven();
    void verbergeenheden();
    void toonbeloning();
    void verbergbeloningen();
    void wistekens();
    void toonvergelijkknoppen();
    void verbergvergelijkknoppen();
};
