// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's own screen in presenter mode: a second view of the board the class sees.
//
//   +--------------------------------------------------------+-----------+
//   | Q04  第 2 步／共 7 步  03:15  week3.txt　第 1 題／共 9 題…|   離開    |  the strip
//   +--------------------------------------------------------+-----------+
//   |   the whole worksheet, every row of the solution,      |  Q01 ...  |
//   |   scaled to fit, sharp at its scale                    |  Q12      |
//   |..........................  what the class sees ends   |  RANDOM   |
//   |:::::::::::::::::::::::::::  the bar's grip             |           |
//   |   tinted: what the class cannot see yet                |  自訂     |
//   |- - - - - - - - - - - - - - the next step's edge        |  8 colours|
//   |                                                        |  收回 畫回 |
//   |                                                        |  清除     |
//   +--------------------------------------------------------+-----------+
//
// It is the teacher's desk while presenter mode is on: the entry for the teacher's own equation
// opens over its strip, with its refusals under it, never on the class's screen; the pen
// colours, the ink buttons and "離開" are here as on the board, and "?" shows the key legend
// here.
//
// The edge of what the class sees is a bar here too, with the board's grip under it: dragged
// from either, it proposes a visible height as the bar under the board's worksheet does, shown
// by a line, and on release asks the window for it (a near miss lands on its step). Elsewhere
// on the worksheet a press draws, under the tint too: ink there waits for the class.
//
// It is not a copy: it keeps its own picture of the one board at its own scale and its own pen,
// so a stroke drawn here is a stroke on the board, and the class's view shows it at once, at its
// scale. The keys go to the window as if pressed there; the question buttons and RANDOM ask the
// window for a question. The strip reads the question's type, how many of its steps the class
// sees, and the time spent on it; then, while a lesson plan is open, what the board's title
// strip says of it (its place, its end, the lines it left out), shortened by the same rule
// where the strip is too narrow. A press on the strip names the left-out lines again.

#include "lesson/Action.h"
#include "lesson/StripLine.h"
#include "questions/Question.h"
#include "worksheet/BoardImage.h"
#include "worksheet/Color.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;

namespace app {

class EquationEntry;
class Swatch;

class TeacherView final : public QWidget {
    Q_OBJECT
public:
    // `board` belongs to the window and outlives the view.
    explicit TeacherView(worksheet::Board& board, QWidget* parent = nullptr);
    ~TeacherView() override;

    // The question on the board: its type caption ("Q04") and its steps.
    void setQuestion(const QString& caption, const std::vector<int>& steps);
    // The time spent on the question on the board, in milliseconds: the lesson's clock.
    std::function<qint64()> questionTime;
    // The lesson plan's sentence, as the board's title strip has it; empty without a plan.
    void setPlan(const lesson::StripLine& plan);
    // Where the keys pressed here go: the window, which acts on them as on its own.
    void setKeyTarget(QWidget* target) { keyTarget_ = target; }
    // The pen's colour for the next stroke drawn here: the window's chosen colour.
    std::function<worksheet::TColor()> penColor;

    // "第 k 步／共 n 步": k steps of n show to the class; empty before the first question.
    QString stepText() const;
    // The time spent on the question, "mm:ss"; empty before the first question.
    QString clockText() const;
    // The strip's line as it is drawn: the question, then the plan's sentence fitted to the
    // strip's width left of "離開".
    QString stripText() const;
    // Where the worksheet shows in the view, and its device pixels to a worksheet pixel.
    QRectF sheetRect() const { return sheet_; }
    qreal sheetScale() const { return sheet_.width() / 775.0; }
    // The picture of the worksheet as last painted; null before the first paint.
    const QImage& shownImage() const { return picture_.image(); }
    // The question buttons and RANDOM, in the window's order.
    const std::vector<QPushButton*>& questionButtons() const { return buttons_; }

    // The teacher's desk: "自訂" and its entry, the eight pen colours, the ink buttons, "離開".
    QPushButton* equationButton() const { return equationButton_; }
    EquationEntry* equationEntry() const { return entry_; }
    void openEntry();
    void closeEntry();
    const std::array<Swatch*, 8>& swatches() const { return swatches_; }
    QPushButton* undoButton() const { return undoButton_; }
    QPushButton* redoButton() const { return redoButton_; }
    QPushButton* clearButton() const { return clearButton_; }
    QPushButton* exitButton() const { return exitButton_; }
    // S pressed once: the question that a second S answers, over the worksheet's top, under
    // the strip; null until first shown.
    void showSwapQuestion(bool shown);
    QLabel* swapQuestion() const { return swapQuestion_; }
    // The key legend over the worksheet's left; null until first shown.
    QLabel* keyLegend() const { return legend_; }
    void toggleLegend();

signals:
    // The teacher's desk asks the lesson, as the board's own controls do: a question button (a
    // Question action with its handler number), RANDOM, the entry's equation, a pen colour, the
    // ink buttons, "離開", a drag of the edge of what the class sees released at a visible
    // height, and a press on the strip (the lines the lesson plan left out, named again).
    void action(const lesson::Action& action);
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
    // Where the strip's line is drawn: from its left margin to short of "離開".
    QRect stripTextRect() const;

    worksheet::Board& board_;
    worksheet::BoardImage picture_;
    worksheet::Pen pen_;
    QWidget* keyTarget_ = nullptr;
    QString caption_;
    std::vector<int> steps_;
    lesson::StripLine plan_;
    QTimer* clock_ = nullptr;
    std::vector<QPushButton*> buttons_;
    QPushButton* equationButton_ = nullptr;
    EquationEntry* entry_ = nullptr;
    std::array<Swatch*, 8> swatches_{};
    QPushButton* undoButton_ = nullptr;
    QPushButton* redoButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QLabel* legend_ = nullptr;
    QLabel* swapQuestion_ = nullptr;
    QRectF sheet_;  // the worksheet in the view's coordinates
    bool dragging_ = false;  // the edge of what the class sees, with the left button
    qreal pressY_ = 0;
    int startHeight_ = 0;
    int proposed_ = 0;
};

}  // namespace app
