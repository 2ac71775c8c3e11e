#pragma once
// The program's pictures, compiled in from assets/ and named by family and
// member: picture("imgbordknop", "cmdsplits") is :/imgbordknop/cmdsplits.png.
// A decoded picture is shared by every control that shows it.

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace rb {

QPixmap picture(const QString &family, const QString &member);
QPixmap picture(const QString &path); // "imgbordknop/cmdsplits"
// Lets go of every decoded picture that no control holds any more (those of
// hidden windows); the next picture() decodes it again, which takes a copy
// of its ready pixels.
void releaseUnusedPictures();
// True while the picture is decoded and held.
bool pictureDecoded(const QString &path);
bool pictureExists(const QString &path);

// A reward picture of the imgverrassing family: set 'A' or 'C', member 1..20
// (imgverrassing/imgverrassingA07).
QPixmap verrassing(char set, int member);

// Every picture that a window asked for and that is not in the resources.
QStringList missingPictures();
QStringList &missingPictureList();

} // namespace rb
