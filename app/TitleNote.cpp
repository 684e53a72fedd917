// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TitleNote.h"

#include "lesson/BoardLayout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

namespace app {

TitleNote::TitleNote(QLabel* title) : QObject(title), title_(title), timer_(new QTimer(this))
{
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { title_->setText(titleBeforeNote_); });
}

void TitleNote::show(const QString& text)
{
    if (!timer_->isActive())
        titleBeforeNote_ = title_->text();
    // A long path loses its middle rather than its file name.
    const QString note = QLatin1Char(' ') + text;
    title_->setText(title_->fontMetrics().elidedText(note, Qt::ElideMiddle, title_->width() - 4));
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
