// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The bar under the worksheet that the teacher drags down to uncover the solution.
//
// A left-button drag proposes a new visible height: the height at the press plus the distance
// moved, held within [kRevealMin, kRevealMax], and 0 when it reaches kRevealMin. A hatched line
// shows where the bar would go; the height is applied only on release.
//
// The bar is three pixels tall and the colour of the cover under it; the grip under it, a band
// of the cover drawn a shade darker with rows of dots, takes a press as the bar does, measured
// from the press (worksheet::pressTakesBar). The rest of the cover takes nothing: a stroke begun
// there neither draws nor moves the bar.

#include <QPointF>
#include <QWidget>
#include <functional>

class QPainter;

namespace app {

// Paints the bar's grip with its top-left at `at`, `width` worksheet pixels wide, at `scale`
// device pixels to a worksheet pixel; the band's shade with `shadeAlpha`, its dots opaque.
void paintBarGrip(QPainter& painter, QPointF at, int width, qreal scale, int shadeAlpha = 255);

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

    // Presses on `cover` (the bar's parent, the pane under the worksheet) and on its other
    // widgets, where they lie on the bar's grip, are presses on the bar; elsewhere the widgets
    // keep theirs and the cover takes none.
    void takePressesFrom(QWidget* cover);

signals:
    void heightChosen(int height);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The grip goes where the bar goes.
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // y in the bar's own coordinates, which are the worksheet's whatever scale the board is
    // shown at.
    void press(Qt::MouseButton button, int y);
    void move(int y);
    void release(Qt::MouseButton button);
    int rest(int height) const { return restingHeight ? restingHeight(height) : height; }
    void showHatch(int height);
    void placeGrip();

    QWidget* cover_ = nullptr;

    int currentHeight_ = 0;
    bool dragging_ = false;
    int pressY_ = 0;       // y of the press in the bar
    int startHeight_ = 0;  // visible height at the press
    int prospective_ = 0;
    QWidget* hatch_ = nullptr;  // the hatched line, a sibling drawn over the worksheet
    QWidget* grip_ = nullptr;   // the grip, a sibling under the bar over the cover's widgets
};

}  // namespace app
