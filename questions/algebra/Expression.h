// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An equation as it is written: each side a tree of sums, products, stacked fractions and
// brackets over numbers and the one letter. The typed equation is one such tree, and so is every
// row of its worked solution; the sheet draws the trees and the JSON record prints them back in
// the reader's own syntax. Values are exact rationals.

#include "questions/algebra/Rational.h"

#include <functional>
#include <string>
#include <vector>

namespace questions {

struct Expr {
    enum class Kind { Number, Letter, Sum, Product, Fraction, Group };
    // The three levels of brackets textbooks print, innermost first: ( ), [ ], { }.
    enum class Bracket { Round, Square, Brace };
    Kind kind = Kind::Number;
    // Number: its value, never negative (signs belong to sums) except under a fraction bar,
    // -6x/-3. `places` are the decimal places
    // it is written with (0 for a whole number or a stacked fraction); `percent` writes it as a
    // percentage (value 0.25 written "25%"); `mixed` as a mixed number (value 3/2 written
    // "1又1/2", on the sheet a whole 1 before a stacked 1/2).
    Rational value;
    int places = 0;
    bool percent = false;
    bool mixed = false;
    Bracket bracket = Bracket::Round;  // Group
    std::vector<Expr> items;    // Sum: terms; Product: factors; Fraction: numerator, denominator; Group: inside
    std::vector<int> signs;     // Sum: +1 or -1 before each term (the first term's - is a leading minus)

    static Expr number(const Rational& v, int places = 0, bool percent = false);
    static Expr letter();
    static Expr sum();
    static Expr product(std::vector<Expr> factors);
    static Expr fraction(Expr numerator, Expr denominator);
    static Expr group(Expr inside, Bracket bracket = Bracket::Round);
    void add(int sign, Expr term);
};

struct Equation {
    Expr left;   // a Sum
    Expr right;  // a Sum
};

// a x + b.
struct Linear {
    Rational a;
    Rational b;
};

// The value of an expression as a x + b. Throws RationalOverflow past 64 bits; a product of two
// factors with the letter, or a letter in a denominator, is not linear and gives `ok` false.
Linear linearOf(const Expr& e, bool* ok);
// The value of an expression of numbers only, 3 × 5 or (1 + 20%).
Rational valueOf(const Expr& e);

// A number as the rows write it: 25%, 0.75, 12 (a value without decimal places as a fraction, 3/4),
// 1又1/2.
std::string numberText(const Expr& number);
// A bracket's two sides as written: "(" and ")", "[" and "]", "{" and "}".
const char* openingText(Expr::Bracket bracket);
const char* closingText(Expr::Bracket bracket);

// Written in the reader's syntax with the letter `v`: "3(x + 1) - 2(x - 1) = 6", "(x + 1)/2",
// "3/4 x", "x = -11/10". readEquation reads it back.
std::string exprText(const Expr& e, const std::string& v);
// A sum's terms each written by `term`, with their signs between them: "-a + b - c", "0" for none.
std::string sumText(const Expr& sum, const std::function<std::string(const Expr&)>& term);
std::string equationText(const Equation& eq, const std::string& v);

// Whether anything in the expression is written with a denominator: a stacked fraction, a
// decimal or a percentage.
bool hasDenominator(const Expr& e);
// Whether it holds a bracket.
bool hasGroup(const Expr& e);
// Whether a node of `kind` stands anywhere in the tree, `e` itself included.
bool contains(const Expr& e, Expr::Kind kind);
// Whether a node `match` holds for stands anywhere in the tree, `e` itself included.
template <typename Match>
bool anyNode(const Expr& e, const Match& match)
{
    if (match(e))
        return true;
    for (const Expr& i : e.items)
        if (anyNode(i, match))
            return true;
    return false;
}

// A number written over a fraction bar: not whole, with no decimal places and not a percentage
// (3/4, 1又1/2; never 0.75 or 75%).
bool stackedNumber(const Expr& e);
// A node drawn with a fraction bar: a stacked fraction or a stacked number.
bool drawnStacked(const Expr& e);
// A number written as a decimal or a percentage: 0.75, 75%.
bool decimalNumber(const Expr& e);

}  // namespace questions
