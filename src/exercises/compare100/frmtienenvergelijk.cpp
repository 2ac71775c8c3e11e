#include "exercises/compare100/frmtienenvergelijk.h"

#include "common/ui/fonts.h"
#include "common/ui/looks.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"
#include "common/rules/random.h"
#include "common/ui/series.h"
#include "common/displays/tens.h"
#include "common/rules/text.h"

using namespace rb;
using rb::compare::Relation;

REKENBORD_FORM(frmtienenvergelijk);

namespace {

const QColor kBox = bgr(0x0080C0FF);    // answer and number boxes, light orange
const QColor kWrong = bgr(0x000000FF);  // an answer box after a wrong name
const QColor kOrange = bgr(0x000080FF); // the labels of the prompts

} // namespace

frmtienenvergelijk::frmtienenvergelijk() : CompareForm(QStringLiteral("frmtienenvergelijk"), compare::Style::Tens)
{
    // Opens in the middle of the screen the first time; later showings find
    // it where it was.
    setStartCentred(true);
    setCaption(QStringLiteral("Twee tientallen vergelijken"));
    setBackColor(bgr(0x00C4CACE));
    setClientSize(11025, 6825);

    // Labels and pictures, front first; the panels lie beneath them all.
    const QStringList signs{QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">")};
    const double signLefts[] = {3240, 3180, 3240};
    for (int i = 0; i < 3; ++i) {
        auto *l = make<Label>(QStringLiteral("lblteken"), i, signLefts[i], 5760, 1575, 810);
        styleLabel(l, compare::rightColor(), black(), designFont(QStringLiteral("Arial"), 36), Qt::AlignHCenter);
        l->setCaption(signs[i]);
        l->hide();
        lblteken.append(l);
    }
    lblstaaf = makeTensBars(this, QStringLiteral("lblstaaf"), 10, 960, 360, 4455, 255, 360);

    lblinfo = styleLabel(make<Label>(QStringLiteral("lblinfo"), 480, 4560, 7335, 735), kBox, bgr(0x00C00000),
                        italicFont(QStringLiteral("Arial"), 21.75, true), Qt::AlignHCenter);
    lblinfo->hide();
    lblinfor = styleLabel(make<Label>(QStringLiteral("lblinfor"), 6360, 120, 1335, 375), kOrange, white(),
                         designFont(QStringLiteral("MS Sans Serif"), 9.75), Qt::AlignHCenter);
    lbl10klik = styleLabel(make<Label>(QStringLiteral("lbl10klik"), 6360, 3840, 1455, 375), kOrange, white(),
                          designFont(QStringLiteral("MS Sans Serif"), 9.75), Qt::AlignHCenter);
    lbl10klik->setCaption(QStringLiteral("hoeveel ?"));
    lbl10klik->hide();
    txtles = styleLabel(make<Label>(QStringLiteral("txtles"), 7920, 120, 3015, 4095), bgr(0x00008000), white(),
                       designFont(QStringLiteral("MS Sans Serif"), 13.5), Qt::AlignHCenter);

    imgprima = makeRewardPictures(this, QStringLiteral("imgprima"),
                                  {{6360, 1920}, {6360, 1440}, {6360, 2400}, {7200, 1920}, {7200, 2400}, {7200, 1440}},
                                  {5, 7, 11, 6, 10, 8});

    struct Pointer
    {
        const char *name;
        const char *member;
        int left, top, width, height;
    };
    const Pointer pointers[] = {
        {"imgpijlL", "imgpijlpuntrechts", 480, 1920, 225, 345}, {"imgpijlR", "imgpijlpuntlinks", 5640, 1920, 225, 360},
        {"Image1", "imgpijlpuntop", 5520, 360, 345, 225},       {"Image2", "imgpijlpuntop", 480, 360, 345, 225},
        {"Image3", "imgpijlpuntneer", 5520, 3600, 345, 225},    {"Image4", "imgpijlpuntneer", 480, 3600, 345, 225},
    };
    for (const Pointer &p : pointers)
        make<Picture>(QString::fromLatin1(p.name), p.left, p.top, p.width, p.height)
            ->setPicture(picture(QStringLiteral("imgpijlpunt"), QString::fromLatin1(p.member)));
    make<Picture>(QStringLiteral("Image5"), 8400, 4560, 2250, 1230)
        ->setPicture(picture(QStringLiteral("imgvelm"), QStringLiteral("imgvelmgroot")));
    make<Picture>(QStringLiteral("Image6"), 7320, 6240, 480, 420)
        ->setPicture(picture(QStringLiteral("imgvelm"), QStringLiteral("imgvelm")));

    const QColor border = bgr(0x00404080);
    auto *shape2 = make<Shape>(QStringLiteral("Shape2"), 840, 240, 4695, 3735);
    shape2->setFilled(false);
    shape2->setBorderColor(black());
    shape2->setBorderWidth(1);
    struct Panel
    {
        const char *name;
        int left, top, width, height;
        QColor fill;
    };
    const Panel panels[] = {
        {"Shape1", 360, 120, 5895, 3975, bgr(0x00E0E0E0)}, {"Shape3", 360, 4320, 7575, 1215, kOrange},
        {"Shape4", 240, 5640, 7695, 1095, bgr(0x000000C0)}, {"Shape5", 8040, 4320, 2895, 2415, white()},
    };
    for (const Panel &p : panels) {
        auto *s = make<Shape>(QString::fromLatin1(p.name), p.left, p.top, p.width, p.height);
        s->setKind(Shape::Kind::RoundedRectangle);
        s->setFillColor(p.fill);
        s->setBorderColor(border);
        s->setBorderWidth(5);
    }

    // Buttons and text boxes.
    auto startButton = [this](const QString &name, double left, double top, double width, double height,
                              const QColor &back, const QString &member) {
        auto *b = make<Button>(name, left, top, width, height);
        b->setGraphical(true);
        b->setBackColor(back);
        b->setPicture(picture(member, member));
        return b;
    };
    cmdkies = startButton(QStringLiteral("cmdkies"), 6360, 3000, 1455, 735, bgr(0x00800080),
                          QStringLiteral("imgstart"));
    cmdstart2 = startButton(QStringLiteral("cmdstart2"), 6360, 3000, 1455, 735, bgr(0x00FFC0FF),
                            QStringLiteral("imgstart"));
    cmdstart2->hide();
    Command1 = startButton(QStringLiteral("Command1"), 8640, 5880, 1815, 735, bgr(0x00000080),
                           QStringLiteral("imgstop"));
    Command1->setAccessibleName(QStringLiteral("STOP")); // no tooltip: named for assistive technology

    const QFont rowFont = italicFont(QStringLiteral("Arial"), 12, true);
    const QStringList firstNames{"cmd10", "Cmd20", "Cmd30", "Cmd40", "Cmd50",
                                 "Cmd60", "Cmd70", "Cmd80", "Cmd90", "Cmd100"};
    const double firstLefts[] = {480, 1200, 1965, 2715, 3465, 4215, 4950, 5700, 6450, 7200};
    const double secondLefts[] = {480, 1226, 1972, 2718, 3464, 4210, 4956, 5702, 6448, 7200};
    for (int k = 1; k <= 10; ++k) {
        auto *first = make<Button>(firstNames[k - 1], firstLefts[k - 1], 4560, 615, 615);
        auto *second = make<Button>(QStringLiteral("cmd%1bis").arg(10 * k), secondLefts[k - 1], 4560, 615, 615);
        for (Button *b : {first, second}) {
            b->setCaption(QString::number(10 * k));
            b->setFont(rowFont);
            b->hide();
        }
        eersteRij.append(first);
        tweedeRij.append(second);
    }

    const QFont signFont = designFont(QStringLiteral("MS Sans Serif"), 24, true);
    cmdkleiner = make<Button>(QStringLiteral("cmdkleiner"), 2400, 6000, 615, 495);
    cmdgelijk = make<Button>(QStringLiteral("cmdgelijk"), 3660, 6000, 615, 555);
    cmdgroter = make<Button>(QStringLiteral("cmdgroter"), 4920, 6000, 615, 495);
    cmdkleiner->setCaption(QStringLiteral("<"));
    cmdgelijk->setCaption(QStringLiteral("="));
    cmdgroter->setCaption(QStringLiteral(">"));
    for (Button *b : {cmdkleiner, cmdgelijk, cmdgroter}) {
        b->setFont(signFont);
        b->hide();
    }

    auto box = [this](const QString &name, double left, double top, double width, double height) {
        auto *t = make<TextBox>(name, left, top, width, height);
        t->setBackColor(kBox);
        t->setFont(designFont(QStringLiteral("Arial"), 27.75, true));
        t->setAlignment(Qt::AlignCenter);
        t->setEnabled(false);
        return t;
    };
    txtaantalT = box(QStringLiteral("txtaantalT"), 6360, 600, 1335, 810);
    txtaantelT = box(QStringLiteral("txtaantelT"), 6360, 600, 1335, 810);
    txtaantelT->hide();
    txtgetal1 = box(QStringLiteral("txtgetal1"), 600, 5760, 1575, 810);
    txtgetal2 = box(QStringLiteral("txtgetal2"), 5760, 5760, 1575, 810);

    connect(cmdkies, &Button::clicked, this, &frmtienenvergelijk::cmdkies_Click);
    connect(cmdstart2, &Button::clicked, this, &frmtienenvergelijk::cmdstart2_Click);
    connect(Command1, &Button::clicked, this, &frmtienenvergelijk::Command1_Click);
    connectCompareButtons();
    using Handler = void (frmtienenvergelijk::*)();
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
    verbergbeloningen();
    txtaantalT->setVisible(true);
    txtaantalT->setBackColor(kBox);
    txtaantalT->setText(QString());
    txtaantelT->setBackColor(kBox);
    txtaantelT->setText(QString());
    txtaantelT->setVisible(false);
    rnd::randomize();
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
        fout(k == 1 ? nullptr : txtaantalT);
        return;
    }
    txtaantalT->setText(QString::number(10 * k));
    toonbeloning();
    txtgetal1->setText(txtaantalT->text());
    cmdstart2->setVisible(true);
    verbergstaven();
    txtles->setCaption(QString());
    verbergknoppenrij1();
    verbergvergelijkknoppen();
    if (k != 1) {
        lbl10klik->setVisible(false);
        lblinfor->setCaption(QStringLiteral("2de getal"));
    }
    lblinfo->setVisible(true);
    lblinfo->setCaption(QStringLiteral(" Tweede getal kiezen"));
}

