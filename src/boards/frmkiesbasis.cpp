/*
 * Builds the first choice board: a white Board with a cycle of six pictures, a logo, two coloured
 * area labels, a STOP button and 36 exercise buttons laid out from kButtons. Each exercise button
 * gets description() as its text source, and that function reads the descriptions() table. Mouse
 * moves over the area labels and the bare form put generalText() into lblbord. switchableNames()
 * and buttonTargets() expose the board's button lists as static data, and STOP leaves the board
 * for the closing screen frminfo.
 */
#include "boards/frmkiesbasis.h"

#include "common/ui/design.h"
#include "common/ui/fonts.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"
#include "common/rules/text.h"

using namespace rb;

REKENBORD_FORM(frmkiesbasis);

namespace {

// The exercise buttons on their grid, in tab order, each with the window it
// opens and the name assistive technology reads: that window's caption. The
// last three are the ways to the two hundred-field windows that no other
// button opens and to the second board.
const Board::ButtonPlace kButtons[] = {
    {"cmdgetalbeeld", 4800, 3840, "frmtot5", "Getalbeelden, getallen vergelijken"},
    {"cmdsplits", 5880, 3840, "frmsplits", "LEER EN OEFEN DE SPLITSING VAN DE GETALLEN"},
    {"cmdsplitsmachine", 6960, 3840, "frmsplitsmachine", "SPLITSMACHINE"},
    {"cmdweegschaal", 8040, 3840, "frmweegschaalgelijk", "Weegschaal: gelijk maken"},
    {"cmdbrug", 9120, 3840, "frmbrug", "Brug over de tien : optellen"},
    {"cmdbrugmin", 4800, 4560, "frmbrugmin", "Brug over de tien: aftrekken"},
    {"cmdgelijkplus", 5880, 4560, "frmplusgelijk", "Getalbeelden, gelijk maken door +"},
    {"cmdgelijkmin", 6960, 4560, "frmmingelijk", "Getalbeelden, gelijk maken door -"},
    {"cmdbrugplusschema", 8040, 4560, "frmbrugplus", "Brug : schema met plus"},
    {"cmdbrugminschema", 9120, 4560, "frmbrugminx", "Brug :  schema met min"},
    {"cmdtien", 3720, 5640, "frmtienen", "Tientallen leren kennen"},
    {"cmdtienvergelijk", 4800, 5640, "frmtienenvergelijk", "Twee tientallen vergelijken"},
    {"cmdTE", 5880, 5640, "frmeenentienen", "TE leren kennen"},
    {"cmdTEvergelijk", 6960, 5640, "frmeenentienenvergelijk", "Twee getallen TE vergelijken"},
    {"cmdleesgetal", 8040, 5640, "frmleesgetal", "Getallen lezen en schrijven"},
    {"cmdtienbepaal", 9120, 5640, "frm100veldtiental", "Vorige en volgende tiental bepalen"},
    {"cmdgetalrij", 4800, 6360, "frmgetalrij", "Een getallenrij aanvullen"},
    {"cmdgrootklein", 10200, 5640, "frmgrootklein", "Getallen : klein en groot"},
    {"cmdgetalreeks", 5880, 6360, "frmgetalreeks",
     "Getallenreeksen verder zetten, let op de afstand tussen 2 getallen"},
    {"cmd100veld", 6960, 7080, "frmvoorna100", "Getallen invullen op het honderdveld"},
    {"cmd100veldtel", 8040, 7080, "frm100veldtel", "Optellen of aftrekken op het honderdveld"},
    {"cmd100veldrijen", 9120, 7080, "Frm100veldrijen",
     "Vul een deeltje van het honderdveld in : links - , rechts +, bovenaan -10  onderaan +10"},
    {"cmd100veldtellen", 10200, 7080, "frmhonderdveldtel", "Tellen op een honderdveld"},
    {"cmd100plaats", 5880, 7080, "frm100veldplaats", "Plaats het cijfer op het 100-veld"},
    {"cmdbrugdraad", 9120, 6360, "frmbrugdraad2b", "Over het volgende tiental"},
    {"cmdbrugdraadmin", 10200, 6360, "frmbrugdraad2minb", "Over het volgende tiental met min"},
    {"cmdautoteller", 4800, 7080, "frmautoteller2", "autoteller"},
    {"cmdhakselaar", 6960, 6360, "frmhakselaar", "hakseltien"},
    {"cmdhakTE", 8040, 6360, "frmhakselaarTE", "TE hakselaar"},
    {"cmdweek", 3720, 7080, "frmtijdsdag", "Dagen van de week"},
    {"cmdmaalkluk", 10200, 3840, "frmsleepdag", "orden dagen van de week"},
    {"cmddelen4", 10200, 4560, "frmsleepmaand", "orden maanden van het jaar"},
    {"cmdgetalvoorna", 3720, 6360, "frmvoorna", "Getallen aanvullen op een getallenlijn"},
    {"cmd100zoek", 3720, 3840, "frm100veld", "Zoeken op het honderdveld"},
    {"cmd100meermin", 3720, 4560, "frm100veldtellen", "Honderdveld : bewerkingen + en -"},
    {"cmdbord2", 2040, 6705, "frmkiesbasis2", "KEUZEBORD, tweede keuzebord"},
};

// Maps a button name to its description lines. Every button in kButtons has a key here except
// cmdgetalvoorna, cmd100zoek and cmd100meermin, and description() redirects the last two.
const QHash<QString, QStringList> &descriptions()
{
    // A function-local static, so the table is built once on the first call, and C++ makes that
    // first initialisation thread-safe; every later call returns the same object.
    static const QHash<QString, QStringList> table{
    {"cmdgetalbeeld",
     {QStringLiteral("getallen vergelijken "), QString(), QStringLiteral(" meer, minder of gelijk "), QString(),
      QStringLiteral("je kiest tot 10 "),
      QStringLiteral(" klik op de pijl waar er meer (of evenveel) figuurtjes staan "),
      QStringLiteral(" orden alles in getalbeelden"),
      QStringLiteral(" tel en zet het juiste cijfer bij elk getalbeeld "),
      QStringLiteral(" klik op de auto als controle"), QStringLiteral(" je leert hoeveel meer of minder   ")}},
    {"cmdsplits",
     {QStringLiteral(" splitsing memoriseren"), QString(), QStringLiteral(" kies een cijfer "), QString(),
      QStringLiteral("kijk naar de rode rand "), QStringLiteral(" zeg de splitsing hardop mee "),
      QStringLiteral(" kijk naar de rij rechts "), QStringLiteral(" leer de splitsingen van elk cijfer  "), QString(),
      QStringLiteral(" oefen de splitsing van elk cijfer ")}},
    {"cmdsplitsmachine",
     {QStringLiteral(" splitsmachine "), QString(), QStringLiteral("kies een cijfer "),
      QStringLiteral(" typ het cijfer van het verborgen aantal "), QStringLiteral(" klik op de auto als controle "),
      QStringLiteral(" start opnieuw en oefen hetzelfde cijfer  "), QString(),
      QStringLiteral(" klik stop en kies een ander cijfer ")}},
    {"cmdweegschaal",
     {QStringLiteral(" weegschaal gelijk maken"), QString(), QStringLiteral("kies een cijfer "),
      QStringLiteral(" kies een pijl waar je gelijk wilt maken "),
      QStringLiteral(" kies of je moet bijdoen of wegdoen"), QStringLiteral(" kies hoeveel er bij of weg moet "),
      QStringLiteral(" klik op = als controle"), QStringLiteral(" start opnieuw en oefen hetzelfde cijfer  "),
      QString(), QStringLiteral(" klik stop en kies een ander cijfer ")}},
    {"cmdbrug",
     {QStringLiteral(" brug met + maken "), QString(), QStringLiteral("start en kies 2 cijfers "), QString(),
      QStringLiteral(" vul eerst het eerste cijfer aan tot 10 "), QStringLiteral(" een deel moet in een tweede 10"),
      QString(), QStringLiteral(" kijk en lees hoe de brug gemaakt wordt ")}},
    {"cmdmaalkluk",
     {QString(), QString(), QStringLiteral("dagen van de week "), QString(), QStringLiteral(" rangschik de dagen")}},
    {"cmdbrugmin",
     {QStringLiteral(" brug met - maken "), QString(), QStringLiteral("start en kies 2 cijfers "), QString(),
      QStringLiteral(" doe weg wat kan uit de tweede 10 "), QStringLiteral(" een deel moet nog uit de eerste 10"),
      QString(), QStringLiteral(" kijk en lees hoe de brug gemaakt wordt ")}},
    {"cmdgelijkplus",
     {QStringLiteral(" gelijk maken door + "), QString(), QStringLiteral("start en maak de 2 getalbeelden "),
      QStringLiteral(" kijk welk getal kleinst is "), QStringLiteral(" klik op + en kies hoeveel je bij moet doen"),
      QString(), QStringLiteral(" je leert de som + en ziet ook -"), QString(),
      QStringLiteral(" klik stop of start nieuw ")}},
    {"cmdgelijkmin",
     {QStringLiteral(" gelijk maken door - "), QString(), QStringLiteral("start en maak de 2 getalbeelden "),
      QStringLiteral(" kijk welk getal grootst is "), QStringLiteral(" klik op - en kies hoeveel je weg moet doen"),
      QString(), QStringLiteral(" je leert de som - en ziet ook + "), QString(),
      QStringLiteral(" klik stop of start nieuw ")}},
    {"cmdbrugplusschema",
     {QStringLiteral(" schema van brug met +  "), QString(), QStringLiteral("rooster met rij bovenaan "), QString(),
      QStringLiteral(" doe bij met een klik op de rij rechts (+) "),
      QStringLiteral(" groen is geen brug, rood is brug"), QString(),
      QStringLiteral(" glijd over rode vakje en leer hoe de brug gemaakt wordt ")}},
    {"cmdbrugminschema",
     {QStringLiteral(" schema van brug met -  "), QString(), QStringLiteral("rooster met rij bovenaan "), QString(),
      QStringLiteral(" doe weg met een klik op de rij rechts (-) "),
      QStringLiteral(" groen is geen brug, rood is brug"), QString(),
      QStringLiteral(" glijd over rode vakje en leer hoe de brug gemaakt wordt ")}},
    {"cmddelen4",
     {QString(), QString(), QStringLiteral("maanden van het jaar "), QString(),
      QStringLiteral(" rangschik de maanden")}},
    {"cmdtien",
     {QStringLiteral(" tientallen herkennen  "), QString(), QStringLiteral("klik en kijk hoeveel staafjes er zijn "),
      QString(), QStringLiteral(" klik nu het juiste tiental aan "), QStringLiteral(" rood bij een fout antwoord "),
      QString(), QStringLiteral(" je leert het juiste tiental gebruiken ")}},
    {"cmdtienvergelijk",
     {QStringLiteral(" tientallen vergelijken  "), QString(),
      QStringLiteral("klik en kijk hoeveel staafjes er zijn "), QStringLiteral(" klik weer het juiste tiental aan "),
      QString(), QStringLiteral(" doe dat een tweede maal "), QString(),
      QStringLiteral(" klik > < = om de twee getallen te vergelijken "),
      QStringLiteral(" lees wat over de getallen verteld wordt")}},
    {"cmdTE",
     {QStringLiteral(" getal TE opbouwen  "), QString(), QStringLiteral("klik en kijk hoeveel tientallen er zijn "),
      QStringLiteral(" klik hoeveel eenheden er onderaan zijn "), QString(),
      QStringLiteral(" groen bij een juist antwoord "), QStringLiteral(" rood bij een fout antwoord "), QString(),
      QStringLiteral(" je leest het getal ")}},
    {"cmdTEvergelijk",
     {QStringLiteral(" TE vergelijken  "), QString(), QStringLiteral("maak een eerste getal "),
      QStringLiteral("typ het in en controleer "), QStringLiteral(" maak een tweede getal "),
      QStringLiteral("typ het in en controleer "), QString(),
      QStringLiteral(" klik > < = om de twee getallen te vergelijken "),
      QStringLiteral(" lees wat over de getallen verteld wordt")}},
    {"cmdleesgetal",
     {QStringLiteral(" getal TE opbouwen  "), QString(), QStringLiteral("klik en lees het getal "),
      QStringLiteral(" typ het getal en controleer "), QString(), QStringLiteral(" maak 10 oefeningen "),
      QStringLiteral(" hoe meer juist, hoe mooier je blad "), QString(),
      QStringLiteral(" je schrijft eerst T en dan E ")}},
    {"cmdtienbepaal",
     {QStringLiteral(" Plaats van een getal "), QString(), QStringLiteral("tussen welke tientallen ligt een getal"),
      QString(), QStringLiteral(" bij fout klik je op het vakje "),
      QStringLiteral(" controleer hoeveel op 10 je juist hebt "), QString(),
      QStringLiteral(" hoe meer juist ... hoe mooier de verrassing ")}},
    {"cmdgrootklein",
     {QStringLiteral(" Getallen vergelijken "), QString(), QStringLiteral(" het kleinste getal links "),
      QStringLiteral(" het grootste getal rechts"), QString(), QStringLiteral(" bij fout klik je op het vakje "),
      QStringLiteral(" controleer hoeveel op 10 je juist hebt "), QString(),
      QStringLiteral(" hoe meer juist ... hoe mooier de verrassing ")}},
    {"cmdgetalrij",
     {QStringLiteral(" Getalrij aanvullen "), QString(), QStringLiteral(" typ getal dat voor "),
      QStringLiteral(" en over een ander getal staat"), QString(), QStringLiteral(" bij fout klik je op het vakje "),
      QStringLiteral(" controleer hoeveel op 10 je juist hebt "), QString(),
      QStringLiteral(" hoe meer juist ... hoe mooier de verrassing ")}},
    {"cmdgetalreeks",
     {QStringLiteral(" Getallenreeks aanvullen "), QString(), QStringLiteral(" getal op getallenas invullen "),
      QStringLiteral(" het grootste getal rechts"), QString(), QStringLiteral(" bij fout klik je op het vakje "),
      QStringLiteral(" controleer hoeveel op 9 je juist hebt "), QString(),
      QStringLiteral(" hoe meer juist ... hoe mooier de verrassing ")}},
    {"cmdhakselaar",
     {QStringLiteral(" aftrekken van eenheden "), QString(), QStringLiteral("wissel een tiental "),
      QStringLiteral(" haksel een tiental  "), QString(), QStringLiteral(" trek af van de eenheden "),
      QStringLiteral(" vul de uitkomst in "), QString(), QStringLiteral(" controleer ")}},
    {"cmdhakTE",
     {QStringLiteral(" aftrekken T - TE "), QString(), QStringLiteral("doe tientallen weg "),
      QStringLiteral("wissel een tiental "), QStringLiteral(" haksel een tiental  "), QString(),
      QStringLiteral(" trek af van de eenheden "), QStringLiteral(" vul de uitkomst in "), QString(),
      QStringLiteral(" controleer ")}},
    {"cmdbrugdraad",
     {QString(), QString(), QStringLiteral(" schema van brug met +  "), QString(),
      QStringLiteral("vogel eerst naar tiental "), QString(), QStringLiteral(" dan pas verder "), QString(),
      QStringLiteral(" kijk hoe de bewerking gebeurt")}},
    {"cmdbrugdraadmin",
     {QString(), QString(), QStringLiteral(" schema van brug met - "), QString(),
      QStringLiteral("vogel eerst naar tiental "), QString(), QStringLiteral(" dan pas verder "), QString(),
      QStringLiteral(" kijk hoe de bewerking gebeurt")}},
    {"cmdweek",
     {QStringLiteral(" metend rekenen "), QString(), QStringLiteral("dagen van de week "), QString(),
      QStringLiteral(" overmorgen en morgen "), QStringLiteral(" eergisteren en gisteren "), QString(),
      QStringLiteral("tien oefeningen"), QString(), QStringLiteral(" hoe meer juist ... hoe mooier de verrassing ")}},
    {"cmdautoteller",
     {QStringLiteral(" TE en TE  "), QString(), QStringLiteral(" optellen of aftrekken "),
      QStringLiteral(" kijk hoe de bewerking gebeurt"), QString(), QStringLiteral(" groen licht voor juist "),
      QString(), QStringLiteral(" rood licht voor fout")}},
    {"cmd100plaats",
     {QStringLiteral(" honderdveld invullen "), QString(), QStringLiteral("plaats het cijfer op het veld "),
      QStringLiteral("klik op de juiste plaats "), QStringLiteral(" volg de kolom "), QStringLiteral("let op de rij"),
      QString(), QStringLiteral(" maak 10 oefeningen"), QString(),
      QStringLiteral(" hoe meer juist ... hoe mooier de verrassing ")}},
    {"cmd100veld",
     {QStringLiteral(" honderdveld ontdekken "), QString(), QStringLiteral("lees in welke kolom je moet zoeken "),
      QStringLiteral("en klik op dat cijfer "), QStringLiteral(" lees in welke rij je moet zoeken "),
      QStringLiteral("en klik dat cijfer"), QString(), QStringLiteral(" klik op het getal in de kruising "),
      QString(), QStringLiteral(" lees wat er verteld wordt over dat getal ")}},
    {"cmd100veldtel",
     {QStringLiteral(" op een honderdveld tellen "), QString(),
      QStringLiteral("hoe ver staan twee getallen van elkaar ? "),
      QStringLiteral(" ga volgens de pijlen van een getal "), QStringLiteral("naar het andere getal  "),
      QStringLiteral(" je ziet in het rode vakje "), QStringLiteral(" hoeveel je vooruit (+) of achteruit (-) gaat "),
      QStringLiteral(" klik op het tweede getal"), QString(),
      QStringLiteral(" je leest welke bewerking je uitvoert ")}},
    {"cmd100veldrijen",
     {QStringLiteral(" een honderdveld invullen "), QString(),
      QStringLiteral("rond één getal andere getallen invullen "), QStringLiteral(" denk aan - 10 en + 10 "),
      QStringLiteral("denk aan - 1 en + 1  "), QString(), QStringLiteral(" bij fout klik je op het vakje "),
      QStringLiteral(" controleer hoeveel op 14 je juist hebt "), QString(),
      QStringLiteral(" hoe meer juist ... hoe mooier de verrassing ")}},
    {"cmd100veldtellen",
     {QStringLiteral(" tellen op het honderdveld  "), QString(), QStringLiteral("meer of minder als een getal "),
      QStringLiteral(" klik op het 100-veld "), QStringLiteral("beweeg op en neer "), QString(),
      QStringLiteral(" beweeg links en rechts "), QStringLiteral(" maak 10 oefeningen "), QString(),
      QStringLiteral(" hoe meer juist ... hoe mooier de verrassing ")}},
        {"cmdbord2", {QStringLiteral(" tweede keuzebord "), QString(), QStringLiteral(" vermenigvuldigen en delen "),
                      QStringLiteral(" oefenreeksen met brug en TE "), QStringLiteral(" rekentrainer "), QString(),
                      QStringLiteral(" klik en kies daar een oefening ")}},
    };
    // Returned by reference; the table lives until the program ends, so callers may keep the
    // reference.
    return table;
}

// Builds the eight lines of the general help text. Only the third line changes with the area; the
// rest tell the child to put the mouse on a picture and click to practise.
QStringList generalLines(const QString &third)
{
    // The first, second and fourth entries are empty, so the varying line is the first with text.
    return {QString(), QString(), third, QString(), QStringLiteral(" de muis op een tekening plaatsen"),
            QStringLiteral(" lees wat er geoefend wordt"), QString(),
            QStringLiteral(" met een klik kun je dat deeltje inoefenen ")};
}

} // namespace

