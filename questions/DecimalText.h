// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decimals held as whole numbers of hundredths, written exactly in their shortest form.

#include <QString>

namespace questions {

// 7 -> "0.07", 30 -> "0.3", 100 -> "1", 1710 -> "17.1", -10 -> "-0.1", 0 -> "0".
QString hundredthsText(long long hundredths);

}  // namespace questions
