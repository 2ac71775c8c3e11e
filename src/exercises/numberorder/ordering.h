#pragma once
// What the two ordering windows share (the days of the week, the months of
// the year): one blue slot and one orange name button per name. At first
// every name sits on its own slot; START scatters the names below the slots
// and the child drags each back onto its own slot: dragged over a slot, a
// name snaps onto it; over the bare window it is centred on the pointer. The
// check (the green car) turns the window green when every name sits exactly
// on its own slot, red otherwise. STOP puts the names back in order.
//
// A name's place is kept in twips exactly as the handlers set it and drawn
// rounded to pixels; the check compares those values, so two slots that
// fall on one pixel stay apart.

#include "common/ui/drag.h"
#include "common/ui/form.h"

#include <QList>
#include <QPointF>
#include <QRectF>

// What tells the two windows apart.
struct OrderingData
{
    const char *formName;
    const char *caption;
    double clientWidth;
    QList<const char *> names;  // name k is the caption of button k
    double fontSize;            // of the names, in points
    QList<QPointF> slotPlaces;  // Left, Top of slot i
    QList<int> ownSlot;         // the slot of button k
    QList<QRectF> frames;       // the frames behind the slots (Shape1, or Shape1(0), Shape1(1))
    int topCount, lowestTop;    // Tops drawn from 1 .. topCount, redrawn below lowestTop
    int leftCount;              // Lefts drawn from 1 .. leftCount, redrawn below 241
};

class OrderingForm : public rb::Form
{
    Q_OBJECT
public:
    QList<rb::Button *> cmdcijfer; // the names
    QList<rb::Label *> lbllegneer; // the slots
    QList<rb::Shape *> Shape1;
    rb::Label *lblinfo = nullptr;
    rb::Picture *imgmuis = nullptr;
    rb::Shape *shpmuis = nullptr;
    rb::Button *cmdverbeter = nullptr; // the check
    rb::Button *cmdstart = nullptr;
    rb::Button *cmdstop = nullptr;
    rb::Picture *Image1 = nullptr; // the maker's mark
    rb::DragSession *drag = nullptr;

    // The place of name button k, in twips, as the handlers set it.
    QPointF plaats(int k) const { return m_plaats.value(k); }
    // The pointer's place inside a name at the last left-button press on one.
    QPointF grabPoint() const { return m_grab; }
    const OrderingData &data() const { return m_data; }

    // True when every name sits exactly on its own slot.
    bool allesOpZijnPlaats() const;

    void legoplossing();
    void cmdstart_Click();
    void cmdverbeter_Click();
    void cmdstop_Click();
    void cmdcijfer_MouseDown(int index, Qt::MouseButton button, double x, double y);
    void cmdcijfer_MouseMove(int index, Qt::MouseButtons buttons, double x, double y);
    void lbllegneer_DragOver(int index, QWidget *source);
    void Form_DragOver(QWidget *source, double x, double y);

protected:
    OrderingForm(const OrderingData &data);
    void Form_Load() override;

private:
    int nameIndex(QWidget *source) const;
    void zetLinks(int k, double left);
    void zetBoven(int k, double top);

    OrderingData m_data;
    QList<QPointF> m_plaats;
    QPointF m_grab;
};
