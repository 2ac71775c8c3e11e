#pragma once
// The main window: opens maximised, carries the menu "OPENEN " with "&Basis"
// and holds the introduction panel and the closing screen in its inner area.
// It is disabled whenever a choice board or an exercise is on the screen (see
// rb::MainWindow for what a disabled main window does).

#include "common/ui/program.h"

#include <QAction>
#include <QMenu>

class MDIForm2 : public rb::MainWindow
{
    Q_OBJECT
public:
    MDIForm2();

    QWidget *innerArea() override { return m_inner; }
    void MDIForm_Load() override;

    QMenu *aftrek = nullptr;    // "OPENEN "
    QAction *aftrek2 = nullptr; // "&Basis"
    void aftrek2_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *m_inner = nullptr;
};
