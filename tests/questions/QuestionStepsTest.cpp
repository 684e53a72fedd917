// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The reveal steps of every question type over many draws with the real fonts: each step ends in
// blank space, never through a cell, a glyph or a stroke, as the worksheet is really painted.

#include "OpText.h"
#include "questions/QuestionTable.h"
#include "worksheet/Fonts.h"
#include "worksheet/RecordingCanvas.h"
#include "worksheet/RevealSteps.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sstream>
#include <string>

using namespace worksheet;

namespace {

constexpr std::uint32_t kSeeds = 500;  // draws per question type

// Pixel rows [top, bottom) of the worksheet.
struct Rows {
    int top = INT_MAX;
    int bottom = INT_MIN;
    bool empty() const { return top >= bottom; }
};

// The rows one operation really inks, found by painting it alone on white with the worksheet's
// own painting. Texts are measured once per face, size and text, relative to their cell's top.
class InkRows {
public:
    Rows of(const DrawOp& op)
    {
        if (op.kind == DrawOp::Kind::Text) {
            const QString key = op.font + QLatin1Char('\x1f') + QString::number(op.size) + QLatin1Char('\x1f') + op.text;
            auto it = texts_.find(key);
            if (it == texts_.end()) {
                DrawOp atOrigin = op;
                atOrigin.a = 0;
                atOrigin.b = 0;
                it = texts_.insert(key, paint(atOrigin, 0, 0, op.w, op.h));
            }
            return shifted(*it, op.b);
        }
        if (op.kind == DrawOp::Kind::Line) {
            // A line's rows depend on its run, rise and width only; measured from its top end.
            const QString key = QStringLiteral("%1 %2 %3").arg(op.c - op.a).arg(op.d - op.b).arg(op.width);
            auto it = lines_.find(key);
            if (it == lines_.end()) {
                DrawOp atOrigin = op;
                atOrigin.a = 0;
                atOrigin.b = op.b - std::min(op.b, op.d);
                atOrigin.c = op.c - op.a;
                atOrigin.d = op.d - std::min(op.b, op.d);
                it = lines_.insert(key, paint(atOrigin, std::min(0, atOrigin.c), 0, std::abs(op.c - op.a) + 1,
                                              std::abs(op.d - op.b) + 1));
            }
            return shifted(*it, std::min(op.b, op.d));
        }
        return {};
    }

private:
    static Rows shifted(Rows r, int dy)
    {
        if (!r.empty()) {
            r.top += dy;
            r.bottom += dy;
        }
        return r;
    }

    // Paints `op` into an image that holds the box (x, y, w, h) with a wide margin, and reads back
    // the rows that are not white.
    static Rows paint(const DrawOp& op, int x, int y, int w, int h)
    {
        constexpr int kMargin = 24;
        QImage image(w + 2 * kMargin, h + 2 * kMargin, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.translate(kMargin - x, kMargin - y);
            paintOp(painter, op);
        }
        Rows rows;
        const QRgb white = QColor(Qt::white).rgb();
        for (int row = 0; row < image.height(); ++row) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
            if (std::any_of(line, line + image.width(), [&](QRgb p) { return p != white; })) {
                rows.top = std::min(rows.top, row + y - kMargin);
                rows.bottom = std::max(rows.bottom, row + y - kMargin + 1);
            }
        }
        return rows;
    }

    QHash<QString, Rows> texts_;
    QHash<QString, Rows> lines_;
};

bool wipesSheet(const DrawOp& op)
{
    return op.kind == DrawOp::Kind::Fill && op.a <= 0 && op.b <= 0 && op.c >= kImageWidth &&
           op.d >= kImageHeight;
}

// What one op covers: a text its cell, a line or a smaller fill what it paints.
struct Covered {
    Rows cell;  // a text's cell, or a fill's rectangle
    Rows ink;   // the rows it really inks
    std::string what;
};

std::string stepsText(const std::vector<int>& steps)
{
    std::ostringstream s;
    for (int b : steps)
        s << b << ' ';
    return s.str();
}

}  // namespace

TEST(QuestionSteps, EveryTypeStepsThroughBlankSpaceOnly)
{
    FontMetrics metrics;
    InkRows inkRows;
    int questionsChecked = 0;
    for (const questions::QuestionBinding& binding : questions::questionTable()) {
        if (!binding.pick)
            continue;
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            SeededRandom random(seed);
            RecordingCanvas canvas(metrics);
            binding.drawValues(canvas, binding.pick(random));
            const std::vector<DrawOp>& ops = canvas.ops();
            const int reveal = canvas.visibleHeight();
            const std::vector<int> steps = revealSteps(ops, reveal);
            const std::string where = std::string(binding.caption) + " seed " + std::to_string(seed) +
                                      ", steps " + stepsText(steps);

            std::vector<Covered> covered;
            auto wipe = std::find_if(ops.rbegin(), ops.rend(), wipesSheet);
            for (auto it = wipe.base(); it != ops.end(); ++it) {
                Covered c{{}, inkRows.of(*it), testsupport::opText(*it)};
                if (it->kind == DrawOp::Kind::Text)
                    c.cell = {it->b, it->b + it->h};
                else if (it->kind == DrawOp::Kind::Fill)
                    c.cell = {it->b, it->d};
                else
                    EXPECT_FALSE(c.ink.empty()) << "no ink measured for " << c.what << ": " << where;
                covered.push_back(c);
            }
            ASSERT_FALSE(covered.empty()) << where;

            ASSERT_FALSE(steps.empty()) << where;
            EXPECT_EQ(steps.front(), reveal) << where;
            EXPECT_TRUE(std::adjacent_find(steps.begin(), steps.end(), std::greater_equal<int>()) == steps.end())
                << "not strictly increasing: " << where;
            EXPECT_GE(steps.front(), kBarLimits.min) << where;
            EXPECT_LE(steps.back(), kBarLimits.max) << where;

            for (const Covered& c : covered) {
                for (const Rows& r : {c.cell, c.ink}) {
                    if (r.empty())
                        continue;
                    EXPECT_GE(steps.back(), r.bottom) << "the last step leaves " << c.what << " covered: " << where;
                    for (int b : steps)
                        EXPECT_FALSE(r.top < b && b < r.bottom) << "step " << b << " cuts " << c.what << ": " << where;
                }
            }

            // Every further step rests in blank space: its first hidden row is empty.
            for (std::size_t i = 1; i < steps.size(); ++i) {
                const int b = steps[i];
                if (b >= kImageHeight)
                    continue;
                for (const Covered& c : covered)
                    EXPECT_FALSE((c.cell.top <= b && b < c.cell.bottom) || (c.ink.top <= b && b < c.ink.bottom))
                        << "step " << b << " rests on " << c.what << ": " << where;
            }

            // And every step uncovers something: something drawn lies wholly in its new rows.
            for (std::size_t i = 1; i < steps.size(); ++i) {
                const bool uncovers = std::any_of(covered.begin(), covered.end(), [&](const Covered& c) {
                    const Rows r = c.cell.empty() ? c.ink : c.cell;
                    return !r.empty() && steps[i - 1] <= r.top && r.bottom <= steps[i];
                });
                EXPECT_TRUE(uncovers) << "step " << steps[i] << " uncovers nothing: " << where;
            }
            ++questionsChecked;
        }
    }
    EXPECT_EQ(questionsChecked, 12 * static_cast<int>(kSeeds));
}
