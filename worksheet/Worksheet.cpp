// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/Worksheet.h"

#include <algorithm>
#include <cmath>

namespace worksheet {

// Computes layout positions and draws the pieces that questions share through a Canvas. Font,
// colour and pen settings stay on the canvas between calls, so the order of calls matters:
// startSheet wipes first, and after a note fullSizeBlack brings back size and colour but not the
// face.
int rowY(int r, double k)
{
    // nearbyint follows the default rounding mode, round-half-to-even.
    return static_cast<int>(std::nearbyint((r + k) * fSize));
}

QString vCode(int vvPosition)
{
    // Positions outside the range are clamped, so 0 gives a and 30 gives z; 12 gives m, since l is
    // left out.
    const int i = std::clamp(vvPosition, 1, kLetterCount) - 1;
    return QString(QLatin1Char(kLetterAlphabet[i]));
}

int gcd(int a, int b)
{
    int g = b;
    // For gcd(12, 18) the pair (a, g) runs (12, 18), (18, 12), (12, 6), (6, 0) and 6 is returned;
    // the first pass merely swaps when a is the smaller.
    while (g != 0) {
        // x % -1 is 0, but INT_MIN % -1 traps; answer it without dividing.
        const int z = g == -1 ? 0 : a % g;
        a = g;
        g = z;
    }
    return a;
}

void imgClear(Canvas& canvas)
{
    canvas.setBrushColor(kWhite);
    const QSize pane = canvas.paneSize();
    canvas.fillRect(0, 0, pane.width(), pane.height());
    canvas.setFontColor(kBlack);
    canvas.setFontFace(kTextFace);
    canvas.setFontSize(fSize);
}

void startSheet(Canvas& canvas)
{
    imgClear(canvas);
    // Must follow imgClear, which sets the text face.
    canvas.setFontFace(kHeadingFace);
    canvas.setFontSize(fSize);
    canvas.textOut(2 * fSize, fSize, QStringLiteral("解下列方程"));
}

void fullSizeBlack(Canvas& canvas)
{
    canvas.setFontSize(fSize);
    canvas.setFontColor(kBlack);
}

void note(Canvas& canvas, int x, int y, const QString& text, TColor color)
{
    canvas.setFontSize(fSize / 2);
    canvas.setFontColor(color);
    canvas.textOut(x, y, text);
}

void multipleNote(Canvas& canvas, int x, int y, const QString& before, const QString& multiple,
                  const QString& after)
{
    note(canvas, x, y, before, kRed);
    // Measured after note has set half size, so the width matches the text just drawn.
    x += canvas.textWidth(before);
    note(canvas, x, y, multiple, kBlue);
    x += canvas.textWidth(multiple);
    note(canvas, x, y, after, kRed);
}

void cancelMark(Canvas& canvas, int x, int w, int y1, int y2, TColor color)
{
    // The pen colour and width stay set, so a bar drawn next takes them unless the caller resets
    // the pen.
    canvas.setPenColor(color);
    canvas.setPenWidth(1);
    canvas.moveTo(x, y1);
    canvas.lineTo(x + w, y2);
}

FractionColumn fractionColumn(int x, int wSON, int wMOM)
{
    const int W = std::max(wSON, wMOM);
    // With x = 100, wSON = 12 and wMOM = 36, W is 36, sonX 112 and momX 100. An odd difference is
    // halved downwards, leaving the spare pixel on the right.
    return {W, x + (W - wSON) / 2, x + (W - wMOM) / 2};
}

void bar(Canvas& canvas, int x1, int x2, int y)
{
    canvas.moveTo(x1, y);
    canvas.lineTo(x2, y);
}

}  // namespace worksheet
