/*
 * Keeps a list of panels and paints them side by side as sunken boxes along the bar, each with its
 * text clipped to its own box. A one-second timer repaints the whole bar, and that is how Date and
 * Time panels stay current: their text is formed from the clock at paint time, never stored.
 * Access by panel number counts from 1 and falls back to one shared spare panel when the number is
 * out of range. partRect() counts from 0 and serves both the painting and callers that lay a
 * control over a panel.
 */
#include "common/ui/statusbar.h"

#include "common/ui/units.h"

#include <QDateTime>
#include <QLocale>
#include <QPainter>

namespace rb {

namespace {
// Pixels between neighbouring panels, and also the margin above every panel.
const int kGap = 2;
// The spare panel that panel() returns for a number out of range, so callers always get a
// reference; whatever is written to it never shows in the bar.
Q_GLOBAL_STATIC(StatusBar::Panel, g_noPanel)
} // namespace

StatusBar::StatusBar(QWidget *parent) : ControlWidget(parent)
{
    // One repaint a second, so a Time panel (HH:mm) shows a new minute within a second of it
    // starting.
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, [this] { update(); });
    m_clock.start();
}

void StatusBar::addPanel(PanelKind kind, double widthTw, const QString &text)
{
    Panel p;
    p.kind = kind;
    p.widthTw = widthTw;
    p.text = text;
    m_panels.append(p);
    update();
}

StatusBar::Panel &StatusBar::panel(int number)
{
    // Numbers run from 1, so panel 1 is m_panels[0]; 0, negative or too-large numbers get the
    // spare panel.
    if (number < 1 || number > m_panels.size())
        return *g_noPanel;
    return m_panels[number - 1];
}

const StatusBar::Panel &StatusBar::panel(int number) const
{
    if (number < 1 || number > m_panels.size())
        return *g_noPanel;
    return m_panels[number - 1];
}

QString StatusBar::panelText(int number) const { return panel(number).text; }

void StatusBar::setPanelText(int number, const QString &text)
{
    // Unlike panel(), an out-of-range number is ignored here rather than written to the spare
    // panel.
    if (number < 1 || number > m_panels.size())
        return;
    m_panels[number - 1].text = text;
    update();
}

// x adds up the widths of the earlier panels plus one gap after each, and the width is cut to what
// remains of the bar. Example: panels of 1000 and 1500 twips give part 1 at x = 67 + 2 = 69
// (1000/15 rounds to 67) with width 100, or less when the bar is narrower than 169 pixels.
QRect StatusBar::partRect(int part) const
{
    if (part < 0 || part >= m_panels.size())
        return QRect();
    int x = 0;
    for (int i = 0; i < part; ++i)
        x += tw(m_panels[i].widthTw) + kGap;
    const int w = qMin(tw(m_panels[part].widthTw), qMax(0, width() - x));
    return QRect(x, kGap, w, qMax(0, height() - kGap));
}

QString StatusBar::shownText(const Panel &p) const
{
    // Date panels show the day without a leading zero and the month with two digits; Time panels
    // show 24-hour hours and minutes.
    const QLocale flemish(QLocale::Dutch, QLocale::Belgium);
    const QDateTime now = QDateTime::currentDateTime();
    switch (p.kind) {
    case PanelKind::Date:
        return flemish.toString(now.date(), QStringLiteral("d/MM/yyyy"));
    case PanelKind::Time:
        return flemish.toString(now.time(), QStringLiteral("HH:mm"));
    case PanelKind::Text:
        break;
    }
    return p.text;
}

void StatusBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(240, 240, 240));
    p.setFont(font());
    for (int i = 0; i < m_panels.size(); ++i) {
        const QRect r = partRect(i);
        // A panel that lies wholly past the right edge has width 0 and is skipped.
        if (r.isEmpty())
            continue;
        // Grey top and left edges with white bottom and right edges make each box look sunken.
        p.setPen(QColor(160, 160, 160));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(255, 255, 255));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(QColor(0, 0, 0));
        // The clip keeps long text inside its own box so it cannot spill into the next panel.
        p.setClipRect(r.adjusted(2, 1, -2, -1));
        p.drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, shownText(m_panels[i]));
        p.setClipping(false);
    }
}

} // namespace rb
