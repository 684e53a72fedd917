// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board as the window shows it and the lesson page draws it: where every component sits
// (pixels relative to its parent's client area), its colours, fonts and texts. The window lays
// its widgets out from these, and the renderer writes the page's board from the same values.

#include "worksheet/Color.h"
#include "worksheet/Fonts.h"
#include "worksheet/RevealSteps.h"

#include <QFont>
#include <QRect>
#include <QString>

namespace lesson {

using worksheet::TColor;

constexpr QSize kWindowSize{1024, 768};

// The dark-blue frame: right, left, bottom and top edges of the window.
constexpr QRect kShape1{1023, 0, 1, 768};
constexpr QRect kShape2{0, 0, 1, 768};
constexpr QRect kShape3{0, 767, 1024, 1};
constexpr QRect kShape4{0, 0, 1024, 1};

constexpr QRect kPaneBase{1, 1, 1022, 766};
// Inside paneBase.
constexpr QRect kPanel2{0, 0, 1022, 41};  // the title strip
constexpr QRect kPanel1{0, 41, 127, 725};  // the question column
constexpr QRect kPanel4{902, 41, 120, 725};
constexpr QRect kPaneImage{127, 41, 775, 725};  // the worksheet area
// Where a refused equation's sentence stands, right under the entry, over the worksheet's top.
constexpr QRect kEquationRefusal{127, 41, 775, 58};
// Inside Panel2.
constexpr QRect kShape6{0, 40, 1022, 1};
constexpr QRect kTxtTitle{0, 0, 473, 40};
constexpr QRect kBtnExit{947, 0, 75, 40};
// The entry of the teacher's own equation, over the title but not over "離開".
constexpr QRect kEquationEntry{0, 0, 946, 40};
// Inside Panel1.
constexpr QRect kShape5{126, 0, 1, 725};
constexpr QRect kPanel3{0, 0, 126, 725};
// Inside Panel3: the twelve question buttons stack from the top, 36 high each.
constexpr int kQuestionButtonWidth = 126;
constexpr int kQuestionButtonHeight = 36;
constexpr QRect kLabel1{0, 432, 126, 100};
// "自訂", the teacher's own equation: a question button's size, in the middle of the spacer.
constexpr QRect kBtnEquation{0, 464, 126, 36};
constexpr QRect kBtnQall{0, 532, 126, 48};
constexpr QRect kImgLogo{-1, 648, 67, 81};
// Inside paneImage.
constexpr int kImgWidth = 775;
constexpr int kImgHeight = 577;
constexpr int kSplitterHeight = worksheet::kBarHeight;
constexpr int kRevealMin = 30;  // the least visible height a drag leaves; it snaps to 0
constexpr int kRevealMax = 725 - 30 - kSplitterHeight;  // 692
static_assert(worksheet::kBarLimits.min == kRevealMin && worksheet::kBarLimits.max == kRevealMax,
              "the reveal steps keep to the bar's limits");
// The bar's grip, worksheet::kBarGrip rows of the cover under the bar, looks the same on the
// board, the teacher's view and the lesson page: a shade darker than the cover, with two rows
// of dots across it, the second half a pitch along. A dot's top-left in the band is
// (first.x + k * pitch, first.y), and (second.x + k * pitch, second.y) in the second row.
constexpr int kGripDotSize = 2;
constexpr int kGripDotPitch = 6;
constexpr QPoint kGripDotFirst{1, 3};
constexpr QPoint kGripDotSecond{4, 7};
constexpr QRect kFinalColor{625, 634, 137, 14};
// Inside Panel4: the ink buttons stand at the foot of the strip, finger-sized, and the key
// legend keeps above them.
constexpr QRect kBtnUndo{8, 577, 104, 44};
constexpr QRect kBtnRedo{8, 625, 104, 44};
constexpr QRect kBtnClear{8, 673, 104, 44};
constexpr QRect kKeyLegendArea{3, 6, 116, 565};
constexpr QSize kSwatchSize{33, 32};
constexpr QRect kButton15{224, 637, 325, 48};

// Colours, 0x00BBGGRR.
constexpr TColor kFrameBlue = 0xA00000;
constexpr TColor kLightGreen = 0x80FF80;
constexpr TColor kLightCyan = 0xFFFF80;
constexpr TColor kNavy = 0x800000;
constexpr TColor kAqua = 0xFFFF00;
constexpr TColor kGripShade = 0x70EC70;
constexpr TColor kGripDot = 0x2E9E2E;

// The palette's swatches in reading order, with their names and colours.
struct SwatchLayout {
    const char* name;
    QPoint pos;
    TColor color;
};
constexpr SwatchLayout kSwatches[] = {
    {"Shape7", {625, 650}, 0xFF0000},   // blue
    {"Shape8", {660, 650}, 0x0000FF},   // red
    {"Shape13", {695, 650}, 0xFFFF00},  // aqua
    {"Shape12", {730, 650}, 0x8080FF},  // light red
    {"Shape11", {625, 685}, 0x00FFFF},  // yellow
    {"Shape9", {660, 685}, 0x80FF00},   // spring green
    {"Shape10", {695, 685}, 0x00FF80},  // yellow-green
    {"Shape14", {730, 685}, 0x400040},  // dark purple
};
constexpr TColor kFirstPenColor = 0xFF0000;  // FinalColor as laid out
constexpr int kPenWidth = 2;

// How long a note (where a saved picture went) stands in the title strip.
constexpr int kNoteMilliseconds = 5000;

// The board's texts.
inline constexpr char16_t kTitleText[] = u" 晨星教室　含小數與百分數的方程　(教學版)";
inline constexpr char16_t kExitText[] = u"離開";
inline constexpr char16_t kRandomText[] = u"RANDOM";
inline constexpr char16_t kEquationText[] = u"自訂";
inline constexpr char16_t kLogoHint[] = u"各位可點按此處探訪晨星教室";
inline constexpr char16_t kUndoText[] = u"收回";
inline constexpr char16_t kRedoText[] = u"畫回";
inline constexpr char16_t kClearText[] = u"清除";
// The lesson page's own button, one pitch above the ink buttons: the window has F11 instead.
inline constexpr char16_t kFullScreenText[] = u"全螢幕";

// The board's font families.
inline constexpr char16_t kDefaultFamily[] = u"Tahoma";
inline constexpr char16_t kTitleFamily[] = u"DFKai-SB";
inline constexpr char16_t kQuestionFamily[] = u"Times New Roman";

// Character heights (em pixels) of the window's fonts.
constexpr int kDefaultFontEm = 11;   // Tahoma
constexpr int kTitleFontEm = 21;     // DFKai-SB
constexpr int kQuestionFontEm = 27;  // Times New Roman
constexpr int kRandomFontEm = 24;    // Times New Roman
constexpr int kRefusalFontEm = 20;   // DFKai-SB, a refused equation's sentence
constexpr int kLegendFontEm = 12;    // Tahoma, the key legend: to be read from a step away

// A text of the board as a string.
inline QString boardText(const char16_t* text) { return QString::fromUtf16(text); }

// The board's fonts, at the pixel sizes above.
inline QFont defaultFont() { return worksheet::fontWithEm(boardText(kDefaultFamily), kDefaultFontEm); }
inline QFont titleFont() { return worksheet::fontWithEm(boardText(kTitleFamily), kTitleFontEm); }
inline QFont questionFont() { return worksheet::fontWithEm(boardText(kQuestionFamily), kQuestionFontEm); }
inline QFont randomFont() { return worksheet::fontWithEm(boardText(kQuestionFamily), kRandomFontEm); }
inline QFont refusalFont() { return worksheet::fontWithEm(boardText(kTitleFamily), kRefusalFontEm); }
inline QFont legendFont() { return worksheet::fontWithEm(boardText(kDefaultFamily), kLegendFontEm); }

}  // namespace lesson
