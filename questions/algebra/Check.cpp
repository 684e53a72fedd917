// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/algebra/Check.h"

#include "questions/algebra/Reader.h"
#include "questions/algebra/Refusals.h"
#include "questions/algebra/Solve.h"
#include "questions/algebra/Verify.h"
#include "questions/algebra/Written.h"

#include <memory>

namespace questions {

namespace {

// In the order of RowError.
constexpr CommonError kErrors[] = {
    {RowError::None, "", ""},
    {RowError::Unread, "unread", "%1"},
    {RowError::OtherLetter, "other-letter", "題目的未知數是 %1，這一列卻用了 %2。"},
    {RowError::Unchanged, "unchanged", "這一列和上一列一樣；請寫出下一步。"},
    {RowError::MoveSign, "move-sign", "移項要變號：「%1」移到等號的另一邊，要寫成「%2」。"},
    {RowError::KeepSign, "keep-sign", "只有移項的項要變號：「%1」留在等號的同一邊，仍要寫成「%2」。"},
    {RowError::BracketSign, "bracket-sign",
     "「%1」的括號前面是負號，去括號時括號裡的每一項都要變號，不是只變第一項。"},
    {RowError::DenominatorTerm, "denominator-term", "去分母時，兩邊的每一項都要乘以 %1，沒有分母的「%2」也要乘。"},
    {RowError::OneSide, "one-side", "等號兩邊要同%1，不能只%2一邊。"},
    {RowError::CollectSlip, "collect-slip", "合併同類項時，%1算錯了；請再算一次。"},
    {RowError::NotLowest, "not-lowest", "這個解是對的；最後一列要寫成「%1 = 」後面接整數或最簡分數。"},
    {RowError::WrongClosing, "wrong-closing", "這個方程式不是「%1」；請再檢查一次。"},
    {RowError::NoSolution, "no-solution", "題目的方程式無解，不論 %1 是什麼數，等號兩邊都不會相等；請再檢查一次。"},
    {RowError::Other, "other", "這一列的解和題目的解不一樣；請再檢查一次。"},
};
static_assert(oneRowEachInOrder(kErrors, &CommonError::error, RowError::Other),
              "one row for each error, in the order of RowError");

// The rows' hyphen as the true minus sign a sentence shows.
std::string withMinusSigns(const std::string& s)
{
    std::string out;
    for (const char c : s)
        out += c == '-' ? std::string("\u2212") : std::string(1, c);
    return out;
}

Linear plus(const Linear& p, const Linear& q) { return {p.a + q.a, p.b + q.b}; }
Linear times(const Rational& k, const Linear& p) { return {k * p.a, k * p.b}; }
Linear minus(const Linear& p, const Linear& q) { return plus(p, times(Rational(-1), q)); }

// Two equations a x + b = 0 with the same solutions: the same line through 0 (both 0 = 0 or
// neither).
bool sameSolutions(const Linear& p, const Linear& q)
{
    const bool pZero = p.a.isZero() && p.b.isZero();
    const bool qZero = q.a.isZero() && q.b.isZero();
    if (pZero || qZero)
        return pZero == qZero;
    return p.a * q.b == p.b * q.a;
}

// One term of a row as written at the top of its side, with its value signed as the side adds it.
struct Term {
    int side = 0;  // 0 left, 1 right
    int sign = 1;
    const Expr* expr = nullptr;
    Linear value;
    bool letter() const { return !value.a.isZero(); }
    bool number() const { return !value.b.isZero(); }
};

struct Row {
    std::shared_ptr<const LinearPlan> plan;
    std::vector<Term> terms;
    Linear difference;  // left minus right
    int groups = 0;
    bool denominators = false;

