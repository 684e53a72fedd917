// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The record's rows are the sheet's rows. For random questions of every type (400 seeds a type,
// the values its button picks) and for typed general equations: every row reads back through the
// reader with the question's answer and, in the test's own exact arithmetic, with the question's
// solutions; and there are as many rows as equation rows drawn, counted as the sheet's "=" signs
// (every equation row, stacked or not, draws its "=" as a text of its own, and nothing else does).

#include "FixedMetrics.h"
#include "RowArithmetic.h"
#include "TypedEquations.h"
#include "questions/EquationReader.h"
#include "questions/QuestionTable.h"
#include "questions/RecordQuestion.h"
#include "worksheet/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

int equalsDrawn(const std::vector<worksheet::DrawOp>& ops)
{
    int n = 0;
    for (const worksheet::DrawOp& op : ops)
        n += op.kind == worksheet::DrawOp::Kind::Text && op.text == QLatin1String("=");
    return n;
}

// On every sheet of the question: a long solution's further sheets hold the rest of its rows.
int equalsDrawn(const worksheet::RecordedQuestion& q)
{
    int n = equalsDrawn(q.ops);
    for (const worksheet::RecordedSheet& sheet : q.continued)
        n += equalsDrawn(sheet.ops);
    return n;
}

// Checks one question's recorded rows against its sheet; returns the number of rows.
int checkRows(const questions::Question& question, const std::string& what)
{
    testsupport::FixedMetrics metrics;
    const worksheet::RecordedQuestion q = questions::recordQuestion(question, metrics);
    const std::vector<QString>& rows = q.rows;
    const QString answer = questions::solutionAnswer(question);
    QStringList shownRows(rows.begin(), rows.end());
    EXPECT_EQ(static_cast<int>(rows.size()), equalsDrawn(q)) << what << ": " << shownRows.join(QLatin1String(" | ")).toStdString();
    EXPECT_FALSE(rows.empty()) << what;
    if (rows.empty())
        return 0;
    EXPECT_EQ(rows.front(), questions::equationText(question)) << what;
    if (answer != QLatin1String("none") && answer != QLatin1String("all")) {
        EXPECT_EQ(rows.back().section(QLatin1String(" = "), 1), answer) << what;
    }
    testsupport::Lin typed;
    EXPECT_TRUE(testsupport::readRow(rows.front().toStdString(), typed)) << what;
    for (const QString& row : rows) {
        const std::string shown = what + ": " + row.toStdString();
        const questions::EquationReading r = questions::readEquation(row);
        EXPECT_TRUE(r.question) << shown << ": " << r.refusal.toStdString();
        if (r.question) {
            EXPECT_EQ(questions::solutionAnswer(*r.question), answer) << shown;
        }
        testsupport::Lin l;
        EXPECT_TRUE(testsupport::readRow(row.toStdString(), l) && testsupport::sameSolutions(l, typed)) << shown;
    }
    return static_cast<int>(rows.size());
}

TEST(RecordRows, RandomQuestionsOfEveryTypeRecordTheRowsTheirSheetsDraw)
{
    for (int type = 1; type <= 12; ++type) {
        const questions::QuestionBinding& binding = *questions::findByType(type);
        std::vector<int> counts;
        for (std::uint32_t seed = 1; seed <= 400; ++seed) {
            worksheet::SeededRandom random(seed);
            const questions::Question question{type, binding.pick(random)};
            counts.push_back(checkRows(question, std::string(binding.caption) + " seed " + std::to_string(seed)));
        }
        // Every question of a type draws the same rows.
        EXPECT_EQ(std::count(counts.begin(), counts.end(), counts.front()), 400) << binding.caption;
    }
}

TEST(RecordRows, TypedGeneralEquationsRecordTheRowsTheirSheetsDraw)
{
    std::vector<const char*> equations(std::begin(testsupport::kTypedGeneralEquations),
                                       std::end(testsupport::kTypedGeneralEquations));
    // Decimal and negative denominators, made whole first; a product by a fraction; the sides
    // exchanged, -x by (−1), a negative divisor, a bracket of numbers, a bracket a level.
    for (const char* text : {"x/0.2 - (x - 1)/0.5 = 3", "0.3x/0.3 = 1.5/0.3", "x/0.5 + x/0.25 = 6",
                             "2/9 c × 9/2 = 8 × 9/2", "-6x/-3 = 4", "x/-0.5 = 2", "3x + 2 = 5x - 4", "5 = x",
                             "-x = 3", "-10x = 30", "7 = 15 - x", "(1 + 20%)x = 360", "2[3(x - 1) - 4] = 5x",
                             "[2x - (x + 1)]/3 = 2"})
        equations.push_back(text);
    for (const char* text : equations) {
        const questions::EquationReading r = questions::readEquation(QString::fromUtf8(text));
        ASSERT_TRUE(r.question) << text << ": " << r.refusal.toStdString();
        EXPECT_EQ(r.question->type, questions::kGeneralType) << text;
        checkRows(*r.question, text);
    }
}

}  // namespace
