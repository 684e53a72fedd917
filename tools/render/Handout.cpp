// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/render/Handout.h"

#include "questions/QuestionBag.h"
#include "worksheet/Fonts.h"
#include "worksheet/RandomSource.h"
#include "worksheet/SheetPainter.h"
#include "worksheet/Worksheet.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace render {

using questions::QuestionBinding;
using worksheet::DrawOp;

// ---------------------------------------------------------------------------------------------
// Which questions

QString QuestionChoice::text() const
{
    if (random)
        return QStringLiteral("RANDOM");
    QStringList captions;
    for (const QuestionBinding* b : cycle)
        captions << QLatin1String(b->caption);
    return captions.join(QLatin1Char(','));
}

bool isQuestionList(const QString& value)
{
    return value == QLatin1String("RANDOM") || value.contains(QLatin1Char(','));
}

ChoiceResult parseQuestionChoice(const QString& value)
{
    const QString accepted = QStringLiteral("accepted: a caption Q01 to Q12, captions separated by commas, or RANDOM");
    if (value == QLatin1String("RANDOM")) {
        QuestionChoice choice;
        choice.random = true;
        return {choice, QString()};
    }
    QuestionChoice choice;
    for (const QString& item : value.split(QLatin1Char(','))) {
        const QString caption = item.trimmed();
        const QuestionBinding* binding = questions::findByCaption(caption);
        if (!binding)
            return {std::nullopt, QStringLiteral("bad --question '%1'; %2").arg(value, accepted)};
        if (!binding->pick)
            return {std::nullopt, QStringLiteral("question type %1 is not built yet; built: %2")
                                      .arg(caption, questions::builtCaptions())};
        choice.cycle.push_back(binding);
    }
    return {choice, QString()};
}

std::vector<const QuestionBinding*> handoutTypes(const QuestionChoice& choice, int count, std::uint32_t seed)
{
    std::vector<const QuestionBinding*> types;
    if (choice.random) {
        questions::QuestionBag bag;
        worksheet::SeededRandom random(bagSeed(seed));
        for (int i = 0; i < count; ++i)
            types.push_back(questions::findByHandler(bag.draw(random)));
    } else if (!choice.cycle.empty()) {
        for (int i = 0; i < count; ++i)
            types.push_back(choice.cycle[static_cast<std::size_t>(i) % choice.cycle.size()]);
    }
    return types;
}

std::vector<RenderedQuestion> drawHandoutQuestions(const QuestionChoice& choice, int count, std::uint32_t seed,
                                                   worksheet::TextMetrics& metrics)
{
    std::vector<RenderedQuestion> drawn;
    std::uint32_t questionSeed = seed;
    for (const QuestionBinding* binding : handoutTypes(choice, count, seed))
        drawn.push_back(renderQuestion(*binding, questionSeed++, metrics));
    return drawn;
}

QString handoutCommand(const QuestionChoice& choice, int count, std::uint32_t seed)
{
    return QStringLiteral("solverboard-render --handout --question %1 --count %2 --seed %3")
        .arg(choice.text())
        .arg(count)
        .arg(seed);
}

QString defaultHandoutName(std::uint32_t seed)
{
    return QStringLiteral("handout-%1.pdf").arg(seed);
}

// ---------------------------------------------------------------------------------------------
// The parts of a worksheet

namespace {

// The pixels an operation can mark. White fills only wipe the sheet, which is white on paper
// too, so they mark nothing.
QRect inkBox(const DrawOp& op)
{
    switch (op.kind) {
    case DrawOp::Kind::Fill:
        if (op.color == worksheet::kWhite)
            return {};
        return QRect(QPoint(op.a, op.b), QPoint(op.c - 1, op.d - 1));
    case DrawOp::Kind::Text:
        return QRect(op.a, op.b, op.w, op.h);
    case DrawOp::Kind::Line: {
        const int grow = (op.width + 1) / 2;
        return QRect(QPoint(std::min(op.a, op.c), std::min(op.b, op.d)),
                     QPoint(std::max(op.a, op.c), std::max(op.b, op.d)))
            .adjusted(-grow, -grow, grow, grow);
    }
    }
    return {};
}

// The extent of what the operations mark inside `band`.
QRect extentIn(const std::vector<DrawOp>& ops, const QRect& band)
{
    QRect extent;
    for (const DrawOp& op : ops)
        extent |= inkBox(op) & band;
    return extent;
}

const QRect kSheet(0, 0, worksheet::kImageWidth, worksheet::kImageHeight);

}  // namespace

