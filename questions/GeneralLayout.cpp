// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/GeneralLayout.h"

#include "questions/VerifyLayout.h"
#include "questions/algebra/Plan.h"
#include "worksheet/Worksheet.h"

#include <algorithm>
#include <cmath>
#include <map>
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
constexpr double kNoteDrop = 0.45;    // a half-size note's cell within the text line's cell
// Blank between two rows: a roomy gap where the solution fits with it, else a narrow one.
constexpr double kRowGaps[] = {1.0, 0.35};
constexpr int kSheetBottom = kImageHeight - 4;
constexpr int kFirstRowTop = 3 * fSize;
constexpr int kQuestionSize = fSize;

int units(int size, double k) { return static_cast<int>(std::lround(size * k)); }

bool isStacked(const Expr& e)
{
    return e.kind == Expr::Kind::Fraction ||
           (e.kind == Expr::Kind::Number && !e.percent && e.places == 0 && !e.value.isInteger());
}

bool anyStacked(const Expr& e)
{
    if (isStacked(e))
        return true;
    for (const Expr& i : e.items)
        if (anyStacked(i))
            return true;
    return false;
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

    // `bare`: a bracket stacked as a numerator loses its brackets.
    int expr(int x, int y, const Expr& e, bool bare = false)
    {
        switch (e.kind) {
        case Expr::Kind::Number:
            if (isStacked(e)) {
                const QString n = QString::number(e.value.num());
                const QString d = QString::number(e.value.den());
                return stacked(x, y, nullptr, &n, nullptr, &d);
            }
            return text(x, y, QString::fromStdString(numberText(e)));
        case Expr::Kind::Letter: return text(x, y, v_);
        case Expr::Kind::Group: {
            if (bare)
                return expr(x, y, e.items[0]);
            int w = text(x, y, e.square ? QStringLiteral("[") : QStringLiteral("("));
            w += expr(x + w, y, e.items[0]);
            w += text(x + w, y, e.square ? QStringLiteral("]") : QStringLiteral(")"));
            return w;
        }
        case Expr::Kind::Sum: {
            int w = 0;
            for (std::size_t i = 0; i < e.items.size(); ++i) {
                if (i == 0 && e.signs[i] < 0)
                    w += text(x + w, y, QStringLiteral("-"));
                else if (i > 0)
                    w += text(x + w, y, e.signs[i] < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "));
                w += expr(x + w, y, e.items[i]);
            }
            if (e.items.empty())
                w += text(x, y, QStringLiteral("0"));
            return w;
        }
        case Expr::Kind::Product: {
            int w = 0;
            for (std::size_t i = 0; i < e.items.size(); ++i) {
                const Expr& f = e.items[i];
                if (i > 0) {
                    const Expr& before = e.items[i - 1];
                    const bool digitNext = f.kind == Expr::Kind::Number && !isStacked(f);
                    if (digitNext || (before.kind == Expr::Kind::Letter && f.kind != Expr::Kind::Group) ||
                        (isStacked(before) && isStacked(f)))
                        w += text(x + w, y, QStringLiteral(" × "));
                    else if (isStacked(before))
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
    QString note;   // the step's note above the row, empty for the question and the rows it leads
    int size = fSize;
    RowForm form = RowForm::Plain;
    const PlanStep* step = nullptr;  // Multiply, Divide
    Rational a, b;                   // Divide: a x = b
    bool stacked = false;
    int wLeft = 0, wRight = 0;
};

// Room above a division row's numerators for the small 1 over the struck coefficient, and under
// a multiplied row's denominators for the small 1 beside each struck one.
constexpr double kDivideTop = 0.5;
constexpr double kMultiplyBottom = 0.25;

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

int rowHeight(const Row& r)
{
    int h = r.stacked ? units(r.size, kNumeratorRise + kBarDrop + kCellHeight) : units(r.size, kCellHeight);
    if (r.form == RowForm::Divide)
        h += units(r.size, kDivideTop);
    if (r.form == RowForm::Multiply)
        h += units(r.size, kMultiplyBottom);
    return h;
}

// A small note at half the row's size (a row shrunk to fit keeps its notes in proportion).
void smallNote(Canvas& canvas, int rowSize, int x, int y, const QString& text, TColor color)
{
    canvas.setFontSize(rowSize / 2);
    canvas.setFontColor(color);
    canvas.textOut(x, y, text);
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

// A side with every term times the multiplier, "6 × (x + 1)/2", each denominator that cancels
// struck in red with a small red 1 beside it and the multiplier struck with what is left of it
// above it in blue:
//
//    3    x + 1
//    6̸ × -----  =  ...
//          2̸ 1
int multipliedSide(Canvas& canvas, const QString& v, int size, bool draw, int x, int y, const Expr& side, int sideIndex,
                   const PlanStep& step)
{
    ExprPainter p(canvas, v, size, draw);
    const QString m = QString::fromStdString(step.factor.text());
    int w = 0;
    for (std::size_t i = 0; i < side.items.size(); ++i) {
        if (i == 0 && side.signs[i] < 0)
            w += p.text(x + w, y, QStringLiteral("-"));
        else if (i > 0)
            w += p.text(x + w, y, side.signs[i] < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "));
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
            cancelMark(canvas, termX + (W - wb) / 2, wb, barY + units(size, 0.1), barY + units(size, 1.3), kRed);
            smallNote(canvas, size, termX + (W + wb) / 2 + size / 8, barY + units(size, 0.9), QStringLiteral("1"), kRed);
            cancelMark(canvas, mX, wM, y + units(size, 0.1), y + units(size, 1.35), kRed);
            smallNote(canvas, size, mX - size / 6, y - units(size, 0.55), QString::fromStdString(cancel->quotient.text()), kBlue);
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
    const QString a = QString::fromStdString(r.a.text());
    if (!left) {
        // b is whole: the rows before a division have no denominators left.
        const QString bText = QString::fromStdString(r.b.text());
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
        cancelMark(canvas, topX, wA, topY + units(size, 0.1), topY + units(size, 1.35), kBlue);
        canvas.setFontSize(size / 2);
        const int wOne = canvas.textWidth(QStringLiteral("1"));
        smallNote(canvas, size, topX - size / 6 - wOne, topY - units(size, 0.4), QStringLiteral("1"), kBlue);
        const int bottomX = x + (W - wBottom) / 2;
        cancelMark(canvas, bottomX, wBottom, barY + units(size, 0.1), barY + units(size, 1.3), kBlue);
        smallNote(canvas, size, bottomX + wBottom + size / 8, barY + units(size, 0.9), QStringLiteral("1"), kBlue);
    }
    return W;
}

int sideWidth(Canvas& canvas, const QString& v, const Row& r, bool left, bool draw, int x, int y)
{
    const Expr& side = left ? r.eq->left : r.eq->right;
    switch (r.form) {
    case RowForm::Multiply: return multipliedSide(canvas, v, r.size, draw, x, y, side, left ? 0 : 1, *r.step);
    case RowForm::Divide: return dividedSide(canvas, v, r.size, draw, x, y, r, left);
    case RowForm::Plain: break;
    }
    return ExprPainter(canvas, v, r.size, draw).expr(x, y, side);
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
    int E = 0;
    int height = 0;     // from the first row's top to the last mark's bottom
    double gap = kRowGaps[0];
    int rightEnd = 0;
    bool aligned = true;  // every row on one "=" column, or each row from the left margin

    // The "=" of a row.
    int equalsAt(const Row& r) const { return aligned ? E : fSize + r.wLeft + r.size / 2; }
};

// The widths of the rows' sides, each row measured once at each size while the sizes are tried:
// a row's widths depend on its equation, its form and its size only.
class RowWidths {
public:
    void measure(Canvas& canvas, const QString& v, Row& r)
    {
        const auto key = std::make_tuple(r.eq, static_cast<int>(r.form), r.size);
        auto it = known_.find(key);
        if (it == known_.end())
            it = known_.emplace(key, std::make_pair(sideWidth(canvas, v, r, true, false, 0, 0),
                                                    sideWidth(canvas, v, r, false, false, 0, 0))).first;
        r.wLeft = it->second.first;
        r.wRight = it->second.second;
    }

private:
    std::map<std::tuple<const Equation*, int, int>, std::pair<int, int>> known_;
};

// `worked`: a clearing step shows its terms times the multiplier and a division both sides over
// the coefficient, each a row of its own; without, each step is the one row after it. A layout
// too tall for the sheet is left unmeasured unless `measureTooTall`.
Layout layOut(Canvas& canvas, const GeneralValues& g, RowWidths& widths, int size, double gap, int questionSize,
              bool worked, bool aligned, bool measureTooTall)
{
    const LinearPlan& plan = *g.plan;
    const QString v = vCode(g.letter);
    Layout l;
    l.aligned = aligned;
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
    // The height needs no width: a layout too tall for the sheet is known before any row is
    // measured.
    for (Row& r : l.rows)
        r.stacked = r.form == RowForm::Divide || anyStacked(r.eq->left) || anyStacked(r.eq->right);
    int h = 0;
    for (const Row& r : l.rows)
        h += rowHeight(r) + units(r.size, gap);
    if (!plan.closingSentence().empty())
        h += units(size, kCellHeight + gap);
    if (g.check)
        h += checkHeight(canvas, verify(plan), size);
    l.gap = gap;
    l.height = h;
    if (!measureTooTall && kFirstRowTop + l.height > kSheetBottom)
        return l;
    canvas.setFontFace(kTextFace);
    int E = 0;
    for (Row& r : l.rows) {
        widths.measure(canvas, v, r);
        E = std::max(E, 2 * fSize + r.wLeft + r.size / 2);
    }
    // The "=" column stands where the fraction types put theirs unless a row needs it further
    // right; a long right side moves it left again as far as the left sides allow.
    l.E = std::max(E, 13 * fSize);
    for (Row& r : l.rows) {
        canvas.setFontSize(r.size);
        int end = l.equalsAt(r) + canvas.textWidth(QStringLiteral(" = ")) + r.wRight;
        if (!r.note.isEmpty()) {
            canvas.setFontFace(kTextFace);
            canvas.setFontSize(r.size / 2);
            end += r.size + canvas.textWidth(r.note);
            canvas.setFontFace(kTextFace);
        }
        l.rightEnd = std::max(l.rightEnd, end);
    }
    const int overflow = l.rightEnd - (kImageWidth - fSize);
    if (aligned && overflow > 0) {
        const int shift = std::min(overflow, l.E - E);
        l.E -= shift;
        l.rightEnd -= shift;
    }
    if (!plan.closingSentence().empty()) {
        canvas.setFontFace(kTextFace);
        canvas.setFontSize(size);
        l.rightEnd = std::max(l.rightEnd, l.equalsAt(l.rows.back()) - size + canvas.textWidth(QString::fromStdString(plan.closingSentence())));
        canvas.setFontFace(kTextFace);
    }
    return l;
}

bool fits(const Layout& l) { return kFirstRowTop + l.height <= kSheetBottom && l.rightEnd <= kImageWidth - 4; }

Layout chooseLayout(Canvas& canvas, const GeneralValues& g)
{
    // The question keeps its full size while the rows after it can shrink to fit; a question
    // too wide for the sheet at full size shrinks with them. Where even that does not fit, the
    // multiplied and divided rows go, and last the one "=" column (each row from the margin).
    Layout l;
    RowWidths widths;
    for (const bool aligned : {true, false})
        for (const bool worked : {true, false})
            for (const bool shrinkQuestion : {false, true})
                for (int size = fSize; size >= fSize / 2; size -= 2)
                    for (const double gap : kRowGaps) {
                        // The last one tried is drawn where none fits, so it is measured whatever its height.
                        const bool last = !aligned && !worked && shrinkQuestion && size - 2 < fSize / 2 && gap == kRowGaps[1];
                        l = layOut(canvas, g, widths, size, gap, shrinkQuestion ? size : kQuestionSize, worked, aligned, last);
                        if (fits(l))
                            return l;
                    }
    return l;
}

}  // namespace

int generalRowSize(Canvas& canvas, const GeneralValues& values)
{
    const Layout l = chooseLayout(canvas, values);
    return l.rows.size() > 1 ? l.rows.back().size : fSize;
}

QuestionResult drawGeneral(Canvas& canvas, const GeneralValues& g)
{
    startSheet(canvas);
    canvas.setFontFace(kTextFace);
    fullSizeBlack(canvas);
    const Layout l = chooseLayout(canvas, g);
    const QString v = vCode(g.letter);
    const LinearPlan& plan = *g.plan;
    int y = kFirstRowTop;
    int revealHeight = 0;
    int rowSize = fSize;
    for (const Row& r : l.rows) {
        rowSize = r.size;
        int textY = r.stacked ? y + units(r.size, kNumeratorRise) : y;
        if (r.form == RowForm::Divide)
            textY += units(r.size, kDivideTop);
        ExprPainter p(canvas, v, r.size, true);
        canvas.setFontSize(r.size);
        const int wEquals = canvas.textWidth(QStringLiteral(" = "));
        const int E = l.equalsAt(r);
        sideWidth(canvas, v, r, true, true, E - r.wLeft - r.size / 2, textY);
        p.text(E, textY, QStringLiteral("="));
        sideWidth(canvas, v, r, false, true, E + wEquals, textY);
        if (!r.note.isEmpty()) {
            // Beside the row, a row's size after its right side, on its text line.
            canvas.setFontFace(kTextFace);
            canvas.setFontSize(r.size / 2);
            canvas.setFontColor(kNavy);
            canvas.textOut(E + wEquals + r.wRight + r.size, textY + units(r.size, kNoteDrop), r.note);
            canvas.setFontFace(kTextFace);
        }
        y += rowHeight(r) + units(r.size, l.gap);
        if (revealHeight == 0)
            revealHeight = y - units(r.size, l.gap / 2);
    }
    const QString closing = QString::fromStdString(plan.closingSentence());
    if (!closing.isEmpty()) {
        canvas.setFontFace(kTextFace);
        canvas.setFontSize(rowSize);
        canvas.setFontColor(kRed);
        canvas.textOut(l.equalsAt(l.rows.back()) - rowSize, y, closing);
    }
    const Verification check = g.check ? verify(plan) : Verification();
    drawCheck(canvas, check, rowSize, y);
    canvas.setFontFace(kTextFace);
    fullSizeBlack(canvas);
    canvas.setVisibleHeight(revealHeight);
    QuestionResult result{g.letter, 0, {}, {}};
    for (const Row& r : l.rows)
        result.rows.push_back(rowText(r, v.toStdString()));
    for (const CheckRow& row : check.rows)
        result.check.push_back(checkRowText(row));
    return result;
}

}  // namespace questions
