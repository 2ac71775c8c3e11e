/*
 * Builds the subtraction drill menu and hands its button table to DrillMenu through
 * subtractionButtons(). The steps follow the addition menu in a different order: the STOP button,
 * the drill buttons and the panel come before the frames, and the title label is made after the
 * outline. It also sets m_paintTensBeforeHide, which the addition menu leaves untouched. The paws
 * share one trail, with indices running on from frameTE into frameT, and no frame or paw gets a
 * description here.
 */
#include "exercises/drills/frmminbasis.h"

#include "common/ui/program.h"

using namespace rb;
using namespace drills;

REKENBORD_FORM(frmminbasis);

namespace {

const QColor kLightGreen(192, 255, 192);
const QColor kGreen(0, 128, 0);
const QColor kNavy(0, 0, 128);

// The fields are the same as in the addition table. Entries run from the T group down through TOT
// 100 to TOT 20. The flag is true for the five buttons at left 8280, over frameT, and false for
// the nine over frameTE.
const DrillMenu::DrillButton kButtons[14] = {
    {"cmdsom10", "SOM 10", "2 + ? = 10", 8280, 3840, true, "frmminsom10", "Eenheden aanvullen tot 10 "},
    {"cmdtene", "T -  E", "20 - 8", 8280, 1440, true, "frmmintene", " Tientallen min eenheden "},
    {"cmdtientien", "T - T ", "50 - 30", 8280, 2040, true, "mintientien", " Tientallen min tientallen "},
    {"Cmdeenbij", "TE -  E", "52 - 4", 8280, 2640, true, "minteleen", " Tientallen eenheden min eenheden"},
    {"cmdtienbij", "TE - T ", "53 - 20", 8280, 3240, true, "minteltien", "Tientallen eenheden min tientallen"},
    {"Cmd100", "TOT 100", "94 - 59", 3360, 3960, false, "trainmin100",
     " Tientallen en eenheden min tientallen en eenheden tot 100"},
    {"Cmd90", "TOT 90", "87 - 36", 4200, 3240, false, "trainmin90",
     " Tientallen en eenheden min tientallen en eenheden tot 90"},
    {"Cmd80", "TOT 80", "74 - 45", 4200, 2640, false, "trainmin80",
     " Tientallen en eenheden min tientallen en eenheden tot 80"},
    {"Cmd70", "TOT 70", "67 - 42", 4200, 2040, false, "trainmin70",
     " Tientallen en eenheden min tientallen en eenheden tot 70"},
    {"Cmd60", "TOT 60", "54 - 32", 4200, 1440, false, "trainmin60",
     " Tientallen en eenheden min tientallen en eenheden tot 60"},
    {"Cmd50", "TOT 50", "49 - 24", 2640, 3240, false, "trainmin50",
     " Tientallen en eenheden min tientallen en eenheden tot 50"},
    {"Cmd40", "TOT 40", "35 - 13", 2640, 2640, false, "trainmin40",
     " Tientallen en eenheden min tientallen en eenheden tot 40"},
    {"Cmd30", "TOT 30", "28 - 11", 2640, 2040, false, "trainmin30",
     " Tientallen en eenheden min tientallen en eenheden tot 30"},
    {"Cmd20", "TOT 20", "19 - 8", 2640, 1440, false, "trainmin20",
     " Tientallen en eenheden min tientallen en eenheden tot 20"},
};

// The paw trail down a frame's left side.
const QPointF kPaws[9] = {{120, 120}, {600, 480},  {120, 840},  {600, 1200}, {120, 1560},
                          {600, 1920}, {120, 2280}, {600, 2640}, {120, 3000}};

} // namespace

const DrillMenu::DrillButton (&DrillMenu::subtractionButtons())[14] { return kButtons; }

