#pragma once
// Test support: scripted random draws without a program. While a
// ScriptedDraws lives, every draw of the program takes the next value of its
// script (see rb::ScriptedRandom); the random source before it comes back
// when it ends. With a running program, ProgramFixture::script does this.

#include "common/rules/random.h"

#include <memory>

namespace rbtest {

class ScriptedDraws
{
public:
    explicit ScriptedDraws(QList<double> values)
        : m_previous(rb::rnd::install(std::make_unique<rb::ScriptedRandom>(std::move(values))))
    {
    }
    ~ScriptedDraws() { rb::rnd::install(std::move(m_previous)); }
    ScriptedDraws(const ScriptedDraws &) = delete;
    ScriptedDraws &operator=(const ScriptedDraws &) = delete;

private:
    std::unique_ptr<rb::RandomSource> m_previous;
};

} // namespace rbtest
