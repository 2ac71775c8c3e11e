#include "app/frmmecenaat1.h"

#include "app/MDIForm2.h"
#include "common/ui/fonts.h"
#include "common/ui/pictures.h"
#include "common/ui/program.h"

using namespace rb;

REKENBORD_FORM(frmmecenaat1);

frmmecenaat1::frmmecenaat1() : Form(QStringLiteral("frmmecenaat1"), Kind::Child)
{
    setBackColor(rgb(112, 101, 109));
    setClientSize(11160, 6720);
    setIcon(picture(QStringLiteral("imgoeifout"), QStringLiteral("imgoeifout")));

    // The frame is taller than the panel; the panel cuts it off.
    Frame1_1 = make<Frame>(QStringLiteral("Frame1"), 0, 0, 11520, 19530, nullptr, 1);
    Frame1_1->setBackColor(rgb(255, 255, 192));
    Frame1_1->setBorder(false);

    cmdkombinnen = make<Button>(QStringLiteral("cmdkombinnen"), 3600, 1080, 3855, 3495, Frame1_1);
    cmdkombinnen->setGraphical(true);
    cmdkombinnen->setBackColor(white());
    cmdkombinnen->setCaption(QStringLiteral("Klik hier en start !"));
    cmdkombinnen->setFont(designFont(QStringLiteral("MS Sans Serif"), 18, true));
    cmdkombinnen->setPicture(QStringLiteral("imgembleem"), QStringLiteral("cmdkombinnen"));
    connect(cmdkombinnen, &Button::clicked, this, &frmmecenaat1::cmdkombinnen_Click);

    Image1[1] = make<Picture>(QStringLiteral("Image1"), 1, 9480, 3960, 1635, 1710, Frame1_1);
    Image1[0] = make<Picture>(QStringLiteral("Image1"), 0, 120, 3960, 1635, 1710, Frame1_1);
    Image1[3] = make<Picture>(QStringLiteral("Image1"), 3, 0, 5640, 480, 420, Frame1_1);
    Image1[2] = make<Picture>(QStringLiteral("Image1"), 2, 10560, 5640, 480, 420, Frame1_1);
    for (int i : {0, 1})
        Image1[i]->setPicture(QStringLiteral("imgembleem"), QStringLiteral("Image1"));
    for (int i : {2, 3}) {
        Image1[i]->setPicture(QStringLiteral("imgvelm"), QStringLiteral("imgvelm"));
        Image1[i]->setToolTip(QStringLiteral("Velmoran"));
    }

    lblpartner2 = make<Label>(QStringLiteral("lblpartner2"), 1920, 4920, 7455, 615, Frame1_1);
    lblpartner2->setCaption(QStringLiteral("Velmoran"));
    lblpartner2->setBackColor(rgb(0, 0, 128));
    lblpartner2->setForeColor(white());
    lblpartner2->setAlignment(Qt::AlignHCenter);
    lblpartner2->setFont(designFont(QStringLiteral("MS Sans Serif"), 24));

    Label5 = make<Label>(QStringLiteral("Label5"), 0, 6120, 11415, 375, Frame1_1);
    Label5->setCaption(QStringLiteral("rekenen in het tweede leerjaar  -  prenten: Noto Color Emoji"));
    Label5->setBackColor(rgb(0, 0, 128));
    Label5->setForeColor(white());
    Label5->setAlignment(Qt::AlignHCenter);
    Label5->setFont(designFont(QStringLiteral("MS Sans Serif"), 13.5));

    Label11 = make<Label>(QStringLiteral("Label11"), 1320, 360, 8415, 255, Frame1_1);
    Label11->setCaption(QStringLiteral("Educatieve software voor de  basisschool."));
    Label11->setAlignment(Qt::AlignHCenter);
    Label11->setFont(designFont(QStringLiteral("Arial"), 11.25, true));
    Label11->setBackColor(rgb(255, 255, 192));

    Shape3 = make<Shape>(QStringLiteral("Shape3"), 1920, 720, 7455, 4215, Frame1_1);
    Shape3->setFillColor(rgb(255, 255, 128));
    Shape3->setBorderWidth(0);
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
    if (auto *main = program().mainWindowAs<MDIForm2>())
        main->aftrek2_Click();
}
