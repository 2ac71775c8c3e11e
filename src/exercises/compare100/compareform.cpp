/*
 * Judges the chosen relation between the two named numbers through compare::judge with the
 * window's style, keeps the numbers it returns, and shows the verdict, the sign in its colour and,
 * when right, the rewards and explanation. Each window makes the controls and connects them; two
 * hooks let it put its bars and other parts away before STOP returns.
 */
#include "exercises/compare100/compareform.h"

#include "common/displays/tens.h"
#include "common/ui/rewards.h"

using namespace rb;
using rb::compare::Relation;

// The buttons do not exist yet, so the window calls connectCompareButtons after making them.
CompareForm::CompareForm(const QString &formName, compare::Style style) : Form(formName), m_style(style) {}

void CompareForm::connectCompareButtons()
{
    connect(cmdkleiner, &Button::clicked, this, &CompareForm::cmdkleiner_Click);
    connect(cmdgelijk, &Button::clicked, this, &CompareForm::cmdgelijk_Click);
    connect(cmdgroter, &Button::clicked, this, &CompareForm::cmdgroter_Click);
}

void CompareForm::cmdgelijk_Click() { vergelijk(Relation::Equal); }
void CompareForm::cmdgroter_Click() { vergelijk(Relation::Greater); }
void CompareForm::cmdkleiner_Click() { vergelijk(Relation::Less); }

void CompareForm::vergelijk(Relation chosen)
{
    const compare::Judgement j = compare::judge(chosen, txtgetal1->text(), txtgetal2->text(), m_style);
    getal1 = j.getal1;
    getal2 = j.getal2;
    verschil = j.verschil;

    // The verdict, the sign of the relation that holds in its colour; after
    // a right judgement every reward picture and the explanation.
    lblinfo->setCaption(j.verdict);
    // A negative or out-of-range signIndex leaves every sign label as it was.
    if (j.signIndex >= 0 && j.signIndex < lblteken.size()) {
        lblteken[j.signIndex]->setBackColor(j.signColor);
        lblteken[j.signIndex]->setVisible(true);
    }
    if (j.right) {
        for (Picture *p : std::as_const(imgprima))
            p->setVisible(true);
        txtles->setCaption(j.explanation);
    }

    // START appears first and STOP last. The hooks run between them, verbergstaven before
    // naVergelijking.
    cmdkies->setVisible(true);
    verbergvergelijkknoppen();
    verbergstaven();
    lblinfor->setCaption(QString());
    naVergelijking();
    Command1->setVisible(true);
}

void CompareForm::toonbeloning() { beloning = rb::toonbeloning(imgprima); }
void CompareForm::verbergbeloningen() { rb::verbergbeloningen(imgprima); }

void CompareForm::wistekens()
{
    txtgetal1->setText(QString());
    txtgetal2->setText(QString());
    verbergvergelijkknoppen();
    for (Label *l : std::as_const(lblteken))
        l->setBackColor(compare::rightColor());
    for (Label *l : std::as_const(lblteken))
        l->setVisible(false);
}

void CompareForm::toonvergelijkknoppen()
{
    for (Button *b : compareButtons())
        b->setVisible(true);
}

void CompareForm::verbergvergelijkknoppen()
{
    for (Button *b : compareButtons())
        b->setVisible(false);
}
