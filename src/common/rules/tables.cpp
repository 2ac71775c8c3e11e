#include "common/rules/tables.h"

#include <array>

namespace rb::tafels {

namespace {
const std::array<bool, 101> &productTable()
{
    static const std::array<bool, 101> table = [] {
        std::array<bool, 101> t{};
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j)
                t[static_cast<size_t>(i * j)] = true;
        return t;
    }();
    return table;
}

QList<int> numbersWhere(bool product)
{
    QList<int> list;
    for (int n = 0; n <= 100; ++n)
        if (productTable()[static_cast<size_t>(n)] == product)
            list.append(n);
    return list;
}
} // namespace

const QList<int> &tafelproducten()
{
    static const QList<int> list = numbersWhere(true);
    return list;
}

const QList<int> &nietproducten()
{
    static const QList<int> list = numbersWhere(false);
    return list;
}

bool isTafelproduct(int n) { return n >= 0 && n <= 100 && productTable()[static_cast<size_t>(n)]; }

} // namespace rb::tafels
