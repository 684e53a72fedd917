// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/render/RenderOptions.h"

#include "questions/QuestionTable.h"
#include "lesson/PracticePage.h"
#include "tools/render/Handout.h"

#include <QSet>

#include <algorithm>
#include <iterator>

namespace render {

// Turns the words of the command line into one filled RenderOptions or one sentence saying why
// not. Parsing has two stages: a walk over the words refuses unknown, repeated or malformed
// options and notes which were given, then a run of checks settles which options may stand
// together. The order of that second stage matters, because the defaults of a mode are put in
// before the limits that test them. The first failure ends the parse, so a caller sees one problem
// at a time.
QString usage()
{
    return QStringLiteral(
        "usage: solverboard-render --question Q01..Q12 [--seed N] [--count K] [--format json|png|pdf] "
        "[--scale 1..4] [-o FILE] | --handout --question Q01|Q01,Q06,...|RANDOM [--seed N] [--count K] "
        "[-o FILE.pdf] | --equation TEXT|--equations FILE [--no-check] [--format json|png|pdf] [--scale 1..4] [-o FILE] | "
        "--handout --equation TEXT|--equations FILE [--no-check] [-o FILE.pdf] | --lesson --question Q01|Q01,Q06,...|RANDOM "
        "[--seed N] [--count K] [-o FILE.html] | --lesson --equations FILE [--no-check] [-o FILE.html] | --practice --question "
        "Q01|Q01,Q06,...|RANDOM [--seed N] [--count K] [-o FILE.html] | --practice --equation TEXT|--equations FILE "
        "[-o FILE.html] | --list");
}

namespace {

// Plain decimal digits only: no sign, no spaces, no other numerals. Empty when the text is not
// such a number or is above `max`.
std::optional<std::uint64_t> plainNumber(const QString& text, std::uint64_t max)
{
    // Without this test the loop would not run and an empty text would pass as 0.
    if (text.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(ch.unicode() - '0');
        // Testing after every digit keeps the value at or below `max` before the next
        // multiplication, so a very long text cannot wrap around. With `max` 4, "12" reads 1, then
        // 12, and is refused. Leading zeros are accepted: "007" gives 7.
        if (value > max)
            return std::nullopt;
    }
    return value;
}

// The options that take no value, each setting its field.
struct Switch {
    const char* flag;
    // A pointer to member, so a new switch needs a row in the table and no branch in the parser.
    bool RenderOptions::*field;
    // False for --no-check, whose field starts out true.
    bool value;
};
constexpr Switch kSwitches[] = {
    {"--help", &RenderOptions::help, true},         {"--list", &RenderOptions::list, true},
    {"--handout", &RenderOptions::handout, true},   {"--lesson", &RenderOptions::lesson, true},
    {"--practice", &RenderOptions::practice, true}, {"--no-check", &RenderOptions::check, false},
};
// The options that take a value, the word after them.
constexpr const char* kValued[] = {"--question", "--seed", "--count", "--format", "--scale", "-o", "--equation",
                                   "--equations"};

}  // namespace

ParseResult parseRenderOptions(const QStringList& args)
{
    RenderOptions o;
    // These four notes record what was typed, which the fields alone cannot tell: a count of 1 may
    // be the default or the user's own. With --lesson, a typed --count 1 stays 1, while no --count
    // becomes 20.
    bool haveQuestion = false;
    bool haveScale = false;
    bool formatGiven = false;
    bool countGiven = false;
    QSet<QString> seen;
    auto fail = [](const QString& message) { return ParseResult{std::nullopt, message}; };

    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Both spellings of help become one flag, so "-h --help" counts as a repeat. Messages
        // still quote the word as it was typed.
        const QString flag = arg == QLatin1String("-h") ? QStringLiteral("--help") : arg;
        const auto named = [&](const char* name) { return flag == QLatin1String(name); };
        const Switch* sw = std::find_if(std::begin(kSwitches), std::end(kSwitches),
                                        [&](const Switch& s) { return named(s.flag); });
        const bool isSwitch = sw != std::end(kSwitches);
        // Every name in kValued needs its own branch in the chain below. The last branch takes
        // whatever is left as -o, so a name added only to the table would have its value stored as
        // the output file.
        const bool known = isSwitch || std::any_of(std::begin(kValued), std::end(kValued), named);
        if (!known)
            return fail(QStringLiteral("unknown argument '%1'; accepted: --question, --seed, --count, "
                                       "--format, --scale, -o, --list, --handout, --lesson, --practice, --equation, "
                                       "--equations, --no-check")
                            .arg(arg));
        if (seen.contains(flag))
            return fail(QStringLiteral("%1 given twice; each option is accepted once").arg(arg));
        seen.insert(flag);

        if (isSwitch) {
            o.*(sw->field) = sw->value;
            continue;
        }
        if (i + 1 >= args.size())
            return fail(QStringLiteral("%1 needs a value").arg(arg));
        // The next word is taken whatever it looks like, and the loop then steps past it: "--seed
        // --count" fails as a bad seed, and "-o --list" names a file.
        const QString value = args[++i];

        if (flag == QLatin1String("--question") && isQuestionList(value)) {
            // A list or RANDOM, for a handout only: checked once all arguments are read.
            const ChoiceResult choice = parseQuestionChoice(value);
            // Only the verdict is used here and the text is what is kept. main.cpp parses that
            // text again and uses the choice without testing it, so a bad list has to stop here.
            if (!choice.choice)
                return fail(choice.error);
            o.question = value;
            haveQuestion = true;
        } else if (flag == QLatin1String("--question")) {
            const questions::QuestionBinding* binding = questions::findByCaption(value);
            if (!binding)
                return fail(QStringLiteral("unknown question '%1'; accepted: Q01 to Q12").arg(value));
            // A row without `pick` is known but cannot be drawn; --list leaves out the same rows.
            if (!binding->pick)
                return fail(QStringLiteral("question type %1 is not built yet; built: %2")
                                .arg(value, questions::builtCaptions()));
            o.question = value;
            haveQuestion = true;
        } else if (flag == QLatin1String("--seed")) {
            // The largest value allowed is 4294967295, so the cast to 32 bits loses nothing.
            const auto seed = plainNumber(value, kSeedCount - 1);
            if (!seed)
                return fail(QStringLiteral("bad --seed '%1'; accepted: plain digits, a whole number from 0 to "
                                           "4294967295")
                                .arg(value));
            o.seed = static_cast<std::uint32_t>(*seed);
        } else if (flag == QLatin1String("--count")) {
            // The limit is one more than 32 bits can hold, which is why the count has 64. That
            // full count passes the later check only with seed 0.
            const auto count = plainNumber(value, kSeedCount);
            if (!count || *count < 1)
                return fail(QStringLiteral("bad --count '%1'; accepted: plain digits, a whole number from 1 to "
                                           "4294967296 less the first seed (1 to 1000 with --handout)")
                                .arg(value));
            o.count = *count;
            countGiven = true;
        } else if (flag == QLatin1String("--format")) {
            formatGiven = true;
            if (value == QLatin1String("json"))
                o.format = Format::Json;
            else if (value == QLatin1String("png"))
                o.format = Format::Png;
            else if (value == QLatin1String("pdf"))
                o.format = Format::Pdf;
            else
                return fail(QStringLiteral("bad --format '%1'; accepted: json, png, pdf").arg(value));
        } else if (flag == QLatin1String("--scale")) {
            const auto scale = plainNumber(value, kMaxScale);
            if (!scale || *scale < 1)
                return fail(QStringLiteral("bad --scale '%1'; accepted: plain digits, 1 to %2").arg(value).arg(kMaxScale));
            o.scale = static_cast<int>(*scale);
            haveScale = true;
        } else if (flag == QLatin1String("--equation")) {
            // typed() asks whether the text is null, not whether it is empty, so a null value is
            // replaced to keep the option counted as given.
            o.equation = value.isNull() ? QStringLiteral("") : value;
        } else if (flag == QLatin1String("--equations")) {
            if (value.isEmpty())
                return fail(QStringLiteral("--equations needs a file name"));
            o.equationsFile = value;
        } else {
            if (value.isEmpty())
                return fail(QStringLiteral("-o needs a file name"));
            o.output = value;
        }
    }
    // Help and the list skip the combination checks, so "--list --scale 2" succeeds. A malformed
    // option has already failed in the loop.
    if (o.help || o.list)
        return {o, QString()};
    if (!o.check && !o.typed())
        return fail(QStringLiteral("--no-check is for --equation or --equations: only a typed equation is drawn "
                                   "with its 驗算"));
    // A typed equation is its own question: no type, seed or count to go with it.
    if (o.typed()) {
        const QString typedFlag = o.equationsFile.isNull() ? QStringLiteral("--equation") : QStringLiteral("--equations");
        if (!o.equation.isNull() && !o.equationsFile.isNull())
            return fail(QStringLiteral("--equation and --equations cannot be used together; accepted: one of them"));
        // Looks at the words seen, since `count` holds a value even when nobody gave one.
        for (const char* other : {"--question", "--seed", "--count"})
            if (seen.contains(QLatin1String(other)))
                return fail(QStringLiteral("%1 cannot be used with %2: a typed equation is its own question, drawn "
                                           "from its own values")
                                .arg(QLatin1String(other), typedFlag));
    }
    if (o.practice && (o.lesson || o.handout))
        return fail(QStringLiteral("--practice, --lesson and --handout write different files; accepted: one of them"));
    if (o.practice && (formatGiven || haveScale))
        return fail(QStringLiteral("--practice writes one HTML page; accepted with it: --question, --seed, --count, "
                                   "--equation, --equations, -o"));
    // Must come before the range check below. It also applies to typed equations, though main.cpp
    // goes by how many equations were read for those.
    if (o.practice && !countGiven)
        o.count = kPracticeCount;
    if (o.practice && (o.count < static_cast<std::uint64_t>(lesson::kMinPractice) ||
                       o.count > static_cast<std::uint64_t>(lesson::kMaxPractice)))
        return fail(QStringLiteral("bad --count %1 for --practice; accepted: %2 to %3 questions")
                        .arg(o.count)
                        .arg(lesson::kMinPractice)
                        .arg(lesson::kMaxPractice));
    if (o.lesson && o.handout)
        return fail(QStringLiteral("--lesson and --handout write different files; accepted: one of them"));
    if (o.lesson && (formatGiven || haveScale))
        return fail(QStringLiteral("--lesson writes one HTML page; accepted with it: --question, --seed, --count, -o"));
    if (o.lesson && !countGiven)
        o.count = kLessonCount;
    // Only the upper end needs a test: a typed count is at least 1 already, and the default is 20.
    if (o.lesson && o.count > kMaxLessonCount)
        return fail(QStringLiteral("bad --count %1 for --lesson; accepted: 1 to %2 questions of each type")
                        .arg(o.count)
                        .arg(kMaxLessonCount));
    // `format` is Json when nothing was typed, so formatGiven keeps a plain --handout from being
    // refused.
    if (o.handout && formatGiven && o.format != Format::Pdf)
        return fail(QStringLiteral("--handout writes a PDF; accepted with it: --format pdf or no --format"));
    // Set before the --scale check, so "--handout --scale 2" is refused there as a PDF.
    if (o.handout)
        o.format = Format::Pdf;
    // Outside the three page modes main.cpp looks the text up as a single caption and uses the row
    // untested, so a list must not get that far.
    if (!o.handout && !o.lesson && !o.practice && haveQuestion && isQuestionList(o.question))
        return fail(QStringLiteral("--question '%1' needs --handout, --lesson or --practice; accepted without them: one caption, "
                                   "Q01 to Q12")
                        .arg(o.question));
    if (!haveQuestion && !o.typed())
        return fail(QStringLiteral("--question is required; accepted: Q01 to Q12 (built: %1), or --equation, --equations")
                        .arg(questions::builtCaptions()));
    // JSON holds the drawing itself and PDF draws it as vectors: neither has pixels to multiply.
    if (haveScale && o.format != Format::Png)
        return fail(QStringLiteral("--scale is for --format png only; JSON and PDF do not depend on a resolution"));
    // A handout lays out all its questions at once: a class's worth, not a stream.
    if (o.handout && o.count > kMaxHandoutCount)
        return fail(QStringLiteral("bad --count %1 for --handout; accepted: 1 to %2").arg(o.count).arg(kMaxHandoutCount));
    // From seed 4294967290 there are 4294967296 - 4294967290 = 6 seeds left: a count of 6 ends on
    // the last seed and 7 is refused. The test is for a seed being present, so seed 0 is checked
    // too. A clock seed is not known yet, and a lesson's count is per type; main.cpp checks both
    // of those itself.
    if (o.seed && o.count > kSeedCount - *o.seed)
        return fail(QStringLiteral("--count %1 from --seed %2 would pass seed 4294967295; accepted: a count up to %3")
                        .arg(o.count)
                        .arg(*o.seed)
                        .arg(kSeedCount - *o.seed));
    return {o, QString()};
}

}  // namespace render
