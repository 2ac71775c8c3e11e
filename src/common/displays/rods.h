#pragma once
// The colours of the Cuisenaire rods: a rod of value 1 to 10 is white, red,
// light green, purple, yellow, dark green, black, brown, blue or orange,
// and digits written on it are black on 1, 3 and 5 and white on the others.
//
// The white rod takes the window-background colour wherever a rod is drawn
// (the rods and a label that shows the rod's value); the multiples of 1
// coloured on a hundred field are pure white.

#include <QColor>
#include <optional>

namespace rb::staaf {

struct Kleur
{
    QColor back; // the rod's surface
    QColor text; // digits written on it
};

// The rod of value t (1..10); nothing for any other value.
std::optional<Kleur> kleur(int t);

// The colour of the multiples of t on a hundred field: the rod's colour,
// except pure white for t = 1.
std::optional<Kleur> veldkleur(int t);

} // namespace rb::staaf
