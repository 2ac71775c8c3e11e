#include "app/MDIForm2.h"

#include "common/ui/pictures.h"
#include "common/ui/units.h"

#include <QCloseEvent>
#include <QMenuBar>

using namespace rb;

REKENBORD_MAIN_WINDOW(MDIForm2);

MDIForm2::MDIForm2()
{
    setObjectName(QStringLiteral("MDIForm2"));
    setWindowTitle(QStringLiteral(" Alle kinderen moeten alle kansen krijgen."));
    setWindowIcon(QIcon(picture(QStringLiteral("imgoeifout"), QStringLiteral("imgoeifout"))));

    m_inner = new QWidget(this);
    m_inner->setObjectName(QStringLiteral("MDIForm2.inner"));
    m_inner->setAutoFillBackground(true);
    QPalette pal = m_inner->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Window, rgb(234, 226, 138));
    m_inner->setPalette(pal);
    setCentralWidget(m_inner);
    resize(twSize(9930, 6825));

    aftrek = menuBar()->addMenu(QStringLiteral("OPENEN "));
    aftrek->setObjectName(QStringLiteral("aftrek"));
    aftrek2 = aftrek->addAction(QStringLiteral("&Basis"));
    aftrek2->setObjectName(QStringLiteral("aftrek2"));
    aftrek2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(aftrek2, &QAction::triggered, this, &MDIForm2::aftrek2_Click);
}

void MDIForm2::MDIForm_Load()
{
    program().showForm(QStringLiteral("frmmecenaat1"));
    // The closing screen is not loaded at start; its count starts only when
    // the first board's STOP shows it.
}

void MDIForm2::aftrek2_Click()
{
    if (!isEnabled())
        return;
    if (Form *intro = program().form(QStringLiteral("frmmecenaat1")))
        intro->hideForm();
    program().showForm(QStringLiteral("frmkiesbasis"));
    program().setMainEnabled(false);
}

void MDIForm2::closeEvent(QCloseEvent *event)
{
    // While a board or an exercise is in use the main window is disabled,
    // and a disabled window cannot be closed: the closing screen is the way
    // out. Otherwise closing it through its frame ends the program.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    event->accept();
    program().end();
}
