// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/algebra/Solve.h"

#include "questions/algebra/Reader.h"
#include "questions/algebra/Written.h"

#include <cstdio>

namespace questions {

namespace {

// Turns one typed equation into a JSON object written by hand: the reader parses and plans the
// text, and its result becomes either a refusal with its position or a solution with its rows and
// answer. Strings from the reader are escaped by one shared routine, which other callers can use
// as well. The C entry point runs the same path and keeps its result in a static buffer.
std::string quoted(const std::string& s)
{
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + '"';
}

}  // namespace

std::string solutionJson(const std::string& equation)
{
    const Reading r = readText(equation);
    if (r.type == 0)
        return "{\"refusal\":" + quoted(r.refusal) + ",\"faultStart\":" + std::to_string(r.faultStart) +
               ",\"faultLength\":" + std::to_string(r.faultLength) + '}';
    // Every equation read is planned as typed, whatever its shape.
    const std::string& written = r.equation;
    const std::shared_ptr<const LinearPlan> plan = r.plan;
    const std::string v = letterText(r.letter);
    std::string rows;
    std::string answer;
    // Without a plan, "rows" is an empty array and "answer" an empty string.
    if (plan) {
        rows = quoted(equationText(plan->typed, v));
        for (const PlanStep& s : plan->steps)
            rows += ',' + quoted(equationText(s.after, v));
    }
    if (plan)
        answer = plan->answerText();
    return "{\"type\":" + std::to_string(r.type) + ",\"letter\":" + quoted(v) + ",\"equation\":" + quoted(written) +
           ",\"rows\":[" + rows + "],\"answer\":" + quoted(answer) + '}';
}

std::string jsonString(const std::string& s) { return quoted(s); }

}  // namespace questions

const char* solverboard_solve(const char* equation)
{
    // Static so that the returned pointer outlives the call. The next call overwrites it, so
    // callers copy the text first and do not call from two threads at once.
    static std::string last;
    last = questions::solutionJson(equation ? equation : "");
    return last.c_str();
}
