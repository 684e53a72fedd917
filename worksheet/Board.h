// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The worksheet as a document: what the question drew, the pen strokes over it and how many of
// its rows the class may see.
//
// The board keeps no picture a view shows: it tells its views when it changes, and every view
// (the board on the projector, the teacher's view on the laptop, a saved picture) keeps its own
// BoardImage at its own scale. A change is either one operation painted over what shows (a
// question's operation, a stroke's segment, a stroke put back), which a view paints into its
// picture as it comes, or a change that only painting everything again shows (ink taken back,
// a fresh sheet). Either way every picture is exactly what painting the document from a white
// sheet gives.

#include "worksheet/Canvas.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

class QImage;
class QPainter;

namespace worksheet {

class Board;
class BoardImage;

// One pen stroke: the segments from the press through every move, each a line operation.
struct Stroke {
    std::vector<DrawOp> segments;
    int id = 0;  // which pen's stroke in progress this is, while it is one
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

// One pointer's stroke in progress on a board. Each view that takes the pen keeps its own, so
// that strokes begun on two views at once never join, and each ends its own.
class Pen {
public:
    explicit Pen(Board& board) : board_(board) {}
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;

    // A stroke starts at a press, grows by one segment for each move and ends at the release;
    // a press and release without a move leaves no stroke behind.
    void begin(TColor color, int width, QPoint at);
    // Adds the segment to `to`; returns the worksheet rectangle it touched, grown by the pen's
    // width, or an empty one without a stroke in progress.
    QRect extend(QPoint to);
    void end();
    // False once the stroke has ended, here or by a change of the ink (undo, clear, a new sheet).
    bool drawing() const;

private:
    Board& board_;
    int stroke_ = 0;  // the board's id of the stroke in progress; 0 for none
    QPoint at_;
    TColor color_ = kBlack;
    int width_ = 1;
};

class Board final : public QObject {
    Q_OBJECT
public:
    Board();
    ~Board() override;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // What the question drew since the sheet was last started afresh.
    const std::vector<DrawOp>& sheet() const { return sheet_; }
    // The strokes that show, oldest first, those in progress among them.
    const std::vector<Stroke>& strokes() const { return strokes_; }
    // Whether the worksheet is a plain white sheet: nothing but white wipes and no ink.
    bool blank() const;

    // A fresh white sheet: forgets the question's operations and all ink with its history.
    void clear();
    // Records one operation of the question and paints it. A fill that covers the whole sheet
    // starts it afresh, as clear() does, and then paints.
    void append(const DrawOp& op);

    // How many rows of the worksheet, from its top, the class may see.
    int visibleHeight() const { return visibleHeight_; }
    void setVisibleHeight(int pixels);

    // The board's own pen, for a window with a single view of it; see Pen.
    void beginStroke(TColor color, int width, QPoint at) { pen_.begin(color, width, at); }
    QRect extendStroke(QPoint to) { return pen_.extend(to); }
    void endStroke() { pen_.end(); }
    bool strokeInProgress() const { return pen_.drawing(); }

    // Ink history: strokes and clears, taken back and put back in the order they were done.
    // Each ends every stroke in progress and returns whether anything changed; what shows
    // afterwards is exactly the sheet with the remaining strokes painted in order. Clearing is a
    // step like a stroke, so Delete pressed by mistake is taken back by the undo key.
    bool undoStroke();
    bool redoStroke();
    bool clearInk();
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !redo_.empty(); }

    // The whole document, to be kept while another question is on the board and given back
    // later exactly as it was (every stroke in progress ends first).
    BoardPage page();
    void setPage(BoardPage page);

    // The sheet and its ink at 1x, kept current from the first call on. The object stays the
    // same for the board's life.
    const QImage& image() const;
    // The whole sheet with its ink at `scale`, painted afresh (for saving a picture).
    QImage render(qreal scale) const;
    // Paints the sheet and then every stroke in order on `painter`, whose units are worksheet
    // pixels, over whatever it holds.
    void paint(QPainter& painter) const;

    // While a Batch lives, the views keep their painters open, so that drawing a question costs
    // each view one painter for the whole question rather than one per operation, and they
    // show the question once it is whole.
    class Batch {
    public:
        explicit Batch(Board& board);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Board& board_;
    };
    bool batching() const { return batchDepth_ > 0; }

signals:
    // `op` was painted over what shows.
    void painted(const worksheet::DrawOp& op);
    // What shows changed in a way only painting the whole document again shows.
    void repaintNeeded();
    void visibleHeightChanged(int pixels);
    void batchStarted();
    void batchFinished();

private:
    friend class Pen;
    int openStroke();
    bool isOpen(int stroke) const;
    // Adds `segment` to the open stroke `stroke`; false when that stroke is no longer open.
    bool addSegment(int stroke, const DrawOp& segment);
    void closeStroke(int stroke);
    void closeAllStrokes();
    void startAfresh();

    std::vector<DrawOp> sheet_;
    std::vector<Stroke> strokes_;
    std::vector<InkStep> done_;
    std::vector<InkStep> redo_;
    std::vector<int> open_;  // the ids of the strokes in progress
    int lastStrokeId_ = 0;
    int visibleHeight_ = kImageHeight;
    int batchDepth_ = 0;
    Pen pen_{*this};
    mutable std::unique_ptr<BoardImage> base_;  // made by the first image()
};

// The canvas the window draws questions on: every operation goes into the board, and so does
// the visible height the question asks for.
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
