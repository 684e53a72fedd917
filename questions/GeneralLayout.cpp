// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/GeneralLayout.h"

#include "questions/VerifyLayout.h"
#include "questions/algebra/Plan.h"
#include "worksheet/Worksheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace questions {

using namespace worksheet;

namespace {

// Offsets within a row, in units of the row's size: a fraction row's text line lies 0.75 units
// under its numerators (a little higher than the fraction types' numbers, since a numerator here
// may hold a letter that reaches below the line), the bar and the denominators 0.75 units under
// the text line's top. The denominators are drawn before the numerators, whose cells they touch.
constexpr double kNumeratorRise = 0.75;
constexpr double kBarDrop = 0.75;
constexpr double kCellHeight = 1.55;  // a full-size cell, Times New Roman
// Blank between two rows: a roomy gap where the solution fits with it, else a narrow one.
constexpr double kRowGaps[] = {1.0, 0.35};
// Blank between the lines of a row too wide for one.
constexpr double kLineGap = 0.3;
constexpr int kSheetBottom = kImageHeight - 4;
constexpr int kSheetRight = kImageWidth - 4;
constexpr int kFirstRowTop = 3 * fSize;
constexpr int kQuestionSize = fSize;
// What the back row of a classroom still reads: rows never smaller than kRowSizes' last, the
// notes and the small digits beside struck numbers never smaller than kNoteSize, strokes that
// strike a number at least kStrokeWidth wide.
constexpr int kRowSizes[] = {fSize, fSize - 2, kMinRowSize};
constexpr int kNoteSize = kMinNoteSize;
constexpr int kStrokeWidth = 2;
// Where a note's cell stands within its row's text line, in units of the row's size: its
// middle on the line's middle.
double noteDrop(int rowSize) { return (kCellHeight * rowSize - kCellHeight * kNoteSize) / 2.0 / rowSize; }

int units(int size, double k) { return static_cast<int>(std::lround(size * k)); }

// The row's text with a true minus sign: the rows write "-" in the reader's syntax, which the
// record keeps, but the board shows U+2212, as wide as "+".
QString shown(const std::string& s) { return QString::fromStdString(s).replace(QLatin1Char('-'), QChar(0x2212)); }

const QString kMinus = QString(QChar(0x2212));
const QString kSpacedMinus = QStringLiteral(" ") + kMinus + QStringLiteral(" ");
const QString kSpacedPlus = QStringLiteral(" + ");

// The sign before term i of a sum drawn from term `from`: a leading minus on the first term, a
// spaced sign between terms, and at the start of a line that continues a row its sign and a
// space ("+ 12", "− 3").
QString signBefore(const Expr& sum, std::size_t i, std::size_t from)
{
    const bool minus = sum.signs[i] < 0;
    if (i == 0)
        return minus ? kMinus : QString();
    if (i == from)
        return (minus ? kMinus : QStringLiteral("+")) + QLatin1Char(' ');
    return minus ? kSpacedMinus : kSpacedPlus;
}

bool anyStacked(const Expr& e) { return anyNode(e, drawnStacked); }

// A small note or digit in `color`, at the notes' size.
void smallNote(Canvas& canvas, int x, int y, const QString& text, TColor color)
{
    canvas.setFontSize(kNoteSize);
    canvas.setFontColor(color);
    canvas.textOut(x, y, text);
}

// A stroke through a struck number, wide enough to be seen from the back of the room.
void strike(Canvas& canvas, int x, int w, int y1, int y2, TColor color)
{
    canvas.setPenColor(color);
    canvas.setPenWidth(kStrokeWidth);
    canvas.moveTo(x, y1);
    canvas.lineTo(x + w, y2);
}

// Draws (or, with draw false, only measures) an expression whose text line's cell top is at y,
// starting at x, in the current face at `size`. Returns its width.
class ExprPainter {
public:
    ExprPainter(Canvas& canvas, const QString& v, int size, bool draw) : c_(canvas), v_(v), size_(size), draw_(draw) {}

    int text(int x, int y, const QString& s)
    {
        c_.setFontSize(size_);
        c_.setFontColor(kBlack);
        if (draw_)
            c_.textOut(x, y, s);
        return c_.textWidth(s);
    }

