// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/render/LessonPage.h"

#include "lesson/BoardLayout.h"
#include "lesson/KeyTable.h"
#include "lesson/LogoLink.h"
#include "lesson/PageParts.h"
#include "lesson/assets/Logo.h"
#include "questions/VerifyLayout.h"
#include "worksheet/Fonts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace render {

using questions::QuestionBinding;
using worksheet::DrawOp;

std::vector<const QuestionBinding*> lessonTypes(const QuestionChoice& choice)
{
    std::vector<const QuestionBinding*> types;
    if (choice.random) {
        for (const QuestionBinding& b : questions::questionTable())
            if (b.pick)
                types.push_back(&b);
        return types;
    }
    for (const QuestionBinding* b : choice.cycle)
        if (std::find(types.begin(), types.end(), b) == types.end())
            types.push_back(b);
    return types;
}

std::vector<RenderedQuestion> drawLessonQuestions(const QuestionChoice& choice, int perType, std::uint32_t seed,
                                                  worksheet::TextMetrics& metrics)
{
    std::vector<RenderedQuestion> drawn;
    std::uint32_t questionSeed = seed;
    for (const QuestionBinding* binding : lessonTypes(choice))
        for (int i = 0; i < perType; ++i)
            drawn.push_back(renderQuestion(*binding, questionSeed++, metrics));
    return drawn;
}

QString lessonCommand(const QuestionChoice& choice, int perType, std::uint32_t seed)
{
    return QStringLiteral("solverboard-render --lesson --question %1 --count %2 --seed %3")
        .arg(choice.text())
        .arg(perType)
        .arg(seed);
}

QString defaultLessonName(std::uint32_t seed) { return QStringLiteral("lesson-%1.html").arg(seed); }

namespace {

// Glyph outlines are kept in units of a thousandth of the em, rounded to whole units: at the
// board's largest text (a 32-pixel em) a unit is 0.03 pixels, well inside a pixel at 4x.
constexpr int kGlyphUnits = 1000;

// A number as the page's JSON writes it: whole pixels as integers, other positions to a
// hundredth of a pixel.
QJsonValue position(qreal v)
{
    const qreal rounded = std::round(v * 100) / 100;
    if (rounded == std::floor(rounded))
        return static_cast<int>(rounded);
    return rounded;
}

}  // namespace

// SVG path data of a glyph outline: relative moves between points rounded to whole units, so
// that rounding never accumulates, and no separator where a minus sign or a letter does.
QString svgPathData(const QPainterPath& path)
{
    QString d;
    QPoint at;     // the current point, in whole units
    QPoint start;  // where the current outline began: after "z" the current point is there again
    auto number = [&](int v) {
        if (!d.isEmpty() && !d.back().isLetter() && v >= 0)
            d += QLatin1Char(' ');
        d += QString::number(v);
    };
    auto rounded = [](qreal x, qreal y) { return QPoint(int(std::lround(x)), int(std::lround(y))); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || e.isLineTo()) {
            if (e.isMoveTo() && i > 0) {
                d += QLatin1Char('z');
                at = start;
            }
            d += QLatin1Char(e.isMoveTo() ? 'm' : 'l');
            const QPoint p = rounded(e.x, e.y);
            number(p.x() - at.x());
            number(p.y() - at.y());
            at = p;
            if (e.isMoveTo())
                start = p;
        } else if (e.isCurveTo()) {
            // A cubic curve's two control points and end point, all relative to its start.
            d += QLatin1Char('c');
            QPoint p;
            for (int k = 0; k < 3; ++k) {
                const QPainterPath::Element c = path.elementAt(i + k);
                p = rounded(c.x, c.y);
                number(p.x() - at.x());
                number(p.y() - at.y());
            }
            at = p;
            i += 2;
        }
    }
    if (!d.isEmpty())
        d += QLatin1Char('z');
    return d;
}

