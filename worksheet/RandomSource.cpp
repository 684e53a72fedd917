// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/RandomSource.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace worksheet {

// Draws integers below n either from a Mersenne Twister, discarding the raw values that would
// favour some results, or from a fixed list that throws when an entry does not fit the request.
std::uint32_t clockSeed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the upper half into the lower, so the bits cut off by the cast still affect the seed.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

SeededRandom SeededRandom::fromClock() { return SeededRandom(clockSeed()); }

int SeededRandom::random(int n)
{
    if (n <= 0)
        return 0;
    const auto range = static_cast<std::uint32_t>(n);
    // Reject the top partial block so that every value is equally likely.
    const std::uint32_t limit = 0xFFFFFFFFu - (0xFFFFFFFFu % range + 1) % range;
    // For n = 10 the limit is 4294967289: the six raw values above it are drawn again.
    std::uint32_t v;
    do {
        v = static_cast<std::uint32_t>(engine_());
    } while (v > limit);
    return static_cast<int>(v % range);
}

int ScriptedRandom::random(int n)
{
    if (next_ >= values_.size())
        throw std::logic_error("scripted random values ran out at Random(" + std::to_string(n) + ")");
    const int v = values_[next_++];
    // Random(0) still uses up an entry, which must be 0, whereas SeededRandom leaves its engine
    // untouched there.
    if (n <= 0 ? v != 0 : (v < 0 || v >= n))
        throw std::logic_error("scripted value " + std::to_string(v) + " is outside Random(" +
                               std::to_string(n) + ")");
    return v;
}

}  // namespace worksheet
