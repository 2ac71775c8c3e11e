/*
 * Runs the days-of-the-week window on Form. START picks today (1 to 7, Sunday first) and one of
 * four questions. The child clicks a day in the list, and CONTROLE scores that choice against
 * juisteDag. vandaag and vraag change only in START, and gekozen changes only in lbldag_Click;
 * CONTROLE becomes visible only after a click in the list. After ten checks the animal reward
 * appears through eindereeks and NIEUW opens a new series. nulTellers hides the animals and zeroes
 * the counters on load and on every activation.
 */
#include "exercises/numberorder/frmtijdsdag.h"

#include "common/rules/random.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frmtijdsdag);

namespace {
// The list is Sunday first; a day number d (1 to 7) names kDagen[d - 1].
const char *const kDagen[7] = {"zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"};
struct Vraag
{
    const char *tekst;
    int afstand; // days from today
};
// Question q (1 to 4) is kVragen[q - 1]; afstand is added to today to find the right day.
const Vraag kVragen[4] = {{"morgen is het ", 1}, {"gisteren was het", -1}, {"overmorgen is het", 2},
                          {"eergisteren was het", -2}};

const QColor kPurple(0x66, 0x00, 0xCC);
const QColor kInk(0x6C, 0x00, 0xD9);
const QColor kYellow(0xDF, 0xD6, 0x1E);
const QColor kListBack(0xEE, 0xE9, 0x7D);
const QColor kLilac(0xC5, 0x8A, 0xFF);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kRight(0x00, 0xFF, 0x00);
const QColor kWrong(0xFF, 0x00, 0x00);

// Where the animals of the reward sit.
const QPointF kBeestPlaats[20] = {{11040, 360}, {9960, 5040}, {0, 7200},    {11400, 3720}, {11400, 5520},
                                  {11400, 7200}, {11400, 4440}, {11400, 6360}, {0, 5760},    {6480, 0},
                                  {0, 1200},     {9960, 6120},  {3720, 7320},  {8160, 7200}, {0, 2760},
                                  {5040, 240},   {9960, 3720},  {8160, 0},     {1800, 0},    {0, 4320}};
// The tops of the seven day labels in the list, about 735 apart.
const double kDagTop[7] = {1560, 2295, 3045, 3780, 4515, 5265, 6000};

// k = 10 uses the board button picture. Below 10 the member is k + 1 (1 to 10), and above 10 it is
// k itself (11 to 19), so every member from 1 to 19 is used once. Members get two digits, so k = 2
// gives imgbeest03.
QString beestPad(int k)
{
    if (k == 10) // the black panther of the board's number-line button
        return QStringLiteral("imgbordknop/cmdgetalvoorna");
    const int member = k < 10 ? k + 1 : k;
    return QStringLiteral("imgbeest/imgbeest%1").arg(member, 2, 10, QLatin1Char('0'));
}
} // namespace

// Gives an empty string outside 1 to 7; toonvandaag and lbldag_Click rely on that empty result
// never matching a real name.
QString frmtijdsdag::dagnaam(int dag)
{
    return dag >= 1 && dag <= 7 ? QString::fromLatin1(kDagen[dag - 1]) : QString();
}

// Gives an empty string outside 1 to 4, and toonvraag then leaves the label as it was.
QString frmtijdsdag::vraagtekst(int vraag)
{
    return vraag >= 1 && vraag <= 4 ? QString::fromLatin1(kVragen[vraag - 1].tekst) : QString();
}

// Returns 0 for an out-of-range today or question, and controleerdag then counts nothing.
int frmtijdsdag::juisteDag(int vandaag, int vraag)
{
    if (vandaag < 1 || vandaag > 7 || vraag < 1 || vraag > 4)
        return 0;
    // The remainder taken round the week, never negative (Sunday, yesterday).
    const int rest = ((vandaag - 1 + kVragen[vraag - 1].afstand) % 7 + 7) % 7;
    return rest + 1;
}

