#pragma once
// The worksheet image control: shows the top rows of the worksheet bitmap, as many as the
// control is high, unscaled at its top-left. Below the bitmap the parent's background shows.

#include <QImage>
#include <QWidget>

namespace app {

class WorksheetView final : public QWidget {
    Q_OBJECT
public:
    explicit WorksheetView(QWidget* parent = nullptr);
    // The bitmap to show; it belongs to the window and outlives this control.
    void setImage(const QImage* image);

signals:
    void mouseDown(Qt::MouseButton button, QPoint pos);
    void mouseMove(QPoint pos);
    void mouseUp(Qt::MouseButton button, QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QImage* image_ = nullptr;
};

}  // namespace app
