// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The components the board and the teacher's view are made of, made alike.

#include <QPushButton>
#include <QString>
#include <QWidget>

namespace app {

// A plain area filled with one colour: the panels and the 1-pixel frame lines.
inline QWidget* makeArea(QWidget* parent, const char* name, const QRect& geometry, const QColor& color)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(geometry);
    if (color.isValid()) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, color);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    return w;
}

// A push button in its font that never takes the focus: the keys stay the window's.
inline QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QFont& font)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(font);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace app
