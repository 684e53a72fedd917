// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/render/Render.h"

#include "lesson/FreshQuestion.h"
#include "questions/EquationReader.h"
#include "questions/RecordQuestion.h"
#include "worksheet/Fonts.h"
#include "worksheet/RandomSource.h"
#include "worksheet/SheetPainter.h"
#include "worksheet/Worksheet.h"

#include <QPainter>

namespace render {

using worksheet::DrawOp;

// Turns a question into recorded drawing operations, and those into JSON or pixels. A question is
// either drawn from a seed or typed in, and both ways pass through questions::recordQuestion, so
// the output side reads the same ops, steps and further sheets whatever the origin. toJson writes
// them as text, while paintQuestion and toImage replay them through a painter. A typed question
// also travels with the result, which lets toJson add its equation, values and answer.
RenderedQuestion renderQuestion(const questions::QuestionBinding& binding, std::uint32_t seed,
                                worksheet::TextMetrics& metrics)
{
    worksheet::SeededRandom random(seed);
    worksheet::RecordedQuestion q = questions::recordQuestion(lesson::freshQuestion(binding, random), metrics);
    // Taken before q is moved into the result: the braces are evaluated left to right, so q would
    // already be moved from there.
    const QString letter = worksheet::vCode(q.vvPosition);
    return {std::move(q), seed, letter, std::nullopt};
}

RenderedQuestion renderTyped(const questions::Question& question, worksheet::TextMetrics& metrics)
{
    worksheet::RecordedQuestion q = questions::recordQuestion(question, metrics);
    const QString letter = worksheet::vCode(q.vvPosition);
    // No random draw is made here, so the seed is 0; the stored question is what makes toJson
    // leave the seed out.
    return {std::move(q), 0, letter, question};
}

namespace {

QString jsonString(const QString& s)
{
    QString out;
    out.reserve(s.size() + 2);
    out += QLatin1Char('"');
    for (const QChar ch : s) {
        switch (ch.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            if (ch.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += ch;
        }
    }
    out += QLatin1Char('"');
    return out;
}

// Built by concatenation: a text may hold "%" followed by digits, which QString::arg would take
// for a placeholder.
QString field(const char* name, int value)
{
    return QLatin1Char('"') + QLatin1String(name) + QLatin1String("\":") + QString::number(value);
}

QString field(const char* name, const QString& text)
{
    return QLatin1Char('"') + QLatin1String(name) + QLatin1String("\":") + jsonString(text);
}

QString numbers(const char* name, const std::vector<int>& values)
{
    QStringList items;
    for (const int v : values)
        items << QString::number(v);
    return QLatin1Char('"') + QLatin1String(name) + QLatin1String("\":[") + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Joins finished members and escapes nothing. One entry may hold several members already joined by
// commas, as the origin in toJson does.
QString object(const QStringList& fields) { return QLatin1Char('{') + fields.join(QLatin1Char(',')) + QLatin1Char('}'); }

// The meaning of a to d depends on the kind: the edges of a fill, the two end points of a line,
// and for a text only a and b, its position.
QString opJson(const DrawOp& op)
{
    const QString color = worksheet::toHex(op.color);
    switch (op.kind) {
    case DrawOp::Kind::Fill:
        return object({field("op", QStringLiteral("fill")), field("left", op.a), field("top", op.b),
                       field("right", op.c), field("bottom", op.d), field("color", color)});
    case DrawOp::Kind::Text:
        return object({field("op", QStringLiteral("text")), field("x", op.a), field("y", op.b),
                       field("text", op.text), field("font", op.font), field("size", op.size),
                       field("color", color), field("w", op.w), field("h", op.h),
                       field("brush", worksheet::toHex(op.brush)), field("baseline", op.b + op.ascent)});
    case DrawOp::Kind::Line:
        return object({field("op", QStringLiteral("line")), field("x1", op.a), field("y1", op.b),
                       field("x2", op.c), field("y2", op.d), field("color", color), field("width", op.width)});
    }
    // A new kind needs a case above: an empty string among other ops would leave a stray comma in
    // the array.
    return QString();
}

}  // namespace

QString toJson(const RenderedQuestion& q)
{
    QStringList ops;
    ops.reserve(static_cast<qsizetype>(q.ops.size()));
    for (const DrawOp& op : q.ops)
        ops << opJson(op);
    QString origin = QStringLiteral("\"seed\":") + QString::number(q.seed);
    if (q.typed) {
        QStringList values;
        // Only the letter is quoted and escaped; the other values are inserted as they come, so
        // valueFields must give them as valid JSON.
        for (const auto& [name, value] : questions::valueFields(*q.typed))
            values << (name == QLatin1String("letter") ? field("letter", value)
                                                         : QLatin1Char('"') + name + QLatin1String("\":") + value);
        QStringList rows;
        for (const QString& row : q.rows)
            rows << jsonString(row);
        // The 驗算 rows apart from the equation rows, which read back as equations.
        QStringList check;
        for (const QString& row : q.check)
            check << jsonString(row);
        // Replaces the seed with five members in one string, with no comma at either end because
        // object() adds those.
        origin = field("equation", questions::equationText(*q.typed)) + QLatin1String(",\"values\":") + object(values) +
                 QLatin1String(",\"rows\":[") + rows.join(QLatin1Char(',')) + QLatin1Char(']') +
                 QLatin1String(",\"check\":[") + check.join(QLatin1Char(',')) + QLatin1Char(']') + QLatin1Char(',') +
                 field("answer", questions::solutionAnswer(*q.typed));
    }
    QStringList fields{field("question", q.caption), origin,
                       field("letter", q.letter), field("revealHeight", q.revealHeight), numbers("steps", q.steps),
                       field("width", worksheet::kImageWidth), field("height", worksheet::kImageHeight),
                       QStringLiteral("\"ops\":[") + ops.join(QLatin1Char(',')) + QLatin1Char(']')};
    // The key is left out altogether for a question of a single sheet.
    if (!q.continued.empty()) {
        // The further sheets, each as the first is written: its reveal height, steps and ops.
        QStringList sheets;
        for (const worksheet::RecordedSheet& sheet : q.continued) {
            QStringList sheetOps;
            for (const DrawOp& op : sheet.ops)
                sheetOps << opJson(op);
            sheets << object({field("revealHeight", sheet.revealHeight), numbers("steps", sheet.steps),
                              QStringLiteral("\"ops\":[") + sheetOps.join(QLatin1Char(',')) + QLatin1Char(']')});
        }
        fields << QStringLiteral("\"continued\":[") + sheets.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return object(fields);
}

// Paints the first sheet only, clipped to its area; q.continued is not drawn. The save and restore
// give the caller its clip and painter state back.
void paintQuestion(QPainter& painter, const RenderedQuestion& q)
{
    painter.save();
    painter.setClipRect(0, 0, worksheet::kImageWidth, worksheet::kImageHeight);
    worksheet::OpPainter(painter).paint(q.ops);
    painter.restore();
}

QImage toImage(const RenderedQuestion& q, qreal scale)
{
    if (q.continued.empty())
        return worksheet::sheetImage(q.ops, scale);
    // The sheets one under the other, the first at the top.
    std::vector<QImage> sheets{worksheet::sheetImage(q.ops, scale)};
    for (const worksheet::RecordedSheet& sheet : q.continued)
        sheets.push_back(worksheet::sheetImage(sheet.ops, scale));
    // The size and format come from the first sheet, and nothing clears the new image, so the
    // sheets must share one size to cover it.
    QImage image(sheets[0].width(), sheets[0].height() * static_cast<int>(sheets.size()), sheets[0].format());
    // Set before the painter starts, so that it works in the sheets' logical units.
    image.setDevicePixelRatio(sheets[0].devicePixelRatio());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Offsets count in kImageHeight, not in device pixels: the third sheet (i = 2) starts at twice
    // that height at any scale.
    for (std::size_t i = 0; i < sheets.size(); ++i)
        painter.drawImage(QPointF(0, worksheet::kImageHeight * static_cast<qreal>(i)), sheets[i]);
    return image;
}

}  // namespace render
