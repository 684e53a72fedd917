// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedMetrics.h"
#include "worksheet/RecordingCanvas.h"
#include "worksheet/RevealSteps.h"
#include "worksheet/Worksheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace worksheet;
using testsupport::FixedMetrics;

namespace {

// Fixed cell heights: 36 at full size, 27 at 18 pt, 18 at 12 pt.
//
//   24..60    heading
//   72..108   question row             reveal height 120
//   132..150  note (y = noteY)
//   168..204  plain row
//   228..321  fraction row: a small quotient from 228, numerator 240..276, bar at 276,
//             denominator 277..313 (the three just touch), a cancel stroke 246..271, notes at
//             288 and 294 (18 pt)
//   336..372  answer row
struct MiniQuestion {
    int noteY = 132;
    std::function<void(Canvas&)> extra;  // drawn after the answer

    std::vector<DrawOp> draw(TextMetrics& metrics) const
    {
        RecordingCanvas canvas(metrics);
        imgClear(canvas);
        canvas.setFontFace(kHeadingFace);
        canvas.textOut(48, 24, QStringLiteral("解下列方程"));
        canvas.setFontFace(kTextFace);
        canvas.textOut(250, 72, QStringLiteral("x × 30% = 1.5"));
        note(canvas, 216, noteY, QStringLiteral("把百分數30%化為小數0.3"), kBlue);
        fullSizeBlack(canvas);
        canvas.textOut(280, 168, QStringLiteral("0.3x = 1.5"));

        canvas.setFontSize(18);
        canvas.textOut(450, 228, QStringLiteral("5"));
        fullSizeBlack(canvas);
        canvas.textOut(284, 240, QStringLiteral("0.3x"));
        bar(canvas, 284, 348, 276);
        canvas.textOut(284, 277, QStringLiteral("0.3"));
        cancelMark(canvas, 284, 48, 246, 271, kBlue);
        canvas.setFontSize(18);
        canvas.textOut(480, 288, QStringLiteral("1.5是0.3的5倍"));
        canvas.textOut(450, 294, QStringLiteral("1"));

        fullSizeBlack(canvas);
        canvas.textOut(340, 336, QStringLiteral("x = 5"));
        if (extra)
            extra(canvas);
        return canvas.ops();
    }
};

std::vector<std::pair<int, int>> pairs(const std::vector<RowBand>& bands)
{
    std::vector<std::pair<int, int>> out;
    for (const RowBand& b : bands)
        out.emplace_back(b.top, b.bottom);
    return out;
}

}  // namespace

TEST(RevealSteps, OneStepUnderEachBandBelowTheQuestion)
{
    FixedMetrics metrics;
    const auto ops = MiniQuestion{}.draw(metrics);
    const std::vector<std::pair<int, int>> bands = {{24, 60},   {72, 108},  {132, 150},
                                                    {168, 204}, {228, 321}, {336, 372}};
    EXPECT_EQ(pairs(rowBands(ops)), bands);
    // Half the gap under each band, at most 12: 150 + 18 / 2, 204 + 12, 321 + 15 / 2, and under
    // the answer half a row, the foot of the sheet being far.
    EXPECT_EQ(revealSteps(ops, 120), (std::vector<int>{120, 159, 216, 328, 384}));
}

// The note under the question moves: the steps follow it, whether it stands on its own line,
// touches the next row or overlaps it.
TEST(RevealSteps, FollowAMovedNote)
{
    FixedMetrics metrics;
    const struct {
        int noteY;
        std::vector<int> steps;
    } cases[] = {
        {132, {120, 159, 216, 328, 384}},
        {140, {120, 163, 216, 328, 384}},  // 140..158, gap 10 to the next row
        {180, {120, 216, 328, 384}},       // inside the next row: one band, one step
        {150, {120, 216, 328, 384}},       // 150..168 touches it, with no blank row: one band too
        // Right under the question row, 108..126: one band with it, which the question's reveal
        // height cuts (as the question wants); the next step uncovers the rest.
        {108, {120, 138, 216, 328, 384}},
        // Overlapping the question row: one band, 72..114, which the question shows whole.
        {96, {120, 216, 328, 384}},
    };
    for (const auto& c : cases) {
        MiniQuestion q;
        q.noteY = c.noteY;
        EXPECT_EQ(revealSteps(q.draw(metrics), 120), c.steps) << "note at " << c.noteY;
    }
}

