/*
 * Runs one round of comparing two groups of figures, through the shared NumberPicture beeld and
 * the numbers getalboven and getalonder. The constructor builds every control hidden except START,
 * the word label lblmeer, the two sentence labels and the pictures. Each handler then reveals the
 * next step. START shows the three options and draws both numbers. An option shows one sign label
 * and the two arrows. An arrow orders its group and shows its count buttons. A count button fills
 * its box and shows CONTROLE. CONTROLE writes the two sentences and shows NIEUW and STOP, and
 * NIEUW resets the round and shows START again.
 */
#include "exercises/numberpictures/frmtot5.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frmtot5);

namespace {
const QColor kGreen = bgr(0x80FF80);
const QColor kSignBack = bgr(0xC0FFFF);
const QColor kSentenceBack = bgr(0xFF8080);
// kRed marks a wrong sign or a wrong count; wisalles sets the count boxes back to white and the
// sign labels back to kSignBack.
const QColor kRed = bgr(0x0000FF);
// Left edges of count buttons 1..10, at index n - 1, for the upper row (kTopLefts) and the lower
// row (kNeerLefts).
const int kTopLefts[10] = {120, 733, 1346, 1959, 2572, 3185, 3798, 4411, 5024, 5640};
const int kNeerLefts[10] = {120, 735, 1350, 1965, 2565, 3180, 3795, 4410, 5040, 5640};
} // namespace

