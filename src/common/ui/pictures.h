#pragma once
// The program's pictures, compiled in from assets/ and named by family and
// member: picture("imgbordknop", "cmdsplits") is :/imgbordknop/cmdsplits.png.
// Each picture is decoded once and then shared.

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace rb {

QPixmap picture(const QString &family, const QString &member);
QPixmap picture(const QString &path); // "imgbordknop/cmdsplits"
bool pictureExists(const QString &path);

// A reward picture of the imgverrassing family: set 'A' or 'C', member 1..20
// (imgverrassing/imgverrassingA07).
QPixmap verrassing(char set, int member);

// Every picture that a window asked for and that is not in the resources.
QStringList missingPictures();
QStringList &missingPictureList();

} // namespace rb
