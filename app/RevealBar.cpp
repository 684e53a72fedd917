#include "app/RevealBar.h"

#include "app/Geometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace app {

namespace {

class Hatch final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QBrush(Qt::black, Qt::Dense4Pattern));
    }
};

}  // namespace

RevealBar::RevealBar(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::SizeVerCursor);
    if (parent) {
        hatch_ = new Hatch(parent);
        hatch_->setObjectName(QStringLiteral("revealHatch"));
        hatch_->setAttribute(Qt::WA_TransparentForMouseEvents);
        hatch_->hide();
    }
}

int RevealBar::proposedHeight(int start, int dy)
{
    const int h = std::clamp(start + dy, kRevealMin, kRevealMax);
    return h == kRevealMin ? 0 : h;
}

void RevealBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    // In the bar's own coordinates, which are the worksheet's whatever scale the board is shown
    // at; the bar stays where it is until the release.
    pressY_ = qRound(event->position().y());
    startHeight_ = currentHeight_;
    prospective_ = currentHeight_;
    // The line belongs to the press: it shows where the bar is before the mouse moves at all.
    showHatch(prospective_);
}

void RevealBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    prospective_ = proposedHeight(startHeight_, qRound(event->position().y()) - pressY_);
    showHatch(prospective_);
}

void RevealBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_ || event->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    if (hatch_)
        hatch_->hide();
    emit heightChosen(prospective_);
}

void RevealBar::showHatch(int height)
{
    if (!hatch_)
        return;
    hatch_->setGeometry(0, height, width(), kSplitterHeight);
    hatch_->raise();
    hatch_->show();
}

}  // namespace app
