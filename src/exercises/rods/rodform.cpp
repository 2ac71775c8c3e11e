/*
 * Implements the shared rod window. build creates every control once, mostly hidden, from the
 * RodLayout and the subclass hooks, so it must run before any other method here. legoefening sets
 * maler and laatstestaaf and shows the rods and the sum; the display steps all read these two
 * fields. controleer judges the subclass's answer against sleutel and branches to toonjuist or
 * toonfout. opnieuw undoes a wrong verdict, and wisoefening with nieuweoefening undo a whole
 * exercise.
 */
#include "exercises/rods/rodform.h"

#include "common/displays/rods.h"
#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/rules/tables.h"
#include "common/ui/fonts.h"

using namespace rb;

namespace {
const QColor kEquation = bgr(0x008D8D8D);
const QColor kPanel = bgr(0x00D6D6D6);
const QColor kTerm = bgr(0x00314930);
const QColor kFieldGrey = bgr(0x00808080);
} // namespace

// The answer is first normalised, then read as a number and compared as a double with the key. For
// example "03" reads as 3 and matches key 3. An unreadable text gives no value and so counts as
// wrong.
StaafControle staafcontrole(const QString &answer, int key)
{
    StaafControle c;
    c.shown = num::emptyAsZero(answer);
    const std::optional<double> value = num::read(c.shown);
    c.right = value && *value == static_cast<double>(key);
    return c;
}

RodForm::RodForm(const QString &name, const RodLayout &layout) : Form(name), m_layout(layout)
{
    setFont(designFont(QStringLiteral("Arial"), 20.25));
}

// t runs 1..10 and maps to shp[t - 1]; any t or row outside the built groups gives nullptr, as
// does rod(0, i) when maler is still 0.
Shape *RodForm::rod(int t, int i) const
{
    if (t < 1 || t > shp.size() || i < 0 || i >= shp[t - 1].size())
        return nullptr;
    return shp[t - 1][i];
}

void RodForm::build()
{
    const RodLayout &l = m_layout;
    buildFront();

    // imgfout holds a single picture, index 0, at the same 300 x 300 place as the tick.
    imgfout.append(designPicture(this, {"imgfout", 0}, {l.verdict.left, l.verdict.top, 300, 300}, "imgfout/imgfout"));
    imgfout[0]->setAccessibleName(QStringLiteral("fout"));
    imgfout[0]->hide();
    imggoed = designPicture(this, "imggoed", {l.verdict.left, l.verdict.top, 300, 300}, "imggoed/imggoed");
    imggoed->setAccessibleName(QStringLiteral("juist"));
    imggoed->hide();

    const QString paw = QStringLiteral("imgvoet/") + QString::fromLatin1(l.paw);
    for (int k = 0; k < int(l.paws.size()); ++k) {
        imgvoet.append(designPicture(this, {"imgvoet", k}, {double(l.paws[k].x()), double(l.paws[k].y()), 240, 240}, paw));
        imgvoet.last()->hide();
    }

    // Without hint, lblklik stays nullptr, so only windows with a hint may touch it.
    if (l.hint) {
        lblklik = designLabel(this, "lblklik", {6720, l.fieldTop - 480, 4215, 375},
                              LabelLook{buttonFace(), black(), designFont("Arial", 14.25)},
                              QStringLiteral("klik op het juiste product"));
        lblklik->hide();
    }

    // The sum row: terms and plus signs.
    const LabelLook term{kTerm, white(), designFont("Arial", 21.75), Qt::AlignHCenter};
    const LabelLook plus{bgr(0x00BCBCBC), kTerm, designFont("Arial", 24), Qt::AlignHCenter};
    // Terms sit 1080 apart from 240 (term 9 at 9960). Each plus at 840 + 1080 i overlaps the end
    // of term i and lies before term i + 1 at 1320 + 1080 i.
    for (int i = 0; i < 10; ++i) {
        lblcijfer1.append(designLabel(this, {"lblcijfer1", i}, {240.0 + 1080 * i, l.sumTop, 615, 495}, term,
                                      QStringLiteral("8")));
        lblcijfer1.last()->hide();
    }
    for (int i = 0; i < 9; ++i) {
        lblplus.append(designLabel(this, {"lblplus", i}, {840.0 + 1080 * i, l.sumTop, 495, 495}, plus,
                                   QStringLiteral("+")));
        lblplus.last()->hide();
    }

    // The equation line.
    const LabelLook sign{kEquation, white(), {}, Qt::AlignHCenter};
    lblquotient = designLabel(this, "lblquotient", l.quotient, sign, QStringLiteral(" "));
    lblmaal = designLabel(this, "lblmaal", {1320, l.eqTop, 735, 600}, sign, QStringLiteral("X"));
    lblmaler = designLabel(this, "lblmaler", {2040, l.eqTop, 735, 600}, LabelLook{kEquation, black(), {}, Qt::AlignHCenter},
                           QStringLiteral(" "));
    Label1 = designLabel(this, "Label1", {2760, l.eqTop, 735, 600}, sign, QStringLiteral("="));
    // The hook runs right after "=", so a window's answer control is created at the end of the
    // equation line.
    buildEquation();
    lblfout = designLabel(this, "lblfout", {360, l.eqTop + 600, l.foutWidth, 375},
                          LabelLook{bgr(0x000000FF), white(), designFont("Arial", 14.25), Qt::AlignHCenter},
                          QStringLiteral("fout : opnieuw"));
    lblfout->hide();

    // The rods, made from the smallest value up so that it lies in front.
    for (int t = 1; t <= 10; ++t) {
        const QColor fill = staaf::kleur(t)->back;
        QList<Shape *> group;
        for (int i = 0; i < 10; ++i) {
            Shape *s = designShape(this, {QStringLiteral("shp%1").arg(t), i},
                                   {240, l.rodTop + 480 * i, 600.0 * t + 15, 375}, ShapeLook{fill, windowText(), 1});
            s->hide();
            group.append(s);
        }
        shp.append(group);
    }

    // The field starts without numbers; nummerveld writes them when an exercise starts.
    lbl100veld = HundredField::makeLabelField(this, 6720, l.fieldTop, HundredField::Numbers::None);

    buildDecoration();
    for (int k = 0; k < 3; ++k)
        imgpijlL.append(designPicture(this, {"imgpijlL", k}, {0, l.arrowTops[k], 225, 345},
                                      "imgpijlpunt/imgpijlpuntrechts", true));
    logo = designPicture(this, l.logoName, {double(l.logo.x()), double(l.logo.y()), 480, 420}, "imgvelm/imgvelm");

    const ShapeLook panel{kPanel, kEquation, 4};
    Shape1 = designShape(this, "Shape1", {120, l.sumTop - 120, 11655, 735}, panel);
    Shape2 = designShape(this, "Shape2", {120, l.rodTop - 120, 6375, 4935}, panel);
    Shape3 = designShape(this, "Shape3", {6600, l.fieldTop - 600, 5175, 5535}, panel);
    Shape4 = designShape(this, "Shape4", {120, l.eqTop - 240, 6375, 1215}, panel);

    // Buttons come last; the make helpers they call read m_layout, which the constructor has
    // already stored.
    buildButtons();
}

