/*
 * Runs the "Twee getallen TE vergelijken" window. The constructor lays out every control, START
 * draws a two-digit number shown as tens bars above unit cells, and the child types it and checks
 * it. Each drawn number is kept as hidden text in lblsom1 or lblsom2, and a check compares the
 * typed text with it exactly. A right first number goes to txtgetal1 and opens the second START,
 * while a wrong one sends the child back to START. A right second number goes to txtgetal2 and
 * brings up the comparison buttons wired by connectCompareButtons(). A change of a box's text is
 * what shows its check button.
 */
#include "exercises/compare100/frmeenentienenvergelijk.h"

#include "common/ui/fonts.h"
#include "common/ui/design.h"
#include "common/rules/numbers.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"
#include "common/rules/random.h"
#include "common/ui/series.h"
#include "common/displays/tens.h"
#include "common/ui/rewards.h"

using namespace rb;
using rb::compare::Relation;

REKENBORD_FORM(frmeenentienenvergelijk);

namespace {

const QColor kBox = bgr(0x0080C0FF);        // light orange
const QColor kLightGreen = bgr(0x00C0FFC0); // the second number's boxes as designed
const QColor kWrong = bgr(0x000000FF);      // an answer box after a wrong check
const QColor kOrange = bgr(0x000080FF);
const QColor kHidden = bgr(0x00C0C0FF); // the never-shown number labels

} // namespace

