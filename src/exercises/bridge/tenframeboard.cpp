/*
 * Builds and runs the ten-frame board shared by the two bridge exercises. BoardDesign supplies
 * what differs between them, and m_takeAway switches the start state and the order of the two
 * arrow steps. makeDesign creates the controls front to back and fills imgwaarde, shpwaarde and
 * imgtel with twenty entries each: cells 0..9 sit in the first frame and 10..19 in the second.
 * Each exercise overrides the click handlers, and the helpers here set visibility and read the
 * chosen pair back from the equation captions. herstel resets the board on load, on activation and
 * on START.
 */
#include "exercises/bridge/tenframeboard.h"

#include "common/rules/numbers.h"
#include "common/ui/design.h"
#include "common/ui/program.h"
#include "common/ui/series.h"

using namespace rb;

namespace {
const QColor kGrey = bgr(0x00C0C0C0);
const QColor kOrange = bgr(0x000080FF);
const QColor kYellow = bgr(0x0080FFFF);
const QColor kGreen = bgr(0x0000FF00);
const QColor kLightGreen = bgr(0x00C0FFC0);
const QColor kTenBack = bgr(0x0080C0FF);
const QColor kTeal = bgr(0x00808000);
const QColor kOutline = bgr(0x00C00000);

// Cell places in a frame: five columns of two, numbered column by column.
constexpr std::array<int, 5> kCounterLefts{240, 1440, 2640, 3960, 5160};
constexpr std::array<int, 5> kFirstOutlines{120, 1350, 2580, 3810, 5040};
constexpr std::array<int, 5> kSecondOutlines{120, 1320, 2520, 3840, 5040};

QString figuurPad(int figure) { return QStringLiteral("imgfiguur/imgfiguur%1").arg(figure); }
} // namespace

QString getaltekst(int n) { return num::str(n); }

TenFrameBoard::TenFrameBoard(const QString &name, const BoardDesign &design)
    : Form(name), m_takeAway(design.takeAway), m_series(QString::fromLatin1(design.seriesWindow))
{
    setCaption(QString::fromUtf8(design.caption));
    setClientSize(11880, 7935);
    setBackColor(design.back);
    makeDesign(design);

    // Button i of each row reports n = i + 2, its position rather than its caption. The lambdas
    // call the virtual handlers only at click time, after construction, so the exercise's
    // overrides run.
    for (int i = 0; i < 8; ++i) {
        connect(cmd[i], &Button::clicked, this, [this, i] { cmd_Click(i + 2); });
        connect(cmdb[i], &Button::clicked, this, [this, i] { cmdb_Click(i + 2); });
    }
    connect(cmdvulaan10, &Button::clicked, this, [this] { cmdvulaan10_Click(); });
    connect(cmdvulaanrest, &Button::clicked, this, [this] { cmdvulaanrest_Click(); });
    connect(cmdnieuw, &Button::clicked, this, &TenFrameBoard::cmdnieuw_Click);
    connect(cmdstop, &Button::clicked, this, &TenFrameBoard::cmdstop_Click);
    connect(cmdhelp, &Button::clicked, this, &TenFrameBoard::cmdhelp_Click);
}

void TenFrameBoard::makeFrame(Frame *&frame, const char *name, const char *caption, double top, int firstCell,
                              const std::array<int, 5> &outlineLefts)
{
    frame = designFrame(this, name, {360, top, 6015, 2535}, FrameLook{kGrey}, QString::fromLatin1(caption));
    // Only the first frame carries the "10 = VOL" label, and it starts visible only on the
    // taking-away board.
    if (firstCell == 0) {
        lbltien = designLabel(frame, "lbltien", {1920, 120, 2655, 375},
                              LabelLook{kTenBack, black(), designFont("MS Sans Serif", 12, true), Qt::AlignHCenter},
                              QStringLiteral("10 = VOL"));
        lbltien->setVisible(m_takeAway);
    }
    // Cells are numbered column by column: cell i sits in column i / 2, in the bottom row when i
    // is odd. For example, cell 13 (i = 3 in the second frame) is the bottom cell of the second
    // column.
    for (int i = 0; i < 10; ++i) {
        const int k = firstCell + i;
        const int column = i / 2;
        const bool bottom = i % 2 == 1;
        Picture *counter = designPicture(frame, {"imgwaarde", k},
                                         {double(kCounterLefts[column]), bottom ? 1680.0 : 720.0, 480, 480},
                                         figuurPad(figuur(k)));
        counter->hide();
        // Assigned by index, which is why makeDesign sizes the lists to twenty before calling
        // makeFrame.
        imgwaarde[k] = counter;
    }
    for (int i = 0; i < 10; ++i) {
        const int k = firstCell + i;
        const int column = i / 2;
        const bool bottom = i % 2 == 1;
        shpwaarde[k] = designShape(frame, {"shpwaarde", k},
                                   {double(outlineLefts[column]), bottom ? 1560.0 : 600.0, 735, 735},
                                   ShapeLook{QColor(), kOutline, 3});
    }
}

