/*
 * Builds the second choice board and supplies the static data that board's buttons use. The
 * constructor lays out the picture cycle, the description panel, the logo and five green areas,
 * then STOP, then the twelve exercise buttons from kButtons. Each exercise button takes its panel
 * text from description(), which looks the button up in the descriptions table. A mouse move over
 * the board itself clears the panel, so text stays only while the pointer is on a described
 * control. STOP leaves for frmkiesbasis, and switchableNames() gives the buttons to disable while
 * the board is left.
 */
#include "boards/frmkiesbasis2.h"

#include "common/ui/design.h"
#include "common/ui/fonts.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"
#include "common/rules/text.h"

using namespace rb;

REKENBORD_FORM(frmkiesbasis2);

namespace {

// The exercise buttons, in tab order, each with the window it opens and the
// name assistive technology reads: that window's caption.
const Board::ButtonPlace kButtons[] = {
    {"cmdmaalplus", 3000, 5760, "frmmaalplus", "Vermenigvuldiging : hoeveel x"},
    {"cmdmaal", 4080, 5760, "frmmaalplus2",
     "Vermenigvuldiging : productgetallen leren, productgetallen leren per tafel"},
    {"cmdmaalxp", 5160, 5760, "frmmaalplus2xp",
     "Vermenigvuldiging : productgetallen leren, alleen productgetallen onthouden"},
    {"cmdtafelsall", 6240, 5760, "frmmaalplusalles", "Vermenigvuldiging : alle tafels oefenen"},
    {"cmdmaal4", 7320, 5760, "frmmaal4", "Vermenigvuldiging automatiseren"},
    {"cmdmaalkluk", 8400, 5760, "frmmaalkluk", "Tafels automatiseren"},
    {"cmdverdeel", 4080, 6960, "frmdelen", "Kijk en deel"},
    {"cmddelen4", 5160, 6960, "frmdelen4", "Deling automatiseren"},
    {"cmdoefenbrugplus", 9840, 3960, "frmreeksbrugplus", "Oefenreeks : brug met plus over 10"},
    {"cmdoefenbrugmin", 9840, 4880, "frmreeksbrugmin", "Oefenreeks : brug met min over 10"},
    {"cmdTEmeermin", 9840, 5800, "frmmeermin", "Oefenreeks TE : meer of minder"},
    {"cmdtrainer", 9840, 6960, "frmSplash", "rekentrainer: kies plus of min"},
};

// Maps a button name to its panel lines. The QString() entries stand for blank lines between
// groups of text, and a name missing from the table has no description at all. The table is a
// function-local static, so it is built once on the first call and every later call returns the
// same object.
const QHash<QString, QStringList> &descriptions()
{
    static const QHash<QString, QStringList> table{
    {"cmdmaalplus",
     {QStringLiteral(" Vermenigvuldiging leren "), QString(), QStringLiteral(" herhaalde optelling "),
      QStringLiteral(" staafjes van Cuisenaire"), QString(), QStringLiteral(" omzetten van + naar hoeveel keer x "),
      QStringLiteral(" volledig tafel op honderdveld "), QString(), QStringLiteral(" je antwoord moet juist zijn ")}},
    {"cmdmaal",
     {QStringLiteral(" Vermenigvuldiging leren "), QString(), QStringLiteral(" productgetallen leren per tafel  "),
      QStringLiteral(" staafjes van Cuisenaire"), QString(), QStringLiteral(" memoriseren  "),
      QStringLiteral(" volledig tafel op honderdveld "), QString(), QStringLiteral(" je antwoord moet juist zijn ")}},
    {"cmdmaalxp",
     {QStringLiteral(" Vermenigvuldiging leren "), QString(), QStringLiteral(" alleen productgetallen onthouden   "),
      QStringLiteral(" staafjes van Cuisenaire"), QString(), QStringLiteral(" je krijgt hulp via het ?  "),
      QStringLiteral(" alleen producten op 100veld "), QString(), QStringLiteral(" je antwoord moet juist zijn ")}},
    {"cmdtafelsall",
     {QStringLiteral(" Vermenigvuldiging leren "), QString(), QStringLiteral(" alle moeilijkheden   "),
      QStringLiteral(" staafjes van Cuisenaire"), QString(), QStringLiteral(" je krijgt hulp bij fout  "),
      QStringLiteral(" producten op 100veld aanklikken "), QString(),
      QStringLiteral(" je antwoord moet juist zijn ")}},
    {"cmdmaal4",
     {QStringLiteral(" De vermenigvuldiging inoefenen "), QString(), QStringLiteral(" automatiseren    "),
      QStringLiteral(" afzonderlijke maaltafels inoefenen  "), QString(), QStringLiteral(" alles door elkaar   "),
      QStringLiteral(" klik op het juiste cijfer   "), QString(), QStringLiteral(" maak 20 oefeningen  "),
      QStringLiteral(" hoe meer juist.. hoe mooier je blad")}},
    {"cmdmaalkluk",
     {QStringLiteral(" Vermenigvuldiging  "), QString(), QStringLiteral(" automatiseren"),
      QStringLiteral(" staafjes van Cuisenaire"), QString(), QStringLiteral(" memoriseren ")}},
    {"cmdverdeel",
     {QStringLiteral(" Leren delen "), QString(), QStringLiteral(" van wanorde naar orde   "),
      QStringLiteral(" in gelijke delen verdelen "), QString(), QStringLiteral(" je ziet het aantal groepjes  "),
      QStringLiteral(" klik op het juiste cijfer   "), QString(), QStringLiteral(" maak 20 oefeningen  "),
      QStringLiteral(" hoe meer juist.. hoe mooier je blad")}},
    {"cmddelen4",
     {QStringLiteral(" De deling inoefenen "), QString(), QStringLiteral(" automatiseren    "),
      QStringLiteral(" afzonderlijke deeltafels inoefenen  "), QString(), QStringLiteral(" alles door elkaar   "),
      QStringLiteral(" klik op het juiste cijfer   "), QString(), QStringLiteral(" maak 20 oefeningen  "),
      QStringLiteral(" hoe meer juist.. hoe mooier je blad")}},
    {"cmdoefenbrugplus",
     {QStringLiteral("oefenreeks "), QString(), QStringLiteral(" brugoefeningen met + "),
      QStringLiteral("voorbeeld: 8 + 6 = ?  "), QString(),
      QStringLiteral(" kijk of het wel om een brugoefening gaat "),
      QStringLiteral(" maak en controleer elke oefening"), QString(), QStringLiteral(" lees de opmerking na   ")}},
    {"cmdoefenbrugmin",
     {QStringLiteral("oefenreeks "), QString(), QStringLiteral(" brugoefeningen met - "),
      QStringLiteral("voorbeeld: 13 - 6 = ?  "), QString(),
      QStringLiteral(" kijk of het wel om een brugoefening gaat "),
      QStringLiteral(" maak en controleer elke oefening"), QString(), QStringLiteral(" lees de opmerking na   ")}},
    {"cmdTEmeermin",
     {QStringLiteral("oefenreeks "), QString(), QStringLiteral(" zoek zelf een passend getal "),
      QStringLiteral("een ander TE typen  "), QString(), QStringLiteral(" kijk of het groter of kleiner "),
      QStringLiteral("moet zijn dan het andere TE "), QStringLiteral(" maak en controleer elke oefening"), QString(),
      QStringLiteral(" lees de opmerking na   ")}},
    {"cmdtrainer",
     {QStringLiteral("rekentrainer "), QString(), QStringLiteral(" alle oefeningen + "),
      QStringLiteral("alle oefeningen -  "), QString(), QStringLiteral(" hoeveel maak je er in één minuut? "),
      QStringLiteral(" soms krijg je hulp  "), QStringLiteral(" snel leren rekenen"), QString(),
      QStringLiteral(" automatiseren  ")}},
    };
    return table;
}

} // namespace

