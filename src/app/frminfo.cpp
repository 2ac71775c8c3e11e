#include "app/frminfo.h"

#include "common/ui/fonts.h"
#include "common/rules/numbers.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"
#include "common/rules/text.h"

#include <QFontMetrics>

using namespace rb;

REKENBORD_FORM(frminfo);

namespace {

Label *creditsLabel(Label *l, const QString &caption, double pointSize, bool bold = false)
{
    l->setCaption(caption);
    l->setFont(designFont(QStringLiteral("Arial"), pointSize, bold));
    l->setBackColor(rgb(255, 255, 192));
    return l;
}

} // namespace

frminfo::frminfo() : Form(QStringLiteral("frminfo"), Kind::Child)
{
    setBackColor(rgb(111, 111, 111));
    setClientSize(10185, 5925);

    ProgressBar1 = new QProgressBar(this);
    nameControl(ProgressBar1, QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(twRect(3240, 5280, 2775, 255));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setProperty("rbWindowed", true);

    StatusBar1 = make<StatusBar>(QStringLiteral("StatusBar1"), 0, 5550, 10185, 375);
    StatusBar1->setFont(designFont(QStringLiteral("MS Sans Serif"), 9.75));
    StatusBar1->setProperty("rbWindowed", true);
    StatusBar1->addPanel(StatusBar::PanelKind::Text, 2000);
    StatusBar1->addPanel(StatusBar::PanelKind::Text, 3500);
    StatusBar1->addPanel(StatusBar::PanelKind::Date, 1200);
    StatusBar1->addPanel(StatusBar::PanelKind::Time, 1000);

    Frame1 = make<Frame>(QStringLiteral("Frame1"), 1560, 360, 7080, 4050);
    Frame1->setBackColor(rgb(255, 255, 192));

    Timer1 = new Timer(QStringLiteral("Timer1"), 75, this);
    connect(Timer1, &Timer::timeout, this, &frminfo::Timer1_Timer);

    Lblwebinfo = creditsLabel(make<Label>(QStringLiteral("Lblwebinfo"), 4680, 3480, 2295, 255, Frame1),
                              QStringLiteral("nooit bewaard, nooit verstuurd"), 8.25);
    lbladres1 = creditsLabel(make<Label>(QStringLiteral("lbladres1"), 2640, 3240, 4335, 255, Frame1),
                             QStringLiteral("prenten: Noto Color Emoji (Apache 2.0)"), 8.25);
    lblmail = creditsLabel(make<Label>(QStringLiteral("lblmail"), 3840, 3720, 3135, 255, Frame1),
                           QStringLiteral("rekenen in het tweede leerjaar"), 8.25);
    Lblidee = creditsLabel(make<Label>(QStringLiteral("Lblidee"), 840, 3720, 1095, 255, Frame1),
                           QStringLiteral("rekenbord"), 9.75);
    imgorva = make<Picture>(QStringLiteral("imgorva"), 240, 3480, 480, 480, Frame1);
    imgorva->setPicture(QStringLiteral("imgorva"), QStringLiteral("imgorva"));
    imgorva->setToolTip(QStringLiteral("tot ziens"));
    Imgzon = make<Picture>(QStringLiteral("Imgzon"), 0, 720, 2520, 2610, Frame1);
    Imgzon->setPicture(QStringLiteral("Imgzon"), QStringLiteral("Imgzon"));
    lblmening = creditsLabel(make<Label>(QStringLiteral("lblmening"), 3480, 2340, 3375, 360, Frame1),
                             QStringLiteral("software om te trainen"), 15.75, true);
    lblmening->setAlignment(Qt::AlignRight);
    lblmening->setAutoSize(true);
    lblinstituut = creditsLabel(make<Label>(QStringLiteral("lblinstituut"), 2520, 1440, 4245, 660, Frame1),
                                QStringLiteral("Velmoran"), 27.75, true);
    lblinstituut->setAutoSize(true);
    lblmemo = creditsLabel(make<Label>(QStringLiteral("lblmemo"), 2355, 720, 3255, 330, Frame1),
                           QStringLiteral("Voor jou gemaakt door "), 14.25, true);
    lblmemo->setAutoSize(true);

    Image4 = make<Picture>(QStringLiteral("Image4"), 120, 4080, 480, 420);
    Image4->setPicture(QStringLiteral("imgvelm"), QStringLiteral("imgvelm"));
    Image4->setToolTip(QStringLiteral("Velmoran"));
    Image3 = make<Picture>(QStringLiteral("Image3"), 8760, 4080, 480, 420);
    Image3->setPicture(QStringLiteral("imgvelm"), QStringLiteral("imgvelm"));
    Image3->setToolTip(QStringLiteral("Velmoran"));
    lblgeld = make<Label>(QStringLiteral("lblgeld"), 1560, 4440, 7080, 735);
    lblgeld->setBackColor(rgb(0, 0, 128));
    lblgeld->setForeColor(white());
    lblgeld->setAlignment(Qt::AlignHCenter);
    lblgeld->setFont(designFont(QStringLiteral("Arial"), 14.25));
}

void frminfo::Form_Load()
{
    lblgeld->setCaption(lines({QStringLiteral("Dank je wel om te oefenen!"),
                               QStringLiteral("rekenbord, van Velmoran")}));
    ProgressBar1->setRange(0, 150);
    toonvoortgang(true);
    Timer1->setEnabled(true);
    StatusBar1->setPanelText(1, QStringLiteral("Velmoran,educatieve software voor de basisschool"));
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
        const double height = num::roundHalfEven(px2tw(r.bottom() + 1) - top);
        const double width = num::roundHalfEven(px2tw(r.right() + 1) - left);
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
        const double blank = px2tw(fm.horizontalAdvance(QLatin1Char(' ')));
        const int n = blank > 0 ? num::roundToInt(panel.widthTw / blank) : 0;
        panel.tag = QString(qMax(0, n), QLatin1Char(' ')) + panel.text;
        StatusBar1->setPanelText(1, panel.tag);
    }
    if (!panel.text.isEmpty())
        StatusBar1->setPanelText(1, panel.text.mid(1));
    else
        StatusBar1->setPanelText(1, panel.tag);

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
