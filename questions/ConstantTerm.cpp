// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questions/ConstantTerm.h"

#include "questions/DecimalText.h"
#include "questions/algebra/TypePlan.h"
#include "worksheet/NumberFormat.h"
#include "worksheet/Worksheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace questions {

using namespace worksheet;

// Every decimal of these questions has one decimal place, so each one is kept as a whole
// number of tenths and written from that: the printed value is always the exact one, with no
// binary residue (16 × 0.2 - 3.3 would otherwise print as -0.0999999999999996).
QString tenthsText(int tenths)
{
    return hundredthsText(10LL * tenths);
}

namespace {

// What sets the four question types apart in their numbers: the sign of the constant decides
// every operator (the plan has the cancel note). Where the rows go is the RowPlan's business.
struct ConstantTerm {
    int aFirst;              // the smallest answer: 2 (answers 2..9) or 12 (12..19)
    int sign;                // +1: the constant is added in the question, -1: subtracted
    const char* inQuestion;  // the constant's operator in the question
    const char* takenAway;   // the operator of the copy put on both sides to remove it
    bool rightSideAboveOne;  // draw again until the right side is more than 1
};

constexpr ConstantTerm kQ02{2, +1, " + ", " - ", false};
constexpr ConstantTerm kQ03{12, -1, " - ", " + ", true};
constexpr ConstantTerm kQ04{2, +1, " + ", " - ", false};
constexpr ConstantTerm kQ05{12, -1, " - ", " + ", false};

constexpr int BP = 15;
constexpr int E = fSize * BP;          // the equals column
constexpr int leftEnd = E - fSize / 2;  // where every left side ends

const QString kEquals = QStringLiteral("=");
const QString kSpacedEquals = QStringLiteral(" = ");


// An odd number of tenths, 3..41: even draws are thrown away.
int drawConstant(RandomSource& random)
{
    int n;
    do
        n = random.random(40) + 2;
    while (n % 2 == 0);
    return n;
}

// The answer, the coefficient 2..9 tenths and the constant, all drawn again where Q03's right
// side would not be above 1. The values hold hundredths.
ConstantTermValues pickValues(RandomSource& random, const ConstantTerm& term)
{
    ConstantTermValues values;
    values.letter = random.random(kLetterCount) + 1;
    int a = 0, r = 0, n = 0;
    do {
        a = random.random(8) + term.aFirst;
        r = random.random(8) + 2;
        n = drawConstant(random);
    } while (term.rightSideAboveOne && a * r + term.sign * n <= 10);
    values.a = a;
    values.p = 10 * r;
    values.c = 10 * n;
    return values;
}

QString qText(const std::string& s) { return QString::fromStdString(s); }

// The texts every row is made of, all from the plan, whose last four steps are the constant
// taken away, p v = t, the division and the answer.
struct Texts {
    const TypePlan& plan;
    const TypeStep& takeAway;
    const TypeStep& coefficient;
    const TypeStep& division;
    QString v;  // the letter
    QString p;  // the coefficient as a decimal, 0.3
    QString q;  // the constant, 0.5
    QString s;  // the right side of the question
    QString t;  // the right side once the constant is gone
    QString A;  // the answer

