#include "common/ui/messages.h"

#include <QMessageBox>
#include <QPointer>

namespace rb {

void informatie(QWidget *parent, const QString &title, const QString &text)
{
    // On the heap: should the parent go while the box waits, it takes the box
    // with it, and the pointer knows.
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("informatie"));
    box->setDefaultButton(QMessageBox::Ok);
    const QPointer<QWidget> owner(parent);
    box->exec();
    delete box.data();
    // The keyboard goes back to the window the box stood over. Window
    // managers do so by themselves, except where one refused the box the
    // keyboard after a click on the disabled main window: then the main
    // window would keep it.
    if (owner && owner->window()->isVisible())
        owner->window()->activateWindow();
}

void cijferwaarschuwing(QWidget *parent)
{
    informatie(parent, QStringLiteral("Let eens op !!"), QStringLiteral("Je mag alleen cijfers invoegen"));
}

} // namespace rb
