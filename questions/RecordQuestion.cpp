// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/RecordQuestion.h"

namespace questions {

worksheet::RecordedQuestion recordQuestion(const QuestionBinding& binding, worksheet::RandomSource& random,
                                           worksheet::TextMetrics& metrics)
{
    QuestionResult result;
    worksheet::RecordedQuestion q =
        worksheet::recordSheet(metrics, [&](worksheet::Canvas& canvas) { result = binding.draw(canvas, random); });
    q.caption = QLatin1String(binding.caption);
    q.vvPosition = result.vvPosition;
    q.N = result.N;
    return q;
}

}  // namespace questions
