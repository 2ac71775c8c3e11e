/*
 * Runs the "Twee tientallen vergelijken" window, where each number is a whole number of tens.
 * START draws tiental1 and shows it as a column of bars, and the child names it by clicking one
 * button of a row captioned 10 to 100. eersteRijKlik() and tweedeRijKlik() hold the checks. A
 * wrong click shows "FOUT zoek verder" and leaves the row up for another try. A right one writes
 * the tens into the answer box and into txtgetal1 or txtgetal2. Of eersteRij and tweedeRij at most
 * one is shown at a time, and after the second number both go and the comparison buttons come up.
 */
#include "exercises/compare100/frmtienenvergelijk.h"

#include "common/ui/fonts.h"
#include "common/ui/design.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"
#include "common/rules/random.h"
#include "common/ui/series.h"
#include "common/displays/tens.h"
#include "common/ui/rewards.h"
#include "common/rules/text.h"

using namespace rb;
using rb::compare::Relation;

REKENBORD_FORM(frmtienenvergelijk);

namespace {

const QColor kBox = bgr(0x0080C0FF);    // answer and number boxes, light orange
const QColor kWrong = bgr(0x000000FF);  // an answer box after a wrong name
const QColor kOrange = bgr(0x000080FF); // the labels of the prompts

} // namespace