    int stacked(int x, int y, const Expr* top, const QString* topText, const Expr* bottom, const QString* bottomText)
    {
        const int pad = size_ / 8;
        const int wt = top ? ExprPainter(c_, v_, size_, false).expr(0, 0, *top, true) : width(*topText);
        const int wb = bottom ? ExprPainter(c_, v_, size_, false).expr(0, 0, *bottom, true) : width(*bottomText);
        const int W = std::max(wt, wb) + 2 * pad;
        if (draw_) {
            const int topY = y - units(size_, kNumeratorRise);
            const int barY = y + units(size_, kBarDrop);
            if (bottom)
                expr(x + (W - wb) / 2, barY, *bottom, true);
            else
                text(x + (W - wb) / 2, barY, *bottomText);
            if (top)
                expr(x + (W - wt) / 2, topY, *top, true);
            else
                text(x + (W - wt) / 2, topY, *topText);
            c_.setPenColor(kBlack);
            c_.setPenWidth(1);
            bar(c_, x, x + W, barY);
        }
        return W;
    }

    int width(const QString& s)
    {
        c_.setFontSize(size_);
        return c_.textWidth(s);
    }

    // The terms [from, to) of a sum, the first of them as the start of a line.
    int terms(int x, int y, const Expr& e, std::size_t from, std::size_t to)
    {
        int w = 0;
        for (std::size_t i = from; i < to; ++i) {
            w += text(x + w, y, signBefore(e, i, from));
            w += expr(x + w, y, e.items[i]);
        }
        if (e.items.empty())
            w += text(x, y, QStringLiteral("0"));
        return w;
    }

