/*
 * Builds the addition drill menu and hands its button table to DrillMenu through
 * additionButtons(). The constructor sets up the window, then lays out the title, the outline, the
 * two frames with their paws, the STOP button, the drill buttons, the panel and four rounded
 * boxes, and last sets the tab order. The lookups by name there and in Form_Load only find buttons
 * made by makeDrillButtons, so that call must come before them. m_openedColour is the colour
 * DrillMenu gives the frame of a group once one of its drills is opened.
 */
#include "exercises/drills/frmbasis.h"

#include "common/ui/pictures.h"
#include "common/ui/program.h"

using namespace rb;
using namespace drills;

REKENBORD_FORM(frmbasis);

namespace {

const QColor kDarkRed = bgr(0x0000C0);
const QColor kPanel = bgr(0xC0E0FF);
const QColor kNavy = bgr(0x800000);

// Each entry holds the control name, caption, example, left, top, a flag, the name of the drill it
// opens and its description. The flag is false for the nine TOT buttons, which lie over frameTE,
// and true for the five that lie over frameT. The array must keep 14 entries to match
// additionButtons().
const DrillMenu::DrillButton kButtons[14] = {
    {"Cmd20", "TOT 20", "9 + 8", 1920, 1320, false, "train20",
     " Tientallen en eenheden plus tientallen en eenheden tot 20"},
    {"Cmd30", "TOT 30", "18 + 11", 1920, 1920, false, "train30",
     " Tientallen en eenheden plus tientallen en eenheden tot 30"},
    {"Cmd40", "TOT 40", "25 + 13", 1920, 2520, false, "train40",
     " Tientallen en eenheden plus tientallen en eenheden tot 40"},
    {"Cmd50", "TOT 50", "21 + 24", 1920, 3120, false, "train50",
     " Tientallen en eenheden plus tientallen en eenheden tot 50"},
    {"Cmd60", "TOT 60", "24 + 32", 3600, 1320, false, "train60",
     " Tientallen en eenheden plus tientallen en eenheden tot 60"},
    {"Cmd70", "TOT 70", "17 + 42", 3600, 1920, false, "train70",
     " Tientallen en eenheden plus tientallen en eenheden tot 70"},
    {"Cmd80", "TOT 80", "34 + 45", 3600, 2520, false, "train80",
     " Tientallen en eenheden plus tientallen en eenheden tot 80"},
    {"Cmd90", "TOT 90", "47 + 36", 3600, 3120, false, "train90",
     " Tientallen en eenheden plus tientallen en eenheden tot 90"},
    {"Cmd100", "TOT 100", "34 + 59", 2640, 3720, false, "train100",
     " Tientallen en eenheden plus tientallen en eenheden tot 100"},
    {"cmdsom10", "SOM 10", "2 + ? = 10", 7800, 1320, true, "frmsom10", "Eenheden aanvullen tot 10 "},
    {"cmdtene", "T + E", "20 + 8", 7800, 1920, true, "frmtene", " Tientallen plus eenheden "},
    {"cmdtientien", "T + T ", "50 + 30", 7800, 2520, true, "tientien", " Tientallen plus tientallen "},
    {"Cmdeenbij", "TE + E", "52 + 4", 7800, 3120, true, "teleen", " Tientallen eenheden plus eenheden"},
    {"cmdtienbij", "TE + T ", "53 + 20", 7800, 3720, true, "teltien", "Tientallen eenheden plus tientallen"},
};

// The paws: a trail down each frame's left side (index, left, top).
struct Paw
{
    // index is the imgvoet slot; left and top place the paw inside its frame.
    int index;
    double left, top;
};
// frameTE's trail fills slots 0 to 8 and frameT's fills 10 to 18 out of order, so slot 9 is never
// used.
const Paw kPawsTE[] = {{0, 120, 240},  {1, 600, 480},  {2, 120, 930},  {3, 600, 1200}, {4, 120, 1620},
                       {5, 600, 1920}, {6, 120, 2310}, {7, 600, 2640}, {8, 120, 3000}};
const Paw kPawsT[] = {{18, 240, 240},  {17, 720, 480},  {16, 240, 960},  {15, 720, 1200}, {12, 240, 1620},
                      {14, 720, 1920}, {13, 240, 2310}, {11, 720, 2640}, {10, 240, 3000}};

} // namespace

const DrillMenu::DrillButton (&DrillMenu::additionButtons())[14] { return kButtons; }

QString frmbasis::dankwoord()
{
    // The spaces at both ends are part of the text shown.
    return QStringLiteral(" Met dank aan de scholen en aan iedereen die dit programma mee mogelijk maakte ");
}

