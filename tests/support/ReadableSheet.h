// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readable sheet: every mark a question draws keeps its ink, with the real fonts. A text
// paints its cell white before its glyphs, so no character may have ink under the cell of a
// text drawn after it, and no character's ink may leave the 775 x 577 worksheet.
//
// Ink, not cells: each character's ink is taken from its own pixels, rendered alone in the
// face and size the worksheet uses, so that overlapping empty margins of two cells do not count.

#include "worksheet/Canvas.h"
#include "worksheet/Fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// A pixel counts as ink when at least half of it is covered: the faint fringe of anti-aliasing
// is not a part of a character anyone reads.
inline constexpr int kInkLevel = 128;

// The ink of one character: its tight box relative to the top-left of the character's own cell,
// and which pixels of that box are ink.
struct Ink {
    QRect box;  // null for a character without ink (a space)
    std::vector<bool> pixels;

    bool inkAt(int x, int y) const
    {
        return pixels[static_cast<std::size_t>((y - box.top()) * box.width() + x - box.left())];
    }
    // The ink pixels inside `area` and their bounding box, both relative to the cell.
    int inkIn(const QRect& area, QRect* where) const
    {
        const QRect r = area & box;
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (inkAt(x, y)) {
                    ++n;
                    *where |= QRect(x, y, 1, 1);
                }
        return n;
    }
};

// One character of a text, where the text operation puts its cell.
struct PlacedInk {
    QChar ch;
    int dx;  // from the text's x to the character's
    const Ink* ink;
};

// The characters of a text with their ink, as a text operation paints them. Glyphs are rendered
// once per face, size and character, texts laid out once per face, size and text.
class InkAtlas {
public:
    struct TextInk {
        std::vector<PlacedInk> chars;
        QRect box;  // the union of the characters' ink, relative to the text's cell
    };

    const TextInk& of(const QString& face, int points, const QString& text)
    {
        Font& font = fontOf(face, points);
        auto it = font.texts.find(text);
        if (it != font.texts.end())
            return *it.value();
        auto out = std::make_shared<TextInk>();
        for (int i = 0; i < text.size(); ++i) {
            const int dx = font.metrics.horizontalAdvance(text.left(i));
            const Ink& ink = glyph(font, text.at(i));
            out->chars.push_back({text.at(i), dx, &ink});
            if (!ink.box.isNull())
                out->box |= ink.box.translated(dx, 0);
        }
        return *font.texts.insert(text, out).value();
    }

private:
    struct Font {
        Font(const QString& f, int p) : face(f), points(p), font(worksheet::worksheetFont(f, p)), metrics(font) {}
        QString face;
        int points;
        QFont font;
        QFontMetrics metrics;
        QHash<QChar, std::shared_ptr<Ink>> glyphs;
        QHash<QString, std::shared_ptr<TextInk>> texts;
    };

    Font& fontOf(const QString& face, int points)
    {
        for (const auto& f : fonts_)
            if (f->points == points && f->face == face)
                return *f;
        fonts_.push_back(std::make_unique<Font>(face, points));
        return *fonts_.back();
    }

    const Ink& glyph(Font& font, QChar ch)
    {
        auto it = font.glyphs.find(ch);
        if (it != font.glyphs.end())
            return *it.value();

        // Drawn as the canvas draws a text: the cell's top-left at (pad, pad), the baseline one
        // ascent lower; the margin leaves room for a glyph that reaches out of its cell.
        const QFontMetrics& fm = font.metrics;
        const int pad = fm.height();
        QImage image(fm.horizontalAdvance(ch) + 2 * pad, fm.height() + 2 * pad, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setFont(font.font);
            painter.setPen(Qt::black);
            painter.drawText(pad, pad + fm.ascent(), QString(ch));
        }
        auto ink = std::make_shared<Ink>();
        auto isInk = [&](int x, int y) { return qGray(image.pixel(x, y)) < kInkLevel; };
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (isInk(x, y))
                    ink->box |= QRect(x - pad, y - pad, 1, 1);
        for (int y = ink->box.top(); y <= ink->box.bottom(); ++y)
            for (int x = ink->box.left(); x <= ink->box.right(); ++x)
                ink->pixels.push_back(isInk(x + pad, y + pad));
        return *font.glyphs.insert(ch, ink).value();
    }

    std::vector<std::unique_ptr<Font>> fonts_;
};

// The findings of one question: every character of every text keeps its ink and stays on the
// sheet. Empty when the question is readable.
std::vector<std::string> unreadable(const std::vector<worksheet::DrawOp>& ops, InkAtlas& atlas);

}  // namespace testsupport
