/*
 * Holds the judging and reward helpers that the number-order windows call. Answers go through
 * num::read, so they match on value rather than on text.
 */
#include "exercises/numberorder/numberseries.h"

#include "common/rules/numbers.h"
#include "common/ui/design.h"

using namespace rb;

namespace numberorder {

bool isJuist(const QString &text, int expected)
{
    const std::optional<double> value = num::read(text);
    // Unreadable text gives no value and counts as wrong.
    return value && *value == static_cast<double>(expected);
}

int controleergetallen(const QList<TextBox *> &boxes, const QList<int> &expected,
                       const std::function<QColor(int)> &rightColour, const QColor &wrong)
{
    int right = 0;
    for (int k = 0; k < boxes.size(); ++k) {
        // A box with no expected number at its index is judged wrong, and expected numbers beyond
        // the last box are ignored.
        const bool ok = k < expected.size() && isJuist(boxes[k]->text(), expected[k]);
        boxes[k]->setBackColor(ok ? rightColour(k) : wrong);
        right += ok ? 1 : 0;
    }
    return right;
}

QList<Picture *> maakbeloningen(QWidget *window, const char *name, const QList<Beloning> &places, char set)
{
    QList<Picture *> group;
    for (int k = 0; k < places.size(); ++k) {
        const Beloning &b = places[k];
        Picture *p = designPicture(window, {name, k}, {b.left, b.top, 480, 480}, verrassingPath(set, b.member));
        // Every reward picture starts hidden, kept in the order of places.
        p->hide();
        group.append(p);
    }
    return group;
}

} // namespace numberorder