// CONTROLE and FOUT are built at the same spot; toonfout and opnieuw swap them, so only one is
// visible at a time.
void RodForm::makeCheckButtons()
{
    const Tw at{4680, m_layout.eqTop, 975, 615};
    cmdcontrole = designButton(this, "cmdcontrole", at,
                               ButtonLook{bgr(0x0069FCB6), "imgvoet/imgvoetgroen", {}, {}, "CONTROLE"});
    cmdcontrole->hide();
    connect(cmdcontrole, &Button::clicked, this, &RodForm::controleer);
}

void RodForm::makeFout()
{
    cmdfout = designButton(this, "cmdfout", {4680, m_layout.eqTop, 975, 615},
                           ButtonLook{bgr(0x00C4C4FF), "imgvoet/imgvoetrood", {}, {}, "FOUT"});
    cmdfout->hide();
}

void RodForm::makeNieuw(double left, double top)
{
    cmdnieuw = designButton(this, "cmdnieuw", {left, top, 1215, 615},
                            ButtonLook{bgr(0x00EFB381), "imgvoet/imgvoetblauw", {}, {}, "NIEUW"});
    cmdnieuw->hide();
}

void RodForm::makeStop()
{
    cmdstop = designButton(this, "cmdstop", m_layout.stop, stopLook(bgr(0x00000080), "STOP"));
}

void RodForm::makeRuler(const QColor &ink, const QColor &labelBack)
{
    designLine(this, "Line1", 240, 480, 11880, 480, LineLook{ink, 9});
    for (int k = 0; k < 10; ++k)
        designLine(this, {"linehoeveel", k}, 840.0 + 1080 * k, 480, 840.0 + 1080 * k, 840, LineLook{ink, 4});
    const LabelLook look{labelBack, ink, designFont("Arial", 14.25), Qt::AlignHCenter};
    const struct
    {
        double left;
        const char *caption;
    } marks[] = {{600, "1"}, {4800, "5"}, {10200, "10"}};
    for (int k = 0; k < 3; ++k)
        designLabel(this, {"lbleen", k}, {marks[k].left, 0, 615, 375}, look, QString::fromLatin1(marks[k].caption));
}