// The Style handed to CompareForm picks the tens-and-units wording of the explanations, such as
// "kleiner als" after a right ">".
frmeenentienenvergelijk::frmeenentienenvergelijk() : CompareForm(QStringLiteral("frmeenentienenvergelijk"), compare::Style::TensUnits)
{
    // Opens in the middle of the screen the first time; later showings find
    // it where it was.
    setStartCentred(true);
    setCaption(QStringLiteral("Twee getallen TE vergelijken"));
    setBackColor(bgr(0x00BAC5BF));
    setClientSize(11055, 6825);

    // Labels, pictures and panels, front first.
    const LabelLook hiddenNumber{kHidden};
    txtles = designLabel(this, "txtles", {7920, 0, 3135, 4215},
                         {bgr(0x00008000), white(), designFont("MS Sans Serif", 13.5), Qt::AlignHCenter});
    designPicture(this, "Image6", {8400, 4560, 2250, 1230}, "imgvelm/imgvelmgroot");
    lblsom2 = designLabel(this, "lblsom2", {8880, 5160, 615, 495}, hiddenNumber);
    lblsom2->hide();
    designPicture(this, "Image5", {3000, 4000, 345, 225}, "imgpijlpunt/imgpijlpuntop");
    lblstaaf1 = makeUnitCells(this, QStringLiteral("lblstaaf1"),
                              {960, 1413, 1866, 2319, 2772, 3225, 3678, 4131, 4584, 5040}, 3600, 375, 255);
    const LabelLook prompt{kOrange, white(), designFont("MS Sans Serif", 9.75), Qt::AlignHCenter};
    lbl10klik = designLabel(this, "lbl10klik", {6360, 1440, 1335, 375}, prompt, QStringLiteral("hoeveel ?"));
    lbl10klik->hide();
    lblinfor = designLabel(this, "lblinfor", {6360, 120, 1335, 375}, prompt);
    lblinfor->hide();
    lblinfo = designLabel(this, "lblinfo", {480, 4560, 7335, 735},
                          {kBox, bgr(0x00C00000), italicFont("Arial", 21.75, true), Qt::AlignHCenter});
    lblinfo->hide();
    // The sign labels, ">" made first: it lies in front.
    const LabelLook sign{compare::rightColor(), black(), designFont("Arial", 36), Qt::AlignHCenter};
    struct Sign
    {
        const char *caption;
        double left;
    };
    const Sign signs[] = {{"=", 3240}, {"<", 3180}, {">", 3240}};
    // Three slots are made first because the loop fills them from index 2 down, so each label
    // lands at its Relation number whatever the creation order.
    lblteken = {nullptr, nullptr, nullptr};
    for (int i = 2; i >= 0; --i) {
        lblteken[i] = designLabel(this, {"lblteken", i}, {signs[i].left, 5760, 1575, 810}, sign,
                                  QString::fromLatin1(signs[i].caption));
        lblteken[i]->hide();
    }
    lblstaaf = makeTensBars(this, QStringLiteral("lblstaaf"), 9, 960, 360, 4455, 255, 360);

    struct Pointer
    {
        const char *name;
        Tw at;
        const char *picture;
    };
    const Pointer pointers[] = {
        {"imgpijlR", {5640, 1920, 225, 360}, "imgpijlpunt/imgpijlpuntlinks"},
        {"imgpijlL", {480, 1920, 225, 345}, "imgpijlpunt/imgpijlpuntrechts"},
        {"Image1", {5520, 360, 345, 225}, "imgpijlpunt/imgpijlpuntop"},
        {"Image2", {480, 360, 345, 225}, "imgpijlpunt/imgpijlpuntop"},
        {"Image3", {5520, 3600, 345, 225}, "imgpijlpunt/imgpijlpuntneer"},
        {"Image4", {480, 3600, 345, 225}, "imgpijlpunt/imgpijlpuntneer"},
    };
    for (const Pointer &p : pointers)
        designPicture(this, p.name, p.at, QString::fromLatin1(p.picture));
    designShape(this, "Shape2", {840, 240, 4695, 3735}, ShapeLook{QColor(), black(), 1});
    imgprima = makeRewardPictures(this, QStringLiteral("imgprima"),
                                  {{6360, 2280}, {6360, 1800}, {6360, 2760}, {7200, 2280}, {7200, 2760}, {7200, 1800}},
                                  {5, 7, 11, 6, 10, 8});
    struct Panel
    {
        const char *name;
        Tw at;
        ShapeLook look;
    };
    const Panel panels[] = {
        {"Shape3", {360, 4320, 7575, 1215}, {kOrange, black(), 3, Shape::Kind::RoundedRectangle}},
        {"Shape1", {360, 120, 5895, 4215}, {bgr(0x00E0E0E0), black(), 4, Shape::Kind::RoundedRectangle}},
        {"Shape4", {240, 5640, 7695, 1095}, {bgr(0x000000C0), bgr(0x00800080), 3, Shape::Kind::RoundedRectangle}},
        {"Shape5", {8040, 4320, 2895, 2415}, {white(), bgr(0x00004080), 3, Shape::Kind::RoundedRectangle}},
    };
    for (const Panel &p : panels)
        designShape(this, p.name, p.at, p.look);
    lblsom1 = designLabel(this, "lblsom1", {8040, 5160, 615, 495}, hiddenNumber);
    lblsom1->hide();

    // Buttons and text boxes, back first (the last one made lies in front):
    // of the four buttons at one place Cmd20 lies in front, then cmd10,
    // cmdkies and cmdstart2.
    const Tw check{6360, 3360, 1455, 855};
    const QFont boxFont = designFont("Arial", 27.75, true);
    cmdstart2 = designButton(this, "cmdstart2", check, startLook(bgr(0x00FFC0FF)));
    cmdstart2->hide();
    txtaantalT = designBox(this, "txtaantalT", {6360, 600, 1335, 810}, {kBox, black(), boxFont, Qt::AlignCenter});
    cmdkies = designButton(this, "cmdkies", check, startLook(bgr(0x00800080)));
    txtaantelT = designBox(this, "txtaantelT", {6360, 600, 1335, 810}, {kLightGreen, black(), boxFont, Qt::AlignCenter});
    txtaantelT->hide();
    // The named numbers: the window writes them, the child never types.
    txtgetal1 = designBox(this, "txtgetal1", {600, 5760, 1575, 810}, {kBox, black(), boxFont, Qt::AlignCenter, false});
    txtgetal2 = designBox(this, "txtgetal2", {5760, 5760, 1575, 810},
                          {kLightGreen, black(), boxFont, Qt::AlignCenter, false});
    // What a screen reader calls the boxes: the number typed for each of the
    // two numbers, and the two numbers compared.
    txtaantalT->setAccessibleName(QStringLiteral("eerste getal typen"));
    txtaantelT->setAccessibleName(QStringLiteral("tweede getal typen"));
    txtgetal1->setAccessibleName(QStringLiteral("eerste getal"));
    txtgetal2->setAccessibleName(QStringLiteral("tweede getal"));
    struct SignButton
    {
        const char *name;
        Tw at;
        const char *caption;
    };
    const SignButton signButtons[] = {{"cmdgelijk", {3600, 6000, 615, 495}, "="},
                                      {"cmdgroter", {4800, 6000, 615, 495}, ">"},
                                      {"cmdkleiner", {2520, 6000, 615, 495}, "<"}};
    // made collects the buttons in signButtons order, so made[0], made[1] and made[2] must be read
    // back as "=", ">" and "<".
    QList<Button *> made;
    for (const SignButton &b : signButtons) {
        made << designButton(this, b.name, b.at,
                             {QColor(), QString(), QString::fromLatin1(b.caption), designFont("MS Sans Serif", 24, true)});
        made.last()->hide();
    }
    cmdgelijk = made[0];
    cmdgroter = made[1];
    cmdkleiner = made[2];
    cmd10 = designButton(this, "cmd10", check, {bgr(0x0000C0C0), "imgfiguur/imgfiguur6"});
    cmd10->hide();
    Cmd20 = designButton(this, "Cmd20", check, {bgr(0x0000C0C0), "imgfiguur/imgfiguur8"});
    Cmd20->hide();
    cmd10->setAccessibleName(QStringLiteral("controle"));
    Cmd20->setAccessibleName(QStringLiteral("controle"));
    Command1 = designButton(this, "Command1", {8760, 5880, 1695, 735}, stopLook(bgr(0x00000080)));
    Command1->setAccessibleName(QStringLiteral("STOP")); // no tooltip: named for assistive technology

    // Qt's focus chain skips hidden widgets, so Tab only reaches the controls of the stage on
    // screen.
    setTabOrderList({cmdstart2, txtaantalT, cmd10, cmdkies, txtaantelT, Cmd20, cmdgelijk, cmdkleiner, cmdgroter,
                     Command1});

    connect(cmdkies, &Button::clicked, this, &frmeenentienenvergelijk::cmdkies_Click);
    connect(cmdstart2, &Button::clicked, this, &frmeenentienenvergelijk::cmdstart2_Click);
    connect(cmd10, &Button::clicked, this, &frmeenentienenvergelijk::cmd10_Click);
    connect(Cmd20, &Button::clicked, this, &frmeenentienenvergelijk::Cmd20_Click);
    connect(txtaantalT, &TextBox::textChanged, this, &frmeenentienenvergelijk::txtaantalT_Change);
    connect(txtaantelT, &TextBox::textChanged, this, &frmeenentienenvergelijk::txtaantelT_Change);
    connect(txtaantalT, &TextBox::clicked, this, &frmeenentienenvergelijk::txtaantalT_Click);
    connect(txtaantelT, &TextBox::clicked, this, &frmeenentienenvergelijk::txtaantelT_Click);
    connect(Command1, &Button::clicked, this, &frmeenentienenvergelijk::Command1_Click);
    connectCompareButtons();
}