frmtijdsdag::frmtijdsdag() : Form(QStringLiteral("frmtijdsdag"))
{
    setCaption(QStringLiteral("Dagen van de week"));
    setClientSize(11880, 7935);
    setBackColor(rgb(0xB5, 0xCD, 0xFB));

    // START, CONTROLE and NIEUW share one place: NIEUW lies on top, then
    // CONTROLE, then START (the one made last lies in front).
    const Tw knop{1680, 4800, 1935, 975};
    // The shared place knop is passed to START, CONTROLE and NIEUW alike; only one of them is
    // visible at a time.
    cmdstart = designButton(this, "cmdstart", knop, startLook(rgb(0xC0, 0x00, 0xC0)));
    cmdstart->setAccessibleName(QStringLiteral("START"));
    cmdcontrole = designButton(this, "cmdcontrole", knop, ButtonLook{rgb(0xD2, 0x69, 0x00), "imgtijdsdag/cmdcontrole"});
    cmdcontrole->setAccessibleName(QStringLiteral("CONTROLE"));
    cmdcontrole->hide();
    cmdnieuw = designButton(this, "cmdnieuw", knop, ButtonLook{rgb(0xC0, 0xC0, 0xC0), "imgbeest/imgbeest05"});
    cmdnieuw->setAccessibleName(QStringLiteral("NIEUW"));
    cmdnieuw->hide();
    // STOP has a place of its own below the shared one.
    cmdstop = designButton(this, "cmdstop", {1680, 5880, 1935, 975}, stopLook(rgb(0x80, 0x00, 0x00), "STOP"));

    Image6 = designPicture(this, "Image6", {10680, 7440, 480, 420}, "imgvelm/imgvelm");
    // All twenty animals start hidden until the reward shows them.
    for (int k = 0; k < 20; ++k) {
        imgbeest.append(designPicture(this, {"imgbeest", k}, {kBeestPlaats[k].x(), kBeestPlaats[k].y(), 480, 480},
                                      beestPad(k)));
        imgbeest.last()->hide();
    }
    Line2 = designLine(this, "Line2", 5520, 1440, 9960, 1440, LineLook{kPurple, 6});
    Label1 = designLabel(this, "Label1", {6120, 720, 3375, 615},
                         LabelLook{kListBack, kInk, italicFont("Arial", 20.25), Qt::AlignHCenter, false, true},
                         QStringLiteral("kies en klik"));
    const LabelLook teller{kLilac, kPurple, designFont("Arial", 27.75), Qt::AlignHCenter};
    lblteller = designLabel(this, "lblteller", {10440, 1080, 1095, 855}, teller);
    Line1 = designLine(this, "Line1", 10320, 2280, 11640, 2280, LineLook{kPurple, 6});
    lbltotaal = designLabel(this, "lbltotaal", {10440, 2520, 1095, 855}, teller);

    // A pointer to a member lets one loop build the five labels of the left column and store each
    // in its own field.
    struct Row
    {
        Label *frmtijdsdag::*member;
        const char *name;
        double top;
        QColor back, fore;
        double size;
        const char *caption;
    };
    const Row column[] = {
        {&frmtijdsdag::lbluitkomst, "lbluitkomst", 4080, kWhite, QColor(0x63, 0x00, 0xC6), 26.25, ""},
        {&frmtijdsdag::lblmorgen, "lblmorgen", 3480, kYellow, kInk, 24, ""},
        {&frmtijdsdag::lblmult1, "lblmult1", 2640, QColor(0x63, 0x00, 0xC6), kWhite, 26.25, ""},
        {&frmtijdsdag::lblishet, "lblishet", 2040, kYellow, kInk, 26.25, "is het "},
        {&frmtijdsdag::lblmoment, "lblmoment", 1440, kYellow, kInk, 26.25, "vandaag "},
    };
    // Each label is created with its row's colours and size and is assigned through the member
    // pointer.
    for (const Row &r : column)
        this->*r.member = designLabel(this, r.name, {600, r.top, 4575, 615},
                                      LabelLook{r.back, r.fore, designFont("Arial", r.size), Qt::AlignHCenter},
                                      QString::fromLatin1(r.caption));
    const LabelLook dag{kListBack, kInk, designFont("Arial", 24), Qt::AlignHCenter};
    // Label i shows dagnaam(i + 1), so the list runs Sunday first, and its click reports i.
    for (int i = 0; i < 7; ++i) {
        lbldag.append(designLabel(this, {"lbldag", i}, {6120, kDagTop[i], 3375, 615}, dag, dagnaam(i + 1)));
        connect(lbldag[i], &Label::clicked, this, [this, i] { lbldag_Click(i); });
    }
    const ShapeLook rond{kLilac, kPurple, 5, Shape::Kind::RoundedRectangle};
    Shape1 = designShape(this, "Shape1", {5520, 480, 4455, 6615}, rond);
    Shape2 = designShape(this, "Shape2", {10200, 840, 1575, 2775}, rond);
    Shape3 = designShape(this, "Shape3", {480, 480, 4815, 6615},
                         ShapeLook{QColor(0x75, 0x6C, 0xDB), kPurple, 5, Shape::Kind::RoundedRectangle});

    connect(cmdstart, &Button::clicked, this, &frmtijdsdag::cmdstart_Click);
    connect(cmdcontrole, &Button::clicked, this, &frmtijdsdag::cmdcontrole_Click);
    connect(cmdnieuw, &Button::clicked, this, &frmtijdsdag::cmdnieuw_Click);
    connect(cmdstop, &Button::clicked, this, &frmtijdsdag::cmdstop_Click);
}

