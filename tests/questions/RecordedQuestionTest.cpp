// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A question as one recorded value: the same operations, reveal height and steps as the board
// gets when the routine draws on it, and text baselines where the worksheet paints its glyphs.

#include "FixedMetrics.h"
#include "questions/RecordQuestion.h"
#include "worksheet/Board.h"
#include "worksheet/Fonts.h"
#include "worksheet/RevealSteps.h"
#include "worksheet/SheetPainter.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace worksheet;

TEST(RecordedQuestion, HoldsWhatTheBoardGetsFromTheSameDraw)
{
    testsupport::FixedMetrics metrics;
    for (const auto& binding : questions::questionTable()) {
        const int type = static_cast<int>(&binding - questions::questionTable().data()) + 1;
        for (std::uint32_t seed : {1u, 77u, 4000000000u}) {
            SCOPED_TRACE(std::string(binding.caption) + " seed " + std::to_string(seed));
            SeededRandom recordRandom(seed);
            const RecordedQuestion q = questions::recordQuestion({type, binding.pick(recordRandom)}, metrics);

            Board board;
            BoardCanvas canvas(board, metrics);
            int shown = -1;
            canvas.onVisibleHeight = [&](int h) { shown = h; };
            SeededRandom boardRandom(seed);
            const questions::QuestionResult result = binding.drawValues(canvas, binding.pick(boardRandom));

            EXPECT_EQ(q.caption, QLatin1String(binding.caption));
            EXPECT_EQ(q.vvPosition, result.vvPosition);
            EXPECT_EQ(q.N, result.N);
            EXPECT_EQ(q.revealHeight, shown);
            // The board keeps what followed the question's wipe; the record keeps everything.
            ASSERT_GE(q.ops.size(), board.sheet().size());
            const std::size_t skipped = q.ops.size() - board.sheet().size();
            for (std::size_t i = 0; i < board.sheet().size(); ++i) {
                const DrawOp& a = q.ops[skipped + i];
                const DrawOp& b = board.sheet()[i];
                EXPECT_TRUE(a.kind == b.kind && a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d &&
                            a.color == b.color && a.text == b.text && a.w == b.w && a.h == b.h &&
                            a.ascent == b.ascent && a.brush == b.brush)
                    << "op " << i;
            }
            EXPECT_EQ(q.steps, revealSteps(board.sheet(), shown));
            ASSERT_FALSE(q.steps.empty());
            EXPECT_EQ(q.steps.front(), q.revealHeight);
        }
    }
}

// The ascent a text carries is the one the worksheet paints it with, so its baseline is exact.
TEST(RecordedQuestion, TextsCarryTheAscentTheyArePaintedWith)
{
    installFontStandIns();
    FontMetrics metrics;
    SeededRandom random(5);
    const RecordedQuestion q = questions::recordQuestion({7, questions::findByType(7)->pick(random)}, metrics);
    int texts = 0;
    for (const DrawOp& op : q.ops) {
        if (op.kind != DrawOp::Kind::Text)
            continue;
        ++texts;
        EXPECT_EQ(op.ascent, QFontMetrics(worksheetFont(op.font, op.size)).ascent()) << op.text.toStdString();
        EXPECT_GT(op.ascent, 0);
        EXPECT_LT(op.ascent, op.h);
    }
    EXPECT_GT(texts, 10);
}
