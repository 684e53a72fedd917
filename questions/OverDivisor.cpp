// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questions/OverDivisor.h"

#include "questions/algebra/TypePlan.h"

#include "worksheet/NumberFormat.h"
#include "worksheet/Worksheet.h"

#include <cmath>

namespace questions {

using namespace worksheet;

namespace {

// All that sets Q10 apart from Q09: whether the constant is added to the letter or taken from
// it in the numerator, and so which opposite term clears it.
struct DivisorVariant {
    const char* opposite;  // before the n1 added to both sides to clear it
    int constantSign;      // +1 when the numerator adds n1, -1 when it subtracts it
};

constexpr DivisorVariant kAdded{" - ", +1};
constexpr DivisorVariant kSubtracted{" + ", -1};

// The worked solution of Q09, for r = 3, n1 = 5, n2 = 4 (letter x):
//
//   row 3      x + 5
//              -----  = 4
//                3
//   row 7      x + 5
//              ----- × 3 = 4 × 3       (the two 3s on the left struck out in blue)
//                3
//   row 11       x + 5 = 12
//   row 14   x + 5 - 5 = 12 - 5        (both 5s on the left struck out in blue)
//   row 17           x = 7
//
// The two fraction rows put the numerator at the top of the row, "=" a whole row lower, the
// other one-line texts three quarters down, and the denominator one pixel below the bar. Every
// number is a whole number, so everything is computed and written as integers.
OverDivisorValues pickValues(RandomSource& random)
{
    OverDivisorValues values;
    values.letter = random.random(kLetterCount) + 1;
    values.r = random.random(8) + 2;
    // The constant and the right side must differ; both are drawn again until they do.
    do {
        values.n1 = random.random(10) + 2;
        values.n2 = random.random(10) + 2;
    } while (values.n1 == values.n2);
    return values;
}

QuestionResult drawOverDivisor(Canvas& canvas, const OverDivisorValues& values, const DivisorVariant& variant)
{
    QuestionResult result;
    result.vvPosition = values.letter;
    const TypePlan plan = planOverDivisor(variant.constantSign > 0 ? 9 : 10, values);
    result.rows = plan.rows();
    startSheet(canvas);

    const int BP = 15;
    canvas.setFontFace(kTextFace);

    // The plan's steps: times r, v ± n1 = P, n1 taken away, v = S.
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    const QString R = q(plan.steps[0].by);
    const QString N1 = q(plan.steps[2].by);
    const QString N2 = q(plan.question.right);
    const QString P = q(plan.steps[1].row.right);
    const QString S = q(plan.steps[3].row.right);
    const QString inside = q(plan.steps[1].row.left);  // v ± n1
    const QString opposite = QString::fromUtf8(variant.opposite);
    const QString multiplier = QStringLiteral(" × ") + R;

    const int E = fSize * BP;
    const int leftEnd = E - fSize / 2;  // where every left side ends
    const QString equals = QStringLiteral("=");
    const QString spacedEquals = QStringLiteral(" = ");

    // The question: (v ± N1) / R = N2.
    int LineCode = 3;
    canvas.textOut(E, fSize * (LineCode + 1), equals);
    QString sLHS = inside;
    int wLHS = canvas.textWidth(sLHS);
    QString sRHS = N2;
    int wEQuare = canvas.textWidth(spacedEquals);
    canvas.textOut(leftEnd - wLHS, fSize * LineCode, sLHS);
    canvas.textOut(E + wEQuare, rowY(LineCode, 0.75), sRHS);
    canvas.textOut(leftEnd - wLHS + (wLHS - canvas.textWidth(R)) / 2, rowY(LineCode, 1.5) + 1, R);
    canvas.setPenColor(kBlack);
    canvas.setPenWidth(1);
    bar(canvas, leftEnd - wLHS, leftEnd, rowY(LineCode, 1.5));

    // Both sides times R; the multiplier stands between the fraction and "=", and cancels the
    // denominator.
    LineCode = 7;
    canvas.textOut(E, fSize * (LineCode + 1), equals);
    sLHS = inside;
    wLHS = canvas.textWidth(sLHS);
    sRHS = N2;
    wEQuare = canvas.textWidth(spacedEquals);
    int wwLHS = canvas.textWidth(multiplier);  // what stands between the fraction and "="
    const int oneLineY = rowY(LineCode, 0.75);
    canvas.textOut(leftEnd - wwLHS, oneLineY, multiplier);
    const int numX = leftEnd - wwLHS - wLHS;  // the numerator's left edge
    canvas.textOut(numX, fSize * LineCode, sLHS);
    canvas.textOut(E + wEQuare, oneLineY, sRHS);
    canvas.textOut(E + wEQuare + canvas.textWidth(sRHS), oneLineY, multiplier);
    const int wR = canvas.textWidth(R);
    const int Xd = numX + (wLHS - wR) / 2;
    canvas.textOut(Xd, rowY(LineCode, 1.5) + 1, R);
    cancelMark(canvas, leftEnd - wR, wR, fSize * (LineCode + 1), fSize * (LineCode + 2), kBlue);
    cancelMark(canvas, Xd, wR, rowY(LineCode, 1.75), rowY(LineCode, 2.75), kBlue);
    canvas.setPenColor(kBlack);
    bar(canvas, numX, leftEnd - wwLHS, rowY(LineCode, 1.5));

    // v ± N1 = P.
    LineCode = 11;
    int y = fSize * LineCode;
    canvas.textOut(E, y, equals);
    sLHS = inside;
    wLHS = canvas.textWidth(sLHS);
    wEQuare = canvas.textWidth(spacedEquals);
    canvas.textOut(leftEnd - wLHS, y, sLHS);
    canvas.textOut(E + wEQuare, y, P);

    // The opposite term on both sides; the two N1 on the left cancel.
    LineCode = 14;
    y = fSize * LineCode;
    canvas.textOut(E, y, equals);
    sLHS = q(plan.steps[2].row.left);
    wLHS = canvas.textWidth(sLHS);
    wEQuare = canvas.textWidth(spacedEquals);
    canvas.textOut(leftEnd - wLHS, y, sLHS);
    canvas.textOut(E + wEQuare, y, q(plan.steps[2].row.right));
    const int wN1 = canvas.textWidth(N1);
    const int strokeTop = rowY(LineCode, 0.25), strokeBottom = rowY(LineCode, 1.25);
    cancelMark(canvas, leftEnd - wN1, wN1, strokeTop, strokeBottom, kBlue);
    wwLHS = canvas.textWidth(opposite + N1);
    cancelMark(canvas, leftEnd - wwLHS - wN1, wN1, strokeTop, strokeBottom, kBlue);

    // The answer: v = S.
    LineCode = 17;
    y = fSize * LineCode;
    canvas.textOut(E, y, equals);
    const QString letter = q(plan.steps[3].row.left);
    wLHS = canvas.textWidth(letter);
    wEQuare = canvas.textWidth(spacedEquals);
    canvas.textOut(leftEnd - wLHS, y, letter);
    canvas.textOut(E + wEQuare, y, S);

    // The heading and the whole stacked question show; the teacher uncovers the rest.
    canvas.setVisibleHeight(static_cast<int>(std::nearbyint(fSize * 6.25)));
    return result;
}

}  // namespace

OverDivisorValues pickQ09(RandomSource& random) { return pickValues(random); }
OverDivisorValues pickQ10(RandomSource& random) { return pickValues(random); }

QuestionResult drawQ09Values(Canvas& canvas, const OverDivisorValues& values)
{
    return drawOverDivisor(canvas, values, kAdded);
}

QuestionResult drawQ10Values(Canvas& canvas, const OverDivisorValues& values)
{
    return drawOverDivisor(canvas, values, kSubtracted);
}

}  // namespace questions
