/*
 * Drives a drag-the-names ordering window from an OrderingData record. The constructor builds one
 * name button and one slot label per name, plus the frames, info and buttons, and hooks each name
 * into a DragSession. m_plaats shadows each button's place in twips and must change together with
 * the widget, which zetLinks and zetBoven do. The mouse and drag-over handlers update it, and
 * allesOpZijnPlaats compares it with the slot places. START scatters the names, the check colours
 * the window by the result, and STOP or Form_Load put every name back through legoplossing.
 */
#include "exercises/numberorder/ordering.h"

#include "common/rules/random.h"
#include "common/ui/design.h"
#include "common/ui/series.h"

using namespace rb;

namespace {
// kRest is the window's neutral colour; kRight and kWrong replace it after a check.
const QColor kRest(0xFF, 0xFF, 0x80);
const QColor kRight(0x00, 0xFF, 0x00);
const QColor kWrong(0xFF, 0x00, 0x00);
const QColor kName(0xFF, 0x80, 0x00);
const QColor kSlot(0x00, 0x00, 0xFF);
// The size of a name button and of a slot, in twips. Form_DragOver centres a name using half of
// each.
constexpr double kNameWidth = 1500;
constexpr double kNameHeight = 750;
} // namespace

OrderingForm::OrderingForm(const OrderingData &data) : Form(QString::fromLatin1(data.formName)), m_data(data)
{
    setCaption(QString::fromLatin1(data.caption));
    setClientSize(data.clientWidth, 8025);
    setBackColor(kRest);

    // Names, slot labels and ownSlot entries all share the count n, so slotPlaces and ownSlot each
    // need at least n entries.
    const int n = static_cast<int>(data.names.size());
    const ButtonLook name{kName, {}, {}, designFont("Arial", data.fontSize)};
    for (int k = 0; k < n; ++k) {
        const QPointF own = data.slotPlaces[data.ownSlot[k]];
        cmdcijfer.append(designButton(this, {"cmdcijfer", k}, {own.x(), own.y(), kNameWidth, kNameHeight}, name));
        // m_plaats is filled in the same order as cmdcijfer, so index k of both refers to the same
        // name.
        m_plaats.append(own);
    }
    for (int i = 0; i < n; ++i)
        lbllegneer.append(designLabel(this, {"lbllegneer", i},
                                      {data.slotPlaces[i].x(), data.slotPlaces[i].y(), kNameWidth, kNameHeight},
                                      LabelLook{kSlot}));
    lblinfo = designLabel(this, "lblinfo", {4080, 6360, 5895, 615},
                          LabelLook{white(), rgb(0x00, 0x80, 0x00), designFont("MS Sans Serif", 18), Qt::AlignHCenter},
                          QStringLiteral("sleep op de juiste plaats"));
    imgmuis = designPicture(this, "imgmuis", {600, 6000, 2250, 1605}, "imgmuis/imgmuis");
    imgmuis->setAccessibleName(QStringLiteral("sleep met de muis"));
    Image1 = designPicture(this, "Image1", {11280, 7440, 480, 420}, "imgvelm/imgvelm");
    const ShapeLook frame{white(), rgb(0x00, 0x00, 0xC0), 4};
    for (int f = 0; f < data.frames.size(); ++f) {
        const QRectF &r = data.frames[f];
        // A single frame is named plain Shape1; several frames are indexed from 0.
        const DesignName shapeName = data.frames.size() == 1 ? DesignName("Shape1") : DesignName("Shape1", f);
        Shape1.append(designShape(this, shapeName, {r.x(), r.y(), r.width(), r.height()}, frame));
    }
    shpmuis = designShape(this, "shpmuis", {240, 5760, 3135, 2055}, ShapeLook{white(), black(), 1});

    cmdverbeter = designButton(this, "cmdverbeter", {4080, 7080, 1935, 735},
                               ButtonLook{rgb(0x80, 0xFF, 0x80), "imgauto/imgautogroen"});
    cmdverbeter->setAccessibleName(QStringLiteral("CONTROLE"));
    cmdverbeter->hide();
    cmdstart = designButton(this, "cmdstart", {6120, 7080, 1815, 735}, startLook(rgb(0xC0, 0x00, 0xC0)));
    cmdstart->setAccessibleName(QStringLiteral("START"));
    cmdstop = designButton(this, "cmdstop", {8040, 7080, 1935, 735}, stopLook(rgb(0x80, 0x00, 0x00), "nieuw"));
    cmdstop->setAccessibleName(QStringLiteral("STOP"));

    drag = new DragSession(this);
    for (int k = 0; k < n; ++k) {
        Button *b = cmdcijfer[k];
        // Each name is a move source. A press records the grab point, a move with the left button
        // drags it, and the drag-over hooks below handle a name over a slot or over the bare
        // window.
        drag->addSource(b, DragSession::SourceKind::Move);
        drag->onPress(b, [this, k](QWidget *, Qt::MouseButton button, double x, double y) {
            cmdcijfer_MouseDown(k, button, x, y);
        });
        connect(b, &Button::mouseMoved, this,
                [this, k](Qt::MouseButtons buttons, Qt::KeyboardModifiers, double x, double y) {
                    cmdcijfer_MouseMove(k, buttons, x, y);
                });
    }
    for (int i = 0; i < n; ++i)
        drag->onDragOver(lbllegneer[i], [this, i](QWidget *source, DragSession::State, double, double) {
            lbllegneer_DragOver(i, source);
        });
    drag->onDragOver(this, [this](QWidget *source, DragSession::State, double x, double y) {
        Form_DragOver(source, x, y);
    });

    connect(cmdstart, &Button::clicked, this, &OrderingForm::cmdstart_Click);
    connect(cmdverbeter, &Button::clicked, this, &OrderingForm::cmdverbeter_Click);
    connect(cmdstop, &Button::clicked, this, &OrderingForm::cmdstop_Click);
}

