/*
 * Holds the rules shared by both make-equal exercises and the window that runs them. The makeequal
 * functions decide, from the kind, the row and the two numbers, which figures to hide or show,
 * whether the answer makes both numbers equal, and what the texts say; MakeEqualForm only applies
 * those results to NumberPicture and its labels. START draws two numbers and shows loose figures.
 * A row's arrow swaps those figures for the number picture and may offer the option. The option
 * shows placeholder equations and that row's count buttons. A count button calls beantwoord, and
 * NIEUW resets the window for the next START.
 */
#include "exercises/makeequal/makeequal.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/rules/text.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

namespace makeequal {

namespace {
QString s(long long v) { return num::str(v); }
// Gives, for example, " + 3 = " for op '+' and n 3.
QString teken(QChar op, int n) { return QStringLiteral(" %1 %2 = ").arg(op).arg(n); }
} // namespace

// Figure indices 0..9 belong to the upper frame and 10..19 to the lower one; frame() lists all ten
// indices of the answered row.
Antwoord antwoord(Soort soort, Rij rij, int boven, int onder, int n)
{
    Antwoord a;
    const bool top = rij == Rij::Boven;
    const int v = top ? boven : onder; // the row's own number
    const int w = top ? onder : boven; // the other number
    const int base = top ? 0 : 10;     // the row's frame
    auto frame = [&] {
        QList<int> l;
        for (int i = base; i < base + 10; ++i)
            l << i;
        return l;
    };
    const QChar own = soort == Soort::Plus ? QLatin1Char('+') : QLatin1Char('-');
    const QChar inverse = soort == Soort::Plus ? QLatin1Char('-') : QLatin1Char('+');

    if (soort == Soort::Plus) {
        // Figures are added to what the frame shows; nothing is taken away.
        if (n >= 1 && v >= 1 && v <= 10 - n)
            for (int i = base + v; i < base + v + n; ++i)
                a.getoond << i;
        a.uitkomst = v + n;
    } else {
        if (n == 0 && top) {
            for (int i = 20; i < 30; ++i) // the upper loose figures go, the frame stays
                a.verborgen << i;
        } else if (!(n == 9 && top)) { // the upper "9" leaves its frame as it was
            a.verborgen = frame();
        }
        // getoond is applied after verborgen, so this re-shows the first v - n figures of the
        // hidden frame. For example, the lower row with v 7 and n 3 hides 10..19 and then shows
        // 10..13; when n is at least v the loop adds nothing.
        if (n >= 1)
            for (int i = base; i < base + v - n; ++i)
                a.getoond << i;
        a.uitkomst = v - n;
    }
    // For example, with Plus, boven 3 and onder 7, the upper row with n 4 gives uitkomst 7, which
    // is right.
    a.juist = a.uitkomst == w;
    // A wrong answer returns here with the same "Fout" text in all three labels, and no equations
    // are written.
    if (!a.juist) {
        a.info = kCrLf + QStringLiteral(" Fout ");
        a.les1 = QStringLiteral(" Fout");
        a.les2 = QStringLiteral("Fout");
        return a;
    }
    a.info = kCrLf + QStringLiteral(" PRIMA");
    // n 0 is only right when boven equals onder: with Min and both 5, les1 is "5 - 0 = 5" and les2
    // is "5 + 0 = 5".
    if (n == 0) {
        // Both "0" buttons write the upper row's pair.
        a.les1 = s(boven) + teken(own, 0) + s(onder);
        a.les2 = s(onder) + teken(inverse, 0) + s(boven);
        return a;
    }
    // For example, with Min, the lower row, boven 4, onder 7 and n 3: own is "7 - 3 = 4" and other
    // is "4 + 3 = 7". For the lower row les1 gets other, so les1 always starts with boven and les2
    // with onder.
    const QString ownEquation = s(v) + teken(own, n) + s(w);
    const QString otherEquation = s(w) + teken(inverse, n) + s(v);
    a.les1 = top ? ownEquation : otherEquation;
    a.les2 = top ? otherEquation : ownEquation;
    return a;
}

QStringList plaatshouders(Soort soort, Rij rij, int boven, int onder)
{
    // The dot marks the amount still to be chosen: Plus, upper row, boven 3 and onder 7 give "3 +
    // . = 7" and "7 - . = 3".
    const QString op = soort == Soort::Plus ? QStringLiteral(" + . = ") : QStringLiteral(" - . = ");
    const QString inverse = soort == Soort::Plus ? QStringLiteral(" - . = ") : QStringLiteral(" + . = ");
    const bool top = rij == Rij::Boven;
    return {s(boven) + (top ? op : inverse) + s(onder), s(onder) + (top ? inverse : op) + s(boven)};
}

// Plus offers the choice only on the smaller row and Min only on the larger; equal numbers offer
// it on neither row.
bool biedtKeuze(Soort soort, Rij rij, int boven, int onder)
{
    const int v = rij == Rij::Boven ? boven : onder;
    const int w = rij == Rij::Boven ? onder : boven;
    return soort == Soort::Plus ? v < w : v > w;
}

} // namespace makeequal

