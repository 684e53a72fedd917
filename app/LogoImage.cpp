// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LogoImage.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPixmapCache>

namespace app {

LogoImage::LogoImage(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_TranslucentBackground);
}

QPixmap LogoImage::picture()
{
    // Read as the PNG it is: a reader left to guess would first load every image plug-in
    // installed to ask each whether it reads PNG, which costs more than the decoding.
    const QString key = QStringLiteral("solverboard-logo");
    QPixmap logo;
    if (!QPixmapCache::find(key, &logo)) {
        QImageReader reader(QStringLiteral(":/logo.png"), "png");
        reader.setAutoDetectImageFormat(false);
        logo = QPixmap::fromImage(reader.read());
        QPixmapCache::insert(key, logo);
    }
    return logo;
}

void LogoImage::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void LogoImage::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a left press and release over the picture.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

}  // namespace app
