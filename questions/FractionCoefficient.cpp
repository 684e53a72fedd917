// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questions/FractionCoefficient.h"

#include "questions/algebra/TypePlan.h"

#include "worksheet/NumberFormat.h"
#include "worksheet/Worksheet.h"

#include <algorithm>
#include <iterator>

namespace questions {

using namespace worksheet;

namespace {

// The equals column of every row of this family, in units of fSize (x = 312).
constexpr int BP = 13;
constexpr int E = fSize * BP;

// Both routines show only the heading and the question until the teacher drags the splitter.
constexpr int kRevealHeight = fSize * 6;

const QString kEquals = QStringLiteral("=");
const QString kSpacedEquals = QStringLiteral(" = ");
const QString kTimes = QStringLiteral(" × ");
const QString kOne = QStringLiteral("1");

QString qText(const std::string& s) { return QString::fromStdString(s); }

// The drawn numbers, all from the plan: the coefficient rSON / rMOM in lowest terms (the
// reciprocal's factor upside down), the right side d before the reciprocal, the multiple t that
// d over b leaves, the answer a, and the reciprocal's step with its notes.
struct FractionDraw {
    int rMOM;
    int rSON;
    QString d;
    QString t;
    QString a;
    const TypeStep* reciprocal;
};

// A pair with a common factor is thrown away whole, denominator included, so that every
// coprime pair keeps the chance it had among all the pairs drawn.
FractionValues pickFraction(RandomSource& random, int tFirst, int tCount)
{
    FractionValues values;
    values.letter = random.random(kLetterCount) + 1;
    do {
        values.m = random.random(10) + 3;
        values.b = random.random(values.m - 2) + 2;
    } while (gcd(values.b, values.m) != 1);
    values.t = random.random(tCount) + tFirst;
    return values;
}

FractionDraw fractionDraw(const TypePlan& plan)
{
    const auto step = std::find_if(plan.steps.begin(), plan.steps.end(),
                                   [](const TypeStep& s) { return s.kind == StepKind::MultiplyByReciprocal; });
    const std::string& d = step == plan.steps.begin() ? plan.question.right : std::prev(step)->row.right;
    return {static_cast<int>(step->factor.num()), static_cast<int>(step->factor.den()), qText(d),
            qText(step->cancels[2].quotient.text()), qText(plan.steps.back().row.right), &*step};
}

// The coefficient's numerals measured at full size. Every stacked fraction of the family,
// the reciprocal too, stands in a column W wide with each numeral centred by its own width.
struct FractionWidths {
    int wSON;
    int wMOM;
    int W;

