// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/DecimalText.h"

namespace questions {

QString hundredthsText(long long hundredths)
{
    // The magnitude as unsigned, so that the most negative value has one too.
    const unsigned long long magnitude =
        hundredths < 0 ? 0ull - static_cast<unsigned long long>(hundredths) : static_cast<unsigned long long>(hundredths);
    QString text = hundredths < 0 ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / 100);
    const unsigned long long cents = magnitude % 100;
    if (cents != 0) {
        text += QLatin1Char('.');
        text += QLatin1Char(static_cast<char>('0' + cents / 10));
        if (cents % 10 != 0)
            text += QLatin1Char(static_cast<char>('0' + cents % 10));
    }
    return text;
}

}  // namespace questions
