/*
 * Holds the program's single random source in a function-local unique_ptr that starts as an
 * entropy-seeded 64-bit Mersenne Twister. The rnd helpers all draw through it, and install swaps
 * in another source, such as a ScriptedRandom of fixed values, and hands back the old one.
 */
#include "common/rules/random.h"

#include "common/rules/numbers.h"

#include <algorithm>
#include <cmath>

namespace rb {

EntropyRandom::EntropyRandom()
{
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    m_engine.seed(seq);
}

// Shifting out 11 of the 64 bits leaves 53, and scaling by 2^-53 gives a multiple of 2^-53 below
// 1.
double EntropyRandom::next()
{
    // 53 random bits into [0, 1).
    return static_cast<double>(m_engine() >> 11) * (1.0 / 9007199254740992.0);
}

ScriptedRandom::ScriptedRandom(QList<double> values, double fallback)
    : m_values(std::move(values)), m_fallback(fallback)
{
}

void ScriptedRandom::push(std::initializer_list<double> values)
{
    for (double v : values)
        m_values.append(v);
}

double ScriptedRandom::next()
{
    double v = m_pos < m_values.size() ? m_values.at(m_pos++) : m_fallback;
    // Keep the contract of a uniform source even for a careless script.
    if (!(v >= 0.0))
        v = 0.0;
    if (v >= 1.0)
        v = std::nextafter(1.0, 0.0);
    return v;
}

namespace rnd {

namespace {
std::unique_ptr<RandomSource> &current()
{
    static std::unique_ptr<RandomSource> s = std::make_unique<EntropyRandom>();
    return s;
}
} // namespace

RandomSource &source() { return *current(); }

double value() { return current()->next(); }

void randomize() {}

int range(int count, int low) { return static_cast<int>(std::floor(count * value() + low)); }

int rounded(int n) { return num::roundToInt(n * value()); }

double forRange(int wanted, int count, int low)
{
    if (count <= 0)
        return 0.0;
    // For range(6, 1) and wanted 4: (4 - 1 + 0.5) / 6 = 0.5833, and floor(6 * 0.5833 + 1) = 4. The
    // clamp pulls wanted values outside the range to the nearest end.
    return std::clamp((wanted - low + 0.5) / count, 0.0, std::nextafter(1.0, 0.0));
}

std::unique_ptr<RandomSource> install(std::unique_ptr<RandomSource> source)
{
    std::unique_ptr<RandomSource> previous = std::move(current());
    // A null argument is replaced, so the current pointer is never null.
    current() = source ? std::move(source) : std::make_unique<EntropyRandom>();
    return previous;
}

} // namespace rnd
} // namespace rb
