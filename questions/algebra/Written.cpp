// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/algebra/Written.h"

#include <algorithm>

namespace questions {

// Writes numbers, letters and whole questions as text from integers alone, so no rounding enters.
// typedEquation visits the values with a TextOf, which works out the right side from the stored
// answer or multiple where it isn't stored itself, and gets its letter and decimals from
// letterText and decimalOfHundredths.
std::string decimalOfHundredths(long long hundredths)
{
    // The magnitude as unsigned, so that the most negative value has one too.
    const unsigned long long magnitude =
        hundredths < 0 ? 0ull - static_cast<unsigned long long>(hundredths) : static_cast<unsigned long long>(hundredths);
    // The sign is written apart because the whole part may be 0: −10 gives "-", "0", then ".1".
    std::string text = hundredths < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    const unsigned long long cents = magnitude % 100;
    if (cents != 0) {
        text += '.';
        // The tenths digit stays even when 0, so 7 ends in ".07"; a zero in the hundredths is
        // dropped, so 30 ends in ".3".
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0)
            text += static_cast<char>('0' + cents % 10);
    }
    return text;
}

std::string letterText(int position)
{
    // Less one for the string's closing null, which leaves 24 letters; position 0 is held to "a"
    // and 30 to "z".
    constexpr int count = static_cast<int>(sizeof kLetters) - 1;
    return std::string(1, kLetters[std::clamp(position, 1, count) - 1]);
}

namespace {

std::string n(long long v) { return std::to_string(v); }

struct TextOf {
    std::string operator()(const PercentTimesValues& v) const
    {
        // A whole answer times a percentage is already in hundredths: a = 7, p = 30 gives 210,
        // written "2.1". Widening comes before the product so that it can't overflow int.
        return letterText(v.letter) + " × " + n(v.p) + "% = " + decimalOfHundredths(static_cast<long long>(v.a) * v.p);
    }
    std::string operator()(const ConstantTermValues& v) const
    {
        const bool percent = type == 2 || type == 3;
        const int sign = type == 2 || type == 4 ? +1 : -1;
        const std::string coefficient =
            percent ? letterText(v.letter) + " × " + n(v.p) + '%' : decimalOfHundredths(v.p) + letterText(v.letter);
        // All in hundredths: type 2 with p = 30, c = 50, a = 7 gives 210 + 50 = 260, so "x × 30% +
        // 0.5 = 2.6"; type 4 starts "0.3x" instead.
        return coefficient + (sign > 0 ? " + " : " - ") + decimalOfHundredths(v.c) + " = " +
               decimalOfHundredths(static_cast<long long>(v.a) * v.p + sign * static_cast<long long>(v.c));
    }
    std::string operator()(const FractionValues& v) const
    {
        return n(v.b) + '/' + n(v.m) + ' ' + letterText(v.letter) + " = " + n(static_cast<long long>(v.t) * v.b);
    }
    std::string operator()(const FractionConstantValues& v) const
    {
        const int sign = type == 7 ? +1 : -1;
        // With b = 3, m = 5, t = 4, n = 2, type 7 gives 4 × 3 + 2: "3/5 x + 2 = 14".
        return n(v.b) + '/' + n(v.m) + ' ' + letterText(v.letter) + (sign > 0 ? " + " : " - ") + n(v.n) + " = " +
               n(static_cast<long long>(v.t) * v.b + sign * static_cast<long long>(v.n));
    }
    std::string operator()(const OverDivisorValues& v) const
    {
        return '(' + letterText(v.letter) + (type == 9 ? " + " : " - ") + n(v.n1) + ")/" + n(v.r) + " = " + n(v.n2);
    }
    std::string operator()(const BracketValues& v) const
    {
        return n(v.b) + '/' + n(v.m) + " (" + letterText(v.letter) + (type == 11 ? " + " : " - ") + n(v.c) +
               ") = " + n(static_cast<long long>(v.k) * v.b);
    }
    // Needed because types that differ only in sign or in percent against decimal share one
    // struct.
    int type;
};

}  // namespace

// The alternative held picks the overload, not `type`, so the two must belong together.
std::string typedEquation(int type, const TypeValues& values) { return std::visit(TextOf{type}, values); }

}  // namespace questions
