// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fonts of the worksheet and the window, and the stand-ins for the faces the layout names.
//
// The layout names its faces by their familiar names: "Times New Roman", "標楷體" (also
// "DFKai-SB") and "Tahoma". installFontStandIns() maps them once, at start-up, to the Debian
// fonts with those faces' metrics: Liberation Serif (with AR PL UMing TW for Chinese glyphs),
// AR PL UKai TW and Wine's Tahoma.
//
// Every width is a whole number of pixels and no pair of letters is kerned. This is the
// program's own rule: every row is laid out at pixel positions that the layout computes by
// adding widths, so that a stacked fraction, a cancel mark or a note lands on the pixel the
// layout gave it, and the same question gives the same bitmap on every machine.

#include "worksheet/Canvas.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <future>
#include <memory>
#include <vector>

namespace worksheet {

// Reads the system's font configuration (fontconfig's: its files, and the caches of the
// installed fonts) on a thread of its own. Reading it is a good part of the program's start-up,
// and nothing before the first font needs it, so the program starts it first and lets the
// window be built meanwhile. Wait for the result before the first font is used; the result
// also waits when it goes.
std::future<void> readFontConfigurationAhead();

// Safe to call more than once; needs a QGuiApplication.
void installFontStandIns();

// The Debian packages whose faces the worksheet's fonts do not resolve to, in a fixed order;
// empty when every face is there. The layout is measured in those faces' widths, so without them
// rows overlap or drift. Call after installFontStandIns().
QStringList missingFontPackages();

// One sentence naming the missing packages, for a user to act on; empty when none is missing.
QString missingFontsSentence();

// A font whose em is `pixels` high (the "character height"), with whole-pixel advances and no
// kerning, so that a text's width is the sum of its letters' widths in whole pixels (the
// layout's rule, above).
QFont fontWithEm(const QString& face, int pixels);

// Points at 96 dpi to em pixels: 24 -> 32, 18 -> 24, 12 -> 16.
constexpr int pointsToPixels(int points) { return (points * 96 + 36) / 72; }

// The worksheet font for a face and a size in points.
inline QFont worksheetFont(const QString& face, int points)
{
    return fontWithEm(face, pointsToPixels(points));
}

// Widths and cell heights from the real fonts. Keeps one QFontMetrics per face and size.
class FontMetrics final : public TextMetrics {
public:
    FontMetrics();
    ~FontMetrics() override;
    TextBox measure(const QString& face, int points, const QString& text) override;

private:
    struct Entry;
    // A handful of faces and sizes, looked through in order: the layout changes between them
    // all the time (a row's size, the notes' size), and building a key to look one up costs
    // more than the look.
    std::vector<std::unique_ptr<Entry>> cache_;
    // The face and size asked for last: a routine measures many texts in one font in a row.
    Entry* last_ = nullptr;
};

// Paints one operation as the worksheet canvas defines it.
void paintOp(QPainter& painter, const DrawOp& op);

}  // namespace worksheet
