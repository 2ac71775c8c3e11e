/*
 * Runs the search on the hundred field: START draws a units digit and a tens value, shows the task
 * as a column and a row end, and keeps the number itself in the hidden lblgetal. A click on the
 * option field writes the clicked index into txtwaarde, uncovers the field and, for an axis cell,
 * paints its whole line. CONTROLE compares txtwaarde's text with lblgetal's caption, colouring
 * green and showing the lesson text when they match and red otherwise. STOP returns to the board
 * through terugnaarbord, clearing the texts.
 */
#include "exercises/hundredfield/frm100veld.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/rules/text.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frm100veld);

namespace {
const QColor kHighlight(255, 255, 128);
const QColor kRight(0, 255, 0);
const QColor kWrong(255, 0, 0);
const QColor kTeal(0, 128, 128);
} // namespace

frm100veld::frm100veld() : Form(QStringLiteral("frm100veld"))
{
    setCaption(QStringLiteral("Zoeken op het honderdveld"));
    setClientSize(11880, 7935);
    setBackColor(rgb(193, 208, 191));

    cmdstop = designButton(this, "cmdstop", {4200, 7080, 975, 855}, stopLook(rgb(128, 0, 0), "STOP"));
    cmdstart = designButton(this, "cmdstart", {6360, 7080, 975, 855}, startLook(rgb(192, 0, 192), "START"));
    txtwaarde = designBox(this, "txtwaarde", {8640, 240, 1335, 735},
                          BoxLook{white(), black(), italicFont("Arial", 27.75, true), Qt::AlignHCenter, false});
    cmdcontrole = designButton(this, "cmdcontrole", {5280, 7080, 975, 855},
                               ButtonLook{rgb(128, 255, 128), "imgauto/imgautogroen", {}, {}, "CONTROLE"});
    cmdcontrole->hide();

    Image2 = designPicture(this, "Image2", {11040, 7320, 480, 420}, "imgvelm/imgvelm");
    Label1 = designLabel(this, "Label1", {240, 7200, 3855, 735},
                         LabelLook{kTeal, white(), italicFont("Arial", 9, true), Qt::AlignHCenter},
                         QStringLiteral("Zoek een getal op het honderdveld en klik op de kolom van de eenheden en "
                                        "de rij van de tientallen"));
    // The bands and panels around the field, without a border.
    struct Panel
    {
        // A pointer to member lets the loop below store each new shape in its own field.
        Shape *frm100veld::*member;
        const char *name;
        Tw at;
        QColor fill;
    };
    const Panel panels[] = {
        {&frm100veld::Shape5, "Shape5", {240, 6840, 11415, 255}, rgb(255, 0, 0)},
        {&frm100veld::Shape4, "Shape4", {6960, 1200, 255, 5655}, rgb(255, 0, 0)},
        {&frm100veld::Shape3, "Shape3", {7320, 120, 4335, 1095}, kTeal},
        {&frm100veld::Shape2, "Shape2", {240, 1200, 6615, 5655}, rgb(0, 0, 128)},
    };
    for (const Panel &p : panels)
        this->*p.member = designShape(this, p.name, p.at, ShapeLook{p.fill, black(), 0});
    lblles = designLabel(this, "lblles", {7320, 1320, 4335, 5295},
                         LabelLook{kTeal, white(), italicFont("Arial", 14.25, true), Qt::AlignHCenter});
    Image1 = designPicture(this, "Image1", {600, 240, 480, 480}, "imgvraag/imgvraag");
    lblopgave = designLabel(this, "lblopgave", {1320, 120, 6015, 1095},
                            LabelLook{kTeal, white(), italicFont("Arial", 12, true), Qt::AlignHCenter});
    lblgetal = designLabel(this, "lblgetal", {480, 6720, 1455, 615}, LabelLook{rgb(255, 255, 192)});
    lblgetal->hide();
    Shape1 = designShape(this, "Shape1", {240, 120, 1095, 1095}, ShapeLook{kTeal, rgb(128, 128, 255), 1});

    // The option field is placed at 480, 1800, inside Shape2's dark panel.
    optveld = HundredField::makeOptionField(this, 480, 1800);

    connect(cmdstop, &Button::clicked, this, &frm100veld::cmdstop_Click);
    connect(cmdstart, &Button::clicked, this, &frm100veld::cmdstart_Click);
    connect(cmdcontrole, &Button::clicked, this, &frm100veld::cmdcontrole_Click);
    connect(optveld, &HundredField::clicked, this, &frm100veld::optveld_Click);
}