// Style::Tens gives this window's explanations the "Het verschil is d" wording.
frmtienenvergelijk::frmtienenvergelijk() : CompareForm(QStringLiteral("frmtienenvergelijk"), compare::Style::Tens)
{
    // Opens in the middle of the screen the first time; later showings find
    // it where it was.
    setStartCentred(true);
    setCaption(QStringLiteral("Twee tientallen vergelijken"));
    setBackColor(bgr(0x00C4CACE));
    setClientSize(11025, 6825);

    // Labels and pictures, front first; the panels lie beneath them all.
    const LabelLook sign{compare::rightColor(), black(), designFont("Arial", 36), Qt::AlignHCenter};
    struct Sign
    {
        const char *caption;
        double left;
    };
    const Sign signs[] = {{"=", 3240}, {"<", 3180}, {">", 3240}};
    // Appended in order, so lblteken[i] is the label for Relation value i: "=", "<", ">".
    for (int i = 0; i < 3; ++i) {
        lblteken.append(designLabel(this, {"lblteken", i}, {signs[i].left, 5760, 1575, 810}, sign,
                                    QString::fromLatin1(signs[i].caption)));
        lblteken.last()->hide();
    }
    lblstaaf = makeTensBars(this, QStringLiteral("lblstaaf"), 10, 960, 360, 4455, 255, 360);

    lblinfo = designLabel(this, "lblinfo", {480, 4560, 7335, 735},
                          {kBox, bgr(0x00C00000), italicFont("Arial", 21.75, true), Qt::AlignHCenter});
    lblinfo->hide();
    const LabelLook prompt{kOrange, white(), designFont("MS Sans Serif", 9.75), Qt::AlignHCenter};
    lblinfor = designLabel(this, "lblinfor", {6360, 120, 1335, 375}, prompt);
    lbl10klik = designLabel(this, "lbl10klik", {6360, 3840, 1455, 375}, prompt, QStringLiteral("hoeveel ?"));
    lbl10klik->hide();
    txtles = designLabel(this, "txtles", {7920, 120, 3015, 4095},
                         {bgr(0x00008000), white(), designFont("MS Sans Serif", 13.5), Qt::AlignHCenter});

    imgprima = makeRewardPictures(this, QStringLiteral("imgprima"),
                                  {{6360, 1920}, {6360, 1440}, {6360, 2400}, {7200, 1920}, {7200, 2400}, {7200, 1440}},
                                  {5, 7, 11, 6, 10, 8});

    struct Pointer
    {
        const char *name;
        Tw at;
        const char *picture;
    };
    const Pointer pointers[] = {
        {"imgpijlL", {480, 1920, 225, 345}, "imgpijlpunt/imgpijlpuntrechts"},
        {"imgpijlR", {5640, 1920, 225, 360}, "imgpijlpunt/imgpijlpuntlinks"},
        {"Image1", {5520, 360, 345, 225}, "imgpijlpunt/imgpijlpuntop"},
        {"Image2", {480, 360, 345, 225}, "imgpijlpunt/imgpijlpuntop"},
        {"Image3", {5520, 3600, 345, 225}, "imgpijlpunt/imgpijlpuntneer"},
        {"Image4", {480, 3600, 345, 225}, "imgpijlpunt/imgpijlpuntneer"},
        {"Image5", {8400, 4560, 2250, 1230}, "imgvelm/imgvelmgroot"},
        {"Image6", {7320, 6240, 480, 420}, "imgvelm/imgvelm"},
    };
    for (const Pointer &p : pointers)
        designPicture(this, p.name, p.at, QString::fromLatin1(p.picture));

    designShape(this, "Shape2", {840, 240, 4695, 3735}, ShapeLook{QColor(), black(), 1});
    struct Panel
    {
        const char *name;
        Tw at;
        QColor fill;
    };
    const Panel panels[] = {
        {"Shape1", {360, 120, 5895, 3975}, bgr(0x00E0E0E0)},
        {"Shape3", {360, 4320, 7575, 1215}, kOrange},
        {"Shape4", {240, 5640, 7695, 1095}, bgr(0x000000C0)},
        {"Shape5", {8040, 4320, 2895, 2415}, white()},
    };
    // All four panels share line colour, width and rounded shape; only the fill differs.
    for (const Panel &p : panels)
        designShape(this, p.name, p.at, ShapeLook{p.fill, bgr(0x00404080), 5, Shape::Kind::RoundedRectangle});

    // Buttons and text boxes.
    cmdkies = designButton(this, "cmdkies", {6360, 3000, 1455, 735}, startLook(bgr(0x00800080)));
    cmdstart2 = designButton(this, "cmdstart2", {6360, 3000, 1455, 735}, startLook(bgr(0x00FFC0FF)));
    cmdstart2->hide();
    Command1 = designButton(this, "Command1", {8640, 5880, 1815, 735}, stopLook(bgr(0x00000080)));
    Command1->setAccessibleName(QStringLiteral("STOP")); // no tooltip: named for assistive technology

    const ButtonLook row{QColor(), QString(), QString(), italicFont("Arial", 12, true)};
    const QStringList firstNames{"cmd10", "Cmd20", "Cmd30", "Cmd40", "Cmd50",
                                 "Cmd60", "Cmd70", "Cmd80", "Cmd90", "Cmd100"};
    const double firstLefts[] = {480, 1200, 1965, 2715, 3465, 4215, 4950, 5700, 6450, 7200};
    const double secondLefts[] = {480, 1226, 1972, 2718, 3464, 4210, 4956, 5702, 6448, 7200};
    // k runs 1 to 10 and the caption is 10 x k, so k = 7 gives "70" on Cmd70 and cmd70bis. Index k
    // - 1 in eersteRij and tweedeRij is therefore the button for k tens.
    for (int k = 1; k <= 10; ++k) {
        ButtonLook look = row;
        look.caption = QString::number(10 * k);
        // Both rows share the top 4560 and nearly the same lefts, so they overlap; toonknoppenrij1
        // and toonknoppenrij2 each show one row and hide the other.
        auto *first = designButton(this, firstNames[k - 1], {firstLefts[k - 1], 4560, 615, 615}, look);
        auto *second = designButton(this, QStringLiteral("cmd%1bis").arg(10 * k), {secondLefts[k - 1], 4560, 615, 615}, look);
        first->hide();
        second->hide();
        eersteRij.append(first);
        tweedeRij.append(second);
    }

    struct SignButton
    {
        const char *name;
        Tw at;
        const char *caption;
    };
    const SignButton signButtons[] = {{"cmdkleiner", {2400, 6000, 615, 495}, "<"},
                                      {"cmdgelijk", {3660, 6000, 615, 555}, "="},
                                      {"cmdgroter", {4920, 6000, 615, 495}, ">"}};
    QList<Button *> made;
    for (const SignButton &b : signButtons) {
        made << designButton(this, b.name, b.at,
                             {QColor(), QString(), QString::fromLatin1(b.caption), designFont("MS Sans Serif", 24, true)});
        made.last()->hide();
    }
    // made follows signButtons order, which here is "<", "=", ">".
    cmdkleiner = made[0];
    cmdgelijk = made[1];
    cmdgroter = made[2];

    // The boxes show what the child names; the child never types into them.
    const BoxLook box{kBox, black(), designFont("Arial", 27.75, true), Qt::AlignCenter, false};
    txtaantalT = designBox(this, "txtaantalT", {6360, 600, 1335, 810}, box);
    txtaantelT = designBox(this, "txtaantelT", {6360, 600, 1335, 810}, box);
    txtaantelT->hide();
    txtgetal1 = designBox(this, "txtgetal1", {600, 5760, 1575, 810}, box);
    txtgetal2 = designBox(this, "txtgetal2", {5760, 5760, 1575, 810}, box);
    // What a screen reader calls the boxes: the number typed for each of the
    // two numbers, and the two numbers compared.
    txtaantalT->setAccessibleName(QStringLiteral("eerste getal typen"));
    txtaantelT->setAccessibleName(QStringLiteral("tweede getal typen"));
    txtgetal1->setAccessibleName(QStringLiteral("eerste getal"));
    txtgetal2->setAccessibleName(QStringLiteral("tweede getal"));

    connect(cmdkies, &Button::clicked, this, &frmtienenvergelijk::cmdkies_Click);
    connect(cmdstart2, &Button::clicked, this, &frmtienenvergelijk::cmdstart2_Click);
    connect(Command1, &Button::clicked, this, &frmtienenvergelijk::Command1_Click);
    connectCompareButtons();
    using Handler = void (frmtienenvergelijk::*)();
    // firstHandlers[i] and secondHandlers[i] must match the button at index i of the rows, since
    // each handler passes a fixed count (Cmd30_Click passes 3) to the row check.
    const Handler firstHandlers[] = {
        &frmtienenvergelijk::cmd10_Click, &frmtienenvergelijk::Cmd20_Click, &frmtienenvergelijk::Cmd30_Click,
        &frmtienenvergelijk::Cmd40_Click, &frmtienenvergelijk::Cmd50_Click, &frmtienenvergelijk::Cmd60_Click,
        &frmtienenvergelijk::Cmd70_Click, &frmtienenvergelijk::Cmd80_Click, &frmtienenvergelijk::Cmd90_Click,
        &frmtienenvergelijk::Cmd100_Click};
    const Handler secondHandlers[] = {
        &frmtienenvergelijk::cmd10bis_Click, &frmtienenvergelijk::cmd20bis_Click,
        &frmtienenvergelijk::cmd30bis_Click, &frmtienenvergelijk::cmd40bis_Click,
        &frmtienenvergelijk::cmd50bis_Click, &frmtienenvergelijk::cmd60bis_Click,
        &frmtienenvergelijk::cmd70bis_Click, &frmtienenvergelijk::cmd80bis_Click,
        &frmtienenvergelijk::cmd90bis_Click, &frmtienenvergelijk::cmd100bis_Click};
    for (int i = 0; i < 10; ++i) {
        connect(eersteRij[i], &Button::clicked, this, firstHandlers[i]);
        connect(tweedeRij[i], &Button::clicked, this, secondHandlers[i]);
    }
}