namespace {

// The glyphs and text shapes a page uses, each defined once.
class GlyphBook {
public:
    // The shape of a text in a font: the glyph runs the board's text layout places, as indexes
    // into shapes(). A shape is a list of runs, each [em pixels, glyph, x, glyph, x, ...], the
    // x of each glyph relative to the text's start; glyphs stand on the text's baseline.
    int shape(const QFont& font, const QString& text)
    {
        const QString key = font.key() + QLatin1Char('\x1f') + text;
        if (const auto it = shapeIndex_.find(key); it != shapeIndex_.end())
            return *it;
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        // The layout gathers a text's glyphs by font in an order of its own, which differs
        // from one run of the program to the next; in the order of their first glyph, the same
        // text always gives the same shape and the same glyph numbers.
        QList<QGlyphRun> glyphRuns = layout.glyphRuns();
        std::sort(glyphRuns.begin(), glyphRuns.end(), [](const QGlyphRun& a, const QGlyphRun& b) {
            const qreal ax = a.positions().isEmpty() ? 0 : a.positions().first().x();
            const qreal bx = b.positions().isEmpty() ? 0 : b.positions().first().x();
            return ax < bx;
        });
        QJsonArray runs;
        for (const QGlyphRun& run : glyphRuns) {
            const QRawFont raw = run.rawFont();
            const QVector<quint32> indexes = run.glyphIndexes();
            const QVector<QPointF> positions = run.positions();
            QJsonArray items{position(raw.pixelSize())};
            for (int i = 0; i < indexes.size(); ++i) {
                items.append(glyph(raw, indexes[i]));
                items.append(position(positions[i].x()));
            }
            runs.append(items);
        }
        const int index = shapes_.size();
        shapes_.append(runs);
        shapeIndex_.insert(key, index);
        return index;
    }

    const QJsonArray& shapes() const { return shapes_; }
    const QJsonArray& glyphs() const { return glyphs_; }
    int glyphUnits() const { return kGlyphUnits; }

private:
    int glyph(const QRawFont& raw, quint32 index)
    {
        const QString key = raw.familyName() + QLatin1Char('\x1f') + raw.styleName() + QLatin1Char('\x1f') +
                            QString::number(index);
        if (const auto it = glyphIndex_.find(key); it != glyphIndex_.end())
            return *it;
        QRawFont units = raw;
        units.setPixelSize(kGlyphUnits);
        const int id = glyphs_.size();
        glyphs_.append(svgPathData(units.pathForGlyph(index)));
        glyphIndex_.insert(key, id);
        return id;
    }

