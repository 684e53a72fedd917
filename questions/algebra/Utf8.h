// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's text is UTF-8; positions in it are counted in UTF-16 units, as the entry's caret
// and a page's script count them. A surrogate without its pair (an entry may hold one) is carried
// through as the three bytes UTF-8 would give its code point, so that it is still refused where
// it stands.

#include <string>

namespace questions {

std::u16string utf16Of(const std::string& utf8);
std::string utf8Of(const std::u16string& utf16);

}  // namespace questions
