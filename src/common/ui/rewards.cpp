/*
 * Builds hidden groups of reward pictures from place tables and picture families, then shows or
 * hides them. At the end of a series it shows every group up to an index; per right answer it
 * shows one picture drawn at random. Null pictures are skipped when showing or hiding.
 */
#include "common/ui/rewards.h"

#include "common/rules/random.h"
#include "common/ui/design.h"

namespace rb {

RewardFamily verrassingen(char set)
{
    return [set](int member) { return verrassingPath(set, member); };
}

RewardFamily figuren()
{
    // A place without a figure (member below 0) gets no picture.
    return [](int member) { return member < 0 ? QString() : QStringLiteral("imgfiguur/imgfiguur%1").arg(member); };
}

QList<Picture *> designRewards(QWidget *container, const QString &name, const QList<RewardPlace> &places,
                             const RewardFamily &family, double size)
{
    QList<Picture *> group;
    for (int i = 0; i < places.size(); ++i) {
        const RewardPlace &r = places[i];
        Picture *p = designPicture(container, {name, i}, {r.left, r.top, size, size}, family(r.member));
        p->hide();
        group.append(p);
    }
    return group;
}

QList<Picture *> makeRewardPictures(QWidget *container, const QString &name, const QList<QPointF> &places,
                                    const QList<int> &figures)
{
    QList<RewardPlace> rows;
    for (int i = 0; i < places.size(); ++i)
        rows.append({places[i].x(), places[i].y(), figures.value(i, -1)});
    return designRewards(container, name, rows, figuren());
}

void eindereeks(int lastIndex, const RewardGroups &groups)
{
    // The index is the outer loop, so every group shows picture i before any group shows picture i
    // + 1; an index past a group's size is skipped for that group.
    for (int i = 0; i <= lastIndex; ++i)
        for (const QList<Picture *> &group : groups)
            if (i < group.size() && group[i])
                group[i]->setVisible(true);
}

void verbergbeloning(const RewardGroups &groups)
{
    for (const QList<Picture *> &group : groups)
        for (Picture *w : group)
            if (w)
                w->setVisible(false);
}

int toonbeloning(const QList<Picture *> &pictures)
{
    rnd::randomize();
    const int k = rnd::range(5, 1);
    // A k beyond the group's size shows nothing but is still returned; for example, k = 4 with
    // three pictures.
    if (k >= 1 && k <= pictures.size())
        pictures[k - 1]->setVisible(true);
    return k;
}

void verbergbeloningen(const QList<Picture *> &pictures) { verbergbeloning({pictures}); }

} // namespace rb