// ---------------------------------------------------------------- load, activation

void frmeenentienenvergelijk::Form_Load()
{
    lblinfo->setVisible(true);
    lblinfo->setCaption(QStringLiteral("Start en kies 2 getallen"));
}

void frmeenentienenvergelijk::Form_Activate()
{
    // isVisibleTo(this) asks whether cmdkies would show with the window, so START takes focus only
    // in the stage that offers it.
    if (cmdkies->isVisibleTo(this))
        cmdkies->setFocus();
    lblinfo->setVisible(true);
    lblinfo->setCaption(QStringLiteral("Start en kies 2 getallen"));
}

// ---------------------------------------------------------------- START, second START

void frmeenentienenvergelijk::cmdkies_Click()
{
    // START hides STOP at the start of a round.
    Command1->setVisible(false);
    lblinfor->setVisible(true);
    lblsom1->setCaption(QString());
    lblsom2->setCaption(QString());
    verbergbeloningen();
    txtaantalT->setVisible(true);
    txtaantalT->setBackColor(kBox);
    txtaantelT->setBackColor(kBox);
    txtaantelT->setVisible(false);

    rnd::randomize();
    tiental1 = rnd::range(8, 1);
    eenheid1 = rnd::range(8, 1);
    // Example: tiental1 3 and eenheid1 4 give som1 34. Its text in lblsom1 is what cmd10_Click
    // compares the typed answer against.
    som1 = 10 * tiental1 + eenheid1;
    lblsom1->setCaption(QString::number(som1));
    // The bars and cells are the only picture of the number the child sees, because lblsom1 stays
    // hidden.
    toontientallen();
    tooneenheden();

    cmdkies->setVisible(false);
    cmdstart2->setVisible(false);
    lblinfor->setCaption(QStringLiteral("1 ste getal"));
    lbl10klik->setVisible(true);
    wistekens();
    txtles->setCaption(QString());
    lblinfo->setCaption(QStringLiteral(" Vul het getal in en controleer"));
    txtaantalT->setFocus();
    // Emptying a box that held text brings its check button up; START
    // always ends with both check buttons hidden.
    txtaantalT->setText(QString());
    txtaantelT->setText(QString());
    // These run after the emptyings above, whose change signals have just shown the check buttons.
    Cmd20->setVisible(false);
    cmd10->setVisible(false);
}

