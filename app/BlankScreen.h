// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The black screen a presenter remote's B or "." gives, over every other component of the
// board while it shows: a click on it, like a key, shows the board again as it was.

#include <QWidget>

namespace app {

class BlankScreen final : public QWidget {
public:
    // Covers the whole of `board`; hidden until shown.
    explicit BlankScreen(QWidget* board);

    void setBlanked(bool blanked);
    bool blanked() const { return isVisible(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace app