frmminbasis::frmminbasis() : DrillMenu(QStringLiteral("frmminbasis"))
{
    setCaption(QStringLiteral("KIES OM DE AFTREKKING TE OEFENEN"));
    setBackColor(kLightGreen);
    setClientSize(9960, 6000);
    // Frames of opened groups take this colour.
    m_openedColour = QColor(0, 128, 128);
    m_paintTensBeforeHide = true;

    // The end button takes the first focus.
    Cmdeinde = designButton(this, "Cmdeinde", {8520, 4920, 855, 735},
                            stopLook(rgb(128, 0, 0), QStringLiteral("Einde")));
    connect(Cmdeinde, &Button::clicked, this, &frmminbasis::Cmdeinde_Click);
    describe(Cmdeinde, QStringLiteral(" Tot de volgende keer. "));
    // Must run before the button() lookups in the tab order and in Form_Load.
    makeDrillButtons(kButtons, 1215, 495);

    auto *memo = new MemoBox(this);
    nameControl(memo, QStringLiteral("txtinfo"));
    memo->setGeometry(twRect(1680, 4920, 4935, 735));
    makePanel(styleBox(memo, BoxLook{kLightGreen, rgb(128, 64, 0), designFont(QStringLiteral("MS Sans Serif"), 8.25, true),
                                     Qt::AlignHCenter}));

    const QFont frameFont = designFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    auto makeFrame = [&](const char *name, const Tw &at, const char *caption) {
        auto *f = new Frame(this);
        nameControl(f, QString::fromLatin1(name));
        f->setGeometry(twRect(at.left, at.top, at.width, at.height));
        f->setBackColor(kGreen);
        f->setForeColor(white());
        f->setFont(frameFont);
        f->setCaption(QString::fromLatin1(caption));
        return f;
    };
    frameTE = makeFrame("frameTE", {240, 960, 5415, 3735}, "TE-TE");
    frameT = makeFrame("frameT", {5760, 960, 3975, 3735}, "T (E)");
    // One counter runs across both frames: frameTE's paws get 0 to 8 and frameT's get 9 to 17, at
    // the same spots within each frame. imgvoet ends with 18 entries, appended in index order.
    int index = 0;
    for (Frame *frame : {frameTE, frameT})
        for (const QPointF &at : kPaws)
            imgvoet.append(designPicture(frame, {"imgvoet", index++}, {at.x(), at.y(), 405, 405}, "imgvoet/imgvoetzwart"));

    const ShapeLook box{kLightGreen, kNavy, 2, Shape::Kind::RoundedRectangle};
    designShape(this, "shpinfo", {1560, 4800, 5295, 975}, box);
    // The outline is given an empty QColor as fill and is made before the title label.
    designShape(this, "shptel", {120, 120, 9735, 5775}, ShapeLook{QColor(), kGreen, 2});
    Lblinfo = designLabel(this, "Lblinfo", {240, 240, 9495, 495},
                          LabelLook{kGreen, white(), italicFont(QStringLiteral("Baskerville Old Face"), 18, true),
                                    Qt::AlignHCenter},
                          QStringLiteral("HOOFDREKENEN : AFTREKKINGEN MAKEN"));
    designShape(this, "shpvelm", {240, 4800, 1095, 975}, box);
    // shporva alone has a black border; the other boxes use box.
    designShape(this, "shporva", {6960, 4800, 1215, 975}, ShapeLook{kLightGreen, black(), 2, Shape::Kind::RoundedRectangle});
    designShape(this, "shpmecenaat", {8280, 4800, 1455, 975}, box);

    // Unlike the addition menu, the TOT buttons go from 20 to 100 in order before the T group, and
    // the panel comes just before cmdsom10.
    setTabOrderList({Cmdeinde, button("Cmd20"), button("Cmd30"), button("Cmd40"), button("Cmd50"), button("Cmd60"),
                     button("Cmd70"), button("Cmd80"), button("Cmd90"), button("Cmd100"), button("cmdtienbij"),
                     button("Cmdeenbij"), button("cmdtientien"), button("cmdtene"), txtinfo, button("cmdsom10")});
}

// Runs at load, when every control exists; each kButtons name must match a button made by
// makeDrillButtons.
void frmminbasis::Form_Load()
{
    // The drill buttons lie in front of the frames.
    for (const DrillButton &b : kButtons)
        button(QString::fromLatin1(b.name))->raise();
    centreer();
}
