// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TitleNote.h"

#include "lesson/BoardLayout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <algorithm>

namespace app {

TitleNote::TitleNote(QLabel* title) : QObject(title), title_(title), timer_(new QTimer(this))
{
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
    title_->setText(title_->fontMetrics().elidedText(note, Qt::ElideMiddle, width - 4));
    timer_->start(lesson::kNoteMilliseconds);
}

void TitleNote::setTitle(const QString& title)
{
    if (timer_->isActive())
        titleBeforeNote_ = title;
    else
        title_->setText(title);
}

}  // namespace app
