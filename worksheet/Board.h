// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The worksheet as a document: what the question drew and the pen strokes over it.
//
// Pixels are a cache of the document. The 1x bitmap (775 x 577) is always kept current; one more
// cache may be kept at the resolution a screen shows the worksheet at (2x on a high-density
// panel, 1.40625x for a board filling a 1920 x 1080 projector). Every new operation or pen
// segment is painted into each cache as it comes; a change of resolution, or taking a stroke
// back, paints a cache again from the document, so it is exactly what painting the same
// operations from a white sheet gives.

#include "worksheet/Canvas.h"
#include "worksheet/SheetPainter.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

namespace worksheet {

// One pen stroke: the segments from the press through every move, each a line operation.
struct Stroke {
    std::vector<DrawOp> segments;
};

// One step of the ink's history: a stroke drawn, or all the ink cleared at once. A stroke step
// that is done keeps its stroke among the strokes that show; one taken back carries it here.
// A clear carries the strokes it took away while it is done.
struct InkStep {
    enum class Kind { Stroke, Clear };
    Kind kind = Kind::Stroke;
    std::vector<Stroke> strokes;
};

// Everything a worksheet is, without its pixels: what the question drew, the ink that shows,
// and the ink's history both ways. A lesson keeps one of these for every question it has left.
struct BoardPage {
    std::vector<DrawOp> sheet;
    std::vector<Stroke> strokes;
    std::vector<InkStep> done;
    std::vector<InkStep> undone;
};

class Board {
public:
    Board();
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // What the question drew since the sheet was last started afresh.
    const std::vector<DrawOp>& sheet() const { return sheet_; }
    // The strokes that show, oldest first.
    const std::vector<Stroke>& strokes() const { return strokes_; }

    // A fresh white sheet: forgets the question's operations and all ink with its history.
    void clear();
    // Records one operation of the question and paints it. A fill that covers the whole sheet
    // starts it afresh, as clear() does, and then paints.
    void append(const DrawOp& op);

    // The pen. A stroke starts at a press, grows by one segment for each move and ends at the
    // release; a press and release without a move leaves no stroke behind.
    void beginStroke(TColor color, int width, QPoint at);
    // Paints the segment to `to`; returns the worksheet rectangle it touched, grown by the
    // pen's width, or an empty one without a stroke in progress.
    QRect extendStroke(QPoint to);
    void endStroke();
    bool strokeInProgress() const { return drawing_; }

    // Ink history: strokes and clears, taken back and put back in the order they were done.
    // Each returns whether anything changed; what shows afterwards is exactly the sheet with the
    // remaining strokes painted in order. Clearing is a step like a stroke, so Delete pressed by
    // mistake is taken back by the undo key.
    bool undoStroke();
    bool redoStroke();
    bool clearInk();
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !redo_.empty(); }

    // The whole document, to be kept while another question is on the board and given back
    // later exactly as it was (a stroke in progress ends first).
    BoardPage page();
    void setPage(BoardPage page);

    // The 1x bitmap. The object stays the same for the board's life.
    const QImage& image() const { return base_; }
    // The cache at `scale` device pixels to a worksheet pixel, painted from the document when
    // the scale differs from the one it was last asked for.
    const QImage& imageAt(qreal scale);
    // The whole sheet with its ink at `scale`, painted afresh (for saving a picture).
    QImage render(qreal scale) const;

    // While a Batch lives, the caches keep their painters open, so that drawing a question
    // costs one painter for the whole question rather than one per operation.
    class Batch {
    public:
        explicit Batch(Board& board);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Board& board_;
        bool owner_ = false;  // an inner Batch leaves the painters to the outer one
    };

private:
    struct Cache;
    void paintEverywhere(const DrawOp& op);
    void repaintAll();
    void repaint(QImage& image) const;
    static bool sameScale(qreal a, qreal b);

    std::vector<DrawOp> sheet_;
    std::vector<Stroke> strokes_;
    std::vector<InkStep> done_;
    std::vector<InkStep> redo_;
    bool drawing_ = false;
    QPoint penAt_;
    TColor penColor_ = kBlack;
    int penWidth_ = 1;

    QImage base_;
    QImage display_;            // null until a scale other than 1 is asked for
    qreal displayScale_ = 1.0;
    std::unique_ptr<Cache> open_;  // the painters of a Batch
};

// The canvas the window draws questions on: every operation goes into the board.
class BoardCanvas final : public BasicCanvas {
public:
    BoardCanvas(Board& board, TextMetrics& metrics) : BasicCanvas(metrics), board_(board) {}
    BoardCanvas(const BoardCanvas&) = delete;
    BoardCanvas& operator=(const BoardCanvas&) = delete;

    void setVisibleHeight(int pixels) override;
    // Told of every change of the visible height, so the window can follow it.
    std::function<void(int)> onVisibleHeight;

protected:
    void draw(const DrawOp& op) override { board_.append(op); }

private:
    Board& board_;
};

}  // namespace worksheet