frmtot5::frmtot5() : Form(QStringLiteral("frmtot5"))
{
    setCaption(QStringLiteral("Getalbeelden "));
    setClientSize(11880, 7935);
    setBackColor(bgr(0xC4CACE));

    // The form holds beeld through a unique_ptr. START shows its figures loose, the arrows turn
    // each group into a number picture, and wisalles hides everything.
    beeld = std::make_unique<NumberPicture>(this, NumberPicture::Loose::Comparing);

    // START says how far the numbers go under its sign.
    ButtonLook start = startLook(bgr(0xC000C0), "START");
    // The caption and the smaller font set here replace those of the look that startLook returned.
    start.caption = QStringLiteral("tot 10");
    start.font = designFont("MS Sans Serif", 8.25, true);
    cmdstart = designButton(this, "cmdstart", {6720, 3960, 855, 855}, start);
    // CONTROLE is made after NIEUW so that it lies above it at their shared place.
    cmdnieuw = designButton(this, "cmdnieuw", {6240, 3120, 1575, 735},
                            ButtonLook{bgr(0x00FFFF), "imgfiguur/imgfiguur11", {}, {}, "NIEUW"});
    cmdnieuw->hide();
    cmdcontrole = designButton(this, "cmdcontrole", {6240, 3120, 1575, 735},
                               ButtonLook{kGreen, "imgauto/imgautogroen", {}, {}, "CONTROLE"});
    cmdcontrole->hide();
    cmdstop = designButton(this, "cmdstop", {6240, 3960, 1575, 735}, stopLook(bgr(0x000080)));
    cmdstop->setAccessibleName(QStringLiteral("STOP"));
    cmdstop->hide();
    // Both arrows use the left-pointing image; the upper one orders the upper group and the lower
    // one the lower group.
    cmdpijltop = designButton(this, "cmdpijltop", {6360, 1080, 1095, 735}, ButtonLook{kGreen, "imgpijl/imgpijllinks"});
    cmdpijlneer = designButton(this, "cmdpijlneer", {6240, 6360, 1095, 735}, ButtonLook{kGreen, "imgpijl/imgpijllinks"});
    for (Button *arrow : {cmdpijltop, cmdpijlneer}) {
        arrow->setAccessibleName(QStringLiteral("ordenen"));
        arrow->hide();
    }
    for (int i = 0; i < 10; ++i) {
        const QString caption = num::str(i + 1);
        Button *top = designButton(this, QStringLiteral("cmd%1top").arg(i + 1), {double(kTopLefts[i]), 2760, 495, 495},
                                   ButtonLook{kGreen, {}, caption});
        Button *neer = designButton(this, QStringLiteral("cmd%1neer").arg(i + 1),
                                    {double(kNeerLefts[i]), 4680, 495, 495}, ButtonLook{kGreen, {}, caption});
        top->hide();
        neer->hide();
        cmdtop.append(top);
        cmdneer.append(neer);
        // The lambdas pass i + 1, so the handlers get the button's value n from 1 to 10, not its
        // index.
        connect(top, &Button::clicked, this, [this, i] { cmdtop_Click(i + 1); });
        connect(neer, &Button::clicked, this, [this, i] { cmdneer_Click(i + 1); });
    }

    struct OptionRow
    {
        // Pointer to the member that receives the made button, so one loop can fill Option1,
        // Option3 and Option2.
        OptionButton *frmtot5::*member;
        const char *name;
        Tw at;
        const char *face;
        const char *caption;
        Option option;
    };
    // Made top to bottom: ">" with a picture face, "=" with a text caption, and "<" with a picture
    // face.
    const OptionRow options[] = {
        {&frmtot5::Option1, "Option1", {9720, 3120, 1335, 495}, "imgpijlpunt/imgpijlpuntop", "", Groter},
        {&frmtot5::Option3, "Option3", {9720, 3720, 1335, 510}, "", "=", Gelijk},
        {&frmtot5::Option2, "Option2", {9720, 4320, 1335, 495}, "imgpijlpunt/imgpijlpuntneer", "", Kleiner},
    };
    for (const OptionRow &r : options) {
        auto *o = new OptionButton(this);
        nameControl(o, QString::fromLatin1(r.name));
        o->setGeometry(twRect(r.at.left, r.at.top, r.at.width, r.at.height));
        const bool isEqual = r.option == Gelijk;
        styleButton(o, ButtonLook{kSentenceBack, QString::fromLatin1(r.face), QString::fromUtf8(r.caption),
                                  isEqual ? designFont("Arial", 21.75, true) : designFont("MS Sans Serif", 9.75, true)});
        // Only the picture options get an accessible name; "=" already carries its sign as its
        // caption.
        if (!isEqual)
            o->setAccessibleName(r.option == Groter ? QStringLiteral(">") : QStringLiteral("<"));
        o->hide();
        // Stores the new button into the member named by the table row, e.g. Option1 for the first
        // row.
        this->*r.member = o;
        // The option is copied out of r, so the lambda keeps its own value after the local table
        // is gone.
        const Option option = r.option;
        connect(o, &Button::clicked, this, [this, option] { Option_Click(option); });
    }

    // backColor() here is the window colour set by setBackColor above. Its caption changes with
    // the step: "meer", "hoeveel?", then "nieuw".
    lblmeer = designLabel(this, "lblmeer", {7920, 3720, 1815, 495},
                          LabelLook{backColor(), black(), designFont("Arial", 21.75, true), Qt::AlignHCenter},
                          QStringLiteral("meer"));
    Image1 = designPicture(this, "Image1", {8640, 3120, 480, 480}, "imgvraag/imgvraag");
    Image2 = designPicture(this, "Image2", {8640, 4320, 480, 480}, "imgvraag/imgvraag");
    const BoxLook countLook{white(), bgr(0xC00000), designFont("Arial", 27.75, true), Qt::AlignHCenter};
    txtmult1 = designBox(this, "txtmult1", {480, 3360, 1455, 1020}, countLook);
    txtmult2 = designBox(this, "txtmult2", {4200, 3360, 1455, 1020}, countLook);
    txtmult1->setAccessibleName(QStringLiteral("aantal boven"));
    txtmult2->setAccessibleName(QStringLiteral("aantal onder"));
    txtmult1->hide();
    txtmult2->hide();
    // The first label made lies in front: "=" above ">" above "<".
    const LabelLook signLook{kSignBack, black(), designFont("Arial", 27.75, true), Qt::AlignHCenter};
    lblgelijk = designLabel(this, "lblgelijk", {2400, 3480, 1455, 780}, signLook, QStringLiteral("="));
    lblgroter = designLabel(this, "lblgroter", {2400, 3480, 1455, 780}, signLook, QStringLiteral(">"));
    lblkleiner = designLabel(this, "lblkleiner", {2400, 3480, 1455, 780}, signLook, QStringLiteral("<"));
    // All three sign labels start hidden; Option_Click shows exactly one of them.
    for (Label *l : {lblgelijk, lblgroter, lblkleiner})
        l->hide();
    const LabelLook sentenceLook{kSentenceBack, white(), italicFont("Arial", 21.75, true), Qt::AlignHCenter};
    lblles1 = designLabel(this, "lblles1", {6240, 2400, 5535, 495}, sentenceLook);
    lblles2 = designLabel(this, "lblles2", {6240, 5040, 5535, 495}, sentenceLook);
    Image3 = designPicture(this, "Image3", {11280, 4440, 480, 420}, "imgvelm/imgvelm");

    connect(cmdstart, &Button::clicked, this, &frmtot5::cmdstart_Click);
    connect(cmdnieuw, &Button::clicked, this, &frmtot5::cmdnieuw_Click);
    connect(cmdcontrole, &Button::clicked, this, &frmtot5::cmdcontrole_Click);
    connect(cmdstop, &Button::clicked, this, &frmtot5::cmdstop_Click);
    connect(cmdpijltop, &Button::clicked, this, &frmtot5::cmdpijltop_Click);
    connect(cmdpijlneer, &Button::clicked, this, &frmtot5::cmdpijlneer_Click);
    connect(txtmult1, &TextBox::clicked, this, [this] { wisvak(txtmult1); });
    connect(txtmult2, &TextBox::clicked, this, [this] { wisvak(txtmult2); });
}

