// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/GeneralLayout.h"

#include "questions/LinearPlan.h"
#include "worksheet/Worksheet.h"

#include <algorithm>
#include <cmath>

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
constexpr double kNoteHeight = 0.85;  // a half-size note's cell, Chinese face included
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

QString plainNumber(const Expr& e)
{
    if (e.percent)
        return (e.value * Rational(100)).decimalText(6) + QLatin1Char('%');
    if (e.places > 0) {
        const QString t = e.value.decimalText(e.places);
        if (!t.isEmpty())
            return t;
    }
    return QString::number(e.value.num());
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
            return text(x, y, plainNumber(e));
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

struct Row {
    const Equation* eq = nullptr;
    QString note;   // the step's note above the row, empty for the question
    int size = fSize;
    bool stacked = false;
    int wLeft = 0, wRight = 0;
};

int rowHeight(const Row& r)
{
    return r.stacked ? units(r.size, kNumeratorRise + kBarDrop + kCellHeight) : units(r.size, kCellHeight);
}

struct Layout {
    std::vector<Row> rows;
    int E = 0;
    int height = 0;     // from the first row's top to the last mark's bottom
    int rightEnd = 0;
};

Layout layOut(Canvas& canvas, const GeneralValues& g, int size)
{
    const LinearPlan& plan = *g.plan;
    const QString v = vCode(g.letter);
    Layout l;
    l.rows.push_back({&plan.typed, QString(), kQuestionSize});
    for (const PlanStep& s : plan.steps)
        l.rows.push_back({&s.after, s.note, size});
    canvas.setFontFace(kTextFace);
    int E = 0;
    for (Row& r : l.rows) {
        ExprPainter m(canvas, v, r.size, false);
        r.wLeft = m.expr(0, 0, r.eq->left);
        r.wRight = m.expr(0, 0, r.eq->right);
        r.stacked = anyStacked(r.eq->left) || anyStacked(r.eq->right);
        E = std::max(E, 2 * fSize + r.wLeft + r.size / 2);
    }
    // The "=" column stands where the fraction types put theirs unless a row needs it further
    // right; a long right side moves it left again as far as the left sides allow.
    l.E = std::max(E, 13 * fSize);
    for (Row& r : l.rows) {
        canvas.setFontSize(r.size);
        const int end = l.E + canvas.textWidth(QStringLiteral(" = ")) + r.wRight;
        l.rightEnd = std::max(l.rightEnd, end);
    }
    const int overflow = l.rightEnd - (kImageWidth - fSize);
    if (overflow > 0) {
        const int shift = std::min(overflow, l.E - E);
        l.E -= shift;
        l.rightEnd -= shift;
    }
    int h = 0;
    for (const Row& r : l.rows) {
        if (!r.note.isEmpty())
            h += units(r.size, kNoteHeight / 2 + 0.25);
        h += rowHeight(r) + units(r.size, 0.3);
    }
    if (!plan.closingSentence().isEmpty())
        h += units(size, kCellHeight + 0.3);
    l.height = h;
    return l;
}

bool fits(const Layout& l) { return kFirstRowTop + l.height <= kSheetBottom && l.rightEnd <= kImageWidth - 4; }

Layout chooseLayout(Canvas& canvas, const GeneralValues& g)
{
    Layout l;
    for (int size = fSize; size >= fSize / 2; size -= 2) {
        l = layOut(canvas, g, size);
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
        if (!r.note.isEmpty()) {
            canvas.setFontFace(kHeadingFace);
            note(canvas, l.E - r.wLeft - r.size / 2, y, r.note, kNavy);
            canvas.setFontFace(kTextFace);
            y += units(r.size, kNoteHeight / 2 + 0.25);
        }
        const int textY = r.stacked ? y + units(r.size, kNumeratorRise) : y;
        ExprPainter p(canvas, v, r.size, true);
        canvas.setFontSize(r.size);
        const int wEquals = canvas.textWidth(QStringLiteral(" = "));
        p.expr(l.E - r.wLeft - r.size / 2, textY, r.eq->left);
        p.text(l.E, textY, QStringLiteral("="));
        p.expr(l.E + wEquals, textY, r.eq->right);
        y += rowHeight(r) + units(r.size, 0.3);
        if (revealHeight == 0)
            revealHeight = y - units(r.size, 0.15);
    }
    const QString closing = plan.closingSentence();
    if (!closing.isEmpty()) {
        canvas.setFontFace(kHeadingFace);
        canvas.setFontSize(rowSize);
        canvas.setFontColor(kRed);
        canvas.textOut(l.E - rowSize, y, closing);
    }
    canvas.setFontFace(kTextFace);
    fullSizeBlack(canvas);
    canvas.setVisibleHeight(revealHeight);
    return {g.letter, 0};
}

}  // namespace questions
