// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rational.h"

#include <cctype>

namespace testsupport {

// Converts between decimal text and reduced fractions in integers alone, so nothing is rounded.
// Parsing gathers the digits over a power of ten and the constructor reduces them: "-0.25" is
// -25/100, then -1/4.
std::optional<Rational> Rational::parseDecimal(const std::string& text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    std::int64_t num = 0, den = 1;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        digits = true;
        num = num * 10 + (c - '0');
        if (point)
            den *= 10;
    }
    // Turns away "", "-" and "5.", while ".5" passes as 1/2.
    if (!digits || (point && text.back() == '.'))
        return std::nullopt;
    return Rational(negative ? -num : num, den);
}

std::optional<std::string> Rational::decimalText() const
{
    std::int64_t d = den;
    int places = 0;
    // A ten takes a 2 and a 5 in one place: 20 leaves 2, then 1, so two places.
    while (d % 10 == 0) { d /= 10; ++places; }
    while (d % 2 == 0) { d /= 2; ++places; }
    while (d % 5 == 0) { d /= 5; ++places; }
    // Another prime factor is left, as in 1/3, so the decimal has no end.
    if (d != 1)
        return std::nullopt;
    std::int64_t scale = 1;
    for (int k = 0; k < places; ++k)
        scale *= 10;
    const std::int64_t scaled = num * (scale / den);
    // The sign is written apart, as -1/4 has a whole part of 0.
    const std::int64_t whole = (scaled < 0 ? -scaled : scaled) / scale;
    std::int64_t frac = (scaled < 0 ? -scaled : scaled) % scale;
    std::string out = scaled < 0 ? "-" : "";
    out += std::to_string(whole);
    if (places > 0) {
        std::string f = std::to_string(frac);
        // Restores leading zeros: 1/25 has frac 4 and two places, giving "04".
        f.insert(0, static_cast<std::size_t>(places) - f.size(), '0');
        while (!f.empty() && f.back() == '0')
            f.pop_back();
        if (!f.empty())
            out += '.' + f;
    }
    return out;
}

std::vector<std::pair<int, int>> coprimePairs()
{
    std::vector<std::pair<int, int>> pairs;
    // For c = 4 only (3, 4) stays, since 2 divides 4.
    for (int c = 3; c <= 12; ++c)
        for (int b = 2; b < c; ++b)
            if (std::gcd(b, c) == 1)
                pairs.emplace_back(b, c);
    return pairs;
}

}  // namespace testsupport
