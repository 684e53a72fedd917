// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TitleNote.h"

#include "lesson/BoardLayout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

namespace app {

namespace {

// A note or title stops this short of the next thing in the strip.
constexpr int kInset = 4;

}  // namespace

TitleNote::TitleNote(QLabel* title) : QObject(title), title_(title), timer_(new QTimer(this))
{
    title_->installEventFilter(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] {
        title_->setText(titleBeforeNote_);
        title_->resize(titleWidthBeforeNote_, title_->height());
    });
}

int TitleNote::room() const
{
    // Up to the first thing to the title's right in the strip ("離開"), else the strip's end.
    const QWidget* strip = title_->parentWidget();
    if (!strip)
        return title_->width();
    int right = strip->width();
    for (const QObject* child : strip->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (w && w != title_ && !w->isHidden() && w->x() > title_->x() && w->y() < title_->y() + title_->height() &&
            w->y() + w->height() > title_->y())
            right = std::min(right, w->x());
    }
    return std::max(title_->width(), right - title_->x());
}

void TitleNote::show(const QString& text)
{
    if (!timer_->isActive()) {
        titleBeforeNote_ = title_->text();
        titleWidthBeforeNote_ = title_->width();
    }
    // The note takes the strip's whole free width; a path too long for it loses its middle
    // rather than its file name.
    const int width = room();
    title_->resize(width, title_->height());
    const QString note = QLatin1Char(' ') + text;
    title_->setText(title_->fontMetrics().elidedText(note, Qt::ElideMiddle, width - kInset));
    timer_->start(lesson::kNoteMilliseconds);
}

void TitleNote::setTitle(const lesson::StripLine& line)
{
    const int width = room();
    const QString title = lesson::fitted(line, title_->fontMetrics(), width - kInset);
    if (timer_->isActive()) {
        titleBeforeNote_ = title;
        titleWidthBeforeNote_ = width;
    } else {
        title_->setText(title);
        title_->resize(width, title_->height());
    }
}

bool TitleNote::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == title_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && clicked) {
        clicked();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace app