int OrderingForm::nameIndex(QWidget *source) const
{
    // Only a name button gives an index. Any other dragged widget gives -1, and the handlers leave
    // it alone.
    for (int k = 0; k < cmdcijfer.size(); ++k)
        if (cmdcijfer[k] == source)
            return k;
    return -1;
}

void OrderingForm::zetLinks(int k, double left)
{
    m_plaats[k].setX(left);
    // The pixel place is derived from the stored twips each time, so rounding never feeds back
    // into m_plaats.
    cmdcijfer[k]->move(twPoint(left, m_plaats[k].y()));
}

void OrderingForm::zetBoven(int k, double top)
{
    m_plaats[k].setY(top);
    cmdcijfer[k]->move(twPoint(m_plaats[k].x(), top));
}

void OrderingForm::Form_Load()
{
    centreer();
    // Puts every name on its own slot, then resets each caption and font from the data.
    legoplossing();
    for (int k = 0; k < cmdcijfer.size(); ++k) {
        cmdcijfer[k]->setCaption(QString::fromLatin1(m_data.names[k]));
        cmdcijfer[k]->setFont(designFont("Arial", m_data.fontSize));
    }
}

void OrderingForm::legoplossing()
{
    for (int k = 0; k < cmdcijfer.size(); ++k) {
        const QPointF own = m_data.slotPlaces[m_data.ownSlot[k]];
        zetBoven(k, own.y());
        zetLinks(k, own.x());
    }
}

void OrderingForm::cmdstart_Click()
{
    setBackColor(kRest);
    rnd::randomize();
    const int n = static_cast<int>(cmdcijfer.size());
    QList<int> tops, lefts;
    for (int k = 0; k < n; ++k) {
        int top;
        // A top is drawn again until it is at least lowestTop and differs from every earlier
        // name's top; lefts work the same way from 241 up. Each range must hold at least n allowed
        // values for these loops to end.
        do {
            top = rnd::range(m_data.topCount, 1);
        } while (top < m_data.lowestTop || tops.contains(top));
        tops.append(top);
        int left;
        do {
            left = rnd::range(m_data.leftCount, 1);
        } while (left < 241 || lefts.contains(left));
        lefts.append(left);
    }
    for (int k = 0; k < n; ++k) {
        // The places are applied only after all of them have been drawn.
        zetBoven(k, tops[k]);
        zetLinks(k, lefts[k]);
    }
    cmdverbeter->setVisible(true);
    cmdstart->setVisible(false);
    cmdstop->setVisible(false);
}

void OrderingForm::cmdcijfer_MouseDown(int index, Qt::MouseButton button, double x, double y)
{
    if (button != Qt::LeftButton)
        return;
    // Remembers where inside the name the press fell, and raises the name so it is drawn above the
    // others while dragged.
    m_grab = QPointF(x, y);
    cmdcijfer[index]->raise();
}

void OrderingForm::cmdcijfer_MouseMove(int index, Qt::MouseButtons buttons, double x, double y)
{
    // Only the left button alone moves a name; if any other button is also held, the move is
    // ignored.
    if (buttons != Qt::LeftButton)
        return;
    // The name shifts by the pointer's move since the press. With the grab at (300, 200) and the
    // pointer now at (350, 260), it moves 50 right and 60 down.
    zetLinks(index, m_plaats[index].x() + x - m_grab.x());
    zetBoven(index, m_plaats[index].y() + y - m_grab.y());
}

void OrderingForm::lbllegneer_DragOver(int index, QWidget *source)
{
    const int k = nameIndex(source);
    if (k < 0)
        return;
    // A name over a slot takes that slot's exact place, whether or not it is its own slot.
    zetLinks(k, m_data.slotPlaces[index].x());
    zetBoven(k, m_data.slotPlaces[index].y());
}

void OrderingForm::Form_DragOver(QWidget *source, double x, double y)
{
    const int k = nameIndex(source);
    if (k < 0)
        return;
    // A pointer at (5000, 3000) puts the name's top-left at (4250, 2625).
    const QPointF centred(x - kNameWidth / 2, y - kNameHeight / 2);
    m_plaats[k] = centred;
    cmdcijfer[k]->move(twPoint(centred.x(), centred.y()));
}

bool OrderingForm::allesOpZijnPlaats() const
{
    bool allemaal = true;
    for (int k = 0; k < cmdcijfer.size(); ++k) {
        const QPointF own = m_data.slotPlaces[m_data.ownSlot[k]];
        // Compares exact twip values, so a name left near its slot without snapping onto it counts
        // as wrong.
        if (m_plaats[k].y() != own.y() || m_plaats[k].x() != own.x())
            allemaal = false;
    }
    return allemaal;
}

void OrderingForm::cmdverbeter_Click()
{
    // Green when every name is in place, red otherwise. START and STOP come back and the check
    // hides.
    setBackColor(allesOpZijnPlaats() ? kRight : kWrong);
    cmdstart->setVisible(true);
    cmdstop->setVisible(true);
    cmdverbeter->setVisible(false);
}

void OrderingForm::cmdstop_Click()
{
    // The window returns to its resting colour with every name on its slot before going back to
    // the board.
    setBackColor(kRest);
    legoplossing();
    terugnaarbord(this, {});
}
