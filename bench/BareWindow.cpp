// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The yardstick for the window's start-up: a bare Qt window of the board's size, nothing in it.
// What solverboard takes beyond this, in time to a mapped window and in peak memory, is its own.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(1024, 768);  // the board's size
    window.show();
    return app.exec();
}
