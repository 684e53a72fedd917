// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the window's worksheet costs: a question click against the floor of painting the same
// cells, glyphs and lines with bare QPainter calls, and repainting a question with its ink at
// another resolution (F11, another screen).
//
// The click and its floor are compared in one run with their repetitions interleaved at random
// (as `make bench` runs them), so that the machine's drift does not fall on one side.

#include "bench/BenchEquations.h"
#include "questions/EquationReader.h"
#include "questions/QuestionTable.h"
#include "worksheet/Board.h"
#include "worksheet/BoardImage.h"
#include "worksheet/Fonts.h"
#include "worksheet/RandomSource.h"
#include "worksheet/RecordingCanvas.h"
#include "worksheet/SheetPainter.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

const questions::QuestionBinding& typeOf(benchmark::State& state)
{
    return questions::questionTable()[static_cast<std::size_t>(state.range(0))];
}

// The questions the click benchmark draws, in order: the same generator from the same seed.
constexpr int kQuestions = 64;

std::vector<std::vector<worksheet::DrawOp>> recordedQuestions(const questions::QuestionBinding& b)
{
    worksheet::FontMetrics metrics;
    worksheet::SeededRandom random(1);
    std::vector<std::vector<worksheet::DrawOp>> questions;
    for (int i = 0; i < kQuestions; ++i) {
        worksheet::RecordingCanvas canvas(metrics);
        b.drawValues(canvas, b.pick(random));
        questions.push_back(canvas.ops());
    }
    return questions;
}

// The window's path for a click: the question drawn through the board's canvas into the 1x
// bitmap (its wipe starts the sheet afresh), widths measured as the routine asks for them.
void BM_QuestionClick(benchmark::State& state)
{
    const questions::QuestionBinding& b = typeOf(state);
    worksheet::FontMetrics metrics;
    worksheet::Board board;
    worksheet::BoardCanvas canvas(board, metrics);
    int n = 0;
    worksheet::SeededRandom random(1);
    for (auto _ : state) {
        if (n++ % kQuestions == 0)
            random = worksheet::SeededRandom(1);
        const worksheet::Board::Batch batch(board);
        b.drawValues(canvas, b.pick(random));
        benchmark::DoNotOptimize(board.image().constBits());
    }
    state.SetLabel(b.caption);
}

// The floor: the same cells, glyphs and lines, painted with bare QPainter calls on one painter,
// fonts built once; nothing measured, nothing recorded.
class BareFloor {
public:
    explicit BareFloor(std::vector<std::vector<worksheet::DrawOp>> sheets) : sheets_(std::move(sheets))
    {
        for (const auto& q : sheets_)
            for (const auto& op : q)
                if (op.kind == worksheet::DrawOp::Kind::Text) {
                    const QString key = op.font + QString::number(op.size);
                    if (!fonts_.contains(key)) {
                        const QFont f = worksheet::worksheetFont(op.font, op.size);
                        fonts_.insert(key, {f, QFontMetrics(f).ascent()});
                    }
                }
    }

    // Paints the sheets one after another, a sheet an iteration.
    void run(benchmark::State& state)
    {
        int n = 0;
        for (auto _ : state) {
            paint(sheets_[static_cast<std::size_t>(n++) % sheets_.size()]);
            benchmark::DoNotOptimize(image_.constBits());
        }
    }

private:
    void paint(const std::vector<worksheet::DrawOp>& ops)
    {
        QPainter painter(&image_);
        for (const auto& op : ops) {
            switch (op.kind) {
            case worksheet::DrawOp::Kind::Fill:
                painter.fillRect(op.a, op.b, op.c - op.a, op.d - op.b, worksheet::toQColor(op.color));
                break;
            case worksheet::DrawOp::Kind::Text: {
                const auto& f = fonts_[op.font + QString::number(op.size)];
                painter.setFont(f.first);
                painter.fillRect(op.a, op.b, op.w, op.h, worksheet::toQColor(op.brush));
                painter.setPen(worksheet::toQColor(op.color));
                painter.drawText(op.a, op.b + f.second, op.text);
                break;
            }
            case worksheet::DrawOp::Kind::Line:
                painter.setPen(QPen(worksheet::toQColor(op.color), op.width, Qt::SolidLine, Qt::FlatCap));
                painter.drawLine(op.a, op.b, op.c, op.d);
                break;
            }
        }
    }

    std::vector<std::vector<worksheet::DrawOp>> sheets_;
    QHash<QString, std::pair<QFont, int>> fonts_;
    QImage image_ = worksheet::newSheetImage(1.0);
};

void BM_BarePainterFloor(benchmark::State& state)
{
    const questions::QuestionBinding& b = typeOf(state);
    BareFloor(recordedQuestions(b)).run(state);
    state.SetLabel(b.caption);
}

// The same floor under Enter: the first sheet of a typed equation (the textbook's ten, then the
// longest six) painted with bare calls. Enter cannot cost less than this and its reading.
void BM_EnterBarePainterFloor(benchmark::State& state)
{
    const auto& textbook = bench::generalRows();
    const auto i = static_cast<std::size_t>(state.range(0));
    const QString& row = i < textbook.size() ? textbook[i] : bench::longestRows()[i - textbook.size()];
    worksheet::FontMetrics metrics;
    worksheet::RecordingCanvas canvas(metrics);
    questions::drawQuestion(canvas, *questions::readEquation(row).question);
    BareFloor({canvas.ops()}).run(state);
    state.SetLabel(row.toStdString());
}

// F11 or another screen: the current question and its ink painted again at 2x, as the window
// does on the first paint at the new scale.
void BM_RescaleTo2x(benchmark::State& state)
{
    const questions::QuestionBinding& b = typeOf(state);
    worksheet::FontMetrics metrics;
    worksheet::Board board;
    worksheet::BoardCanvas canvas(board, metrics);
    worksheet::SeededRandom random(1);
    b.drawValues(canvas, b.pick(random));
    // A teacher's ink: twenty strokes of twenty segments each.
    for (int s = 0; s < 20; ++s) {
        board.beginStroke(0xFF0000, 2, {20 + 30 * s, 100});
        for (int i = 1; i <= 20; ++i)
            board.extendStroke({20 + 30 * s + i, 100 + 20 * i});
        board.endStroke();
    }
    worksheet::BoardImage view(board);
    bool flip = false;
    for (auto _ : state) {
        // Alternate between two scales so that every call repaints.
        flip = !flip;
        benchmark::DoNotOptimize(view.at(flip ? 2.0 : 1.5).constBits());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRSS_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.SetLabel(b.caption);
}

}  // namespace

BENCHMARK(BM_QuestionClick)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarePainterFloor)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnterBarePainterFloor)->DenseRange(0, 15)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RescaleTo2x)->Arg(11)->Unit(benchmark::kMicrosecond);
