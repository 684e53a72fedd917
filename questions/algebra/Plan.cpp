// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/algebra/Plan.h"

#include "questions/algebra/Refusals.h"

#include <algorithm>
#include <optional>

namespace questions {

namespace {

// The most decimal places a row writes: as many as the reader takes.
constexpr int kRowPlaces = 3;

// One term of a side once the brackets are gone: c x or c.
struct Mono {
    Rational c;
    bool letter = false;
};
using Side = std::vector<Mono>;

// A product of typed numbers standing before one body (the letter, a bracket, or nothing).
struct Decomposed {
    Rational coef{1};
    const Expr* body = nullptr;
    Rational denominator{1};  // the stacked fraction's denominator the term is written over
    bool ok = true;
};

bool integerWritten(const Expr& e) { return !hasDenominator(e); }

// `wholeBodies`: a bracket must hold whole numbers only, as clearing the denominators on the
// tree needs (the bracket is written again as it is).
void decompose(const Expr& e, Decomposed& d, bool wholeBodies = true)
{
    switch (e.kind) {
    case Expr::Kind::Number: d.coef *= e.value; return;
    case Expr::Kind::Letter:
    case Expr::Kind::Group:
        if (d.body || (e.kind == Expr::Kind::Group && wholeBodies && !integerWritten(e)) ||
            (e.kind == Expr::Kind::Group && !contains(e, Expr::Kind::Letter))) {
            d.ok = false;
            return;
        }
        d.body = &e;
        return;
    case Expr::Kind::Product:
        for (const Expr& f : e.items)
            decompose(f, d, wholeBodies);
        return;
    case Expr::Kind::Fraction:
        decompose(e.items[0], d, wholeBodies);
        if (e.items[1].kind != Expr::Kind::Number) {
            d.ok = false;
            return;
        }
        d.coef = d.coef / e.items[1].value;
        d.denominator *= e.items[1].value.abs();
        return;
    case Expr::Kind::Sum: d.ok = false; return;
    }
}

std::int64_t powerOfTen(const Rational& c)
{
    const int places = c.decimalPlaces();
    std::int64_t p = 1;
    for (int i = 0; i < places; ++i)
        p *= 10;
    return places < 0 ? c.den() : p;
}

Side expand(const Expr& e);

Rational constantOf(const Side& s)
{
    Rational v;
    for (const Mono& m : s)
        v += m.c;
    return v;
}

Side expand(const Expr& e)
{
    switch (e.kind) {
    case Expr::Kind::Number: return {{e.value, false}};
    case Expr::Kind::Letter: return {{Rational(1), true}};
    case Expr::Kind::Group: return expand(e.items[0]);
    case Expr::Kind::Sum: {
        Side out;
        for (std::size_t i = 0; i < e.items.size(); ++i)
            for (Mono m : expand(e.items[i])) {
                if (e.signs[i] < 0)
                    m.c = -m.c;
                out.push_back(m);
            }
        return out;
    }
    case Expr::Kind::Product: {
        // Numbers multiply what holds the letter term by term; a factor of numbers only is one
        // number first.
        // A factor whose letter terms cancel, (x - x - 5), is its number.
        auto collapsed = [](const Side& s) -> Side {
            Rational letters, numbers;
            for (const Mono& m : s)
                (m.letter ? letters : numbers) += m.c;
            if (letters.isZero())
                return {{numbers, false}};
            return s;
        };
        Side out{{Rational(1), false}};
        for (const Expr& f : e.items) {
            const Side s = collapsed(expand(f));
            if (s.size() == 1 && !s[0].letter) {
                for (Mono& m : out)
                    m.c *= s[0].c;
            } else {
                // The product is linear, so what came before is one number here.
                const Rational k = collapsed(out)[0].c;
                Side scaled = s;
                for (Mono& m : scaled)
                    m.c *= k;
                out = scaled;
            }
        }
        return out;
    }
    case Expr::Kind::Fraction: {
        Side out = expand(e.items[0]);
        const Rational d = constantOf(expand(e.items[1]));
        for (Mono& m : out)
            m.c = m.c / d;
        return out;
    }
    }
    return {};
}

// How a number is written in the rows: whole, as a decimal where the equation was typed in
// decimals, or as a stacked fraction.
Expr numberExpr(const Rational& v, bool decimals)
{
    const Rational a = v.abs();
    if (a.isInteger())
        return Expr::number(a);
    const int places = a.decimalPlaces();
    if (decimals && places > 0 && places <= kRowPlaces)
        return Expr::number(a, places);
    return Expr::fraction(Expr::number(Rational(a.num())), Expr::number(Rational(a.den())));
}

Expr termExpr(const Rational& c, bool letter, bool decimals)
{
    if (!letter)
        return numberExpr(c, decimals);
    if (c.abs() == Rational(1))
        return Expr::letter();
    return Expr::product({numberExpr(c, decimals), Expr::letter()});
}

Expr sideExpr(const Side& s, bool decimals)
{
    Expr out = Expr::sum();
    for (const Mono& m : s)
        addTerm(out, m.c, m.letter, decimals);
    if (s.empty())
        out.add(+1, Expr::number(Rational(0)));
    return out;
}

struct Flat {
    Side left, right;
};

bool typedInDecimals(const Expr& e)
{
    if (e.kind == Expr::Kind::Fraction)
        return false;
    if (decimalNumber(e))
        return true;
    for (const Expr& i : e.items)
        if (typedInDecimals(i))
            return true;
    return false;
}


// The terms of `inside` (a bracket's sum) added to `out`, each sign times `sign`.
void addTerms(Expr& out, int sign, const Expr& inside)
{
    if (inside.kind != Expr::Kind::Sum) {
        out.add(sign, inside);
        return;
    }
    for (std::size_t j = 0; j < inside.items.size(); ++j)
        out.add(sign * inside.signs[j], inside.items[j]);
}

// Both sides times the least multiplier that makes every term's numbers whole, term by term,
// where every term is numbers before one body whose own numbers are whole. Empty when some term
// is not. A bracket left with nothing but a plus before it goes (it stood for the fraction bar):
// (x + 1)/2 = 3 times 2 is x + 1 = 6.
std::optional<PlanStep> clearOnTree(const Equation& eq)
{
    PlanStep step;
    step.kind = StepKind::ClearDenominators;
    const Expr* sides[2] = {&eq.left, &eq.right};
    std::vector<Decomposed> parts[2];
    std::int64_t multiplier = 1;
    for (int s = 0; s < 2; ++s)
        for (const Expr& t : sides[s]->items) {
            Decomposed d;
            decompose(t, d);
            if (!d.ok)
                return std::nullopt;
            multiplier = lcmOf(multiplier, d.coef.den());
            parts[s].push_back(d);
        }
    Expr out[2] = {Expr::sum(), Expr::sum()};
    for (int s = 0; s < 2; ++s)
        for (std::size_t i = 0; i < parts[s].size(); ++i) {
            const Decomposed& d = parts[s][i];
            const Rational k = d.coef * Rational(multiplier);
            const int sign = sides[s]->signs[i] * (k.sign() < 0 ? -1 : 1);
            const Rational a = k.abs();
            if (!d.body)
                out[s].add(sign, Expr::number(a));
            else if (a != Rational(1))
                out[s].add(sign, Expr::product({Expr::number(a), *d.body}));
            else if (d.body->kind == Expr::Kind::Group && sign > 0)
                addTerms(out[s], +1, d.body->items[0]);
            else
                out[s].add(sign, *d.body);
            if (d.denominator != Rational(1) && (Rational(multiplier) / d.denominator).isInteger())
                step.cancels.push_back({s, static_cast<int>(i), d.denominator, Rational(multiplier) / d.denominator});
        }
    step.after = {out[0], out[1]};
    step.factor = Rational(multiplier);
    step.note = noteOf(step.kind, step.factor);
    return step;
}

// e times k, written as the textbook does it: into a number, or a bracket's terms one by one.
Expr scaled(const Expr& e, const Rational& k)
{
    switch (e.kind) {
    case Expr::Kind::Number: {
        const Rational v = e.value * k;
        return Expr::number(v, v.isInteger() ? 0 : std::max(0, v.decimalPlaces()));
    }
    case Expr::Kind::Sum: {
        Expr out = Expr::sum();
        for (std::size_t i = 0; i < e.items.size(); ++i)
            out.add(e.signs[i], scaled(e.items[i], k));
        return out;
    }
    case Expr::Kind::Group: return Expr::group(scaled(e.items[0], k), e.bracket);
    case Expr::Kind::Product:
        if (e.items[0].kind == Expr::Kind::Number) {
            Expr out = e;
            out.items[0] = scaled(e.items[0], k);
            if (out.items[0].value == Rational(1) && out.items.size() > 1)
                out.items.erase(out.items.begin());
            return out.items.size() == 1 ? out.items[0] : out;
        } else {
            std::vector<Expr> factors{Expr::number(k)};
            factors.insert(factors.end(), e.items.begin(), e.items.end());
            return Expr::product(std::move(factors));
        }
    case Expr::Kind::Letter:
    case Expr::Kind::Fraction: return Expr::product({Expr::number(k), e});
    }
    return e;
}

bool decimalDenominator(const Expr& e)
{
    return e.kind == Expr::Kind::Fraction && e.items[1].kind == Expr::Kind::Number && !e.items[1].value.isInteger();
}

// The least power of ten that makes every decimal denominator whole, 1 where there is none.
void decimalDenominators(const Expr& e, std::int64_t& p)
{
    if (decimalDenominator(e))
        p = lcmOf(p, powerOfTen(e.items[1].value.abs()));
    for (const Expr& i : e.items)
        decimalDenominators(i, p);
}

// Every fraction over a decimal with its numerator and denominator times p.
Expr wholeDenominators(const Expr& e, const Rational& p)
{
    if (decimalDenominator(e))
        return Expr::fraction(scaled(e.items[0], p), Expr::number(e.items[1].value * p));
    Expr out = e;
    for (Expr& i : out.items)
        i = wholeDenominators(i, p);
    return out;
}

// Where the letter's terms cancel inside a bracket, 3/4(x - x), the rows keep the letter as 0x,
// so that each still says what it is about (and reads back as an equation in the letter).
void keepLetter(Flat& flat)
{
    for (const Side* s : {&flat.left, &flat.right})
        for (const Mono& m : *s)
            if (m.letter)
                return;
    flat.left.insert(flat.left.begin(), Mono{Rational(0), true});
}

// A bracket of numbers only: (1 + 20%).
bool numberBracket(const Expr& e) { return e.kind == Expr::Kind::Group && !contains(e, Expr::Kind::Letter); }

bool hasNumberBracket(const Expr& e) { return anyNode(e, numberBracket); }

// Every bracket of numbers only, (1 + 20%), worked out to its number (計算): as a decimal where
// the bracket was written with decimals or percentages, otherwise whole or a fraction. A negative
// number's sign goes to the term of the sum it stands in, multiplying `sign`.
Expr workedOut(const Expr& e, int& sign)
{
    if (numberBracket(e)) {
        const Rational v = valueOf(e);
        if (v.sign() < 0)
            sign = -sign;
        return numberExpr(v, typedInDecimals(e));
    }
    if (e.kind == Expr::Kind::Sum) {
        Expr out = Expr::sum();
        for (std::size_t i = 0; i < e.items.size(); ++i) {
            int s = e.signs[i];
            Expr t = workedOut(e.items[i], s);
            // (2 - 1)(x + 1): the bracket left with nothing before it goes too.
            if (e.items[i].kind == Expr::Kind::Product && t.kind == Expr::Kind::Group && s > 0)
                addTerms(out, +1, t.items[0]);
            else
                out.add(s, std::move(t));
        }
        return out;
    }
    Expr out = e;
    for (Expr& i : out.items)
        i = workedOut(i, sign);
    if (e.kind == Expr::Kind::Product && hasNumberBracket(e)) {
        // The numbers of the product as one, before what holds the letter: 2/4 [31/3 - 4] is
        // 19/6, (3 - 4)x is -x (never -1x).
        Rational value(1);
        std::vector<Expr> rest;
        for (const Expr& f : out.items) {
            if (contains(f, Expr::Kind::Letter))
                rest.push_back(f);
            else
                value *= valueOf(f);
        }
        if (value.sign() < 0)
            sign = -sign;
        if (rest.empty() || value.abs() != Rational(1))
            rest.insert(rest.begin(), numberExpr(value, typedInDecimals(e)));
        return rest.size() == 1 ? rest[0] : Expr::product(std::move(rest));
    }
    return out;
}

// The term `term` as monomials added to `out`: each c x or c times `k`, the sign times `sign`.
void addMonos(Expr& out, int sign, const Expr& term, const Rational& k, bool decimals)
{
    for (Mono m : expand(term)) {
        m.c = m.c * k;
        if (sign < 0)
            m.c = -m.c;
        addTerm(out, m.c, m.letter, decimals);
    }
}

bool innermost(const Expr& e) { return e.kind == Expr::Kind::Group && !hasGroup(e.items[0]); }

Expr peeled(const Expr& e, bool decimals);

// A numerator holding a fraction, as one level of brackets off may leave it: (53(53% x))/5 would
// become (2809/100 x)/5, which no row writes (a fraction is never stacked over another).
bool stackedInNumerator(const Expr& e)
{
    return anyNode(e, [](const Expr& n) { return n.kind == Expr::Kind::Fraction && anyNode(n.items[0], drawnStacked); });
}

// A sum with one level of brackets off, the innermost: a term that is numbers times a bracket
// holding no other becomes the bracket's terms, each times the numbers (3(x - 1) is 3x - 3,
// -(x - 4) is -x + 4); a bracket holding others has one level off inside it.
Expr peeledSum(const Expr& sum, bool decimals)
{
    Expr out = Expr::sum();
    for (std::size_t i = 0; i < sum.items.size(); ++i) {
        const Expr& t = sum.items[i];
        const int s = sum.signs[i];
        if (!hasGroup(t)) {
            out.add(s, t);
            continue;
        }
        Decomposed d;
        decompose(t, d, false);
        if (d.ok && d.body && innermost(*d.body)) {
            const Expr& inside = d.body->items[0];
            if (d.coef.abs() == Rational(1)) {
                // The terms as they are written, only their signs changed by a minus before.
                addTerms(out, s * d.coef.sign(), inside);
            } else if (inside.kind == Expr::Kind::Sum) {
                for (std::size_t j = 0; j < inside.items.size(); ++j)
                    addMonos(out, s * inside.signs[j], inside.items[j], d.coef, decimals);
            } else {
                addMonos(out, s, inside, d.coef, decimals);
            }
        } else if (d.ok && d.body) {
            out.add(s, peeled(t, decimals));
        } else {
            // A product the textbook has no bracket rule for, (x - x - 5)x: its terms at once.
            addMonos(out, s, t, Rational(1), decimals);
        }
    }
    return out;
}

Expr peeled(const Expr& e, bool decimals)
{
    if (e.kind == Expr::Kind::Sum)
        return peeledSum(e, decimals);
    Expr out = e;
    for (Expr& i : out.items)
        i = peeled(i, decimals);
    return out;
}

// The row keeps the letter, as 0x, where its terms cancelled (as keepLetter does for a flat row).
void keepLetter(Equation& eq)
{
    if (!contains(eq.left, Expr::Kind::Letter) && !contains(eq.right, Expr::Kind::Letter)) {
        Expr left = Expr::sum();
        left.add(+1, Expr::product({Expr::number(Rational(0)), Expr::letter()}));
        addTerms(left, +1, eq.left);
        eq.left = left;
    }
}

struct Move {
    StepKind kind;
    const char* words;  // %1, %2: the numbers the move is by
    const char* name;   // what a student calls the move
};

// In the order of StepKind.
constexpr Move kMoves[] = {
    {StepKind::ClearDenominators, "兩邊同乘以 %1", "去分母"},
    {StepKind::RemoveBrackets, "去括號", "去括號"},
    {StepKind::MoveTerms, "移項", "移項"},
    {StepKind::Collect, "合併同類項", "合併同類項"},
    {StepKind::Calculate, "計算", "計算"},
    {StepKind::Divide, "兩邊同除以 %1", "係數化為1"},
    {StepKind::WholeDenominators, "分子、分母同乘以 %1", "計算"},
    {StepKind::PercentAsDecimal, "把百分數%1化為小數%2", "計算"},
    {StepKind::SubtractBothSides, "兩邊同減去 %1", "移項"},
    {StepKind::AddBothSides, "兩邊同加上 %1", "移項"},
    {StepKind::MultiplyBothSides, "兩邊同乘以 %1", "去分母"},
    {StepKind::MultiplyByReciprocal, "兩邊同乘以 %1", "係數化為1"},
    {StepKind::DivideBothSides, "兩邊同除以 %1", "係數化為1"},
    {StepKind::NegateBothSides, "兩邊同乘以 %1", "係數化為1"},
    // Its own name, not 移項: no term changes its sign, and a student told it was 移項 would
    // learn that a term crosses the equals sign as it is.
    {StepKind::SwapSides, "等號兩邊互換", "等號兩邊互換"},
};
static_assert(oneRowEachInOrder(kMoves, &Move::kind, StepKind::SwapSides),
              "one row for each kind of step, in the order of StepKind");

}  // namespace

void addTerm(Expr& side, const Rational& c, bool letter, bool decimals)
{
    side.add(c.sign() < 0 ? -1 : +1, termExpr(c, letter, decimals));
}

std::string noteOf(StepKind kind, const std::string& first, const std::string& second)
{
    return filledText(kMoves[static_cast<std::size_t>(kind)].words, {first, second});
}

std::string factorText(const Rational& factor)
{
    return factor.sign() < 0 ? "(−" + factor.abs().text() + ')' : factor.text();
}

std::string noteOf(StepKind kind, const Rational& factor) { return noteOf(kind, factorText(factor)); }

std::string LinearPlan::answerText() const
{
    if (outcome == Outcome::None)
        return "none";
    if (outcome == Outcome::All)
        return "all";
    return decimalAnswer ? answer.decimalText(6) : answer.text();
}

std::string LinearPlan::closingSentence() const
{
    return outcome == Outcome::None ? kNoSolution : outcome == Outcome::All ? kEveryNumber : "";
}

LinearPlan planEquation(const Equation& typed, int letter)
{
    LinearPlan plan;
    plan.letter = letter;
    plan.typed = typed;
    const bool decimals = typedInDecimals(typed.left) || typedInDecimals(typed.right);
    const bool fractions = contains(typed.left, Expr::Kind::Fraction) || contains(typed.right, Expr::Kind::Fraction);
    const bool decimalRows = decimals && !fractions;
    Equation current = typed;
    const auto push = [&](StepKind kind, const Equation& after, const Rational& factor = Rational()) {
        plan.steps.push_back({kind, after, noteOf(kind, factor), factor, {}, Rational()});
        current = after;
    };

    // The last row, x = the answer: as a decimal where the equation was typed in decimals and
    // the answer has at most three places.
    Expr x = Expr::sum();
    x.add(+1, Expr::letter());
    const auto answerRow = [&](const Rational& value) {
        plan.answer = value;
        plan.decimalAnswer = decimals && !value.isInteger() && value.decimalPlaces() > 0 && value.decimalPlaces() <= kRowPlaces;
        Expr answer = Expr::sum();
        addTerm(answer, value, false, plan.decimalAnswer);
        return Equation{x, answer};
    };

    // The letter alone against numbers, x = 2.5, 6/4 = x, -x = 2.5: the sides exchanged where
    // the letter is on the right, the numbers worked out where they are not yet the answer (6/4
    // is 3/2, 0.750 is 0.75), -x by (−1), with no denominator to clear.
    for (const bool swapped : {false, true}) {
        const Expr& letterSide = swapped ? typed.right : typed.left;
        const Expr& numberSide = swapped ? typed.left : typed.right;
        if (letterSide.items.size() != 1 || letterSide.items[0].kind != Expr::Kind::Letter ||
            contains(numberSide, Expr::Kind::Letter))
            continue;
        const Rational sign(letterSide.signs[0]);
        const Equation last = answerRow(valueOf(numberSide) * sign);
        if (sign.sign() < 0) {
            // The numbers as written, each sign changed: by (−1), or where the letter is on the
            // right, 2.5 = -x, both moved over, as the letter on the right alone is where it is
            // negative.
            Expr negated = Expr::sum();
            addTerms(negated, -1, numberSide);
            if (swapped)
                push(StepKind::MoveTerms, {x, negated});
            else
                push(StepKind::NegateBothSides, {x, negated}, sign);
        } else if (swapped) {
            push(StepKind::SwapSides, {typed.right, typed.left});
        }
        if (equationText(current, "x") != equationText(last, "x"))
            push(StepKind::Calculate, last);
        return plan;
    }

    // x/0.2 - (x - 1)/0.5 = 3: the decimal denominators are made whole before anything else.
    std::int64_t power = 1;
    decimalDenominators(typed.left, power);
    decimalDenominators(typed.right, power);
    if (power > 1) {
        const Rational p(power);
        push(StepKind::WholeDenominators, {wholeDenominators(typed.left, p), wholeDenominators(typed.right, p)}, p);
    }

    // (1 + 20%)x = 360: a bracket of numbers only is worked out, 1.2x = 360.
    if (hasNumberBracket(current.left) || hasNumberBracket(current.right)) {
        int sign = 1;
        Equation worked{workedOut(current.left, sign), workedOut(current.right, sign)};
        keepLetter(worked);
        push(StepKind::Calculate, worked);
    }

    // One level of brackets off a row, innermost first; where nothing changes (a product the
    // bracket rule does not reach) every bracket goes at once.
    const auto removeBrackets = [&]() {
        Equation after{peeled(current.left, decimalRows), peeled(current.right, decimalRows)};
        if (equationText(after, "x") == equationText(current, "x") || stackedInNumerator(after.left) ||
            stackedInNumerator(after.right))
            after = {sideExpr(expand(current.left), decimalRows), sideExpr(expand(current.right), decimalRows)};
        keepLetter(after);
        push(StepKind::RemoveBrackets, after);
    };
    const auto bracketed = [&]() { return hasGroup(current.left) || hasGroup(current.right); };

    Flat flat;
    bool flatNow = false;
    if (hasDenominator(current.left) || hasDenominator(current.right)) {
        // A denominator inside a bracket: the brackets come off until every term is numbers
        // before one body whose numbers are whole.
        std::optional<PlanStep> step = clearOnTree(current);
        while (!step && bracketed()) {
            removeBrackets();
            step = clearOnTree(current);
        }
        if (step) {
            if (step->factor == Rational(1)) {
                // Every coefficient already whole, 6/3 x: only worked out.
                step->kind = StepKind::Calculate;
                step->note = noteOf(StepKind::Calculate);
                step->cancels.clear();
            }
            if (equationText(step->after, "x") != equationText(current, "x")) {
                plan.steps.push_back(*step);
                current = step->after;
            }
        } else {
            // Terms the tree cannot be cleared on: their monomials, times the least multiplier.
            flat = {expand(current.left), expand(current.right)};
            keepLetter(flat);
            flatNow = true;
            std::int64_t m = 1;
            for (const Side* s : {&flat.left, &flat.right})
                for (const Mono& mono : *s)
                    m = lcmOf(m, mono.c.den());
            if (m > 1) {
                for (Side* s : {&flat.left, &flat.right})
                    for (Mono& mono : *s)
                        mono.c *= Rational(m);
                push(StepKind::ClearDenominators, {sideExpr(flat.left, false), sideExpr(flat.right, false)}, Rational(m));
            }
        }
    }
    if (!flatNow) {
        while (bracketed())
            removeBrackets();
        flat = {expand(current.left), expand(current.right)};
        keepLetter(flat);
    }

    // 移項: the numbers to one side and the letter's terms to the other, each moved one
    // changing sign. The letter is gathered on the side where its coefficient comes out
    // positive (the left where it comes out 0), except that letters on the left alone stay
    // there: -3x + 5 = 11 moves only the 5, and the sign goes with the division.
    Rational letters[2];
    bool has[2] = {false, false};
    const Side* sides[2] = {&flat.left, &flat.right};
    for (int s = 0; s < 2; ++s)
        for (const Mono& m : *sides[s])
            if (m.letter) {
                has[s] = true;
                letters[s] += m.c;
            }
    const int positive = (letters[0] - letters[1]).sign();
    const int home = !has[1] ? 0 : !has[0] ? (positive > 0 ? 0 : 1) : (positive < 0 ? 1 : 0);
    bool move = false;
    for (int s = 0; s < 2; ++s)
        for (const Mono& m : *sides[s])
            move = move || m.letter != (s == home);
    Side out[2];
    for (int s = 0; s < 2; ++s) {
        // What stays first, then what comes over.
        for (const Mono& m : *sides[s])
            if (m.letter == (s == home))
                out[s].push_back(m);
        for (const Mono& m : *sides[1 - s])
            if (m.letter == (s == home))
                out[s].push_back({-m.c, m.letter});
    }
    if (move)
        push(StepKind::MoveTerms, {sideExpr(out[0], decimalRows), sideExpr(out[1], decimalRows)});

    const Rational a = constantOf(out[home]);
    const Rational b = constantOf(out[1 - home]);
    if (out[0].size() != 1 || out[1].size() != 1) {
        Expr collected[2] = {Expr::sum(), Expr::sum()};
        if (a.isZero())
            collected[home].add(+1, Expr::product({Expr::number(Rational(0)), Expr::letter()}));
        else
            addTerm(collected[home], a, true, decimalRows);
        addTerm(collected[1 - home], b, false, decimalRows);
        push(StepKind::Collect, {collected[0], collected[1]});
    }
    if (a.isZero()) {
        plan.outcome = b.isZero() ? Outcome::All : Outcome::None;
        return plan;
    }
    const Equation last = answerRow(b / a);
    // 6 = 2x: the letter to the left before the division, so that the last row is x = 3.
    if (home == 1)
        push(StepKind::SwapSides, {current.right, current.left});
    if (a == Rational(1)) {
        // x = 3 × 5: the answer still to be worked out of how the number is written.
        if (equationText(current, "x") != equationText(last, "x"))
            push(StepKind::Calculate, last);
    } else if (a == Rational(-1)) {
        push(StepKind::NegateBothSides, last, a);
    } else {
        plan.steps.push_back({StepKind::Divide, last, noteOf(StepKind::Divide, a), a, {}, b});
    }
    return plan;
}

const char* stepName(StepKind kind) { return kMoves[static_cast<std::size_t>(kind)].name; }

}  // namespace questions
