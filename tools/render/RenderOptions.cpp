#include "tools/render/RenderOptions.h"

#include "questions/QuestionTable.h"
#include "tools/render/Handout.h"

namespace render {

QString usage()
{
    return QStringLiteral(
        "usage: solverboard-render --question Q01..Q12 [--seed N] [--count K] [--format json|png|pdf] "
        "[-o FILE] | --handout --question Q01|Q01,Q06,...|RANDOM [--seed N] [--count K] [-o FILE.pdf] | --list");
}

ParseResult parseRenderOptions(const QStringList& args)
{
    RenderOptions o;
    bool haveQuestion = false;
    bool formatGiven = false;
    auto fail = [](const QString& message) { return ParseResult{std::nullopt, message}; };

    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            o.help = true;
            continue;
        }
        if (arg == QLatin1String("--list")) {
            o.list = true;
            continue;
        }
        if (arg == QLatin1String("--handout")) {
            o.handout = true;
            continue;
        }
        const bool takesValue = arg == QLatin1String("--question") || arg == QLatin1String("--seed") ||
                                arg == QLatin1String("--count") || arg == QLatin1String("--format") ||
                                arg == QLatin1String("-o");
        if (!takesValue)
            return fail(QStringLiteral("unknown argument '%1'; accepted: --question, --seed, --count, "
                                       "--format, -o, --list, --handout")
                            .arg(arg));
        if (i + 1 >= args.size())
            return fail(QStringLiteral("%1 needs a value").arg(arg));
        const QString value = args[++i];

        if (arg == QLatin1String("--question") && isQuestionList(value)) {
            // A list or RANDOM, for a handout only: checked once all arguments are read.
            const ChoiceResult choice = parseQuestionChoice(value);
            if (!choice.choice)
                return fail(choice.error);
            o.question = value;
            haveQuestion = true;
        } else if (arg == QLatin1String("--question")) {
            const questions::QuestionBinding* binding = questions::findByCaption(value);
            if (!binding)
                return fail(QStringLiteral("unknown question '%1'; accepted: Q01 to Q12").arg(value));
            if (!binding->draw)
                return fail(QStringLiteral("question type %1 is not built yet; built: %2")
                                .arg(value, questions::builtCaptions()));
            o.question = value;
            haveQuestion = true;
        } else if (arg == QLatin1String("--seed")) {
            bool ok = false;
            const qulonglong seed = value.toULongLong(&ok);
            if (!ok || seed > 0xFFFFFFFFull || value.startsWith(QLatin1Char('+')))
                return fail(QStringLiteral("bad --seed '%1'; accepted: a whole number from 0 to 4294967295")
                                .arg(value));
            o.seed = static_cast<std::uint32_t>(seed);
        } else if (arg == QLatin1String("--count")) {
            bool ok = false;
            const int count = value.toInt(&ok);
            if (!ok || count < 1 || count > kMaxCount || value.startsWith(QLatin1Char('+')))
                return fail(QStringLiteral("bad --count '%1'; accepted: a whole number from 1 to %2")
                                .arg(value)
                                .arg(kMaxCount));
            o.count = count;
        } else if (arg == QLatin1String("--format")) {
            formatGiven = true;
            if (value == QLatin1String("json"))
                o.format = Format::Json;
            else if (value == QLatin1String("png"))
                o.format = Format::Png;
            else if (value == QLatin1String("pdf"))
                o.format = Format::Pdf;
            else
                return fail(QStringLiteral("bad --format '%1'; accepted: json, png, pdf").arg(value));
        } else {
            if (value.isEmpty())
                return fail(QStringLiteral("-o needs a file name"));
            o.output = value;
        }
    }
    if (o.handout && formatGiven && o.format != Format::Pdf)
        return fail(QStringLiteral("--handout writes a PDF; accepted with it: --format pdf or no --format"));
    if (!o.handout && haveQuestion && isQuestionList(o.question))
        return fail(QStringLiteral("--question '%1' needs --handout; accepted without it: one caption, Q01 to Q12")
                        .arg(o.question));
    if (!o.help && !o.list && !haveQuestion)
        return fail(QStringLiteral("--question is required; accepted: Q01 to Q12 (built: %1)")
                        .arg(questions::builtCaptions()));
    return {o, QString()};
}

}  // namespace render
