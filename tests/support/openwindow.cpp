/*
 * Reads and drives one window's controls by their object names. Groups of indexed controls named
 * "name(i)" are turned into mark strings, so a test can compare a whole group with one string such
 * as "XX--".
 */
#include "support/openwindow.h"

namespace rbtest {

namespace {
QString member(const QString &name, int i) { return QStringLiteral("%1(%2)").arg(name).arg(i); }
} // namespace

// isVisibleTo the window does not depend on whether the window itself is shown.
bool NamedControls::visible(const QString &name) const { return c(name)->isVisibleTo(m_window); }

QStringList NamedControls::visibleOf(const QStringList &names) const
{
    QStringList v;
    for (const QString &name : names)
        if (visible(name))
            v.append(name);
    return v;
}

QString NamedControls::visibleMarks(const QStringList &names) const
{
    QString s;
    for (const QString &name : names)
        s += visible(name) ? QLatin1Char('X') : QLatin1Char('-');
    return s;
}

QString NamedControls::group(const QString &name, int n) const
{
    QStringList members;
    for (int i = 0; i < n; ++i)
        members.append(member(name, i));
    return visibleMarks(members);
}

int NamedControls::visibleCount(const QString &name, int n) const
{
    // Counts the X marks of group(), so the count always agrees with the marks.
    return static_cast<int>(group(name, n).count(QLatin1Char('X')));
}

QString NamedControls::places(const QString &name, int n, const QColor &counted, const QString &mark) const
{
    const QColor white(255, 255, 255);
    QString s;
    for (int i = 0; i < n; ++i) {
        const rb::Label *l = label(member(name, i));
        // The checks run in order: hidden, then counted, then empty. A visible label with the
        // counted colour but another caption becomes "?". For example, a white blank label, a
        // counted one and a hidden one give ".X-".
        if (!l->isVisibleTo(m_window))
            s += QLatin1Char('-');
        else if (l->backColor() == counted && l->caption() == mark)
            s += QLatin1Char('X');
        else if (l->backColor() == white && l->caption().isEmpty())
            s += QLatin1Char('.');
        else
            s += QLatin1Char('?');
    }
    return s;
}

QString NamedControls::caption(const QString &label) const { return this->label(label)->caption(); }

QString NamedControls::text(const QString &box) const { return this->box(box)->text(); }

void NamedControls::press(const QString &name, int times) const
{
    // Each click is a full press and release; times 0 does nothing.
    for (int i = 0; i < times; ++i)
        click(c(name));
}

bool NamedControls::inFront(const QString &a, const QString &b) const { return rbtest::inFront(c(a), c(b)); }

} // namespace rbtest
