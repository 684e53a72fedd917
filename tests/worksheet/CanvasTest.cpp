// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedMetrics.h"
#include "OpText.h"
#include "worksheet/Fonts.h"
#include "worksheet/PainterCanvas.h"
#include "worksheet/RandomSource.h"
#include "worksheet/RecordingCanvas.h"
#include "worksheet/Worksheet.h"

#include <QFontInfo>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

using namespace worksheet;
using testsupport::FixedMetrics;
using testsupport::opTexts;

// Checks drawing at two levels: the recording canvas turns calls into a list of operations
// compared as text, and the painter canvas sets real pixels in an image. The recording tests use
// fixed metrics, so their widths don't hang on installed fonts, while the font and painter tests
// need the real faces. Canvas calls build on state left by earlier ones, such as colours, pen
// width and the current point, so their order matters. The random sources are tested apart and
// draw nothing.
TEST(RecordingCanvas, TextOutMovesTheCurrentPointToTheTextsEnd)
{
    FixedMetrics metrics;
    RecordingCanvas canvas(metrics);
    canvas.setFontSize(24);
    canvas.setFontColor(kRed);
    canvas.textOut(100, 50, QStringLiteral("12"));  // 2 x 16 px wide
    canvas.setPenColor(kBlue);
    // With no moveTo before it, the line starts where the text ended: x = 100 + 32 = 132, at the
    // text's top, y = 50.
    canvas.lineTo(10, 60);
    canvas.moveTo(1, 2);
    canvas.setPenWidth(2);
    canvas.lineTo(3, 4);
    EXPECT_EQ(opTexts(canvas.ops()),
              (std::vector<std::string>{"T 100,50 12 Times New Roman 24 #ff0000", "L 132,50 10,60 #0000ff 1",
                                        "L 1,2 3,4 #0000ff 2"}));
    EXPECT_EQ(canvas.ops()[0].w, 32);
    EXPECT_EQ(canvas.ops()[0].h, 36);
}

TEST(Worksheet, StartOfQuestionWipesThenDrawsTheHeading)
{
    FixedMetrics metrics;
    RecordingCanvas canvas(metrics);
    // These differ from what the sheet must start with, so a size, font colour or brush that
    // survived startSheet would show below.
    canvas.setFontSize(18);
    canvas.setFontColor(kBlue);
    canvas.setBrushColor(kRed);
    startSheet(canvas);
    EXPECT_EQ(vCode(22), QStringLiteral("x"));
    EXPECT_EQ(opTexts(canvas.ops()), (std::vector<std::string>{"F 0,0 775,725 #ffffff",
                                                                "T 48,24 解下列方程 標楷體 24 #000000"}));
    // imgClear leaves black at full size; the pen and the visible height are not its business.
    EXPECT_EQ(canvas.fontSize(), 24);
    EXPECT_EQ(canvas.fontColor(), kBlack);
}

TEST(RandomSource, SeededDrawsRepeatAndCoverTheirRange)
{
    SeededRandom a(42), b(42);
    std::set<int> seen;
    // 400 draws over 8 values average 50 each, so the set must match exactly: no value missing,
    // none at 8 or beyond.
    for (int i = 0; i < 400; ++i) {
        const int v = a.random(8);
        EXPECT_EQ(v, b.random(8));
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(a.random(0), 0);
    EXPECT_EQ(a.random(1), 0);
}

TEST(RandomSource, ScriptRefusesValuesOutsideTheRangeAndRunningOut)
{
    // 3 is below 4 and passes; 9 is not below 8, so the second draw throws instead of being
    // wrapped into range.
    ScriptedRandom random({3, 9});
    EXPECT_EQ(random.random(4), 3);
    EXPECT_THROW(random.random(8), std::logic_error);
    ScriptedRandom empty({});
    EXPECT_THROW(empty.random(2), std::logic_error);
}

// The real fonts must give the layout's widths: whole-pixel advances, no kerning, so that a
// text is as wide as the sum of its letters.
TEST(FontMetrics, TimesNewRomanStandInHasItsAdvanceWidths)
{
    FontMetrics metrics;
    const QString tnr = QStringLiteral("Times New Roman");
    EXPECT_EQ(metrics.measure(tnr, 24, QStringLiteral("0")).w, 16);
    EXPECT_EQ(metrics.measure(tnr, 24, QStringLiteral("7")).w, 16);
    // A space is 8 wide at this size, which leaves 34 - 2 * 8 = 18 for the sign.
    EXPECT_EQ(metrics.measure(tnr, 24, QStringLiteral(" = ")).w, 34);
    EXPECT_EQ(metrics.measure(tnr, 24, QStringLiteral("0.3")).w, 40);
    EXPECT_EQ(metrics.measure(tnr, 12, QStringLiteral("1")).w, 8);
    EXPECT_EQ(metrics.measure(tnr, 18, QStringLiteral("1")).w, 12);
    // Chinese glyphs in a Times New Roman text come from the Ming face, a full em wide.
    EXPECT_EQ(metrics.measure(tnr, 12, QStringLiteral("對消了")).w, 48);
    EXPECT_EQ(metrics.measure(QStringLiteral("標楷體"), 24, QStringLiteral("解下列方程")).w, 160);
}

TEST(FontStandIns, LayoutFacesResolveToTheirDebianStandIns)
{
    const struct {
        const char* face;
        const char* standIn;
    } cases[] = {{"Times New Roman", "Liberation Serif"},
                 {"標楷體", "AR PL UKai TW"},
                 {"DFKai-SB", "AR PL UKai TW"},
                 {"Tahoma", "Tahoma"}};
    for (const auto& c : cases)
        EXPECT_EQ(QFontInfo(fontWithEm(QString::fromUtf8(c.face), 32)).family().toStdString(), c.standIn) << c.face;
}

TEST(PainterCanvas, TextCellIsFilledWithTheBrushAndLinesAreDrawn)
{
    QImage image(kImageWidth, kImageHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    FontMetrics metrics;
    PainterCanvas canvas(image, metrics);
    int shown = -1;
    canvas.onVisibleHeight = [&](int h) { shown = h; };

    imgClear(canvas);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(774, 576), qRgb(255, 255, 255));

    canvas.setPenColor(kRed);
    canvas.setPenWidth(1);
    canvas.moveTo(10, 100);
    canvas.lineTo(60, 100);
    EXPECT_EQ(image.pixel(30, 100), qRgb(255, 0, 0));

    // A text drawn across the line covers it with its white cell.
    canvas.textOut(20, 90, QStringLiteral(" "));
    // The cell covers x 20 to 27, so pixel 23 turns white and pixel 30 stays red. A space has no
    // ink: the white comes from the brush.
    const int w = canvas.textWidth(QStringLiteral(" "));
    EXPECT_EQ(w, 8);
    EXPECT_EQ(image.pixel(23, 100), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(30, 100), qRgb(255, 0, 0));

    canvas.setFontColor(kBlue);
    canvas.textOut(100, 200, QStringLiteral("8"));
    // Smoothed edges blend with the white cell, so one pixel of full blue anywhere in the 16 x 36
    // area is enough.
    bool blue = false;
    for (int y = 200; y < 236; ++y)
        for (int x = 100; x < 116; ++x)
            blue = blue || image.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_TRUE(blue);

    canvas.setVisibleHeight(120);
    EXPECT_EQ(shown, 120);
    EXPECT_EQ(canvas.visibleHeight(), 120);
}