void frmeenentienenvergelijk::cmdstart2_Click()
{
    lblinfor->setVisible(true);
    lblinfor->setCaption(QStringLiteral("2de getal"));
    txtaantelT->setVisible(true);
    verbergbeloningen();
    txtaantalT->setBackColor(kBox);
    txtaantalT->setVisible(false);
    txtaantelT->setBackColor(kBox);

    rnd::randomize();
    tiental2 = rnd::range(9, 1);
    eenheid2 = rnd::range(8, 1);
    // The second number has its own fields and hidden label, so the first, already in txtgetal1,
    // is untouched. toontientallen2 and tooneenheden2 draw into the same bars and cells as the
    // first number.
    som2 = 10 * tiental2 + eenheid2;
    lblsom2->setCaption(QString::number(som2));
    toontientallen2();
    tooneenheden2();

    cmdstart2->setVisible(false);
    lbl10klik->setVisible(true);
    lblinfo->setCaption(QStringLiteral(" Vul het getal in en controleer"));
    txtaantelT->setFocus();
}

// ---------------------------------------------------------------- checking a typed number

// A typed number is right when it is the drawn number's two digits, nothing
// more and nothing less; the text is compared, never converted. Before any
// number has been drawn there is nothing to be right about: the check is
// wrong whatever the box holds, the empty box included.

void frmeenentienenvergelijk::cmd10_Click()
{
    const QString drawn = lblsom1->caption();
    const bool right = !drawn.isEmpty() && txtaantalT->text() == drawn;
    if (right) {
        // The drawn text, not the typed one, is read back into getal1 with the bounds 0 to 99, so
        // txtgetal1 shows the number as drawn, or 0 if it cannot be read.
        getal1 = num::readInt(drawn, 0, 99).value_or(0);
        txtgetal1->setText(QString::number(getal1));
        toonbeloning();
        cmdstart2->setVisible(true);
        cmdstart2->setFocus();
        lblinfo->setCaption(QStringLiteral(" Tweede getal kiezen"));
        txtaantalT->setVisible(false);
        lbl10klik->setVisible(false);
        lblinfor->setVisible(false);
    } else {
        // A wrong first number is thrown away: cmdkies comes back to draw a new one, and cmdstart2
        // stays hidden.
        cmdstart2->setVisible(false);
        cmdkies->setVisible(true);
        cmdkies->setFocus();
        lblinfo->setCaption(QStringLiteral("Fout, kies nieuw getal"));
    }
    cmd10->setVisible(false);
    // verbergstaven() gives txtaantalT back its plain colour and clears lblinfor. That is why the
    // red box and the "1ste getal" prompt are set after it, in the block below; set before the
    // call, they would be wiped.
    verbergstaven();
    verbergeenheden();
    if (!right) {
        txtaantalT->setBackColor(kWrong);
        lblinfor->setCaption(QStringLiteral("1ste getal"));
    }
}

