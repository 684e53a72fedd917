// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/algebra/Verify.h"

namespace questions {

namespace {

bool anyDecimal(const Expr& e) { return anyNode(e, decimalNumber); }

// What the check writes for a number of the working that is not negative: whole, a decimal
// where the equation is written in decimals and the value ends within six places, else stacked.
Expr unsignedValue(const Rational& v, bool decimals)
{
    const int places = v.decimalPlaces();
    if (!v.isInteger() && decimals && places > 0 && places <= 6)
        return Expr::number(v, places);
    return Expr::number(v);
}

// A value as one term: 7, −5, −3/4 with its minus before the bar.
Expr signedValue(const Rational& v, bool decimals)
{
    Expr out = Expr::sum();
    out.add(v.sign() < 0 ? -1 : +1, unsignedValue(v.abs(), decimals));
    return out;
}

class Substitution {
public:
    Substitution(const Rational& answer, bool decimals) : answer_(answer), decimals_(decimals) {}

    // The answer where it stands among other numbers: a negative one in brackets, 3 × (−2).
    Expr bracketed() const
    {
        const Expr plain = signedValue(answer_, decimals_);
        return answer_.sign() < 0 ? Expr::group(plain) : plain.items[0];
    }

    Expr in(const Expr& e) const
    {
        switch (e.kind) {
        case Expr::Kind::Number: return e;
        case Expr::Kind::Letter: return bracketed();
        case Expr::Kind::Group: return Expr::group(in(e.items[0]), e.bracket);
        case Expr::Kind::Sum: {
            Expr out = Expr::sum();
            for (std::size_t i = 0; i < e.items.size(); ++i) {
                // First with no sign before it, a negative answer takes the sum's leading minus:
                // x + 5 becomes −2 + 5.
                if (i == 0 && e.signs[0] > 0 && e.items[0].kind == Expr::Kind::Letter)
                    out.add(answer_.sign() < 0 ? -1 : +1, unsignedValue(answer_.abs(), decimals_));
                else
                    out.add(e.signs[i], in(e.items[i]));
            }
            return out;
        }
        case Expr::Kind::Product: {
            std::vector<Expr> factors;
            for (const Expr& f : e.items)
                factors.push_back(in(f));
            return Expr::product(std::move(factors));
        }
        case Expr::Kind::Fraction: {
            // A numerator or denominator that is the letter alone is a term of its own: −2 over 3.
            const auto part = [this](const Expr& p) {
                return p.kind == Expr::Kind::Letter ? signedValue(answer_, decimals_) : in(p);
            };
            return Expr::fraction(part(e.items[0]), part(e.items[1]));
        }
        }
        return e;
    }

private:
    Rational answer_;
    bool decimals_;
};

bool holdsProduct(const Expr& side)
{
    for (const Expr& t : side.items)
        if (t.kind == Expr::Kind::Product)
            return true;
    return false;
}

// One side put to the answer and worked out.
std::vector<Expr> sideChain(const Expr& side, const Substitution& sub, const Rational& answer, bool decimals)
{
    std::vector<Expr> chain{sub.in(side)};
    const Expr put = chain.front();
    // Each term's value before the total, where the products hold a negative number or a
    // decimal: 3 × (−2) + 1 = −6 + 1. A side of fractions or brackets goes straight to its value,
    // which keeps its row short enough to read.
    const bool termsFirst = side.kind == Expr::Kind::Sum && side.items.size() > 1 && holdsProduct(side) &&
                            !anyNode(put, drawnStacked) && !contains(side, Expr::Kind::Group) &&
                            (answer.sign() < 0 || anyDecimal(put));
    if (termsFirst) {
        Expr terms = Expr::sum();
        for (std::size_t i = 0; i < put.items.size(); ++i) {
            const Rational v = put.signs[i] < 0 ? -valueOf(put.items[i]) : valueOf(put.items[i]);
            terms.add(v.sign() < 0 ? -1 : +1, unsignedValue(v.abs(), decimals));
        }
        chain.push_back(terms);
    }
    chain.push_back(signedValue(valueOf(put), decimals));
    // A step that writes what the one before it wrote is left out: 右式 = 12, not 12 = 12.
    std::vector<Expr> out;
    for (const Expr& e : chain)
        if (out.empty() || checkExprText(out.back()) != checkExprText(e))
            out.push_back(e);
    return out;
}

bool needsBrackets(const Expr& part)
{
    // A sum of one term that is not negative is written as that term: 2/3 put in for x in x/2
    // still needs its brackets, (2/3)/2.
    if (part.kind == Expr::Kind::Sum)
        return part.items.size() > 1 || (!part.signs.empty() && part.signs[0] < 0) ||
               (part.items.size() == 1 && needsBrackets(part.items[0]));
    return part.kind == Expr::Kind::Product || part.kind == Expr::Kind::Fraction || stackedNumber(part);
}

}  // namespace

Verification verify(const LinearPlan& plan)
{
    Verification out;
    if (plan.outcome != Outcome::One) {
        CheckRow row;
        row.kind = CheckRow::Kind::Sentence;
        row.sentence = plan.closingSentence();
        out.rows.push_back(row);
        return out;
    }
    const bool decimals = plan.decimalAnswer || anyDecimal(plan.typed.left) || anyDecimal(plan.typed.right);
    const Substitution sub(plan.answer, plan.decimalAnswer);
    try {
        CheckRow left{CheckRow::Kind::Left, sideChain(plan.typed.left, sub, plan.answer, decimals), {}};
        CheckRow right{CheckRow::Kind::Right, sideChain(plan.typed.right, sub, plan.answer, decimals), {}};
        const bool equal = valueOf(left.chain.back()) == valueOf(right.chain.back());
        out.rows = {left, right, {CheckRow::Kind::Equal, {}, equal ? "左式 = 右式" : "左式 ≠ 右式"}};
    } catch (const RationalOverflow&) {
        out.rows.clear();
    }
    return out;
}

std::string checkExprText(const Expr& e)
{
    switch (e.kind) {
    case Expr::Kind::Number: return numberText(e);
    case Expr::Kind::Letter: return std::string();
    case Expr::Kind::Group: {
        const std::string inside = checkExprText(e.items[0]);
        return openingText(e.bracket) + inside + closingText(e.bracket);
    }
    case Expr::Kind::Sum: return sumText(e, [](const Expr& t) { return checkExprText(t); });
    case Expr::Kind::Product: {
        std::string out;
        for (std::size_t i = 0; i < e.items.size(); ++i)
            out += (i > 0 ? " × " : "") + checkExprText(e.items[i]);
        return out;
    }
    case Expr::Kind::Fraction: {
        const auto part = [](const Expr& p) {
            const std::string t = checkExprText(p);
            return needsBrackets(p) ? '(' + t + ')' : t;
        };
        return part(e.items[0]) + '/' + part(e.items[1]);
    }
    }
    return std::string();
}

std::string checkRowText(const CheckRow& row)
{
    if (row.kind == CheckRow::Kind::Equal || row.kind == CheckRow::Kind::Sentence)
        return row.sentence;
    std::string out = row.kind == CheckRow::Kind::Left ? kLeftSide : kRightSide;
    for (const Expr& e : row.chain)
        out += " = " + checkExprText(e);
    return out;
}

}  // namespace questions
