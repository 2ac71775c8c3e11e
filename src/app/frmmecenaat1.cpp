/*
 * Builds the introduction panel as a child form: one frame holding the start button, four
 * pictures, three labels and a shape. Form_Load and Form_Activate both centre the form and show
 * the frame. The start button hands its click to the main window's own menu handler, so the button
 * and the "&Basis" menu item follow one path.
 */
#include "app/frmmecenaat1.h"

#include "app/MDIForm2.h"
#include "common/ui/design.h"
#include "common/ui/fonts.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"

using namespace rb;

REKENBORD_FORM(frmmecenaat1);

namespace {
const QColor kPaper(255, 255, 192);
const QColor kNavy(0, 0, 128);
} // namespace

frmmecenaat1::frmmecenaat1() : Form(QStringLiteral("frmmecenaat1"), Kind::Child)
{
    setBackColor(rgb(112, 101, 109));
    setClientSize(11160, 6720);
    setIcon(picture(QStringLiteral("imgoeifout"), QStringLiteral("imgoeifout")));

    // The frame is taller than the panel; the panel cuts it off.
    Frame1_1 = designFrame(this, {"Frame1", 1}, {0, 0, 11520, 19530}, FrameLook{kPaper, black(), {}, false});

    // The button shows both a picture and a caption; its click is the only signal this form
    // connects.
    cmdkombinnen = designButton(Frame1_1, "cmdkombinnen", {3600, 1080, 3855, 3495},
                                ButtonLook{white(), "imgembleem/cmdkombinnen", QStringLiteral("Klik hier en start !"),
                                           designFont("MS Sans Serif", 18, true)});
    connect(cmdkombinnen, &Button::clicked, this, &frmmecenaat1::cmdkombinnen_Click);

    // The emblems beside the button and the logos in the bottom corners.
    struct Emblem
    {
        int index;
        Tw at;
        const char *picture;
        const char *tip;
    };
    // Entries are not in index order; e.index picks the Image1 slot, and the four entries fill all
    // four slots 0 to 3. The two emblems share one picture and have empty tool tips.
    const Emblem emblems[] = {
        {1, {9480, 3960, 1635, 1710}, "imgembleem/Image1", ""},
        {0, {120, 3960, 1635, 1710}, "imgembleem/Image1", ""},
        {3, {0, 5640, 480, 420}, "imgvelm/imgvelm", "Velmoran"},
        {2, {10560, 5640, 480, 420}, "imgvelm/imgvelm", "Velmoran"},
    };
    for (const Emblem &e : emblems) {
        Image1[e.index] = designPicture(Frame1_1, {"Image1", e.index}, e.at, QString::fromLatin1(e.picture));
        Image1[e.index]->setToolTip(QString::fromLatin1(e.tip));
    }

    lblpartner2 = designLabel(Frame1_1, "lblpartner2", {1920, 4920, 7455, 615},
                              LabelLook{kNavy, white(), designFont("MS Sans Serif", 24), Qt::AlignHCenter},
                              QStringLiteral("Velmoran"));
    Label5 = designLabel(Frame1_1, "Label5", {0, 6120, 11415, 375},
                         LabelLook{kNavy, white(), designFont("MS Sans Serif", 13.5), Qt::AlignHCenter},
                         QStringLiteral("rekenen in het tweede leerjaar  -  prenten: Noto Color Emoji"));
    Label11 = designLabel(Frame1_1, "Label11", {1320, 360, 8415, 255},
                          LabelLook{kPaper, black(), designFont("Arial", 11.25, true), Qt::AlignHCenter},
                          QStringLiteral("Educatieve software voor de  basisschool."));

    // Shape3 surrounds the start button, spanning 1920 to 9375 across, the same span as
    // lblpartner2 below it.
    Shape3 = designShape(Frame1_1, "Shape3", {1920, 720, 7455, 4215}, ShapeLook{rgb(255, 255, 128), black(), 0});
}

void frmmecenaat1::Form_Load()
{
    centreer();
    Frame1_1->setVisible(true);
}

void frmmecenaat1::Form_Activate()
{
    centreer();
    Frame1_1->setVisible(true);
}

void frmmecenaat1::cmdkombinnen_Click()
{
    // When mainWindowAs gives no MDIForm2, the click does nothing. Otherwise aftrek2_Click hides
    // this panel and opens the first choice board, unless the main window is disabled.
    if (auto *main = program().mainWindowAs<MDIForm2>())
        main->aftrek2_Click();
}
