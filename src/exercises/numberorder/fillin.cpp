/*
 * Draws and judges the three blanks of a fill-in exercise and runs the part of the window that
 * both fill-in windows share. toonOpgave stores the drawn blanks in a, b, c, empties their cells
 * and shows their boxes. Each box change runs txtcijfer_Change, which may offer CONTROLE and
 * empties non-numeric text. CONTROLE turns the boxes into BlankAnswer values, judges them with
 * checkBlanks and hands the verdict to toonControle, which adds to the shared counters gemaakt,
 * juist and fout. wire and tabOrderFromStart read the pointers set by the builders and the window,
 * so they must run after them.
 */
#include "exercises/numberorder/fillin.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/ui/design.h"

#include <optional>

using namespace rb;

Blanks drawBlanks(int blankRange)
{
    rnd::randomize();
    Blanks k;
    // Rejection loop: all three are drawn again until a < b < c holds. With the header's range of
    // 0 .. blankRange - 1, blankRange must be at least 3 for the loop to end.
    do {
        k.a = rnd::range(blankRange, 0);
        k.b = rnd::range(blankRange, 0);
        k.c = rnd::range(blankRange, 0);
    } while (!(k.a < k.b && k.b < k.c));
    return k;
}

BlankCheck checkBlanks(const std::array<BlankAnswer, 3> &blanks)
{
    BlankCheck check;
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> typed = num::read(blanks[i].text);
        // Right only when the text reads as a number and equals the cell's number exactly.
        check.right[i] = typed && *typed == blanks[i].number;
        // Wrong counts only boxes in sight. A blank answered right earlier has a hidden box that
        // reads "0"; with a number of 5 it is neither right nor wrong and adds nothing.
        if (check.right[i])
            ++check.rightCount;
        else if (blanks[i].inSight)
            ++check.wrongCount;
    }
    return check;
}

FillInForm::FillInForm(const QString &name, const FillInRules &rules) : Form(name), m_rules(rules) {}

void FillInForm::makeCounters(const double lefts[3], double valueTop, double captionTop)
{
    const LabelLook value{rgb(192, 192, 192), black(), designFont("MS Sans Serif", 24), Qt::AlignHCenter};
    const LabelLook caption{rgb(192, 192, 192), rgb(0, 0, 192), designFont("MS Sans Serif", 9.75, true),
                            Qt::AlignHCenter};
    struct Row
    {
        // Pointers to members let one table row set both the value field and the caption field of
        // a counter.
        Label *FillInForm::*value;
        const char *valueName;
        Label *FillInForm::*caption;
        const char *captionName;
        const char *text;
    };
    const Row rows[] = {{&FillInForm::lblgemaakt, "lblgemaakt", &FillInForm::lblgem, "lblgem", "gemaakt"},
                        {&FillInForm::lbljuist, "lbljuist", &FillInForm::lbljui, "lbljui", "juist"},
                        {&FillInForm::lblfout, "lblfout", &FillInForm::lblfou, "lblfou", "fout"}};
    for (int k = 0; k < 3; ++k)
        this->*rows[k].value = designLabel(this, rows[k].valueName, {lefts[k], valueTop, 975, 615}, value);
    for (int k = 0; k < 3; ++k)
        this->*rows[k].caption = designLabel(this, rows[k].captionName, {lefts[k], captionTop, 975, 495}, caption,
                                             QString::fromLatin1(rows[k].text));
}

void FillInForm::makeCheckRow(double labelLeft, double arrowLeft, double top, double buttonLeft, double buttonTop)
{
    lblcontrole = designLabel(this, "lblcontrole", {labelLeft, top, 1215, 495},
                              LabelLook{white(), rgb(0, 0, 128), designFont("MS Sans Serif", 13.5), Qt::AlignHCenter},
                              QStringLiteral("controle"));
    lblcontrole->hide();
    imgpijlcontrole = designPicture(this, "imgpijlcontrole", {arrowLeft, top, 480, 480}, "imgpijl/imgpijlrechts");
    imgpijlcontrole->hide();
    cmdcontroleer = designButton(this, "cmdcontroleer", {buttonLeft, buttonTop, 1455, 735},
                                 ButtonLook{rgb(255, 128, 0), "imgcontroleer/imgcontroleer", {}, {}, "controleer"});
    cmdcontroleer->hide();
}

void FillInForm::tabOrderFromStart()
{
    // The chain starts at START, so cmdstart must already be set. With no boxes, START leads
    // straight to CONTROLE.
    QWidget *previous = cmdstart;
    for (TextBox *t : std::as_const(txtcijfer)) {
        setTabOrder(previous, t);
        previous = t;
    }
    setTabOrderList({previous, cmdcontroleer, cmdstop});
}

