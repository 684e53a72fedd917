// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The board: the worksheet kept as what was drawn, painted at any resolution, with ink that can
// be taken back exactly.

#include "worksheet/Board.h"
#include "worksheet/BoardImage.h"
#include "worksheet/Fonts.h"
#include "worksheet/SheetPainter.h"
#include "worksheet/Worksheet.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace worksheet;

namespace {

// A small question's worth of drawing: the wipe, the heading, a row with a stacked fraction and
// a half-size note, in the colours the questions use.
void drawSample(Canvas& canvas)
{
    imgClear(canvas);
    canvas.setFontFace(kHeadingFace);
    canvas.textOut(48, 24, QStringLiteral("解下列方程"));
    canvas.setFontFace(kTextFace);
    canvas.textOut(200, 72, QStringLiteral("0.3x + 1.5 = 3"));
    canvas.setFontColor(kRed);
    canvas.textOut(300, 130, QStringLiteral("7"));
    canvas.setPenColor(kBlack);
    canvas.moveTo(296, 166);
    canvas.lineTo(320, 166);
    canvas.textOut(300, 168, QStringLiteral("10"));
    note(canvas, 340, 150, QStringLiteral("0.3 的 7 倍是 2.1"), kNavy);
    canvas.setVisibleHeight(120);
}

struct Segment {
    QPoint from, to;
};

// Draws one stroke through `points` and returns the 1x bitmap afterwards.
QImage stroke(Board& board, TColor color, std::initializer_list<QPoint> points)
{
    auto it = points.begin();
    board.beginStroke(color, 2, *it);
    for (++it; it != points.end(); ++it)
        board.extendStroke(*it);
    board.endStroke();
    return board.image();
}

class BoardTest : public ::testing::Test {
protected:
    BoardTest() : canvas(board, metrics)
    {
        installFontStandIns();
        const Board::Batch batch(board);
        drawSample(canvas);
    }
    FontMetrics metrics;
    Board board;
    BoardCanvas canvas;
};

}  // namespace

TEST_F(BoardTest, PaintedAsItIsDrawnEqualsPaintingWhatItKept)
{
    EXPECT_EQ(board.image(), sheetImage(board.sheet(), 1.0));
    // And the same operations on a plain painter canvas give the same bitmap.
    QImage plain = newSheetImage(1.0);
    {
        QPainter painter(&plain);
        for (const DrawOp& op : board.sheet())
            paintOp(painter, op);
    }
    EXPECT_EQ(board.image(), plain);
    EXPECT_EQ(canvas.visibleHeight(), 120);
}