    QHash<QString, int> shapeIndex_;
    QHash<QString, int> glyphIndex_;
    QJsonArray shapes_;
    QJsonArray glyphs_;
};

QString hex(worksheet::TColor c) { return worksheet::toHex(c); }

QJsonArray rect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

QJsonArray opJson(const DrawOp& op, GlyphBook& book)
{
    switch (op.kind) {
    case DrawOp::Kind::Fill:
        return {QStringLiteral("f"), op.a, op.b, op.c, op.d, hex(op.color)};
    case DrawOp::Kind::Text:
        return {QStringLiteral("t"), op.a, op.b, op.w, op.h, op.b + op.ascent, hex(op.color), hex(op.brush),
                book.shape(worksheet::worksheetFont(op.font, op.size), op.text)};
    case DrawOp::Kind::Line:
        return {QStringLiteral("l"), op.a, op.b, op.c, op.d, hex(op.color), op.width};
    }
    return {};
}

// A sheet as the page draws it: its reveal height, steps and ops, and whether it ends on the 驗算.
QJsonObject sheetJson(const std::vector<DrawOp>& sheetOps, int reveal, const std::vector<int>& sheetSteps,
                      GlyphBook& book)
{
    QJsonArray ops;
    for (const DrawOp& op : sheetOps)
        ops.append(opJson(op, book));
    QJsonArray steps;
    for (const int s : sheetSteps)
        steps.append(s);
    QJsonObject out{{QStringLiteral("reveal"), reveal}, {QStringLiteral("steps"), steps}, {QStringLiteral("ops"), ops}};
    // Where its last step uncovers the 驗算: the page's C keeps that step covered, as the board does.
    if (questions::checkStepOn(sheetOps))
        out.insert(QStringLiteral("check"), true);
    return out;
}

// A drawing of a question: its first sheet and, for a solution too tall for one, its further
// sheets, which the step key turns to.
QJsonObject drawingJson(const RenderedQuestion& q, GlyphBook& book)
{
    QJsonObject out = sheetJson(q.ops, q.revealHeight, q.steps, book);
    if (!q.continued.empty()) {
        QJsonArray more;
        for (const worksheet::RecordedSheet& sheet : q.continued)
            more.append(sheetJson(sheet.ops, sheet.revealHeight, sheet.steps, book));
        out.insert(QStringLiteral("more"), more);
    }
    return out;
}

QJsonObject questionJson(const RenderedQuestion& q, GlyphBook& book, worksheet::TextMetrics& metrics)
{
    QJsonObject out = drawingJson(q, book);
    out.insert(QStringLiteral("caption"), q.caption);
    out.insert(QStringLiteral("seed"), static_cast<qint64>(q.seed));
    // A typed equation drawn with its 驗算 carries its drawing without it too, for the page's C;
    // "keepsInk" where the rows above the check stand where they stood.
    const auto* general = q.typed ? std::get_if<questions::GeneralValues>(&q.typed->values) : nullptr;
    if (general && general->check && !q.check.empty()) {
        questions::Question without = *q.typed;
        std::get<questions::GeneralValues>(without.values).check = false;
        const RenderedQuestion plain = renderTyped(without, metrics);
        if (plain.ops.size() != q.ops.size() || plain.continued.size() != q.continued.size()) {
            QJsonObject p = drawingJson(plain, book);
            p.insert(QStringLiteral("keepsInk"), plain.continued.empty() && q.continued.empty() &&
                                                     worksheet::oneLeadsTheOther(plain.ops, q.ops));
            out.insert(QStringLiteral("plain"), p);
        }
    }
    return out;
}

// A text placed in a component: its shape, where it starts and its baseline, in the
// component's pixels.
QJsonObject label(GlyphBook& book, const QFont& font, const QString& text, const QSize& box, bool centred,
                  worksheet::TColor color)
{
    const QFontMetrics m(font);
    const int w = m.horizontalAdvance(text);
    const int x = centred ? (box.width() - w) / 2 : 0;
    const int baseline = (box.height() - m.height()) / 2 + m.ascent();
    return {{QStringLiteral("shape"), book.shape(font, text)},
            {QStringLiteral("x"), x},
            {QStringLiteral("baseline"), baseline},
            {QStringLiteral("color"), hex(color)}};
}

QJsonObject button(GlyphBook& book, const QString& id, const QRect& r, const QFont& font, const QString& text,
                   worksheet::TColor color = worksheet::kBlack)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), text},
            {QStringLiteral("rect"), rect(r)},
            {QStringLiteral("label"), label(book, font, text, r.size(), true, color)}};
}

