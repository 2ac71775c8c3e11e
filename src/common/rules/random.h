#pragma once
// The one source of random numbers of the program.
//
// Every exercise draws uniform values in [0, 1) from here and scales them.
// Tests replace the source with a script of values (see ScriptedRandom) so
// that a whole exercise series can be driven with known draws.

#include <QList>
#include <memory>
#include <random>

namespace rb {

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A uniform value in [0, 1).
    virtual double next() = 0;
};

// The program's own source: seeded once per run from the system's entropy
// source; never reseeded, so no two draws of a run repeat a sequence.
class EntropyRandom : public RandomSource
{
public:
    EntropyRandom();
    double next() override;

private:
    std::mt19937_64 m_engine;
};

// A source that returns the given values in order; when the script runs
// out it falls back to the given default (0 unless set).
class ScriptedRandom : public RandomSource
{
public:
    explicit ScriptedRandom(QList<double> values = {}, double fallback = 0.0);
    double next() override;
    void push(double value) { m_values.append(value); }
    void push(std::initializer_list<double> values);
    int remaining() const { return static_cast<int>(m_values.size()) - m_pos; }
    int used() const { return m_pos; }

private:
    QList<double> m_values;
    int m_pos = 0;
    double m_fallback;
};

namespace rnd {

// A uniform value in [0, 1) from the current source.
double value();

// "Reseed from the clock": the exercises ask for it at each start. The
// source is seeded once per run, so this keeps the sequence going.
void randomize();

// Cut-off scaling: floor(count * value + low), so low .. low + count - 1.
int range(int count, int low);

// Rounding scaling: round(n * value) with halves to even, so 0 .. n with the
// two end values half as likely.
int rounded(int n);

// The value a draw must have for range(count, low) to give `wanted`; for
// scripting tests. Lies in the middle of the wanted value's interval.
double forRange(int wanted, int count, int low);

// Installs a source (takes ownership); returns the previous one. Passing
// nullptr restores the program's own entropy source.
std::unique_ptr<RandomSource> install(std::unique_ptr<RandomSource> source);

// The current source.
RandomSource &source();

} // namespace rnd
} // namespace rb
