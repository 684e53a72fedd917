// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What presenter mode costs a frame: one pen segment, or one step key, reaching both views of
// the board on 2x screens — the class's board full screen on a 1920 x 1080 projector (the
// worksheet at 1.40625 x 2) and the teacher's view filling a 1280 x 1024 laptop (the worksheet
// at about 1.48 x 2) — each painting its own picture at its own scale, through the widgets'
// own paint events as the event loop would deliver them. A frame at 60 Hz is 16.7 ms.

#include "app/TeacherView.h"
#include "app/WorksheetView.h"
#include "questions/QuestionTable.h"
#include "worksheet/Board.h"
#include "worksheet/Fonts.h"
#include "worksheet/RandomSource.h"
#include "worksheet/RevealSteps.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

// The board with Q11 drawn and two views of it, shown and painted once.
struct TwoViews {
    TwoViews() : canvas(board, metrics), teacher(board)
    {
        worksheet::SeededRandom random(1);
        {
            const worksheet::Board::Batch batch(board);
            const questions::QuestionBinding& q11 = *questions::findByCaption(QStringLiteral("Q11"));
            q11.drawValues(canvas, q11.pick(random));
        }
        steps = worksheet::revealSteps(board.sheet(), board.visibleHeight());
        classWindow.resize(775, 725);
        classView = new app::WorksheetView(&classWindow);
        classView->scaleSource = [] { return 2.0 * 1.40625; };
        classView->setBoard(&board);
        classView->setGeometry(0, 0, 775, board.visibleHeight());
        classWindow.show();
        QElapsedTimer drawnAt;
        drawnAt.start();
        teacher.questionTime = [drawnAt] { return drawnAt.elapsed(); };
        teacher.setQuestion(QStringLiteral("Q11"), steps);
        teacher.setGeometry(0, 0, 1280, 984);
        teacher.show();
        frame();
    }
    // What the event loop does next: every pending paint, on both views.
    static void frame() { QCoreApplication::sendPostedEvents(); }
    // The scales the two views painted at, for the report.
    QString scales() const
    {
        return QStringLiteral("class %1x, teacher %2x")
            .arg(classView->shownScale(), 0, 'f', 3)
            .arg(teacher.shownImage().devicePixelRatio(), 0, 'f', 3);
    }

    worksheet::FontMetrics metrics;
    worksheet::Board board;
    worksheet::BoardCanvas canvas;
    QWidget classWindow;
    app::WorksheetView* classView;
    app::TeacherView teacher;
    std::vector<int> steps;
};

// One mouse move while drawing: the segment goes into the board, both pictures paint it, and
// each view repaints the rectangle it touched.
void BM_StrokeSegmentBothViews(benchmark::State& state)
{
    TwoViews v;
    worksheet::Pen pen(v.board);
    pen.begin(0xFF0000, 2, {100, 100});
    int i = 0;
    for (auto _ : state) {
        // A zigzag over the solution, a new stroke every 200 segments.
        if (++i % 200 == 0)
            pen.begin(0xFF0000, 2, {100, 100 + (i / 200) % 400});
        pen.extend({100 + (i % 200) * 3, 100 + (i / 200) % 400 + (i % 2) * 12});
        TwoViews::frame();
    }
    benchmark::DoNotOptimize(v.teacher.shownImage().constBits());
    state.SetLabel(v.scales().toStdString());
}

// One step key: the class's view grows or shrinks to the new visible height and the teacher's
// view moves its tint and edge; alternately forward and back, so every press changes both.
void BM_StepKeyBothViews(benchmark::State& state)
{
    TwoViews v;
    const int first = v.steps.front();
    const int second = v.steps.at(1);
    bool forward = true;
    for (auto _ : state) {
        const int h = forward ? second : first;
        forward = !forward;
        v.board.setVisibleHeight(h);
        v.classView->setGeometry(0, 0, 775, h);
        TwoViews::frame();
    }
    benchmark::DoNotOptimize(v.teacher.shownImage().constBits());
    state.SetLabel(v.scales().toStdString());
}

}  // namespace

BENCHMARK(BM_StrokeSegmentBothViews)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepKeyBothViews)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Both views on 2x screens, offscreen, unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SOLVERBOARD_BENCH_SCREEN);
    QApplication app(argc, argv);
    worksheet::installFontStandIns();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