// Where the board's components stand, in window pixels, from the window's own geometry.
QJsonObject boardJson(GlyphBook& book, const QString& logoUrl)
{
    using namespace lesson;
    const QPoint base = kPaneBase.topLeft();
    const QPoint title = base + kPanel2.topLeft();
    const QPoint column = base + kPanel1.topLeft() + kPanel3.topLeft();
    const QPoint pane = base + kPaneImage.topLeft();

    QJsonArray areas;
    auto area = [&](const QRect& r, TColor c) { areas.append(QJsonArray{r.x(), r.y(), r.width(), r.height(), hex(c)}); };
    area(kPaneBase, kLightGreen);
    area(kPanel2.translated(base), kNavy);
    area(kShape6.translated(title), kFrameBlue);
    area(kPanel1.translated(base), kLightCyan);
    area(kShape5.translated(base + kPanel1.topLeft()), kFrameBlue);
    area(kPanel4.translated(base), kLightCyan);
    area(kPaneImage.translated(base), kLightGreen);
    for (const QRect& r : {kShape1, kShape2, kShape3, kShape4})
        area(r, kFrameBlue);

    const QFont kai = titleFont();
    const QFont question = questionFont();
    const QFont random = randomFont();

    QJsonArray buttons;
    buttons.append(button(book, QStringLiteral("exit"), kBtnExit.translated(title), kai, boardText(kExitText)));
    int row = 0;
    for (const QuestionBinding& b : questions::questionTable()) {
        const QRect r(column.x(), column.y() + row * kQuestionButtonHeight, kQuestionButtonWidth,
                      kQuestionButtonHeight);
        buttons.append(button(book, QLatin1String(b.caption), r, question, QLatin1String(b.caption)));
        ++row;
    }
    buttons.append(button(book, QStringLiteral("RANDOM"), kBtnQall.translated(column), random,
                          boardText(kRandomText)));
    // The board's disabled button under the worksheet, greyed as the window shows it.
    buttons.append(button(book, QStringLiteral("Button15"), kButton15.translated(pane), random,
                          boardText(kRandomText), 0xA0A0A0));
    // For a panel without a keyboard: the ink buttons where the board has them, and one pitch
    // above them the page's full-screen button.
    const QPoint strip = base + kPanel4.topLeft();
    const QRect fullScreen = kBtnUndo.translated(0, kBtnUndo.y() - kBtnRedo.y());
    const struct {
        const char* id;
        const char16_t* text;
        QRect rect;
    } inkButtons[] = {{"fullscreen", kFullScreenText, fullScreen},
                      {"undo", kUndoText, kBtnUndo},
                      {"redo", kRedoText, kBtnRedo},
                      {"clear", kClearText, kBtnClear}};
    for (const auto& ib : inkButtons)
        buttons.append(button(book, QLatin1String(ib.id), ib.rect.translated(strip), question, boardText(ib.text)));

    QJsonArray swatches;
    for (const SwatchLayout& s : kSwatches)
        swatches.append(QJsonArray{pane.x() + s.pos.x(), pane.y() + s.pos.y(), kSwatchSize.width(),
                                   kSwatchSize.height(), hex(s.color)});

    const QRect titleRect = kTxtTitle.translated(title);
    QJsonObject titleJson = label(book, kai, boardText(kTitleText), titleRect.size(),
                                  false, kAqua);
    titleJson.insert(QStringLiteral("rect"), rect(titleRect));

    QFile logo(lesson::logoResource());
    logo.open(QIODevice::ReadOnly);
    // The logo stands in the question column, which cuts off what lies outside it.
    const QRect logoRect = kImgLogo.translated(column);
    return {{QStringLiteral("size"), QJsonArray{kWindowSize.width(), kWindowSize.height()}},
            {QStringLiteral("areas"), areas},
            {QStringLiteral("title"), titleJson},
            {QStringLiteral("buttons"), buttons},
            {QStringLiteral("sheet"), rect(QRect(pane, QSize(kImgWidth, kPaneImage.height())))},
            {QStringLiteral("imageHeight"), kImgHeight},
            {QStringLiteral("barHeight"), kSplitterHeight},
            {QStringLiteral("limits"), QJsonArray{kRevealMin, kRevealMax}},
            {QStringLiteral("snapReach"), worksheet::kStepSnapReach},
            {QStringLiteral("grip"),
             QJsonObject{{QStringLiteral("height"), worksheet::kBarGrip},
                         {QStringLiteral("shade"), hex(kGripShade)},
                         {QStringLiteral("dot"), hex(kGripDot)},
                         {QStringLiteral("dotSize"), kGripDotSize},
                         {QStringLiteral("dotPitch"), kGripDotPitch},
                         {QStringLiteral("dots"), QJsonArray{QJsonArray{kGripDotFirst.x(), kGripDotFirst.y()},
                                                             QJsonArray{kGripDotSecond.x(), kGripDotSecond.y()}}}}},
            {QStringLiteral("finalColor"), QJsonArray{pane.x() + kFinalColor.x(), pane.y() + kFinalColor.y(),
                                                      kFinalColor.width(), kFinalColor.height()}},
            {QStringLiteral("swatches"), swatches},
            {QStringLiteral("penColor"), hex(kFirstPenColor)},
            {QStringLiteral("penWidth"), kPenWidth},
            {QStringLiteral("logo"), QJsonObject{{QStringLiteral("rect"), rect(logoRect)},
                                                 {QStringLiteral("clip"), rect(kPanel1.translated(base))},
                                                 {QStringLiteral("href"), logoUrl},
                                                 {QStringLiteral("hint"), boardText(kLogoHint)},
                                                 {QStringLiteral("png"), QString::fromLatin1(logo.readAll().toBase64())}}}};
}

