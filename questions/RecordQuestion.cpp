// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/RecordQuestion.h"

namespace questions {

worksheet::RecordedQuestion recordQuestion(const Question& question, worksheet::TextMetrics& metrics)
{
    QuestionResult result;
    // The callback fills result by reference while the sheet is being recorded, so result may be
    // read only after recordSheet has returned.
    worksheet::RecordedQuestion q = worksheet::recordSheet(
        metrics, [&](worksheet::Canvas& canvas) { result = drawQuestion(canvas, question); });
    // An unknown type still gives a record, with an empty caption. The caption is decoded as UTF-8
    // because the general binding's is not ASCII.
    const QuestionBinding* binding = findByType(question.type);
    q.caption = binding ? QString::fromUtf8(binding->caption) : QString();
    q.vvPosition = result.vvPosition;
    q.N = result.N;
    for (const std::string& row : result.rows)
        q.rows.push_back(QString::fromStdString(row));
    // Each further sheet is recorded separately, in solution order.
    for (const auto& sheet : result.continued)
        q.continued.push_back(worksheet::recordFurtherSheet(metrics, sheet));
    for (const std::string& row : result.check)
        q.check.push_back(QString::fromStdString(row));
    return q;
}

}  // namespace questions