void TenFrameBoard::makeDesign(const BoardDesign &d)
{
    // Twenty null entries, so makeFrame and the heap loop can assign by index, the heap loop from
    // 19 down.
    imgwaarde = QList<Picture *>(20, nullptr);
    shpwaarde = QList<Shape *>(20, nullptr);
    imgtel = QList<Picture *>(20, nullptr);

    // Buttons and frames lie in front of everything else.
    makeFrame(Frame1, "Frame1", "Eerste tien", 120, 0, kFirstOutlines);
    makeFrame(Frame2, "Frame2", "Tweede tien", 2880, 10, kSecondOutlines);
    // herstel later sets this back to grey; on the taking-away board vulalles turns it orange
    // again once a first number is picked.
    if (m_takeAway)
        Frame1->setBackColor(kOrange);

    const QFont numberFont = designFont("MS Sans Serif", 8.25, true);
    for (int n = 2; n <= 9; ++n) {
        const Tw at{240.0 + 840 * (n - 2), 5640, 615, 375};
        Button *first = designButton(this, QStringLiteral("cmd%1").arg(n), at, ButtonLook{{}, {}, {}, numberFont});
        first->setCaption(QString::fromLatin1(d.firstRow[n - 2]));
        cmd.append(first);
    }
    // Both rows use the same eight places; the handlers hide one row before they show the other.
    for (int n = 2; n <= 9; ++n) {
        const Tw at{240.0 + 840 * (n - 2), 5640, 615, 375};
        Button *second = designButton(this, QStringLiteral("cmd%1b").arg(n), at, ButtonLook{{}, {}, {}, numberFont});
        second->setCaption(QString::number(n));
        cmdb.append(second);
    }

    const QString face = QString::fromLatin1(d.face);
    cmdvulaan10 = designButton(this, "cmdvulaan10", {6480, 480, 1215, 615},
                               ButtonLook{bgr(0x00C0C000), face, {}, {}, QString::fromUtf8(d.tipVulaan10)});
    cmdvulaanrest = designButton(this, "cmdvulaanrest", {6480, 3360, 1215, 615},
                                 ButtonLook{kTeal, face, {}, {}, QString::fromUtf8(d.tipVulaanrest)});
    // Adding starts with the arrows hidden and the first one enabled, while taking away starts
    // with both showing and the first one disabled. herstel hides both on load, and toonbrug sets
    // their states once a pair is split.
    cmdvulaan10->setVisible(m_takeAway);
    cmdvulaan10->setEnabled(!m_takeAway);
    cmdvulaanrest->setVisible(m_takeAway);
    cmdnieuw = designButton(this, "cmdnieuw", {8760, 5400, 1455, 735}, startLook(bgr(0x00C000C0), "START"));
    cmdstop = designButton(this, "cmdstop", {10320, 5400, 1455, 735}, stopLook(bgr(0x00000080), "STOP"));
    cmdhelp = designButton(this, "cmdhelp", {9600, 6840, 975, 855},
                           ButtonLook{bgr(0x0000FFFF), "imgfiguur/imgfiguur11", "oefeningen"});

    // Labels, pictures, shapes and lines, front first.
    Image1 = designPicture(this, "Image1", {11040, 7200, 480, 420}, "imgvelm/imgvelm");
    LBLKIES = designLabel(this, "LBLKIES", {7560, 5520, 855, 495},
                          LabelLook{kGreen, black(), designFont("MS Sans Serif", 8.25, true), Qt::AlignHCenter},
                          QString::fromUtf8(d.prompt));
    imgkies = designPicture(this, "imgkies", {6960, 5520, 480, 480}, "imgpijl/imgpijllinks");
    // shp10 outlines the span from lblgetal1b to lblbijtel1, the same span lbltienb covers just
    // below it.
    shp10 = designShape(this, "shp10", {4080, 6240, 3015, 1095}, ShapeLook{QColor(), kOrange, 5});
    Line2 = designLine(this, "Line2", 3000, 6720, 3360, 6960, LineLook{black(), 5});
    Line1 = designLine(this, "Line1", 2295, 6720, 1920, 6960, LineLook{black(), 5});
    lblbruga = designLabel(this, "lblbruga", {7800, 240, 2055, 450},
                           LabelLook{white(), black(), italicFont("Arial", 12, true), Qt::AlignHCenter},
                           QStringLiteral("De Brug maken"));
    lblbruga->hide();
    imgappel = designPicture(this, "imgappel", {9840, 240, 960, 450}, "imgappel/imgappel");
    imgappel->hide();
    if (m_takeAway) {
        imgvraag = designPicture(this, "imgvraag", {9840, 2400, 480, 480}, "imgvraag/imgvraag");
        imgvraag->setAccessibleName(QStringLiteral("?"));
        imgvraag->hide();
    }
    lblles = designLabel(this, "lblles", {6480, 120, 5295, 5295},
                         LabelLook{kTeal, white(), italicFont("Arial", 12), Qt::AlignHCenter});
    lblles->hide();

    // The equation line (its boxes in the order they lie, front first).
    const LabelLook box{kYellow, black(), designFont("Arial", 21.75, true), Qt::AlignHCenter};
    const QString sign = QString::fromLatin1(d.sign);
    // Each row names its member through a pointer-to-member, so the boxes can be created front to
    // back instead of left to right.
    struct Row
    {
        Label *TenFrameBoard::*member;
        const char *name;
        double left;
        QString caption;
    };
    // These tables and lblgetal1 lay out the equation left to right as lblgetal1, lblplus,
    // lblgetal2, lblgelijk, lblgetal1b, lblplusb, lblbijtel1, lblplusc, lblbijtel2, Label5 and
    // lbltotaal, e.g. 8 + 5 = 8 + 2 + 3 = 13.
    const Row tail[] = {
        {&TenFrameBoard::lbltotaal, "lbltotaal", 10560, {}}, {&TenFrameBoard::Label5, "Label5", 9480, "="},
        {&TenFrameBoard::lblbijtel2, "lblbijtel2", 8400, {}},
    };
    for (const Row &r : tail)
        this->*r.member = designLabel(this, r.name, {r.left, 6240, 855, 615}, box, r.caption);
    lbltienb = designLabel(this, "lbltienb", {4080, 6960, 3015, 375},
                           LabelLook{kTenBack, black(), designFont("MS Sans Serif", 13.5, true), Qt::AlignHCenter},
                           QStringLiteral("10 "));
    lbltienb->hide();
    const Row middle[] = {
        {&TenFrameBoard::lblplusc, "lblplusc", 7320, sign},
        {&TenFrameBoard::lblbijtel1, "lblbijtel1", 6240, {}},
        {&TenFrameBoard::lblplusb, "lblplusb", 5160, sign},
    };
    for (const Row &r : middle)
        this->*r.member = designLabel(this, r.name, {r.left, 6240, 855, 615}, box, r.caption);
    LabelLook splitGreen = box;
    splitGreen.back = kGreen;
    LabelLook splitLight = box;
    splitLight.back = kLightGreen;
    // The two split boxes sit one row lower on either side of lblgetal2 and take the colours of
    // lblbij1 and lblbij2 in the step column.
    lblbij2b = designLabel(this, "lblbij2b", {2880, 7080, 855, 615}, splitLight);
    lblbij1b = designLabel(this, "lblbij1b", {1440, 7080, 855, 615}, splitGreen);
    const Row head[] = {
        {&TenFrameBoard::lblgetal2, "lblgetal2", 2160, {}},
        {&TenFrameBoard::lblgetal1b, "lblgetal1b", 4080, {}},
        {&TenFrameBoard::lblgelijk, "lblgelijk", 3120, "="},
        {&TenFrameBoard::lblplus, "lblplus", 1200, sign},
    };
    for (const Row &r : head)
        this->*r.member = designLabel(this, r.name, {r.left, 6240, 855, 615}, box, r.caption);

    // The step column.
    const QFont partFont = designFont("MS Sans Serif", 18, true);
    lblbij2 = designLabel(this, "lblbij2", {6600, 4080, 975, 615},
                          LabelLook{kLightGreen, black(), partFont, Qt::AlignHCenter});
    lblbij2->hide();
    lblbij1 = designLabel(this, "lblbij1", {6600, 1200, 975, 615},
                          LabelLook{kGreen, black(), partFont, Qt::AlignHCenter});
    lblbij1->hide();
    imgbrug = designPicture(this, "imgbrug", {6600, 2400, 900, 780}, "imgbrug/imgbrug");
    imgbrug->hide();
    lblgetal1 = designLabel(this, "lblgetal1", {240, 6240, 855, 615}, box);

    // The heap, imgtel(19) in front.
    for (int k = 19; k >= 0; --k) {
        imgtel[k] = designPicture(this, {"imgtel", k}, {double(d.heap[k][0]), double(d.heap[k][1]), 480, 480},
                                  figuurPad(figuur(k)));
        imgtel[k]->setVisible(!m_takeAway);
    }

    // Created last, so the yellow rounded panel lies behind the whole equation line.
    Shape1 = designShape(this, "Shape1", {120, 6120, 11655, 1695},
                         ShapeLook{kYellow, black(), 3, Shape::Kind::RoundedRectangle});
    shpkies = designShape(this, "shpkies", {6840, 5400, 1815, 735}, ShapeLook{kGreen, black(), 1});
}

