// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questions/QuestionTable.h"

#include "questions/PercentTimes.h"
#include "questions/ConstantTerm.h"
#include "questions/OverDivisor.h"
#include "questions/FractionCoefficient.h"
#include "questions/FractionBracket.h"

#include <QStringList>

namespace questions {

const std::array<QuestionBinding, 12>& questionTable()
{
    static const std::array<QuestionBinding, 12> table = {{
        {"Q01", 7, &drawQ01},
        {"Q02", 5, &drawQ02},
        {"Q03", 6, &drawQ03},
        {"Q04", 1, &drawQ04},
        {"Q05", 2, &drawQ05},
        {"Q06", 8, &drawQ06},
        {"Q07", 3, &drawQ07},
        {"Q08", 4, &drawQ08},
        {"Q09", 9, &drawQ09},
        {"Q10", 10, &drawQ10},
        {"Q11", 11, &drawQ11},
        {"Q12", 12, &drawQ12},
    }};
    return table;
}

const QuestionBinding* findByCaption(const QString& caption)
{
    for (const auto& b : questionTable())
        if (caption == QLatin1String(b.caption))
            return &b;
    return nullptr;
}

const QuestionBinding* findByHandler(int handlerNumber)
{
    for (const auto& b : questionTable())
        if (b.handlerNumber == handlerNumber)
            return &b;
    return nullptr;
}

QString builtCaptions()
{
    QStringList built;
    for (const auto& b : questionTable())
        if (b.draw)
            built << QLatin1String(b.caption);
    return built.join(QStringLiteral(", "));
}

}  // namespace questions
