// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of the twelve question types: the letter and the numbers a worked solution is drawn
// with. Decimals are held as whole numbers of hundredths, so every number written is exact.
//
// `letter` is the variable's 1-based position in the letter alphabet (vvPosition, 1..24).

#include <variant>

namespace questions {

// Q01: v × p% = d, with d = a p / 100.
struct PercentTimesValues {
    int letter = 1;
    int p = 0;  // the percentage, a whole number: 30 for 30%
    int a = 0;  // the answer
    bool operator==(const PercentTimesValues& o) const { return letter == o.letter && p == o.p && a == o.a; }
};

// Q02 to Q05: p v ± c = s, the coefficient p% (Q02, Q03) or the decimal p / 100 (Q04, Q05),
// with s = a p ± c in hundredths.
struct ConstantTermValues {
    int letter = 1;
    int p = 0;  // the coefficient in hundredths: the percentage of Q02 and Q03
    int c = 0;  // the constant in hundredths, always more than 0
    int a = 0;  // the answer
    bool operator==(const ConstantTermValues& o) const
    {
        return letter == o.letter && p == o.p && c == o.c && a == o.a;
    }
};

// Q06: b/m v = d, with d = t b and the answer t m.
struct FractionValues {
    int letter = 1;
    int b = 0;  // the numerator
    int m = 0;  // the denominator
    int t = 0;  // the multiple: d = t b
    bool operator==(const FractionValues& o) const { return letter == o.letter && b == o.b && m == o.m && t == o.t; }
};

// Q07 and Q08: b/m v ± n = e, with t b ± n = e and the answer t m.
struct FractionConstantValues {
    int letter = 1;
    int b = 0;
    int m = 0;
    int t = 0;
    int n = 0;  // the constant, more than 0
    bool operator==(const FractionConstantValues& o) const
    {
        return letter == o.letter && b == o.b && m == o.m && t == o.t && n == o.n;
    }
};

// Q09 and Q10: (v ± n1) / r = n2, the answer n2 r ∓ n1.
struct OverDivisorValues {
    int letter = 1;
    int r = 0;   // the divisor
    int n1 = 0;  // the constant beside the letter, more than 0
    int n2 = 0;  // the right side
    bool operator==(const OverDivisorValues& o) const
    {
        return letter == o.letter && r == o.r && n1 == o.n1 && n2 == o.n2;
    }
};

// Q11 and Q12: b/m (v ± c) = t, with t = k b; the bracket's content is k m.
struct BracketValues {
    int letter = 1;
    int b = 0;
    int m = 0;
    int c = 0;  // the constant in the bracket, more than 0
    int k = 0;
    bool operator==(const BracketValues& o) const
    {
        return letter == o.letter && b == o.b && m == o.m && c == o.c && k == o.k;
    }
};

// The values of one of the twelve types.
using TypeValues = std::variant<PercentTimesValues, ConstantTermValues, FractionValues, FractionConstantValues,
                                OverDivisorValues, BracketValues>;

// The type number of a general question: after the twelve captions, on no button.
constexpr int kGeneralType = 13;

// The longest equation read, in UTF-16 units; anything longer is refused before it is looked at.
constexpr int kMaxEquationLength = 120;

// The letters a question may use, in the order of vvPosition (l and o look like 1 and 0).
inline constexpr char kLetters[] = "abcdefghijkmnpqrstuvwxyz";

}  // namespace questions