void FillInForm::wire()
{
    for (int i = 0; i < txtcijfer.size(); ++i)
        connect(txtcijfer[i], &QLineEdit::textChanged, this, [this, i] { txtcijfer_Change(i); });
    connect(cmdcontroleer, &Button::clicked, this, &FillInForm::cmdcontroleer_Click);
    connect(cmdstart, &Button::clicked, this, &FillInForm::cmdstart_Click);
    connect(cmdstop, &Button::clicked, this, &FillInForm::cmdstop_Click);
}

void FillInForm::toonCel(int x)
{
    Label *cel = lblcijfer[x];
    cel->setVisible(true);
    cel->setCaption(num::str(getalVan(x)));
    // The font is set again each time the cell is shown, to the rule's cellFontSize.
    cel->setFont(designFont("Arial", m_rules.cellFontSize));
}

void FillInForm::toonTellers()
{
    lblgemaakt->setCaption(num::str(gemaakt));
    lbljuist->setCaption(num::str(juist));
    lblfout->setCaption(num::str(fout));
}

void FillInForm::nulTellers()
{
    gemaakt = 0;
    juist = 0;
    fout = 0;
    toonTellers();
}

void FillInForm::verbergVakken()
{
    for (int i = 0; i < txtcijfer.size(); ++i) {
        txtcijfer[i]->setVisible(false);
        // Hiding comes before emptying. Emptying fires textChanged and so runs txtcijfer_Change
        // for this box.
        txtcijfer[i]->setText(QString());
    }
}

void FillInForm::toonOpgave()
{
    const Blanks k = drawBlanks(m_rules.blankRange);
    a = k.a;
    b = k.b;
    c = k.c;
    // The cells under the blanks lose their numbers, so only the boxes show in those places.
    for (int x : {a, b, c})
        lblcijfer[x]->setCaption(QString());
    for (int x : {a, b, c})
        txtcijfer[x]->setVisible(true);
    txtcijfer[a]->setFocus();
}

void FillInForm::txtcijfer_Change(int i)
{
    // With anyBlankOffersCheck false, typing in box a or b offers nothing; only box c shows the
    // check row.
    const bool offersCheck = m_rules.anyBlankOffersCheck ? (i == a || i == b || i == c) : i == c;
    if (offersCheck) {
        lblcontrole->setVisible(true);
        imgpijlcontrole->setVisible(true);
        cmdcontroleer->setVisible(true);
    }
    // Its own loop position: emptying a box runs this handler again, nested.
    for (int k = 0; k < txtcijfer.size(); ++k)
        if (!txtcijfer[k]->text().isEmpty() && !num::isNumeric(txtcijfer[k]->text()))
            txtcijfer[k]->setText(QString());
    if (m_rules.typingHidesStartStop) {
        cmdstart->setVisible(false);
        cmdstop->setVisible(false);
    }
}

void FillInForm::cmdcontroleer_Click()
{
    const int blanks[3] = {a, b, c};
    // Setting "0" fires a change as well. Hidden boxes that are empty also get "0" here.
    for (int x : blanks)
        if (txtcijfer[x]->text().isEmpty())
            txtcijfer[x]->setText(QStringLiteral("0"));
    std::array<BlankAnswer, 3> answers;
    for (int i = 0; i < 3; ++i)
        answers[i] = {txtcijfer[blanks[i]]->text(), getalVan(blanks[i]), !txtcijfer[blanks[i]]->isHidden()};
    toonControle(checkBlanks(answers));
}

void FillInForm::toonControle(const BlankCheck &check)
{
    const int blanks[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        if (check.right[i]) {
            toonCel(blanks[i]);
            txtcijfer[blanks[i]]->setVisible(false);
        }
    }
    // The hook runs while the blanks' boxes still hold their texts.
    afterJudging();
    for (int x : blanks)
        txtcijfer[x]->setText(QString());
    // For example, 2 right and 1 wrong add 3 to gemaakt, 2 to juist and 1 to fout. Retrying the
    // wrong one right then adds 1 and 1.
    gemaakt += check.rightCount + check.wrongCount;
    juist += check.rightCount;
    fout += check.wrongCount;
    toonTellers();
    // These steps come after the boxes are emptied. Emptying runs txtcijfer_Change, which can show
    // the check row again and, with typingHidesStartStop, hide START and STOP.
    lblcontrole->setVisible(false);
    imgpijlcontrole->setVisible(false);
    cmdcontroleer->setVisible(false);
    cmdstart->setVisible(true);
    cmdstop->setVisible(true);
    // The window's own final step runs last, once START and STOP are visible.
    afterCheck();
}