using namespace makeequal;

// m_design is read again later for the kind, the texts and the rest colour.
MakeEqualForm::MakeEqualForm(const MakeEqualDesign &design) : Form(QString::fromLatin1(design.formName)), m_design(design)
{
    setCaption(QStringLiteral("Getalbeelden "));
    setClientSize(11880, design.clientHeight);
    setBackColor(bgr(0xC7C4C8));

    const QColor green = bgr(0x80FF80);
    const LabelLook heading{design.rest, white(), italicFont("Arial", 21.75, true), Qt::AlignHCenter};
    Label1 = designLabel(this, "Label1", {6240, 0, 5535, 495}, heading, QStringLiteral("maak gelijk  ="));
    // The number picture belongs to the form through the unique_ptr and holds the figures that
    // imgwaarde indexes.
    beeld = std::make_unique<NumberPicture>(this, NumberPicture::Loose::MakingEqual);
    const ButtonLook optionLook{green, {}, QString::fromLatin1(design.option), designFont("Arial", 26.25, true)};
    // Each option button is named, placed and styled by hand and stays hidden until pijl decides
    // to offer it.
    auto makeOption = [&](const char *name, double top) {
        auto *o = new OptionButton(this);
        nameControl(o, QString::fromLatin1(name));
        o->setGeometry(twRect(6240, top, 1095, 735));
        styleButton(o, optionLook);
        o->hide();
        return o;
    };
    optplustop = makeOption("optplustop", 600);
    cmdpijltop = designButton(this, "cmdpijltop", {6240, 1560, 1095, 735}, ButtonLook{green, "imgpijl/imgpijllinks"});
    lblles1 = designLabel(this, "lblles1", {6240, 2400, 5535, 495}, heading);
    // The captured i is the amount n passed to beantwoord, so the button captions 0..9 equal the
    // amounts.
    for (int i = 0; i < 10; ++i) {
        Button *b = designButton(this, QStringLiteral("cmd%1topplus").arg(i), {double(design.upperLefts[i]), 2760, 495, 495},
                                 ButtonLook{green, {}, num::str(i)});
        b->hide();
        cmdtopplus << b;
        connect(b, &Button::clicked, this, [this, i] { cmdtopplus_Click(i); });
    }
    lblinfo = designLabel(this, "lblinfo", {120, 3360, 6015, 1215},
                          LabelLook{design.rest, white(), italicFont("Arial", 15.75, true), Qt::AlignHCenter});
    cmdnieuw = designButton(this, "cmdnieuw", design.nieuw,
                            ButtonLook{green, "imgauto/imgautogroen", QStringLiteral("Nieuw"),
                                       designFont("MS Sans Serif", 8.25, true), "NIEUW"});
    cmdnieuw->hide();
    cmdstart = designButton(this, "cmdstart", design.start, startLook(bgr(0xFF00FF), "START"));
    cmdstop = designButton(this, "cmdstop", design.stop, stopLook(bgr(0x000080), "STOP"));
    logo = designPicture(this, design.logoName, design.logo, "imgvelm/imgvelm");
    for (int i = 0; i < 10; ++i) {
        Button *b = designButton(this, QStringLiteral("cmd%1neermin").arg(i), {double(design.lowerLefts[i]), 4680, 495, 495},
                                 ButtonLook{green, {}, num::str(i)});
        b->hide();
        cmdneermin << b;
        connect(b, &Button::clicked, this, [this, i] { cmdneermin_Click(i); });
    }
    lblles2 = designLabel(this, "lblles2", {6240, 5040, 5535, 495}, heading);
    optplusneer = makeOption("optplusneer", 5640);
    cmdpijlneer = designButton(this, "cmdpijlneer", {6240, 6600, 1095, 735}, ButtonLook{green, "imgpijl/imgpijllinks"});
    Label2 = designLabel(this, "Label2", {6240, 7440, 5535, 495}, heading, QStringLiteral("maak gelijk  ="));
    // Both arrows stay hidden until START.
    for (Button *arrow : {cmdpijltop, cmdpijlneer}) {
        arrow->setAccessibleName(QStringLiteral("ordenen"));
        arrow->hide();
    }

    connect(cmdstart, &Button::clicked, this, &MakeEqualForm::cmdstart_Click);
    connect(cmdnieuw, &Button::clicked, this, &MakeEqualForm::cmdnieuw_Click);
    connect(cmdstop, &Button::clicked, this, &MakeEqualForm::cmdstop_Click);
    connect(cmdpijltop, &Button::clicked, this, &MakeEqualForm::cmdpijltop_Click);
    connect(cmdpijlneer, &Button::clicked, this, &MakeEqualForm::cmdpijlneer_Click);
    connect(optplustop, &Button::clicked, this, &MakeEqualForm::optplustop_Click);
    connect(optplusneer, &Button::clicked, this, &MakeEqualForm::optplusneer_Click);
}

