#pragma once
// The second choice board: multiplication and division, the bridge series,
// the tens-and-units more-or-less series and the way into the one-minute
// drills. Its STOP goes back to the first board.

#include "common/ui/board.h"


class frmkiesbasis2 : public rb::Board
{
    Q_OBJECT
public:
    frmkiesbasis2();

    // The eleven buttons that are disabled while the board is left.
    static const QStringList &switchableNames();
    static const QList<QPair<QString, QString>> &buttonTargets();
    static QString description(const QString &button);


    rb::Button *cmdstop = nullptr;
    rb::Picture *Image2 = nullptr;

    void cmdstop_Click();

protected:
    void Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double, double) override;
};