// ---------------------------------------------------------------- load, activation

void frmtienenvergelijk::Form_Load()
{
    lblinfo->setVisible(true);
    lblinfo->setCaption(QStringLiteral("Start en kies 2 getallen"));
}

void frmtienenvergelijk::Form_Activate()
{
    lblinfo->setVisible(true);
    lblinfo->setCaption(QStringLiteral("Start en kies 2 getallen"));
}

// ---------------------------------------------------------------- START, STOP

void frmtienenvergelijk::cmdkies_Click()
{
    // Both answer boxes are reset to empty and plain before the draw, and the second box stays
    // hidden until the second START.
    verbergbeloningen();
    txtaantalT->setVisible(true);
    txtaantalT->setBackColor(kBox);
    txtaantalT->setText(QString());
    txtaantelT->setBackColor(kBox);
    txtaantelT->setText(QString());
    txtaantelT->setVisible(false);
    rnd::randomize();
    // The drawn count reaches the bars only through toonkolom(), which ignores counts outside 1 to
    // 10.
    tiental1 = rnd::range(9, 1);
    toontientallen();
    cmdkies->setVisible(false);
    toonknoppenrij1();
    lblinfor->setCaption(QStringLiteral("1 ste getal"));
    lbl10klik->setVisible(true);
    wistekens();
    txtles->setCaption(QString());
    Command1->setVisible(false);
}

