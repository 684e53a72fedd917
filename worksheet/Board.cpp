// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/Board.h"

#include "worksheet/BoardImage.h"
#include "worksheet/SheetPainter.h"

#include <QPainter>
#include <algorithm>

namespace worksheet {

// Keeps a worksheet as recorded operations, the question's in one list and the pen strokes in
// another, and signals each change so that pictures can follow. A pen opens a stroke, adds line
// segments and closes it, which files a step in the undo history. That step holds no stroke of its
// own: undo takes the last one in the list, which works because undo, redo and clearing first
// close the strokes in progress. Painting replays the sheet and then the ink over it.
void Pen::begin(TColor color, int width, QPoint at)
{
    // A pen holds one stroke at a time, so one still open is closed before its id is overwritten.
    end();
    stroke_ = board_.openStroke();
    color_ = color;
    width_ = width;
    at_ = at;
}

QRect Pen::extend(QPoint to)
{
    if (!drawing())
        return {};
    DrawOp op;
    op.kind = DrawOp::Kind::Line;
    op.a = at_.x();
    op.b = at_.y();
    op.c = to.x();
    op.d = to.y();
    op.color = color_;
    op.width = width_;
    // QRect counts both corners as inside, and they are sorted first: from (10, 20) to (5, 30)
    // with width 2 gives corners (3, 18) and (12, 32).
    const QRect touched = QRect(QPoint(std::min(at_.x(), to.x()), std::min(at_.y(), to.y())),
                                QPoint(std::max(at_.x(), to.x()), std::max(at_.y(), to.y())))
                              .adjusted(-width_, -width_, width_, width_);
    at_ = to;
    board_.addSegment(stroke_, op);
    return touched;
}

void Pen::end()
{
    if (stroke_ != 0)
        board_.closeStroke(stroke_);
    stroke_ = 0;
}

bool Pen::drawing() const { return stroke_ != 0 && board_.isOpen(stroke_); }

Board::Board() = default;

Board::~Board() = default;

// Emits nothing, so callers signal the change themselves. The id counter is kept, so a pen still
// holding an old id can't match a later stroke.
void Board::startAfresh()
{
    sheet_.clear();
    strokes_.clear();
    done_.clear();
    redo_.clear();
    open_.clear();
}

bool Board::blank() const
{
    return strokes_.empty() && std::all_of(sheet_.begin(), sheet_.end(), [](const DrawOp& op) {
               return coversSheet(op) && op.color == kWhite;
           });
}

void Board::clear()
{
    startAfresh();
    emit repaintNeeded();
}

void Board::append(const DrawOp& op)
{
    // A fill over the whole sheet (the wipe every question starts with) leaves nothing of what
    // was there: the sheet starts afresh, and the ink under it goes with its history. Painted
    // over what shows, the fill shows exactly that.
    if (coversSheet(op))
        startAfresh();
    // Recorded before the signal, because a view without a picture yet may answer it by painting
    // the whole document.
    sheet_.push_back(op);
    emit painted(op);
}

void Board::setVisibleHeight(int pixels)
{
    if (pixels == visibleHeight_)
        return;
    visibleHeight_ = pixels;
    emit visibleHeightChanged(pixels);
}

int Board::openStroke()
{
    Stroke stroke;
    stroke.id = ++lastStrokeId_;
    strokes_.push_back(std::move(stroke));
    open_.push_back(lastStrokeId_);
    return lastStrokeId_;
}

bool Board::isOpen(int stroke) const { return std::find(open_.begin(), open_.end(), stroke) != open_.end(); }

bool Board::addSegment(int stroke, const DrawOp& segment)
{
    if (!isOpen(stroke))
        return false;
    // Strokes in progress are the last ones: nothing but another pen's stroke comes after them.
    const auto it = std::find_if(strokes_.rbegin(), strokes_.rend(), [stroke](const Stroke& s) { return s.id == stroke; });
    it->segments.push_back(segment);
    // A new stroke ends what could be put back.
    redo_.clear();
    emit painted(segment);
    return true;
}

void Board::closeStroke(int stroke)
{
    const auto open = std::find(open_.begin(), open_.end(), stroke);
    if (open == open_.end())
        return;
    open_.erase(open);
    const auto it = std::find_if(strokes_.begin(), strokes_.end(), [stroke](const Stroke& s) { return s.id == stroke; });
    // A press without a move adds no step; with one, undo would take back an earlier stroke
    // instead.
    if (it->segments.empty()) {
        strokes_.erase(it);
    } else {
        it->id = 0;
        done_.push_back({InkStep::Kind::Stroke, {}});
    }
}

void Board::closeAllStrokes()
{
    while (!open_.empty())
        closeStroke(open_.back());
}

bool Board::undoStroke()
{
    closeAllStrokes();
    if (done_.empty())
        return false;
    InkStep step = std::move(done_.back());
    done_.pop_back();
    if (step.kind == InkStep::Kind::Stroke) {
        step.strokes.push_back(std::move(strokes_.back()));
        strokes_.pop_back();
    } else {
        // Strokes drawn after the clear have been undone by now, so the list being replaced is
        // empty and nothing is lost.
        strokes_ = std::move(step.strokes);
        step.strokes.clear();
    }
    redo_.push_back(std::move(step));
    emit repaintNeeded();
    return true;
}

bool Board::redoStroke()
{
    closeAllStrokes();
    if (redo_.empty())
        return false;
    InkStep step = std::move(redo_.back());
    redo_.pop_back();
    if (step.kind == InkStep::Kind::Clear) {
        step.strokes = std::move(strokes_);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        strokes_.clear();
        done_.push_back(std::move(step));
        emit repaintNeeded();
        return true;
    }
    strokes_.push_back(std::move(step.strokes.back()));
    done_.push_back({InkStep::Kind::Stroke, {}});
    // Painting the stroke over what shows is what painting everything again would give.
    for (const DrawOp& op : strokes_.back().segments)
        emit painted(op);
    return true;
}

bool Board::clearInk()
{
    closeAllStrokes();
    if (strokes_.empty())
        return false;
    done_.push_back({InkStep::Kind::Clear, std::move(strokes_)});
    strokes_.clear();
    // Like a new stroke, a clear ends what could be put back.
    redo_.clear();
    emit repaintNeeded();
    return true;
}

// Copies the lists after closing the strokes, so no page holds a stroke in progress.
BoardPage Board::page()
{
    closeAllStrokes();
    return {sheet_, strokes_, done_, redo_};
}

// Pens lose their strokes here, as their ids are no longer open. The visible height isn't part of
// a page and stays as it is.
void Board::setPage(BoardPage page)
{
    open_.clear();
    sheet_ = std::move(page.sheet);
    strokes_ = std::move(page.strokes);
    done_ = std::move(page.done);
    redo_ = std::move(page.undone);
    emit repaintNeeded();
}

const QImage& Board::image() const
{
    if (!base_)
        base_ = std::make_unique<BoardImage>(*this);
    return base_->at(1.0);
}

QImage Board::render(qreal scale) const
{
    QImage image = newSheetImage(scale);
    QPainter painter(&image);
    paint(painter);
    return image;
}

void Board::paint(QPainter& painter) const
{
    OpPainter ops(painter);
    ops.paint(sheet_);
    for (const Stroke& stroke : strokes_)
        ops.paint(stroke.segments);
}

Board::Batch::Batch(Board& board) : board_(board)
{
    // Nested batches count as one: a depth going 0, 1, 2, 1, 0 signals at the first rise and the
    // last fall.
    if (board_.batchDepth_++ == 0)
        emit board_.batchStarted();
}

Board::Batch::~Batch()
{
    if (--board_.batchDepth_ == 0)
        emit board_.batchFinished();
}

// The board signals only a height that differs from its last, while the callback runs on every
// call.
void BoardCanvas::setVisibleHeight(int pixels)
{
    BasicCanvas::setVisibleHeight(pixels);
    board_.setVisibleHeight(pixels);
    if (onVisibleHeight)
        onVisibleHeight(pixels);
}

}  // namespace worksheet
