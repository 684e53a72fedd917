// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questions/PercentTimes.h"

#include "questions/algebra/TypePlan.h"
#include "worksheet/NumberFormat.h"
#include "worksheet/Worksheet.h"

#include <algorithm>
#include <cmath>

namespace questions {

using namespace worksheet;

// The worked solution, for a = 5, r = 3 (letter x):
//
//   row 3        x × 30% = 1.5
//   row 4 note          把百分數30%化為小數0.3
//   row 7           0.3x = 1.5
//   row 10        0.3x    1.5  5        (5: the quotient, small and red)
//                 ---- =  ---     1.5是0.3的5倍
//                 0.3     0.3  1
//   row 14             x = 5
//
// Rows 3, 7 and 14 are plain rows; row 10 places its fractions itself, with the numerators at
// the top of the row and the denominators one pixel below the bars.
PercentTimesValues pickQ01(RandomSource& random)
{
    PercentTimesValues values;
    values.letter = random.random(kLetterCount) + 1;
    values.a = random.random(8) + 2;
    values.p = 10 * (random.random(8) + 2);
    return values;
}

QuestionResult drawQ01Values(Canvas& canvas, const PercentTimesValues& values)
{
    QuestionResult result;
    result.vvPosition = values.letter;
    const TypePlan plan = planPercentTimes(values);
    result.rows = plan.rows();
    startSheet(canvas);
    const QString v = vCode(result.vvPosition);
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    const TypeStep& asDecimal = plan.steps[0];
    const TypeStep& divided = plan.steps[1];
    const TypeStep& answer = plan.steps[2];

    const int BP = 15;
    canvas.setFontFace(kTextFace);

    // Every number and note comes from the plan: the decimal D, the right side C, the answer A.
    const QString D = q(asDecimal.by);
    const QString C = q(asDecimal.row.right);
    const QString A = q(answer.row.right);
    const int E = fSize * BP;
    const int leftEnd = E - fSize / 2;  // where every left side ends
    const QString equals = QStringLiteral("=");
    const QString spacedEquals = QStringLiteral(" = ");

    // The question: v × P% = C.
    int LineCode = 3;
    int y = fSize * LineCode;
    canvas.textOut(E, y, equals);
    QString sLHS = q(plan.question.left);
    int wLHS = canvas.textWidth(sLHS);
    QString sRHS = q(plan.question.right);
    int wRHS = canvas.textWidth(sRHS);
    int wEQuare = canvas.textWidth(spacedEquals);
    canvas.textOut(leftEnd - wLHS, y, sLHS);
    canvas.textOut(E + wEQuare, y, sRHS);

    // The percentage becomes a decimal.
    LineCode = 4;
    note(canvas, fSize * (BP - 6), rowY(LineCode, 1.5), q(asDecimal.notes[0]), kBlue);
    fullSizeBlack(canvas);

    // D v = C.
    LineCode = 7;
    y = fSize * LineCode;
    canvas.textOut(E, y, equals);
    wEQuare = canvas.textWidth(spacedEquals);
    sRHS = C;
    wRHS = canvas.textWidth(sRHS);
    canvas.textOut(E + wEQuare, y, sRHS);
    sLHS = q(asDecimal.row.left);
    wLHS = canvas.textWidth(sLHS);
    canvas.textOut(leftEnd - wLHS, y, sLHS);

    // Both sides divided by D, with D cancelled on the left and C read as A times D.
    LineCode = 10;
    const int numY = fSize * LineCode;
    const int barY = rowY(LineCode, 1.5);
    const int momY = barY + 1;
    canvas.textOut(E, fSize * (LineCode + 1), equals);
    wEQuare = canvas.textWidth(spacedEquals);
    const int X0 = E + wEQuare;  // the right side's left edge
    sRHS = C;
    wRHS = canvas.textWidth(sRHS);
    canvas.textOut(X0, numY, sRHS);
    sLHS = q(asDecimal.row.left);
    wLHS = canvas.textWidth(sLHS);
    const int wwLHS = wLHS;
    canvas.textOut(leftEnd - wLHS, numY, sLHS);

    // The right fraction is as wide as the wider of its terms: a whole C such as 2 is narrower
    // than its denominator 0.4, and the marks beside the fraction must clear both.
    const int wRight = std::max(wRHS, canvas.textWidth(D));
    canvas.setPenColor(kBlack);
    canvas.setPenWidth(1);
    bar(canvas, leftEnd - wLHS, leftEnd, barY);
    bar(canvas, X0, X0 + wRight, barY);

    const QString divisor = q(divided.by);
    sLHS = divisor;
    wLHS = canvas.textWidth(sLHS);
    const int vLHS = canvas.textWidth(v);
    canvas.textOut(leftEnd - wLHS - vLHS / 2, momY, divisor);
    canvas.textOut(X0, momY, divisor);

    const int numTop = rowY(LineCode, 0.25), numBottom = rowY(LineCode, 1.25);
    const int momTop = rowY(LineCode, 1.75), momBottom = rowY(LineCode, 2.75);
    cancelMark(canvas, leftEnd - wwLHS, wLHS, numTop, numBottom, kBlue);
    cancelMark(canvas, leftEnd - wwLHS + vLHS / 2, wLHS, momTop, momBottom, kBlue);
    cancelMark(canvas, X0, wLHS, momTop, momBottom, kBlue);
    cancelMark(canvas, X0, wRHS, numTop, numBottom, kBlue);

    canvas.setFontSize(fSize * 3 / 4);
    canvas.setFontColor(kRed);
    const int X = X0 + wRight;  // the right end of the right fraction
    const int smallX = X + static_cast<int>(std::nearbyint(fSize * 0.25));
    canvas.textOut(X + 2 * fSize, fSize * (LineCode + 3) - fSize, q(divided.notes[0]));
    canvas.textOut(smallX, rowY(LineCode, 3.25) - fSize, QStringLiteral("1"));
    canvas.textOut(smallX, rowY(LineCode, 0.5) - fSize, A);

    // The answer: v = A.
    LineCode = 14;
    y = fSize * LineCode;
    fullSizeBlack(canvas);
    canvas.textOut(E, y, equals);
    wEQuare = canvas.textWidth(spacedEquals);
    canvas.textOut(E + wEQuare, y, A);
    wLHS = canvas.textWidth(q(answer.row.left));
    canvas.textOut(leftEnd - wLHS, y, q(answer.row.left));

    canvas.setVisibleHeight(fSize * 5);
    return result;
}

}  // namespace questions
