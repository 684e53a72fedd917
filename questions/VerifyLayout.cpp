// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/VerifyLayout.h"

#include "worksheet/Worksheet.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace questions {

using namespace worksheet;

namespace {

constexpr double kCell = 1.55;        // a text cell, in units of the size
constexpr double kBarDrop = 0.75;     // a fraction's bar under its text line's top
constexpr double kBarTouch = 0.05;    // how far a numerator's cell reaches past the bar
constexpr double kLineGap = 0.3;      // blank between two lines of the check
constexpr double kBlankAbove = 0.6;   // blank between the solution and the frame
constexpr int kMinHeading = 14;       // the heading never smaller than a note may be
const QString kMinus = QStringLiteral("\u2212");

int units(int size, double k) { return static_cast<int>(std::lround(size * k)); }

int headingSize(int size) { return std::max(kMinHeading, size * 3 / 4); }
// The frame's left side, under the sheet's heading "解下列方程".
constexpr int kFrameLeft = 2 * fSize;
int padding(int size) { return size / 2; }

// What an expression takes: its width, and how far it reaches above its text line's top and
// below it.
struct Extent {
    int width = 0;
    int above = 0;
    int below = 0;
};

// Measures, or draws with `draw`, an expression of numbers whose text line's top is at y.
class CheckPainter {
public:
    CheckPainter(Canvas& canvas, int size, bool draw) : c_(canvas), size_(size), draw_(draw) {}

    Extent text(int x, int y, const QString& s, int size = 0)
    {
        const int points = size > 0 ? size : size_;
        c_.setFontSize(points);
        c_.setFontColor(kBlack);
        if (draw_)
            c_.textOut(x, y, s);
        return {c_.textWidth(s), 0, units(points, kCell)};
    }

    Extent stacked(int x, int y, const Extent& top, const Extent& bottom, const std::function<void(int, int, int, int)>& parts)
    {
        const int pad = size_ / 8;
        const int W = std::max(top.width, bottom.width) + 2 * pad;
        const int barY = y + units(size_, kBarDrop);
        const int topY = barY + units(size_, kBarTouch) - top.below;
        const int bottomY = barY + bottom.above;
        if (draw_) {
            parts(x + (W - top.width) / 2, topY, x + (W - bottom.width) / 2, bottomY);
            c_.setPenColor(kBlack);
            c_.setPenWidth(1);
            bar(c_, x, x + W, barY);
        }
        return {W, std::max(0, y - (topY - top.above)), bottomY + bottom.below - y};
    }

    Extent expr(int x, int y, const Expr& e, bool bare = false)
    {
        switch (e.kind) {
        case Expr::Kind::Number:
            if (e.mixed) {
                // As typed and as the question's row draws it: the whole part, then its proper
                // fraction stacked.
                const std::int64_t whole = e.value.num() / e.value.den();
                Extent out = text(x, y, QString::number(whole));
                add(out, stackedValue(x + out.width, y, e.value - Rational(whole)));
                return out;
            }
            if (stackedNumber(e))
                return stackedValue(x, y, e.value);
            return text(x, y, QString::fromStdString(numberText(e)));
        case Expr::Kind::Letter: return {};
        case Expr::Kind::Group: {
            if (bare)
                return expr(x, y, e.items[0]);
            // Brackets as tall as what they hold.
            const Extent inside = measure().expr(0, 0, e.items[0]);
            const int cell = units(size_, kCell);
            const int tall = inside.above + inside.below;
            const int points = tall > cell ? static_cast<int>(std::lround(size_ * double(tall) / cell)) : size_;
            const int bracketY = y - inside.above;
            Extent out = text(x, bracketY, QString::fromLatin1(openingText(e.bracket)), points);
            const Extent mid = expr(x + out.width, y, e.items[0]);
            out.width += mid.width;
            out.width += text(x + out.width, bracketY, QString::fromLatin1(closingText(e.bracket)), points).width;
            out.above = inside.above;
            out.below = std::max(mid.below, bracketY + units(points, kCell) - y);
            return out;
        }
        case Expr::Kind::Sum: {
            Extent out;
            for (std::size_t i = 0; i < e.items.size(); ++i) {
                if (i == 0 && e.signs[i] < 0)
                    add(out, text(x + out.width, y, kMinus));
                else if (i > 0)
                    add(out, text(x + out.width, y, e.signs[i] < 0 ? QStringLiteral(" ") + kMinus + QStringLiteral(" ")
                                                                  : QStringLiteral(" + ")));
                add(out, expr(x + out.width, y, e.items[i]));
            }
            return out;
        }
        case Expr::Kind::Product: {
            Extent out;
            for (std::size_t i = 0; i < e.items.size(); ++i) {
                if (i > 0)
                    add(out, text(x + out.width, y, QStringLiteral(" × ")));
                add(out, expr(x + out.width, y, e.items[i]));
            }
            return out;
        }
        case Expr::Kind::Fraction: {
            const Extent nt = measure().expr(0, 0, e.items[0], true), dt = measure().expr(0, 0, e.items[1], true);
            return stacked(x, y, nt, dt, [&](int nx, int ny, int dx, int dy) {
                expr(dx, dy, e.items[1], true);
                expr(nx, ny, e.items[0], true);
            });
        }
        }
        return {};
    }

private:
    Extent stackedValue(int x, int y, const Rational& value)
    {
        const QString n = QString::number(value.num());
        const QString d = QString::number(value.den());
        const Extent nt = measure().text(0, 0, n), dt = measure().text(0, 0, d);
        return stacked(x, y, nt, dt, [&](int nx, int ny, int dx, int dy) {
            text(dx, dy, d);
            text(nx, ny, n);
        });
    }
    CheckPainter measure() const { return CheckPainter(c_, size_, false); }
    static void add(Extent& out, const Extent& part)
    {
        out.width += part.width;
        out.above = std::max(out.above, part.above);
        out.below = std::max(out.below, part.below);
    }

