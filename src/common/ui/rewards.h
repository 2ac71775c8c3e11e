#pragma once
// Reward pictures: the small pictures a window shows for right answers.
//
// Laying them out. A window lists its rewards as a row table, one row per
// picture: where it lies and which member of its picture family it shows.
// designRewards() makes the group where the design lists it (controls made
// earlier lie in front), every picture hidden:
//
//     const QList<RewardPlace> kBloem = {{5520, 3360, 1}, {1920, 3360, 2}};
//     imgbloem = designRewards(this, "imgbloem", kBloem, verrassingen('A'));
//
// Showing them. At the end of a series, the first pictures of every group
// (eindereeks: a flower and a butterfly per right answer); in the tens
// windows, one more picture drawn at random per right answer (toonbeloning),
// piling up until the group is hidden.

#include "common/ui/controls.h"

#include <QList>
#include <QPointF>
#include <functional>

namespace rb {

// ------------------------------------------------------------ laying out

// Where a reward picture lies (left, top in twips) and the member of its
// family it shows.
struct RewardPlace
{
    double left, top;
    int member;
};

// A picture family: the picture path of member k ("imgfiguur/imgfiguur5").
using RewardFamily = std::function<QString(int member)>;
// The imgverrassing set `set` (verrassingPath in design.h).
RewardFamily verrassingen(char set);
// The figures of the tens windows (imgfiguur/imgfiguur<k>).
RewardFamily figuren();

// Makes the reward pictures name(0), name(1) ... in `container`, one per
// place in the order given: picture i at places[i], size x size twips,
// showing member places[i].member of the family; all hidden.
QList<Picture *> designRewards(QWidget *container, const QString &name, const QList<RewardPlace> &places,
                             const RewardFamily &family, double size = 480);

// The same for the tens windows, whose designs list the places and the
// figures apart: picture i at places[i] shows figure figures[i].
QList<Picture *> makeRewardPictures(QWidget *container, const QString &name, const QList<QPointF> &places,
                                    const QList<int> &figures);

// ------------------------------------------------------------ the end of a series

// The reward groups of a series: flowers, butterflies, flags ...
using RewardGroups = QList<QList<Picture *>>;

// The reward at the end of a series: pictures 0 .. lastIndex of every group
// are shown (both groups at the same index, the first group first); nothing
// for lastIndex < 0. An index past a group's end shows nothing more.
void eindereeks(int lastIndex, const RewardGroups &groups);

// Hides every picture of the reward groups.
void verbergbeloning(const RewardGroups &groups);

// ------------------------------------------------------------ a reward per right answer

// Asks for a fresh seed, draws k from 1 to 5 (each equally likely) and shows
// picture k - 1 of the group. Returns k. Pictures already shown stay shown;
// the sixth and later members are never drawn.
int toonbeloning(const QList<Picture *> &pictures);

// Hides every picture of the group.
void verbergbeloningen(const QList<Picture *> &pictures);

} // namespace rb
