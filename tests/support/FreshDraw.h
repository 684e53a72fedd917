// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A random question drawn the way the window draws one, for tests of the question types. Only
// tests that link the question types include this.

#include "questions/QuestionTable.h"

namespace testsupport {

// A question of `type` (1 for "Q01"): its values picked from `random` by the type's picker,
// then drawn from those values.
inline questions::QuestionResult drawFresh(int type, worksheet::Canvas& canvas, worksheet::RandomSource& random)
{
    const questions::QuestionBinding& binding = *questions::findByType(type);
    return binding.drawValues(canvas, binding.pick(random));
}

}  // namespace testsupport
