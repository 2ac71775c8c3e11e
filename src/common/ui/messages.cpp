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
    box->exec();
    delete box.data();
}

void cijferwaarschuwing(QWidget *parent)
{
    informatie(parent, QStringLiteral("Let eens op !!"), QStringLiteral("Je mag alleen cijfers invoegen"));
}

} // namespace rb