    Texts(const TypePlan& plan, int letter)
        : plan(plan), takeAway(plan.steps[plan.steps.size() - 4]), coefficient(plan.steps[plan.steps.size() - 3]),
          division(plan.steps[plan.steps.size() - 2]), v(vCode(letter)), p(qText(division.by)), q(qText(takeAway.by)),
          s(qText(plan.question.right)), t(qText(coefficient.row.right)), A(qText(plan.steps.back().row.right))
    {
    }
};

// An equation row at y: "=" at E, sRHS after " = ", sLHS ending fSize / 2 before E. Most rows
// put the right side down first; the decimal question row puts the left side first. Returns
// the width of " = ".
int equationRow(Canvas& canvas, int y, const QString& sLHS, const QString& sRHS, bool leftFirst)
{
    canvas.textOut(E, y, kEquals);
    const int wLHS = canvas.textWidth(sLHS);
    const int wEQuare = canvas.textWidth(kSpacedEquals);
    if (leftFirst)
        canvas.textOut(leftEnd - wLHS, y, sLHS);
    canvas.textOut(E + wEQuare, y, sRHS);
    if (!leftFirst)
        canvas.textOut(leftEnd - wLHS, y, sLHS);
    return wEQuare;
}

// The constant taken away on both sides, for q = 0.5 (Q02/Q04; Q03/Q05 add it instead):
//
//   0.3x + 0.5 - 0.5 = 2.6 - 0.5
//          \_/   \_/             both copies on the left struck in red
//          +0.5 -0.5 = 0　對消了   (navy, under the black copy)
//
// The left side is built from the equals column leftward, piece by piece.
void takeAwayRow(Canvas& canvas, int LineCode, const Texts& x, const ConstantTerm& term)
{
    const int y = fSize * LineCode;
    const int strokeTop = rowY(LineCode, 0.2), strokeBottom = rowY(LineCode, 1.2);
    const QString takenAway = QLatin1String(term.takenAway);
    const QString inQuestion = QLatin1String(term.inQuestion);

    fullSizeBlack(canvas);
    canvas.textOut(E, y, kEquals);
    const int wEQuare = canvas.textWidth(kSpacedEquals);
    canvas.textOut(E + wEQuare, y, x.s);
    const int wRHS = canvas.textWidth(x.s);
    canvas.setFontColor(kBlue);
    canvas.textOut(E + wEQuare + wRHS, y, takenAway + x.q);

    const int wQ = canvas.textWidth(x.q);
    int vLeft = leftEnd - wQ;
    canvas.textOut(vLeft, y, x.q);
    cancelMark(canvas, vLeft, wQ, strokeTop, strokeBottom, kRed);
    vLeft -= canvas.textWidth(takenAway);
    canvas.textOut(vLeft, y, takenAway);

    canvas.setFontColor(kBlack);
    vLeft -= wQ;
    canvas.textOut(vLeft, y, x.q);
    cancelMark(canvas, vLeft, wQ, strokeTop, strokeBottom, kRed);
    note(canvas, vLeft, rowY(LineCode, 1.4), qText(x.takeAway.notes[0]), kNavy);

    // The operator the constant had in the question stays navy, like the note under it.
    canvas.setFontSize(fSize);
    vLeft -= canvas.textWidth(inQuestion);
    canvas.textOut(vLeft, y, inQuestion);
    canvas.setFontColor(kBlack);
    const QString sLHS = x.p + x.v;
    vLeft -= canvas.textWidth(sLHS);
    canvas.textOut(vLeft, y, sLHS);
}

// Both sides divided by the coefficient, for p = 0.3, a = 7, t = 2.1:
//
//    0.3 x       2.1  7                   (7: the quotient, small and blue)
//    ------  =   ---
//     0.3        0.3  1                   (1: the remainder, small and red)
//   0.3 ÷ 0.3 = 1  也對消了    0.3 的 7 倍是 2.1
//
// The numerators stand at the top of the row and the bars and denominators a little higher
// than in other fraction rows, at 1.4 rows; the denominators' strokes run from 1.8 to 2.6 and
// the remainder sits at 2.3. The right column is as wide as the wider of t and p, both centred
// in it; the stroke through t is as wide as p. The left denominator stands fSize / 2 right of
// the numerator's p, and the left bar starts fSize / 4 before it.
void divisionRow(Canvas& canvas, int LineCode, int wEQuare, const Texts& x)
{
    const int numY = fSize * LineCode;
    const int barY = rowY(LineCode, 1.4);
    const int numTop = rowY(LineCode, 0.2), numBottom = rowY(LineCode, 1.2);
    const int momTop = rowY(LineCode, 1.8), momBottom = rowY(LineCode, 2.6);
    const int noteY = rowY(LineCode, 2.6);

    fullSizeBlack(canvas);
    canvas.textOut(E, rowY(LineCode, 0.75), kEquals);
    const int wMOM = canvas.textWidth(x.p);

    // Left: p v over a red p, the two p struck, and the note ending where the numerator begins.
    const int wV = canvas.textWidth(x.v);
    int vLeft = E - wV - fSize / 2;
    canvas.textOut(vLeft, numY, x.v);
    const int wP = canvas.textWidth(x.p);
    vLeft = vLeft - wP - fSize / 4;
    canvas.textOut(vLeft, numY, x.p);
    cancelMark(canvas, vLeft, wP, numTop, numBottom, kRed);
    const int wLHS = wV + wP + fSize / 2;

    canvas.setFontColor(kRed);
    canvas.textOut(vLeft + fSize / 2, barY, x.p);
    cancelMark(canvas, vLeft + fSize / 2, wP, momTop, momBottom, kRed);
    canvas.setPenColor(kBlack);
    bar(canvas, leftEnd - wLHS, leftEnd, barY);

    canvas.setFontSize(fSize / 2);
    const QString leftNote = qText(x.division.notes[0]);
    note(canvas, vLeft - canvas.textWidth(leftNote), noteY, leftNote, kRed);

    // Right: t over a red p, both struck, the quotient small above and the remainder below.
    fullSizeBlack(canvas);
    const int X0 = E + wEQuare;
    const QString sRHS = x.t;
    const int wRHS = canvas.textWidth(sRHS);
    const int wR10 = canvas.textWidth(x.p);
    const int W = std::max(wMOM, wRHS);
    const int sonX = X0 + (W - wRHS) / 2;
    const int x2 = X0 + (W - wR10) / 2;  // the denominator, and the stroke through t
    canvas.textOut(sonX, numY, sRHS);
    cancelMark(canvas, x2, wR10, numTop, numBottom, kRed);
    note(canvas, sonX + wRHS + fSize / 6, rowY(LineCode, -0.2), x.A, kBlue);

    canvas.setFontSize(fSize);
    canvas.setFontColor(kRed);
    canvas.textOut(x2, barY, x.p);
    cancelMark(canvas, x2, wR10, momTop, momBottom, kRed);
    const int x1 = x2 + wR10 + fSize / 6;
    note(canvas, x1, rowY(LineCode, 2.3), QStringLiteral("1"), kRed);

    // "p 的 a 倍是 t", the answer in blue.
    multipleNote(canvas, x1 + 2 * fSize, noteY, x.p + QStringLiteral(" 的 "), x.A,
                 QStringLiteral(" 倍是 ") + x.t);

    fullSizeBlack(canvas);
    canvas.setPenColor(kBlack);
    bar(canvas, X0, X0 + W, barY);
}

// v = a, the answer in blue. The font stays blue afterwards.
void answerRow(Canvas& canvas, int LineCode, const Texts& x)
{
    const int y = fSize * LineCode;
    fullSizeBlack(canvas);
    canvas.textOut(E, y, kEquals);
    const int wEQuare = canvas.textWidth(kSpacedEquals);
    const QString v = qText(x.plan.steps.back().row.left);
    canvas.textOut(leftEnd - canvas.textWidth(v), y, v);
    canvas.setFontColor(kBlue);
    canvas.textOut(E + wEQuare, y, x.A);
}

// Where the percentage pair and the decimal pair put their rows. The percentage questions
// first rewrite p% as a decimal (a note and a restated row), so everything after comes later.
//
//   Q02/Q03, a = 7, r = 3, n = 5 (x)          Q04/Q05, a = 6, r = 3, n = 15 (x)
//   row 3       x × 30% + 0.5 = 2.6          row 3         0.3x + 1.5 = 3.3
//   note          把百分數30%化為小數0.3         row 5   0.3x + 1.5 - 1.5 = 3.3 - 1.5
//   row 6          0.3x + 0.5 = 2.6          row 8               0.3x = 1.8
//   row 8    0.3x + 0.5 - 0.5 = 2.6 - 0.5    row 10             division by 0.3
//   row 11               0.3x = 2.1          row 14                 x = 6
//   row 13              division by 0.3
//   row 17                  x = 7
struct RowPlan {
    bool percentage;  // the question carries a percentage, rewritten as a decimal below it
    int takeAway;     // the row that takes the constant away on both sides
    int coefficient;  // p v = t
    int division;
    int answer;
    double reveal;    // the visible height in units of fSize
};

constexpr RowPlan kPercentageRows{true, 8, 11, 13, 17, 4.5};
constexpr RowPlan kDecimalRows{false, 5, 8, 10, 14, 5};

QuestionResult drawConstantTerm(int type, Canvas& canvas, const ConstantTermValues& d, const ConstantTerm& term,
                                const RowPlan& rows)
{
    QuestionResult result;
    result.vvPosition = d.letter;
    const TypePlan plan = planConstantTerm(type, d);
    result.rows = plan.rows();
    startSheet(canvas);
    canvas.setFontFace(kTextFace);
    const Texts x(plan, d.letter);

    int LineCode = 3;
    if (rows.percentage) {
        const TypeStep& asDecimal = plan.steps.front();
        equationRow(canvas, fSize * LineCode, qText(plan.question.left), x.s, false);
        note(canvas, fSize * (BP - 6), rowY(LineCode, 1.5), qText(asDecimal.notes[0]), kBlue);
        fullSizeBlack(canvas);
        LineCode = 6;
        equationRow(canvas, fSize * LineCode, qText(asDecimal.row.left), qText(asDecimal.row.right), false);
    } else {
        // The decimal question puts its left side down first.
        equationRow(canvas, fSize * LineCode, qText(plan.question.left), x.s, true);
    }

    LineCode = rows.takeAway;
    takeAwayRow(canvas, LineCode, x, term);

    LineCode = rows.coefficient;
    fullSizeBlack(canvas);
    const int wEQuare =
        equationRow(canvas, fSize * LineCode, qText(x.coefficient.row.left), qText(x.coefficient.row.right), false);

    LineCode = rows.division;
    divisionRow(canvas, LineCode, wEQuare, x);

    LineCode = rows.answer;
    answerRow(canvas, LineCode, x);

    // Only the heading and the question show.
    canvas.setVisibleHeight(static_cast<int>(std::nearbyint(fSize * rows.reveal)));
    return result;
}

}  // namespace

ConstantTermValues pickQ02(RandomSource& random) { return pickValues(random, kQ02); }
ConstantTermValues pickQ03(RandomSource& random) { return pickValues(random, kQ03); }
ConstantTermValues pickQ04(RandomSource& random) { return pickValues(random, kQ04); }
ConstantTermValues pickQ05(RandomSource& random) { return pickValues(random, kQ05); }

QuestionResult drawQ02Values(Canvas& canvas, const ConstantTermValues& values)
{
    return drawConstantTerm(2, canvas, values, kQ02, kPercentageRows);
}

QuestionResult drawQ03Values(Canvas& canvas, const ConstantTermValues& values)
{
    return drawConstantTerm(3, canvas, values, kQ03, kPercentageRows);
}

QuestionResult drawQ04Values(Canvas& canvas, const ConstantTermValues& values)
{
    return drawConstantTerm(4, canvas, values, kQ04, kDecimalRows);
}

QuestionResult drawQ05Values(Canvas& canvas, const ConstantTermValues& values)
{
    return drawConstantTerm(5, canvas, values, kQ05, kDecimalRows);
}

}  // namespace questions
