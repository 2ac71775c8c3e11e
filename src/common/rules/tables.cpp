/*
 * Marks every product i × j, with i and j in 0..10, in a 101-entry table built on first use. The
 * rising lists of products and of non-products are derived from that table, each built once on
 * first use.
 */
#include "common/rules/tables.h"

#include <array>

namespace rb::tafels {

namespace {
std::array<bool, 101> productMap()
{
    std::array<bool, 101> m{};
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j)
            m[static_cast<std::size_t>(i * j)] = true;
    return m;
}
const std::array<bool, 101> &products()
{
    static const std::array<bool, 101> m = productMap();
    return m;
}
QList<int> numbersWhere(bool product)
{
    QList<int> l;
    for (int n = 0; n <= 100; ++n)
        if (products()[static_cast<std::size_t>(n)] == product)
            l.append(n);
    return l;
}
} // namespace

const QList<int> &tafelproducten()
{
    static const QList<int> l = numbersWhere(true);
    return l;
}

const QList<int> &nietproducten()
{
    static const QList<int> l = numbersWhere(false);
    return l;
}

// The range test comes before the lookup, so any int outside 0..100 gives false.
bool isTafelproduct(int n) { return n >= 0 && n <= 100 && products()[static_cast<std::size_t>(n)]; }

} // namespace rb::tafels
