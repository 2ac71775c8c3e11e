// The two choice boards driven as a child uses them: hovering writes the
// descriptions, buttons open windows by the board contract, the picture
// cycle turns, STOP leads on.

#include "boards/frmkiesbasis.h"
#include "boards/frmkiesbasis2.h"
#include "common/ui/board.h"
#include "support/harness.h"

using namespace rbtest;

namespace {
// The windows that the boards name but that the program does not have yet.
// A board button for one of them does nothing when clicked; its description
// works. Take a window's name off this list when the window lands.
const QStringList &pendingWindows()
{
    // The names listed here are treated as pending by every check in this file. With no names in
    // the list, isPendingWindow is false for every target, so pendingButtonsDoNothing clicks
    // nothing and everyBoardTargetIsAWindowOrPending requires every board target to be a window
    // the program can build. The static local is built once, on the first call, and shared by all
    // later calls.
    static const QStringList pending{
        // First board
        // Second board
    };
    // A reference to the function-local static is returned, so it stays valid after the call and
    // no copy is made per lookup.
    return pending;
}
// Exact, case-sensitive match on the form name, the default of QStringList::contains; a name
// differing only in case counts as not pending.
bool isPendingWindow(const QString &formName) { return pendingWindows().contains(formName); }

// Joins description lines with CR LF, the separator the board's panel caption is compared against.
// For example {"a", "", "b"} becomes "a\r\n\r\nb"; an empty list gives an empty string.
QString crlf(const QStringList &l) { return l.join(QStringLiteral("\r\n")); }
// The description panel every hover test reads is the label lblbord on either board.
QString caption(QWidget *board) { return ctl<rb::Label>(board, QStringLiteral("lblbord"))->caption(); }
// The order of the picture cycle: a click on the shown picture leads to the next one here, and
// after the last back to the first. pictureCycle indexes this list with step % 6, so its size must
// stay six.
const QStringList kCycle{"imgmeisje", "imgwit", "imgchinees", "imgkleur", "imgkleur2", "imgkleur3"};
// Lists, in kCycle order, the cycle pictures that would be visible if the board were shown.
// isVisibleTo is used rather than isVisible so that the answer does not depend on whether the
// board window itself is on screen.
QStringList visibleCycle(QWidget *board)
{
    QStringList v;
    for (const QString &n : kCycle)
        if (ctl(board, n)->isVisibleTo(board))
            v.append(n);
    return v;
}
} // namespace

// Each slot builds its own ProgramFixture, so no window, caption or picture state carries over
// from one test to the next.
class TestBoards : public QObject
{
    Q_OBJECT
private slots:
    // The state right after the first board opens: an empty panel, only the first picture of the
    // cycle, the focus on STOP and every switchable button visible.
    void firstShowing()
    {
        ProgramFixture f;
        rb::Form &board = f.openFirstBoard();
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        QCOMPARE(board.caption(), QStringLiteral("KEUZEBORD"));
        QCOMPARE(caption(&board), QString());
        QCOMPARE(visibleCycle(&board), QStringList{"imgmeisje"});
        QCOMPARE(board.focusWidget(), ctl(&board, "cmdstop"));
        for (const QString &name : frmkiesbasis::switchableNames())
            QVERIFY2(ctl(&board, name)->isVisible(), qPrintable(name));
        // 753 × 15 = 11295 and 529 × 15 = 7935, at 15 twips per pixel.
        QCOMPARE(board.size(), QSize(753, 529)); // 11295 x 7935 twips
        QCOMPARE(ctl(&board, "cmdtien")->geometry(), QRect(248, 376, 65, 43));
        QCOMPARE(ctl<rb::Button>(&board, "cmdweek")->toolTip(), QStringLiteral("dagen"));
        QCOMPARE(ctl<rb::Button>(&board, "cmdstop")->toolTip(), QStringLiteral("STOP"));
    }

