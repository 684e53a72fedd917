// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/algebra/Rational.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace questions {

namespace {

// 128 bits hold any product of two 64-bit parts.
__extension__ typedef __int128 Wide;

std::int64_t checked(Wide v)
{
    // The most negative 64-bit value is left out so that every value can be negated.
    if (v > std::numeric_limits<std::int64_t>::max() || v < -std::numeric_limits<std::int64_t>::max())
        throw RationalOverflow{};
    return static_cast<std::int64_t>(v);
}

Wide gcd128(Wide a, Wide b)
{
    // Signs are dropped so the result is never negative. With a = 0 the result is b, which makes
    // reduced turn 0/12 into 0/1.
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// n / d in lowest terms from 128-bit parts.
Rational reduced(Wide n, Wide d)
{
    // Dividing by a zero Rational ends up here, since its numerator becomes d, and throws the same
    // type as an overflow.
    if (d == 0)
        throw RationalOverflow{};
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // Reducing comes before the range check, so a product too big for 64 bits still passes when
    // its lowest terms fit.
    const Wide g = gcd128(n, d);
    if (g > 1) {
        n /= g;
        d /= g;
    }
    return Rational(checked(n), checked(d));
}

}  // namespace

Rational::Rational(std::int64_t n, std::int64_t d)
{
    if (d == 0)
        throw RationalOverflow{};
    // Widened before the sign change, because the most negative 64-bit value has no 64-bit
    // negation.
    Wide nn = n, dd = d;
    if (dd < 0) {
        nn = -nn;
        dd = -dd;
    }
    const Wide g = gcd128(nn, dd);
    if (g > 1) {
        nn /= g;
        dd /= g;
    }
    num_ = checked(nn);
    den_ = checked(dd);
}

std::int64_t Rational::negated(std::int64_t v) { return checked(-static_cast<Wide>(v)); }

Rational operator+(const Rational& a, const Rational& b)
{
    return reduced(static_cast<Wide>(a.num_) * b.den_ + static_cast<Wide>(b.num_) * a.den_,
                   static_cast<Wide>(a.den_) * b.den_);
}

Rational operator-(const Rational& a, const Rational& b) { return a + (-b); }

Rational operator*(const Rational& a, const Rational& b)
{
    return reduced(static_cast<Wide>(a.num_) * b.num_, static_cast<Wide>(a.den_) * b.den_);
}

Rational operator/(const Rational& a, const Rational& b)
{
    // A negative b makes the denominator negative here; reduced moves the sign to the numerator.
    return reduced(static_cast<Wide>(a.num_) * b.den_, static_cast<Wide>(a.den_) * b.num_);
}

int Rational::decimalPlaces() const
{
    // Each decimal place supplies one factor 2 and one factor 5, so the larger count decides: 40 =
    // 2·2·2·5 needs 3 places. Any other factor left over, as in 1/3, means no terminating decimal.
    std::int64_t d = den_;
    int twos = 0, fives = 0;
    while (d % 2 == 0) {
        d /= 2;
        ++twos;
    }
    while (d % 5 == 0) {
        d /= 5;
        ++fives;
    }
    return d == 1 ? std::max(twos, fives) : -1;
}

std::string Rational::text() const
{
    return den_ == 1 ? std::to_string(num_) : std::to_string(num_) + '/' + std::to_string(den_);
}

std::string Rational::decimalText(int maxPlaces) const
{
    const int places = decimalPlaces();
    if (places < 0 || places > maxPlaces)
        return std::string();
    if (places == 0)
        return std::to_string(num_);
    std::int64_t scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    // The division is exact because den_ divides 10^places: -1/8 has scale 1000 and gives -125.
    const std::int64_t scaled = checked(static_cast<Wide>(num_) * (scale / den_));
    // Split without the sign, which a whole part of 0 would lose: -125 becomes 0 and 125, and the
    // minus is put back at the end.
    const std::int64_t whole = (scaled < 0 ? -scaled : scaled) / scale;
    const std::int64_t part = (scaled < 0 ? -scaled : scaled) % scale;
    std::string digits = std::to_string(part);
    // Restores leading zeros: 1/20 has 2 places and part 5, so the digits become 05.
    digits.insert(0, static_cast<std::size_t>(places) - digits.size(), '0');
    const std::string out = std::to_string(whole) + '.' + digits;
    return scaled < 0 ? '-' + out : out;
}

std::int64_t lcmOf(std::int64_t a, std::int64_t b)
{
    // Dividing first keeps the intermediate small: 4 and 6 give 4 / 2 * 6 = 12.
    return checked(static_cast<Wide>(a) / std::gcd(a, b) * b);
}

}  // namespace questions