int headingBottom(const RenderedQuestion& q)
{
    int bottom = 0;
    for (const DrawOp& op : q.ops)
        if (op.kind == DrawOp::Kind::Text && op.font == worksheet::kHeadingFace)
            bottom = std::max(bottom, op.b + op.h);
    return bottom;
}

QRect questionRegion(const RenderedQuestion& q)
{
    const int top = headingBottom(q);
    const int shown = std::min(q.revealHeight, worksheet::kImageHeight);
    if (shown <= top)
        return {};
    return extentIn(q.ops, QRect(0, top, worksheet::kImageWidth, shown - top));
}

QRect answerRegion(const RenderedQuestion& q)
{
    const int top = headingBottom(q);
    return extentIn(q.ops, kSheet & QRect(0, top, worksheet::kImageWidth, worksheet::kImageHeight - top));
}

// ---------------------------------------------------------------------------------------------
// Layout, in points on an A4 portrait page

namespace {

constexpr qreal kMm = 72.0 / 25.4;
const QSizeF kPage = QPageSize(QPageSize::A4).sizePoints();  // the PDF's media box, 595 x 842
constexpr qreal kMarginX = 16 * kMm;
constexpr qreal kMarginTop = 13 * kMm;
constexpr qreal kMarginBottom = 11 * kMm;
const qreal kContentWidth = kPage.width() - 2 * kMarginX;
constexpr qreal kGutter = 20;
const qreal kColumnWidth = (kContentWidth - kGutter) / 2;
constexpr qreal kLabelWidth = 26;  // "100." in bold; "1000." is set smaller

// A worksheet pixel is 0.75 pt on screen (96 to the inch). Questions print at two thirds of
// that, their 24 pt rows as 16 pt; answers, denser, at 60 %, rows as about 14 pt and notes as
// about 7 pt (a wide solution a little smaller, to fit its column).
constexpr qreal kQuestionScale = 0.5;
constexpr qreal kAnswerScale = 0.45;

// The heading of a question page: the title, the line for name, class and seat number, a rule.
constexpr qreal kTitleBaseline = 18;
constexpr qreal kNameBaseline = 46;
constexpr qreal kQuestionHeadingRule = 56;
// The heading of an answer page: the title and a rule.
constexpr qreal kAnswerHeadingRule = 28;
constexpr qreal kBelowHeading = 12;

constexpr qreal kFooterRuleAbove = 18;  // from the bottom margin up to the footer's rule
const qreal kFooterRule = kPage.height() - kMarginBottom - kFooterRuleAbove;
const qreal kBodyBottom = kFooterRule - 8;

constexpr int kQuestionRows = 4;
constexpr qreal kQuestionTopPad = 10;
constexpr qreal kAnswerGap = 18;

// The baseline of the equation's first "=" within `region`, in worksheet pixels, or the
// region's middle: the number beside a question stands on the same line as its equals sign,
// which for a stacked fraction is the middle line.
qreal anchorBaseline(const RenderedQuestion& q, const QRect& region)
{
    for (const DrawOp& op : q.ops)
        if (op.kind == DrawOp::Kind::Text && op.text == QLatin1String("=") &&
            region.contains(QRect(op.a, op.b, op.w, op.h)))
            return op.b + QFontMetrics(worksheet::worksheetFont(op.font, op.size)).ascent();
    return region.center().y() + 0.5;
}

qreal fitScale(const QRect& region, qreal width, qreal height, qreal preferred)
{
    if (region.isEmpty())
        return preferred;
    return std::min({preferred, width / region.width(), height / region.height()});
}

Placement place(int number, int page, const RenderedQuestion& q, const QRect& region, QPointF columnTop,
                qreal width, qreal height, qreal preferredScale)
{
    Placement p;
    p.number = number;
    p.page = page;
    p.region = region;
    p.scale = fitScale(region, width - kLabelWidth, height, preferredScale);
    const QPointF at(columnTop.x() + kLabelWidth, columnTop.y());
    p.rect = QRectF(at, QSizeF(region.width() * p.scale, region.height() * p.scale));
    p.label = QPointF(columnTop.x(), at.y() + (anchorBaseline(q, region) - region.top()) * p.scale);
    return p;
}

}  // namespace