// k is clamped to 0..9, so at most ten terms and rods show. With laatstestaaf 3 and maler 4 this
// gives four "4" terms, three plus signs and rods rod(4, 0..3). A null rod, as for maler 0, is
// skipped.
void RodForm::toonoptelling()
{
    const int k = qBound(0, laatstestaaf, 9);
    const QString t = num::str(maler);
    for (int i = 0; i <= k; ++i) {
        lblcijfer1[i]->setCaption(t);
        lblcijfer1[i]->setVisible(true);
        if (Shape *s = rod(maler, i))
            s->setVisible(true);
    }
    for (int i = 0; i < k; ++i)
        lblplus[i]->setVisible(true);
}

// A positive table fixes t, and 0 draws it. lblquotient is not set here; the callers write n after
// this returns.
void RodForm::legoefening(int table)
{
    rnd::randomize();
    laatstestaaf = rnd::range(9, 1);
    maler = table > 0 ? table : rnd::range(10, 1);
    toonoptelling();
    lblmaler->setCaption(num::str(maler));
    kleurmaler();
}

// When staaf::kleur has no colour for maler, lblmaler keeps its current colours.
void RodForm::kleurmaler()
{
    if (const std::optional<staaf::Kleur> c = staaf::kleur(maler)) {
        lblmaler->setBackColor(c->back);
        lblmaler->setForeColor(c->text);
    }
}

// Colours cells 0, t, ..., 10t; for t = 7 these are 0, 7, ..., 70. Without a field colour nothing
// changes.
void RodForm::kleurtafel()
{
    const std::optional<staaf::Kleur> c = staaf::veldkleur(maler);
    if (!c)
        return;
    for (int k = 0; k <= 10; ++k) {
        Label *cell = lbl100veld->label(k * maler);
        cell->setBackColor(c->back);
        cell->setForeColor(c->text);
    }
}

void RodForm::wisnietproducten()
{
    for (int n : tafels::nietproducten())
        lbl100veld->setCaption(n, QString());
}

// Cuts each cell's link to the field, so a click on a cell no longer reaches lbl100veld.
void RodForm::veldZonderKlik()
{
    for (int c = 0; c <= 100; ++c)
        disconnect(lbl100veld->label(c), &Label::clicked, lbl100veld, nullptr);
}

void RodForm::nummerveld()
{
    for (int c = 0; c <= 100; ++c)
        lbl100veld->setCaption(c, num::str(c));
}

// The normalised text is written back before the branch, so an empty answer shows as "0" with its
// verdict.
void RodForm::controleer()
{
    const StaafControle c = staafcontrole(antwoord(), sleutel());
    zetAntwoord(c.shown);
    if (c.right)
        toonjuist();
    else
        toonfout();
}

void RodForm::toonjuist()
{
    imggoed->setVisible(true);
    cmdnieuw->setVisible(true);
    cmdcontrole->setVisible(false);
    for (Picture *p : std::as_const(imgvoet))
        p->setVisible(true);
}

// Mirrors toonjuist but leaves the answer in place until opnieuw empties it.
void RodForm::toonfout()
{
    lblfout->setVisible(true);
    imgfout[0]->setVisible(true);
    cmdcontrole->setVisible(false);
    cmdfout->setVisible(true);
    cmdfout->setFocus(Qt::OtherFocusReason);
}

// Undoes toonfout only; field colours and captions are left as they are.
void RodForm::opnieuw()
{
    zetAntwoord(QString());
    cmdfout->setVisible(false);
    cmdcontrole->setVisible(true);
    lblfout->setVisible(false);
    imgfout[0]->setVisible(false);
}

// All 100 rods hide because the previous t is not kept. The cells go back to grey even when their
// captions stay, which undoes kleurtafel.
void RodForm::wisoefening(bool emptyField)
{
    for (int i = 0; i < 10; ++i) {
        lblcijfer1[i]->setVisible(false);
        for (int t = 1; t <= 10; ++t)
            rod(t, i)->setVisible(false);
    }
    for (Label *p : std::as_const(lblplus))
        p->setVisible(false);
    lblmaler->setCaption(QString());
    lblmaler->setBackColor(kEquation);
    lblmaler->setForeColor(black());
    lblquotient->setCaption(QString());
    for (int c = 0; c <= 100; ++c) {
        Label *cell = lbl100veld->label(c);
        cell->setBackColor(kFieldGrey);
        cell->setForeColor(white());
        if (emptyField)
            cell->setCaption(QString());
    }
    for (Picture *p : std::as_const(imgvoet))
        p->setVisible(false);
    imggoed->setVisible(false);
    zetAntwoord(QString());
}

void RodForm::nieuweoefening(bool emptyField)
{
    wisoefening(emptyField);
    cmdnieuw->setVisible(false);
    cmdstop->setVisible(true);
}

// The window is centred both when it loads and each time it becomes active.
void RodForm::Form_Load() { centreer(); }

void RodForm::Form_Activate() { centreer(); }