// The 20 exercise buttons handed to setSwitchable with Switching::Hide. All are names from
// kButtons; the other 16 buttons there, among them cmdbord2, cmd100zoek and cmd100meermin, are not
// listed.
const QStringList &frmkiesbasis::switchableNames()
{
    static const QStringList names{
        "cmdgetalbeeld", "cmdsplits",        "cmdsplitsmachine", "cmdweegschaal",   "cmdbrug",
        "cmdbrugmin",    "cmdbrugplusschema", "cmdbrugminschema", "cmdtien",         "cmdtienvergelijk",
        "cmdTE",         "cmdTEvergelijk",   "cmdleesgetal",     "cmdtienbepaal",   "cmdgetalrij",
        "cmdgrootklein", "cmd100plaats",     "cmd100veld",       "cmd100veldrijen", "cmd100veldtellen"};
    return names;
}

const QList<QPair<QString, QString>> &frmkiesbasis::buttonTargets()
{
    // Built once from kButtons on the first call, so it follows that table's order, and a change
    // to kButtons shows up here without further edits.
    static const QList<QPair<QString, QString>> targets = targetsOf(kButtons);
    return targets;
}

QString frmkiesbasis::description(const QString &button)
{
    // Works on a copy so the two alias names can be swapped for the key whose text they share.
    QString key = button;
    if (key == QLatin1String("cmd100zoek"))
        key = QStringLiteral("cmd100veld"); // the text describes the column-and-row window
    else if (key == QLatin1String("cmd100meermin"))
        key = QStringLiteral("cmd100veldtellen"); // and this one the more-and-less window
    // constFind looks up without inserting, and a name with no entry returns an empty QString. For
    // example, cmd100zoek reads the cmd100veld entry and returns its ten lines joined by lines(),
    // so both buttons show the same text, while cmdgetalvoorna returns an empty string.
    const auto it = descriptions().constFind(key);
    return it == descriptions().constEnd() ? QString() : lines(it.value());
}

