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
    int count = 1;
    Format format = Format::Json;
    QString output;              // empty: stdout for JSON, a name made from question and seed otherwise
    bool list = false;           // print the built captions and stop
    bool help = false;
    bool handout = false;        // one PDF of questions and answers; `question` may then be a list or RANDOM
};

struct ParseResult {
    std::optional<RenderOptions> options;
    QString error;  // one line saying what was wrong and what is accepted
};

// `args` without the program name.
ParseResult parseRenderOptions(const QStringList& args);

QString usage();

constexpr int kMaxCount = 1000;

}  // namespace render
