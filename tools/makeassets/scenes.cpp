/*
 * Looks up a scene by the entry's single positional name in a fixed table and calls its drawing
 * function with the entry's size and arguments, throwing AssetError for a missing, extra or
 * unknown name. Also holds helpers the scenes share: starting an antialiased painter, placing
 * emoji art on whole pixels, and a small deterministic random generator.
 */
#include "scenes.h"

#include "imageutil.h"

#include <cmath>

namespace {

struct SceneInfo {
    const char *name;
    SceneFunction draw;
};

const SceneInfo kScenes[] = {
    {"badge", sceneBadge},
    {"chalkboard", sceneChalkboard},
    {"field", sceneField},
    {"shuttle", sceneShuttle},
    {"stopsign", sceneStopSign},
    {"velm", sceneVelm},
    {"pointer", scenePointer},
    {"childrow", sceneChildRow},
    {"trafficlight", sceneTrafficLight},
    {"chipper", sceneChipper},
    {"pencil", scenePencil},
    {"sign", sceneSign},
    {"paw", scenePaw},
    {"toadstools", sceneToadstools},
    {"pointingboard", scenePointingBoard},
    {"apples", sceneApples},
    {"bridgesign", sceneBridgeSign},
    {"calendar", sceneCalendar},
    {"eye", sceneEye},
    {"numberpicture", sceneNumberPicture},
    {"ornament", sceneOrnament},
    {"hummingbird", sceneHummingbird},
};

} // namespace

QImage renderScene(const Entry &entry)
{
    const QStringList &pos = entry.args.positional();
    if (pos.isEmpty())
        throw AssetError("scene needs a name");
    if (pos.size() > 1)
        throw AssetError("scene takes key=value options after its name, not '" + pos[1].toStdString() + "'");
    // A linear scan with exact comparison; the first matching row wins.
    for (const SceneInfo &s : kScenes)
        if (pos.first() == QLatin1String(s.name))
            return s.draw(entry.size, entry.args);
    throw AssetError("unknown scene " + pos.first().toStdString());
}

void beginPainting(QPainter &p, QImage &img)
{
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

void drawEmoji(QPainter &p, const QImage &art, const QRectF &area)
{
    // Rounds the area inward to whole pixels: area x from 2.3 to 17.8 gives left 3 and width 17 -
    // 3 = 14.
    const QRect whole(int(std::ceil(area.left())), int(std::ceil(area.top())),
                      int(std::floor(area.right())) - int(std::ceil(area.left())),
                      int(std::floor(area.bottom())) - int(std::ceil(area.top())));
    const QRect target = fitRect(art.size(), whole);
    p.drawImage(target.topLeft(), resample(art, target.size()));
}

double Dice::next()
{
    // xorshift32
    m_state ^= m_state << 13;
    // A nonzero state stays nonzero, which is why the constructor turns seed 0 into 1.
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // The top 24 bits over 2^24 give a value in [0, 1) that a double holds exactly.
    return (m_state >> 8) / double(1u << 24);
}