void frmeenentienenvergelijk::Cmd20_Click()
{
    const QString drawn = lblsom2->caption();
    // Same exact-text rule as the first check, against lblsom2.
    if (!drawn.isEmpty() && txtaantelT->text() == drawn) {
        getal2 = num::readInt(drawn, 0, 99).value_or(0);
        txtgetal2->setText(QString::number(getal2));
        toonbeloning();
        cmdstart2->setVisible(false);
        txtaantelT->setVisible(false);
        lblinfo->setCaption(QStringLiteral(" Vergelijk eerste met tweede getal"));
        verbergstaven();
        lblinfor->setVisible(false);
        lblinfor->setCaption(QString());
        lbl10klik->setVisible(false);
        // Only this right second check calls toonvergelijkknoppen().
        toonvergelijkknoppen();
    } else {
        // This window's verbergstaven() recolours only the first box, so the red set here on
        // txtaantelT survives the call below.
        txtaantelT->setBackColor(kWrong);
        // A wrong second number sends the child to the second START for a new draw, while the
        // first number stays in txtgetal1.
        cmdstart2->setVisible(true);
        cmdkies->setVisible(false);
        lblinfo->setCaption(QStringLiteral("Fout, kies nieuw getal"));
        // Emptying the box fires txtaantelT_Change and shows Cmd20, and the hide at the end of the
        // method undoes that.
        txtaantelT->setText(QString());
        verbergstaven();
        // Set after verbergstaven(), which clears lblinfor.
        lblinfor->setCaption(QStringLiteral("2de getal"));
    }
    Cmd20->setVisible(false);
}

// Any change of text, whether typing or emptying, shows the matching check button, and the check
// handlers hide it again.
void frmeenentienenvergelijk::txtaantalT_Change() { cmd10->setVisible(true); }
void frmeenentienenvergelijk::txtaantelT_Change() { Cmd20->setVisible(true); }
void frmeenentienenvergelijk::txtaantalT_Click() { wisvak(txtaantalT); }
void frmeenentienenvergelijk::txtaantelT_Click() { wisvak(txtaantelT); }

// ---------------------------------------------------------------- STOP

void frmeenentienenvergelijk::Command1_Click()
{
    // The lambda carries this window's cleanup to terugnaarbord: wistekens, verbergbeloningen,
    // both bar routines, and the emptying of lblinfo and txtles.
    terugnaarbord(this, [this] {
        wistekens();
        verbergbeloningen();
        verbergstaven();
        verbergeenheden();
        lblinfo->setCaption(QString());
        txtles->setCaption(QString());
    });
}

// ---------------------------------------------------------------- routines

void frmeenentienenvergelijk::toontientallen() { rb::toontientallen(lblstaaf, tiental1); }
// Both numbers share lblstaaf and lblstaaf1. The paired routines differ only in which drawn fields
// they pass.
void frmeenentienenvergelijk::toontientallen2() { rb::toontientallen(lblstaaf, tiental2); }
void frmeenentienenvergelijk::tooneenheden() { rb::tooneenheden(lblstaaf1, eenheid1); }
void frmeenentienenvergelijk::tooneenheden2() { rb::tooneenheden(lblstaaf1, eenheid2); }

void frmeenentienenvergelijk::verbergstaven()
{
    // Here the answer boxes keep their text: a wrong first number stays in
    // view in its red box.
    rb::verbergstaven(lblstaaf);
    // Only the first answer box gets its colour back here, and Cmd20_Click relies on the second
    // keeping its red.
    txtaantalT->setBackColor(kBox);
    lblinfor->setCaption(QString());
    rb::verbergeenheden(lblstaaf1);
}

void frmeenentienenvergelijk::verbergeenheden() { rb::verbergeenheden(lblstaaf1); }

void frmeenentienenvergelijk::naVergelijking()
{
    // CompareForm's hook, overridden here to hide both check buttons.
    cmd10->setVisible(false);
    Cmd20->setVisible(false);
}