    FractionColumn at(int x) const { return fractionColumn(x, wSON, wMOM); }
};

FractionWidths measureFraction(Canvas& canvas, const FractionDraw& f)
{
    fullSizeBlack(canvas);
    const int wSON = canvas.textWidth(IntToStr(f.rSON));
    const int wMOM = canvas.textWidth(IntToStr(f.rMOM));
    return {wSON, wMOM, fractionColumn(0, wSON, wMOM).W};
}

// The question row: b/c, then sLeft, "=", sRight. sLeft is the letter alone, or the letter
// with the constant. The bar sticks out 4 px beyond its column towards the letter.
//
//     3
//    ---  x + 7  =  19
//     5
void drawQuestionRow(Canvas& canvas, int LineCode, const FractionDraw& f, const QString& sLeft,
                     const QString& sRight)
{
    const FractionWidths fw = measureFraction(canvas, f);
    const int textY = rowY(LineCode, 0.75);
    const int barY = rowY(LineCode, 1.5);

    canvas.textOut(E, textY, kEquals);
    const int wLHS = canvas.textWidth(sLeft) + fSize / 2;
    canvas.textOut(E - wLHS, textY, sLeft);
    const FractionColumn coefficient = fw.at(E - wLHS - fSize / 2 - fw.W);
    canvas.textOut(coefficient.sonX, rowY(LineCode, 0.15), IntToStr(f.rSON));
    canvas.textOut(coefficient.momX, barY, IntToStr(f.rMOM));
    const int wEQuare = canvas.textWidth(kSpacedEquals);
    canvas.textOut(E + wEQuare, textY, sRight);
    canvas.setPenColor(kBlack);
    canvas.setPenWidth(1);
    bar(canvas, E - wLHS - fSize / 2 - fw.W, E - wLHS - fSize / 3, barY);
}

// Both sides times c/b, the right side first, then the left side right to left from the
// equals sign. For 3/5 x = 12 (every numeral beside a small 1 is struck out, and so is the 12,
// with 4 = 12 ÷ 3 left above it):
//
//    1          1    4
//    3         5           5
//   --- x ×   --- =  12 × ---
//    5         3           3
//   1           1           1
//  3 ÷ 3 = 1　對消了              3 的 4 倍是 12
//     5 ÷ 5 = 1　也對消了
//
// Strokes that cancel each other share a colour: blue for b against b, red for c against c;
// on the right, d and the b it is divided by are struck in black. Every text paints its cell
// white, so the order below decides which strokes a later text covers.
void drawReciprocalRow(Canvas& canvas, int LineCode, const QString& v, const FractionDraw& f)
{
    const FractionWidths fw = measureFraction(canvas, f);
    const int W = fw.W;
    const QString sSON = IntToStr(f.rSON);
    const QString sMOM = IntToStr(f.rMOM);
    const QString& d = f.d;
    const QString& t = f.t;

    const int textY = rowY(LineCode, 0.75);
    const int sonY = rowY(LineCode, 0.15);
    const int momY = rowY(LineCode, 1.5);  // denominators and bars
    const int sonTop = rowY(LineCode, 0.2), sonBottom = rowY(LineCode, 1.2);
    const int momTop = rowY(LineCode, 1.6), momBottom = rowY(LineCode, 2.8);
    const int sonOneY = rowY(LineCode, -0.2), momOneY = rowY(LineCode, 2.4);
    const int noteY = rowY(LineCode, 2.8);  // the note under the right side

    // Right side: d × c/b, with d divided by b and that b struck out.
    const int wEQuare = canvas.textWidth(kSpacedEquals);
    const int x0 = E + wEQuare;
    const int x1 = x0 + canvas.textWidth(d);
    const int x2 = x1 + canvas.textWidth(kTimes);
    canvas.textOut(E, textY, kEquals);
    canvas.textOut(x0, textY, d);
    cancelMark(canvas, x0, x1 - x0, rowY(LineCode, 0.85), rowY(LineCode, 2.1), kBlack);
    note(canvas, x0 - fSize / 6, rowY(LineCode, 0.2), t, kBlue);
    fullSizeBlack(canvas);
    canvas.textOut(x1, textY, kTimes);
    const FractionColumn reciprocal = fw.at(x2);
    canvas.textOut(reciprocal.momX, sonY, sMOM);
    canvas.textOut(reciprocal.sonX, momY, sSON);
    canvas.setPenColor(kBlack);
    bar(canvas, x2, x2 + W, momY);
    cancelMark(canvas, x2, W, momTop, momBottom, kBlack);
    note(canvas, x2 + W + fSize / 6, momOneY, kOne, kBlue);
    const int reciprocalOneEnd = x2 + W + fSize / 6 + canvas.textWidth(kOne);

    // Left side, right to left: the multiplier c/b, "×", the letter, the coefficient b/c.
    fullSizeBlack(canvas);
    const int x3 = E - W - fSize / 2;
    const int x4 = x3 - canvas.textWidth(kTimes);
    const int x5 = x4 - canvas.textWidth(v);
    const int x6 = x5 - W - fSize / 4;

    const FractionColumn multiplier = fw.at(x3);
    canvas.textOut(multiplier.momX, sonY, sMOM);
    cancelMark(canvas, x3, W, sonTop, sonBottom, kRed);
    note(canvas, x3 + W + fSize / 6, sonOneY, kOne, kRed);
    fullSizeBlack(canvas);
    canvas.textOut(multiplier.sonX, momY, sSON);
    cancelMark(canvas, x3, W, momTop, momBottom, kBlue);
    note(canvas, x3 + W + fSize / 6, momOneY, kOne, kBlue);
    bar(canvas, x3, x3 + W, momY);  // in the blue of the last stroke

    fullSizeBlack(canvas);
    canvas.textOut(x4, textY, kTimes);
    canvas.textOut(x5, textY, v);

    const FractionColumn coefficient = fw.at(x6);
    canvas.textOut(coefficient.momX, momY, sMOM);
    cancelMark(canvas, x6, W, momTop, momBottom, kRed);
    // Its 1 sits low at the column's left edge, above the notes under the row.
    note(canvas, x6 - fSize / 6, rowY(LineCode, 2.6), kOne, kRed);
    fullSizeBlack(canvas);
    canvas.textOut(coefficient.sonX, sonY, sSON);
    cancelMark(canvas, x6, W, sonTop, sonBottom, kBlue);
    canvas.setFontSize(fSize / 2);
    const int wOne = canvas.textWidth(kOne);
    note(canvas, x6 - fSize / 6 - wOne, sonOneY, kOne, kBlue);
    bar(canvas, x6, x6 + W, momY);  // in the blue of the last stroke

    // What cancelled, under the left side. The first note starts below the coefficient's low
    // red 1, which its white cell would otherwise cover, and the second keeps its distance.
    const QString b = FloatToStr(f.rSON);
    note(canvas, x6 - 2 * fSize, rowY(LineCode, 3.2), qText(f.reciprocal->notes[0]), kNavy);
    note(canvas, x6 - fSize, rowY(LineCode, 3.9), qText(f.reciprocal->notes[1]), kNavy);

    // Under the right side: "b 的 t 倍是 d", with t in the blue of its remainder. It starts 5
    // fSize after the right side begins, or later where a three-digit d and a two-digit column
    // push the reciprocal's small 1 that far, so that its cell leaves that 1 whole.
    multipleNote(canvas, std::max(E + wEQuare + 5 * fSize, reciprocalOneEnd + fSize / 4), noteY,
                 b + QStringLiteral(" 的 "), t, QStringLiteral("倍是 ") + d);
    fullSizeBlack(canvas);
}

// v = a.
void drawAnswerRow(Canvas& canvas, int LineCode, const QString& v, const FractionDraw& f)
{
    fullSizeBlack(canvas);
    const int textY = rowY(LineCode, 0.75);
    canvas.textOut(E, textY, kEquals);
    canvas.textOut(E - (canvas.textWidth(v) + fSize / 2), textY, v);
    const int wEQuare = canvas.textWidth(kSpacedEquals);
    canvas.textOut(E + wEQuare, textY, f.a);
}

// Where the three rows of the solution from b/c v = d on stand.
struct SolutionRows {
    int question;
    int reciprocal;
    int answer;
};
constexpr SolutionRows kQ06Rows{3, 7, 11};
constexpr SolutionRows kAfterConstantRows{10, 13, 17};

// b/c v = d, both sides times c/b, v = a: the whole of Q06, and the end of Q07 and Q08.
void drawCoefficientSolution(Canvas& canvas, const QString& v, const FractionDraw& f, SolutionRows rows)
{
    drawQuestionRow(canvas, rows.question, f, v, f.d);
    drawReciprocalRow(canvas, rows.reciprocal, v, f);
    drawAnswerRow(canvas, rows.answer, v, f);
}

// What tells Q07 (b/c v + n) from Q08 (b/c v - n).
struct ConstantTwin {
    int tFirst;          // the multiple t is Random(tCount) + tFirst
    int tCount;
    int sign;            // +1 when the question adds n, -1 when it takes n away
    const char* sOp;     // the constant's operator in the question
    const char* sUndo;   // the operator that takes it away again
};
constexpr ConstantTwin kQ07{2, 6, +1, " + ", " - "};
constexpr ConstantTwin kQ08{10, 10, -1, " - ", " + "};

// The constant taken away on both sides, placed right to left from the equals sign; the two
// copies of n are struck in red and a navy note says they cancel:
//
//    3
//   --- x + 7 - 7  =  19 - 7
//    5       +7 -7 = 0　對消了
void drawConstantRow(Canvas& canvas, int LineCode, const QString& v, const FractionDraw& f, const TypeStep& takeAway,
                     const ConstantTwin& twin)
{
    const FractionWidths fw = measureFraction(canvas, f);
    const QString sN = qText(takeAway.by);
    const QString op1 = QLatin1String(twin.sUndo);
    const QString op2 = QLatin1String(twin.sOp);
    const int textY = rowY(LineCode, 0.75);
    const int strokeTop = rowY(LineCode, 0.85);
    const int strokeBottom = fSize * (LineCode + 2);

    const int wN = canvas.textWidth(sN);
    const int x9 = E - fSize / 2 - wN;
    const int x10 = x9 - canvas.textWidth(op1);
    const int x11 = x10 - wN;
    const int x12 = x11 - canvas.textWidth(op2);
    const int x13 = x12 - canvas.textWidth(v);
    const int x14 = x13 - fw.W - fSize / 4;

    canvas.textOut(E, textY, kEquals);
    canvas.textOut(x9, textY, sN);
    cancelMark(canvas, x9, wN, strokeTop, strokeBottom, kRed);
    canvas.textOut(x10, textY, op1);
    canvas.textOut(x11, textY, sN);
    cancelMark(canvas, x11, wN, strokeTop, strokeBottom, kRed);
    note(canvas, x11, rowY(LineCode, 2.4), qText(takeAway.notes[0]), kNavy);
    fullSizeBlack(canvas);
    canvas.textOut(x12, textY, op2);
    canvas.textOut(x13, textY, v);
    const FractionColumn coefficient = fw.at(x14);
    canvas.textOut(coefficient.sonX, rowY(LineCode, 0.15), IntToStr(f.rSON));
    canvas.textOut(coefficient.momX, rowY(LineCode, 1.5), IntToStr(f.rMOM));
    const int wEQuare = canvas.textWidth(kSpacedEquals);
    canvas.textOut(E + wEQuare, textY, qText(takeAway.row.right));
    canvas.setPenColor(kBlack);
    canvas.setPenWidth(1);
    bar(canvas, x14, x14 + fw.W, rowY(LineCode, 1.5));
}

// Q07 and Q08: the question with its constant (row 3), the constant taken away (row 6), then
// the solution of b/c v = d from row 10 on, exactly as Q06 draws it from row 3.
QuestionResult drawConstantQuestion(Canvas& canvas, const FractionConstantValues& values, const ConstantTwin& twin)
{
    QuestionResult result;
    result.vvPosition = values.letter;
    const TypePlan plan = planFractionConstant(twin.sign > 0 ? 7 : 8, values);
    result.rows = plan.rows();
    startSheet(canvas);
    const QString v = vCode(result.vvPosition);
    const FractionDraw f = fractionDraw(plan);
    result.N = values.n;
    canvas.setFontFace(kTextFace);

    const TypeStep& takeAway = plan.steps.front();
    drawQuestionRow(canvas, 3, f, v + QLatin1String(twin.sOp) + qText(takeAway.by), qText(plan.question.right));
    drawConstantRow(canvas, 6, v, f, takeAway, twin);
    drawCoefficientSolution(canvas, v, f, kAfterConstantRows);

    canvas.setVisibleHeight(kRevealHeight);
    return result;
}

FractionConstantValues pickConstantQuestion(RandomSource& random, const ConstantTwin& twin)
{
    const FractionValues f = pickFraction(random, twin.tFirst, twin.tCount);
    FractionConstantValues values{f.letter, f.b, f.m, f.t, 0};
    // A constant of 0 would leave nothing to take away.
    do {
        values.n = random.random(f.t * f.b);
    } while (values.n < 1);
    return values;
}

}  // namespace

FractionValues pickQ06(RandomSource& random) { return pickFraction(random, 2, 6); }
FractionConstantValues pickQ07(RandomSource& random) { return pickConstantQuestion(random, kQ07); }
FractionConstantValues pickQ08(RandomSource& random) { return pickConstantQuestion(random, kQ08); }

QuestionResult drawQ06Values(Canvas& canvas, const FractionValues& values)
{
    QuestionResult result;
    result.vvPosition = values.letter;
    const TypePlan plan = planFraction(values);
    result.rows = plan.rows();
    startSheet(canvas);
    canvas.setFontFace(kTextFace);
    drawCoefficientSolution(canvas, vCode(result.vvPosition), fractionDraw(plan), kQ06Rows);
    canvas.setVisibleHeight(kRevealHeight);
    return result;
}

QuestionResult drawQ07Values(Canvas& canvas, const FractionConstantValues& values)
{
    return drawConstantQuestion(canvas, values, kQ07);
}

QuestionResult drawQ08Values(Canvas& canvas, const FractionConstantValues& values)
{
    return drawConstantQuestion(canvas, values, kQ08);
}

}  // namespace questions