void frmtienenvergelijk::tweedeRijKlik(int k)
{
    if (k != tiental2) {
        fout(txtaantelT);
        return;
    }
    txtaantelT->setText(QString::number(10 * k));
    toonbeloning();
    txtgetal2->setText(txtaantelT->text());
    verbergknoppenrijen();
    lblinfo->setCaption(QStringLiteral(" Vergelijk eerste met tweede getal"));
    verbergstaven();
    txtles->setCaption(QString());
}

void frmtienenvergelijk::fout(TextBox *answerBox)
{
    txtles->setCaption(lines({QString(), QString(), QString(), QString(), QStringLiteral("FOUT "),
                              QStringLiteral(" zoek verder")}));
    if (answerBox)
        answerBox->setBackColor(kWrong);
}

// ---------------------------------------------------------------- routines

void frmtienenvergelijk::toontientallen() { toonkolom(tiental1); }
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
    for (Button *b : row)
        b->setVisible(visible);
}

void frmtienenvergelijk::toonknoppenrij1()
{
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
    toonrij(eersteRij, false);
    lblinfo->setCaption(QString());
    lblinfo->setVisible(true);
    toonvergelijkknoppen();
}

void frmtienenvergelijk::verbergknoppenrijen()
{
    toonrij(eersteRij, false);
    toonrij(tweedeRij, false);
    lblinfo->setVisible(true);
    toonvergelijkknoppen();
}