    // `bare`: a bracket stacked as a numerator loses its brackets.
    int expr(int x, int y, const Expr& e, bool bare = false)
    {
        switch (e.kind) {
        case Expr::Kind::Number:
            if (e.mixed) {
                // As the textbook prints it: the whole part, then its proper fraction stacked.
                const std::int64_t whole = e.value.num() / e.value.den();
                const Rational part = e.value - Rational(whole);
                const QString n = QString::number(part.num());
                const QString d = QString::number(part.den());
                const int w = text(x, y, QString::number(whole));
                return w + stacked(x + w, y, nullptr, &n, nullptr, &d);
            }
            if (drawnStacked(e)) {
                const QString n = shown(std::to_string(e.value.num()));
                const QString d = shown(std::to_string(e.value.den()));
                return stacked(x, y, nullptr, &n, nullptr, &d);
            }
            return text(x, y, shown(numberText(e)));
        case Expr::Kind::Letter: return text(x, y, v_);
        case Expr::Kind::Group: {
            if (bare)
                return expr(x, y, e.items[0]);
            int w = text(x, y, QString::fromLatin1(openingText(e.bracket)));
            w += expr(x + w, y, e.items[0]);
            w += text(x + w, y, QString::fromLatin1(closingText(e.bracket)));
            return w;
        }
        case Expr::Kind::Sum: return terms(x, y, e, 0, e.items.size());
        case Expr::Kind::Product: {
            int w = 0;
            for (std::size_t i = 0; i < e.items.size(); ++i) {
                const Expr& f = e.items[i];
                if (i > 0) {
                    const Expr& before = e.items[i - 1];
                    const bool digitNext = f.kind == Expr::Kind::Number && (!drawnStacked(f) || f.mixed);
                    if (digitNext || (before.kind == Expr::Kind::Letter && f.kind != Expr::Kind::Group) ||
                        (drawnStacked(before) && drawnStacked(f)))
                        w += text(x + w, y, QStringLiteral(" × "));
                    else if (drawnStacked(before))
                        w += size_ / 4;
                }
                w += expr(x + w, y, f);
            }
            return w;
        }
        case Expr::Kind::Fraction:
            return stacked(x, y, &e.items[0], nullptr, &e.items[1], nullptr);
        }
        return 0;
    }

private:
    Canvas& c_;
    QString v_;
    int size_;
    bool draw_;
};

// What a row shows: an equation as it stands, the equation before a clearing step with every
// term times the multiplier (where denominators cancel), or the division by the coefficient.
enum class RowForm { Plain, Multiply, Divide };

struct Row {
    const Equation* eq = nullptr;
    QString note;   // the step's note beside the row, empty for the question and the rows it leads
    int size = fSize;
    RowForm form = RowForm::Plain;
    const PlanStep* step = nullptr;  // Multiply, Divide
    Rational a, b;                   // Divide: a x = b
    int wLeft = 0, wRight = 0;
    // A row too wide for the sheet goes on under its right side: the right side's terms that
    // start a further line, textbook fashion ("= 4x + 7 − 6x" then "+ 12 − 3" under the "4x").
    std::vector<std::size_t> breaks;
    // A note that has no room beside the row stands on a line of its own under the right side.
    bool noteBelow = false;
};

// Room above a division row's numerators for the small 1 over the struck coefficient, and under
// a multiplied row's denominators for the small 1 beside each struck one.
constexpr double kDivideTop = 0.6;
constexpr double kMultiplyBottom = 0.4;

Row makeRow(const Equation* eq, const QString& note, int size, RowForm form = RowForm::Plain,
            const PlanStep* step = nullptr)
{
    Row r;
    r.eq = eq;
    r.note = note;
    r.size = size;
    r.form = form;
    r.step = step;
    return r;
}

// How many pieces a row's side breaks into at most: its terms, or one for a division.
std::size_t pieceCount(const Row& r, bool left)
{
    if (r.form == RowForm::Divide)
        return 1;
    return std::max<std::size_t>((left ? r.eq->left : r.eq->right).items.size(), 1);
}

// The right side's pieces [from, to) on line `line` of a row.
std::pair<std::size_t, std::size_t> lineRange(const Row& r, std::size_t line)
{
    const std::size_t from = line == 0 ? 0 : r.breaks[line - 1];
    const std::size_t to = line < r.breaks.size() ? r.breaks[line] : pieceCount(r, false);
    return {from, to};
}

// Whether a line of a row holds a stacked fraction: the first line holds the left side too.
bool lineStacked(const Row& r, std::size_t line)
{
    if (r.form == RowForm::Divide || (line == 0 && anyStacked(r.eq->left)))
        return true;
    const auto [from, to] = lineRange(r, line);
    for (std::size_t i = from; i < to && i < r.eq->right.items.size(); ++i)
        if (anyStacked(r.eq->right.items[i]))
            return true;
    return false;
}

// The height of one line of a row.
int lineHeight(const Row& r, std::size_t line)
{
    int h = lineStacked(r, line) ? units(r.size, kNumeratorRise + kBarDrop + kCellHeight) : units(r.size, kCellHeight);
    if (r.form == RowForm::Divide)
        h += units(r.size, kDivideTop);
    if (r.form == RowForm::Multiply)
        h += units(r.size, kMultiplyBottom);
    return h;
}

constexpr double kNoteBelowGap = 0.1;

// The top of a row's line from the row's top; for the line after the last, the height of all
// its lines (without a note under them).
int lineTop(const Row& r, std::size_t line)
{
    int y = 0;
    for (std::size_t k = 0; k < line; ++k)
        y += lineHeight(r, k) + units(r.size, kLineGap);
    return line == 0 ? 0 : y - units(r.size, kLineGap);
}

int linesHeight(const Row& r) { return lineTop(r, r.breaks.size() + 1); }

int rowHeight(const Row& r)
{
    return linesHeight(r) + (r.noteBelow ? units(r.size, kNoteBelowGap) + units(kNoteSize, kCellHeight) : 0);
}

// The stacked fraction a term is written over: the term itself, or a coefficient before the
// letter or a bracket.
const Expr* termFraction(const Expr& term)
{
    if (term.kind == Expr::Kind::Fraction)
        return &term;
    if (term.kind == Expr::Kind::Product && !term.items.empty() && term.items[0].kind == Expr::Kind::Fraction)
        return &term.items[0];
    return nullptr;
}

// The terms [from, to) of a side with every term times the multiplier, "6 × (x + 1)/2", each
// denominator that cancels struck in red with a small red 1 beside it and the multiplier struck
// with what is left of it above it in blue:
//
//    3    x + 1
//    6̸ × -----  =  ...
//          2̸ 1
int multipliedSide(Canvas& canvas, const QString& v, int size, bool draw, int x, int y, const Expr& side, int sideIndex,
                   const PlanStep& step, std::size_t from, std::size_t to)
{
    ExprPainter p(canvas, v, size, draw);
    const QString m = shown(step.factor.text());
    int w = 0;
    for (std::size_t i = from; i < to; ++i) {
        w += p.text(x + w, y, signBefore(side, i, from));
        const Cancel* cancel = nullptr;
        for (const Cancel& c : step.cancels)
            if (c.side == sideIndex && c.term == static_cast<int>(i))
                cancel = &c;
        const int mX = x + w;
        const int wM = p.text(mX, y, m);
        w += wM;
        w += p.text(x + w, y, QStringLiteral(" × "));
        const int termX = x + w;
        const Expr& term = side.items[i];
        w += p.expr(termX, y, term);
        const Expr* f = termFraction(term);
        if (draw && cancel && f) {
            ExprPainter measure(canvas, v, size, false);
            const int wt = measure.expr(0, 0, f->items[0], true);
            const int wb = measure.expr(0, 0, f->items[1], true);
            const int W = std::max(wt, wb) + 2 * (size / 8);
            const int barY = y + units(size, kBarDrop);
            strike(canvas, termX + (W - wb) / 2, wb, barY + units(size, 0.1), barY + units(size, 1.3), kRed);
            smallNote(canvas, termX + (W + wb) / 2 + size / 8, barY + units(size, 0.85), QStringLiteral("1"), kRed);
            strike(canvas, mX, wM, y + units(size, 0.1), y + units(size, 1.35), kRed);
            smallNote(canvas, mX - size / 6, y - units(size, 0.72), shown(cancel->quotient.text()), kBlue);
        }
    }
    return w;
}

// The division by the coefficient, both sides over a, the coefficient and a struck on the left
// with a small 1 beside each:
//
//    1
//    5̸x      22
//    --  =  --
//    5̸ 1      5
int dividedSide(Canvas& canvas, const QString& v, int size, bool draw, int x, int y, const Row& r, bool left)
{
    ExprPainter p(canvas, v, size, draw);
    const QString a = shown(r.a.text());
    if (!left) {
        // b is whole: the rows before a division have no denominators left.
        const QString bText = shown(r.b.text());
        return p.stacked(x, y, nullptr, &bText, nullptr, &a);
    }
    const QString top = a + v;
    const int wTop = p.width(top);
    const int wA = p.width(a);
    const int wBottom = p.width(a);
    const int W = std::max(wTop, wBottom) + 2 * (size / 8);
    p.stacked(x, y, nullptr, &top, nullptr, &a);
    if (draw) {
        const int topX = x + (W - wTop) / 2;
        const int topY = y - units(size, kNumeratorRise);
        const int barY = y + units(size, kBarDrop);
        strike(canvas, topX, wA, topY + units(size, 0.1), topY + units(size, 1.35), kBlue);
        canvas.setFontSize(kNoteSize);
        const int wOne = canvas.textWidth(QStringLiteral("1"));
        smallNote(canvas, topX - size / 6 - wOne, topY - units(size, 0.6), QStringLiteral("1"), kBlue);
        const int bottomX = x + (W - wBottom) / 2;
        strike(canvas, bottomX, wBottom, barY + units(size, 0.1), barY + units(size, 1.3), kBlue);
        smallNote(canvas, bottomX + wBottom + size / 8, barY + units(size, 0.85), QStringLiteral("1"), kBlue);
    }
    return W;
}

// The terms [from, to) of one side of a row (a division's side is one piece, its whole side).
int sideWidth(Canvas& canvas, const QString& v, const Row& r, bool left, bool draw, int x, int y, std::size_t from,
              std::size_t to)
{
    const Expr& side = left ? r.eq->left : r.eq->right;
    switch (r.form) {
    case RowForm::Multiply: return multipliedSide(canvas, v, r.size, draw, x, y, side, left ? 0 : 1, *r.step, from, to);
    case RowForm::Divide: return dividedSide(canvas, v, r.size, draw, x, y, r, left);
    case RowForm::Plain: break;
    }
    return ExprPainter(canvas, v, r.size, draw).terms(x, y, side, from, to);
}

int wholeSide(Canvas& canvas, const QString& v, const Row& r, bool left, bool draw, int x, int y)
{
    return sideWidth(canvas, v, r, left, draw, x, y, 0, pieceCount(r, left));
}

// A row as the record writes it, in the reader's syntax: a multiplied row "6 × (x + 1)/2 = 6 ×
// (x - 1)/3", a division "5x/5 = 22/5", any other row its equation.
std::string rowText(const Row& r, const std::string& v)
{
    if (r.form == RowForm::Plain)
        return equationText(*r.eq, v);
    if (r.form == RowForm::Divide) {
        const std::string a = r.a.text();
        return a + v + '/' + a + " = " + r.b.text() + '/' + a;
    }
    const std::string m = r.step->factor.text();
    const auto side = [&](const Expr& e) {
        std::string out;
        for (std::size_t i = 0; i < e.items.size(); ++i) {
            if (i == 0 && e.signs[i] < 0)
                out += '-';
            else if (i > 0)
                out += e.signs[i] < 0 ? " - " : " + ";
            out += m + " × " + exprText(e.items[i], v);
        }
        return out;
    };
    return side(r.eq->left) + " = " + side(r.eq->right);
}

struct Layout {
    std::vector<Row> rows;
    std::vector<std::size_t> sheetStarts{0};  // the first row of each sheet
    int E = 0;
    double gap = kRowGaps[0];
    bool fitsWidth = true;  // every line and note within the sheet's width
    int closingHeight = 0;  // the closing sentence under the last row, on the last row's sheet
    int checkHeight = 0;    // the 驗算 under it, or at the top of a sheet of its own
    bool checkAlone = false;  // the last sheet holds the 驗算 and no row
    std::optional<Verification> check;  // the 驗算 the chosen layout draws