frmbasis::frmbasis() : DrillMenu(QStringLiteral("frmbasis"))
{
    setCaption(QStringLiteral("KIES OM DE OPTELLING TE OEFENEN"));
    setBackColor(bgr(0x66B3FF));
    setClientSize(9930, 6270);
    setIcon(picture(QStringLiteral("imgoeifout/imgoeifout")));
    // Frames of opened groups take this colour.
    m_openedColour = bgr(0x004000);

    Lblinfo = designLabel(this, "Lblinfo", {360, 240, 9375, 495},
                          LabelLook{kDarkRed, white(), italicFont(QStringLiteral("Baskerville Old Face"), 18, true),
                                    Qt::AlignHCenter},
                          QStringLiteral("HOOFDREKENEN : OPTELLINGEN MAKEN"));
    // The fill is left as an empty QColor; only the border colour and width are given.
    designShape(this, "shptel", {360, 840, 9375, 5295}, ShapeLook{QColor(), bgr(0x000080), 2});

    const QFont frameFont = designFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    // The lambda captures frameFont by reference and is used only within the constructor.
    auto makeFrame = [&](const char *name, const Tw &at, const char *caption) {
        auto *f = new Frame(this);
        nameControl(f, QString::fromLatin1(name));
        f->setGeometry(twRect(at.left, at.top, at.width, at.height));
        f->setBackColor(kDarkRed);
        f->setForeColor(white());
        f->setFont(frameFont);
        f->setCaption(QString::fromLatin1(caption));
        return f;
    };
    frameTE = makeFrame("frameTE", {480, 1080, 5055, 3615}, "TE+TE");
    frameT = makeFrame("frameT", {5640, 1080, 3855, 3615}, "T (E)");
    // Sized to 19 first so that imgvoet[p.index] below stays in range up to index 18; slot 9 stays
    // nullptr.
    imgvoet.resize(19);
    // Each frame is paired with its own paw table, and every paw is made a child of that frame.
    for (const auto &[frame, paws] : {std::pair{frameTE, &kPawsTE}, std::pair{frameT, &kPawsT}})
        for (const Paw &p : *paws) {
            Picture *paw = designPicture(frame, {"imgvoet", p.index}, {p.left, p.top, 405, 405}, "imgvoet/imgvoetzwart");
            // Every paw in both frames describes itself with the same thanks line.
            describe(paw, dankwoord());
            imgvoet[p.index] = paw;
        }
    describe(frameTE, QStringLiteral(" Het eerste getal bestaat uit tientallen en eenheden"));
    describe(frameT, QStringLiteral(" Het eerste getal bestaat uit tientallen of uit tientallen en eenheden"));

    // The end button takes the first focus.
    Cmdeinde = designButton(this, "Cmdeinde", {8280, 4920, 975, 855}, stopLook(bgr(0x000080)));
    connect(Cmdeinde, &Button::clicked, this, &frmbasis::Cmdeinde_Click);
    describe(Cmdeinde, QStringLiteral(" Tot de volgende keer. "));
    // Must run before any button() lookup below and in Form_Load.
    makeDrillButtons(kButtons, 1335, 495);

    auto *memo = new MemoBox(this);
    nameControl(memo, QStringLiteral("txtinfo"));
    memo->setGeometry(twRect(1800, 4920, 4935, 975));
    makePanel(styleBox(memo, BoxLook{kPanel, bgr(0x004080), designFont(QStringLiteral("MS Sans Serif"), 8.25, true),
                                     Qt::AlignHCenter}));

    // One look serves all four rounded boxes below the frames.
    const ShapeLook box{kPanel, kNavy, 2, Shape::Kind::RoundedRectangle};
    designShape(this, "shpvelm", {480, 4800, 1095, 1215}, box);
    designShape(this, "shpinfo", {1680, 4800, 5175, 1215}, box);
    designShape(this, "shporva", {6960, 4800, 975, 1215}, box);
    designShape(this, "shpmecenaat", {8040, 4800, 1455, 1215}, box);

    // The order is set here and not taken from kButtons: Cmd90 and cmdsom10 come after the panel
    // txtinfo.
    setTabOrderList({Cmdeinde, button("Cmd20"), button("Cmd30"), button("Cmd40"), button("Cmd50"), button("Cmd60"),
                     button("Cmd70"), button("Cmd80"), button("Cmd100"), button("cmdtienbij"), button("Cmdeenbij"),
                     button("cmdtientien"), button("cmdtene"), txtinfo, button("Cmd90"), button("cmdsom10")});
}

// Runs at load, when every control of the constructor exists; each kButtons name must match a
// button made by makeDrillButtons.
void frmbasis::Form_Load()
{
    // The drill buttons lie in front of the frames.
    for (const DrillButton &b : kButtons)
        button(QString::fromLatin1(b.name))->raise();
    centreer();
}
