// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact rational numbers for reading and solving a typed equation. Every value is kept in lowest
// terms with a positive denominator; an operation whose result does not fit in 64 bits throws
// RationalOverflow, which the reader turns into a refusal, so no number is ever rounded.

#include <cstdint>
#include <string>

namespace questions {

struct RationalOverflow {};

class Rational {
public:
    Rational() = default;
    Rational(std::int64_t n) : num_(n) {}  // NOLINT: a whole number is a rational
    Rational(std::int64_t n, std::int64_t d);

    std::int64_t num() const { return num_; }
    std::int64_t den() const { return den_; }
    bool isInteger() const { return den_ == 1; }
    bool isZero() const { return num_ == 0; }
    int sign() const { return num_ < 0 ? -1 : num_ > 0 ? 1 : 0; }
    Rational abs() const { return {num_ < 0 ? negated(num_) : num_, den_}; }

    friend Rational operator+(const Rational& a, const Rational& b);
    friend Rational operator-(const Rational& a, const Rational& b);
    friend Rational operator*(const Rational& a, const Rational& b);
    friend Rational operator/(const Rational& a, const Rational& b);  // b must not be 0
    Rational operator-() const { return {negated(num_), den_}; }
    Rational& operator+=(const Rational& o) { return *this = *this + o; }
    Rational& operator*=(const Rational& o) { return *this = *this * o; }
    bool operator==(const Rational& o) const { return num_ == o.num_ && den_ == o.den_; }
    bool operator!=(const Rational& o) const { return !(*this == o); }

    // The decimal places of its shortest decimal, or -1 when it has none (1/3).
    int decimalPlaces() const;
    // "3", "-3/4": the reader's own syntax.
    std::string text() const;
    // "-0.125" for a value with a terminating decimal of at most `maxPlaces` places; empty otherwise.
    std::string decimalText(int maxPlaces) const;

private:
    static std::int64_t negated(std::int64_t v);
    std::int64_t num_ = 0;
    std::int64_t den_ = 1;
};

// Least common multiple of two positive numbers; throws RationalOverflow past 64 bits.
std::int64_t lcmOf(std::int64_t a, std::int64_t b);

}  // namespace questions
