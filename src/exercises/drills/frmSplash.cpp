/*
 * Builds the chooser window and sends each button to its next screen. Plus and min look up a drill
 * menu by name through program(), show it and then disable the main window, while STOP shows the
 * second choice board and hides the chooser. The constructor puts a white frame on the window and
 * places the three buttons, the prompt and the board picture inside it, then wires each click to
 * its handler.
 */
#include "exercises/drills/frmSplash.h"

#include "common/ui/design.h"
#include "common/ui/program.h"

using namespace rb;

REKENBORD_FORM(frmSplash);

frmSplash::frmSplash() : Form(QStringLiteral("frmSplash"))
{
    setTitleBar(false);
    // No title bar: assistive technology announces the chooser by what it is.
    setAccessibleName(QStringLiteral("rekentrainer: kies plus of min"));
    setClientSize(8085, 4695);
    setBackColor(rgb(0, 0, 192));

    Frame1 = new Frame(this);
    nameControl(Frame1, QStringLiteral("Frame1"));
    Frame1->setGeometry(twRect(360, 240, 7320, 4170));
    Frame1->setBackColor(white());

    // One bold font serves both the plus and the min caption.
    const QFont big = designFont(QStringLiteral("MS Sans Serif"), 24, true);
    cmdplus = designButton(Frame1, "cmdplus", {600, 1440, 1215, 1215},
                           ButtonLook{rgb(255, 192, 128), "imgkies/imgkiesplus", QStringLiteral("plus"), big});
    cmdmin = designButton(Frame1, "cmdmin", {1920, 1440, 1215, 1215},
                          ButtonLook{rgb(255, 128, 0), "imgkies/imgkiesmin", QStringLiteral("min"), big});
    Command1 = designButton(Frame1, "Command1", {3240, 1440, 1215, 1215}, stopLook(rgb(128, 0, 0)));
    // The prompt lies on the board picture.
    lblProductName = designLabel(Frame1, "lblProductName", {360, 480, 4095, 765},
                                 LabelLook{rgb(255, 0, 0), white(), designFont(QStringLiteral("Arial"), 32.25, true),
                                           Qt::AlignHCenter},
                                 QStringLiteral("kies hier"));
    lblProductName->setAutoSize(true);
    imgLogo = designPicture(Frame1, "imgLogo", {120, 120, 6975, 3825}, "imgkiesbord/imgkiesbord", true);

    connect(cmdplus, &Button::clicked, this, &frmSplash::cmdplus_Click);
    connect(cmdmin, &Button::clicked, this, &frmSplash::cmdmin_Click);
    connect(Command1, &Button::clicked, this, &frmSplash::Command1_Click);
}

void frmSplash::Form_Load() { centreer(); }

void frmSplash::openMenu(const QString &menu)
{
    // A name with no registered form returns here, before anything is shown or disabled.
    Form *m = program().form(menu);
    if (!m)
        return;
    m->showForm();
    program().setMainEnabled(false);
}

void frmSplash::cmdplus_Click() { openMenu(QStringLiteral("frmbasis")); }

void frmSplash::cmdmin_Click() { openMenu(QStringLiteral("frmminbasis")); }

// Unlike openMenu, this neither checks the lookup nor disables the main window; it hides the
// chooser only after the board is shown.
void frmSplash::Command1_Click()
{
    program().showForm(QStringLiteral("frmkiesbasis2"));
    hideForm();
}