// Starts from an empty window with only START and STOP offered.
void MakeEqualForm::Form_Load()
{
    centreer();
    wisalles();
    cmdnieuw->setVisible(false);
    cmdstart->setVisible(true);
    cmdstop->setVisible(true);
}

void MakeEqualForm::Form_Activate()
{
    wisalles();
    cmdstart->setVisible(true);
    cmdstop->setVisible(true);
    cmdnieuw->setVisible(false);
}

void MakeEqualForm::wisalles()
{
    beeld->verbergalles();
    cmdpijltop->setVisible(false);
    cmdpijlneer->setVisible(false);
    lblles1->setCaption(QString());
    lblles2->setCaption(QString());
}

void MakeEqualForm::verbergtelknoppen() { rb::verbergtelknoppen(cmdtopplus, cmdneermin); }

// STOP and NIEUW are hidden while an exercise runs; beantwoord shows them again.
void MakeEqualForm::cmdstart_Click()
{
    beeld->verbergbeeldboven();
    beeld->verbergbeeldonder();
    cmdnieuw->setVisible(false);
    cmdstop->setVisible(false);
    cmdstart->setVisible(false);
    cmdpijltop->setVisible(true);
    cmdpijlneer->setVisible(true);
    lblinfo->setCaption(lines({QString::fromUtf8(m_design.startText[0]), QString::fromUtf8(m_design.startText[1]),
                               QString::fromUtf8(m_design.startText[2])}));
    rnd::randomize();
    getalboven = rnd::range(9, 1);
    getalonder = rnd::range(9, 1);
    // Equal numbers make biedtKeuze false for both rows, so no option would ever appear; the two
    // "0" buttons are shown directly instead, after all count buttons are hidden.
    if (getalboven == getalonder) {
        verbergtelknoppen();
        cmdtopplus[0]->setVisible(true);
        cmdneermin[0]->setVisible(true);
    }
    beeld->toonlosboven(getalboven);
    beeld->toonlosonder(getalonder);
}