    Canvas& c_;
    int size_;
    bool draw_;
};

// The pieces of one row of the check, in the order written: "左式", then " = " and a step for
// each step of the side; a row of words is its one piece.
struct Piece {
    QString words;              // the label or the sentence
    const Expr* step = nullptr; // a step of the working, after its " = "
};

// A line of a row: its pieces and where it starts.
struct Line {
    std::vector<Piece> pieces;
    int x = 0;
    Extent extent;
};

class CheckLayout {
public:
    CheckLayout(Canvas& canvas, const Verification& check, int size) : c_(canvas), size_(size)
    {
        c_.setFontFace(kTextFace);
        const int left = kFrameLeft + padding(size);
        const int right = kImageWidth - fSize - padding(size);
        for (const CheckRow& row : check.rows) {
            if (row.kind == CheckRow::Kind::Sentence)
                continue;  // the solution's own closing sentence
            if (row.kind == CheckRow::Kind::Equal) {
                Line line{{{QString::fromStdString(row.sentence), nullptr}}, left, {}};
                line.extent = piece(0, 0, line.pieces[0], false);
                lines_.push_back(line);
                continue;
            }
            const QString label = QString::fromUtf8(row.kind == CheckRow::Kind::Left ? kLeftSide : kRightSide);
            Line line{{{label, nullptr}}, left, {}};
            line.extent = piece(0, 0, line.pieces[0], false);
            // A step that would pass the frame goes on a line of its own, under the first "=".
            const int equalsX = left + line.extent.width;
            for (std::size_t k = 0; k < row.chain.size(); ++k) {
                const Expr& step = row.chain[k];
                const Extent e = piece(0, 0, {QString(), &step}, false);
                // A working step wider than the sheet even on a line of its own is left out: the
                // side's value, always short, still follows its label.
                if (k + 1 < row.chain.size() && equalsX + e.width > right)
                    continue;
                // Only after a step already on the line: the label's line and each line under it
                // hold at least one.
                const bool holdsStep = !line.pieces.empty() && line.pieces.back().step;
                if (holdsStep && line.x + line.extent.width + e.width > right) {
                    lines_.push_back(line);
                    line = Line{{}, equalsX, {}};
                }
                line.pieces.push_back({QString(), &step});
                line.extent.width += e.width;
                line.extent.above = std::max(line.extent.above, e.above);
                line.extent.below = std::max(line.extent.below, e.below);
            }
            lines_.push_back(line);
        }
        if (lines_.empty())
            return;
        c_.setFontSize(headingSize(size));
        headingWidth_ = c_.textWidth(kHeading);
        int h = padding(size) + units(headingSize(size), kCell);
        for (const Line& l : lines_) {
            h += units(size, kLineGap) + l.extent.above + l.extent.below;
            width_ = std::max(width_, l.x + l.extent.width);
        }
        frameHeight_ = h + padding(size);
        width_ = std::max(width_, left + headingWidth_) + padding(size);
    }

    int height() const { return lines_.empty() ? 0 : units(size_, kBlankAbove) + frameHeight_; }

    int draw(int top)
    {
        if (lines_.empty())
            return top;
        const int frameTop = top + units(size_, kBlankAbove);
        const int pad = padding(size_);
        c_.setFontFace(kTextFace);
        c_.setFontSize(headingSize(size_));
        c_.setFontColor(kNavy);
        c_.textOut(kFrameLeft + pad, frameTop + pad, kHeading);
        int y = frameTop + pad + units(headingSize(size_), kCell);
        for (const Line& l : lines_) {
            y += units(size_, kLineGap) + l.extent.above;
            int x = l.x;
            for (const Piece& p : l.pieces)
                x += piece(x, y, p, true).width;
            y += l.extent.below;
        }
        const int bottom = frameTop + frameHeight_;
        c_.setPenColor(kNavy);
        c_.setPenWidth(2);
        c_.moveTo(kFrameLeft, frameTop);
        c_.lineTo(width_, frameTop);
        c_.lineTo(width_, bottom);
        c_.lineTo(kFrameLeft, bottom);
        c_.lineTo(kFrameLeft, frameTop);
        c_.setPenWidth(1);
        fullSizeBlack(c_);
        return bottom;
    }

private:
    Extent piece(int x, int y, const Piece& p, bool draw)
    {
        CheckPainter painter(c_, size_, draw);
        if (!p.step)
            return painter.text(x, y, p.words);
        Extent out = painter.text(x, y, QStringLiteral(" = "));
        const Extent e = painter.expr(x + out.width, y, *p.step);
        out.width += e.width;
        out.above = e.above;
        out.below = std::max(out.below, e.below);
        return out;
    }

    const QString kHeading = QString::fromUtf8(kCheckHeading);
    Canvas& c_;
    int size_;
    std::vector<Line> lines_;
    int headingWidth_ = 0;
    int frameHeight_ = 0;
    int width_ = 0;
};

}  // namespace

bool checkStepOn(const std::vector<DrawOp>& sheet)
{
    const QString heading = QString::fromUtf8(kCheckHeading);
    return std::any_of(sheet.begin(), sheet.end(),
                       [&heading](const DrawOp& op) { return op.kind == DrawOp::Kind::Text && op.text == heading; });
}

int checkHeight(Canvas& canvas, const Verification& check, int size) { return CheckLayout(canvas, check, size).height(); }

int drawCheck(Canvas& canvas, const Verification& check, int size, int top)
{
    return CheckLayout(canvas, check, size).draw(top);
}

}  // namespace questions
