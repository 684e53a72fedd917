// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every mark a question draws stays readable, with the real fonts, over each type's whole draw
// space: a text paints its cell white before its glyphs, so no character may have ink under the
// cell of a text drawn after it, and no character's ink may leave the 775 x 577 worksheet.
//
// Ink, not cells: each character's ink is taken from its own pixels, rendered alone in the
// face and size the worksheet uses, so that overlapping empty margins of two cells do not count.

#include "Rational.h"
#include "questions/ConstantTerm.h"
#include "questions/FractionBracket.h"
#include "questions/FractionCoefficient.h"
#include "questions/OverDivisor.h"
#include "questions/PercentTimes.h"
#include "worksheet/Fonts.h"
#include "worksheet/RecordingCanvas.h"
#include "worksheet/Worksheet.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <numeric>
#include <sstream>

using namespace worksheet;
using questions::QuestionRoutine;
using testsupport::coprimePairs;

namespace {

// A pixel counts as ink when at least half of it is covered: the faint fringe of anti-aliasing
// is not a part of a character anyone reads.
constexpr int kInkLevel = 128;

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
        Font(const QString& f, int p) : face(f), points(p), font(worksheetFont(f, p)), metrics(font) {}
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

// Every character of every text keeps its ink and stays on the sheet; the findings of one
// question, empty when it is readable.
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

// Sweeps a routine over scripts of random values, each one question of the draw space.
struct SweepResult {
    long questions = 0;
    long unreadableQuestions = 0;
    std::vector<std::string> firstFindings;
    qint64 ms = 0;
};

class Sweep {
public:
    Sweep(QuestionRoutine routine, InkAtlas& atlas) : routine_(routine), atlas_(atlas) {}

    void operator()(std::vector<int> script)
    {
        RecordingCanvas canvas(metrics_);
        ScriptedRandom random(script);
        routine_(canvas, random);
        ASSERT_TRUE(random.exhausted());
        ++result.questions;
        const auto found = unreadable(canvas.ops(), atlas_);
        if (found.empty())
            return;
        ++result.unreadableQuestions;
        if (result.firstFindings.size() < 6) {
            std::ostringstream s;
            s << "draws {";
            for (std::size_t i = 0; i < script.size(); ++i)
                s << (i ? ", " : "") << script[i];
            s << "}: " << found.front();
            if (found.size() > 1)
                s << " (and " << found.size() - 1 << " more)";
            result.firstFindings.push_back(s.str());
        }
    }

