// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/algebra/Expression.h"

namespace questions {

// Places and percent only affect how the number is written; linearOf works from the value alone.
// The mixed flag is not an argument, so a mixed number needs it set on the result.
Expr Expr::number(const Rational& v, int places, bool percent)
{
    Expr e;
    e.kind = Kind::Number;
    e.value = v;
    e.places = places;
    e.percent = percent;
    return e;
}

// The node stores no name for the letter: exprText is given the name, so one tree can be printed
// with another letter.
Expr Expr::letter()
{
    Expr e;
    e.kind = Kind::Letter;
    return e;
}

// Starts without terms; add appends them.
Expr Expr::sum()
{
    Expr e;
    e.kind = Kind::Sum;
    return e;
}

Expr Expr::product(std::vector<Expr> factors)
{
    Expr e;
    e.kind = Kind::Product;
    e.items = std::move(factors);
    return e;
}

// Order matters: linearOf and exprText take items[0] as the numerator and items[1] as the
// denominator.
Expr Expr::fraction(Expr numerator, Expr denominator)
{
    Expr e;
    e.kind = Kind::Fraction;
    e.items.push_back(std::move(numerator));
    e.items.push_back(std::move(denominator));
    return e;
}

Expr Expr::group(Expr inside, Bracket bracket)
{
    Expr e;
    e.kind = Kind::Group;
    e.bracket = bracket;
    e.items.push_back(std::move(inside));
    return e;
}

// Signs and items grow together, so signs[i] belongs to items[i]. Pushing to one without the other
// would break linearOf and sumText, which index both with the same i.
void Expr::add(int sign, Expr term)
{
    signs.push_back(sign);
    items.push_back(std::move(term));
}

// Reduces a tree bottom-up to a·letter + b. The flag is only ever set to false here, so the caller
// must start it at true, and a result is meaningful only if it is still true afterwards.
Linear linearOf(const Expr& e, bool* ok)
{
    switch (e.kind) {
    case Expr::Kind::Number: return {Rational(0), e.value};
    case Expr::Kind::Letter: return {Rational(1), Rational(0)};
    case Expr::Kind::Group: return linearOf(e.items[0], ok);
    case Expr::Kind::Sum: {
        Linear out;
        for (std::size_t i = 0; i < e.items.size(); ++i) {
            const Linear t = linearOf(e.items[i], ok);
            if (e.signs[i] < 0) {
                out.a = out.a - t.a;
                out.b = out.b - t.b;
            } else {
                out.a += t.a;
                out.b += t.b;
            }
        }
        return out;
    }
    case Expr::Kind::Product: {
        // Starts from the constant 1 and multiplies in one factor at a time. For 2(x + 3), {0, 1}
        // becomes {0, 2}, then {0·3 + 2·1, 2·3} = {2, 6}, which is 2x + 6.
        Linear out{Rational(0), Rational(1)};
        for (const Expr& f : e.items) {
            const Linear t = linearOf(f, ok);
            // Two factors that both keep the letter would give a square. The test is on the
            // coefficients, so a factor such as (x - x) counts as a constant.
            if (!out.a.isZero() && !t.a.isZero()) {
                *ok = false;
                return {};
            }
            out = {out.a * t.b + out.b * t.a, out.b * t.b};
        }
        return out;
    }
    case Expr::Kind::Fraction: {
        const Linear n = linearOf(e.items[0], ok);
        const Linear d = linearOf(e.items[1], ok);
        // The divisor must reduce to a nonzero constant, which also keeps the divisions below from
        // dividing by zero.
        if (!d.a.isZero() || d.b.isZero()) {
            *ok = false;
            return {};
        }
        return {n.a / d.b, n.b / d.b};
    }
    }
    return {};
}

// Meant for an expression without the letter: the coefficient and the flag are dropped, so x + 3
// would give 3.
Rational valueOf(const Expr& e)
{
    bool linear = true;
    return linearOf(e, &linear).b;
}

namespace {

bool startsWithDigit(const std::string& s) { return !s.empty() && s[0] >= '0' && s[0] <= '9'; }

}  // namespace

std::string numberText(const Expr& e)
{
    if (e.percent)
        return (e.value * Rational(100)).decimalText(6) + '%';
    // Integer division takes out the whole part and the rest is printed as a fraction: 3/2 gives 1
    // and 1/2, written 1又1/2.
    if (e.mixed) {
        const std::int64_t whole = e.value.num() / e.value.den();
        return std::to_string(whole) + "又" + (e.value - Rational(whole)).text();
    }
    // When decimalText returns nothing, the number falls through to its plain text below.
    if (e.places > 0) {
        const std::string t = e.value.decimalText(e.places);
        if (!t.empty())
            return t;
    }
    return e.value.text();
}

const char* openingText(Expr::Bracket bracket)
{
    return bracket == Expr::Bracket::Brace ? "{" : bracket == Expr::Bracket::Square ? "[" : "(";
}

const char* closingText(Expr::Bracket bracket)
{
    return bracket == Expr::Bracket::Brace ? "}" : bracket == Expr::Bracket::Square ? "]" : ")";
}

std::string exprText(const Expr& e, const std::string& v)
{
    switch (e.kind) {
    case Expr::Kind::Number: return numberText(e);
    case Expr::Kind::Letter: return v;
    case Expr::Kind::Group: {
        const std::string inside = exprText(e.items[0], v);
        return openingText(e.bracket) + inside + closingText(e.bracket);
    }
    case Expr::Kind::Sum: return sumText(e, [&v](const Expr& t) { return exprText(t, v); });
    // A bare Sum gets no brackets here, so a sum used as a factor has to be wrapped in a Group to
    // read back as the same product.
    case Expr::Kind::Product: {
        std::string out;
        for (std::size_t i = 0; i < e.items.size(); ++i) {
            const Expr& f = e.items[i];
            std::string t = exprText(f, v);
            // A fraction after the first factor is bracketed, (9/10): unbracketed it would read as
            // a fraction of the whole product.
            if (i > 0 && f.kind == Expr::Kind::Fraction)
                t = '(' + t + ')';
            if (i > 0) {
                // A number after anything, or anything after a fraction or a mixed number, takes a
                // sign of its own or a space so that it reads back as the same product: 1又1/2 x,
                // never 1又1/2x, which reads as a fraction with x under its bar.
                const Expr& before = e.items[i - 1];
                // This looks at the finished text, so a fraction already bracketed above starts
                // with '(' and takes no sign: 2 and 3 give 2 * 3, while 2 and the letter give 2x.
                if (startsWithDigit(t))
                    out += " * ";
                else if (before.kind == Expr::Kind::Fraction || before.mixed)
                    out += ' ';
            }
            out += t;
        }
        return out;
    }
    case Expr::Kind::Fraction: {
        const Expr& n = e.items[0];
        std::string top = exprText(n, v);
        // Without brackets, (x + 1)/2 would print as x + 1/2. A single term needs none.
        if (n.kind == Expr::Kind::Sum && n.items.size() > 1)
            top = '(' + top + ')';
        return top + '/' + exprText(e.items[1], v);
    }
    }
    return std::string();
}

// The callback writes each term, while the signs and spacing are decided here, so a caller can
// change how terms look without redoing the joining.
std::string sumText(const Expr& sum, const std::function<std::string(const Expr&)>& term)
{
    std::string out;
    for (std::size_t i = 0; i < sum.items.size(); ++i) {
        const std::string t = term(sum.items[i]);
        // The first term shows a sign only when negative, and without a space: signs -, + over x
        // and 5 give -x + 5.
        if (i == 0)
            out = sum.signs[i] < 0 ? '-' + t : t;
        else
            out += (sum.signs[i] < 0 ? " - " : " + ") + t;
    }
    // A side left without terms still prints as 0.
    return out.empty() ? "0" : out;
}

std::string equationText(const Equation& eq, const std::string& v)
{
    return exprText(eq.left, v) + " = " + exprText(eq.right, v);
}

bool hasDenominator(const Expr& e)
{
    // Decimals such as 2.5 count because their value is not whole, and a percent counts even when
    // it is, as with 200%.
    return anyNode(e, [](const Expr& n) {
        return n.kind == Expr::Kind::Fraction || (n.kind == Expr::Kind::Number && (n.percent || !n.value.isInteger()));
    });
}

bool hasGroup(const Expr& e) { return contains(e, Expr::Kind::Group); }

bool contains(const Expr& e, Expr::Kind kind)
{
    return anyNode(e, [kind](const Expr& n) { return n.kind == kind; });
}

// Never true together with decimalNumber; a plain integer is neither. Mixed numbers are not
// excluded.
bool stackedNumber(const Expr& e)
{
    return e.kind == Expr::Kind::Number && !e.percent && e.places == 0 && !e.value.isInteger();
}

bool drawnStacked(const Expr& e) { return e.kind == Expr::Kind::Fraction || stackedNumber(e); }

// Goes by how the number is written, so a whole value with decimal places still counts.
bool decimalNumber(const Expr& e) { return e.kind == Expr::Kind::Number && (e.percent || e.places > 0); }

}  // namespace questions