TEST_F(BoardTest, HigherResolutionsArePaintedFromTheOperationsNotEnlarged)
{
    BoardImage view(board);
    for (const qreal scale : {2.0, 1.5, 1.40625}) {
        const QImage& shown = view.at(scale);
        EXPECT_EQ(shown.devicePixelRatio(), scale);
        EXPECT_EQ(shown.size(), QSize(qCeil(775 * scale), qCeil(577 * scale)));
        EXPECT_EQ(shown, sheetImage(board.sheet(), scale)) << scale;
    }
    const QImage doubled = board.image().scaled(1550, 1154, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage sharp = view.at(2.0);
    sharp.setDevicePixelRatio(1.0);
    EXPECT_NE(sharp, doubled);
    // The 1x bitmap is still there, and is the same object whatever a view asks for.
    const QImage* base = &board.image();
    view.at(1.0);
    EXPECT_EQ(&board.image(), base);
    EXPECT_EQ(board.image(), view.image());
}

TEST_F(BoardTest, NewDrawingReachesEveryResolutionAtOnce)
{
    BoardImage view(board);
    view.at(2.0);
    stroke(board, kRed, {{100, 400}, {180, 420}, {260, 380}});
    canvas.setFontColor(kBlue);
    canvas.textOut(400, 300, QStringLiteral("x = 5"));
    EXPECT_EQ(view.image(), board.render(2.0));
    EXPECT_EQ(board.image(), board.render(1.0));
}

TEST_F(BoardTest, TakingStrokesBackRestoresEachEarlierBitmapExactly)
{
    BoardImage view(board);
    const QImage bare = board.image();
    const QImage bare2 = view.at(2.0);
    // Strokes that cross each other and the text, so that each covers what came before.
    const QImage one = stroke(board, 0xFF0000, {{180, 60}, {420, 110}, {500, 60}});
    const QImage two = stroke(board, 0x0000FF, {{200, 110}, {480, 50}});
    const QImage three = stroke(board, 0x400040, {{300, 40}, {300, 200}, {350, 200}});
    EXPECT_NE(two, three);
    EXPECT_EQ(board.strokes().size(), 3u);

    ASSERT_TRUE(board.undoStroke());
    EXPECT_EQ(board.image(), two);
    ASSERT_TRUE(board.undoStroke());
    EXPECT_EQ(board.image(), one);
    ASSERT_TRUE(board.undoStroke());
    EXPECT_EQ(board.image(), bare);
    EXPECT_EQ(view.image(), bare2);
    EXPECT_FALSE(board.undoStroke());  // down to the bare question, and no further

    ASSERT_TRUE(board.redoStroke());
    EXPECT_EQ(board.image(), one);
    ASSERT_TRUE(board.redoStroke());
    EXPECT_EQ(board.image(), two);
    ASSERT_TRUE(board.redoStroke());
    EXPECT_EQ(board.image(), three);
    EXPECT_FALSE(board.redoStroke());
    EXPECT_EQ(view.image(), board.render(2.0));

    // Clearing the ink keeps the question, and is a step of the history like a stroke: taken
    // back, every stroke shows again; put back, they go again.
    ASSERT_TRUE(board.clearInk());
    EXPECT_EQ(board.image(), bare);
    EXPECT_FALSE(board.clearInk());
    ASSERT_TRUE(board.undoStroke());
    EXPECT_EQ(board.image(), three);
    EXPECT_EQ(view.image(), board.render(2.0));
    ASSERT_TRUE(board.redoStroke());
    EXPECT_EQ(board.image(), bare);
    ASSERT_TRUE(board.undoStroke());
    ASSERT_TRUE(board.undoStroke());  // the clear, then the last stroke before it
    EXPECT_EQ(board.image(), two);
    // A new stroke after a clear ends what could be put back, the clear included.
    ASSERT_TRUE(board.clearInk());
    const QImage after = stroke(board, kRed, {{100, 400}, {200, 400}});
    EXPECT_FALSE(board.redoStroke());
    ASSERT_TRUE(board.undoStroke());
    EXPECT_EQ(board.image(), bare);
    ASSERT_TRUE(board.undoStroke());
    EXPECT_EQ(board.image(), two);
    EXPECT_NE(after, two);
}

TEST_F(BoardTest, APageIsGivenBackExactlyWithItsHistory)
{
    Board other;
    for (const DrawOp& op : board.sheet())
        other.append(op);
    stroke(board, kRed, {{100, 400}, {200, 420}});
    stroke(board, kBlue, {{120, 300}, {260, 380}});
    board.clearInk();
    stroke(board, kNavy, {{50, 50}, {90, 70}});
    board.undoStroke();
    const QImage shown = board.image();
    BoardImage view(board);
    const QImage shown2 = view.at(2.0);
    BoardImage otherView(other);
    otherView.at(2.0);

    other.setPage(board.page());
    EXPECT_EQ(other.image(), shown);
    EXPECT_EQ(otherView.image(), shown2);
    // The history comes with it: the navy stroke can be put back, then it, the clear and both
    // strokes taken back, in that order.
    ASSERT_TRUE(other.redoStroke());
    ASSERT_TRUE(board.redoStroke());
    EXPECT_EQ(other.image(), board.image());
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(other.undoStroke());
        ASSERT_TRUE(board.undoStroke());
        EXPECT_EQ(other.image(), board.image()) << "after taking back " << i + 1;
    }
    EXPECT_FALSE(other.undoStroke());

    // A stroke in progress ends when the page is taken, and comes with it.
    board.beginStroke(kNavy, 2, {50, 50});
    board.extendStroke({90, 70});
    other.setPage(board.page());
    EXPECT_FALSE(board.strokeInProgress());
    EXPECT_EQ(other.strokes().size(), 1u);
    EXPECT_EQ(other.image(), board.image());
}

TEST_F(BoardTest, ANewStrokeEndsWhatCouldBePutBack)
{
    stroke(board, kRed, {{100, 400}, {200, 400}});
    const QImage one = board.image();
    stroke(board, kBlue, {{100, 450}, {200, 450}});
    board.undoStroke();
    const QImage other = stroke(board, kNavy, {{100, 500}, {200, 500}});
    EXPECT_FALSE(board.redoStroke());
    EXPECT_EQ(board.image(), other);
    board.undoStroke();
    EXPECT_EQ(board.image(), one);
}

