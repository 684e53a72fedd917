// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A note in the title strip (where a saved picture went, why presenter mode cannot start): it
// stands for a few seconds, then the title returns. A second note while one stands replaces
// it and starts the few seconds again; the title that returns is the one before the first.
// A press on the title is the strip's own: it goes to `clicked`.

#include "lesson/StripLine.h"

#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QTimer;

namespace app {

class TitleNote final : public QObject {
public:
    explicit TitleNote(QLabel* title);

    void show(const QString& text);
    // The title itself changed (a lesson plan's place): one line across the strip's free width
    // at the strip's size, shortened as lesson/StripLine.h says where it must be, shown now or
    // when a standing note ends.
    void setTitle(const lesson::StripLine& title);
    // The width a note has: the strip's from the title to the next thing on its right.
    int room() const;
    // A press of the left button (or a finger) on the title.
    std::function<void()> clicked;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* title_;
    QTimer* timer_;
    QString titleBeforeNote_;  // what the title strip says when no note is showing
    int titleWidthBeforeNote_ = 0;
};

}  // namespace app
