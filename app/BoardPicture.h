// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Saving a picture of the board: where it goes, what it is called, and the short note the
// title strip shows afterwards.
//
// Pictures go to the user's pictures folder, in a "solverboard" subfolder made when missing,
// named by date, time and question type: solverboard-2026-12-16-143005-Q04.png. A name already
// taken gets "-2", "-3" ... before ".png". The PNG is written to a temporary file beside its
// name and renamed at the end, so a failure leaves nothing behind.

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

namespace app {

// The user's pictures folder (the home folder when the desktop names none) + "/solverboard".
QString boardPictureFolder();

// "solverboard-2026-12-16-143005-Q04.png"; without a caption "solverboard-2026-12-16-143005.png".
// Only letters and digits of the caption are used.
QString boardPictureName(const QDateTime& when, const QString& caption);

struct PictureResult {
    bool saved = false;
    QString path;  // the file written, when saved
    QString note;  // for the title strip: where the picture went, or that it could not be saved
};

// Writes `image` as PNG into `folder`.
PictureResult saveBoardPicture(const QImage& image, const QString& caption,
                               const QDateTime& when = QDateTime::currentDateTime(),
                               const QString& folder = boardPictureFolder());

// Writes the students' practice page into `folder` beside the pictures:
// "solverboard-2026-12-16-143005-practice.html".
PictureResult savePracticePage(const QByteArray& page, const QDateTime& when = QDateTime::currentDateTime(),
                               const QString& folder = boardPictureFolder());

}  // namespace app