    int sheets() const { return static_cast<int>(sheetStarts.size()); }
    // The sheet that holds the answer's row and its closing sentence.
    int answerSheet() const { return sheets() - (checkAlone ? 2 : 1); }
    std::size_t sheetEnd(int sheet) const
    {
        return sheet + 1 < sheets() ? sheetStarts[static_cast<std::size_t>(sheet) + 1] : rows.size();
    }
};

// The widths of a row's pieces, measured once for each row form and size while the sizes are
// tried: the left side whole, and the right side term by term, each as it is drawn between two
// terms and as it starts a line.
struct RowMeasure {
    int left = 0;
    std::vector<int> between;
    std::vector<int> starting;
};

class RowWidths {
public:
    const RowMeasure& measure(Canvas& canvas, const QString& v, Row& r)
    {
        const auto key = std::make_tuple(r.eq, static_cast<int>(r.form), r.size);
        auto it = known_.find(key);
        if (it == known_.end()) {
            RowMeasure m;
            m.left = wholeSide(canvas, v, r, true, false, 0, 0);
            const std::size_t n = pieceCount(r, false);
            ExprPainter signs(canvas, v, r.size, false);
            const Expr& side = r.eq->right;
            for (std::size_t i = 0; i < n; ++i) {
                // A side's width is the sum of its pieces' widths, each with the sign before it:
                // between two terms a piece has the spaced sign in place of the one that starts
                // a line.
                const int starting = sideWidth(canvas, v, r, false, false, 0, 0, i, i + 1);
                m.starting.push_back(starting);
                m.between.push_back(i == 0 ? starting
                                           : starting - signs.width(signBefore(side, i, i)) +
                                                 signs.width(signBefore(side, i, 0)));
            }
            it = known_.emplace(key, std::move(m)).first;
        }
        r.wLeft = it->second.left;
        r.wRight = 0;
        for (const int w : it->second.between)
            r.wRight += w;
        return it->second;
    }

private:
    std::map<std::tuple<const Equation*, int, int>, RowMeasure> known_;
};

int noteWidth(Canvas& canvas, const Row& r)
{
    if (r.note.isEmpty())
        return 0;
    canvas.setFontFace(kTextFace);
    canvas.setFontSize(kNoteSize);
    return r.size + canvas.textWidth(r.note);
}

int equalsWidth(Canvas& canvas, int size)
{
    canvas.setFontFace(kTextFace);
    canvas.setFontSize(size);
    return canvas.textWidth(QStringLiteral(" = "));
}

// What follows the answer: the closing sentence of an equation with no one answer, at the rows'
// size, which the breaking into sheets keeps with the answer; and the 驗算, which may begin a
// sheet of its own. drawClosing and drawAfterAnswer draw them.
int closingHeight(const GeneralValues& g, int size, double gap)
{
    return g.plan->closingSentence().empty() ? 0 : units(size, kCellHeight + gap);
}

// The 驗算's height at each size the rows are tried at, worked out once for all the layouts tried:
// the plan is verified once and each size measured once. None where the check is off, or where
// only the width is asked about.
class CheckHeights {
public:
    CheckHeights() = default;
    explicit CheckHeights(const GeneralValues& g) : check_(g.check ? std::optional(verify(*g.plan)) : std::nullopt) {}

