// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// 驗算 under a typed equation's solution, from a recording canvas: one more step after the
// answer, framed, its rows those the record gives, nothing drawn over anything else.

#include "FixedMetrics.h"
#include "questions/EquationReader.h"
#include "questions/RecordQuestion.h"
#include "questions/algebra/Verify.h"
#include "worksheet/Color.h"
#include "worksheet/Worksheet.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace questions;
using worksheet::DrawOp;

Question typed(const char* text, bool check)
{
    const EquationReading r = readEquation(QString::fromUtf8(text));
    EXPECT_TRUE(r.question) << text;
    Question q = *r.question;
    std::get<GeneralValues>(q.values).check = check;
    return q;
}

// Where the check starts among the operations: its heading.
std::size_t headingAt(const worksheet::RecordedQuestion& q)
{
    for (std::size_t i = 0; i < q.ops.size(); ++i)
        if (q.ops[i].kind == DrawOp::Kind::Text && q.ops[i].text == QStringLiteral("驗算"))
            return i;
    return q.ops.size();
}

// The operations of the sheet the check is on: the answer's, or a further sheet of its own where
// it does not fit under the answer.
const std::vector<DrawOp>& checkSheet(const worksheet::RecordedQuestion& q)
{
    for (const worksheet::RecordedSheet& sheet : q.continued)
        for (const DrawOp& op : sheet.ops)
            if (op.kind == DrawOp::Kind::Text && op.text == QStringLiteral("驗算"))
                return sheet.ops;
    return q.ops;
}

TEST(VerifyLayout, OneMoreStepAfterTheAnswerWithTheRowsAbove)
{
    testsupport::FixedMetrics metrics;
    for (const char* text : {"2x + 1 = 4x - 5", "3x + 1 = x - 3", "x/3 + 1 = 0"}) {
        const worksheet::RecordedQuestion off = recordQuestion(typed(text, false), metrics);
        const worksheet::RecordedQuestion on = recordQuestion(typed(text, true), metrics);
        // The check is drawn after the solution, and its steps are the solution's and one
        // more, under the frame.
        ASSERT_LT(headingAt(on), on.ops.size()) << text;
        ASSERT_EQ(headingAt(off), off.ops.size()) << text;
        ASSERT_EQ(on.steps.size(), off.steps.size() + 1) << text;
        EXPECT_EQ(on.rows, off.rows) << text;
        EXPECT_TRUE(off.check.empty()) << text;
        // Its rows are the record's, and the frame (navy, round the heading and the rows) is
        // what the last step uncovers, on the sheet.
        const std::vector<QString> want{QStringLiteral("左式"), QStringLiteral("右式"), QStringLiteral("左式 = 右式")};
        std::vector<QString> words;
        int top = worksheet::kImageHeight, bottom = 0, left = worksheet::kImageWidth, right = 0;
        for (std::size_t i = headingAt(on); i < on.ops.size(); ++i) {
            const DrawOp& op = on.ops[i];
            if (op.kind == DrawOp::Kind::Text && std::find(want.begin(), want.end(), op.text) != want.end())
                words.push_back(op.text);
            if (op.kind == DrawOp::Kind::Line && op.color == worksheet::kNavy) {
                top = std::min({top, op.b, op.d});
                bottom = std::max({bottom, op.b, op.d});
                left = std::min({left, op.a, op.c});
                right = std::max({right, op.a, op.c});
            }
        }
        EXPECT_EQ(words, want) << text;
        EXPECT_EQ(on.check.size(), 3u) << text;
        EXPECT_GT(top, on.steps[on.steps.size() - 2]) << text;
        EXPECT_GT(on.steps.back(), bottom) << text;
        EXPECT_LE(on.steps.back(), worksheet::kImageHeight) << text;
        EXPECT_LT(right, worksheet::kImageWidth) << text;
        for (std::size_t i = headingAt(on); i < on.ops.size(); ++i) {
            const DrawOp& op = on.ops[i];
            if (op.kind == DrawOp::Kind::Text) {
                EXPECT_GT(op.a, left) << text;
                EXPECT_LT(op.a + op.w, right) << text;
                EXPECT_GT(op.b, top) << text;
                EXPECT_LT(op.b + op.h, bottom + 1) << text;
            }
        }
    }
}

TEST(VerifyLayout, NoAnswerHasItsClosingSentenceAsItsCheck)
{
    testsupport::FixedMetrics metrics;
    for (const char* text : {"x + 1 = x + 2", "2(x + 1) = 2x + 2"}) {
        const worksheet::RecordedQuestion off = recordQuestion(typed(text, false), metrics);
        const worksheet::RecordedQuestion on = recordQuestion(typed(text, true), metrics);
        EXPECT_EQ(on.ops.size(), off.ops.size()) << text;
        EXPECT_EQ(on.steps, off.steps) << text;
        ASSERT_EQ(on.check.size(), 1u) << text;
        EXPECT_TRUE(std::any_of(on.ops.begin(), on.ops.end(), [&](const DrawOp& op) {
            return op.kind == DrawOp::Kind::Text && op.text == on.check[0] && op.color == worksheet::kRed;
        })) << text;
    }
}

