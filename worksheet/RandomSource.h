// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where question routines get their random numbers. The program uses one generator seeded
// from the clock at start-up, the renderer a seeded one, tests a script of values.

#include <cstdint>
#include <random>
#include <vector>

namespace worksheet {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer from 0 to n - 1; 0 when n <= 0.
    virtual int random(int n) = 0;
};

// A seed from the clock, different from one start to the next.
std::uint32_t clockSeed();

// Mersenne Twister with exact rejection sampling, so a seed gives the same draws everywhere.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    static SeededRandom fromClock();
    int random(int n) override;

private:
    std::mt19937 engine_;
};

// Hands out the given values in order; for drawing known questions in tests.
// Throws std::logic_error when a value is out of range or the script has run out.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}
    int random(int n) override;
    std::size_t used() const { return next_; }
    bool exhausted() const { return next_ == values_.size(); }

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};

}  // namespace worksheet