    SweepResult result;

private:
    QuestionRoutine routine_;
    InkAtlas& atlas_;
    FontMetrics metrics_;
};

using Enumerator = std::function<void(Sweep&)>;

// Q01: the letter, a = 2..9, r = 2..9.
void percentTimes(Sweep& sweep)
{
    for (int letter = 0; letter < kLetterCount; ++letter)
        for (int a = 0; a < 8; ++a)
            for (int r = 0; r < 8; ++r)
                sweep({letter, a, r});
}

// Q02 to Q05: the letter, a, r = 2..9 and an odd constant of 3..41 tenths. Q03 draws again
// while its right side is 1 or less, so those draws never make a question.
Enumerator constantTerm(int aFirst, int sign, bool rightSideAboveOne)
{
    return [=](Sweep& sweep) {
        for (int letter = 0; letter < kLetterCount; ++letter)
            for (int a = 0; a < 8; ++a)
                for (int r = 0; r < 8; ++r)
                    for (int n = 3; n <= 41; n += 2) {
                        const int right = (a + aFirst) * (r + 2) + sign * n;
                        if (rightSideAboveOne && right <= 10)
                            continue;
                        sweep({letter, a, r, n - 2});
                    }
    };
}

// Q06: the letter, the pair, t = 2..7.
void fractionCoefficient(Sweep& sweep)
{
    for (int letter = 0; letter < kLetterCount; ++letter)
        for (const auto& [b, c] : coprimePairs())
            for (int t = 0; t < 6; ++t)
                sweep({letter, c - 3, b - 2, t});
}

int digits(int n) { return static_cast<int>(std::to_string(n).size()); }

// Q07 and Q08: the pair, t and the constant n = 1 .. d - 1, with the letter. Every constant is
// drawn, and every letter with every pair, multiple and width of n and of the right side. The
// letter and n meet only through where their widths put the other marks of the rows, so the
// letters take turns along the constants of one width, going round again where there are fewer
// constants than letters. (All letters with all constants would be 24 times as many questions.)
Enumerator constantFraction(int tFirst, int tCount, int sign)
{
    return [=](Sweep& sweep) {
        for (const auto& [b, c] : coprimePairs())
            for (int t = 0; t < tCount; ++t) {
                const int d = (t + tFirst) * b;
                std::map<std::pair<int, int>, std::vector<int>> byWidth;
                for (int n = 1; n < d; ++n)
                    byWidth[{digits(n), digits(d + sign * n)}].push_back(n);
                for (const auto& [width, ns] : byWidth) {
                    const std::size_t count = std::max<std::size_t>(ns.size(), kLetterCount);
                    for (std::size_t i = 0; i < count; ++i)
                        sweep({static_cast<int>(i % kLetterCount), c - 3, b - 2, t, ns[i % ns.size()]});
                }
            }
    };
}

// Q09 and Q10: the letter, r = 2..9, two different numbers 2..11.
void overDivisor(Sweep& sweep)
{
    for (int letter = 0; letter < kLetterCount; ++letter)
        for (int r = 0; r < 8; ++r)
            for (int n1 = 0; n1 < 10; ++n1)
                for (int n2 = 0; n2 < 10; ++n2)
                    if (n1 != n2)
                        sweep({letter, r, n1, n2});
}

// Q11 and Q12: the letter, the pair, c = 1..10, k = 2..7.
void fractionBracket(Sweep& sweep)
{
    for (int letter = 0; letter < kLetterCount; ++letter)
        for (const auto& [b, c] : coprimePairs())
            for (int n3 = 0; n3 < 10; ++n3)
                for (int k = 0; k < 6; ++k)
                    sweep({letter, c - 3, b - 2, n3, k});
}

struct TypeSpace {
    const char* caption;
    QuestionRoutine routine;
    Enumerator enumerate;
};

void PrintTo(const TypeSpace& type, std::ostream* os) { *os << type.caption; }

class ReadableMarks : public ::testing::TestWithParam<TypeSpace> {};

TEST_P(ReadableMarks, NoInkIsWipedOrOffTheSheet)
{
    const TypeSpace& type = GetParam();
    InkAtlas atlas;
    Sweep sweep(type.routine, atlas);
    QElapsedTimer timer;
    timer.start();
    type.enumerate(sweep);
    sweep.result.ms = timer.elapsed();
    const SweepResult& r = sweep.result;
    std::ostringstream findings;
    for (const std::string& f : r.firstFindings)
        findings << "\n  " << f;
    EXPECT_EQ(r.unreadableQuestions, 0) << type.caption << ": " << r.unreadableQuestions << " of " << r.questions
                                        << " questions lose ink" << findings.str();
    RecordProperty("questions", static_cast<int>(r.questions));
    RecordProperty("milliseconds", static_cast<int>(r.ms));
    std::cout << "[ sweep    ] " << type.caption << ": " << r.questions << " questions in " << r.ms << " ms\n";
}

INSTANTIATE_TEST_SUITE_P(
    EveryType, ReadableMarks,
    ::testing::Values(TypeSpace{"Q01", &questions::drawQ01, percentTimes},
                      TypeSpace{"Q02", &questions::drawQ02, constantTerm(2, +1, false)},
                      TypeSpace{"Q03", &questions::drawQ03, constantTerm(12, -1, true)},
                      TypeSpace{"Q04", &questions::drawQ04, constantTerm(2, +1, false)},
                      TypeSpace{"Q05", &questions::drawQ05, constantTerm(12, -1, false)},
                      TypeSpace{"Q06", &questions::drawQ06, fractionCoefficient},
                      TypeSpace{"Q07", &questions::drawQ07, constantFraction(2, 6, +1)},
                      TypeSpace{"Q08", &questions::drawQ08, constantFraction(10, 10, -1)},
                      TypeSpace{"Q09", &questions::drawQ09, overDivisor},
                      TypeSpace{"Q10", &questions::drawQ10, overDivisor},
                      TypeSpace{"Q11", &questions::drawQ11, fractionBracket},
                      TypeSpace{"Q12", &questions::drawQ12, fractionBracket}),
    [](const ::testing::TestParamInfo<TypeSpace>& info) { return std::string(info.param.caption); });

}  // namespace