// The arrow hides itself so each row is turned over only once, and the loose figures go before the
// row's picture is drawn.
void MakeEqualForm::pijl(Rij rij)
{
    const bool top = rij == Rij::Boven;
    (top ? cmdpijltop : cmdpijlneer)->setVisible(false);
    if (top)
        beeld->verbergfigurenboven();
    else
        beeld->verbergfigurenonder();
    if (biedtKeuze(m_design.soort, rij, getalboven, getalonder)) {
        OptionButton *o = top ? optplustop : optplusneer;
        o->setVisible(true);
        o->release();
    }
    if (top)
        beeld->toonbeeldboven(getalboven);
    else
        beeld->toonbeeldonder(getalonder);
}

void MakeEqualForm::cmdpijltop_Click() { pijl(Rij::Boven); }
void MakeEqualForm::cmdpijlneer_Click() { pijl(Rij::Onder); }

// The option is released and hidden once chosen, so the question and count buttons are set up only
// once per row.
void MakeEqualForm::keuze(Rij rij)
{
    const bool top = rij == Rij::Boven;
    lblinfo->setCaption(kCrLf + QString::fromUtf8(m_design.question));
    const QStringList eq = plaatshouders(m_design.soort, rij, getalboven, getalonder);
    lblles1->setCaption(eq.value(0));
    lblles2->setCaption(eq.value(1));
    toontelknoppen(top ? cmdtopplus : cmdneermin);
    OptionButton *o = top ? optplustop : optplusneer;
    o->release();
    o->setVisible(false);
}

void MakeEqualForm::optplustop_Click() { keuze(Rij::Boven); }
void MakeEqualForm::optplusneer_Click() { keuze(Rij::Onder); }

// Hiding runs before showing, so a figure listed in both lists ends up visible; Min relies on this
// to hide a whole frame and re-show what is left.
void MakeEqualForm::beantwoord(Rij rij, int n)
{
    const Antwoord a = antwoord(m_design.soort, rij, getalboven, getalonder, n);
    for (int i : a.verborgen)
        beeld->imgwaarde[i]->setVisible(false);
    cmdnieuw->setVisible(true);
    cmdstop->setVisible(true);
    for (int i : a.getoond)
        beeld->imgwaarde[i]->setVisible(true);
    // Each subclass stores the result in its own fields.
    bewaar(rij, a.uitkomst);
    lblinfo->setCaption(a.info);
    lblles1->setCaption(a.les1);
    lblles2->setCaption(a.les2);
    // The red background stays on these labels until cmdnieuw_Click restores m_design.rest.
    if (!a.juist)
        for (Label *l : {lblinfo, lblles1, lblles2})
            l->setBackColor(bgr(0x0000FF));
}

void MakeEqualForm::cmdtopplus_Click(int n) { beantwoord(Rij::Boven, n); }
void MakeEqualForm::cmdneermin_Click(int n) { beantwoord(Rij::Onder, n); }

// Undoes everything START and the answer set up, including the red labels, and offers START again.
void MakeEqualForm::cmdnieuw_Click()
{
    cmdnieuw->setVisible(false);
    wisalles();
    verbergtelknoppen();
    optplustop->release();
    optplusneer->release();
    optplustop->setVisible(false);
    optplusneer->setVisible(false);
    lblinfo->setBackColor(m_design.rest);
    lblinfo->setCaption(QString());
    lblles1->setCaption(QString());
    lblles2->setCaption(QString());
    lblles1->setBackColor(m_design.rest);
    lblles2->setBackColor(m_design.rest);
    cmdstart->setVisible(true);
}

// The lambda clears the info text and hides every count button and both options before the window
// leaves.
void MakeEqualForm::cmdstop_Click()
{
    terugnaarbord(this, [this] {
        lblinfo->setCaption(QString());
        verbergtelknoppen();
        optplusneer->setVisible(false);
        optplustop->setVisible(false);
    });
}
