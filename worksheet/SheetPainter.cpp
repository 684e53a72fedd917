// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/SheetPainter.h"

#include "worksheet/Fonts.h"

#include <QFontMetrics>
#include <QHash>
#include <cmath>

namespace worksheet {

namespace {

// Replays recorded drawing operations on a QPainter and builds the images they go onto. sheetImage
// makes a white image, opens a painter on it and hands the operations to OpPainter in order, so
// later ones cover earlier ones. Text takes its font and ascent from a cache shared by all
// painters, while each OpPainter remembers the font it last set.
struct PaintFont {
    QFont font;
    int ascent = 0;
};

// Every face and size a worksheet uses, built once for the program's life: a handful of
// entries, and building a font with its metrics costs more than painting the text.
const PaintFont& paintFont(const QString& key, const QString& face, int points)
{
    static QHash<QString, PaintFont> fonts;
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        const QFont font = worksheetFont(face, points);
        it = fonts.insert(key, {font, QFontMetrics(font).ascent()});
    }
    // The caller copies what it needs before the next call, because a later insert may move the
    // entries.
    return *it;
}

}  // namespace

void OpPainter::paint(const DrawOp& op)
{
    switch (op.kind) {
    case DrawOp::Kind::Fill:
        // The far corner is exclusive: a = 10, c = 14 fills columns 10 to 13. Empty or inverted
        // boxes draw nothing.
        if (op.c > op.a && op.d > op.b)
            painter_.fillRect(op.a, op.b, op.c - op.a, op.d - op.b, toQColor(op.color));
        break;
    case DrawOp::Kind::Text: {
        // Nothing else may change the painter's font between operations, or this test would skip a
        // needed setFont.
        if (op.size != size_ || op.font != face_) {
            // The separator keeps keys apart: without it, face "A1" at size 2 and face "A" at size
            // 12 would share "A12".
            const PaintFont& f = paintFont(op.font + QLatin1Char('\x1f') + QString::number(op.size), op.font, op.size);
            painter_.setFont(f.font);
            ascent_ = f.ascent;
            face_ = op.font;
            size_ = op.size;
        }
        painter_.fillRect(op.a, op.b, op.w, op.h, toQColor(op.brush));
        painter_.setPen(toQColor(op.color));
        // drawText takes the baseline, while op.b is the top of the text box, hence the added
        // ascent.
        painter_.drawText(op.a, op.b + ascent_, op.text);
        break;
    }
    case DrawOp::Kind::Line:
        painter_.setPen(QPen(toQColor(op.color), op.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter_.drawLine(op.a, op.b, op.c, op.d);
        break;
    }
}

QImage newSheetImage(qreal scale)
{
    // The small subtraction stops floating-point error just above a whole number from adding a
    // pixel; a true fraction still rounds up, as 775 * 1.25 = 968.75 gives 969.
    const int w = static_cast<int>(std::ceil(kImageWidth * scale - 1e-9));
    const int h = static_cast<int>(std::ceil(kImageHeight * scale - 1e-9));
    QImage image(w, h, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::white);
    return image;
}

QImage sheetImage(const std::vector<DrawOp>& ops, qreal scale)
{
    QImage image = newSheetImage(scale);
    QPainter painter(&image);
    OpPainter(painter).paint(ops);
    return image;
}

}  // namespace worksheet