// Hides the animals and zeroes both counters with their captions.
void frmtijdsdag::nulTellers()
{
    verbergbeloning({imgbeest});
    gemaakt = 0;
    juist = 0;
    lbltotaal->setCaption(QStringLiteral("0"));
    lblteller->setCaption(QStringLiteral("0"));
}

void frmtijdsdag::Form_Load()
{
    centreer();
    nulTellers();
}

// Every activation starts a new series, so the counts also reset when the window comes back into
// view.
void frmtijdsdag::Form_Activate() { nulTellers(); }

// Shows today's name only when vandaag is in range.
void frmtijdsdag::toonvandaag()
{
    const QString naam = dagnaam(vandaag);
    if (!naam.isEmpty())
        lblmult1->setCaption(naam);
}

void frmtijdsdag::toonvraag()
{
    const QString tekst = vraagtekst(vraag);
    if (!tekst.isEmpty())
        lblmorgen->setCaption(tekst);
}

// STOP is hidden while a question is open, and the answer label goes back to white.
void frmtijdsdag::cmdstart_Click()
{
    cmdstop->setVisible(false);
    lblmult1->setCaption(QString());
    lblmorgen->setCaption(QString());
    lbluitkomst->setCaption(QString());
    lbluitkomst->setBackColor(kWhite);
    rnd::randomize();
    // Today is drawn first and the question second; each is shown as soon as it is drawn.
    vandaag = rnd::range(7, 1);
    toonvandaag();
    vraag = rnd::range(4, 1);
    toonvraag();
    cmdstart->setVisible(false);
}

// The caption is copied into lbluitkomst, and gekozen is found by matching that caption against
// every day name.
void frmtijdsdag::lbldag_Click(int index)
{
    lbluitkomst->setCaption(lbldag[index]->caption());
    cmdcontrole->setVisible(true);
    cmdcontrole->setFocus();
    for (int dag = 1; dag <= 7; ++dag)
        if (lbluitkomst->caption() == dagnaam(dag))
            gekozen = dag;
}

// Colours the answer and counts the check only when juisteDag gives a real day.
void frmtijdsdag::controleerdag()
{
    const int goed = juisteDag(vandaag, vraag);
    if (goed == 0)
        return;
    if (gekozen == goed) {
        lbluitkomst->setBackColor(kRight);
        ++juist;
        lblteller->setCaption(QString::number(juist));
    } else {
        lbluitkomst->setBackColor(kWrong);
    }
    telgemaakt(gemaakt, lbltotaal);
}

void frmtijdsdag::cmdcontrole_Click()
{
    controleerdag();
    // Ten checks end the series; the answer label is cleared and only NIEUW stays.
    if (gemaakt == 10) {
        // With 6 right answers the argument is 2 * 5 = 10.
        eindereeks(2 * (juist - 1), {imgbeest});
        cmdnieuw->setVisible(true);
        cmdnieuw->setFocus();
        lblmult1->setCaption(QString());
        lblmorgen->setCaption(QStringLiteral(" nog eens? "));
        lbluitkomst->setCaption(QString());
        lbluitkomst->setBackColor(kWhite);
        cmdcontrole->setVisible(false);
    } else {
        cmdcontrole->setVisible(false);
        cmdstart->setVisible(true);
        cmdstart->setFocus();
    }
}

// Zeroes the counts, brings back START and STOP and hides the animals again.
void frmtijdsdag::cmdnieuw_Click()
{
    juist = 0;
    lblteller->setCaption(QStringLiteral("0"));
    gemaakt = 0;
    lbltotaal->setCaption(QStringLiteral("0"));
    cmdnieuw->setVisible(false);
    cmdstart->setVisible(true);
    cmdstop->setVisible(true);
    verbergbeloning({imgbeest});
}

// No extra cleanup is passed to terugnaarbord here.
void frmtijdsdag::cmdstop_Click() { terugnaarbord(this, {}); }