namespace {

// The questions numbered first .. first + 1 (or first alone at the end) side by side, each at
// the top of its column, their numbers on one baseline. Returns the row's height.
// `sheets`, where given, names each item's question number and sheet (an answer's further
// sheet is an item of its own); otherwise item i is question i + 1's first sheet.
qreal placeRow(std::vector<Placement>& out, const std::vector<RenderedQuestion>& questions, int first, int page,
               qreal top, qreal maxHeight, qreal scale, QRect (*region)(const RenderedQuestion&),
               const std::vector<std::pair<int, int>>* sheets = nullptr)
{
    const int inRow = std::min(2, static_cast<int>(questions.size()) - first);
    std::vector<Placement> row;
    qreal above = 0;  // from the top of the row to the numbers' baseline
    for (int k = 0; k < inRow; ++k) {
        const auto i = static_cast<std::size_t>(first + k);
        const auto& q = questions[i];
        row.push_back(place(sheets ? (*sheets)[i].first : first + k + 1, page, q, region(q),
                            QPointF(kMarginX + k * (kColumnWidth + kGutter), top), kColumnWidth, maxHeight, scale));
        row.back().sheet = sheets ? (*sheets)[i].second : 0;
        above = std::max(above, row.back().label.y() - top);
    }
    qreal height = 0;
    for (Placement& pl : row) {
        const qreal shift = top + above - pl.label.y();
        pl.rect.translate(0, shift);
        pl.label += QPointF(0, shift);
        height = std::max(height, pl.rect.bottom() - top);
        out.push_back(pl);
    }
    return height;
}

}  // namespace

HandoutLayout layoutHandout(const std::vector<RenderedQuestion>& questions)
{
    HandoutLayout layout;
    const int n = static_cast<int>(questions.size());

    // Questions: two columns of four slots a page, each slot the question and room to work.
    const qreal questionTop = kMarginTop + kQuestionHeadingRule + kBelowHeading;
    const qreal slot = (kBodyBottom - questionTop) / kQuestionRows;
    const int perPage = 2 * kQuestionRows;
    for (int i = 0; i < n; i += 2) {
        const int cell = i % perPage;
        placeRow(layout.questions, questions, i, i / perPage, questionTop + (cell / 2) * slot + kQuestionTopPad,
                 slot / 2, kQuestionScale, &questionRegion);
    }
    layout.questionPages = (n + perPage - 1) / perPage;

    // Answers: two to a row, each row as tall as its taller solution, rows flowing over pages;
    // a solution on further sheets has each of them after its first, under the same number.
    std::vector<RenderedQuestion> answers;
    std::vector<std::pair<int, int>> sheets;
    for (int i = 0; i < n; ++i) {
        const RenderedQuestion& q = questions[static_cast<std::size_t>(i)];
        answers.push_back(q);
        sheets.emplace_back(i + 1, 0);
        for (std::size_t k = 0; k < q.continued.size(); ++k) {
            RenderedQuestion further = q;
            further.ops = q.continued[k].ops;
            further.revealHeight = q.continued[k].revealHeight;
            further.steps = q.continued[k].steps;
            answers.push_back(std::move(further));
            sheets.emplace_back(i + 1, static_cast<int>(k) + 1);
        }
    }
    const qreal answerTop = kMarginTop + kAnswerHeadingRule + kBelowHeading;
    int page = layout.questionPages;
    qreal y = answerTop;
    for (int i = 0; i < static_cast<int>(answers.size()); i += 2) {
        std::vector<Placement> row;
        qreal height =
            placeRow(row, answers, i, page, y, kBodyBottom - answerTop, kAnswerScale, &answerRegion, &sheets);
        if (y > answerTop && y + height > kBodyBottom) {
            ++page;
            y = answerTop;
            row.clear();
            height = placeRow(row, answers, i, page, y, kBodyBottom - answerTop, kAnswerScale, &answerRegion, &sheets);
        }
        layout.answers.insert(layout.answers.end(), row.begin(), row.end());
        y += height + kAnswerGap;
    }
    layout.pageCount = n == 0 ? 0 : page + 1;
    return layout;
}

