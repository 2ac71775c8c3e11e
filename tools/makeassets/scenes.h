// Pictures drawn with QPainter. To add one: write a function with the
// SceneFunction signature in a scene_*.cpp file, declare it below and add it
// to the table in scenes.cpp.
#pragma once

#include "manifest.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

using SceneFunction = QImage (*)(QSize size, const Args &args);

QImage renderScene(const Entry &entry);

// The scenes.
QImage sceneBadge(QSize size, const Args &args);
QImage sceneChalkboard(QSize size, const Args &args);
QImage sceneField(QSize size, const Args &args);
QImage sceneShuttle(QSize size, const Args &args);
QImage sceneStopSign(QSize size, const Args &args);
QImage sceneVelm(QSize size, const Args &args);
QImage scenePointer(QSize size, const Args &args);
QImage sceneChildRow(QSize size, const Args &args);
QImage sceneTrafficLight(QSize size, const Args &args);
QImage sceneChipper(QSize size, const Args &args);
QImage scenePencil(QSize size, const Args &args);
QImage sceneSign(QSize size, const Args &args);
QImage scenePaw(QSize size, const Args &args);
QImage sceneToadstools(QSize size, const Args &args);
QImage scenePointingBoard(QSize size, const Args &args);
QImage sceneApples(QSize size, const Args &args);
QImage sceneBridgeSign(QSize size, const Args &args);
QImage sceneCalendar(QSize size, const Args &args);
QImage sceneEye(QSize size, const Args &args);
QImage sceneNumberPicture(QSize size, const Args &args);
QImage sceneOrnament(QSize size, const Args &args);
QImage sceneHummingbird(QSize size, const Args &args);

// Helpers for scenes.

// A painter on `img` with antialiasing on.
void beginPainting(QPainter &p, QImage &img);

// Draws emoji art (see emojiArt) scaled to fit `area`, centred, landing on
// whole pixels so small pictures stay sharp.
void drawEmoji(QPainter &p, const QImage &art, const QRectF &area);

// Tiny deterministic random numbers (same picture on every machine).
class Dice {
public:
    explicit Dice(quint32 seed) : m_state(seed ? seed : 1) {}
    double next(); // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    quint32 m_state;
};
