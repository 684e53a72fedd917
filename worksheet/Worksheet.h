// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The layout vocabulary that every question type shares: the layout unit, row offsets, the
// start of a question, equation rows, stacked fractions, notes, cancel marks, the letter and
// gcd.
//
// An equation row is aligned on its "=" at E = fSize * BP. The left side ends fSize / 2
// before E; the right side starts after the width of " = ":
//
//        0.3x   =   1.5
//            |  |   |
//   E - 12 --+  E   +-- E + width(" = ")

#include "worksheet/Canvas.h"
#include "worksheet/RandomSource.h"

#include <QString>

namespace worksheet {

// The layout unit in pixels and the full font size in points while a question is drawn.
constexpr int fSize = 24;

// The worksheet's faces, as the layout names them.
inline const QString kHeadingFace = QStringLiteral("標楷體");
inline const QString kTextFace = QStringLiteral("Times New Roman");

// Pixel y of offset k within row r: (r + k) * fSize rounded to nearest, a half to even.
int rowY(int r, double k);

// The 24 letters a variable may be called: the lower-case alphabet without l and o.
inline constexpr char kLetterAlphabet[] = "abcdefghijkmnpqrstuvwxyz";
constexpr int kLetterCount = 24;

// The letter at 1-based position vvPosition (1..24).
QString vCode(int vvPosition);

// Euclid's algorithm by remainders, the remainder taking the sign of a; so gcd(a, 0) = a and a
// negative argument can give a negative result.
int gcd(int a, int b);

// Wipes the whole worksheet white and resets the font to black "Times New Roman" at fSize.
void imgClear(Canvas& canvas);

// The opening every question shares, its letter already picked: wipes the worksheet and draws
// the heading. The caller then draws its numbers and switches to kTextFace.
void startSheet(Canvas& canvas);

// Full size black, the state most rows start from.
void fullSizeBlack(Canvas& canvas);

// A small explanatory text at half size in `color`. Size and colour stay set afterwards.
void note(Canvas& canvas, int x, int y, const QString& text, TColor color);

// The note that reads a quotient as a multiple ("0.3 的 7 倍是 2.1"): the multiple in blue between
// two red pieces, each piece at half size starting where the one before it ends.
void multipleNote(Canvas& canvas, int x, int y, const QString& before, const QString& multiple,
                  const QString& after);

// A cancel stroke of width 1 from (x, y1) to (x + w, y2).
void cancelMark(Canvas& canvas, int x, int w, int y1, int y2, TColor color);

// The horizontal placement of a stacked fraction whose column starts at x.
struct FractionColumn {
    int W;      // column width: the wider of numerator and denominator
    int sonX;   // numerator's x, centred in the column
    int momX;   // denominator's x, centred in the column
};
FractionColumn fractionColumn(int x, int wSON, int wMOM);

// Draws a bar of width 1 in the current pen colour from (x1, y) to (x2, y).
void bar(Canvas& canvas, int x1, int x2, int y);

}  // namespace worksheet