// ---------------------------------------------------------------------------------------------
// Painting

namespace {

const QColor kRuleGrey(0x99, 0x99, 0x99);
const QColor kGuideGrey(0xcc, 0xcc, 0xcc);
const QColor kCaptionGrey(0x66, 0x66, 0x66);

// The painter works in points; a font's point size is turned into the device's dots, so it is
// given here in the ratio that makes `points` come out as points on the page.
class PageFonts {
public:
    explicit PageFonts(int dpi) : dpi_(dpi) {}
    QFont font(const QString& family, qreal points, bool bold = false) const
    {
        QFont f(family);
        f.setPointSizeF(points * 72.0 / dpi_);
        f.setBold(bold);
        f.setKerning(false);
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    }

private:
    int dpi_;
};

class HandoutPainter {
public:
    HandoutPainter(QPainter& painter, int dpi, const std::vector<RenderedQuestion>& questions,
                   const HandoutLayout& layout, const QString& command)
        : p_(painter), fonts_(dpi), questions_(questions), layout_(layout), command_(command)
    {
    }

    void paintPage(int page)
    {
        const bool questionPage = page < layout_.questionPages;
        if (questionPage)
            questionHeading();
        else
            answerHeading();
        if (questionPage)
            slotGuides(page);
        for (const Placement& pl : questionPage ? layout_.questions : layout_.answers)
            if (pl.page == page)
                item(pl, !questionPage);
        footer(page);
    }

private:
    void text(const QFont& font, const QColor& color, QPointF baseline, const QString& s)
    {
        p_.setFont(font);
        p_.setPen(color);
        p_.drawText(baseline, s);
    }

    // Measured for the PDF device: the sizes only come out right in its resolution.
    qreal width(const QFont& font, const QString& s) const
    {
        return QFontMetricsF(font, p_.device()).horizontalAdvance(s);
    }

    void rule(qreal y, const QColor& color, qreal width = 0.6)
    {
        p_.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        p_.drawLine(QPointF(kMarginX, y), QPointF(kMarginX + kContentWidth, y));
    }

    void title(const QString& s)
    {
        const QFont f = fonts_.font(worksheet::kHeadingFace, 17);
        text(f, Qt::black, QPointF(kMarginX + (kContentWidth - width(f, s)) / 2, kMarginTop + kTitleBaseline), s);
    }

    // 姓名 ________   班級 ______   座號 ____, right-aligned under the title.
    void nameLine()
    {
        const QFont f = fonts_.font(worksheet::kHeadingFace, 12);
        const struct {
            const char* label;
            qreal blank;
        } fields[] = {{"姓名：", 150}, {"班級：", 80}, {"座號：", 50}};
        constexpr qreal kBetween = 18;
        qreal total = 0;
        for (const auto& fd : fields)
            total += width(f, QString::fromUtf8(fd.label)) + fd.blank;
        total += kBetween * 2;
        qreal x = kMarginX + kContentWidth - total;
        const qreal y = kMarginTop + kNameBaseline;
        for (const auto& fd : fields) {
            const QString label = QString::fromUtf8(fd.label);
            text(f, Qt::black, QPointF(x, y), label);
            x += width(f, label);
            p_.setPen(QPen(Qt::black, 0.6));
            p_.drawLine(QPointF(x, y + 2), QPointF(x + fd.blank, y + 2));
            x += fd.blank + kBetween;
        }
    }

    void questionHeading()
    {
        title(kQuestionPagesTitle);
        nameLine();
        rule(kMarginTop + kQuestionHeadingRule, Qt::black, 0.8);
    }

    void answerHeading()
    {
        title(kAnswerPagesTitle);
        rule(kMarginTop + kAnswerHeadingRule, Qt::black, 0.8);
    }

