/*
 * Builds the closing screen as a grey child form with a credits frame of labels and pictures, a
 * four-panel status bar and a progress bar. Form_Load fills the bottom label and the status panel
 * at index 1, lays the progress bar over the status bar through toonvoortgang(true) and starts
 * Timer1; Form_Activate repeats the bar and timer steps. Each Timer1_Timer tick scrolls that
 * panel's text and advances teller, which also drives the bar. The tick that takes teller past 150
 * stops the timer, puts the bar back, hides the form and ends the program.
 */
#include "app/frminfo.h"

#include "common/ui/design.h"
#include "common/ui/fonts.h"
#include "common/rules/numbers.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"
#include "common/rules/text.h"

#include <QFontMetrics>

using namespace rb;

REKENBORD_FORM(frminfo);

namespace {

// Background of the credits frame and of every label inside it, so the labels blend into the
// frame.
const QColor kCredits(255, 255, 192);

} // namespace

frminfo::frminfo() : Form(QStringLiteral("frminfo"), Kind::Child)
{
    setBackColor(rgb(111, 111, 111));
    setClientSize(10185, 5925);

    // The progress bar and the status bar have no design builder.
    ProgressBar1 = new QProgressBar(this);
    nameControl(ProgressBar1, QStringLiteral("ProgressBar1"));
    // Starting geometry and range only: toonvoortgang moves the bar onto the status bar, and
    // Form_Load and Form_Activate widen the range to 0 to 150.
    ProgressBar1->setGeometry(twRect(3240, 5280, 2775, 255));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setProperty("rbWindowed", true);

    StatusBar1 = new StatusBar(this);
    nameControl(StatusBar1, QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(twRect(0, 5550, 10185, 375));
    StatusBar1->setFont(designFont(QStringLiteral("MS Sans Serif"), 9.75));
    StatusBar1->setProperty("rbWindowed", true);
    StatusBar1->addPanel(StatusBar::PanelKind::Text, 2000);
    StatusBar1->addPanel(StatusBar::PanelKind::Text, 3500);
    StatusBar1->addPanel(StatusBar::PanelKind::Date, 1200);
    StatusBar1->addPanel(StatusBar::PanelKind::Time, 1000);

    Frame1 = designFrame(this, "Frame1", {1560, 360, 7080, 4050}, FrameLook{kCredits});

    Timer1 = new Timer(QStringLiteral("Timer1"), 75, this);
    connect(Timer1, &Timer::timeout, this, &frminfo::Timer1_Timer);

    // The credits in the frame, front first.
    struct Credit
    {
        // Pointer to the member that receives the label, so one loop over the table can fill four
        // different fields.
        Label *frminfo::*member;
        const char *name;
        Tw at;
        double pointSize;
        const char *caption;
    };
    const Credit credits[] = {
        {&frminfo::Lblwebinfo, "Lblwebinfo", {4680, 3480, 2295, 255}, 8.25, "nooit bewaard, nooit verstuurd"},
        {&frminfo::lbladres1, "lbladres1", {2640, 3240, 4335, 255}, 8.25, "prenten: Noto Color Emoji (Apache 2.0)"},
        {&frminfo::lblmail, "lblmail", {3840, 3720, 3135, 255}, 8.25, "rekenen in het tweede leerjaar"},
        {&frminfo::Lblidee, "Lblidee", {840, 3720, 1095, 255}, 9.75, "rekenbord"},
    };
    for (const Credit &c : credits) {
        const LabelLook look{kCredits, black(), designFont("Arial", c.pointSize)};
        this->*c.member = designLabel(Frame1, c.name, c.at, look, QString::fromLatin1(c.caption));
    }
    imgorva = designPicture(Frame1, "imgorva", {240, 3480, 480, 480}, "imgorva/imgorva");
    imgorva->setToolTip(QStringLiteral("tot ziens"));
    Imgzon = designPicture(Frame1, "Imgzon", {0, 720, 2520, 2610}, "Imgzon/Imgzon");
    // The three lines of the title take the size of their text.
    lblmening = designLabel(Frame1, "lblmening", {3480, 2340, 3375, 360},
                            LabelLook{kCredits, black(), designFont("Arial", 15.75, true), Qt::AlignRight},
                            QStringLiteral("software om te trainen"));
    lblmening->setAutoSize(true);
    lblinstituut = designLabel(Frame1, "lblinstituut", {2520, 1440, 4245, 660},
                               LabelLook{kCredits, black(), designFont("Arial", 27.75, true)},
                               QStringLiteral("Velmoran"));
    lblinstituut->setAutoSize(true);
    lblmemo = designLabel(Frame1, "lblmemo", {2355, 720, 3255, 330},
                          LabelLook{kCredits, black(), designFont("Arial", 14.25, true)},
                          QStringLiteral("Voor jou gemaakt door "));
    lblmemo->setAutoSize(true);

    Image4 = designPicture(this, "Image4", {120, 4080, 480, 420}, "imgvelm/imgvelm");
    Image4->setToolTip(QStringLiteral("Velmoran"));
    Image3 = designPicture(this, "Image3", {8760, 4080, 480, 420}, "imgvelm/imgvelm");
    Image3->setToolTip(QStringLiteral("Velmoran"));
    lblgeld = designLabel(this, "lblgeld", {1560, 4440, 7080, 735},
                          LabelLook{rgb(0, 0, 128), white(), designFont("Arial", 14.25), Qt::AlignHCenter});
}

void frminfo::Form_Load()
{
    lblgeld->setCaption(lines({QStringLiteral("Dank je wel om te oefenen!"),
                               QStringLiteral("rekenbord, van Velmoran")}));
    ProgressBar1->setRange(0, 150);
    toonvoortgang(true);
    Timer1->setEnabled(true);
    StatusBar1->setPanelText(1, QStringLiteral("Velmoran,educatieve software voor de basisschool"));
    // Clearing the tag makes the next tick rebuild the blank padding from the text just set.
    StatusBar1->panel(1).tag = QString();
    centreer();
}

void frminfo::Form_Activate()
{
    ProgressBar1->setRange(0, 150);
    toonvoortgang(true);
    Timer1->setEnabled(true);
}

void frminfo::toonvoortgang(bool show)
{
    if (show) {
        const QRect r = StatusBar1->partRect(1);
        // The part's rectangle in twips (halves to even), then back to the
        // screen: the bar covers the second panel exactly.
        const double top = num::roundHalfEven(px2tw(r.top()));
        const double left = num::roundHalfEven(px2tw(r.left()));
        // QRect's right() and bottom() are inclusive, so one is added to reach the far edge before
        // the rounded start is subtracted; a part from pixel 10 to pixel 29 spans 20 pixels.
        const double height = num::roundHalfEven(px2tw(r.bottom() + 1) - top);
        const double width = num::roundHalfEven(px2tw(r.right() + 1) - left);
        // Reparenting to the status bar makes the geometry relative to it; hiding reparents the
        // bar back to the form.
        ProgressBar1->setParent(StatusBar1);
        ProgressBar1->setGeometry(twRect(left, top, width, height));
        ProgressBar1->show();
        ProgressBar1->setValue(0);
    } else {
        ProgressBar1->setParent(this);
        ProgressBar1->hide();
    }
}

void frminfo::Timer1_Timer()
{
    StatusBar::Panel &panel = StatusBar1->panel(1);
    if (panel.tag.isEmpty()) {
        const QFontMetrics fm(font());
        // The panel width divided by the width of one blank gives the number of leading blanks
        // that start the text at the panel's right edge. For a 3500-twip panel and a 60-twip
        // blank, 3500/60 ≈ 58.3 rounds to 58. A zero blank width gives no padding instead of a
        // division by zero.
        const double blank = px2tw(fm.horizontalAdvance(QLatin1Char(' ')));
        const int n = blank > 0 ? num::roundToInt(panel.widthTw / blank) : 0;
        panel.tag = QString(qMax(0, n), QLatin1Char(' ')) + panel.text;
        StatusBar1->setPanelText(1, panel.tag);
    }
    // Each tick drops the first character of the panel text, so the line slides left; once the
    // text is empty, the padded tag is put back and the scroll starts again.
    if (!panel.text.isEmpty())
        StatusBar1->setPanelText(1, panel.text.mid(1));
    else
        StatusBar1->setPanelText(1, panel.tag);

    // teller is not reset in Form_Load or Form_Activate, so the count runs on from where it
    // stands; it ends on the 151st tick, one past the bar's maximum of 150.
    ++teller;
    if (teller > 150) {
        Timer1->setEnabled(false);
        toonvoortgang(false);
        hideForm();
        program().end();
        return;
    }
    ProgressBar1->setValue(teller);
}