void TenFrameBoard::Form_Load()
{
    centreer();
    herstel();
    toonrij1();
}

void TenFrameBoard::Form_Activate()
{
    centreer();
    herstel();
    toonrij1();
}

void TenFrameBoard::herstel()
{
    lblles->setCaption(QString());
    lblles->setVisible(false);
    lblbruga->setVisible(false);
    imgappel->setVisible(false);
    // The whole heap comes back on both boards; on the taking-away board vulalles hides it again.
    for (Picture *p : imgtel)
        p->setVisible(true);
    for (Label *l : {lblgetal1, lblgetal2, lblbij1b, lblbij2, lblbij2b, lblgetal1b, lblbijtel1, lblbijtel2, lbltotaal})
        l->setCaption(QString());
    lbltien->setVisible(false);
    lbltienb->setVisible(false);
    imgbrug->setVisible(false);
    Frame1->setBackColor(kGrey);
    for (Picture *p : imgwaarde)
        p->setVisible(false);
    toonrij1();
    // verbergrij2 also hides the prompt, arrow and frame that toonrij1 just showed; every caller
    // of herstel runs toonrij1 after it, which brings them back.
    verbergrij2();
    cmdnieuw->setVisible(false);
    cmdvulaan10->setVisible(false);
    cmdvulaanrest->setVisible(false);
    lblbij1->setVisible(false);
}

