#include "common/displays/rods.h"

#include "common/ui/units.h"

namespace rb::staaf {

namespace {
// Rods 2..10, written blue byte first.
struct Row
{
    std::uint32_t back;
    bool whiteText;
};
constexpr Row kRods[] = {
    {0x000606FF, true},  // 2 red
    {0x002BFF2B, false}, // 3 light green
    {0x00F400F4, true},  // 4 purple
    {0x0000F9F9, false}, // 5 yellow
    {0x00356A00, true},  // 6 dark green
    {0x00000000, true},  // 7 black
    {0x003C3C77, true},  // 8 brown
    {0x00FF2D2D, true},  // 9 blue
    {0x000080FF, true},  // 10 orange
};
} // namespace

std::optional<Kleur> kleur(int t)
{
    if (t == 1)
        return Kleur{windowBackground(), bgr(0x00000000)};
    if (t < 2 || t > 10)
        return std::nullopt;
    const Row &r = kRods[t - 2];
    return Kleur{bgr(r.back), r.whiteText ? bgr(0x00FFFFFF) : bgr(0x00000000)};
}

std::optional<Kleur> veldkleur(int t)
{
    if (t == 1)
        return Kleur{bgr(0x00FFFFFF), bgr(0x00000000)};
    return kleur(t);
}

} // namespace rb::staaf
