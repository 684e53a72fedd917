// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/algebra/TypePlan.h"

#include "questions/algebra/Written.h"

namespace questions {

namespace {

// Writes the worked solution of a question type as text rows, computed from the question's own
// integer values instead of by solving the equation. Each family's function starts from the
// question row, appends its steps in the order they are read, and sets the whole-number answer.
// Two endings are shared between families: multiplying by a reciprocal, and taking a constant away
// from both sides. Decimal families count in hundredths, so the arithmetic stays in integers and
// only the printed text has a decimal point.
std::string n(long long v) { return std::to_string(v); }
std::string hundredths(long long v) { return decimalOfHundredths(v); }

// The sign written between terms, " + " or " - ".
const char* op(int sign) { return sign > 0 ? " + " : " - "; }

TypePlan started(int type, int letter, const TypeValues& values)
{
    TypePlan plan;
    plan.type = type;
    plan.letter = letter;
    const std::string question = typedEquation(type, values);
    const std::size_t equals = question.find(" = ");
    // Skips the three characters of " = ", which Sides::text() puts back. The typed equation has
    // to contain that exact separator, spaces included.
    plan.question = {question.substr(0, equals), question.substr(equals + 3)};
    return plan;
}

void add(TypePlan& plan, StepKind kind, std::string left, std::string right, std::string by = std::string(),
         Rational factor = Rational(), std::vector<std::string> notes = {})
{
    // The last field, cancels, starts empty; byReciprocal fills it in afterwards on the step just
    // added.
    plan.steps.push_back({kind, {std::move(left), std::move(right)}, std::move(by), factor, std::move(notes), {}});
}

// b/m v = d (or b/m (v ± c) = d) times the reciprocal m/b.
void byReciprocal(TypePlan& plan, const std::string& left, long long b, long long m, long long t)
{
    const std::string reciprocal = n(m) + '/' + n(b);
    // The right side is built as a multiple of b, so it always divides evenly. With b = 2, m = 9,
    // t = 4 the row is 2/9 c × 9/2 = 8 × 9/2, and 8 over 2 leaves 4.
    const std::string d = n(t * b);
    add(plan, StepKind::MultiplyByReciprocal, left + " × " + reciprocal, d + " × " + reciprocal, reciprocal,
        Rational(m, b),
        {n(b) + " ÷ " + n(b) + " = 1\u3000對消了", n(m) + " ÷ " + n(m) + " = 1\u3000也對消了",
         n(b) + " 的 " + n(t) + "倍是 " + d});
    // b against b and m against m on the left; d over b leaves t on the right.
    plan.steps.back().cancels = {{0, 0, Rational(b), Rational(1)}, {0, 0, Rational(m), Rational(1)},
                                 {1, 0, Rational(b), Rational(t)}};
}

// b/m v = d worked to its answer v = t m: the whole of Q06 and the end of Q07 and Q08.
void solvedByReciprocal(TypePlan& plan, const std::string& coefficient, long long b, long long m, long long t)
{
    byReciprocal(plan, coefficient, b, m, t);
    // Set before the last row, which prints it. For 2/9 c = 8, t = 4 and m = 9 give 36.
    plan.answer = t * m;
    add(plan, StepKind::Calculate, letterText(plan.letter), n(plan.answer));
}

// v ± c = d, c taken away on both sides, v = d ∓ c: the end of Q09 to Q12.
void constantTakenAway(TypePlan& plan, const std::string& inside, int sign, long long c, long long d)
{
    // States the row with the constant still in place, so the caller must not have added that row
    // itself.
    add(plan, StepKind::Calculate, inside, n(d));
    // op(-sign) writes the opposite move on both sides: x + 3 = 10 becomes x + 3 - 3 = 10 - 3,
    // while x - 3 = 10 gets + 3 twice.
    add(plan, sign > 0 ? StepKind::SubtractBothSides : StepKind::AddBothSides, inside + op(-sign) + n(c),
        n(d) + op(-sign) + n(c), n(c), Rational(c));
    // With d = 10 and c = 3 the answer is 7 for sign +1 and 13 for sign -1.
    plan.answer = d - sign * c;
    add(plan, StepKind::Calculate, letterText(plan.letter), n(plan.answer));
}

}  // namespace

std::vector<std::string> TypePlan::rows() const
{
    std::vector<std::string> out{question.text()};
    for (const TypeStep& s : steps)
        out.push_back(s.row.text());
    return out;
}

TypePlan planPercentTimes(const PercentTimesValues& values)
{
    TypePlan plan = started(1, values.letter, values);
    const std::string v = letterText(values.letter);
    // A percentage and a count of hundredths are the same integer, so p = 30 serves both as 30%
    // and as 0.3.
    const std::string d = hundredths(values.p);
    // Widened before multiplying, so that the product is formed in long long. With a = 6 and p =
    // 30 it is 180 hundredths, or 1.8.
    const std::string c = hundredths(static_cast<long long>(values.a) * values.p);
    add(plan, StepKind::PercentAsDecimal, d + v, c, d, Rational(values.p, 100),
        {noteOf(StepKind::PercentAsDecimal, n(values.p) + '%', d)});
    add(plan, StepKind::DivideBothSides, d + v + '/' + d, c + '/' + d, d, Rational(values.p, 100),
        {c + "是" + d + "的" + n(values.a) + "倍"});
    add(plan, StepKind::Calculate, v, n(values.a));
    plan.answer = values.a;
    return plan;
}

TypePlan planConstantTerm(int type, const ConstantTermValues& values)
{
    TypePlan plan = started(type, values.letter, values);
    // Types 2 and 3 get an extra first step that rewrites the percentage as a decimal; types 4 and
    // 5 go straight to the constant.
    const bool percent = type == 2 || type == 3;
    const int sign = type == 2 || type == 4 ? +1 : -1;
    const std::string v = letterText(values.letter);
    const std::string p = hundredths(values.p);
    const std::string q = hundredths(values.c);
    // The right side is worked backwards from the answer. For type 2 with a = 6, p = 30, c = 50,
    // the product is 180 and the rows run 0.3x + 0.5 = 2.3, then 0.3x = 1.8, then x = 6.
    const long long product = static_cast<long long>(values.a) * values.p;
    const std::string s = hundredths(product + sign * static_cast<long long>(values.c));
    const std::string t = hundredths(product);
    const std::string a = n(values.a);
    if (percent)
        add(plan, StepKind::PercentAsDecimal, p + v + op(sign) + q, s, p, Rational(values.p, 100),
            {noteOf(StepKind::PercentAsDecimal, n(values.p) + '%', p)});
    // The cancel note under the two copies: "+0.5 -0.5 = 0　對消了", "-0.5 + 0.5 = 0　對消了".
    const std::string cancelled =
        sign > 0 ? "+" + q + " -" + q + " = 0\u3000對消了" : "-" + q + " + " + q + " = 0\u3000對消了";
    add(plan, sign > 0 ? StepKind::SubtractBothSides : StepKind::AddBothSides,
        p + v + op(sign) + q + op(-sign) + q, s + op(-sign) + q, q, Rational(values.c, 100), {cancelled});
    add(plan, StepKind::Calculate, p + v, t);
    add(plan, StepKind::DivideBothSides, p + v + '/' + p, t + '/' + p, p, Rational(values.p, 100),
        {p + " ÷ " + p + " = 1  也對消了", p + " 的 " + a + " 倍是 " + t});
    add(plan, StepKind::Calculate, v, a);
    plan.answer = values.a;
    return plan;
}

TypePlan planFraction(const FractionValues& values)
{
    TypePlan plan = started(6, values.letter, values);
    solvedByReciprocal(plan, n(values.b) + '/' + n(values.m) + ' ' + letterText(values.letter), values.b, values.m,
                       values.t);
    return plan;
}

TypePlan planFractionConstant(int type, const FractionConstantValues& values)
{
    TypePlan plan = started(type, values.letter, values);
    const int sign = type == 7 ? +1 : -1;
    const std::string coefficient = n(values.b) + '/' + n(values.m) + ' ' + letterText(values.letter);
    // What the fraction term equals once the constant is gone. With b = 3, m = 4, t = 4, n = 7,
    // type 7 starts from 3/4 x + 7 = 19 and comes down to 3/4 x = 12.
    const long long d = static_cast<long long>(values.t) * values.b;
    const std::string c = n(values.n);
    // The cancel note under the two copies: "+7 -7 = 0　對消了", "-7 +7 = 0　對消了".
    const std::string cancelled = (sign > 0 ? "+" : "-") + c + (sign > 0 ? " -" : " +") + c + " = 0\u3000對消了";
    add(plan, sign > 0 ? StepKind::SubtractBothSides : StepKind::AddBothSides,
        coefficient + op(sign) + c + op(-sign) + c, n(d + sign * values.n) + op(-sign) + c, c, Rational(values.n),
        {cancelled});
    add(plan, StepKind::Calculate, coefficient, n(d));
    // Has to follow the row above, since the reciprocal is applied to exactly that equation; it
    // computes the same right side again as t × b.
    solvedByReciprocal(plan, coefficient, values.b, values.m, values.t);
    return plan;
}

TypePlan planOverDivisor(int type, const OverDivisorValues& values)
{
    TypePlan plan = started(type, values.letter, values);
    const int sign = type == 9 ? +1 : -1;
    const std::string inside = letterText(values.letter) + op(sign) + n(values.n1);
    const std::string r = n(values.r);
    // Value of the bracket once the divisor is gone. For type 9 with n1 = 3, r = 4, n2 = 5, (x +
    // 3)/4 = 5 gives x + 3 = 20 and then x = 17.
    const long long product = static_cast<long long>(values.n2) * values.r;
    add(plan, StepKind::MultiplyBothSides, '(' + inside + ")/" + r + " × " + r, n(values.n2) + " × " + r, r,
        Rational(values.r));
    constantTakenAway(plan, inside, sign, values.n1, product);
    return plan;
}

TypePlan planBracket(int type, const BracketValues& values)
{
    TypePlan plan = started(type, values.letter, values);
    const int sign = type == 11 ? +1 : -1;
    const std::string inside = letterText(values.letter) + op(sign) + n(values.c);
    const long long content = static_cast<long long>(values.k) * values.m;
    // Calls byReciprocal and not solvedByReciprocal, because what remains is the bracket's
    // content, not the letter alone. With b = 2, m = 3, k = 4, c = 1, type 11 goes from 2/3 (x +
    // 1) = 8 to x + 1 = 12, and constantTakenAway finishes with x = 11.
    byReciprocal(plan, n(values.b) + '/' + n(values.m) + " (" + inside + ')', values.b, values.m, values.k);
    constantTakenAway(plan, inside, sign, values.c, content);
    return plan;
}

TypePlan planOfType(int type, const TypeValues& values)
{
    // The family held in the variant picks the function, and `type` only tells its twins apart, so
    // the two must agree. PercentTimes and Fraction have no twin and use their fixed types 1 and
    // 6. A family added to TypeValues needs an overload here before std::visit compiles.
    struct Of {
        int type;
        TypePlan operator()(const PercentTimesValues& v) const { return planPercentTimes(v); }
        TypePlan operator()(const ConstantTermValues& v) const { return planConstantTerm(type, v); }
        TypePlan operator()(const FractionValues& v) const { return planFraction(v); }
        TypePlan operator()(const FractionConstantValues& v) const { return planFractionConstant(type, v); }
        TypePlan operator()(const OverDivisorValues& v) const { return planOverDivisor(type, v); }
        TypePlan operator()(const BracketValues& v) const { return planBracket(type, v); }
    };
    return std::visit(Of{type}, values);
}

}  // namespace questions