QString frmkiesbasis::generalText(const QString &area)
{
    // Matched by exact name: lbleen and lbltwee get their own third line. Every other value,
    // including the "Form" passed by Form_MouseMove, gets the default line about exercises for the
    // second year.
    if (area == QLatin1String("lbleen"))
        return lines(generalLines(QStringLiteral("herhalingen eerste leerjaar")));
    if (area == QLatin1String("lbltwee"))
        return lines(generalLines(QStringLiteral("nieuwe leerstof voor het tweede leerjaar")));
    return lines(generalLines(QStringLiteral("oefeningen voor het tweede leerjaar")));
}

// Board is constructed with the form's name, the same string MDIForm2 passes to showForm to open
// this board.
frmkiesbasis::frmkiesbasis() : Board(QStringLiteral("frmkiesbasis"))
{
    // The same word begins the accessible name of cmdbord2, whose entry in kButtons opens
    // frmkiesbasis2.
    setCaption(QStringLiteral("KEUZEBORD"));
    setBackColor(white());
    setClientSize(11295, 7935);

    // Pictures and labels, front first.
    const Place cyclePlaces[6] = {{"imgmeisje", 240, 0, 3000, 6465},  {"imgwit", 120, 1080, 3180, 4125},
                                  {"imgchinees", 240, 480, 2250, 5820}, {"imgkleur", 120, 960, 3750, 4155},
                                  {"imgkleur2", 960, 1320, 1500, 4785}, {"imgkleur3", 120, 0, 3405, 6000}};
    makeCycle(cyclePlaces);
    makePanel();
    // The logo sits at 2880,6000, above Shape2's top edge at 6480 and right of the picture cycle.
    Image2 = makeLogo(2880, 6000);
    // The two area labels lie stacked on the right, both 7695 wide from x 3600: lbleen spans 3720
    // to 5295 down and lbltwee 5400 to 7815. The first two button rows, at 3840 and 4560, lie on
    // lbleen and the last three, at 5640, 6360 and 7080, lie on lbltwee. Moving between buttons
    // therefore passes over the label whose general text names that group. Neither label gets a
    // caption here.
    lbleen = designLabel(this, "lbleen", {3600, 3720, 7695, 1575}, LabelLook{rgb(0, 192, 0)});
    lbltwee = designLabel(this, "lbltwee", {3600, 5400, 7695, 2415}, LabelLook{rgb(0, 155, 0)});
    // Shape2 encloses the STOP button, which spans 360 to 1575 across and 6600 to 7455 down, and
    // also cmdbord2 at 2040,6705.
    Shape2 = designShape(this, "Shape2", {120, 6480, 3375, 1335}, ShapeLook{rgb(0, 192, 0), black(), 0});

    // Push buttons.
    cmdstop = makeStop(360, 6600, 1215, 855);
    // cmdstop is created before the exercise buttons because makeExerciseButtons takes it as an
    // argument.
    connect(cmdstop, &Button::clicked, this, &frmkiesbasis::cmdstop_Click);

    // Creates the buttons of kButtons in table order, with description as the text source, looked
    // up by button name. The grid columns step by 1080 from 3720 to 10200, and the rows sit at
    // 3840, 4560, 5640, 6360 and 7080. cmdbord2, at 2040,6705 beside STOP, is the one button off
    // that grid.
    makeExerciseButtons(kButtons, cmdstop, &frmkiesbasis::description);
    setSwitchable(switchableNames(), Switching::Hide);
    // button() is used without a null check, so cmdweek must be in kButtons and this line must
    // stay after makeExerciseButtons.
    button(QStringLiteral("cmdweek"))->setToolTip(QStringLiteral("dagen"));

    // Both lambdas use this as the connection context, so Qt drops the connections when the board
    // is destroyed; every mouse move recomputes the text.
    connect(lbleen, &Label::mouseMoved, this, [this] { lblbord->setCaption(generalText(QStringLiteral("lbleen"))); });
    connect(lbltwee, &Label::mouseMoved, this, [this] { lblbord->setCaption(generalText(QStringLiteral("lbltwee"))); });
}


// All parameters are ignored: any move over the bare form puts the default general text into
// lblbord, replacing whatever a button or area label left there.
void frmkiesbasis::Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double, double)
{
    lblbord->setCaption(generalText(QStringLiteral("Form")));
}


void frmkiesbasis::cmdstop_Click()
{
    // Leaves the board for frminfo, the closing screen whose timer ends the program after 151
    // ticks.
    leaveFor(QStringLiteral("frminfo"), true);
}
