// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/Board.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace worksheet {

// The painters a Batch keeps open, one for each cache.
struct Board::Cache {
    struct Open {
        explicit Open(QImage& image) : painter(&image), ops(painter) {}
        QPainter painter;
        OpPainter ops;
    };
    std::optional<Open> base;
    std::optional<Open> display;
};

Board::Board() : base_(newSheetImage(1.0)) {}

Board::~Board() = default;

bool Board::sameScale(qreal a, qreal b) { return std::abs(a - b) < 1e-9; }

void Board::clear()
{
    sheet_.clear();
    strokes_.clear();
    done_.clear();
    redo_.clear();
    drawing_ = false;
    repaintAll();
}

void Board::append(const DrawOp& op)
{
    // A fill over the whole sheet (the wipe every question starts with) leaves nothing of what
    // was there: the sheet starts afresh, and the ink under it goes with its history.
    if (coversSheet(op)) {
        sheet_.clear();
        strokes_.clear();
        done_.clear();
        redo_.clear();
        drawing_ = false;
    }
    sheet_.push_back(op);
    paintEverywhere(op);
}

void Board::paintEverywhere(const DrawOp& op)
{
    if (open_) {
        open_->base->ops.paint(op);
        if (open_->display)
            open_->display->ops.paint(op);
        return;
    }
    for (QImage* image : {&base_, &display_}) {
        if (image->isNull())
            continue;
        QPainter painter(image);
        OpPainter(painter).paint(op);
    }
}

void Board::beginStroke(TColor color, int width, QPoint at)
{
    drawing_ = true;
    penColor_ = color;
    penWidth_ = width;
    penAt_ = at;
    strokes_.push_back({});
}

QRect Board::extendStroke(QPoint to)
{
    if (!drawing_)
        return {};
    DrawOp op;
    op.kind = DrawOp::Kind::Line;
    op.a = penAt_.x();
    op.b = penAt_.y();
    op.c = to.x();
    op.d = to.y();
    op.color = penColor_;
    op.width = penWidth_;
    strokes_.back().segments.push_back(op);
    // A new stroke ends what could be put back.
    redo_.clear();
    paintEverywhere(op);
    const QRect touched = QRect(QPoint(std::min(penAt_.x(), to.x()), std::min(penAt_.y(), to.y())),
                                QPoint(std::max(penAt_.x(), to.x()), std::max(penAt_.y(), to.y())))
                              .adjusted(-penWidth_, -penWidth_, penWidth_, penWidth_);
    penAt_ = to;
    return touched;
}

void Board::endStroke()
{
    if (!drawing_)
        return;
    drawing_ = false;
    if (strokes_.back().segments.empty())
        strokes_.pop_back();
    else
        done_.push_back({InkStep::Kind::Stroke, {}});
}

bool Board::undoStroke()
{
    endStroke();
    if (done_.empty())
        return false;
    InkStep step = std::move(done_.back());
    done_.pop_back();
    if (step.kind == InkStep::Kind::Stroke) {
        step.strokes.push_back(std::move(strokes_.back()));
        strokes_.pop_back();
    } else {
        strokes_ = std::move(step.strokes);
        step.strokes.clear();
    }
    redo_.push_back(std::move(step));
    repaintAll();
    return true;
}

bool Board::redoStroke()
{
    endStroke();
    if (redo_.empty())
        return false;
    InkStep step = std::move(redo_.back());
    redo_.pop_back();
    if (step.kind == InkStep::Kind::Clear) {
        step.strokes = std::move(strokes_);
        strokes_.clear();
        done_.push_back(std::move(step));
        repaintAll();
        return true;
    }
    strokes_.push_back(std::move(step.strokes.back()));
    done_.push_back({InkStep::Kind::Stroke, {}});
    // Painting the stroke over what shows is what painting everything again would give.
    for (const DrawOp& op : strokes_.back().segments)
        paintEverywhere(op);
    return true;
}

bool Board::clearInk()
{
    endStroke();
    if (strokes_.empty())
        return false;
    done_.push_back({InkStep::Kind::Clear, std::move(strokes_)});
    strokes_.clear();
    // Like a new stroke, a clear ends what could be put back.
    redo_.clear();
    repaintAll();
    return true;
}

BoardPage Board::page()
{
    endStroke();
    return {sheet_, strokes_, done_, redo_};
}

void Board::setPage(BoardPage page)
{
    drawing_ = false;
    sheet_ = std::move(page.sheet);
    strokes_ = std::move(page.strokes);
    done_ = std::move(page.done);
    redo_ = std::move(page.undone);
    repaintAll();
}

const QImage& Board::imageAt(qreal scale)
{
    if (sameScale(scale, 1.0))
        return base_;
    if (display_.isNull() || !sameScale(scale, displayScale_)) {
        displayScale_ = scale;
        display_ = newSheetImage(scale);
        repaint(display_);
    }
    return display_;
}

QImage Board::render(qreal scale) const
{
    QImage image = newSheetImage(scale);
    repaint(image);
    return image;
}

void Board::repaint(QImage& image) const
{
    image.fill(Qt::white);
    QPainter painter(&image);
    OpPainter ops(painter);
    ops.paint(sheet_);
    for (const Stroke& stroke : strokes_)
        ops.paint(stroke.segments);
}

void Board::repaintAll()
{
    // A Batch's painters would paint over the repainted caches with stale state.
    const bool batched = open_ != nullptr;
    open_.reset();
    repaint(base_);
    if (!display_.isNull())
        repaint(display_);
    if (batched) {
        open_ = std::make_unique<Cache>();
        open_->base.emplace(base_);
        if (!display_.isNull())
            open_->display.emplace(display_);
    }
}

Board::Batch::Batch(Board& board) : board_(board)
{
    if (board_.open_)
        return;
    owner_ = true;
    board_.open_ = std::make_unique<Cache>();
    board_.open_->base.emplace(board_.base_);
    if (!board_.display_.isNull())
        board_.open_->display.emplace(board_.display_);
}

Board::Batch::~Batch()
{
    if (owner_)
        board_.open_.reset();
}

void BoardCanvas::setVisibleHeight(int pixels)
{
    BasicCanvas::setVisibleHeight(pixels);
    if (onVisibleHeight)
        onVisibleHeight(pixels);
}

}  // namespace worksheet
