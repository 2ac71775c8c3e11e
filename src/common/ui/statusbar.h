#pragma once
// A status bar with panels along the bottom of a window: text panels and
// panels that keep the current date and time up to date. Each panel has a
// text and a free "tag" text. partRect() gives a panel's rectangle in pixels
// within the bar (panels counted from 0 there), so that another control can
// be laid over a panel.

#include "common/ui/controls.h"

#include <QTimer>

namespace rb {

class StatusBar : public ControlWidget
{
    Q_OBJECT
public:
    enum class PanelKind { Text, Date, Time };
    struct Panel
    {
        PanelKind kind = PanelKind::Text;
        double widthTw = 1000;
        QString text;
        QString tag;
    };

    explicit StatusBar(QWidget *parent = nullptr);

    void addPanel(PanelKind kind, double widthTw, const QString &text = QString());
    int panelCount() const { return static_cast<int>(m_panels.size()); }
    // Panels counted from 1, the leftmost first.
    Panel &panel(int number);
    const Panel &panel(int number) const;
    QString panelText(int number) const;
    void setPanelText(int number, const QString &text);
    // The rectangle of part i (counted from 0) in pixels within the bar; an
    // empty rectangle for a part that does not exist.
    QRect partRect(int part) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString shownText(const Panel &p) const;
    QList<Panel> m_panels;
    QTimer m_clock;
};

} // namespace rb
