// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a typed equation costs: reading it, and Enter to a drawn sheet beside a button's click.
//
// The typed equations are the question rows of the very questions the click benchmark draws
// (the same generator from the same seed), so that BM_TypedEnter and BM_QuestionClick draw the
// same sheets; Enter adds the reading. Both go through the board's canvas into the 1x bitmap, as
// the window does; what the window does around both (the lesson's page, the steps) is the same
// for both and is left out of both.

#include "bench/BenchEquations.h"
#include "questions/EquationReader.h"
#include "questions/QuestionTable.h"
#include "worksheet/Board.h"
#include "worksheet/Fonts.h"
#include "worksheet/RandomSource.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kQuestions = 64;

// The question rows of the first kQuestions questions of a type from seed 1, as typed.
std::vector<QString> typedRows(std::size_t type)
{
    const questions::QuestionBinding& b = questions::questionTable()[type];
    worksheet::SeededRandom random(1);
    std::vector<QString> rows;
    for (int i = 0; i < kQuestions; ++i)
        rows.push_back(questions::equationText({static_cast<int>(type) + 1, b.pick(random)}));
    return rows;
}

void BM_ReadEquation(benchmark::State& state)
{
    const auto rows = typedRows(static_cast<std::size_t>(state.range(0)));
    std::size_t n = 0;
    for (auto _ : state) {
        const questions::EquationReading r = questions::readEquation(rows[n++ % rows.size()]);
        benchmark::DoNotOptimize(r.question);
    }
    state.SetLabel(questions::questionTable()[static_cast<std::size_t>(state.range(0))].caption);
}

// Enter: the line read, then its question drawn through the board's canvas into the bitmap.
void BM_TypedEnter(benchmark::State& state)
{
    const auto rows = typedRows(static_cast<std::size_t>(state.range(0)));
    worksheet::FontMetrics metrics;
    worksheet::Board board;
    worksheet::BoardCanvas canvas(board, metrics);
    std::size_t n = 0;
    for (auto _ : state) {
        const questions::EquationReading r = questions::readEquation(rows[n++ % rows.size()]);
        const worksheet::Board::Batch batch(board);
        questions::drawQuestion(canvas, *r.question);
        benchmark::DoNotOptimize(board.image().constBits());
    }
    state.SetLabel(questions::questionTable()[static_cast<std::size_t>(state.range(0))].caption);
}

// Reading and planning a general equation: what Enter costs before anything is drawn.
void BM_ReadAndPlanGeneral(benchmark::State& state)
{
    const QString& row = bench::generalRows()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        const questions::EquationReading r = questions::readEquation(row);
        benchmark::DoNotOptimize(r.question);
    }
    state.SetLabel(row.toStdString());
}

// Enter on a general equation: read, planned and drawn into the bitmap.
void generalEnter(benchmark::State& state, const QString& row)
{
    worksheet::FontMetrics metrics;
    worksheet::Board board;
    worksheet::BoardCanvas canvas(board, metrics);
    for (auto _ : state) {
        const questions::EquationReading r = questions::readEquation(row);
        const worksheet::Board::Batch batch(board);
        questions::drawQuestion(canvas, *r.question);
        benchmark::DoNotOptimize(board.image().constBits());
    }
    state.SetLabel(row.toStdString());
}

void BM_GeneralEnter(benchmark::State& state) { generalEnter(state, bench::generalRows()[static_cast<std::size_t>(state.range(0))]); }

// Enter on the longest general solutions, to set beside the median BM_QuestionClick.
void BM_LongestGeneralEnter(benchmark::State& state)
{
    generalEnter(state, bench::longestRows()[static_cast<std::size_t>(state.range(0))]);
}

}  // namespace

BENCHMARK(BM_ReadAndPlanGeneral)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GeneralEnter)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongestGeneralEnter)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadEquation)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypedEnter)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);
