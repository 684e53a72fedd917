// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line of solverboard-render.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace render {

enum class Format { Json, Png, Pdf };

struct RenderOptions {
    QString question;            // a caption, "Q01"
    std::optional<std::uint32_t> seed;  // the clock's when absent
    std::uint64_t count = 1;     // at most the seeds left from the first one up to 4294967295
    Format format = Format::Json;
    int scale = 1;               // PNG pixels to a worksheet pixel
    QString output;              // empty: stdout for JSON, a name made from question and seed otherwise
    bool list = false;           // print the built captions and stop
    bool help = false;
    bool handout = false;        // one PDF of questions and answers; `question` may then be a list or RANDOM
    bool lesson = false;         // one HTML page; `question` may be a list or RANDOM, `count` is per type
    bool practice = false;       // the students' practice page; `question` may be a list or RANDOM, `count` in all
    QString equation;            // --equation: one typed equation, in place of --question
    QString equationsFile;       // --equations: a file of typed equations, one a line
    bool check = true;           // 驗算 under a typed equation's answer; --no-check leaves it out
    bool typed() const { return !equation.isNull() || !equationsFile.isNull(); }
};

struct ParseResult {
    std::optional<RenderOptions> options;
    QString error;  // one line saying what was wrong and what is accepted
};

// `args` without the program name.
ParseResult parseRenderOptions(const QStringList& args);

QString usage();

constexpr std::uint64_t kSeedCount = 0x100000000ull;  // seeds 0 to 4294967295
constexpr int kMaxScale = 4;
constexpr std::uint64_t kMaxHandoutCount = 1000;
constexpr std::uint64_t kLessonCount = 20;      // questions per type in a lesson page
constexpr std::uint64_t kMaxLessonCount = 100;
constexpr std::uint64_t kPracticeCount = 6;     // questions on a practice page

}  // namespace render
