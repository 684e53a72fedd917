// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Deterministic text widths for layout tests, so that coordinates can be checked exactly.
//
// At a size of s points the em is e = s * 4 / 3 pixels (24 pt -> 32). A character east-Asian
// wide (U+2E80 and above, the ideographic space included) is e wide, a space e / 4, any other
// character e / 2. The cell height is e + e / 8, the ascent e.

#include "worksheet/Canvas.h"

namespace testsupport {

class FixedMetrics final : public worksheet::TextMetrics {
public:
    worksheet::TextBox measure(const QString& face, int points, const QString& text) override;

    static int em(int points) { return points * 4 / 3; }
    static int charWidth(QChar ch, int points);
};

}  // namespace testsupport