TEST(RevealSteps, OnlyWhatTheLastWipeLeftStandingCounts)
{
    FixedMetrics metrics;
    // A question drawn before the wipe, lower down, leaves no step.
    RecordingCanvas before(metrics);
    before.textOut(10, 480, QStringLiteral("old"));
    std::vector<DrawOp> ops = before.ops();
    const auto fresh = MiniQuestion{}.draw(metrics);
    ops.insert(ops.end(), fresh.begin(), fresh.end());
    EXPECT_EQ(revealSteps(ops, 120), (std::vector<int>{120, 159, 216, 328, 384}));

    // Any other fill is drawn content, white or not.
    MiniQuestion q;
    q.extra = [](Canvas& c) {
        c.setBrushColor(kWhite);
        c.fillRect(0, 400, 100, 420);
    };
    EXPECT_EQ(pairs(rowBands(q.draw(metrics))).back(), std::make_pair(400, 420));
    EXPECT_EQ(revealSteps(q.draw(metrics), 120), (std::vector<int>{120, 159, 216, 328, 384, 432}));
}

TEST(RevealSteps, LinesCoverTheirRowsAndHalfTheirPen)
{
    FixedMetrics metrics;
    const struct {
        const char* what;
        int width;
        int y1, y2;
        std::pair<int, int> band;
    } cases[] = {
        {"hairline", 1, 400, 400, {400, 401}},
        {"2 px, a row more each side", 2, 400, 400, {399, 402}},
        {"3 px", 3, 400, 400, {399, 402}},
        {"stroke drawn upward", 1, 430, 410, {410, 431}},
    };
    for (const auto& c : cases) {
        MiniQuestion q;
        q.extra = [&](Canvas& canvas) {
            canvas.setPenWidth(c.width);
            canvas.moveTo(100, c.y1);
            canvas.lineTo(200, c.y2);
        };
        EXPECT_EQ(pairs(rowBands(q.draw(metrics))).back(), c.band) << c.what;
    }

    // A long stroke that reaches from the plain row into the fraction row joins them.
    MiniQuestion q;
    q.extra = [](Canvas& canvas) { cancelMark(canvas, 280, 40, 190, 230, kRed); };
    EXPECT_EQ(revealSteps(q.draw(metrics), 120), (std::vector<int>{120, 159, 328, 384}));
}

// What falls outside the 775 x 577 bitmap is never seen, so it neither makes nor lengthens a step.
TEST(RevealSteps, ClippedToTheBitmap)
{
    FixedMetrics metrics;
    const struct {
        const char* what;
        int x, y;
        int lastStep;
    } cases[] = {
        {"cell running off the foot", 10, 560, 577},
        {"cell 4 rows short of the foot", 10, 537, 575},  // 537..573, half of the 4 left
        {"cell wholly right of the sheet", 780, 450, 384},
        {"cell wholly below the sheet", 10, 600, 384},
    };
    for (const auto& c : cases) {
        MiniQuestion q;
        q.extra = [&](Canvas& canvas) { canvas.textOut(c.x, c.y, QStringLiteral("7")); };
        EXPECT_EQ(revealSteps(q.draw(metrics), 120).back(), c.lastStep) << c.what;
    }

    // An empty text paints nothing, not even its cell.
    MiniQuestion q;
    q.extra = [](Canvas& canvas) { canvas.textOut(10, 450, QString()); };
    EXPECT_EQ(revealSteps(q.draw(metrics), 120).back(), 384);
}