void TenFrameBoard::toonrij1()
{
    for (Button *b : cmd)
        b->setVisible(true);
    imgkies->setVisible(true);
    LBLKIES->setVisible(true);
    shpkies->setVisible(true);
}

void TenFrameBoard::verbergrij1()
{
    for (Button *b : cmd)
        b->setVisible(false);
}

void TenFrameBoard::verbergrij2()
{
    for (Button *b : cmdb)
        b->setVisible(false);
    imgkies->setVisible(false);
    LBLKIES->setVisible(false);
    shpkies->setVisible(false);
}

void TenFrameBoard::verbergtellers()
{
    for (Picture *p : imgtel)
        p->setVisible(false);
}

void TenFrameBoard::toonbrug()
{
    // The first step can be pressed, the second waits for it.
    if (m_takeAway) {
        cmdvulaan10->setVisible(true);
        cmdvulaan10->setEnabled(false);
        cmdvulaanrest->setVisible(true);
    } else {
        cmdvulaan10->setVisible(true);
        cmdvulaanrest->setVisible(true);
        cmdvulaanrest->setEnabled(false);
    }
    lblbij1->setVisible(true);
    lblbij2->setVisible(true);
    imgbrug->setVisible(true);
}

void TenFrameBoard::toonHoop(int first, int last)
{
    // Every heap counter is set, so the call replaces the whole heap, and first > last hides all
    // of it.
    for (int k = 0; k < 20; ++k)
        imgtel[k]->setVisible(k >= first && k <= last);
}

bool TenFrameBoard::leesPaar(int &a, int &b) const
{
    const std::optional<int> first = num::readInt(lblgetal1->caption());
    const std::optional<int> second = num::readInt(lblgetal2->caption());
    // On failure a and b keep their old values; callers start them at 0 and also check isPaar.
    if (!first || !second)
        return false;
    a = *first;
    b = *second;
    return true;
}

void TenFrameBoard::cmdnieuw_Click()
{
    herstel();
    toonrij1();
    // Both exercises show STOP again at the end of an exercise.
    cmdstop->setVisible(false);
}

void TenFrameBoard::cmdstop_Click() { terugnaarbord(this, {}); }

void TenFrameBoard::cmdhelp_Click()
{
    // The series window of the same sum; nothing here is reset, the next
    // showing of this window does that.
    Form *series = program().form(m_series);
    // If no form is registered under m_series, the button does nothing and this window stays open.
    if (!series)
        return;
    series->showForm();
    hideForm();
}