    int at(Canvas& canvas, int size)
    {
        if (!check_)
            return 0;
        auto it = heights_.find(size);
        if (it == heights_.end())
            it = heights_.emplace(size, checkHeight(canvas, *check_, size)).first;
        return it->second;
    }

private:
    std::optional<Verification> check_;
    std::map<int, int> heights_;
};

// The terms of a right side measured `m` that start a further line, when the first line leaves
// `note` pixels for its note, and whether every line keeps within the sheet.
bool greedyBreaks(const RowMeasure& m, int start, int note, std::vector<std::size_t>& breaks)
{
    breaks.clear();
    bool fit = true;
    int end = start + m.between[0];
    bool firstLine = true;
    for (std::size_t i = 1; i < m.between.size(); ++i) {
        if (end + m.between[i] + (firstLine ? note : 0) <= kSheetRight) {
            end += m.between[i];
            continue;
        }
        fit = fit && end + (firstLine ? note : 0) <= kSheetRight;
        firstLine = false;
        breaks.push_back(i);
        end = start + m.starting[i];
    }
    return fit && end + (firstLine ? note : 0) <= kSheetRight;
}

// Breaks the right side of every row into lines that keep within the sheet, and says whether
// every line fits. A note stands beside the row's first line where that costs no line, else on
// a line of its own under the row.
bool breakLines(Canvas& canvas, const QString& v, Layout& l, RowWidths& widths)
{
    bool fit = true;
    for (Row& r : l.rows) {
        const RowMeasure& m = widths.measure(canvas, v, r);
        const int start = l.E + equalsWidth(canvas, r.size);
        const int note = noteWidth(canvas, r);
        std::vector<std::size_t> beside, alone;
        const bool besideFits = greedyBreaks(m, start, note, beside);
        const bool aloneFits = greedyBreaks(m, start, 0, alone);
        r.noteBelow = note > 0 && (!besideFits || beside.size() > alone.size());
        r.breaks = r.noteBelow ? alone : beside;
        fit = fit && (r.noteBelow ? aloneFits && start + note - r.size <= kSheetRight : besideFits);
        fit = fit && l.E - r.size / 2 - r.wLeft >= 4;
    }
    return fit;
}

// `worked`: a clearing step shows its terms times the multiplier and a division both sides over
// the coefficient, each a row of its own; without, each step is the one row after it.
Layout layOut(Canvas& canvas, const GeneralValues& g, RowWidths& widths, CheckHeights& checks, int size, double gap,
              int questionSize, bool worked)
{
    const LinearPlan& plan = *g.plan;
    const QString v = vCode(g.letter);
    Layout l;
    l.rows.push_back(makeRow(&plan.typed, QString(), questionSize));
    const Equation* before = &plan.typed;
    for (const PlanStep& s : plan.steps) {
        if (worked && s.kind == StepKind::ClearDenominators && !s.cancels.empty()) {
            Row multiply = makeRow(before, QString::fromStdString(s.note), size, RowForm::Multiply, &s);
            l.rows.push_back(multiply);
            l.rows.push_back(makeRow(&s.after, QString(), size));
        } else if (worked && s.kind == StepKind::Divide) {
            // a x = b before the division, both from the plan.
            Row divide = makeRow(before, QString::fromStdString(s.note), size, RowForm::Divide, &s);
            divide.a = s.factor;
            divide.b = s.dividend;
            l.rows.push_back(divide);
            l.rows.push_back(makeRow(&s.after, QString(), size));
        } else {
            l.rows.push_back(makeRow(&s.after, QString::fromStdString(s.note), size));
        }
        before = &s.after;
    }
    l.gap = gap;
    l.closingHeight = closingHeight(g, size, gap);
    l.checkHeight = checks.at(canvas, size);

    // The "=" column stands where the fraction types put theirs unless a row needs it further
    // right; a long right side moves it left again as far as the left sides allow, and what
    // still does not fit goes on under the right side.
    canvas.setFontFace(kTextFace);
    int E = 0, leastE = 0, unbroken = 0;
    for (Row& r : l.rows) {
        widths.measure(canvas, v, r);
        E = std::max(E, 2 * fSize + r.wLeft + r.size / 2);
        leastE = std::max(leastE, fSize + r.wLeft + r.size / 2);
    }
    l.E = std::max(E, 13 * fSize);
    for (Row& r : l.rows)
        unbroken = std::max(unbroken, l.E + equalsWidth(canvas, r.size) + r.wRight + noteWidth(canvas, r));
    if (!plan.closingSentence().empty()) {
        canvas.setFontSize(size);
        unbroken = std::max(unbroken, l.E - size + canvas.textWidth(QString::fromStdString(plan.closingSentence())));
    }
    l.E -= std::clamp(unbroken - kSheetRight, 0, l.E - leastE);
    l.fitsWidth = breakLines(canvas, v, l, widths);
    if (!plan.closingSentence().empty()) {
        canvas.setFontSize(size);
        l.fitsWidth = l.fitsWidth &&
                      l.E - size + canvas.textWidth(QString::fromStdString(plan.closingSentence())) <= kSheetRight;
    }

    // Sheets: a row that does not fit under the rows before it starts a new one; the answer
    // keeps its closing sentence on its sheet, and the 驗算 that does not fit under it begins a
    // sheet of its own.
    int y = kFirstRowTop;
    for (std::size_t i = 0; i < l.rows.size(); ++i) {
        const Row& r = l.rows[i];
        const bool last = i + 1 == l.rows.size();
        const int need = rowHeight(r) + (last ? units(r.size, gap) + l.closingHeight : 0);
        if (i > l.sheetStarts.back() && y + need > kSheetBottom) {
            l.sheetStarts.push_back(i);
            y = kFirstRowTop;
        }
        y += rowHeight(r) + units(r.size, gap);
    }
    y += l.closingHeight;
    if (l.checkHeight > 0 && y + l.checkHeight > kSheetBottom) {
        l.sheetStarts.push_back(l.rows.size());
        l.checkAlone = true;
    }
    return l;
}

int brokenRows(const Layout& l)
{
    return static_cast<int>(std::count_if(l.rows.begin(), l.rows.end(), [](const Row& r) { return !r.breaks.empty(); }));
}

int notesBelow(const Layout& l)
{
    return static_cast<int>(std::count_if(l.rows.begin(), l.rows.end(), [](const Row& r) { return r.noteBelow; }));
}

// Every layout tried, in the order of trying: the multiplied and divided rows worked out or not,
// the question at its button's size or the rows', each row size, each gap.
template <typename Try>
void eachCandidate(Try&& tryOne)
{
    for (const bool worked : {true, false})
        for (const bool shrinkQuestion : {false, true})
            for (const int size : kRowSizes)
                for (const double gap : kRowGaps)
                    if (!tryOne(worked, shrinkQuestion, size, gap))
                        return;
}

Layout chooseLayout(Canvas& canvas, const GeneralValues& g)
{
    // What reads best, in this order: every line within the sheet; as few sheets as it takes,
    // since a turned sheet hides the rows the class was reading; the multiplied and divided rows
    // worked out; the answer on the sheet of the rows before it, the 驗算 alone turned to; rows that need no second line; notes beside their rows; the question at its
    // button's size; the largest rows; roomy gaps. The question is drawn at the rows' size only
    // where that saves a sheet or a line.
    Layout best;
    std::tuple<bool, int, bool, bool, int, int, bool> bestKey;
    bool any = false;
    RowWidths widths;
    CheckHeights checks(g);
    eachCandidate([&](bool worked, bool shrinkQuestion, int size, double gap) {
        Layout l = layOut(canvas, g, widths, checks, size, gap, shrinkQuestion ? size : kQuestionSize, worked);
        // Larger is better in every part of the key; the order of trying breaks ties.
        const auto key = std::make_tuple(l.fitsWidth, -l.sheets(), worked, l.checkAlone, -brokenRows(l),
                                        -notesBelow(l), !shrinkQuestion);
        if (!any || key > bestKey) {
            const bool perfect = l.fitsWidth && worked && brokenRows(l) == 0 && notesBelow(l) == 0 && l.sheets() == 1;
            best = std::move(l);
            bestKey = key;
            any = true;
            return !perfect;
        }
        return true;
    });
    return best;
}

void drawRow(Canvas& canvas, const QString& v, const Layout& l, const Row& r, int y)
{
    ExprPainter p(canvas, v, r.size, true);
    const int wEquals = equalsWidth(canvas, r.size);
    const int E = l.E;
    if (!r.breaks.empty() || r.noteBelow) {
        // A sliver of white ground down the row's height, under its "=": the row's lines (and
        // a note under them) are one band of the sheet, uncovered by one step, not line by line.
        canvas.setBrushColor(kWhite);
        canvas.fillRect(E, y, E + 1, y + rowHeight(r));
    }
    for (std::size_t line = 0; line <= r.breaks.size(); ++line) {
        int lineY = y + lineTop(r, line) + (lineStacked(r, line) ? units(r.size, kNumeratorRise) : 0);
        if (r.form == RowForm::Divide)
            lineY += units(r.size, kDivideTop);
        if (line == 0) {
            wholeSide(canvas, v, r, true, true, E - r.wLeft - r.size / 2, lineY);
            p.text(E, lineY, QStringLiteral("="));
        }
        const auto [from, to] = lineRange(r, line);
        const int w = sideWidth(canvas, v, r, false, true, E + wEquals, lineY, from, to);
        if (line == 0 && !r.note.isEmpty() && !r.noteBelow) {
            // Beside the row, a row's size after its first line, on its text line.
            canvas.setFontFace(kTextFace);
            smallNote(canvas, E + wEquals + w + r.size, lineY + units(r.size, noteDrop(r.size)), r.note, kNavy);
        }
    }
    if (r.noteBelow)
        smallNote(canvas, E + wEquals, y + linesHeight(r) + units(r.size, kNoteBelowGap), r.note, kNavy);
}

// What closingHeight measured, from y under the answer's row and its gap; returns the y under it.
int drawClosing(Canvas& canvas, const GeneralValues& g, const Layout& l, int y)
{
    const QString closing = QString::fromStdString(g.plan->closingSentence());
    const int rowSize = l.rows.back().size;
    if (!closing.isEmpty()) {
        canvas.setFontFace(kTextFace);
        canvas.setFontSize(rowSize);
        canvas.setFontColor(kRed);
        canvas.textOut(l.E - rowSize, y, closing);
    }
    return y + l.closingHeight;
}

// The 驗算 of an answer from y (a plan without one answer has its closing sentence instead);
// returns the bottom of what it drew.
int drawAfterAnswer(Canvas& canvas, const Layout& l, int y)
{
    return l.check ? drawCheck(canvas, *l.check, l.rows.back().size, y) : y;
}

// Draws one sheet of the layout: the first with the heading and the question, a further one
// with the heading marked as continued, its rows on the same "=" column.
void drawSheet(Canvas& canvas, const GeneralValues& g, const Layout& l, int sheet)
{
    startSheet(canvas);
    if (sheet > 0) {
        canvas.setFontFace(kHeadingFace);
        canvas.setFontSize(fSize);
        const int x = 2 * fSize + canvas.textWidth(QStringLiteral("解下列方程"));
        canvas.textOut(x, fSize, QStringLiteral("（續）"));
    }
    canvas.setFontFace(kTextFace);
    fullSizeBlack(canvas);
    const QString v = vCode(g.letter);
    int y = kFirstRowTop;
    int revealHeight = 0;
    for (std::size_t i = l.sheetStarts[static_cast<std::size_t>(sheet)]; i < l.sheetEnd(sheet); ++i) {
        const Row& r = l.rows[i];
        drawRow(canvas, v, l, r, y);
        y += rowHeight(r) + units(r.size, l.gap);
        if (revealHeight == 0)
            revealHeight = y - units(r.size, l.gap / 2);
    }
    if (sheet == l.answerSheet())
        y = drawClosing(canvas, g, l, y);
    if (sheet + 1 == l.sheets()) {
        // A sheet of the 驗算 alone shows it as the sheet is turned to, as a further sheet shows
        // its first row.
        const int bottom = drawAfterAnswer(canvas, l, y);
        if (revealHeight == 0)
            revealHeight = bottom + units(l.rows.back().size, l.gap / 2);
    }
    canvas.setFontFace(kTextFace);
    fullSizeBlack(canvas);
    canvas.setVisibleHeight(revealHeight);
}

}  // namespace

