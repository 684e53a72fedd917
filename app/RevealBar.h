#pragma once
// The bar under the worksheet that the teacher drags down to uncover the solution.
//
// A left-button drag proposes a new visible height: the height at the press plus the distance
// moved, held within [kRevealMin, kRevealMax], and 0 when it reaches kRevealMin. A hatched line
// shows where the bar would go; the height is applied only on release.

#include <QWidget>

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

    // The height a drag of dy pixels from `start` proposes.
    static int proposedHeight(int start, int dy);

signals:
    void heightChosen(int height);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showHatch(int height);

    int currentHeight_ = 0;
    bool dragging_ = false;
    int pressY_ = 0;       // y of the press in the bar
    int startHeight_ = 0;  // visible height at the press
    int prospective_ = 0;
    QWidget* hatch_ = nullptr;  // the hatched line, a sibling drawn over the worksheet
};

}  // namespace app