// A function-local static, built on the first call; each call returns a reference to the same
// list, which the constructor passes to setSwitchable.
const QStringList &frmkiesbasis2::switchableNames()
{
    static const QStringList names{"cmdmaalplus", "cmdmaal",          "cmdmaalxp",       "cmdtafelsall",
                                   "cmdmaal4",    "cmdverdeel",       "cmddelen4",       "cmdoefenbrugplus",
                                   "cmdoefenbrugmin", "cmdTEmeermin", "cmdtrainer"};
    return names;
}

const QList<QPair<QString, QString>> &frmkiesbasis2::buttonTargets()
{
    // Computed once from kButtons by targetsOf and kept for the rest of the run, so every caller
    // sees the same list.
    static const QList<QPair<QString, QString>> targets = targetsOf(kButtons);
    return targets;
}

QString frmkiesbasis2::description(const QString &button)
{
    // A name absent from the table, such as "cmdstop", gives a null QString. A name that is
    // present has its line list joined by lines().
    const auto it = descriptions().constFind(button);
    return it == descriptions().constEnd() ? QString() : lines(it.value());
}

// Order matters here: cmdstop has to exist before makeExerciseButtons runs, because it is passed
// in as an argument.
frmkiesbasis2::frmkiesbasis2() : Board(QStringLiteral("frmkiesbasis2"))
{
    setCaption(QStringLiteral("KEUZEBORD"));
    setBackColor(white());
    // Uses the same coordinate units as every place below; the green areas reach the right and
    // bottom edges of this size, e.g. Shape1 ends at 9600 + 1455 = 11055 of the 11175 width.
    setClientSize(11175, 7935);

    // One entry per picture of the cycle, each as a name and then left, top, width and height. The
    // six entries match the six pictures a PictureCycle works with.
    const Place cyclePlaces[6] = {{"imgmeisje", 0, 0, 3000, 6465},    {"imgwit", 120, 1320, 3180, 4125},
                                  {"imgchinees", 360, 600, 2250, 5820}, {"imgkleur", 120, 1440, 3750, 4155},
                                  {"imgkleur2", 720, 1200, 1500, 4785}, {"imgkleur3", 0, 0, 3405, 6000}};
    makeCycle(cyclePlaces);
    makePanel();
    Image2 = makeLogo(2040, 6240);
    // A local record used only for the green-area table below.
    struct ShapePlace
    {
        const char *name;
        int left, top, width, height;
    };
    // Shape1 is the tall column behind the four right-hand buttons at left 9840. Shapes 4 and 5
    // lie behind the multiplication row at top 5760 and the division row at top 6960.
    const ShapePlace shapes[] = {{"Shape1", 9600, 3840, 1455, 3975},
                                 {"Shape2", 2760, 6720, 6735, 1095},
                                 {"Shape3", 120, 6720, 2535, 1095},
                                 {"Shape4", 2760, 5520, 6735, 1095},
                                 {"Shape5", 3960, 4320, 5535, 1095}};
    for (const ShapePlace &s : shapes) {
        // All five areas are drawn with the same look; only the place differs from one area to the
        // next.
        designShape(this, s.name, {double(s.left), double(s.top), double(s.width), double(s.height)},
                    ShapeLook{rgb(0, 192, 0), black(), 0});
    }

    // STOP falls inside Shape3: it spans 720..1935 across and 6960..7695 down, within that area's
    // 120..2655 and 6720..7815.
    cmdstop = makeStop(720, 6960, 1215, 735);
    connect(cmdstop, &Button::clicked, this, &frmkiesbasis2::cmdstop_Click);

    // description is a static member, so it passes as a plain function pointer that the board
    // calls to get each button's panel text.
    makeExerciseButtons(kButtons, cmdstop, &frmkiesbasis2::description);
    // This board disables its switchable buttons while it is left, whereas the first board hides
    // them.
    setSwitchable(switchableNames(), Switching::Disable);

}


void frmkiesbasis2::Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double, double)
{
    // Button moves write text into the panel through describe, and a move over the bare board
    // empties it again.
    lblbord->setCaption(QString());
}


void frmkiesbasis2::cmdstop_Click()
{
    leaveFor(QStringLiteral("frmkiesbasis"), false);
}