bool generalFits(Canvas& canvas, const GeneralValues& values)
{
    // The width alone decides, and the 驗算 gives way to the sheet's width: the first layout
    // that keeps within it is enough.
    RowWidths widths;
    CheckHeights none;
    bool fits = false;
    eachCandidate([&](bool worked, bool shrinkQuestion, int size, double gap) {
        fits = layOut(canvas, values, widths, none, size, gap, shrinkQuestion ? size : kQuestionSize, worked).fitsWidth;
        return !fits;
    });
    return fits;
}

QuestionResult drawGeneral(Canvas& canvas, const GeneralValues& g)
{
    canvas.setFontFace(kTextFace);
    fullSizeBlack(canvas);
    auto chosen = std::make_shared<Layout>(chooseLayout(canvas, g));
    if (g.check)
        chosen->check = verify(*g.plan);
    std::shared_ptr<const Layout> l = std::move(chosen);
    drawSheet(canvas, g, *l, 0);
    QuestionResult result{g.letter, 0, {}, {}, {}};
    const std::string v = vCode(g.letter).toStdString();
    for (const Row& r : l->rows)
        result.rows.push_back(rowText(r, v));
    for (int sheet = 1; sheet < l->sheets(); ++sheet)
        result.continued.push_back([g, l, sheet](Canvas& c) { drawSheet(c, g, *l, sheet); });
    if (l->check)
        for (const CheckRow& row : l->check->rows)
            result.check.push_back(checkRowText(row));
    return result;
}

}  // namespace questions
