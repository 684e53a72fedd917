// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadableSheet.h"

#include "worksheet/Fonts.h"

#include <QImage>
#include <QPainter>
#include <sstream>

namespace testsupport {

using worksheet::DrawOp;
using worksheet::kImageHeight;
using worksheet::kImageWidth;

namespace {

// A pixel or two of a glyph's ink, or ink lost only within three pixels of one side of it (a
// descender's tip where a fraction's denominator begins, the end of a stroke under the corner of
// a small neighbour's cell), leaves the character whole to the eye: that is not a part of it.
bool onlyAnEdgeTrim(int lost, const QRect& where, const QRect& box)
{
    return lost <= 2 || where.bottom() <= box.top() + 2 || where.top() >= box.bottom() - 2 ||
           where.right() <= box.left() + 2 || where.left() >= box.right() - 2;
}

// What went wrong in one question, in words a developer can find on the sheet.
std::string describe(const DrawOp& op)
{
    std::ostringstream s;
    s << '"' << op.text.toStdString() << "\" at (" << op.a << ", " << op.b << ") size " << op.size;
    return s.str();
}

}  // namespace

std::vector<std::string> unreadable(const std::vector<DrawOp>& ops, InkAtlas& atlas)
{
    std::vector<std::string> found;
    const QRect sheet(0, 0, kImageWidth, kImageHeight);
    std::vector<const DrawOp*> texts;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Kind::Text)
            texts.push_back(&op);

    for (std::size_t i = 0; i < texts.size(); ++i) {
        const DrawOp& op = *texts[i];
        const InkAtlas::TextInk& ink = atlas.of(op.font, op.size, op.text);
        const QRect textBox = ink.box.translated(op.a, op.b);
        if (!sheet.contains(textBox)) {
            for (const PlacedInk& c : ink.chars) {
                if (c.ink->box.isNull())
                    continue;
                const QRect box = c.ink->box.translated(op.a + c.dx, op.b);
                if (!sheet.contains(box)) {
                    std::ostringstream s;
                    s << "'" << QString(c.ch).toStdString() << "' of " << describe(op) << " leaves the sheet: ink x "
                      << box.left() << ".." << box.right() << ", y " << box.top() << ".." << box.bottom();
                    found.push_back(s.str());
                }
            }
        }
        for (std::size_t k = i + 1; k < texts.size(); ++k) {
            const DrawOp& later = *texts[k];
            const QRect cell(later.a, later.b, later.w, later.h);
            if (!cell.intersects(textBox))
                continue;
            for (const PlacedInk& c : ink.chars) {
                if (c.ink->box.isNull())
                    continue;
                const int x = op.a + c.dx;
                QRect where;
                const int lost = c.ink->inkIn(cell.translated(-x, -op.b), &where);
                if (lost > 0 && !onlyAnEdgeTrim(lost, where, c.ink->box)) {
                    std::ostringstream s;
                    s << "'" << QString(c.ch).toStdString() << "' of " << describe(op) << " loses " << lost
                      << " ink pixels (" << where.width() << " x " << where.height() << " of its " << c.ink->box.width()
                      << " x " << c.ink->box.height() << ") under " << describe(later);
                    found.push_back(s.str());
                }
            }
        }
    }
    return found;
}


}  // namespace testsupport
