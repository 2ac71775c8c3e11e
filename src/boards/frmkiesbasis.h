#pragma once
// The first choice board: one picture button per exercise on two green
// areas (revision of the first year above, new material of the second year
// below), a description panel, the picture cycle and STOP, which ends the
// program through the closing screen.

#include "common/ui/board.h"


class frmkiesbasis : public rb::Board
{
    Q_OBJECT
public:
    frmkiesbasis();

    // The twenty buttons that the board hides when it is left.
    static const QStringList &switchableNames();
    // The window each exercise button opens.
    static const QList<QPair<QString, QString>> &buttonTargets();
    // The description of a button ("" for a button without one).
    static QString description(const QString &button);
    static QString generalText(const QString &area); // "Form", "lbleen", "lbltwee"


    rb::Button *cmdstop = nullptr;
    rb::Label *lbleen = nullptr;
    rb::Label *lbltwee = nullptr;
    rb::Shape *Shape2 = nullptr;
    rb::Picture *Image2 = nullptr;

    void cmdstop_Click();

protected:
    void Form_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double, double) override;
};