TEST_F(BoardTest, APressWithoutAMoveLeavesNoStroke)
{
    const QImage bare = board.image();
    board.beginStroke(kRed, 2, {100, 100});
    EXPECT_TRUE(board.extendStroke({100, 100}).isValid());  // a move onto itself still paints
    board.endStroke();
    board.beginStroke(kRed, 2, {300, 300});
    EXPECT_TRUE(board.strokeInProgress());
    board.endStroke();
    EXPECT_EQ(board.strokes().size(), 1u);
    EXPECT_TRUE(board.extendStroke({5, 5}).isEmpty());  // no stroke in progress: nothing painted
    board.undoStroke();
    EXPECT_EQ(board.image(), bare);
}

TEST_F(BoardTest, ClearingStartsAFreshWhiteSheetWithoutHistory)
{
    stroke(board, kRed, {{100, 400}, {200, 400}});
    board.undoStroke();
    board.clear();
    EXPECT_TRUE(board.sheet().empty());
    EXPECT_FALSE(board.canUndo());
    EXPECT_FALSE(board.canRedo());
    EXPECT_EQ(board.image(), newSheetImage(1.0));
}

TEST_F(BoardTest, AStrokeReportsTheRectangleItTouched)
{
    board.beginStroke(kRed, 2, {100, 50});
    EXPECT_EQ(board.extendStroke({40, 90}), QRect(QPoint(38, 48), QPoint(102, 92)));
    board.endStroke();
}

// Two views of one board at different scales, as the projector and the teacher's laptop show
// it: each keeps its own picture, every change reaches both, and each is told only of what the
// change touched.
TEST_F(BoardTest, TwoViewsAtTheirOwnScalesFollowEveryChange)
{
    BoardImage projector(board);
    BoardImage laptop(board);
    std::vector<QRect> projectorTold;
    projector.onChanged = [&](const QRect& r) { projectorTold.push_back(r); };
    const QImage* projectorPicture = &projector.at(1.40625);
    laptop.at(2.0);
    const auto bothCurrent = [&] {
        EXPECT_EQ(projector.image(), board.render(1.40625));
        EXPECT_EQ(laptop.image(), board.render(2.0));
    };

    // A stroke from each view's own pen, both in progress at once: they never join.
    Pen onProjector(board);
    Pen onLaptop(board);
    onProjector.begin(kRed, 2, {100, 400});
    onLaptop.begin(kBlue, 3, {500, 100});
    onProjector.extend({180, 420});
    EXPECT_EQ(projectorTold.back(), QRect(QPoint(98, 398), QPoint(182, 422)));
    onLaptop.extend({520, 160});
    EXPECT_EQ(projectorTold.back(), QRect(QPoint(497, 97), QPoint(523, 163)));
    onProjector.extend({260, 380});
    onProjector.end();
    EXPECT_TRUE(onLaptop.drawing());
    onLaptop.extend({600, 160});
    onLaptop.end();
    ASSERT_EQ(board.strokes().size(), 2u);
    EXPECT_EQ(board.strokes()[0].segments.size(), 2u);
    EXPECT_EQ(board.strokes()[0].segments[0].color, kRed);
    EXPECT_EQ(board.strokes()[1].segments.size(), 2u);
    EXPECT_EQ(board.strokes()[1].segments[0].color, kBlue);
    bothCurrent();

    // Taking ink back and putting it back repaints each at its own scale; neither picture is
    // replaced by the other's.
    ASSERT_TRUE(board.undoStroke());
    EXPECT_EQ(projectorTold.back(), QRect(0, 0, 775, 577));
    bothCurrent();
    ASSERT_TRUE(board.redoStroke());
    bothCurrent();

    // A new question, drawn in one batch, shows on both once it is whole.
    projectorTold.clear();
    {
        const Board::Batch batch(board);
        drawSample(canvas);
        EXPECT_TRUE(projectorTold.empty());
    }
    EXPECT_EQ(projectorTold, std::vector<QRect>{QRect(0, 0, 775, 577)});
    EXPECT_TRUE(board.strokes().empty());
    bothCurrent();
    EXPECT_EQ(&projector.image(), projectorPicture);
    EXPECT_EQ(projector.scale(), 1.40625);
}

