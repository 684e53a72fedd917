// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Exact rational numbers for checking the mathematics of a worked solution, independent of the
// program's own arithmetic.

#include <cstdint>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct Rational {
    std::int64_t num = 0;
    std::int64_t den = 1;

    Rational() = default;
    Rational(std::int64_t n, std::int64_t d = 1) : num(n), den(d) { normalise(); }

    void normalise()
    {
        if (den < 0) {
            num = -num;
            den = -den;
        }
        const std::int64_t g = std::gcd(num < 0 ? -num : num, den);
        if (g > 1) {
            num /= g;
            den /= g;
        }
    }

    friend Rational operator+(Rational a, Rational b) { return {a.num * b.den + b.num * a.den, a.den * b.den}; }
    friend Rational operator-(Rational a, Rational b) { return {a.num * b.den - b.num * a.den, a.den * b.den}; }
    friend Rational operator*(Rational a, Rational b) { return {a.num * b.num, a.den * b.den}; }
    friend Rational operator/(Rational a, Rational b) { return {a.num * b.den, a.den * b.num}; }
    friend bool operator==(Rational a, Rational b) { return a.num == b.num && a.den == b.den; }
    friend bool operator!=(Rational a, Rational b) { return !(a == b); }
    friend std::ostream& operator<<(std::ostream& os, Rational r) { return os << r.num << '/' << r.den; }

    // The exact value of a plain decimal text such as "-0.25", "17" or "4.1"; nothing for any
    // other text (a long expansion still parses, so compare the result with what is expected).
    static std::optional<Rational> parseDecimal(const std::string& text);

    // The shortest decimal text of this value, when it has a finite one ("2.1", "-3", "0.04").
    std::optional<std::string> decimalText() const;
};

// The fractions b / c the fraction question types draw their coefficients from: b and c
// coprime, 2 <= b < c <= 12, in order of c, then b.
std::vector<std::pair<int, int>> coprimePairs();

}  // namespace testsupport