QString frm100veld::lestekst(int n)
{
    // The value is widened to long long before num::str, and v - 10 or v + 20 is worked out on it.
    const auto s = [](long long v) { return num::str(v); };
    const long long v = n;
    // For n = 34 the lines read, among others, "34 staat juist voor 35", "34 is 10 meer dan 24"
    // and "34 - 20 = 14".
    return lines({QString(),
                  QStringLiteral("Je zocht ") + s(v),
                  QString(),
                  s(v) + QStringLiteral(" staat juist voor ") + s(v + 1),
                  s(v) + QStringLiteral(" staat juist na ") + s(v - 1),
                  s(v) + QStringLiteral(" is 1 meer dan ") + s(v - 1),
                  s(v) + QStringLiteral(" is 1 minder dan ") + s(v + 1),
                  s(v) + QStringLiteral(" is 10 meer dan ") + s(v - 10),
                  s(v) + QStringLiteral(" is 10 minder dan ") + s(v + 10),
                  QString(),
                  s(v) + QStringLiteral(" + 20  = ") + s(v + 20),
                  s(v) + QStringLiteral(" - 20 = ") + s(v - 20),
                  s(v) + QStringLiteral(" + 2 = ") + s(v + 2),
                  s(v) + QStringLiteral(" - 2 = ") + s(v - 2)});
}

QString frm100veld::opgavetekst(int eenheid, int rijtiental)
{
    return lines({QStringLiteral(" Ik zoek in kolom ") + num::str(eenheid) + QStringLiteral(" en in de rij tot aan ")
                      + num::str(rijtiental),
                  QStringLiteral("Klik op het getal in de kruising. "),
                  QStringLiteral(" Controleer je antwoord met een klik op de auto ")});
}

// Index 0 gives 0, 10, ..., 100 (eleven cells); 1..9 give that column, for 3: 3, 13, ..., 93; a
// multiple of ten from 10 to 100 gives its row, for 40: 31..40; any other index gives an empty
// list.
QList<int> frm100veld::lijnVan(int index)
{
    QList<int> cells;
    if (index == 0) { // the tens column
        for (int n = 0; n <= 100; n += 10)
            cells.append(n);
    } else if (index >= 1 && index <= 9) { // a column
        for (int n = index; n <= 90 + index; n += 10)
            cells.append(n);
    } else if (index >= 10 && index <= 100 && index % 10 == 0) { // a row
        for (int n = index - 9; n <= index; ++n)
            cells.append(n);
    }
    return cells;
}

void frm100veld::Form_Load()
{
    // Load and activate both restore and cover the field, so it starts covered each time the form
    // shows.
    optveld->herstelveld();
    optveld->dekveld();
    centreer();
}

void frm100veld::Form_Activate()
{
    optveld->herstelveld();
    optveld->dekveld();
    centreer();
}

void frm100veld::cmdstart_Click()
{
    cmdstart->setVisible(false);
    cmdcontrole->setVisible(true);
    cmdstop->setVisible(false);
    optveld->herstelveld();
    optveld->dekveld();
    txtwaarde->setText(QString());
    txtwaarde->setBackColor(white());
    lblles->setCaption(QString());

    rnd::randomize();
    eenheid = rnd::range(9, 1);
    tiental = rnd::range(9, 1);
    // The tens draw is scaled to a whole ten; the row is named by its end, so for eenheid 4 and
    // tiental 30 the number is 34, the task says column 4 and row up to 40, and lijnVan(40) gives
    // 31..40.
    tiental = tiental * 10;
    rijtiental = tiental + 10;
    lblgetal->setCaption(num::str(tiental + eenheid));
    // getal is read back from the caption, and becomes 0 if that text can't be read as a number.
    getal = num::readInt(lblgetal->caption()).value_or(0);
    lblopgave->setCaption(opgavetekst(eenheid, rijtiental));
}

void frm100veld::optveld_Click(int index)
{
    txtwaarde->setText(num::str(index));
    // Any click uncovers the field, whether or not the clicked cell is the answer.
    optveld->verwijderdekking();
    const int chosen = optveld->chosenIndex();
    // Only a chosen axis cell paints its line; a plain cell or no choice (below 0) paints nothing.
    if (chosen >= 0 && HundredField::isAxis(chosen))
        for (int n : lijnVan(chosen))
            optveld->setBackColor(n, kHighlight);
}

void frm100veld::cmdcontrole_Click()
{
    // A plain text comparison: both sides come from num::str, so 34 matches only "34".
    if (txtwaarde->text() == lblgetal->caption()) {
        txtwaarde->setBackColor(kRight);
        lblles->setCaption(lestekst(getal));
    } else {
        txtwaarde->setBackColor(kWrong);
    }
    // CONTROLE hides itself and brings back START and STOP, so each task is checked once.
    cmdcontrole->setVisible(false);
    cmdstart->setVisible(true);
    cmdstop->setVisible(true);
}

void frm100veld::cmdstop_Click()
{
    // The lambda clears the lesson, the answer and the task text as the form returns to the board.
    terugnaarbord(this, [this] {
        lblles->setCaption(QString());
        txtwaarde->setText(QString());
        lblopgave->setCaption(QString());
    });
}
