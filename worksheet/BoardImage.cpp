// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/BoardImage.h"

#include "worksheet/SheetPainter.h"

#include <cmath>

namespace worksheet {

namespace {

const QRect kWholeSheet(0, 0, kImageWidth, kImageHeight);

bool sameScale(qreal a, qreal b) { return std::abs(a - b) < 1e-9; }

// The worksheet rectangle a segment touches, grown by its pen's width.
QRect segmentRect(const DrawOp& op)
{
    return QRect(QPoint(std::min(op.a, op.c), std::min(op.b, op.d)), QPoint(std::max(op.a, op.c), std::max(op.b, op.d)))
        .adjusted(-op.width, -op.width, op.width, op.width);
}

}  // namespace

struct BoardImage::Open {
    explicit Open(QImage& image) : painter(&image), ops(painter) {}
    QPainter painter;
    OpPainter ops;
};

BoardImage::BoardImage(const Board& board) : board_(&board)
{
    connections_.push_back(QObject::connect(&board, &Board::painted, [this](const DrawOp& op) { paintOp(op); }));
    connections_.push_back(QObject::connect(&board, &Board::repaintNeeded, [this] {
        if (!image_.isNull())
            repaint();
        changed(kWholeSheet);
    }));
    connections_.push_back(QObject::connect(&board, &Board::batchStarted, [this] { openPainter(); }));
    connections_.push_back(QObject::connect(&board, &Board::batchFinished, [this] {
        open_.reset();
        changed(kWholeSheet);
    }));
}

BoardImage::~BoardImage()
{
    open_.reset();
    for (const QMetaObject::Connection& c : connections_)
        QObject::disconnect(c);
}

const QImage& BoardImage::at(qreal scale)
{
    if (board_ && (image_.isNull() || !sameScale(scale, scale_))) {
        open_.reset();
        scale_ = scale;
        image_ = newSheetImage(scale);
        repaint();
    }
    return image_;
}

void BoardImage::openPainter()
{
    if (!image_.isNull() && !open_)
        open_ = std::make_unique<Open>(image_);
}

void BoardImage::paintOp(const DrawOp& op)
{
    if (image_.isNull()) {
        // Nothing to paint into yet: the view asks for the picture when it shows this change.
        if (!board_->batching())
            changed(op.kind == DrawOp::Kind::Line ? segmentRect(op) : kWholeSheet);
        return;
    }
    if (open_) {
        open_->ops.paint(op);
        return;  // the whole question shows at the batch's end
    }
    QPainter painter(&image_);
    OpPainter(painter).paint(op);
    changed(op.kind == DrawOp::Kind::Line ? segmentRect(op) : kWholeSheet);
}

void BoardImage::repaint()
{
    // An open painter would go on with its own state over the repainted picture.
    const bool wasOpen = open_ != nullptr;
    open_.reset();
    image_.fill(Qt::white);
    {
        QPainter painter(&image_);
        board_->paint(painter);
    }
    if (wasOpen || board_->batching())
        openPainter();
}

void BoardImage::changed(const QRect& rect)
{
    if (onChanged)
        onChanged(rect);
}

}  // namespace worksheet
