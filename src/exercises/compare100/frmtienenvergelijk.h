#pragma once
// "Twee tientallen vergelijken": two whole tens (10 to 90) are drawn one
// after the other as a column of orange tens bars; the child names each with
// a row of tens buttons "10" to "100", then compares the two with "<", "="
// or ">" and reads the explanation. No series, no score.
//
// Stages: start -> START (cmdkies) -> first number (first row) -> right
// name -> waiting (cmdstart2) -> second number (second row) -> right name ->
// comparison (compare buttons) -> judged (START and STOP again).

#include "exercises/compare100/compareform.h"

#include <QList>

class frmtienenvergelijk : public CompareForm
{
    Q_OBJECT
public:
    frmtienenvergelijk();

    // Fields of the exercise.
    int tiental1 = 0;
    int tiental2 = 0;

    // Controls.
    rb::Button *cmdstart2 = nullptr;
    QList<rb::Button *> eersteRij; // cmd10, Cmd20 ... Cmd100
    QList<rb::Button *> tweedeRij; // cmd10bis ... cmd100bis
    QList<rb::Label *> lblstaaf;

    // Handlers.
    void cmdkies_Click();
    void cmdstart2_Click();
    void Command1_Click();
    void cmd10_Click();
    void Cmd20_Click();
    void Cmd30_Click();
    void Cmd40_Click();
    void Cmd50_Click();
    void Cmd60_Click();
    void Cmd70_Click();
    void Cmd80_Click();
    void Cmd90_Click();
    void Cmd100_Click();
    void cmd10bis_Click();
    void cmd20bis_Click();
    void cmd30bis_Click();
    void cmd40bis_Click();
    void cmd50bis_Click();
    void cmd60bis_Click();
    void cmd70bis_Click();
    void cmd80bis_Click();
    void cmd90bis_Click();
    void cmd100bis_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // A first-row button with k tens; the first button ("10") keeps the
    // answer box's colour on a wrong click and the prompts on a right one.
    void eersteRijKlik(int k);
    void tweedeRijKlik(int k);
    void fout(rb::TextBox *answerBox);

    void toontientallen();
    void toontientallen2();
    void toonkolom(int n);
    void verbergstaven() override;
    void toonknoppenrij1();
    void toonknoppenrij2();
    void verbergknoppenrij1();
    void verbergknoppenrijen();
    static void toonrij(const QList<rb::Button *> &row, bool visible);
};