void frmtienenvergelijk::cmdstart2_Click()
{
    // The first box is cleared and hidden here, so the first number lives on only in txtgetal1.
    verbergbeloningen();
    txtaantalT->setBackColor(kBox);
    txtaantalT->setText(QString());
    txtaantalT->setVisible(false);
    txtaantelT->setBackColor(kBox);
    txtaantelT->setText(QString());
    rnd::randomize();
    tiental2 = rnd::range(9, 1);
    txtaantelT->setVisible(true);
    toontientallen2();
    toonknoppenrij2();
    cmdstart2->setVisible(false);
}

void frmtienenvergelijk::Command1_Click()
{
    // The cleanup also gives both answer boxes their plain colour back, so no red from a wrong
    // click remains.
    terugnaarbord(this, [this] {
        verbergbeloningen();
        wistekens();
        lblinfo->setCaption(QString());
        txtles->setCaption(QString());
        txtaantelT->setBackColor(kBox);
        txtaantalT->setBackColor(kBox);
    });
}

// ---------------------------------------------------------------- naming the tens

void frmtienenvergelijk::cmd10_Click() { eersteRijKlik(1); }
void frmtienenvergelijk::Cmd20_Click() { eersteRijKlik(2); }
void frmtienenvergelijk::Cmd30_Click() { eersteRijKlik(3); }
void frmtienenvergelijk::Cmd40_Click() { eersteRijKlik(4); }
void frmtienenvergelijk::Cmd50_Click() { eersteRijKlik(5); }
void frmtienenvergelijk::Cmd60_Click() { eersteRijKlik(6); }
void frmtienenvergelijk::Cmd70_Click() { eersteRijKlik(7); }
void frmtienenvergelijk::Cmd80_Click() { eersteRijKlik(8); }
void frmtienenvergelijk::Cmd90_Click() { eersteRijKlik(9); }
void frmtienenvergelijk::Cmd100_Click() { eersteRijKlik(10); }
void frmtienenvergelijk::cmd10bis_Click() { tweedeRijKlik(1); }
void frmtienenvergelijk::cmd20bis_Click() { tweedeRijKlik(2); }
void frmtienenvergelijk::cmd30bis_Click() { tweedeRijKlik(3); }
void frmtienenvergelijk::cmd40bis_Click() { tweedeRijKlik(4); }
void frmtienenvergelijk::cmd50bis_Click() { tweedeRijKlik(5); }
void frmtienenvergelijk::cmd60bis_Click() { tweedeRijKlik(6); }
void frmtienenvergelijk::cmd70bis_Click() { tweedeRijKlik(7); }
void frmtienenvergelijk::cmd80bis_Click() { tweedeRijKlik(8); }
void frmtienenvergelijk::cmd90bis_Click() { tweedeRijKlik(9); }
void frmtienenvergelijk::cmd100bis_Click() { tweedeRijKlik(10); }