    const Equation& equation() const { return plan->typed; }
    int count(bool letters) const
    {
        int n = 0;
        for (const Term& t : terms)
            n += letters ? t.letter() : t.number();
        return n;
    }
    bool has(int side, bool letters) const
    {
        for (const Term& t : terms)
            if (t.side == side && (letters ? t.letter() : t.number()))
                return true;
        return false;
    }
};

// Brackets, not counting those that only hold a numerator together: (x + 1)/2 becoming x + 1 = 6
// clears a denominator and removes no bracket.
int groupsIn(const Expr& e)
{
    int n = e.kind == Expr::Kind::Group;
    for (const Expr& i : e.items)
        n += groupsIn(i);
    if (e.kind == Expr::Kind::Fraction && e.items[0].kind == Expr::Kind::Group)
        --n;
    return n;
}

Row rowOf(std::shared_ptr<const LinearPlan> plan)
{
    Row row;
    row.plan = std::move(plan);
    const Expr* sides[2] = {&row.plan->typed.left, &row.plan->typed.right};
    for (int s = 0; s < 2; ++s) {
        for (std::size_t i = 0; i < sides[s]->items.size(); ++i) {
            bool linear = true;
            Term t{s, sides[s]->signs[i], &sides[s]->items[i], linearOf(sides[s]->items[i], &linear)};
            if (t.sign < 0)
                t.value = times(Rational(-1), t.value);
            row.difference = s == 0 ? plus(row.difference, t.value) : minus(row.difference, t.value);
            row.terms.push_back(t);
        }
        row.groups += groupsIn(*sides[s]);
        row.denominators = row.denominators || hasDenominator(*sides[s]);
    }
    return row;
}

// The letter alone on the left and one number on the right: x = 6/4, x = -2.
bool answerForm(const Equation& eq)
{
    if (eq.left.items.size() != 1 || eq.left.signs[0] < 0 || eq.left.items[0].kind != Expr::Kind::Letter ||
        eq.right.items.size() != 1)
        return false;
    const Expr& n = eq.right.items[0];
    if (n.kind == Expr::Kind::Number)
        return !n.percent;
    return n.kind == Expr::Kind::Fraction && n.items[0].kind == Expr::Kind::Number &&
           n.items[1].kind == Expr::Kind::Number;
}

// The number of an answer row written in lowest terms: 3/2, 0.5, -4, never 6/4, 0.50 or 1.0.
bool lowestTerms(const Equation& eq)
{
    const Expr& n = eq.right.items[0];
    if (n.kind == Expr::Kind::Number)
        return n.value.isZero() ? n.places == 0 && eq.right.signs[0] > 0
                                : n.places == (n.value.isInteger() ? 0 : n.value.decimalPlaces());
    const Expr& top = n.items[0];
    const Expr& bottom = n.items[1];
    if (top.places != 0 || bottom.places != 0 || !top.value.isInteger() || !bottom.value.isInteger() ||
        top.value.sign() <= 0 || bottom.value.sign() <= 0)
        return false;
    const Rational r(top.value.num(), bottom.value.num());
    return r.num() == top.value.num() && r.den() == bottom.value.num() && !r.isInteger();
}

// The one letter term and the one number term on the other side, a x = b or b = a x.
bool dividable(const Row& row, Rational& a, Rational& b)
{
    if (row.terms.size() != 2 || row.groups > 0 || row.terms[0].side == row.terms[1].side)
        return false;
    const Term* letter = row.terms[0].letter() ? &row.terms[0] : &row.terms[1];
    const Term* number = letter == &row.terms[0] ? &row.terms[1] : &row.terms[0];
    if (letter->number() || number->letter())
        return false;
    a = letter->value.a;
    b = number->value.b;
    return true;
}

// The value of one side, a x + b, from its terms.
Linear sideValue(const Row& row, int side)
{
    Linear value;
    for (const Term& t : row.terms)
        if (t.side == side)
            value = plus(value, t.value);
    return value;
}

bool operator==(const Linear& p, const Linear& q) { return p.a == q.a && p.b == q.b; }
bool operator!=(const Linear& p, const Linear& q) { return !(p == q); }

// Whether terms of the letter or numbers went over to the other side and none stayed.
bool moved(const Row& before, const Row& after)
{
    for (const bool letters : {true, false})
        for (int side = 0; side < 2; ++side)
            if (before.has(side, letters) && !after.has(side, letters) && after.has(1 - side, letters))
                return true;
    return false;
}

// The moves from `before` to `after` (both with the question's solutions) by their names, in the
// textbook's order.
std::vector<std::string> movesMade(const Row& before, const Row& after)
{
    Rational a, b;
    const bool divide = answerForm(after.equation()) && dividable(before, a, b) && a != Rational(1);
    const bool clear = before.denominators && !after.denominators && !dividable(before, a, b);
    const bool brackets = after.groups < before.groups;
    const bool swapped = before.has(0, true) == after.has(1, true) && before.has(1, true) == after.has(0, true) &&
                         before.has(0, false) == after.has(1, false) && before.has(1, false) == after.has(0, false);
    // The sides exchanged as they stand (6 = 2x to 2x = 6), with nothing else done on them.
    const bool exchanged = swapped && !brackets && !clear && sideValue(after, 0) == sideValue(before, 1) &&
                           sideValue(after, 1) == sideValue(before, 0) && sideValue(before, 0) != sideValue(before, 1);
    const bool move = moved(before, after) && !swapped;
    const bool collect = after.count(true) < before.count(true) || after.count(false) < before.count(false);
    std::vector<std::string> names;
    const std::pair<bool, StepKind> moves[] = {{clear, StepKind::ClearDenominators},
                                               {brackets, StepKind::RemoveBrackets},
                                               {move, StepKind::MoveTerms},
                                               {collect && !divide, StepKind::Collect},
                                               {exchanged, StepKind::SwapSides},
                                               {divide, StepKind::Divide}};
    for (const auto& [made, kind] : moves)
        if (made)
            names.push_back(stepName(kind));
    if (names.empty())
        names.push_back(stepName(StepKind::Calculate));
    return names;
}

std::string signedText(int sign, const Expr& e, const std::string& v)
{
    return (sign < 0 ? "-" : "+") + exprText(e, v);
}

// The term's number factors and its bracket, for -3(x - 2) and -(x - 2).
const Expr* bracketOf(const Expr& term, Rational& k)
{
    k = Rational(1);
    if (term.kind == Expr::Kind::Group)
        return &term;
    if (term.kind != Expr::Kind::Product)
        return nullptr;
    const Expr* group = nullptr;
    for (const Expr& f : term.items) {
        if (f.kind == Expr::Kind::Number)
            k *= f.value;
        else if (f.kind == Expr::Kind::Group && !group)
            group = &f;
        else
            return nullptr;
    }
    return group;
}

// Whether `after` has a term of the value `value` on `side`.
bool standsOn(const Row& after, int side, const Linear& value)
{
    for (const Term& u : after.terms)
        if (u.side == side && u.value == value)
            return true;
    return false;
}

// Whether `after` shows `t` moved to the other side: a term of its kind stands there, and `t`
// with its sign changed does not stand where it was.
bool wentOver(const Term& t, const Row& after)
{
    return after.has(1 - t.side, t.letter()) && !standsOn(after, t.side, times(Rational(-1), t.value));
}

// The difference `d` a row would show with term `t` written with its sign changed.
Linear flipped(const Linear& d, const Term& t)
{
    return t.side == 0 ? minus(d, times(Rational(2), t.value)) : plus(d, times(Rational(2), t.value));
}

struct Candidate {
    RowError error;
    Linear difference;
    std::string first, second;
};

// The rows a common error makes from `row`, each kept only where `after` made the move the error
// is made in.
std::vector<Candidate> commonErrorsFrom(const Row& row, const Row& after, const std::string& v)
{
    std::vector<Candidate> out;
    const Linear& d = row.difference;
    const bool move = moved(row, after);
    // A term moved without changing its sign: the textbook's moves (numbers to the right, the
    // letter to the left), any of them, and any single term the other way.
    std::vector<const Term*> movable;
    for (const Term& t : row.terms)
        if (t.letter() != t.number() && (t.side == 0) == t.number())
            movable.push_back(&t);
    if (movable.size() > 8)
        movable.resize(8);
    if (!move)
        movable.clear();
    for (unsigned set = 1; set < (1u << movable.size()); ++set) {
        Linear wrong = d;
        const Term* first = nullptr;
        bool over = true;
        for (std::size_t i = 0; i < movable.size(); ++i)
            if (set & (1u << i)) {
                const Term& t = *movable[i];
                wrong = flipped(wrong, t);
                first = first ? first : &t;
                over = over && wentOver(t, after);
            }
        if (over)
            out.push_back({RowError::MoveSign, wrong, signedText(first->sign, *first->expr, v),
                           signedText(-first->sign, *first->expr, v)});
    }
    // A term's sign changed where it stood makes the same row as the term moved with its sign kept;
    // where the row shows it still on its side, changed, that is what happened.
    for (const Term& t : row.terms)
        if (move && t.letter() != t.number() && (t.side == 0) != t.number() && wentOver(t, after))
            out.push_back({RowError::MoveSign, flipped(d, t), signedText(t.sign, *t.expr, v),
                           signedText(-t.sign, *t.expr, v)});
    for (const Term& t : row.terms)
        if (move && t.letter() != t.number() && standsOn(after, t.side, times(Rational(-1), t.value)) &&
            !standsOn(after, t.side, t.value))
            out.push_back({RowError::KeepSign, flipped(d, t), signedText(t.sign, *t.expr, v),
                           signedText(t.sign, *t.expr, v)});
    // A minus before a bracket applied to its first term only.
    for (const Term& t : row.terms) {
        Rational k;
        const Expr* group = bracketOf(*t.expr, k);
        if (t.sign > 0 || !group || after.groups >= row.groups || group->items[0].kind != Expr::Kind::Sum || group->items[0].items.size() < 2)
            continue;
        // A bracket still written in the row was not removed, wrongly or not.
        if (equationText(after.equation(), v).find(exprText(*group, v)) != std::string::npos)
            continue;
        const Expr& inside = group->items[0];
        bool linear = true;
        Linear firstTerm = linearOf(inside.items[0], &linear);
        if (inside.signs[0] < 0)
            firstTerm = times(Rational(-1), firstTerm);
        const Linear rest = minus(linearOf(inside, &linear), firstTerm);
        const Linear shift = times(Rational(2) * k, rest);
        out.push_back({RowError::BracketSign, t.side == 0 ? plus(d, shift) : minus(d, shift),
                       withMinusSigns("-" + exprText(*t.expr, v)), std::string()});
    }
    // A term left unmultiplied when clearing the denominators by their least common multiple.
    std::int64_t m = 1;
    for (const Term& t : row.terms)
        m = lcmOf(lcmOf(m, t.value.a.den()), t.value.b.den());
    if (m > 1 && !after.denominators)
        for (const Term& t : row.terms) {
            // The term is said unmultiplied only where the row writes it as it was.
            if (hasDenominator(*t.expr) || (!t.letter() && !t.number()) || !standsOn(after, t.side, t.value))
                continue;
            const Linear kept = times(Rational(m - 1), t.side == 0 ? t.value : times(Rational(-1), t.value));
            const std::string written = exprText(*t.expr, v);
            out.push_back({RowError::DenominatorTerm, minus(times(Rational(m), d), kept), std::to_string(m),
                           withMinusSigns(t.sign < 0 ? "-" + written : written)});
        }
    // One side divided by the letter's coefficient, the other not: said only of a row that is the
    // letter with a number on the other side (x = 12, 3x = 4), and never of 0x = 0.
    Rational a, b, afterA, afterB;
    if (dividable(row, a, b) && a != Rational(1) && !a.isZero() && dividable(after, afterA, afterB)) {
        // a x = b, whichever side the letter is on. A coefficient of -1 goes as the board's row
        // takes it, by 兩邊同乘以 (−1).
        const bool negate = a == Rational(-1);
        const std::string by = (negate ? "乘以 " : "除以 ") + factorText(a);
        const std::string verb = negate ? "乘" : "除";
        if (afterA == Rational(1))
            out.push_back({RowError::OneSide, Linear{Rational(1), -b}, by, verb});
        if (afterA == a)
            out.push_back({RowError::OneSide, Linear{a, -(b / a)}, by, verb});
    }
    return out;
}

// An arithmetic slip in collecting: the letter's coefficients or the numbers summed wrong, with
// the other sum right and no other move made (a x + b - (c x + d) unchanged but for one sum).
RowError collectSlip(const Row& before, const Row& after, bool& letters)
{
    for (const int orientation : {1, -1}) {
        const Linear t = times(Rational(orientation), after.difference);
        const Linear& d = before.difference;
        if (t.a == d.a && t.b != d.b && before.count(false) >= 2 && after.count(false) < before.count(false)) {
            letters = false;
            return RowError::CollectSlip;
        }
        if (t.b == d.b && t.a != d.a && before.count(true) >= 2 && after.count(true) < before.count(true)) {
            letters = true;
            return RowError::CollectSlip;
        }
    }
    return RowError::Other;
}

RowCheck refused(RowError error, const std::string& first = std::string(), const std::string& second = std::string())
{
    RowCheck out;
    out.error = error;
    out.sentence = filledText(commonError(error).sentence, {first, second});
    return out;
}

RowCheck check(const std::string& question, const std::string& previous, const std::string& typed)
{
    const std::shared_ptr<const LinearPlan> q = planOfText(question);
    const std::shared_ptr<const LinearPlan> p = planOfText(previous);
    if (!q || !p)
        return refused(RowError::Other);
    const std::string v = letterText(q->letter);
    const std::string text = trimmedText(typed);
    if (text == kNoSolution || text == kEveryNumber) {
        const Outcome claimed = text == kNoSolution ? Outcome::None : Outcome::All;
        if (q->outcome != claimed)
            return refused(RowError::WrongClosing, text);
        RowCheck out;
        out.accepted = out.answer = true;
        return out;
    }
    const Reading reading = readText(text);
    if (reading.type == 0) {
        RowCheck out = refused(RowError::Unread, reading.refusal);
        out.faultStart = reading.faultStart;
        out.faultLength = reading.faultLength;
        return out;
    }
    const std::shared_ptr<const LinearPlan> t = planOfText(text);
    if (!t)
        return refused(RowError::Other);
    if (t->letter != q->letter)
        return refused(RowError::OtherLetter, v, letterText(t->letter));
    const Row question_ = rowOf(q);
    const Row before = rowOf(p);
    const Row after = rowOf(t);
    if (equationText(after.equation(), v) == equationText(before.equation(), v))
        return refused(RowError::Unchanged);
    if (sameSolutions(after.difference, question_.difference)) {
        RowCheck out;
        if (answerForm(after.equation()) && !lowestTerms(after.equation()))
            return refused(RowError::NotLowest, v);
        out.accepted = true;
        out.answer = answerForm(after.equation());
        out.steps = movesMade(before, after);
        return out;
    }
    for (const Candidate& c : commonErrorsFrom(before, after, v))
        if (sameSolutions(after.difference, c.difference))
            return refused(c.error, c.first, c.second);
    bool letters = false;
    if (collectSlip(before, after, letters) == RowError::CollectSlip)
        return refused(RowError::CollectSlip, letters ? v + " 的係數" : "常數項");
    // No solution to differ from: the row's solutions are not the question's because it has none.
    if (q->outcome == Outcome::None)
        return refused(RowError::NoSolution, v);
    return refused(RowError::Other);
}

bool pure(const Term& t) { return t.letter() != t.number(); }

// The row after `before` with one move made wrongly by `error`; empty where it cannot be made.
std::string wrongRow(const Row& before, const PlanStep& step, RowError error, const std::string& v, bool decimals)
{
    Equation out{Expr::sum(), Expr::sum()};
    switch (error) {
    case RowError::MoveSign: {
        if (step.kind != StepKind::MoveTerms)
            return std::string();
        bool moved = false;
        for (const Term& t : before.terms) {
            if (!pure(t))
                return std::string();
            moved = moved || (t.side == 0 && t.number());
        }
        if (!moved)
            return std::string();
        // The letter's terms to the left with their signs changed as they should; the numbers
        // from the left keep theirs.
        for (const Term& t : before.terms)
            if (t.letter())
                addTerm(out.left, t.side == 0 ? t.value.a : -t.value.a, true, decimals);
        for (int side : {1, 0})
            for (const Term& t : before.terms)
                if (t.number() && t.side == side)
                    addTerm(out.right, t.value.b, false, decimals);
        break;
    }
    case RowError::BracketSign: {
        if (step.kind != StepKind::RemoveBrackets)
            return std::string();
        bool wronged = false;
        for (const Term& t : before.terms) {
            Expr& side = t.side == 0 ? out.left : out.right;
            Rational k;
            const Expr* group = bracketOf(*t.expr, k);
            if (!group) {
                if (!pure(t) || hasGroup(*t.expr))
                    return std::string();
                addTerm(side, t.letter() ? t.value.a : t.value.b, t.letter(), decimals);
                continue;
            }
            const Expr& inside = group->items[0];
            if (inside.kind != Expr::Kind::Sum)
                return std::string();
            const bool wrongHere = !wronged && t.sign < 0 && inside.items.size() >= 2;
            for (std::size_t i = 0; i < inside.items.size(); ++i) {
                bool linear = true;
                const Linear item = linearOf(inside.items[i], &linear);
                if (hasGroup(inside.items[i]) || item.a.isZero() == item.b.isZero())
                    return std::string();
                const int sign = inside.signs[i] * (wrongHere && i > 0 ? 1 : t.sign);
                const Rational c = Rational(sign) * k * (item.a.isZero() ? item.b : item.a);
                addTerm(side, c, !item.a.isZero(), decimals);
            }
            wronged = wronged || wrongHere;
        }
        if (!wronged)
            return std::string();
        break;
    }
    case RowError::DenominatorTerm: {
        if (step.kind != StepKind::ClearDenominators)
            return std::string();
        out = step.after;
        const Expr* sides[2] = {&before.equation().left, &before.equation().right};
        Expr* into[2] = {&out.left, &out.right};
        for (int s = 0; s < 2; ++s)
            if (into[s]->items.size() != sides[s]->items.size())
                return std::string();
        for (int s = 0; s < 2; ++s)
            for (std::size_t i = 0; i < sides[s]->items.size(); ++i)
                if (!hasDenominator(sides[s]->items[i]) && exprText(sides[s]->items[i], v) != "0") {
                    into[s]->items[i] = sides[s]->items[i];
                    into[s]->signs[i] = sides[s]->signs[i];
                    return equationText(out, v);
                }
        return std::string();
    }
    case RowError::OneSide: {
        Rational a, b;
        if (step.kind != StepKind::Divide || !dividable(before, a, b) || step.dividend.isZero())
            return std::string();
        out.left.add(+1, Expr::letter());
        addTerm(out.right, step.dividend, false, decimals);
        break;
    }
    case RowError::CollectSlip: {
        if (step.kind != StepKind::Collect || before.count(false) < 2)
            return std::string();
        // The last number's sign slipped in the sum.
        const Term* last = nullptr;
        for (const Term& t : before.terms)
            if (t.number())
                last = &t;
        const Linear& d = before.difference;
        const Rational slip = Rational(2) * last->value.b * Rational(last->side == 0 ? 1 : -1);
        if (d.a.isZero() || slip.isZero())
            return std::string();
        addTerm(out.left, d.a, true, decimals);
        addTerm(out.right, -(d.b - slip), false, decimals);
        break;
    }
    default: return std::string();
    }
    return equationText(out, v);
}

}  // namespace

const CommonError& commonError(RowError error) { return kErrors[static_cast<std::size_t>(error)]; }

RowCheck checkRow(const std::string& question, const std::string& previous, const std::string& typed)
{
    try {
        RowCheck out = check(question, previous, typed);
        // The reader's refusals quote what was typed as it was typed.
        if (out.error != RowError::Unread)
            out.sentence = withMinusSigns(out.sentence);
        return out;
    } catch (const RationalOverflow&) {
        return refused(RowError::Other);
    }
}

std::string checkJson(const std::string& question, const std::string& previous, const std::string& typed)
{
    const RowCheck c = checkRow(question, previous, typed);
    if (c.accepted) {
        std::string steps;
        for (const std::string& s : c.steps)
            steps += (steps.empty() ? "" : ",") + jsonString(s);
        return std::string("{\"accepted\":true,\"steps\":[") + steps + "],\"answer\":" + (c.answer ? "true" : "false") +
               '}';
    }
    return std::string("{\"accepted\":false,\"error\":") + jsonString(commonError(c.error).key) +
           ",\"sentence\":" + jsonString(c.sentence) + ",\"faultStart\":" + std::to_string(c.faultStart) +
           ",\"faultLength\":" + std::to_string(c.faultLength) + '}';
}

ErroneousSolution erroneousSolution(const std::string& question, RowError error)
{
    ErroneousSolution out;
    try {
        const std::shared_ptr<const LinearPlan> q = planOfText(question);
        if (!q)
            return out;
        const std::string v = letterText(q->letter);
        const bool decimals = question.find('.') != std::string::npos || question.find('%') != std::string::npos;
        std::vector<std::string> rows{equationText(q->typed, v)};
        for (const PlanStep& s : q->steps)
            rows.push_back(equationText(s.after, v));
        for (std::size_t i = 0; i < q->steps.size(); ++i) {
            const std::shared_ptr<const LinearPlan> before = planOfText(rows[i]);
            if (!before)
                continue;
            const std::string wrong = wrongRow(rowOf(before), q->steps[i], error, v, decimals);
            if (wrong.empty() || checkRow(question, rows[i], wrong).error != error)
                continue;
            out.rows.assign(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            out.wrongRow = static_cast<int>(out.rows.size());
            out.rows.push_back(wrong);
            if (const std::shared_ptr<const LinearPlan> rest = planOfText(wrong))
                for (const PlanStep& s : rest->steps)
                    out.rows.push_back(equationText(s.after, v));
            return out;
        }
    } catch (const RationalOverflow&) {
        out = ErroneousSolution();
    }
    return out;
}

std::string nextStepJson(const std::string& previous)
{
    const std::shared_ptr<const LinearPlan> p = planOfText(previous);
    if (!p || p->steps.empty())
        return "{\"done\":true}";
    const PlanStep& s = p->steps.front();
    return "{\"row\":" + jsonString(equationText(s.after, letterText(p->letter))) + ",\"step\":" +
           jsonString(stepName(s.kind)) + ",\"note\":" + jsonString(s.note) + '}';
}

SideValues sideValues(const std::string& question)
{
    const std::shared_ptr<const LinearPlan> q = planOfText(question);
    if (!q || q->outcome != Outcome::One)
        return {};
    // Each side's value as the board's 驗算 ends its row.
    const Verification check = verify(*q);
    if (check.rows.size() < 2)
        return {};
    return {checkExprText(check.rows[0].chain.back()), checkExprText(check.rows[1].chain.back())};
}

int sideValueCheck(const std::string& question, int side, const std::string& typed)
{
    const std::shared_ptr<const LinearPlan> q = planOfText(question);
    if (!q || q->outcome != Outcome::One)
        return -1;
    // The number read as the right side of "x = …", in the reader's own syntax.
    const std::shared_ptr<const LinearPlan> number = planOfText(letterText(q->letter) + " = " + trimmedText(typed));
    if (!number || number->outcome != Outcome::One || trimmedText(typed).empty())
        return -1;
    try {
        bool linear = true;
        const Linear l = linearOf(side == 0 ? q->typed.left : q->typed.right, &linear);
        return l.a * q->answer + l.b == number->answer ? 1 : 0;
    } catch (const RationalOverflow&) {
        return 0;
    }
}

}  // namespace questions

int solverboard_side_value(const char* question, int side, const char* typed)
{
    return questions::sideValueCheck(question ? question : "", side, typed ? typed : "");
}

const char* solverboard_check(const char* question, const char* previous, const char* typed)
{
    static std::string last;
    last = questions::checkJson(question ? question : "", previous ? previous : "", typed ? typed : "");
    return last.c_str();
}

const char* solverboard_next(const char* previous)
{
    static std::string last;
    last = questions::nextStepJson(previous ? previous : "");
    return last.c_str();
}