frmtot5::Teken frmtot5::keuze(Option option, int boven, int onder)
{
    // holds is the sign that is true for the two numbers, and chosen is the sign the option stands
    // for.
    const QChar holds = boven > onder ? QLatin1Char('>') : boven < onder ? QLatin1Char('<') : QLatin1Char('=');
    const QChar chosen = option == Groter ? QLatin1Char('>') : option == Kleiner ? QLatin1Char('<') : QLatin1Char('=');
    // Example with boven 7 and onder 3: ">" gives {'>', false}; "<" gives {'>', true}, so ">"
    // shows on red; "=" gives {'=', true}, so "=" shows on red.
    if (chosen == holds)
        return {chosen, false};
    // A wrong "=" stays; a wrong ">" or "<" gives way to the sign that holds.
    return {option == Gelijk ? chosen : holds, true};
}

QStringList frmtot5::zinnen(int boven, int onder)
{
    const QString b = num::str(boven), o = num::str(onder);
    // Differences are taken in qint64. Example: 7 and 3 give "7 is 4 meer als 3" and "3 is 4
    // minder als 7"; 2 and 5 give "2 is 3 minder als 5" and "5 is 3 meer als 2".
    if (boven > onder) {
        const QString d = num::str(qint64(boven) - onder);
        return {b + " is " + d + " meer als " + o, o + " is " + d + " minder als " + b};
    }
    if (boven < onder) {
        const QString d = num::str(qint64(onder) - boven);
        return {b + " is " + d + " minder als " + o, o + " is " + d + " meer als " + b};
    }
    // Equal numbers, e.g. 4 and 4, give the two equality sentences; every branch returns exactly
    // two sentences.
    return {b + " is gelijk aan " + o, o + "  is gelijk aan " + b};
}

void frmtot5::Form_Load()
{
    centreer();
    wisalles();
    cmdstart->setVisible(true);
}

void frmtot5::Form_Activate()
{
    // Unlike Form_Load, activation does not centre the window again.
    wisalles();
    cmdstart->setVisible(true);
}

void frmtot5::wisalles()
{
    // The option and count buttons are left as they are; NIEUW and the STOP reset hide the count
    // buttons through verbergtelknoppen.
    beeld->verbergalles();
    // The count boxes go back to hidden, empty and white, which undoes tel.
    for (TextBox *box : {txtmult1, txtmult2}) {
        box->setVisible(false);
        box->setText(QString());
        box->setBackColor(white());
    }
    cmdpijltop->setVisible(false);
    cmdpijlneer->setVisible(false);
    lblles1->setCaption(QString());
    lblles2->setCaption(QString());
    for (Label *l : {lblgelijk, lblgroter, lblkleiner})
        l->setVisible(false);
    for (OptionButton *o : {Option1, Option2, Option3})
        o->release();
    // This is needed because Option_Click may have left one sign label on kRed.
    for (Label *l : {lblkleiner, lblgroter, lblgelijk})
        l->setBackColor(kSignBack);
}

void frmtot5::verbergtelknoppen() { rb::verbergtelknoppen(cmdtop, cmdneer); }