// Stacked fractions, a fraction inside a numerator, tall brackets and negative numbers: no text
// of the check is drawn over another (a numerator's cell may reach a pixel or two past its bar,
// as the rows' do).
TEST(VerifyLayout, FractionsAndBracketsDrawnApart)
{
    testsupport::FixedMetrics metrics;
    for (const char* text : {"3x + 2 = x + 1", "x/2 + 1 = 5/4", "2/3 x - 1/4 = 5/6 x + 1/2", "(x + 1)/2 = (x - 1)/3",
                             "2[3(x - 1) - 4] = 5x", "1又1/2 x - 2又1/3 = x"}) {
        const worksheet::RecordedQuestion on = recordQuestion(typed(text, true), metrics);
        const std::vector<DrawOp>& ops = checkSheet(on);
        std::vector<const DrawOp*> cells;
        const auto heading = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) {
            return op.kind == DrawOp::Kind::Text && op.text == QStringLiteral("驗算");
        });
        for (auto op = heading; op != ops.end(); ++op)
            if (op->kind == DrawOp::Kind::Text && op->w > 0)
                cells.push_back(&*op);
        ASSERT_GT(cells.size(), 5u) << text;
        for (std::size_t i = 0; i < cells.size(); ++i)
            for (std::size_t j = i + 1; j < cells.size(); ++j) {
                const DrawOp& a = *cells[i];
                const DrawOp& b = *cells[j];
                const int across = std::min(a.a + a.w, b.a + b.w) - std::max(a.a, b.a);
                const int down = std::min(a.b + a.h, b.b + b.h) - std::max(a.b, b.b);
                EXPECT_FALSE(across > 0 && down > 3)
                    << text << ": \"" << a.text.toStdString() << "\" over \"" << b.text.toStdString() << "\"";
            }
    }
}

// The answer is put into the equation as typed: a mixed number keeps its whole part before its
// proper fraction, as the question's row draws it, and is never redrawn as 3/2.
TEST(VerifyLayout, AMixedNumberDrawnAsTyped)
{
    testsupport::FixedMetrics metrics;
    const worksheet::RecordedQuestion on = recordQuestion(typed("1又1/2 x = 3", true), metrics);
    const std::vector<DrawOp>& ops = checkSheet(on);
    // The cells of the row 左式 up to its " × ".
    std::vector<const DrawOp*> cells;
    bool inRow = false;
    for (const DrawOp& op : ops) {
        if (op.kind != DrawOp::Kind::Text)
            continue;
        inRow = inRow || op.text == QStringLiteral("左式");
        if (!inRow)
            continue;
        if (op.text == QStringLiteral(" × "))
            break;
        cells.push_back(&op);
    }
    std::vector<std::string> texts;
    for (const DrawOp* op : cells)
        texts.push_back(op->text.toStdString());
    ASSERT_EQ(texts, (std::vector<std::string>{"左式", " = ", "1", "2", "1"}));
    const DrawOp& equals = *cells[1];
    const DrawOp& whole = *cells[2];
    const DrawOp& denominator = *cells[3];
    const DrawOp& numerator = *cells[4];
    EXPECT_EQ(whole.b, equals.b);
    EXPECT_LE(whole.a + whole.w, numerator.a);
    EXPECT_LE(whole.a + whole.w, denominator.a);
    EXPECT_LT(numerator.b, whole.b);
    EXPECT_GT(denominator.b, whole.b);
}

TEST(VerifyLayout, AWorkingStepWiderThanTheSheetGivesWayToTheSidesValue)
{
    // The answer put into seven terms is wider than the sheet even on a line of its own: the
    // left side's row keeps its label and its value, every cell on the sheet.
    testsupport::FixedMetrics metrics;
    const worksheet::RecordedQuestion q = recordQuestion(typed("91u + 1u + 151 + 91u + 151u + 7 + 91 = 33", true), metrics);
    const std::vector<DrawOp>& ops = checkSheet(q);
    const auto heading = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) {
        return op.kind == DrawOp::Kind::Text && op.text == QStringLiteral("驗算");
    });
    ASSERT_NE(heading, ops.end());
    bool leftLabel = false;
    for (auto op = heading; op != ops.end(); ++op)
        if (op->kind == DrawOp::Kind::Text && op->w > 0) {
            EXPECT_LE(op->a + op->w, worksheet::kImageWidth) << op->text.toStdString();
            leftLabel = leftLabel || op->text == QStringLiteral("左式");
        }
    EXPECT_TRUE(leftLabel);
    ASSERT_FALSE(q.check.empty());
    EXPECT_EQ(q.check.back(), QStringLiteral("左式 = 右式"));
}

TEST(VerifyLayout, ASideGoingOnUnderItsFirstEqualsBreaksAgainBeforeTheSheetsEdge)
{
    // The right side's working fills a line under its first "=": its value goes on to a third
    // line, and the frame closes within the sheet.
    testsupport::FixedMetrics metrics;
    const worksheet::RecordedQuestion q = recordQuestion(
        typed("1.5 - (0 - 0.8 - 25328 * 98 - 2531) = 5p + 968 * 98 - 253 - p + 3", true), metrics);
    const std::vector<DrawOp>& ops = checkSheet(q);
    const auto heading = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) {
        return op.kind == DrawOp::Kind::Text && op.text == QStringLiteral("驗算");
    });
    ASSERT_NE(heading, ops.end());
    int values = 0;
    for (auto op = heading; op != ops.end(); ++op) {
        if (op->kind == DrawOp::Kind::Text && op->w > 0) {
            EXPECT_LE(op->a + op->w, worksheet::kImageWidth) << op->text.toStdString();
        }
        if (op->kind == DrawOp::Kind::Line) {
            EXPECT_LE(std::max(op->a, op->c), worksheet::kImageWidth);
        }
        values += op->kind == DrawOp::Kind::Text && op->text == QStringLiteral("2484677.3");
    }
    EXPECT_EQ(values, 2);
}

}  // namespace
