/*
 * Builds and drives the hundred field in one of two builds. The option build makes 201 option
 * buttons: cells 0..100 carrying numbers, and covers 101..200 placed from cell n = i - 100. The
 * label build makes 101 labels inside a frame. Clicks and mouse moves on any member are re-emitted
 * with that member's index. isOptionBuild decides the build by whether m_options is empty, and the
 * per-cell accessors use this to pick which list to touch. afstandtekst and toonafstand turn two
 * cell captions into a signed distance text.
 */
#include "common/displays/hundredfield.h"

#include "common/ui/design.h"
#include "common/ui/fonts.h"
#include "common/rules/numbers.h"
#include "common/ui/units.h"

#include <cmath>

namespace rb {

namespace {

// Option build: every member 615 x 495 twips at a pitch of 600 x 480.
constexpr double kOptWidth = 615, kOptHeight = 495, kOptDx = 600, kOptDy = 480;
// Label build: every cell 555 x 495 twips at a pitch of 480 x 480.
constexpr double kLblWidth = 555, kLblHeight = 495, kLblPitch = 480;

// Zero counts as a ten here too.
bool isTen(int n) { return n % 10 == 0; }

} // namespace

// For example 7 and 20 are axes, while 25, negative values and anything above 100 are not.
bool HundredField::isAxis(int n) { return (n >= 0 && n <= 10) || (n > 10 && n <= 100 && isTen(n)); }

QPointF HundredField::place(int n, double left1, double top1, double dx, double dy)
{
    // Cell 0 sits in column 9, the column of cell 10, one pitch above the first row.
    if (n == 0)
        return QPointF(left1 + 9 * dx, top1 - dy);
    // For example n = 23 gives column 2 and row 2, so its place is (left1 + 2dx, top1 + 2dy), and
    // n = 10 gives column 9, row 0.
    return QPointF(left1 + dx * ((n - 1) % 10), top1 + dy * ((n - 1) / 10));
}

HundredField::HundredField(QObject *parent) : QObject(parent) {}

HundredField *HundredField::makeOptionField(QWidget *container, double left1, double top1)
{
    auto *field = new HundredField(container);
    const QFont font = designFont(QStringLiteral("MS Sans Serif"), 13.5, true);
    for (int i = 0; i < kMembers; ++i) {
        QPointF at;
        if (i <= 100) {
            at = place(i, left1, top1, kOptDx, kOptDy);
        } else {
            const int n = i - 100;
            if (n < 10) // header row, on the line of cell 0
                at = QPointF(place(n, left1, top1, kOptDx, kOptDy).x(), top1 - kOptDy);
            else if (isTen(n)) // right column, past the tens
                at = QPointF(left1 + 6120, place(n, left1, top1, kOptDx, kOptDy).y());
            else // on the cell
                at = place(n, left1, top1, kOptDx, kOptDy);
        }
        auto *b = new OptionButton(container);
        nameControl(b, QStringLiteral("optveld"), i);
        b->setGeometry(twRect(at.x(), at.y(), kOptWidth, kOptHeight));
        b->setFont(font);
        b->setBackColor(baseColor());
        b->setForeColor(QColor(0, 0, 255));
        // Covers get no caption, so a cover shows blank over the number below it.
        if (i <= 100)
            b->setCaption(QString::number(i));
        connect(b, &Button::clicked, field, [field, i] { emit field->clicked(i); });
        connect(b, &Button::mouseMoved, field,
                [field, i](Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, double x, double y) {
                    emit field->mouseMoved(i, buttons, mods, x, y);
                });
        field->m_options.append(b);
    }
    return field;
}

HundredField *HundredField::makeLabelField(QWidget *frame, double left1, double top1, Numbers numbers)
{
    LabelCells cells;
    cells.width = kLblWidth;
    cells.height = kLblHeight;
    cells.pitch = kLblPitch;
    cells.look = LabelLook{greyColor(), QColor(255, 255, 255), designFont(QStringLiteral("Arial"), 14.25),
                           Qt::AlignHCenter, false, true};
    return makeLabelField(frame, left1, top1, numbers, cells);
}

HundredField *HundredField::makeLabelField(QWidget *frame, double left1, double top1, Numbers numbers,
                                           const LabelCells &cells)
{
    auto *field = new HundredField(frame);
    for (int n = 0; n < kCells; ++n) {
        // The label build uses one pitch for both directions.
        const QPointF at = place(n, left1, top1, cells.pitch, cells.pitch);
        Label *l = designLabel(frame, {cells.name, n}, {at.x(), at.y(), cells.width, cells.height}, cells.look);
        connect(l, &Label::clicked, field, [field, n] { emit field->clicked(n); });
        connect(l, &Label::mouseMoved, field,
                [field, n](Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, double x, double y) {
                    emit field->mouseMoved(n, buttons, mods, x, y);
                });
        field->m_labels.append(l);
    }
    // Captions are written only once every cell exists, since number walks all of m_labels.
    field->number(numbers);
    return field;
}

QWidget *HundredField::cell(int n) const
{
    if (n < 0 || n >= kCells)
        return nullptr;
    // In the label build m_options is empty, which is why the label list is used.
    return isOptionBuild() ? static_cast<QWidget *>(m_options.at(n)) : static_cast<QWidget *>(m_labels.at(n));
}

OptionButton *HundredField::member(int i) const
{
    return i >= 0 && i < m_options.size() ? m_options.at(i) : nullptr;
}

Label *HundredField::label(int n) const { return n >= 0 && n < m_labels.size() ? m_labels.at(n) : nullptr; }

QString HundredField::caption(int n) const
{
    if (Label *l = label(n))
        return l->caption();
    // The n < kCells test keeps covers out, so the caption of index 101..200 is empty.
    if (OptionButton *b = member(n); b && n < kCells)
        return b->caption();
    return QString();
}

void HundredField::setCaption(int n, const QString &caption)
{
    // Has no effect in the option build, whose cells have fixed captions.
    if (Label *l = label(n))
        l->setCaption(caption);
}

QColor HundredField::backColor(int n) const
{
    if (Label *l = label(n))
        return l->backColor();
    if (OptionButton *b = member(n); b && n < kCells)
        return b->backColor();
    return QColor();
}

void HundredField::setBackColor(int n, const QColor &c)
{
    if (Label *l = label(n))
        l->setBackColor(c);
    else if (OptionButton *b = member(n); b && n < kCells)
        b->setBackColor(c);
}

void HundredField::paintAll(const QColor &c)
{
    for (int n = 0; n < kCells; ++n)
        setBackColor(n, c);
}

void HundredField::number(Numbers numbers)
{
    for (int n = 0; n < m_labels.size(); ++n) {
        // With Axes, cells 0..10 and 20, 30, ..., 100 show their numbers and the rest become
        // empty; with None every cell is empty.
        const bool shown = numbers == Numbers::All || (numbers == Numbers::Axes && isAxis(n));
        m_labels.at(n)->setCaption(shown ? QString::number(n) : QString());
    }
}

void HundredField::setCellFont(const QFont &font)
{
    for (Label *l : std::as_const(m_labels))
        l->setFont(font);
    // Covers keep their own font.
    for (int n = 0; n < m_options.size() && n < kCells; ++n)
        m_options.at(n)->setFont(font);
}

void HundredField::herstelveld()
{
    for (int n = 0; n < kCells && n < m_options.size(); ++n) {
        m_options.at(n)->setBackColor(baseColor());
        m_options.at(n)->release();
    }
}

void HundredField::verwijderdekking()
{
    // Covers start at index 101; in the label build m_options is empty, so nothing happens.
    for (int i = kCells; i < m_options.size(); ++i) {
        m_options.at(i)->setVisible(false);
        m_options.at(i)->release();
    }
}

void HundredField::dekveld()
{
    for (int i = kCells; i < m_options.size(); ++i) {
        const int n = i - 100;
        m_options.at(i)->release();
        // Only n 11..99 that are not tens are shown. The header covers, the right-column covers
        // and the cover on 100 stay hidden.
        m_options.at(i)->setVisible(n > 10 && !isTen(n));
    }
}

int HundredField::chosenIndex() const
{
    for (int i = 0; i < m_options.size(); ++i)
        if (m_options.at(i)->isChosen())
            return i;
    return -1;
}

QString afstandtekst(double difference)
{
    // A whole value goes through qint64 so it prints without a fraction, e.g. -5.0 gives "-5". The
    // 1e15 limit keeps the cast inside the integer range.
    if (std::isfinite(difference) && difference == std::floor(difference) && std::fabs(difference) < 1e15)
        return QString::number(static_cast<qint64>(difference));
    // Other values use up to 15 significant digits with a decimal comma, so 2.5 gives "2,5".
    return QString::number(difference, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

void toonafstand(const HundredField &field, int startCell, int hoveredCell, Label *hint)
{
    if (!hint)
        return;
    const std::optional<double> start = num::read(field.caption(startCell));
    const std::optional<double> here = num::read(field.caption(hoveredCell));
    if (!start || !here)
        return;
    // For example a start caption of 23 and a hovered caption of 57 write "34"; swapping the two
    // writes "-34".
    hint->setCaption(afstandtekst(*here - *start));
}

} // namespace rb
