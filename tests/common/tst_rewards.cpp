// Reward pictures: laid out from a row table, shown at the end of a series,
// and piled up one at a time in the tens windows.

#include "common/ui/pictures.h"
#include "common/ui/rewards.h"
#include "common/ui/units.h"
#include "support/draws.h"
#include "support/harness.h"

namespace {

// The same picture, pixel for pixel.
bool samePicture(const QPixmap &a, const QPixmap &b) { return !a.isNull() && a.toImage() == b.toImage(); }

} // namespace

class TestRewards : public QObject
{
    Q_OBJECT
private slots:
    // The places of a row table, in order: each picture named with its
    // index, where its row says, of the size given, showing its member of
    // the family, and hidden.
    void designRewardsLaysOutTheRows_data()
    {
        QTest::addColumn<char>("set");
        QTest::addColumn<double>("size");
        QTest::newRow("flowers of set A") << 'A' << 480.0;
        QTest::newRow("small butterflies of set D") << 'D' << 240.0;
    }
    void designRewardsLaysOutTheRows()
    {
        QFETCH(char, set);
        QFETCH(double, size);
        QWidget window;
        const QList<rb::RewardPlace> places{{5520, 3360, 1}, {1920, 3360, 5}, {9240, 2280, 3}};
        const QList<rb::Picture *> p =
            rb::designRewards(&window, QStringLiteral("imgbloem"), places, rb::verrassingen(set), size);
        QCOMPARE(p.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(p[i]->objectName(), QStringLiteral("imgbloem(%1)").arg(i));
            QCOMPARE(p[i]->geometry(), rb::twRect(places[i].left, places[i].top, size, size));
            QVERIFY(samePicture(p[i]->picture(), rb::verrassing(set, places[i].member)));
            QVERIFY(!p[i]->isVisibleTo(&window));
        }
    }

    void eindereeksShowsTheFirstPicturesOfEachGroup()
    {
        QWidget parent;
        QList<rb::Picture *> a, b;
        for (int i = 0; i < 20; ++i) {
            a.append(new rb::Picture(&parent));
            b.append(new rb::Picture(&parent));
            a.last()->hide();
            b.last()->hide();
        }
        auto shown = [](const QList<rb::Picture *> &g) {
            int n = 0;
            for (rb::Picture *w : g)
                n += w->isVisibleTo(w->parentWidget()) ? 1 : 0;
            return n;
        };
        rb::eindereeks(-1, {a, b});
        QCOMPARE(shown(a) + shown(b), 0);
        rb::eindereeks(3 * 5 - 1, {a, b});
        QCOMPARE(shown(a), 15);
        QCOMPARE(shown(b), 15);
        QVERIFY(!a[15]->isVisibleTo(&parent));
        rb::eindereeks(40, {a, b}); // past the end of the groups: no crash, all shown
        QCOMPARE(shown(a), 20);
        rb::verbergbeloning({a, b});
        QCOMPARE(shown(a) + shown(b), 0);
    }

    void rewardPicturesPileUp()
    {
        QWidget window;
        const QList<QPointF> places{{6120, 1800}, {6120, 1200}, {7560, 1800}, {6120, 2280}, {7560, 2280}, {7560, 1200}};
        const auto p = rb::makeRewardPictures(&window, QStringLiteral("imgprima"), places, {5, 7, 2, 6, 10, 8});
        QCOMPARE(p.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(p[i]->objectName(), QStringLiteral("imgprima(%1)").arg(i));
            QCOMPARE(p[i]->geometry(), rb::twRect(places[i].x(), places[i].y(), 480, 480));
            QVERIFY(!p[i]->picture().isNull());
            QCOMPARE(p[i]->picture().size(), QSize(32, 32));
            QVERIFY(!p[i]->isVisibleTo(&window));
        }
        auto shown = [&] {
            QString s;
            for (rb::Picture *pic : p)
                s += pic->isVisibleTo(&window) ? QLatin1Char('X') : QLatin1Char('-');
            return s;
        };
        // Draws of 3, 3, 1, 5, 2, 4: the same draw twice shows one picture.
        rbtest::ScriptedDraws draws({rb::rnd::forRange(3, 5, 1), rb::rnd::forRange(3, 5, 1),
                                     rb::rnd::forRange(1, 5, 1), rb::rnd::forRange(5, 5, 1),
                                     rb::rnd::forRange(2, 5, 1), rb::rnd::forRange(4, 5, 1), 0.999999});
        QCOMPARE(rb::toonbeloning(p), 3);
        QCOMPARE(shown(), QStringLiteral("--X---"));
        QCOMPARE(rb::toonbeloning(p), 3);
        QCOMPARE(shown(), QStringLiteral("--X---"));
        rb::toonbeloning(p);
        rb::toonbeloning(p);
        QCOMPARE(shown(), QStringLiteral("X-X-X-"));
        rb::toonbeloning(p);
        rb::toonbeloning(p);
        QCOMPARE(shown(), QStringLiteral("XXXXX-"));
        QCOMPARE(rb::toonbeloning(p), 5); // the highest draw still names picture 4
        QCOMPARE(shown(), QStringLiteral("XXXXX-"));
        rb::verbergbeloningen(p);
        QCOMPARE(shown(), QStringLiteral("------"));
        rb::verbergbeloningen(p); // nothing shown: nothing changes
        QCOMPARE(shown(), QStringLiteral("------"));
    }
};

REKENBORD_TEST_MAIN(TestRewards)
#include "tst_rewards.moc"
