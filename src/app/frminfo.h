#pragma once
// The closing screen inside the main window: a progress bar laid over the
// second panel of the status bar fills from 0 to 150 while the first panel
// scrolls a line of text; on the 151st tick of its 75 ms timer the program
// ends.

#include "common/ui/form.h"
#include "common/ui/statusbar.h"

#include <QProgressBar>

class frminfo : public rb::Form
{
    Q_OBJECT
public:
    frminfo();

    QProgressBar *ProgressBar1 = nullptr;
    rb::StatusBar *StatusBar1 = nullptr;
    rb::Frame *Frame1 = nullptr;
    rb::Timer *Timer1 = nullptr;
    rb::Label *Lblwebinfo = nullptr;
    rb::Label *lbladres1 = nullptr;
    rb::Label *lblmail = nullptr;
    rb::Label *Lblidee = nullptr;
    rb::Picture *imgorva = nullptr;
    rb::Picture *Imgzon = nullptr;
    rb::Label *lblmening = nullptr;
    rb::Label *lblinstituut = nullptr;
    rb::Label *lblmemo = nullptr;
    rb::Picture *Image4 = nullptr;
    rb::Picture *Image3 = nullptr;
    rb::Label *lblgeld = nullptr;

    // The number of ticks so far.
    qint32 teller = 0;

    void Timer1_Timer();
    void toonvoortgang(bool show);

protected:
    void Form_Load() override;
    void Form_Activate() override;
};
