// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson model without a window: a question from a button, from RANDOM and from a typed
// equation lands on the board as the renderer records it; the steps, the history and the
// signals the views follow.

#include "lesson/LessonModel.h"
#include "questions/RecordQuestion.h"
#include "worksheet/RandomSource.h"

#include <gtest/gtest.h>

using lesson::LessonModel;

namespace {

std::vector<worksheet::DrawOp> opsOf(worksheet::Board& board) { return board.page().sheet; }

bool sameOps(const std::vector<worksheet::DrawOp>& a, const std::vector<worksheet::DrawOp>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].a != b[i].a || a[i].b != b[i].b || a[i].c != b[i].c ||
            a[i].d != b[i].d || a[i].text != b[i].text || a[i].color != b[i].color)
            return false;
    return true;
}

}  // namespace

TEST(LessonModel, AButtonsQuestionIsTheRecordedQuestionOfItsSeed)
{
    worksheet::SeededRandom random(77);
    LessonModel model(random);
    int shown = 0;
    std::vector<int> heights;
    QObject::connect(&model, &LessonModel::questionShown, [&] { ++shown; });
    QObject::connect(&model, &LessonModel::visibleHeightChanged, [&](int h) { heights.push_back(h); });
    ASSERT_TRUE(model.drawQuestion(7));  // btnQ07: "Q01"

    worksheet::SeededRandom same(77);
    worksheet::FontMetrics metrics;
    const worksheet::RecordedQuestion expected =
        questions::recordQuestion(*questions::findByHandler(7), same, metrics);
    // The board holds the opening sheet's fill, then the question.
    const std::vector<worksheet::DrawOp> ops = opsOf(*model.board());
    ASSERT_GE(ops.size(), expected.ops.size());
    EXPECT_TRUE(sameOps(std::vector<worksheet::DrawOp>(ops.end() - static_cast<std::ptrdiff_t>(expected.ops.size()), ops.end()),
                        expected.ops));
    EXPECT_EQ(model.caption(), QStringLiteral("Q01"));
    EXPECT_EQ(model.steps(), expected.steps);
    EXPECT_EQ(model.visibleHeight(), expected.revealHeight);
    EXPECT_EQ(shown, 1);
    ASSERT_FALSE(heights.empty());
    EXPECT_EQ(heights.back(), expected.revealHeight);
}

TEST(LessonModel, StepsWalkTheSolutionThenTheHistory)
{
    worksheet::SeededRandom random(5);
    LessonModel model(random);
    model.drawQuestion(1);
    const std::vector<int> first = model.steps();
    model.drawQuestion(2);
    model.lastStep();
    const int end = model.visibleHeight();
    EXPECT_EQ(end, model.steps().back());
    // Back to the question alone, one step at a time, then to the question before, as it was.
    for (std::size_t i = 1; i < model.steps().size(); ++i)
        model.previousStep();
    EXPECT_EQ(model.visibleHeight(), model.steps().front());
    model.previousStep();
    EXPECT_EQ(model.caption(), QStringLiteral("Q04"));  // btnQ01's caption
    EXPECT_EQ(model.steps(), first);
    EXPECT_EQ(model.visibleHeight(), first.front());
    // At the end of its solution the next step goes forward to the newer question, as left.
    model.lastStep();
    model.nextStep();
    EXPECT_EQ(model.caption(), QStringLiteral("Q05"));  // btnQ02's caption
    EXPECT_EQ(model.visibleHeight(), model.steps().front());
    EXPECT_EQ(model.history().size(), 2u);
}

TEST(LessonModel, RandomTakesItsBagsNextAndATypedEquationLeavesTheBagAlone)
{
    worksheet::SeededRandom random(2026);
    LessonModel model(random);
    model.start();
    worksheet::SeededRandom twin(2026);
    questions::QuestionBag bag;
    for (int i = 0; i < 12; ++i) {
        const int expected = bag.draw(twin);
        ASSERT_TRUE(model.drawRandom());
        EXPECT_EQ(model.bag().items(), bag.items());
        EXPECT_EQ(model.caption(), QLatin1String(questions::findByHandler(expected)->caption));
        // Keep the twin's generator in step with the question's own draws.
        questions::recordQuestion(*questions::findByHandler(expected), twin, model.metrics());
    }
    EXPECT_TRUE(model.bag().items().empty());
    const questions::Question q06{6, questions::FractionValues{22, 3, 4, 4}};
    ASSERT_TRUE(model.drawTyped(q06));
    EXPECT_EQ(model.caption(), QStringLiteral("Q06"));
    EXPECT_TRUE(model.bag().items().empty());
    EXPECT_EQ(model.history().size(), 13u);
}
