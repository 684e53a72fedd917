// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Build-time helper: turns the program's logo into the square PNG icons of the hicolor theme.
//
//   make_icons LOGO OUTDIR SIZE...
//
// writes OUTDIR/SIZExSIZE/apps/solverboard.png for every SIZE. The logo is scaled down to fit
// the square, keeping its proportions, and centred on a transparent background. It is never
// scaled up: a size larger than the logo is refused, because a blown-up bitmap is blurred;
// larger sizes come from the scalable icon.

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "make_icons: %s\n", qPrintable(message));
    return 1;
}

QImage squareIcon(const QImage& logo, int size)
{
    const QImage scaled = logo.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    // Whole-pixel offsets keep the scaled pixels on the icon's grid.
    painter.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4)
        return fail(QStringLiteral("usage: make_icons LOGO OUTDIR SIZE..."));
    const QString logoPath = QString::fromLocal8Bit(argv[1]);
    const QImage logo = QImage(logoPath).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (logo.isNull())
        return fail(QStringLiteral("cannot read the logo %1").arg(logoPath));
    const QDir out(QString::fromLocal8Bit(argv[2]));

    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1)
            return fail(QStringLiteral("bad size '%1'").arg(QString::fromLocal8Bit(argv[i])));
        if (size > qMax(logo.width(), logo.height()))
            return fail(QStringLiteral("%1 px is larger than the logo (%2 x %3): it would be blurred")
                            .arg(size)
                            .arg(logo.width())
                            .arg(logo.height()));
        const QString dir = QStringLiteral("%1x%1/apps").arg(size);
        if (!out.mkpath(dir))
            return fail(QStringLiteral("cannot make %1").arg(out.filePath(dir)));
        const QString path = out.filePath(dir + QStringLiteral("/solverboard.png"));
        QImageWriter writer(path, "png");
        if (!writer.write(squareIcon(logo, size)))
            return fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
    }
    return 0;
}
