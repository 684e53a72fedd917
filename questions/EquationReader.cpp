// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/EquationReader.h"

#include "questions/DecimalText.h"
#include "questions/GeneralLayout.h"
#include "questions/algebra/Reader.h"
#include "questions/algebra/Refusals.h"
#include "questions/algebra/TypePlan.h"
#include "questions/algebra/Utf8.h"
#include "questions/algebra/Written.h"
#include "worksheet/Fonts.h"
#include "worksheet/RecordingCanvas.h"
#include "worksheet/Worksheet.h"

#include <type_traits>

namespace questions {

// Turns typed text into a question, and a question back into text, a worked plan, solution rows,
// an answer and named values. Reading goes through the algebra core in UTF-8, then a trial layout
// that can still refuse the result. A general question carries its plan with it, while one of the
// twelve types is written out as an equation and read again when its plan is needed. The check
// below compares the sizes of the two letter tables, not their letters.
static_assert(sizeof kLetters == sizeof worksheet::kLetterAlphabet, "the reader and the sheet use the same letters");

namespace {

// The entry's text as UTF-8, a surrogate without its pair kept where it stands.
std::string utf8Of(const QString& text)
{
    // The explicit size keeps a null character inside the text from ending it early. The qualified
    // name reaches the UTF-16 overload, which this function's own name hides here.
    return questions::utf8Of(std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

QString qText(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

std::optional<TypeValues> typeValuesOf(const Question& question)
{
    return std::visit(
        [](const auto& v) -> std::optional<TypeValues> {
            // The test must be constexpr so that the conversion to TypeValues is not instantiated
            // for GeneralValues.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, GeneralValues>)
                return std::nullopt;
            else
                return TypeValues(v);
        },
        question.values);
}

EquationReading readEquation(const QString& text)
{
    Reading r = readText(utf8Of(text));
    EquationReading out;
    // A typed equation is drawn as typed, whatever its shape: always a general question.
    if (r.type == kGeneralType) {
        // The plan is moved out of the reading here, so nothing below may use r.plan; the refusal
        // and the fault's place stay valid.
        GeneralValues values{r.letter, qText(r.equation), std::move(r.plan)};
        // Only the sheet's layout knows whether every piece of every row keeps within the sheet
        // at the sizes the back row reads. Measured with the fonts the board draws with, kept
        // for the program's life (a font must not outlive the application).
        static auto* const metrics = new worksheet::FontMetrics;
        worksheet::RecordingCanvas canvas(*metrics);
        if (!generalFits(canvas, values)) {
            // faultStart keeps its -1 on this path, so the refusal concerns the whole equation and
            // no caret position is given.
            out.refusal = qText(sentence(Fault::SolutionTooWideToRead));
            return out;
        }
        out.question = Question{kGeneralType, std::move(values)};
    }
    out.refusal = qText(r.refusal);
    out.faultStart = r.faultStart;
    out.faultLength = r.faultLength;
    return out;
}

std::shared_ptr<const LinearPlan> planOf(const Question& question)
{
    // The returned pointer shares ownership of the plan, so it stays valid after the question is
    // gone.
    if (const auto* g = std::get_if<GeneralValues>(&question.values))
        return g->plan;
    return planOfText(utf8Of(equationText(question)));
}

QStringList solutionRows(const Question& question)
{
    QStringList rows;
    // The twelve types write the rows their sheets draw.
    if (const std::optional<TypeValues> values = typeValuesOf(question)) {
        for (const std::string& row : planOfType(question.type, *values).rows())
            rows << qText(row);
        return rows;
    }
    const std::shared_ptr<const LinearPlan> plan = planOf(question);
    if (!plan)
        return rows;
    const std::string v = letterText(plan->letter);
    rows << qText(equationText(plan->typed, v));
    // The typed equation comes first and each step adds the equation it leaves, so three steps
    // give four rows.
    for (const PlanStep& s : plan->steps)
        rows << qText(equationText(s.after, v));
    return rows;
}

QString solutionAnswer(const Question& question)
{
    // Unlike the rows, the answer of the twelve types also comes from reading their equation text
    // back; without a plan it is a null string.
    const std::shared_ptr<const LinearPlan> plan = planOf(question);
    return plan ? qText(plan->answerText()) : QString();
}

QString equationText(const Question& question)
{
    return std::visit(
        [&](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, GeneralValues>)
                return v.equation;
            else
                return qText(typedEquation(question.type, v));
        },
        question.values);
}

std::vector<std::pair<QString, QString>> valueFields(const Question& question)
{
    using Fields = std::vector<std::pair<QString, QString>>;
    auto n = [](long long v) { return QString::number(v); };
    auto letter = [](int position) { return std::make_pair(QStringLiteral("letter"), worksheet::vCode(position)); };
    // Up to type 3 the coefficient p is a whole percentage, above that it counts hundredths: a p
    // of 30 gives "30" for type 2 but "0.3" for type 4. The constant c is in hundredths in both
    // cases, so 50 gives "0.5".
    const bool percent = question.type <= 3;
    return std::visit(
        [&](const auto& v) -> Fields {
            using V = std::decay_t<decltype(v)>;
            // Value types without a branch of their own, GeneralValues among them, fall through to
            // the last one and give their letter alone.
            if constexpr (std::is_same_v<V, PercentTimesValues>)
                return {letter(v.letter), {QStringLiteral("p"), n(v.p)}, {QStringLiteral("a"), n(v.a)}};
            else if constexpr (std::is_same_v<V, ConstantTermValues>)
                return {letter(v.letter), {QStringLiteral("p"), percent ? n(v.p) : hundredthsText(v.p)},
                        {QStringLiteral("c"), hundredthsText(v.c)}, {QStringLiteral("a"), n(v.a)}};
            else if constexpr (std::is_same_v<V, FractionValues>)
                return {letter(v.letter), {QStringLiteral("b"), n(v.b)}, {QStringLiteral("m"), n(v.m)},
                        {QStringLiteral("t"), n(v.t)}};
            else if constexpr (std::is_same_v<V, FractionConstantValues>)
                return {letter(v.letter), {QStringLiteral("b"), n(v.b)}, {QStringLiteral("m"), n(v.m)},
                        {QStringLiteral("t"), n(v.t)}, {QStringLiteral("n"), n(v.n)}};
            else if constexpr (std::is_same_v<V, OverDivisorValues>)
                return {letter(v.letter), {QStringLiteral("r"), n(v.r)}, {QStringLiteral("n1"), n(v.n1)},
                        {QStringLiteral("n2"), n(v.n2)}};
            else if constexpr (std::is_same_v<V, BracketValues>)
                return {letter(v.letter), {QStringLiteral("b"), n(v.b)}, {QStringLiteral("m"), n(v.m)},
                        {QStringLiteral("c"), n(v.c)}, {QStringLiteral("k"), n(v.k)}};
            else
                return {letter(v.letter)};
        },
        question.values);
}

}  // namespace questions