// Every step is a height the bar can hold: 30..692.
TEST(RevealSteps, WithinTheBarsLimits)
{
    FixedMetrics metrics;
    const auto ops = MiniQuestion{}.draw(metrics);
    EXPECT_EQ(kBarLimits.min, 30);
    EXPECT_EQ(kBarLimits.max, 692);
    EXPECT_EQ(revealSteps({}, 120), std::vector<int>{120});
    // A reveal height short of the bar's least: the first step is that least, and the heading
    // and the question row become steps of their own.
    EXPECT_EQ(revealSteps(ops, 10), (std::vector<int>{30, 66, 120, 159, 216, 328, 384}));
    EXPECT_EQ(revealSteps(ops, 0).front(), 30);
    EXPECT_EQ(revealSteps(ops, 800), std::vector<int>{692});
    // A bar that stops at 300 holds the steps up to there and one at its end.
    EXPECT_EQ(revealSteps(ops, 120, {30, 300}), (std::vector<int>{120, 159, 216, 300}));
}

// Steps {120, 159, 216, 328, 384}; heights at, between, short of and beyond them, as a drag
// may leave them.
TEST(RevealSteps, KeysFromEveryKindOfHeight)
{
    const std::vector<int> steps = {120, 159, 216, 328, 384};
    const struct {
        int height;
        int next;
        int previous;
    } cases[] = {
        {0, 120, 120},      // hidden: both reopen to the question
        {30, 120, 120},     // the least a drag leaves, short of the question
        {100, 120, 120},
        {120, 159, 120},    // the question is the floor
        {121, 159, 120},
        {159, 216, 120},
        {180, 216, 159},    // dragged between two steps: the nearest one each way
        {215, 216, 159},
        {216, 328, 159},
        {328, 384, 216},
        {384, 384, 328},    // the whole solution: nothing more to uncover
        {500, 500, 384},    // dragged past it: next leaves the drag alone
        {692, 692, 384},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nextStep(steps, c.height), c.next) << "next from " << c.height;
        EXPECT_EQ(previousStep(steps, c.height), c.previous) << "previous from " << c.height;
        EXPECT_EQ(firstStep(steps, c.height), 120);
        EXPECT_EQ(lastStep(steps, c.height), 384);
    }

    // Pressing next from the question walks every step, previous walks back to the question.
    int h = 0;
    std::vector<int> walked;
    for (int i = 0; i < 7; ++i)
        walked.push_back(h = nextStep(steps, h));
    EXPECT_EQ(walked, (std::vector<int>{120, 159, 216, 328, 384, 384, 384}));
    walked.clear();
    for (int i = 0; i < 6; ++i)
        walked.push_back(h = previousStep(steps, h));
    EXPECT_EQ(walked, (std::vector<int>{328, 216, 159, 120, 120, 120}));

    // A question with a single step, and no question at all.
    const std::vector<int> one = {144};
    EXPECT_EQ(nextStep(one, 0), 144);
    EXPECT_EQ(nextStep(one, 144), 144);
    EXPECT_EQ(previousStep(one, 300), 144);
    for (int height : {0, 30, 577}) {
        EXPECT_EQ(nextStep({}, height), height);
        EXPECT_EQ(previousStep({}, height), height);
        EXPECT_EQ(firstStep({}, height), height);
        EXPECT_EQ(lastStep({}, height), height);
    }
}

// A drag that stops near a step lands on it; further away, or closed, it stays.
TEST(RevealSteps, ANearMissLandsOnTheStep)
{
    const std::vector<int> steps = {120, 158, 216, 232};
    const struct {
        int height;
        int rests;
    } cases[] = {
        {125, 120}, {112, 120}, {128, 120}, {129, 129}, {111, 111},  // within 8 either side, and just past
        {150, 158}, {166, 158}, {140, 140},                          // between two steps
        {224, 216}, {225, 232}, {228, 232},                          // two steps close: the nearer, the upper on a tie
        {0, 0}, {30, 30}, {692, 692}, {240, 232}, {241, 241},
    };
    for (const auto& c : cases)
        EXPECT_EQ(snapToStep(steps, c.height), c.rests) << "from " << c.height;
    EXPECT_EQ(snapToStep({}, 125), 125);
}
