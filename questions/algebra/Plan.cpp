// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/algebra/Plan.h"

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

void decompose(const Expr& e, Decomposed& d)
{
    switch (e.kind) {
    case Expr::Kind::Number: d.coef *= e.value; return;
    case Expr::Kind::Letter:
    case Expr::Kind::Group:
        if (d.body || (e.kind == Expr::Kind::Group && !integerWritten(e))) {
            d.ok = false;
            return;
        }
        if (e.kind == Expr::Kind::Group) {
            bool linear = true;
            if (linearOf(e, &linear).a.isZero()) {  // a bracket of numbers only
                d.ok = false;
                return;
            }
        }
        d.body = &e;
        return;
    case Expr::Kind::Product:
        for (const Expr& f : e.items)
            decompose(f, d);
        return;
    case Expr::Kind::Fraction:
        decompose(e.items[0], d);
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

// The denominators as typed: stacked fractions' and 10, 100 or 1000 for decimals.
void typedDenominators(const Expr& e, std::int64_t& m)
{
    if (e.kind == Expr::Kind::Fraction && e.items[1].kind == Expr::Kind::Number && e.items[1].value.isInteger())
        m = lcmOf(m, e.items[1].value.abs().num());
    if (e.kind == Expr::Kind::Number) {
        int places = e.value.decimalPlaces();
        if (e.percent)
            places = (e.value * Rational(100)).decimalPlaces() + 2;
        std::int64_t p = 1;
        for (int i = 0; i < places; ++i)
            p *= 10;
        if (places > 0 && !e.value.isInteger())
            m = lcmOf(m, p);
    }
    for (const Expr& i : e.items)
        typedDenominators(i, m);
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

Expr monoExpr(const Mono& m, bool decimals)
{
    if (!m.letter)
        return numberExpr(m.c, decimals);
    if (m.c.abs() == Rational(1))
        return Expr::letter();
    return Expr::product({numberExpr(m.c, decimals), Expr::letter()});
}

Expr sideExpr(const Side& s, bool decimals)
{
    Expr out = Expr::sum();
    for (const Mono& m : s)
        out.add(m.c.sign() < 0 ? -1 : +1, monoExpr(m, decimals));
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
    if (e.kind == Expr::Kind::Number && (e.percent || e.places > 0))
        return true;
    for (const Expr& i : e.items)
        if (typedInDecimals(i))
            return true;
    return false;
}


// Both sides times m, term by term, where every term is numbers before one body whose own
// numbers are whole. Empty when some term is not.
std::optional<PlanStep> clearOnTree(const Equation& eq, std::int64_t m)
{
    PlanStep step;
    step.kind = StepKind::ClearDenominators;
    const Expr* sides[2] = {&eq.left, &eq.right};
    std::vector<Decomposed> parts[2];
    std::int64_t multiplier = m;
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
            Expr term;
            if (!d.body)
                term = Expr::number(a);
            else if (a == Rational(1))
                term = *d.body;
            else
                term = Expr::product({Expr::number(a), *d.body});
            out[s].add(sign, term);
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
    case Expr::Kind::Group: return Expr::group(scaled(e.items[0], k), e.square);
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

struct Move {
    StepKind kind;
    const char* words;  // %1, %2: the numbers the move is by
};

// In the order of StepKind.
constexpr Move kMoves[] = {
    {StepKind::ClearDenominators, "兩邊同乘以 %1"},
    {StepKind::RemoveBrackets, "去括號"},
    {StepKind::MoveTerms, "移項"},
    {StepKind::Collect, "合併同類項"},
    {StepKind::Calculate, "計算"},
    {StepKind::Divide, "兩邊同除以 %1"},
    {StepKind::WholeDenominators, "分子、分母同乘以 %1"},
    {StepKind::PercentAsDecimal, "把百分數%1化為小數%2"},
    {StepKind::SubtractBothSides, "兩邊同減去 %1"},
    {StepKind::AddBothSides, "兩邊同加上 %1"},
    {StepKind::MultiplyBothSides, "兩邊同乘以 %1"},
    {StepKind::MultiplyByReciprocal, "兩邊同乘以 %1"},
    {StepKind::DivideBothSides, "兩邊同除以 %1"},
};
constexpr std::size_t kMoveCount = sizeof kMoves / sizeof kMoves[0];
constexpr bool movesInOrder()
{
    for (std::size_t i = 0; i < kMoveCount; ++i)
        if (static_cast<std::size_t>(kMoves[i].kind) != i)
            return false;
    return kMoveCount == static_cast<std::size_t>(StepKind::DivideBothSides) + 1;
}
static_assert(movesInOrder(), "one row for each kind of step, in the order of StepKind");

}  // namespace

std::string noteOf(StepKind kind, const std::string& first, const std::string& second)
{
    return filledWords(kMoves[static_cast<std::size_t>(kind)].words, first, second);
}

std::string filledWords(const char* words, const std::string& first, const std::string& second)
{
    std::string out;
    for (const char* c = words; *c; ++c) {
        if (c[0] == '%' && (c[1] == '1' || c[1] == '2')) {
            out += c[1] == '1' ? first : second;
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

std::string noteOf(StepKind kind, const Rational& factor) { return noteOf(kind, factor.text()); }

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

    // An equation that already says the answer, x = 2.5, is its own last row.
    const auto oneNumber = [](const Expr& side) {
        if (side.items.size() != 1)
            return false;
        const Expr& t = side.items[0];
        return (t.kind == Expr::Kind::Number && !t.percent) ||
               (t.kind == Expr::Kind::Fraction && t.items[0].kind == Expr::Kind::Number && !t.items[0].percent &&
                t.items[0].value.isInteger() && t.items[1].kind == Expr::Kind::Number);
    };
    if (typed.left.items.size() == 1 && typed.left.signs[0] > 0 && typed.left.items[0].kind == Expr::Kind::Letter &&
        oneNumber(typed.right)) {
        bool linear = true;
        const Linear right = linearOf(typed.right, &linear);
        plan.answer = right.b;
        plan.decimalAnswer = decimals && !right.b.isInteger() && right.b.decimalPlaces() > 0 &&
                             right.b.decimalPlaces() <= kRowPlaces;
        // As the answer is written: 6/4 and 0.750 are worked to 3/2 and 0.75.
        if (exprText(typed.right, "x") == plan.answerText())
            return plan;
        plan.answer = Rational();
        plan.decimalAnswer = false;
    }

    // x/0.2 - (x - 1)/0.5 = 3: the decimal denominators are made whole before anything else.
    std::int64_t power = 1;
    decimalDenominators(typed.left, power);
    decimalDenominators(typed.right, power);
    if (power > 1) {
        const Rational p(power);
        current = {wholeDenominators(typed.left, p), wholeDenominators(typed.right, p)};
        plan.steps.push_back({StepKind::WholeDenominators, current, noteOf(StepKind::WholeDenominators, p), p, {}, Rational()});
    }
    const Equation start = current;

    Flat flat;
    bool flatNow = false;
    if (hasDenominator(start.left) || hasDenominator(start.right)) {
        std::int64_t m = 1;
        typedDenominators(start.left, m);
        typedDenominators(start.right, m);
        if (std::optional<PlanStep> step = clearOnTree(start, m)) {
            current = step->after;
            plan.steps.push_back(*step);
        } else {
            // A denominator inside a bracket: the brackets go first, then the denominators of
            // the terms they leave.
            flat = {expand(start.left), expand(start.right)};
            keepLetter(flat);
            flatNow = true;
            plan.steps.push_back({StepKind::RemoveBrackets, {sideExpr(flat.left, decimalRows), sideExpr(flat.right, decimalRows)},
                                  noteOf(StepKind::RemoveBrackets), Rational(), {}, Rational()});
            bool whole = true;
            for (const Side* s : {&flat.left, &flat.right})
                for (const Mono& mono : *s)
                    if (!mono.c.isInteger()) {
                        whole = false;
                        m = lcmOf(m, decimalRows ? powerOfTen(mono.c) : mono.c.den());
                        m = lcmOf(m, mono.c.den());
                    }
            if (!whole) {
                for (Side* s : {&flat.left, &flat.right})
                    for (Mono& mono : *s)
                        mono.c *= Rational(m);
                PlanStep step;
                step.kind = StepKind::ClearDenominators;
                step.after = {sideExpr(flat.left, false), sideExpr(flat.right, false)};
                step.factor = Rational(m);
                step.note = noteOf(step.kind, step.factor);
                plan.steps.push_back(step);
            }
        }
    }
    if (!flatNow) {
        flat = {expand(current.left), expand(current.right)};
        keepLetter(flat);
        if (hasGroup(current.left) || hasGroup(current.right))
            plan.steps.push_back({StepKind::RemoveBrackets, {sideExpr(flat.left, decimalRows), sideExpr(flat.right, decimalRows)},
                                  noteOf(StepKind::RemoveBrackets), Rational(), {}, Rational()});
    }

    // 移項: the letter's terms to the left, the numbers to the right, each moved one changing sign.
    bool move = false;
    for (const Mono& m : flat.left)
        move = move || !m.letter;
    for (const Mono& m : flat.right)
        move = move || m.letter;
    if (move) {
        Side left, right;
        for (const Mono& m : flat.left)
            if (m.letter)
                left.push_back(m);
        for (const Mono& m : flat.right)
            if (m.letter)
                left.push_back({-m.c, true});
        for (const Mono& m : flat.right)
            if (!m.letter)
                right.push_back(m);
        for (const Mono& m : flat.left)
            if (!m.letter)
                right.push_back({-m.c, false});
        flat = {left, right};
        plan.steps.push_back({StepKind::MoveTerms, {sideExpr(flat.left, decimalRows), sideExpr(flat.right, decimalRows)},
                              noteOf(StepKind::MoveTerms), Rational(), {}, Rational()});
    }
    const Rational a = constantOf(flat.left);
    const Rational b = constantOf(flat.right);
    if (flat.left.size() != 1 || flat.right.size() != 1) {
        Expr left = Expr::sum();
        if (a.isZero())
            left.add(+1, Expr::product({Expr::number(Rational(0)), Expr::letter()}));
        else
            left.add(a.sign() < 0 ? -1 : +1, monoExpr({a, true}, decimalRows));
        Expr right = Expr::sum();
        right.add(b.sign() < 0 ? -1 : +1, numberExpr(b, decimalRows));
        plan.steps.push_back({StepKind::Collect, {left, right}, noteOf(StepKind::Collect), Rational(), {}, Rational()});
    }
    if (a.isZero()) {
        plan.outcome = b.isZero() ? Outcome::All : Outcome::None;
        return plan;
    }
    plan.answer = b / a;
    plan.decimalAnswer = decimals && !plan.answer.isInteger() && plan.answer.decimalPlaces() > 0 &&
                         plan.answer.decimalPlaces() <= kRowPlaces;
    if (a == Rational(1)) {
        // x = 3 × 5: the answer still to be worked out of how the number is written.
        const Equation& last = plan.steps.empty() ? plan.typed : plan.steps.back().after;
        Expr right = Expr::sum();
        right.add(plan.answer.sign() < 0 ? -1 : +1, numberExpr(plan.answer, plan.decimalAnswer));
        const std::string v = "x";
        if (exprText(last.left, v) != v || exprText(last.right, v) != exprText(right, v)) {
            Expr left = Expr::sum();
            left.add(+1, Expr::letter());
            plan.steps.push_back({StepKind::Calculate, {left, right}, noteOf(StepKind::Calculate), Rational(), {}, Rational()});
        }
    } else {
        Expr left = Expr::sum();
        left.add(+1, Expr::letter());
        Expr right = Expr::sum();
        right.add(plan.answer.sign() < 0 ? -1 : +1, numberExpr(plan.answer, plan.decimalAnswer));
        PlanStep step{StepKind::Divide, {left, right}, noteOf(StepKind::Divide, a), a, {}, b};
        plan.steps.push_back(step);
    }
    return plan;
}

const char* stepName(StepKind kind)
{
    switch (kind) {
    case StepKind::ClearDenominators:
    case StepKind::MultiplyBothSides: return "去分母";
    case StepKind::RemoveBrackets: return "去括號";
    case StepKind::MoveTerms:
    case StepKind::SubtractBothSides:
    case StepKind::AddBothSides: return "移項";
    case StepKind::Collect: return "合併同類項";
    case StepKind::Divide:
    case StepKind::MultiplyByReciprocal:
    case StepKind::DivideBothSides: return "係數化為1";
    case StepKind::Calculate:
    case StepKind::WholeDenominators:
    case StepKind::PercentAsDecimal: return "計算";
    }
    return "計算";
}

}  // namespace questions
