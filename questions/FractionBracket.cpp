// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questions/FractionBracket.h"

#include "questions/algebra/TypePlan.h"

#include "worksheet/NumberFormat.h"
#include "worksheet/Worksheet.h"

#include <algorithm>

namespace questions {

using namespace worksheet;

namespace {

// What the layout needs of Q11 and Q12's difference (the plan has the rest): the operator that
// takes the constant away again in row 14, which places the strokes through c.
struct BracketSigns {
    int type;
    const char* undo;  // ends row 14's sides: " - " (Q11) or " + " (Q12)
};

constexpr BracketSigns kQ11Signs{11, " - "};
constexpr BracketSigns kQ12Signs{12, " + "};

// The worked solution, for 2/3 (x + 4) = 8 (k = 4, a = 12). In row 7 every number outside the
// bracket is struck through, and each struck number of a fraction gets its small 1:
//
//   row 3        2
//                - ( x + 4 ) = 8
//                3
//                                      4
//   row 7     1  2             3 1            3
//                - ( x + 4 ) × -     =   8 ×  -
//                3             2 1            2 1    2 的 4倍是 8
//              1
//      2 ÷ 2 = 1　對消了
//         3 ÷ 3 = 1　也對消了
//   row 11           x + 4 = 12
//   row 14       x + 4 - 4 = 12 - 4
//   row 17               x = 8
//
// On the left of row 7 the b's are struck in blue and the m's in red, and both bars are blue;
// on the right t and the b under the bar are struck with the black pen. The space of the
// letter is left free between the multiplier m/b and the equals sign. Texts paint their cells
// white, so the order below decides which strokes a later text covers.
BracketValues pickValues(RandomSource& random)
{
    BracketValues values;
    values.letter = random.random(kLetterCount) + 1;
    // A triple with a common divisor in b/m is drawn again whole, c included.
    do {
        values.m = random.random(10) + 3;
        values.b = random.random(values.m - 2) + 2;
        values.c = random.random(10) + 1;
    } while (gcd(values.b, values.m) != 1);
    values.k = random.random(6) + 2;
    return values;
}

QuestionResult drawFractionBracket(Canvas& canvas, const BracketValues& values, const BracketSigns& signs)
{
    QuestionResult result;
    result.vvPosition = values.letter;
    const TypePlan plan = planBracket(signs.type, values);
    result.rows = plan.rows();
    startSheet(canvas);
    const QString letter = vCode(result.vvPosition);

    const int BP = 13;
    canvas.setFontFace(kTextFace);

    // The plan's steps: times m/b, v ± c = a, c taken away, the answer.
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    const TypeStep& reciprocal = plan.steps[0];
    const QString undo = QLatin1String(signs.undo);
    const QString b = IntToStr(reciprocal.factor.den());
    const QString m = IntToStr(reciprocal.factor.num());
    const QString c = q(plan.steps[2].by);
    const QString t = q(plan.question.right);
    const QString kText = q(reciprocal.cancels[2].quotient.text());  // the quotient t ÷ b that replaces t
    const QString v2Code = q(plan.steps[1].row.left);
    const QString vvCode = QStringLiteral("( ") + v2Code + QStringLiteral(" )");

    const int E = fSize * BP;
    const int leftEnd = E - fSize / 2;  // where a left side ends
    const QString equals = QStringLiteral("=");
    const QString spacedEquals = QStringLiteral(" = ");
    const QString times = QStringLiteral(" × ");
    const QString one = QStringLiteral("1");

    // The question: b/m (v ± c) = t.
    int LineCode = 3;
    int lineY = rowY(LineCode, 0.75);
    int numY = rowY(LineCode, 0.15);
    int momY = rowY(LineCode, 1.5);  // also the bar's y
    canvas.textOut(E, lineY, equals);
    int wEQuare = canvas.textWidth(spacedEquals);
    const int wSON = canvas.textWidth(b);
    const int wMOM = canvas.textWidth(m);
    const int W = std::max(wSON, wMOM);
    int wLHS = canvas.textWidth(vvCode) + fSize / 2;
    canvas.textOut(E - wLHS, lineY, vvCode);
    const int x3 = E - wLHS - fSize / 2 - W;
    canvas.textOut(x3 + (W - wSON) / 2, numY, b);
    canvas.textOut(x3 + (W - wMOM) / 2, momY, m);
    canvas.textOut(E + wEQuare, lineY, t);
    // This bar reaches a little past its column, toward the bracket.
    canvas.setPenColor(kBlack);
    canvas.setPenWidth(1);
    bar(canvas, x3, E - wLHS - fSize / 3, momY);

    // Both sides times m/b.
    LineCode = 7;
    lineY = rowY(LineCode, 0.75);
    numY = rowY(LineCode, 0.15);
    momY = rowY(LineCode, 1.5);
    const int numStrokeTop = rowY(LineCode, 0.2), numStrokeBottom = rowY(LineCode, 1.2);
    const int momStrokeTop = rowY(LineCode, 1.6), momStrokeBottom = rowY(LineCode, 2.8);
    const int oneAboveY = rowY(LineCode, -0.2), oneBelowY = rowY(LineCode, 2.4);
    canvas.textOut(E, lineY, equals);
    wEQuare = canvas.textWidth(spacedEquals);
    canvas.setPenColor(kBlack);
    canvas.setPenWidth(1);

    // Right side, built rightward: t struck out with its quotient k above, then × m/b.
    int vLeft = E + wEQuare;
    canvas.textOut(vLeft, lineY, t);
    const int wRHS = canvas.textWidth(t);
    cancelMark(canvas, vLeft, wRHS, rowY(LineCode, 0.85), rowY(LineCode, 2.1), kBlack);
    note(canvas, vLeft - fSize / 6, rowY(LineCode, 0.2), kText, kBlue);
    fullSizeBlack(canvas);
    vLeft += wRHS;
    canvas.textOut(vLeft, lineY, times);
    vLeft += canvas.textWidth(times);
    canvas.textOut(vLeft + (W - wMOM) / 2, numY, m);
    canvas.textOut(vLeft + (W - wSON) / 2, momY, b);
    bar(canvas, vLeft, vLeft + W, momY);
    cancelMark(canvas, vLeft, W, momStrokeTop, momStrokeBottom, kBlack);
    note(canvas, vLeft + W + fSize / 6, oneBelowY, one, kBlue);
    const int reciprocalOneEnd = vLeft + W + fSize / 6 + canvas.textWidth(one);

    // Left side, built leftward from the free space of the letter: the multiplier m/b, ×, the
    // bracket, and the coefficient b/m, each number struck with its small 1. The letter's
    // space is measured at full size, the size of the row's texts.
    fullSizeBlack(canvas);
    vLeft = E - W - fSize / 2 - canvas.textWidth(letter);
    canvas.textOut(vLeft + (W - wMOM) / 2, numY, m);
    cancelMark(canvas, vLeft, W, numStrokeTop, numStrokeBottom, kRed);
    note(canvas, vLeft + W + fSize / 6, oneAboveY, one, kRed);
    fullSizeBlack(canvas);
    canvas.textOut(vLeft + (W - wSON) / 2, momY, b);
    cancelMark(canvas, vLeft, W, momStrokeTop, momStrokeBottom, kBlue);
    note(canvas, vLeft + W + fSize / 6, oneBelowY, one, kBlue);
    fullSizeBlack(canvas);
    bar(canvas, vLeft, vLeft + W, momY);  // the pen is still blue

    vLeft -= canvas.textWidth(times);
    canvas.textOut(vLeft, lineY, times);
    vLeft -= canvas.textWidth(vvCode);
    canvas.textOut(vLeft, lineY, vvCode);

    vLeft -= W + fSize / 4;
    canvas.textOut(vLeft + (W - wMOM) / 2, momY, m);
    cancelMark(canvas, vLeft, W, momStrokeTop, momStrokeBottom, kRed);
    note(canvas, vLeft - fSize / 6, rowY(LineCode, 2.6), one, kRed);
    fullSizeBlack(canvas);
    canvas.textOut(vLeft + (W - wSON) / 2, numY, b);
    cancelMark(canvas, vLeft, W, numStrokeTop, numStrokeBottom, kBlue);
    canvas.setFontSize(fSize / 2);
    note(canvas, vLeft - fSize / 6 - canvas.textWidth(one), oneAboveY, one, kBlue);
    fullSizeBlack(canvas);
    bar(canvas, vLeft, vLeft + W, momY);  // the pen is still blue

    // What cancelled, below and left of the coefficient. The first note starts below the
    // coefficient's low red 1, which its white cell would otherwise cover, and the second keeps
    // its distance. A long bracket pushes the coefficient so far left that the first note
    // would begin off the sheet; it then begins at the sheet's edge.
    const int noteY = rowY(LineCode, 2.8);  // the note under the right side
    note(canvas, std::max(0, vLeft - 2 * fSize), rowY(LineCode, 3.2), q(reciprocal.notes[0]), kNavy);
    note(canvas, vLeft - fSize, rowY(LineCode, 3.9), q(reciprocal.notes[1]), kNavy);

    // Why t became k: "b 的 k倍是 t". It starts 5 fSize after the right side begins, or later
    // where a long t pushes the reciprocal's small 1 that far.
    multipleNote(canvas, std::max(E + wEQuare + 5 * fSize, reciprocalOneEnd + fSize / 4), noteY, b + QStringLiteral(" 的 "), kText,
                 QStringLiteral("倍是 ") + t);
    fullSizeBlack(canvas);

    // The bracket dropped: v ± c = a.
    const QString A = q(plan.steps[1].row.right);
    LineCode = 11;
    lineY = rowY(LineCode, 0.75);
    canvas.textOut(E, lineY, equals);
    wEQuare = canvas.textWidth(spacedEquals);
    canvas.textOut(leftEnd - canvas.textWidth(v2Code), lineY, v2Code);
    canvas.textOut(E + wEQuare, lineY, A);

    // c taken away again on both sides, struck out twice on the left.
    LineCode = 14;
    lineY = rowY(LineCode, 0.75);
    canvas.textOut(E, lineY, equals);
    wEQuare = canvas.textWidth(spacedEquals);
    const QString sLHS = q(plan.steps[2].row.left);
    wLHS = canvas.textWidth(sLHS);
    canvas.textOut(leftEnd - wLHS, lineY, sLHS);
    const QString sRHS = q(plan.steps[2].row.right);
    canvas.textOut(E + wEQuare, lineY, sRHS);
    const int wC = canvas.textWidth(c);
    const int strokeTop = (LineCode + 1) * fSize, strokeBottom = (LineCode + 2) * fSize;
    cancelMark(canvas, leftEnd - wC, wC, strokeTop, strokeBottom, kBlue);
    const int wwLHS = canvas.textWidth(undo + c);  // the c inside v2Code ends this much earlier
    cancelMark(canvas, leftEnd - wwLHS - wC, wC, strokeTop, strokeBottom, kBlue);

    // The answer.
    LineCode = 17;
    lineY = rowY(LineCode, 0.75);
    canvas.textOut(E, lineY, equals);
    wEQuare = canvas.textWidth(spacedEquals);
    const QString answerLetter = q(plan.steps[3].row.left);
    canvas.textOut(leftEnd - canvas.textWidth(answerLetter), lineY, answerLetter);
    canvas.textOut(E + wEQuare, lineY, q(plan.steps[3].row.right));

    canvas.setVisibleHeight(rowY(0, 6.25));
    return result;
}

}  // namespace

BracketValues pickQ11(RandomSource& random) { return pickValues(random); }
BracketValues pickQ12(RandomSource& random) { return pickValues(random); }

QuestionResult drawQ11Values(Canvas& canvas, const BracketValues& values)
{
    return drawFractionBracket(canvas, values, kQ11Signs);
}

QuestionResult drawQ12Values(Canvas& canvas, const BracketValues& values)
{
    return drawFractionBracket(canvas, values, kQ12Signs);
}

}  // namespace questions
