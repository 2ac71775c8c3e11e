#pragma once
// A series of ten rows on numbers below 100. START draws a given number and a
// sign for every row; the child types a number that makes the row true (a
// smaller one after ">", a larger one after "<") and checks the row with its
// question mark. A right answer writes the two numbers and their difference
// on teal and shows the row's animal; a wrong one writes the true relation on
// red and locks the answer. Each row is judged once per series.

#include "common/ui/form.h"

#include <QList>

class frmmeermin : public rb::Form
{
    Q_OBJECT
public:
    frmmeermin();

    // The verdict of one row.
    struct Oordeel
    {
        enum Kind { Right, Wrong, None } kind = None; // None: the answer equals the given number
        int antwoord = 0;       // the number read from the box
        qint64 verschil = 0;    // written only for a right answer
        bool nul = false;       // the box did not hold a whole number: it gets "0"
        QString caption;
    };
    // The check of a row with given number r and sign code teken (1: ">",
    // 0: "<") for the text typed in its answer box.
    static Oordeel controleer(int r, int teken, const QString &typed);
    // The information text of the panel.
    static QString informatie();

    QList<rb::TextBox *> txtgetal1;
    QList<rb::TextBox *> txtteken;
    QList<rb::TextBox *> txtgetal2;
    QList<rb::Button *> cmdvraag; // cmdvraag1 .. cmdvraag10
    QList<rb::Line *> lijnen;     // Line1 .. Line9
    QList<rb::Label *> lblantwoord;
    QList<rb::Picture *> imggroen;
    rb::Shape *Shape1 = nullptr;
    rb::Picture *Image1 = nullptr;
    rb::Shape *Shape2 = nullptr;
    rb::MultiLineTextBox *txtinfor = nullptr;
    rb::Button *cmdkies = nullptr;
    rb::Button *cmdstop = nullptr;
    rb::Picture *imgvelm = nullptr;

    // Row j = 1..10 is index j - 1.
    int rijgetal[10] = {};
    int rijteken[10] = {};
    int rijantwoord[10] = {};
    qint64 rijverschil[10] = {};

    void cmdkies_Click();
    void cmdstop_Click();
    void txtgetal2_Click(int index);
    // The check button of row index + 1.
    void cmdvraag_Click(int index);
    void toontekens();
    void wisreeks();

protected:
    void Form_Load() override;
    void Form_Activate() override;
};
