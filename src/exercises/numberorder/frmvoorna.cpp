/*
 * Runs the number-line fill-in window on top of FillInForm. The constructor lays out eleven cells,
 * a hidden answer box under each, the counters, the check row and a start box, then hands the
 * shared handlers over through wire(). START reads the start box through startVan, falls back to
 * willekeurigeStart, then shows every cell and the task. Judging stays with FillInForm, which asks
 * getalVan for each cell's number and calls afterJudging to empty the start box. Loading and each
 * activation recentre the window and zero the counters.
 */
#include "exercises/numberorder/frmvoorna.h"

#include "common/rules/numbers.h"
#include "common/rules/random.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

REKENBORD_FORM(frmvoorna);

namespace {
constexpr int kCells = 11;
const QColor kCell(0, 106, 106);

// Unlike the hundred field, typing in an answer box leaves START and STOP as they are here.
FillInRules lineRules()
{
    FillInRules r;
    r.cells = kCells;
    r.blankRange = 10;
    r.cellFontSize = 30;
    r.anyBlankOffersCheck = false;
    r.typingHidesStartStop = false;
    return r;
}
} // namespace

frmvoorna::frmvoorna() : FillInForm(QStringLiteral("frmvoorna"), lineRules())
{
    setCaption(QStringLiteral("Getallen aanvullen op een getallenlijn"));
    setClientSize(13815, 7890);
    setBackColor(rgb(128, 128, 128));

    const double counterLefts[3] = {3720, 5580, 7440};
    makeCounters(counterLefts, 0, 600);
    const LabelLook cell{kCell, white(), designFont("Arial", 36), Qt::AlignHCenter};
    // Cells stand 1224 twips apart but are only 1095 wide, leaving a 129-twip gap where the line
    // shows: cell 0 spans 240 to 1335, and cell 1 starts at 1464.
    for (int i = 0; i < kCells; ++i)
        lblcijfer.append(designLabel(this, {"lblcijfer", i}, {240.0 + 1224 * i, 1680, 1095, 855}, cell,
                                     QStringLiteral("0")));
    const BoxLook box{white(), black(), designFont("Arial", 36), Qt::AlignHCenter};
    for (int i = 0; i < kCells; ++i) {
        // Each answer box sits straight below the cell with the same index and starts hidden.
        txtcijfer.append(designBox(this, {"txtcijfer", i}, {240.0 + 1224 * i, 2640, 1095, 945}, box));
        txtcijfer.last()->hide();
    }
    lblkies = designLabel(this, "lblkies", {240, 4320, 13335, 615},
                          LabelLook{rgb(240, 240, 240), black(), designFont("Arial", 24), Qt::AlignHCenter},
                          QStringLiteral("Typ in het vakje een getal tussen 0 en 90 "));
    txtstart = designBox(this, "txtstart", {4800, 5280, 3615, 1215},
                         BoxLook{rgb(224, 224, 224), black(), designFont("Arial", 48), Qt::AlignHCenter});
    makeCheckRow(3120, 4320, 7200, 4920, 7080);
    cmdstart = designButton(this, "cmdstart", {7080, 7080, 1455, 735}, startLook(rgb(192, 0, 192), "alle splitsingen "));
    cmdstop = designButton(this, "cmdstop", {11160, 7080, 1455, 735}, stopLook(rgb(128, 0, 0)));
    cmdstop->setAccessibleName(QStringLiteral("STOP"));
    Image1 = designPicture(this, "Image1", {13200, 7200, 480, 420}, "imgvelm/imgvelm");

    // Behind everything: the white line shows in the gaps between the cells.
    Line1 = designLine(this, "Line1", 120, 2040, 13680, 2040, LineLook{white(), 5});
    Shape4 = designShape(this, "Shape4", {0, 0, 13815, 1095}, ShapeLook{rgb(224, 224, 224), rgb(192, 192, 192), 1});
    Shape3 = designShape(this, "Shape3", {-120, 6960, 13935, 975}, ShapeLook{rgb(128, 128, 128), black(), 1});

    setTabOrderList({txtstart, cmdstart});
    tabOrderFromStart();

    wire();
    connect(txtstart, &QLineEdit::textChanged, this, &frmvoorna::txtstart_Change);
}

std::optional<int> frmvoorna::startVan(const QString &text)
{
    // Empty and non-numeric text both read as 0. The 90 limit is checked before rounding, so 90.4
    // gives nothing while 89.6 passes and rounds to 90.
    const double v = num::read(text).value_or(0.0);
    if (v > 90)
        return std::nullopt;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, and -32768.5 gives -32768,
    // which is kept.
    const double rounded = num::roundHalfEven(v);
    // The start must stay a small whole number; a far negative one is drawn
    // like a large one.
    if (rounded < -32768)
        return std::nullopt;
    return static_cast<int>(rounded);
}

int frmvoorna::willekeurigeStart()
{
    // Reseeds before drawing. Any draw of 90 or more is thrown away and drawn again, so the result
    // is always below 90.
    rnd::randomize();
    int s;
    do {
        s = rnd::range(100, 1);
    } while (s >= 90);
    return s;
}

void frmvoorna::Form_Load()
{
    centreer();
    nulTellers();
}

void frmvoorna::Form_Activate()
{
    centreer();
    nulTellers();
    // Each showing starts a new series at zero, with the start box ready for typing.
    txtstart->setFocus();
}

void frmvoorna::txtstart_Change()
{
    // Non-numeric text is wiped at once. setText emits textChanged again, but the now empty text
    // ends that second call.
    if (!txtstart->text().isEmpty() && !num::isNumeric(txtstart->text()))
        txtstart->setText(QString());
}

void frmvoorna::cmdstart_Click()
{
    verbergVakken();
    // An empty box is filled with 0 so the child sees the start used; startVan would read empty
    // text as 0 anyway.
    if (txtstart->text().isEmpty())
        txtstart->setText(QStringLiteral("0"));
    const std::optional<int> typed = startVan(txtstart->text());
    // A start above 90, or one rounded below -32768, is replaced by a random one.
    start = typed ? *typed : willekeurigeStart();
    for (int i = 0; i < kCells; ++i)
        toonCel(i);
    toonOpgave();
    cmdstart->setVisible(false);
    cmdstop->setVisible(false);
}

void frmvoorna::afterJudging()
{
    txtstart->setText(QString());
    txtstart->setFocus();
}

void frmvoorna::cmdstop_Click()
{
    // Blanks every cell at the cell font size, so the line shows empty cells until the next START
    // numbers them.
    for (Label *cel : lblcijfer) {
        cel->setVisible(true);
        cel->setCaption(QString());
        cel->setFont(designFont("Arial", 30));
    }
    txtstart->setText(QString());
    verbergVakken();
    cmdcontroleer->setVisible(false);
    cmdstart->setVisible(true);
    terugnaarbord(this, {});
    // The board of this window is always enabled; enabling it changes nothing.
    if (Form *board = program().existing(QStringLiteral("frmkiesbasis")))
        board->setEnabled(true);
}