// The keys the page answers: the key table's entries whose action the page has, as a browser
// names the key. A key matched whatever its modifiers carries "any"; otherwise the modifiers
// it needs, each only when it needs it.
QJsonArray keysJson()
{
    QJsonArray keys;
    for (const lesson::KeyEntry& e : lesson::keyTable()) {
        const QString action = lesson::pageAction(e.action);
        if (action.isEmpty())
            continue;
        QJsonObject k{{QStringLiteral("key"), lesson::browserKey(e.key)}, {QStringLiteral("action"), action}};
        if (e.match != lesson::KeyMatch::Exact)
            k.insert(QStringLiteral("any"), true);
        if (e.match == lesson::KeyMatch::Exact) {
            if (e.modifiers & Qt::ControlModifier)
                k.insert(QStringLiteral("ctrl"), true);
            if (e.modifiers & Qt::ShiftModifier)
                k.insert(QStringLiteral("shift"), true);
            if (e.modifiers & Qt::AltModifier)
                k.insert(QStringLiteral("alt"), true);
        }
        keys.append(k);
    }
    return keys;
}

QByteArray resource(const char* name)
{
    QFile f(QStringLiteral(":/page/") + QLatin1String(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

}  // namespace

QByteArray lessonHtml(const std::vector<RenderedQuestion>& questions, const QString& logoAddress, const QString& command,
                      bool plan)
{
    GlyphBook book;
    const QJsonObject board = boardJson(book, lesson::logoHref(logoAddress));
    QJsonArray drawn;
    worksheet::FontMetrics metrics;
    for (const RenderedQuestion& q : questions)
        drawn.append(questionJson(q, book, metrics));
    QJsonObject data{{QStringLiteral("board"), board},
                           {QStringLiteral("questions"), drawn},
                           {QStringLiteral("shapes"), book.shapes()},
                           {QStringLiteral("glyphs"), book.glyphs()},
                           {QStringLiteral("glyphUnits"), book.glyphUnits()},
                           {QStringLiteral("keys"), keysJson()},
                           {QStringLiteral("command"), command}};
    if (plan)
        data.insert(QStringLiteral("plan"), true);

    QByteArray script;
    for (const char* module : {"draw.js", "steps.js", "pen.js", "questions.js", "keys.js", "lesson.js"})
        script += resource(module);
    const QByteArray style = resource("lesson.css");
    // Only this page's own script and style may run, and nothing may be fetched: a text that
    // somehow became markup could neither run nor reach the network.
    const QByteArray csp = "default-src 'none'; img-src data:; script-src " + lesson::cspHash(script) + "; style-src " +
                           lesson::cspHash(style) + "; base-uri 'none'; form-action 'none'";
    return lesson::fillTemplate(resource("lesson.html"), {{"@CSP@", csp},
                                                  {"@STYLE@", style},
                                                  {"@DATA@", lesson::scriptSafeJson(data)},
                                                  {"@SCRIPT@", script}});
}

}  // namespace render
