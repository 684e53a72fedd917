// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LogoImage.h"

#include "lesson/assets/Logo.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPixmapCache>
#include <future>

namespace app {

LogoImage::LogoImage(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_TranslucentBackground);
}

namespace {

const QString kLogoKey = QStringLiteral("solverboard-logo");

QImage decodeLogo()
{
    // Read as the PNG it is: a reader left to guess would first load every image plug-in
    // installed to ask each whether it reads PNG, which costs more than the decoding.
    QImageReader reader(lesson::logoResource(), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The decoding started by decodeAhead(), until picture() takes it up.
std::future<QImage>& decoding()
{
    static std::future<QImage> pending;
    return pending;
}

}  // namespace

void LogoImage::decodeAhead()
{
    QPixmap cached;
    if (!decoding().valid() && !QPixmapCache::find(kLogoKey, &cached))
        decoding() = std::async(std::launch::async, decodeLogo);
}

QPixmap LogoImage::picture()
{
    QPixmap logo;
    if (!QPixmapCache::find(kLogoKey, &logo)) {
        // A QPixmap is made on the program's main thread only; the image can come from anywhere.
        logo = QPixmap::fromImage(decoding().valid() ? decoding().get() : decodeLogo());
        QPixmapCache::insert(kLogoKey, logo);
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
