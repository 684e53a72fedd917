// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One equation in, its solution out, both UTF-8, for a caller that has nothing but text: a
// page's script calling the core built to WebAssembly, or a test. The solution is one JSON
// object:
//   {"type":13,"letter":"x","equation":"3/4 x = 12","rows":["3/4 x = 12",...,"x = 16"],"answer":"16"}
//   {"refusal":"方程式只能有一個等號。","faultStart":6,"faultLength":1}
// "type" is 13, a general equation: every equation is solved as typed, whatever its shape;
// "rows" are its plan's rows (its sheet adds the multiplied and divided rows where they fit),
// the first as typed; "answer" is a
// number in the reader's syntax ("-11/10", "1.8"), "none" or "all"; fault positions count UTF-16
// units, as a script's strings do (-1 when the refusal is about the whole equation).

#include <string>

namespace questions {

std::string solutionJson(const std::string& equation);

// A JSON string of `s`, quoted and escaped.
std::string jsonString(const std::string& s);

}  // namespace questions

extern "C" {
// solutionJson for C callers: the text returned stays valid until the next call.
const char* solverboard_solve(const char* equation);
}
