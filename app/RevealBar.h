// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The bar under the worksheet that the teacher drags down to uncover the solution.
//
// A left-button drag proposes a new visible height: the height at the press plus the distance
// moved, held within [kRevealMin, kRevealMax], and 0 when it reaches kRevealMin. A hatched line
// shows where the bar would go; the height is applied only on release.
//
// The bar is three pixels tall and the colour of the cover under it, so the cover takes the bar
// for it: a press anywhere on the cover below the worksheet starts the same drag a press on the
// bar does, measured from the press.

#include <QWidget>
#include <functional>

namespace app {

// The bar itself paints nothing: the pane's green shows through it.
class RevealBar final : public QWidget {
    Q_OBJECT
public:
    explicit RevealBar(QWidget* parent = nullptr);

    // The visible height a drag starts from; the window keeps it current.
    void setCurrentHeight(int height) { currentHeight_ = height; }
    bool dragging() const { return dragging_; }
    int prospectiveHeight() const { return prospective_; }

    // Where a proposed height comes to rest (the window lands a near miss on a step); the
    // hatched line shows that place. Unset, a height rests where it is proposed.
    std::function<int(int)> restingHeight;

    // Presses on `cover` (the bar's parent, the pane under the worksheet) below the bar's top,
    // and within lesson::kCoverGrip pixels under the bar, are presses on the bar; the cover's
    // other widgets keep theirs.
    void takePressesFrom(QWidget* cover);

signals:
    void heightChosen(int height);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // y in the bar's own coordinates, which are the worksheet's whatever scale the board is
    // shown at.
    void press(Qt::MouseButton button, int y);
    void move(int y);
    void release(Qt::MouseButton button);
    int rest(int height) const { return restingHeight ? restingHeight(height) : height; }
    void showHatch(int height);

    QWidget* cover_ = nullptr;

    int currentHeight_ = 0;
    bool dragging_ = false;
    int pressY_ = 0;       // y of the press in the bar
    int startHeight_ = 0;  // visible height at the press
    int prospective_ = 0;
    QWidget* hatch_ = nullptr;  // the hatched line, a sibling drawn over the worksheet
};

}  // namespace app
