// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a click costs: drawing a question into the worksheet bitmap as the window does, and
// the renderer's cost per question in each of its formats.

#include "questions/QuestionTable.h"
#include "tools/render/Render.h"
#include "worksheet/Fonts.h"
#include "worksheet/PainterCanvas.h"
#include "worksheet/RandomSource.h"

#include <QBuffer>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// The question type of the benchmark's argument; null (and the run skipped) while the type is
// not built.
const questions::QuestionBinding* builtType(benchmark::State& state)
{
    const auto& b = questions::questionTable()[static_cast<std::size_t>(state.range(0))];
    if (!b.pick) {
        state.SkipWithError("question type not built");
        return nullptr;
    }
    return &b;
}

void addPeakMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRSS_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The window's path: a question drawn into the 775 x 577 bitmap through the painter canvas.
void BM_DrawIntoBitmap(benchmark::State& state)
{
    const questions::QuestionBinding* type = builtType(state);
    if (!type)
        return;
    const questions::QuestionBinding& b = *type;
    QImage image(worksheet::kImageWidth, worksheet::kImageHeight, QImage::Format_RGB32);
    worksheet::FontMetrics metrics;
    worksheet::PainterCanvas canvas(image, metrics);
    worksheet::SeededRandom random(1);
    for (auto _ : state) {
        b.drawValues(canvas, b.pick(random));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(b.caption);
    addPeakMemory(state);
}

// The renderer: draw on the recording canvas, then write the question out.
void BM_RenderJson(benchmark::State& state)
{
    const questions::QuestionBinding* type = builtType(state);
    if (!type)
        return;
    const questions::QuestionBinding& b = *type;
    worksheet::FontMetrics metrics;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        const auto q = render::renderQuestion(b, seed++, metrics);
        benchmark::DoNotOptimize(render::toJson(q).toUtf8());
    }
    state.SetLabel(b.caption);
}

void BM_RenderPng(benchmark::State& state)
{
    const questions::QuestionBinding* type = builtType(state);
    if (!type)
        return;
    const questions::QuestionBinding& b = *type;
    worksheet::FontMetrics metrics;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        const auto q = render::renderQuestion(b, seed++, metrics);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        render::toImage(q).save(&buffer, "PNG");
        benchmark::DoNotOptimize(png.data());
    }
    state.SetLabel(b.caption);
    addPeakMemory(state);
}

}  // namespace

BENCHMARK(BM_DrawIntoBitmap)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderJson)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderPng)->Arg(0)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    worksheet::installFontStandIns();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
