// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window that shows the board scaled: down to fit a small screen, or up to fill a projector.
//
// The board widget is embedded as it is, with its logical layout untouched; the view scales it
// uniformly to the largest size that fits, centred, on a plain dark margin. Clicks, drags and
// strokes reach the board's widgets in their own coordinates, and the widgets paint at the
// shown resolution, so text stays sharp. Key presses go to the board.

#include <QGraphicsView>

class QGraphicsProxyWidget;

namespace app {

class BoardHost final : public QGraphicsView {
    Q_OBJECT
public:
    // `board` must be a top-level widget; it is embedded and belongs to the host's scene until
    // release() gives it back.
    explicit BoardHost(QWidget* board);
    ~BoardHost() override;

    // The scale the board is shown at.
    qreal boardScale() const { return scale_; }
    // Takes the board out of the host, so that whoever owns it can delete it.
    void release();
    // While the board shows a black screen, the margins are black too and a press anywhere
    // is the board's to take the black screen away.
    void setBlanked(bool blanked);

signals:
    void pressedWhileBlanked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The desktop's close (its button, Alt+F4) closes the board, which ends the program.
    void closeEvent(QCloseEvent* event) override;

private:
    void fit();

    QWidget* board_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    qreal scale_ = 1.0;
    bool blanked_ = false;
};

}  // namespace app