void frmtot5::cmdstart_Click()
{
    // START shows all three options and takes itself away, so a round keeps one pair of numbers
    // until NIEUW.
    for (OptionButton *o : {Option1, Option2, Option3})
        o->setVisible(true);
    for (OptionButton *o : {Option1, Option2, Option3})
        o->release();
    cmdstart->setVisible(false);
    rnd::randomize();
    getalboven = rnd::range(9, 1);
    getalonder = rnd::range(9, 1);
    // Both groups are first shown loose; the arrows later turn each one into its number picture.
    beeld->toonlosboven(getalboven);
    beeld->toonlosonder(getalonder);
}

void frmtot5::cmdnieuw_Click()
{
    // NIEUW puts the word "meer" back, clears the round, hides the count buttons and its own pair
    // of buttons, and brings START back.
    lblmeer->setCaption(QStringLiteral("meer"));
    wisalles();
    verbergtelknoppen();
    cmdnieuw->setVisible(false);
    cmdstop->setVisible(false);
    cmdstart->setVisible(true);
}

void frmtot5::cmdstop_Click()
{
    // The reset passed to terugnaarbord hides the count buttons, clears the round and hides NIEUW,
    // STOP and CONTROLE.
    terugnaarbord(this, [this] {
        verbergtelknoppen();
        wisalles();
        cmdnieuw->setVisible(false);
        cmdstop->setVisible(false);
        cmdcontrole->setVisible(false);
    });
}

void frmtot5::Option_Click(Option option)
{
    // Hiding the options allows only one choice per round.
    for (OptionButton *o : {Option1, Option2, Option3})
        o->setVisible(false);
    for (OptionButton *o : {Option1, Option2, Option3})
        o->release();
    const Teken t = keuze(option, getalboven, getalonder);
    Label *shownSign = t.sign == QLatin1Char('>') ? lblgroter : t.sign == QLatin1Char('<') ? lblkleiner : lblgelijk;
    // Only the label of the resulting sign stays visible; the other two are hidden, even if an
    // earlier round showed them.
    for (Label *l : {lblgelijk, lblgroter, lblkleiner})
        l->setVisible(l == shownSign);
    if (t.wrong)
        shownSign->setBackColor(kRed);
    // The arrows appear only after a sign has been chosen.
    cmdpijltop->setVisible(true);
    cmdpijlneer->setVisible(true);
}

void frmtot5::cmdpijltop_Click()
{
    lblmeer->setCaption(QStringLiteral("hoeveel?"));
    // The arrow hides itself, so each group is ordered once. Its loose figures make way for its
    // number picture, and its count buttons appear.
    cmdpijltop->setVisible(false);
    beeld->verbergfigurenboven();
    toontelknoppen(cmdtop);
    beeld->toonbeeldboven(getalboven);
}

void frmtot5::cmdpijlneer_Click()
{
    lblmeer->setCaption(QStringLiteral("hoeveel?"));
    cmdpijlneer->setVisible(false);
    beeld->verbergfigurenonder();
    toontelknoppen(cmdneer);
    beeld->toonbeeldonder(getalonder);
}

// n is the value of the pressed button, and count is the true size of the group.
void frmtot5::tel(int n, int count, TextBox *box)
{
    // CONTROLE appears after the first count of either group, even if the other group has not been
    // counted.
    cmdcontrole->setVisible(true);
    box->setVisible(true);
    // Red is never set back here; only wisalles restores white. Example with a group of 6:
    // pressing 5 turns the box red and writes 6, and pressing 6 afterwards leaves it red.
    if (count != n)
        box->setBackColor(kRed);
    // The box always ends showing the true count; only the colour tells a
    // wrong count.
    box->setText(num::str(count));
}

// Upper buttons count getalboven into txtmult1, and lower buttons count getalonder into txtmult2.
void frmtot5::cmdtop_Click(int n) { tel(n, getalboven, txtmult1); }
void frmtot5::cmdneer_Click(int n) { tel(n, getalonder, txtmult2); }

void frmtot5::cmdcontrole_Click()
{
    lblmeer->setCaption(QStringLiteral("nieuw"));
    const QStringList z = zinnen(getalboven, getalonder);
    // z.value would give an empty string for a missing entry, but zinnen always returns two
    // sentences.
    lblles1->setCaption(z.value(0));
    lblles2->setCaption(z.value(1));
    cmdcontrole->setVisible(false);
    cmdnieuw->setVisible(true);
    cmdstop->setVisible(true);
}
