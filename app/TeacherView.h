// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's own screen in presenter mode: a second view of the board the class sees.
//
//   +--------------------------------------------------------+-----------+
//   | Q04   第 2 步／共 7 步   03:15                            |           |  the strip
//   +--------------------------------------------------------+  Q01      |
//   |   the whole worksheet, every row of the solution,      |  ...      |
//   |   scaled to fit, sharp at its scale                    |  Q12      |
//   |..........................  what the class sees ends   |  RANDOM   |
//   |   tinted: what the class cannot see yet                |           |
//   |- - - - - - - - - - - - - - the next step's edge        |           |
//   +--------------------------------------------------------+-----------+
//
// The edge of what the class sees is a bar here too: dragged, it proposes a visible height as
// the bar under the board's worksheet does, shown by a line, and on release asks the window
// for it (a near miss lands on its step). Elsewhere on the worksheet a press draws.
//
// It is not a copy: it keeps its own picture of the one board at its own scale and its own pen,
// so a stroke drawn here is a stroke on the board, and the class's view shows it at once, at its
// scale. The keys go to the window as if pressed there; the question buttons and RANDOM ask the
// window for a question. The strip reads the question's type, how many of its steps the class
// sees, and the time since it was drawn.

#include "worksheet/BoardImage.h"

#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QPushButton;
class QTimer;

namespace app {

class TeacherView final : public QWidget {
    Q_OBJECT
public:
    // `board` belongs to the window and outlives the view.
    explicit TeacherView(worksheet::Board& board, QWidget* parent = nullptr);
    ~TeacherView() override;

    // The question on the board: its type caption ("Q04"), its steps, and the clock started
    // when it was drawn.
    void setQuestion(const QString& caption, const std::vector<int>& steps, const QElapsedTimer& drawnAt);
    // Where the keys pressed here go: the window, which acts on them as on its own.
    void setKeyTarget(QWidget* target) { keyTarget_ = target; }
    // The pen's colour for the next stroke drawn here: the window's chosen colour.
    std::function<worksheet::TColor()> penColor;

    // "第 k 步／共 n 步": k steps of n show to the class; empty before the first question.
    QString stepText() const;
    // The time since the question was drawn, "mm:ss"; empty before the first question.
    QString clockText() const;
    // Where the worksheet shows in the view, and its device pixels to a worksheet pixel.
    QRectF sheetRect() const { return sheet_; }
    qreal sheetScale() const { return sheet_.width() / 775.0; }
    // The picture of the worksheet as last painted; null before the first paint.
    const QImage& shownImage() const { return picture_.image(); }
    // The question buttons and RANDOM, in the window's order.
    const std::vector<QPushButton*>& questionButtons() const { return buttons_; }

signals:
    // A question button here: the handler number it stands for.
    void questionChosen(int handlerNumber);
    void randomChosen();
    // A drag of the edge of what the class sees was released at this visible height.
    void heightChosen(int height);
    // The view was closed: presenter mode ends.
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A hidden view draws no more: its stroke in progress ends, so that it joins the history.
    void hideEvent(QHideEvent* event) override;

private:
    void layOut();
    QPoint toSheet(QPointF pos) const;
    bool onEdge(QPointF pos) const;
    QRectF toView(const QRect& sheetRect) const;

    worksheet::Board& board_;
    worksheet::BoardImage picture_;
    worksheet::Pen pen_;
    QWidget* keyTarget_ = nullptr;
    QString caption_;
    std::vector<int> steps_;
    QElapsedTimer drawnAt_;
    QTimer* clock_ = nullptr;
    std::vector<QPushButton*> buttons_;
    QRectF sheet_;  // the worksheet in the view's coordinates
    bool dragging_ = false;  // the edge of what the class sees, with the left button
    qreal pressY_ = 0;
    int startHeight_ = 0;
    int proposed_ = 0;
};

}  // namespace app