    // The first board gives the focus to cmdstop, so Enter on the focus widget runs STOP: only the
    // closing screen remains visible and the main window is enabled again.
    void enterOnTheBoardRunsStop()
    {
        ProgramFixture f;
        rb::Form &board = f.openFirstBoard();
        key(board.focusWidget(), Qt::Key_Return);
        QCOMPARE(visibleForms(f.program()), QStringList{"frminfo"});
        QVERIFY(f.program().mainEnabled());
    }

    // Walks the focus chain from cmdstop and records only widgets whose policy includes Tab focus,
    // so pictures, labels and shapes drop out. The expected order has 37 names, from STOP to the
    // second-board button.
    void tabOrder()
    {
        ProgramFixture f;
        rb::Form &board = f.openFirstBoard();
        const QStringList expected{
            "cmdstop", "cmdgetalbeeld", "cmdsplits", "cmdsplitsmachine", "cmdweegschaal", "cmdbrug",
            "cmdbrugmin", "cmdgelijkplus", "cmdgelijkmin", "cmdbrugplusschema", "cmdbrugminschema", "cmdtien",
            "cmdtienvergelijk", "cmdTE", "cmdTEvergelijk", "cmdleesgetal", "cmdtienbepaal", "cmdgetalrij",
            "cmdgrootklein", "cmdgetalreeks", "cmd100veld", "cmd100veldtel", "cmd100veldrijen",
            "cmd100veldtellen", "cmd100plaats", "cmdbrugdraad", "cmdbrugdraadmin", "cmdautoteller",
            "cmdhakselaar", "cmdhakTE", "cmdweek", "cmdmaalkluk", "cmddelen4", "cmdgetalvoorna",
            "cmd100zoek", "cmd100meermin", "cmdbord2"};
        QStringList seen;
        QWidget *w = ctl(&board, "cmdstop");
        do {
            // StrongFocus and TabFocus both contain the TabFocus bit; ClickFocus and NoFocus do
            // not, so widgets reachable only by mouse are skipped.
            if (w->focusPolicy() & Qt::TabFocus)
                seen.append(w->objectName());
            w = w->nextInFocusChain();
        } while (w && w != ctl(&board, "cmdstop") && seen.size() < 60);
        QCOMPARE(seen, expected);
    }

