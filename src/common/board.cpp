/*
 * Holds the behaviour shared by the choice boards. PictureCycle shows only its first picture and
 * moves to the next one on each click. openoefening hands control from the board to an exercise
 * window. describe connects a control's mouse moves to the description panel. Because the lambda
 * reads lblbord when it fires, not when it is connected, the panel must be set before the first
 * mouse move.
 */
#include "common/board.h"

#include "common/program.h"

namespace rb {

PictureCycle::PictureCycle(QList<Picture *> pictures, QObject *parent)
    : QObject(parent), m_pictures(std::move(pictures))
{
    for (int i = 0; i < m_pictures.size(); ++i) {
        m_pictures[i]->setVisible(i == 0);
        // The index is captured by value, so each picture reports its own position no matter how
        // the list changes later.
        connect(m_pictures[i], &ControlWidget::clicked, this, [this, i] { clickOn(i); });
    }
}

void PictureCycle::clickOn(int i)
{
    if (i < 0 || i >= m_pictures.size())
        return;
    m_pictures[i]->setVisible(false);
    // Shows the next picture and wraps at the end; with six pictures a click on index 5 shows
    // index 0.
    m_pictures[(i + 1) % m_pictures.size()]->setVisible(true);
}

int PictureCycle::visibleIndex() const
{
    for (int i = 0; i < m_pictures.size(); ++i)
        if (m_pictures[i]->isVisibleTo(m_pictures[i]->parentWidget()))
            return i;
    return -1;
}

void Board::openoefening(const QString &target)
{
    // Pending windows are checked before the lookup, so the board never hides itself for a window
    // it cannot open.
    if (isPendingWindow(target))
        return;
    Form *window = program().form(target);
    if (!window)
        return;
    window->showForm();
    // The window is shown before the board hides itself, so at no moment is neither of them on
    // screen.
    program().setMainEnabled(false);
    hideForm();
    verbergknoppen();
}

void Board::describe(Button *control, const QString &text)
{
    connect(control, &Button::mouseMoved, this, [this, text] { lblbord->setCaption(text); });
}

void Board::describe(ControlWidget *control, const QString &text)
{
    connect(control, &ControlWidget::mouseMoved, this, [this, text] { lblbord->setCaption(text); });
}

} // namespace rb