TEST_F(BoardTest, TakingInkBackEndsEveryStrokeInProgress)
{
    stroke(board, kRed, {{100, 400}, {200, 400}});
    const QImage one = board.image();
    Pen a(board);
    Pen b(board);
    a.begin(kBlue, 2, {100, 450});
    a.extend({200, 450});
    b.begin(kNavy, 2, {300, 450});  // pressed, not moved yet
    ASSERT_TRUE(board.undoStroke());  // takes back the blue stroke, which ends with it
    EXPECT_FALSE(a.drawing());
    EXPECT_FALSE(b.drawing());
    EXPECT_TRUE(a.extend({250, 450}).isEmpty());
    EXPECT_TRUE(b.extend({350, 450}).isEmpty());
    EXPECT_EQ(board.strokes().size(), 1u);
    EXPECT_EQ(board.image(), one);
    // And a fresh press draws again.
    a.begin(kBlue, 2, {100, 450});
    EXPECT_FALSE(a.extend({200, 450}).isEmpty());
    a.end();
    EXPECT_EQ(board.strokes().size(), 2u);
}

TEST_F(BoardTest, TheVisibleHeightIsTheBoardsAndItsViewsAreTold)
{
    EXPECT_EQ(board.visibleHeight(), 120);  // the sample question's reveal height
    std::vector<int> told;
    QObject::connect(&board, &Board::visibleHeightChanged, [&](int h) { told.push_back(h); });
    board.setVisibleHeight(200);
    board.setVisibleHeight(200);  // no change, nothing to tell
    canvas.setVisibleHeight(90);
    EXPECT_EQ(told, (std::vector<int>{200, 90}));
    EXPECT_EQ(board.visibleHeight(), 90);
}

TEST_F(BoardTest, AViewMadeLateOrOutlivingItsBoardIsSafe)
{
    auto gone = std::make_unique<Board>();
    BoardImage late(*gone);
    BoardCanvas other(*gone, metrics);
    drawSample(other);
    EXPECT_EQ(late.at(2.0), gone->render(2.0));  // painted from the document at its first use
    const QImage last = late.image();
    gone.reset();
    EXPECT_EQ(late.at(1.5), last);  // stays as it was
}

TEST(BoardBlank, OnlyWhiteWipesWithoutInkAreBlank)
{
    installFontStandIns();
    FontMetrics metrics;
    Board board;
    BoardCanvas canvas(board, metrics);
    EXPECT_TRUE(board.blank());
    canvas.setBrushColor(kWhite);
    canvas.fillRect(0, 0, kImageWidth, kImageHeight);  // the opening sheet
    EXPECT_TRUE(board.blank());
    canvas.fillRect(0, 0, kImageWidth, 100);  // white, but not a wipe
    EXPECT_FALSE(board.blank());
    canvas.fillRect(0, 0, kImageWidth, kImageHeight);
    EXPECT_TRUE(board.blank());
    board.beginStroke(kRed, 2, {10, 10});
    board.extendStroke({40, 10});
    board.endStroke();
    EXPECT_FALSE(board.blank());
    ASSERT_TRUE(board.undoStroke());
    EXPECT_TRUE(board.blank());
    canvas.setBrushColor(TColor{0x00FFFF});
    canvas.fillRect(0, 0, kImageWidth, kImageHeight);  // a coloured wipe is a picture
    EXPECT_FALSE(board.blank());
}

// A view that shows a blank sheet without its picture must still hear of every change, or the
// first stroke or question would not show until something else repainted it.
TEST_F(BoardTest, APictureNotYetMadeReportsEveryChange)
{
    board.clear();
    BoardImage view(board);
    std::vector<QRect> told;
    view.onChanged = [&told](const QRect& r) { told.push_back(r); };
    stroke(board, kRed, {{100, 400}, {180, 420}});
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].contains(QRect(100, 400, 81, 21)));
    EXPECT_TRUE(view.image().isNull());
    told.clear();
    {
        const Board::Batch batch(board);
        drawSample(canvas);
    }
    ASSERT_EQ(told.size(), 1u);  // once, when the question is whole
    EXPECT_EQ(told[0], QRect(0, 0, kImageWidth, kImageHeight));
    stroke(board, kBlue, {{300, 200}, {320, 260}});
    told.clear();
    ASSERT_TRUE(board.clearInk());
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), QRect(0, 0, kImageWidth, kImageHeight));
    // Made afterwards, the picture is the document's.
    EXPECT_EQ(view.at(1.0), board.render(1.0));
}
