// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/FreshQuestion.h"

namespace lesson {

questions::Question freshQuestion(const questions::QuestionBinding& binding, worksheet::RandomSource& random)
{
    // The table is in caption order, and a question's type is its caption's number.
    const int type = static_cast<int>(&binding - questions::questionTable().data()) + 1;
    return {type, binding.pick(random)};
}

}  // namespace lesson
