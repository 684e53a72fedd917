// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Painting worksheet operations at any resolution.
//
// The operations are in worksheet pixels (775 x 577, origin top-left). A sheet image made by
// newSheetImage(k) has k device pixels to a worksheet pixel and carries k as its device pixel
// ratio, so a painter on it still speaks worksheet pixels: the same operations give the 1x
// bitmap, a sharp 2x picture for a high-density screen, or a PDF page.

#include "worksheet/Canvas.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

namespace worksheet {

// Paints operations one after another on a painter whose units are worksheet pixels. Fonts are
// built once per face and size, not once per text.
class OpPainter {
public:
    explicit OpPainter(QPainter& painter) : painter_(painter) {}
    void paint(const DrawOp& op);
    void paint(const std::vector<DrawOp>& ops)
    {
        for (const DrawOp& op : ops)
            paint(op);
    }

private:
    QPainter& painter_;
    QString face_;  // the face and size the painter holds; no face before the first text
    int size_ = 0;
    int ascent_ = 0;
};

// A white sheet image with `scale` device pixels to a worksheet pixel (scale > 0); its size is
// the worksheet's times `scale`, rounded up.
QImage newSheetImage(qreal scale);

// The whole sheet drawn by `ops` at `scale`: white, then every operation in order.
QImage sheetImage(const std::vector<DrawOp>& ops, qreal scale);

}  // namespace worksheet
