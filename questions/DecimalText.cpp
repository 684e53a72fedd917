// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/DecimalText.h"

#include "questions/algebra/Written.h"

namespace questions {

QString hundredthsText(long long hundredths) { return QString::fromStdString(decimalOfHundredths(hundredths)); }

}  // namespace questions