    // Each row pairs a button with the lines the panel shows while the mouse is on it; the row
    // name is the button's object name. The lines are joined with CR LF before comparing, and
    // empty strings stand for blank lines in the panel.
    void firstBoardDescriptions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("text");
        QTest::newRow("cmdgetalbeeld") << "cmdgetalbeeld" << QStringList{"getallen vergelijken ", "", " meer, minder of gelijk ", "", "je kiest tot 10 ", " klik op de pijl waar er meer (of evenveel) figuurtjes staan ", " orden alles in getalbeelden", " tel en zet het juiste cijfer bij elk getalbeeld ", " klik op de auto als controle", " je leert hoeveel meer of minder   "};
        QTest::newRow("cmdsplits") << "cmdsplits" << QStringList{" splitsing memoriseren", "", " kies een cijfer ", "", "kijk naar de rode rand ", " zeg de splitsing hardop mee ", " kijk naar de rij rechts ", " leer de splitsingen van elk cijfer  ", "", " oefen de splitsing van elk cijfer "};
        QTest::newRow("cmdsplitsmachine") << "cmdsplitsmachine" << QStringList{" splitsmachine ", "", "kies een cijfer ", " typ het cijfer van het verborgen aantal ", " klik op de auto als controle ", " start opnieuw en oefen hetzelfde cijfer  ", "", " klik stop en kies een ander cijfer "};
        QTest::newRow("cmdweegschaal") << "cmdweegschaal" << QStringList{" weegschaal gelijk maken", "", "kies een cijfer ", " kies een pijl waar je gelijk wilt maken ", " kies of je moet bijdoen of wegdoen", " kies hoeveel er bij of weg moet ", " klik op = als controle", " start opnieuw en oefen hetzelfde cijfer  ", "", " klik stop en kies een ander cijfer "};
        QTest::newRow("cmdbrug") << "cmdbrug" << QStringList{" brug met + maken ", "", "start en kies 2 cijfers ", "", " vul eerst het eerste cijfer aan tot 10 ", " een deel moet in een tweede 10", "", " kijk en lees hoe de brug gemaakt wordt "};
        QTest::newRow("cmdmaalkluk") << "cmdmaalkluk" << QStringList{"", "", "dagen van de week ", "", " rangschik de dagen"};
        QTest::newRow("cmdbrugmin") << "cmdbrugmin" << QStringList{" brug met - maken ", "", "start en kies 2 cijfers ", "", " doe weg wat kan uit de tweede 10 ", " een deel moet nog uit de eerste 10", "", " kijk en lees hoe de brug gemaakt wordt "};
        QTest::newRow("cmdgelijkplus") << "cmdgelijkplus" << QStringList{" gelijk maken door + ", "", "start en maak de 2 getalbeelden ", " kijk welk getal kleinst is ", " klik op + en kies hoeveel je bij moet doen", "", " je leert de som + en ziet ook -", "", " klik stop of start nieuw "};
        QTest::newRow("cmdgelijkmin") << "cmdgelijkmin" << QStringList{" gelijk maken door - ", "", "start en maak de 2 getalbeelden ", " kijk welk getal grootst is ", " klik op - en kies hoeveel je weg moet doen", "", " je leert de som - en ziet ook + ", "", " klik stop of start nieuw "};
        QTest::newRow("cmdbrugplusschema") << "cmdbrugplusschema" << QStringList{" schema van brug met +  ", "", "rooster met rij bovenaan ", "", " doe bij met een klik op de rij rechts (+) ", " groen is geen brug, rood is brug", "", " glijd over rode vakje en leer hoe de brug gemaakt wordt "};
        QTest::newRow("cmdbrugminschema") << "cmdbrugminschema" << QStringList{" schema van brug met -  ", "", "rooster met rij bovenaan ", "", " doe weg met een klik op de rij rechts (-) ", " groen is geen brug, rood is brug", "", " glijd over rode vakje en leer hoe de brug gemaakt wordt "};
        QTest::newRow("cmddelen4") << "cmddelen4" << QStringList{"", "", "maanden van het jaar ", "", " rangschik de maanden"};
        QTest::newRow("cmdtien") << "cmdtien" << QStringList{" tientallen herkennen  ", "", "klik en kijk hoeveel staafjes er zijn ", "", " klik nu het juiste tiental aan ", " rood bij een fout antwoord ", "", " je leert het juiste tiental gebruiken "};
        QTest::newRow("cmdtienvergelijk") << "cmdtienvergelijk" << QStringList{" tientallen vergelijken  ", "", "klik en kijk hoeveel staafjes er zijn ", " klik weer het juiste tiental aan ", "", " doe dat een tweede maal ", "", " klik > < = om de twee getallen te vergelijken ", " lees wat over de getallen verteld wordt"};
        QTest::newRow("cmdTE") << "cmdTE" << QStringList{" getal TE opbouwen  ", "", "klik en kijk hoeveel tientallen er zijn ", " klik hoeveel eenheden er onderaan zijn ", "", " groen bij een juist antwoord ", " rood bij een fout antwoord ", "", " je leest het getal "};
        QTest::newRow("cmdTEvergelijk") << "cmdTEvergelijk" << QStringList{" TE vergelijken  ", "", "maak een eerste getal ", "typ het in en controleer ", " maak een tweede getal ", "typ het in en controleer ", "", " klik > < = om de twee getallen te vergelijken ", " lees wat over de getallen verteld wordt"};
        QTest::newRow("cmdleesgetal") << "cmdleesgetal" << QStringList{" getal TE opbouwen  ", "", "klik en lees het getal ", " typ het getal en controleer ", "", " maak 10 oefeningen ", " hoe meer juist, hoe mooier je blad ", "", " je schrijft eerst T en dan E "};
        QTest::newRow("cmdtienbepaal") << "cmdtienbepaal" << QStringList{" Plaats van een getal ", "", "tussen welke tientallen ligt een getal", "", " bij fout klik je op het vakje ", " controleer hoeveel op 10 je juist hebt ", "", " hoe meer juist ... hoe mooier de verrassing "};
        QTest::newRow("cmdgrootklein") << "cmdgrootklein" << QStringList{" Getallen vergelijken ", "", " het kleinste getal links ", " het grootste getal rechts", "", " bij fout klik je op het vakje ", " controleer hoeveel op 10 je juist hebt ", "", " hoe meer juist ... hoe mooier de verrassing "};
        QTest::newRow("cmdgetalrij") << "cmdgetalrij" << QStringList{" Getalrij aanvullen ", "", " typ getal dat voor ", " en over een ander getal staat", "", " bij fout klik je op het vakje ", " controleer hoeveel op 10 je juist hebt ", "", " hoe meer juist ... hoe mooier de verrassing "};
        QTest::newRow("cmdgetalreeks") << "cmdgetalreeks" << QStringList{" Getallenreeks aanvullen ", "", " getal op getallenas invullen ", " het grootste getal rechts", "", " bij fout klik je op het vakje ", " controleer hoeveel op 9 je juist hebt ", "", " hoe meer juist ... hoe mooier de verrassing "};
        QTest::newRow("cmdhakselaar") << "cmdhakselaar" << QStringList{" aftrekken van eenheden ", "", "wissel een tiental ", " haksel een tiental  ", "", " trek af van de eenheden ", " vul de uitkomst in ", "", " controleer "};
        QTest::newRow("cmdhakTE") << "cmdhakTE" << QStringList{" aftrekken T - TE ", "", "doe tientallen weg ", "wissel een tiental ", " haksel een tiental  ", "", " trek af van de eenheden ", " vul de uitkomst in ", "", " controleer "};
        QTest::newRow("cmdbrugdraad") << "cmdbrugdraad" << QStringList{"", "", " schema van brug met +  ", "", "vogel eerst naar tiental ", "", " dan pas verder ", "", " kijk hoe de bewerking gebeurt"};
        QTest::newRow("cmdbrugdraadmin") << "cmdbrugdraadmin" << QStringList{"", "", " schema van brug met - ", "", "vogel eerst naar tiental ", "", " dan pas verder ", "", " kijk hoe de bewerking gebeurt"};
        QTest::newRow("cmdweek") << "cmdweek" << QStringList{" metend rekenen ", "", "dagen van de week ", "", " overmorgen en morgen ", " eergisteren en gisteren ", "", "tien oefeningen", "", " hoe meer juist ... hoe mooier de verrassing "};
        QTest::newRow("cmdautoteller") << "cmdautoteller" << QStringList{" TE en TE  ", "", " optellen of aftrekken ", " kijk hoe de bewerking gebeurt", "", " groen licht voor juist ", "", " rood licht voor fout"};
        QTest::newRow("cmd100plaats") << "cmd100plaats" << QStringList{" honderdveld invullen ", "", "plaats het cijfer op het veld ", "klik op de juiste plaats ", " volg de kolom ", "let op de rij", "", " maak 10 oefeningen", "", " hoe meer juist ... hoe mooier de verrassing "};
        QTest::newRow("cmd100veld") << "cmd100veld" << QStringList{" honderdveld ontdekken ", "", "lees in welke kolom je moet zoeken ", "en klik op dat cijfer ", " lees in welke rij je moet zoeken ", "en klik dat cijfer", "", " klik op het getal in de kruising ", "", " lees wat er verteld wordt over dat getal "};
        QTest::newRow("cmd100veldtel") << "cmd100veldtel" << QStringList{" op een honderdveld tellen ", "", "hoe ver staan twee getallen van elkaar ? ", " ga volgens de pijlen van een getal ", "naar het andere getal  ", " je ziet in het rode vakje ", " hoeveel je vooruit (+) of achteruit (-) gaat ", " klik op het tweede getal", "", " je leest welke bewerking je uitvoert "};
        QTest::newRow("cmd100veldrijen") << "cmd100veldrijen" << QStringList{" een honderdveld invullen ", "", "rond één getal andere getallen invullen ", " denk aan - 10 en + 10 ", "denk aan - 1 en + 1  ", "", " bij fout klik je op het vakje ", " controleer hoeveel op 14 je juist hebt ", "", " hoe meer juist ... hoe mooier de verrassing "};
        QTest::newRow("cmd100veldtellen") << "cmd100veldtellen" << QStringList{" tellen op het honderdveld  ", "", "meer of minder als een getal ", " klik op het 100-veld ", "beweeg op en neer ", "", " beweeg links en rechts ", " maak 10 oefeningen ", "", " hoe meer juist ... hoe mooier de verrassing "};
        QTest::newRow("cmd100zoek") << "cmd100zoek" << QStringList{" honderdveld ontdekken ", "", "lees in welke kolom je moet zoeken ", "en klik op dat cijfer ", " lees in welke rij je moet zoeken ", "en klik dat cijfer", "", " klik op het getal in de kruising ", "", " lees wat er verteld wordt over dat getal "};
        QTest::newRow("cmd100meermin") << "cmd100meermin" << QStringList{" tellen op het honderdveld  ", "", "meer of minder als een getal ", " klik op het 100-veld ", "beweeg op en neer ", "", " beweeg links en rechts ", " maak 10 oefeningen ", "", " hoe meer juist ... hoe mooier de verrassing "};
        QTest::newRow("cmdbord2") << "cmdbord2" << QStringList{" tweede keuzebord ", "", " vermenigvuldigen en delen ", " oefenreeksen met brug en TE ", " rekentrainer ", "", " klik en kies daar een oefening "};
    }
    // After the hover sets the text, moving over the panel, the pictures, STOP or cmdgetalvoorna
    // must leave it unchanged; only another described button or a general area replaces it.
    void firstBoardDescriptions()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, text);
        ProgramFixture f;
        rb::Form &board = f.openFirstBoard();
        hover(ctl(&board, button));
        QCOMPARE(caption(&board), crlf(text));
        // Moving over the panel, the STOP button or a picture keeps the text.
        for (const char *keep : {"lblbord", "imgbord", "Image2", "cmdstop", "cmdgetalvoorna", "imgmeisje"}) {
            hover(ctl(&board, keep));
            QCOMPARE(caption(&board), crlf(text));
        }
    }

    // The general texts share one shape: two blank lines, a line that depends on where the mouse
    // is, a blank line, then the four tail lines. Hovering a label at (2, 2) puts the mouse just
    // inside its top-left corner rather than over a button it frames.
    void firstBoardGeneralTexts()
    {
        ProgramFixture f;
        rb::Form &board = f.openFirstBoard();
        const QStringList tail{" de muis op een tekening plaatsen", " lees wat er geoefend wordt", "",
                               " met een klik kun je dat deeltje inoefenen "};
        // For "herhalingen eerste leerjaar" this builds "\r\n\r\nherhalingen eerste
        // leerjaar\r\n\r\n" followed by the tail lines joined the same way.
        auto general = [&](const QString &third) { return crlf(QStringList{"", "", third, ""} + tail); };
        // Between the buttons of the upper area.
        hover(ctl(&board, "lbleen"), QPoint(2, 2));
        QCOMPARE(caption(&board), general("herhalingen eerste leerjaar"));
        hover(ctl(&board, "lbltwee"), QPoint(2, 2));
        QCOMPARE(caption(&board), general("nieuwe leerstof voor het tweede leerjaar"));
        // Over the green STOP field (a shape) the board itself answers.
        hover(ctl(&board, "cmdsplits"));
        hover(ctl(&board, "Shape2"), QPoint(2, 2));
        QCOMPARE(caption(&board), general("oefeningen voor het tweede leerjaar"));
        hover(ctl(&board, "cmdsplits"));
        // Three pixels inside the bottom-right corner of the board, away from every control, gives
        // the same general text as the shape.
        hover(&board, QPoint(board.width() - 3, board.height() - 3));
        QCOMPARE(caption(&board), general("oefeningen voor het tweede leerjaar"));
    }

    // For each button whose target is pending, a click must leave the first board as the only
    // visible window, with its buttons still shown. With an empty pending list the loop body never
    // runs.
    void pendingButtonsDoNothing()
    {
        ProgramFixture f;
        rb::Form &board = f.openFirstBoard();
        for (const auto &[button, target] : frmkiesbasis::buttonTargets()) {
            if (!isPendingWindow(target))
                continue;
            click(ctl(&board, button));
            QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
            QVERIFY(ctl(&board, "cmdtien")->isVisible());
        }
    }

    // No fixture is needed: both the form names and the board targets come from static lists. The
    // != of two bools requires each target to be either buildable or pending, never both and never
    // neither.
    void everyBoardTargetIsAWindowOrPending()
    {
        const QStringList windows = rb::Program::formNames();
        for (const auto &[button, target] : frmkiesbasis::buttonTargets() + frmkiesbasis2::buttonTargets())
            QVERIFY2(windows.contains(target) != isPendingWindow(target), qPrintable(target));
        // Fails with a message naming the window once a pending name has been built, so the list
        // cannot go on holding it.
        for (const QString &pending : pendingWindows())
            QVERIFY2(!windows.contains(pending), qPrintable(pending + " is built: take it off the list"));
    }

    // Hovering cmdbord2 before the click leaves a non-empty caption, so the later comparison shows
    // that the first board's panel survives being hidden and shown again.
    void secondBoardRoundTrip()
    {
        ProgramFixture f;
        rb::Form &board = f.openFirstBoard();
        hover(ctl(&board, "cmdbord2"));
        const QString left = caption(&board);
        click(ctl(&board, "cmdbord2"));
        rb::Form *board2 = f.program().existing("frmkiesbasis2");
        QVERIFY(board2);
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis2"});
        QVERIFY(!f.program().mainEnabled());
        // isVisibleTo is needed here because the first board itself is hidden while the second
        // board is shown; it shows that the switchable buttons were hidden on their own, while
        // cmdweek was not.
        for (const QString &name : frmkiesbasis::switchableNames())
            QVERIFY2(!ctl(&board, name)->isVisibleTo(&board), qPrintable(name));
        QVERIFY(ctl(&board, "cmdweek")->isVisibleTo(&board)); // not switchable
        QCOMPARE(caption(board2), QString());
        QCOMPARE(board2->focusWidget(), ctl(board2, "cmdstop"));

        // STOP on the second board returns to the first board, and the main window stays disabled,
        // since a board is still in use.
        click(ctl(board2, "cmdstop"));
        QCOMPARE(visibleForms(f.program()), QStringList{"frmkiesbasis"});
        QVERIFY(!f.program().mainEnabled());
        for (const QString &name : frmkiesbasis::switchableNames())
            QVERIFY2(ctl(&board, name)->isVisible(), qPrintable(name));
        QCOMPARE(caption(&board), left); // kept while hidden
        QCOMPARE(f.program().existing("frmkiesbasis2"), board2); // one instance
    }

    // Descriptions of the second board, built and compared the same way as the first board's rows.
    void secondBoardDescriptions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("text");
        QTest::newRow("cmdmaalplus") << "cmdmaalplus" << QStringList{" Vermenigvuldiging leren ", "", " herhaalde optelling ", " staafjes van Cuisenaire", "", " omzetten van + naar hoeveel keer x ", " volledig tafel op honderdveld ", "", " je antwoord moet juist zijn "};
        QTest::newRow("cmdmaal") << "cmdmaal" << QStringList{" Vermenigvuldiging leren ", "", " productgetallen leren per tafel  ", " staafjes van Cuisenaire", "", " memoriseren  ", " volledig tafel op honderdveld ", "", " je antwoord moet juist zijn "};
        QTest::newRow("cmdmaalxp") << "cmdmaalxp" << QStringList{" Vermenigvuldiging leren ", "", " alleen productgetallen onthouden   ", " staafjes van Cuisenaire", "", " je krijgt hulp via het ?  ", " alleen producten op 100veld ", "", " je antwoord moet juist zijn "};
        QTest::newRow("cmdtafelsall") << "cmdtafelsall" << QStringList{" Vermenigvuldiging leren ", "", " alle moeilijkheden   ", " staafjes van Cuisenaire", "", " je krijgt hulp bij fout  ", " producten op 100veld aanklikken ", "", " je antwoord moet juist zijn "};
        QTest::newRow("cmdmaal4") << "cmdmaal4" << QStringList{" De vermenigvuldiging inoefenen ", "", " automatiseren    ", " afzonderlijke maaltafels inoefenen  ", "", " alles door elkaar   ", " klik op het juiste cijfer   ", "", " maak 20 oefeningen  ", " hoe meer juist.. hoe mooier je blad"};
        QTest::newRow("cmdmaalkluk") << "cmdmaalkluk" << QStringList{" Vermenigvuldiging  ", "", " automatiseren", " staafjes van Cuisenaire", "", " memoriseren "};
        QTest::newRow("cmdverdeel") << "cmdverdeel" << QStringList{" Leren delen ", "", " van wanorde naar orde   ", " in gelijke delen verdelen ", "", " je ziet het aantal groepjes  ", " klik op het juiste cijfer   ", "", " maak 20 oefeningen  ", " hoe meer juist.. hoe mooier je blad"};
        QTest::newRow("cmddelen4") << "cmddelen4" << QStringList{" De deling inoefenen ", "", " automatiseren    ", " afzonderlijke deeltafels inoefenen  ", "", " alles door elkaar   ", " klik op het juiste cijfer   ", "", " maak 20 oefeningen  ", " hoe meer juist.. hoe mooier je blad"};
        QTest::newRow("cmdoefenbrugplus") << "cmdoefenbrugplus" << QStringList{"oefenreeks ", "", " brugoefeningen met + ", "voorbeeld: 8 + 6 = ?  ", "", " kijk of het wel om een brugoefening gaat ", " maak en controleer elke oefening", "", " lees de opmerking na   "};
        QTest::newRow("cmdoefenbrugmin") << "cmdoefenbrugmin" << QStringList{"oefenreeks ", "", " brugoefeningen met - ", "voorbeeld: 13 - 6 = ?  ", "", " kijk of het wel om een brugoefening gaat ", " maak en controleer elke oefening", "", " lees de opmerking na   "};
        QTest::newRow("cmdTEmeermin") << "cmdTEmeermin" << QStringList{"oefenreeks ", "", " zoek zelf een passend getal ", "een ander TE typen  ", "", " kijk of het groter of kleiner ", "moet zijn dan het andere TE ", " maak en controleer elke oefening", "", " lees de opmerking na   "};
        QTest::newRow("cmdtrainer") << "cmdtrainer" << QStringList{"rekentrainer ", "", " alle oefeningen + ", "alle oefeningen -  ", "", " hoeveel maak je er in één minuut? ", " soms krijg je hulp  ", " snel leren rekenen", "", " automatiseren  "};
    }
    // Unlike the first board, where a shape writes a general text, the bare second board and
    // Shape4 empty the panel; hovering at (100, 2) keeps the mouse on the shape.
    void secondBoardDescriptions()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, text);
        ProgramFixture f;
        click(ctl(&f.openFirstBoard(), "cmdbord2"));
        rb::Form *board2 = f.program().existing("frmkiesbasis2");
        hover(ctl(board2, button));
        QCOMPARE(caption(board2), crlf(text));
        for (const char *keep : {"lblbord", "imgbord", "Image2", "cmdstop", "imgmeisje"}) {
            hover(ctl(board2, keep));
            QCOMPARE(caption(board2), crlf(text));
        }
        // The bare board and its green shapes clear the panel.
        hover(ctl(board2, "Shape4"), QPoint(100, 2));
        QCOMPARE(caption(board2), QString());
    }

    // verbergknoppen is called directly; on this board it disables the eleven switchable buttons
    // rather than hiding them, while cmdmaalkluk and STOP stay usable.
    void secondBoardSwitchesElevenButtons()
    {
        ProgramFixture f;
        click(ctl(&f.openFirstBoard(), "cmdbord2"));
        auto *board2 = static_cast<frmkiesbasis2 *>(f.program().existing("frmkiesbasis2"));
        board2->verbergknoppen();
        for (const QString &name : frmkiesbasis2::switchableNames())
            QVERIFY2(!ctl(board2, name)->isEnabled(), qPrintable(name));
        QVERIFY(ctl(board2, "cmdmaalkluk")->isEnabled());
        QVERIFY(ctl(board2, "cmdstop")->isEnabled());
        QCOMPARE(frmkiesbasis2::switchableNames().size(), 11);
        // Shown again: enabled again, and centred again.
        click(ctl(board2, "cmdstop"));
        // The board is moved only after STOP has hidden it, so the position differing from (0, 0)
        // after showing again shows that each showing recentres the board.
        board2->move(0, 0);
        click(ctl(f.program().existing("frmkiesbasis"), "cmdbord2"));
        for (const QString &name : frmkiesbasis2::switchableNames())
            QVERIFY2(ctl(board2, name)->isEnabled(), qPrintable(name));
        QVERIFY(board2->pos() != QPoint(0, 0));
    }

    void pictureCycle_data()
    {
        QTest::addColumn<bool>("second");
        QTest::newRow("first board") << false;
        QTest::newRow("second board") << true;
    }
    // The same cycle runs on both boards. Steps 1 to 5 show kCycle[1] to kCycle[5], step 6 wraps
    // to kCycle[0] and step 7 shows kCycle[1], so the wrap-around is checked.
    void pictureCycle()
    {
        QFETCH(bool, second);
        ProgramFixture f;
        rb::Form *board = &f.openFirstBoard();
        if (second) {
            click(ctl(board, "cmdbord2"));
            board = f.program().existing("frmkiesbasis2");
        }
        for (int step = 1; step <= 7; ++step) {
            // value(0) takes the one picture currently visible; the comparison below fails if a
            // click ever leaves none or more than one shown.
            click(ctl(board, visibleCycle(board).value(0)));
            QCOMPARE(visibleCycle(board), QStringList{kCycle[step % 6]});
        }
        // The cycle keeps its place while the board is away.
        if (second) {
            click(ctl(board, "cmdstop"));
            click(ctl(f.program().existing("frmkiesbasis"), "cmdbord2"));
        } else {
            click(ctl(board, "cmdbord2"));
            click(ctl(f.program().existing("frmkiesbasis2"), "cmdstop"));
        }
        // After seven steps the cycle stands at kCycle[1], and the board shows the same picture
        // when it returns.
        QCOMPARE(visibleCycle(board), QStringList{kCycle[1]});
    }

    // The board must come back to exactly the position it had on its first showing, so its
    // centring gives the same result each time it is shown.
    void boardRecentresWhenShownAgain()
    {
        ProgramFixture f;
        rb::Form &board = f.openFirstBoard();
        const QPoint centred = board.pos();
        board.move(5, 5);
        click(ctl(&board, "cmdbord2"));
        click(ctl(f.program().existing("frmkiesbasis2"), "cmdstop"));
        QCOMPARE(board.pos(), centred);
    }
};

REKENBORD_TEST_MAIN(TestBoards)
#include "tst_boards.moc"