    // Faint lines between the slots, so that each question's room to work is plain to see.
    void slotGuides(int page)
    {
        const qreal top = kMarginTop + kQuestionHeadingRule + kBelowHeading;
        const qreal slot = (kBodyBottom - top) / kQuestionRows;
        int used = 0;
        for (const Placement& pl : layout_.questions)
            used += pl.page == page;
        const int rows = (used + 1) / 2;
        p_.setPen(QPen(kGuideGrey, 0.5));
        for (int r = 1; r < rows; ++r)
            p_.drawLine(QPointF(kMarginX, top + r * slot), QPointF(kMarginX + kContentWidth, top + r * slot));
        const qreal middle = kMarginX + kColumnWidth + kGutter / 2;
        if (used > 1)
            p_.drawLine(QPointF(middle, top), QPointF(middle, top + rows * slot - 6));
    }

    void item(const Placement& pl, bool withCaption)
    {
        const RenderedQuestion& q = questions_[static_cast<std::size_t>(pl.number - 1)];
        const QString number = QString::number(pl.number) + QLatin1Char('.');
        QFont numberFont = fonts_.font(worksheet::kTextFace, 13, true);
        const qreal natural = width(numberFont, number);
        if (natural > kLabelWidth - 3)  // "1000." only
            numberFont = fonts_.font(worksheet::kTextFace, 13 * (kLabelWidth - 3) / natural, true);
        text(numberFont, Qt::black, pl.label, number);
        if (withCaption)
            text(fonts_.font(worksheet::kTextFace, 7), kCaptionGrey, pl.label + QPointF(0, 10),
                 pl.sheet > 0 ? q.caption + QStringLiteral("（續）") : q.caption);

        if (pl.region.isEmpty())
            return;
        p_.save();
        p_.translate(pl.rect.topLeft());
        p_.scale(pl.scale, pl.scale);
        p_.translate(-pl.region.topLeft());
        p_.setClipRect(pl.region);
        // Only what shows goes into the PDF: a clipped-away text would still be there to select
        // and copy, and the answers must not hide under the questions.
        worksheet::OpPainter ops(p_);
        for (const DrawOp& op : pl.sheet > 0 ? q.continued[static_cast<std::size_t>(pl.sheet - 1)].ops : q.ops)
            if (op.kind == DrawOp::Kind::Fill || inkBox(op).intersects(pl.region))
                ops.paint(op);
        p_.restore();
    }

    void footer(int page)
    {
        rule(kFooterRule, kRuleGrey, 0.5);
        const qreal baseline = kFooterRule + 12;
        const QString number = QStringLiteral("第 %1 頁，共 %2 頁").arg(page + 1).arg(layout_.pageCount);
        const QFont numberFont = fonts_.font(worksheet::kTextFace, 8.5);
        const qreal numberWidth = width(numberFont, number);
        text(numberFont, Qt::black, QPointF(kMarginX + kContentWidth - numberWidth, baseline), number);

        // The command in one line, made smaller when it is long; a very long list of captions
        // wraps rather than being cut.
        const qreal room = kContentWidth - numberWidth - 16;
        qreal size = 7.5;
        QFont f = fonts_.font(QStringLiteral("Liberation Mono"), size);
        const qreal natural = width(f, command_);
        if (natural > room)
            size = std::max(5.0, size * room / natural);
        f = fonts_.font(QStringLiteral("Liberation Mono"), size);
        p_.setFont(f);
        p_.setPen(kCaptionGrey);
        if (width(f, command_) <= room) {
            p_.drawText(QPointF(kMarginX, baseline), command_);
        } else {
            const QRectF box(kMarginX, kFooterRule + 3, room, kPage.height() - kFooterRule - 6);
            p_.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, command_);
        }
    }

    QPainter& p_;
    PageFonts fonts_;
    const std::vector<RenderedQuestion>& questions_;
    const HandoutLayout& layout_;
    QString command_;
};

}  // namespace

bool writeHandout(QIODevice& device, const std::vector<RenderedQuestion>& questions, const QString& command)
{
    worksheet::installFontStandIns();
    const HandoutLayout layout = layoutHandout(questions);

    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("solverboard-render"));
    writer.setTitle(kHandoutTitle);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const int dpi = writer.resolution();

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.scale(dpi / 72.0, dpi / 72.0);
    HandoutPainter pages(painter, dpi, questions, layout, command);
    for (int page = 0; page < std::max(1, layout.pageCount); ++page) {
        if (page > 0)
            writer.newPage();
        pages.paintPage(page);
    }
    return painter.end();
}

}  // namespace render