void frmtienenvergelijk::eersteRijKlik(int k)
{
    if (k != tiental1) {
        // A wrong click shows the FOUT text and returns with the row still up for another try. A
        // wrong click on the 10 button passes no box and so colours none.
        fout(k == 1 ? nullptr : txtaantalT);
        return;
    }
    // Example: tiental1 4 and a click on 40 write "40", which txtgetal1 copies before
    // verbergstaven() below empties the answer boxes.
    txtaantalT->setText(QString::number(10 * k));
    toonbeloning();
    txtgetal1->setText(txtaantalT->text());
    cmdstart2->setVisible(true);
    verbergstaven();
    txtles->setCaption(QString());
    // verbergknoppenrij1() shows the comparison buttons and the next call hides them again, so
    // they appear only after the second number.
    verbergknoppenrij1();
    verbergvergelijkknoppen();
    // For k == 1 the "hoeveel ?" label and the lblinfor prompt are left as they were.
    if (k != 1) {
        lbl10klik->setVisible(false);
        lblinfor->setCaption(QStringLiteral("2de getal"));
    }
    lblinfo->setVisible(true);
    lblinfo->setCaption(QStringLiteral(" Tweede getal kiezen"));
}

void frmtienenvergelijk::tweedeRijKlik(int k)
{
    // tweedeRij is shown only by cmdstart2_Click, after it has drawn tiental2.
    if (k != tiental2) {
        fout(txtaantelT);
        return;
    }
    txtaantelT->setText(QString::number(10 * k));
    toonbeloning();
    txtgetal2->setText(txtaantelT->text());
    // Hides both rows and brings up the comparison buttons, the last step before judging.
    verbergknoppenrijen();
    lblinfo->setCaption(QStringLiteral(" Vergelijk eerste met tweede getal"));
    verbergstaven();
    // Clearing txtles also removes a FOUT text left by earlier wrong clicks.
    txtles->setCaption(QString());
}

void frmtienenvergelijk::fout(TextBox *answerBox)
{
    // The four empty lines set the message lower in txtles, and it replaces whatever text was
    // there.
    txtles->setCaption(lines({QString(), QString(), QString(), QString(), QStringLiteral("FOUT "),
                              QStringLiteral(" zoek verder")}));
    if (answerBox)
        answerBox->setBackColor(kWrong);
}

// ---------------------------------------------------------------- routines

void frmtienenvergelijk::toontientallen() { toonkolom(tiental1); }
// Both numbers are drawn into the same column of bars, lblstaaf.
void frmtienenvergelijk::toontientallen2() { toonkolom(tiental2); }

void frmtienenvergelijk::toonkolom(int n)
{
    // A count outside the column leaves the bars as they are.
    if (n >= 1 && n <= 10)
        rb::toontientallen(lblstaaf, n);
}

void frmtienenvergelijk::verbergstaven()
{
    // Here both answer boxes are emptied.
    rb::verbergstaven(lblstaaf, txtaantalT);
    txtaantelT->setText(QString());
    lblinfor->setCaption(QString());
}


void frmtienenvergelijk::toonrij(const QList<Button *> &row, bool visible)
{
    // Sets one visibility on every button of the row; an empty row changes nothing.
    for (Button *b : row)
        b->setVisible(visible);
}

void frmtienenvergelijk::toonknoppenrij1()
{
    // The other row is hidden before this one is shown, since both lie in one place, and lblinfo
    // goes away while the child picks.
    toonrij(tweedeRij, false);
    toonrij(eersteRij, true);
    lblinfo->setCaption(QString());
    lblinfo->setVisible(false);
    verbergvergelijkknoppen();
    lbl10klik->setVisible(true);
}

void frmtienenvergelijk::toonknoppenrij2()
{
    toonrij(eersteRij, false);
    toonrij(tweedeRij, true);
    lblinfo->setCaption(QString());
    lblinfo->setVisible(false);
    verbergvergelijkknoppen();
    lbl10klik->setVisible(true);
}

void frmtienenvergelijk::verbergknoppenrij1()
{
    // The comparison buttons shown here are hidden again by eersteRijKlik() right after.
    toonrij(eersteRij, false);
    lblinfo->setCaption(QString());
    lblinfo->setVisible(true);
    toonvergelijkknoppen();
}

void frmtienenvergelijk::verbergknoppenrijen()
{
    // Both rows go, and lblinfo stays visible for the comparison prompt that tweedeRijKlik() sets
    // next.
    toonrij(eersteRij, false);
    toonrij(tweedeRij, false);
    lblinfo->setVisible(true);
    toonvergelijkknoppen();
}
