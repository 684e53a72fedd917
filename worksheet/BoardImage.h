// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One view's picture of a board, at the scale that view shows it at, kept current as the board
// changes.
//
// The picture is made at the first at() and painted again from the document whenever a
// different scale is asked for; until then the board's changes cost it nothing but the
// rectangles they touch (so that a view can ask for it then). An operation
// the board paints over what shows is painted into the picture as it comes (with one painter
// for a whole Batch); a change that needs everything again repaints it from the document. Two
// pictures of one board at different scales never touch each other.

#include "worksheet/Board.h"

#include <QImage>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <functional>
#include <optional>
#include <vector>

namespace worksheet {

class BoardImage {
public:
    // `board` may go before the picture; the picture then stays as it last was.
    explicit BoardImage(const Board& board);
    ~BoardImage();
    BoardImage(const BoardImage&) = delete;
    BoardImage& operator=(const BoardImage&) = delete;

    // The picture at `scale` device pixels to a worksheet pixel (its device pixel ratio),
    // painted from the document when it is not at that scale yet.
    const QImage& at(qreal scale);
    // The picture as it stands; null before the first at().
    const QImage& image() const { return image_; }
    qreal scale() const { return scale_; }

    // Told of the worksheet rectangle each change of the picture touched: a segment's grown by
    // the pen's width, the whole sheet for anything else and for a question once it is whole.
    std::function<void(const QRect&)> onChanged;

private:
    struct Open;
    void paintOp(const DrawOp& op);
    void repaint();
    void openPainter();
    void changed(const QRect& rect);

    QPointer<const Board> board_;
    std::vector<QMetaObject::Connection> connections_;
    QImage image_;
    qreal scale_ = 0;
    std::unique_ptr<Open> open_;  // the painter kept open while the board batches
};

}  // namespace worksheet
