// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A note in the title strip (where a saved picture went, why presenter mode cannot start): it
// stands for a few seconds, then the title returns. A second note while one stands replaces
// it and starts the few seconds again; the title that returns is the one before the first.

#include <QObject>
#include <QString>

class QLabel;
class QTimer;

namespace app {

class TitleNote final : public QObject {
public:
    explicit TitleNote(QLabel* title);

    void show(const QString& text);
    // The title itself changed (a lesson plan's place): shown now, or when a standing note ends.
    void setTitle(const QString& title);
    // The width a note has: the strip's from the title to the next thing on its right.
    int room() const;

private:
    QLabel* title_;
    QTimer* timer_;
    QString titleBeforeNote_;  // what the title strip says when no note is showing
    int titleWidthBeforeNote_ = 0;
};

}  // namespace app
