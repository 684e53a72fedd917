// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// solverboard-render: draws questions with the program's own routines, as JSON, PNG or PDF,
// without a window.

#include "lesson/EquationList.h"
#include "lesson/FreshQuestion.h"
#include "lesson/PracticePage.h"
#include "tools/render/Handout.h"
#include "lesson/LogoLink.h"
#include "tools/render/LessonPage.h"
#include "tools/render/OutputFile.h"
#include "tools/render/Render.h"
#include "tools/render/RenderOptions.h"
#include "worksheet/Fonts.h"
#include "worksheet/RandomSource.h"
#include "worksheet/SheetPainter.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// The renderer's contract is one line on an error and nothing else. Qt's own remarks (a painter
// that could not begin, a runtime folder it made up) would come before that line and say less,
// so they are dropped; every failure they could stand for is checked and reported here.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "solverboard-render: %s\n", qPrintable(message));
}

int fail(const QString& message)
{
    std::fprintf(stderr, "solverboard-render: %s\n", qPrintable(message));
    return 2;
}

// Lines the renderer prints (paths, captions, usage) count as output too: a full or closed
// standard output is a failure, not a success.
int finishStdout()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return fail(QStringLiteral("cannot write standard output: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    return 0;
}

// "out.png" for one question; "out-1.png", "out-2.png" ... for several.
QString numberedPath(const QString& path, std::uint64_t index, std::uint64_t count)
{
    if (count == 1)
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString stem = suffix.isEmpty() ? path : path.left(path.size() - suffix.size());
    return stem + QLatin1Char('-') + QString::number(index + 1) + suffix;
}

// A handout PDF of drawn questions, its answers after them, through the safe output file.
int writeHandoutPdf(const QString& path, const std::vector<render::RenderedQuestion>& drawn, const QString& command)
{
    render::OutputFile out(path);
    if (!out.open())
        return fail(out.errorString());
    if (!render::writeHandout(*out.device(), drawn, command)) {
        out.discard();
        return fail(QStringLiteral("cannot write %1: the PDF could not be started").arg(path));
    }
    if (!out.commit())
        return fail(out.errorString());
    std::printf("%s\n", qPrintable(path));
    return finishStdout();
}

// The handout: one PDF of all its questions, laid out together, then their answers.
int writeHandoutFile(const render::RenderOptions& o, std::uint32_t seed, worksheet::TextMetrics& metrics)
{
    const render::QuestionChoice choice = *render::parseQuestionChoice(o.question).choice;
    const int count = static_cast<int>(o.count);
    const std::vector<render::RenderedQuestion> drawn = render::drawHandoutQuestions(choice, count, seed, metrics);
    return writeHandoutPdf(o.output.isEmpty() ? render::defaultHandoutName(seed) : o.output, drawn,
                           render::handoutCommand(choice, count, seed));
}

// The lesson page of drawn questions, as one self-contained HTML file.
int writeLessonPage(const render::RenderOptions& o, const std::vector<render::RenderedQuestion>& drawn,
                    const QString& command, const QString& defaultName, bool plan = false)
{
    const QString path = o.output.isEmpty() ? defaultName : o.output;
    const QByteArray page = render::lessonHtml(drawn, lesson::configuredLogoAddress(), command, plan);
    QString error;
    if (!render::writeOutput(path, page, &error))
        return fail(error);
    std::printf("%s\n", qPrintable(path));
    return finishStdout();
}

// The lesson page of questions made up from seeds: every question of it drawn, then the file.
int writeLessonFile(const render::RenderOptions& o, std::uint32_t seed, worksheet::TextMetrics& metrics)
{
    const render::QuestionChoice choice = *render::parseQuestionChoice(o.question).choice;
    const int perType = static_cast<int>(o.count);
    const auto types = render::lessonTypes(choice);
    if (static_cast<std::uint64_t>(perType) * types.size() > render::kSeedCount - seed)
        return fail(QStringLiteral("a lesson of %1 questions from seed %2 would pass seed 4294967295; give a "
                                   "smaller --count or --seed")
                        .arg(perType * static_cast<int>(types.size()))
                        .arg(seed));
    return writeLessonPage(o, render::drawLessonQuestions(choice, perType, seed, metrics),
                           render::lessonCommand(choice, perType, seed), render::defaultLessonName(seed));
}

// The students' practice page of the equations, as one self-contained HTML file.
int writePracticePage(const render::RenderOptions& o, const std::vector<questions::Question>& equations,
                      const QString& command, const QString& defaultName)
{
    if (!lesson::practiceAvailable())
        return fail(lesson::practiceUnavailable());
    if (equations.size() < static_cast<std::size_t>(lesson::kMinPractice) ||
        equations.size() > static_cast<std::size_t>(lesson::kMaxPractice))
        return fail(QStringLiteral("a practice page holds %1 to %2 equations; %3 given")
                        .arg(lesson::kMinPractice)
                        .arg(lesson::kMaxPractice)
                        .arg(equations.size()));
    const QString path = o.output.isEmpty() ? defaultName : o.output;
    QString error;
    if (!render::writeOutput(path, lesson::practiceHtml(equations, command), &error))
        return fail(error);
    std::printf("%s\n", qPrintable(path));
    return finishStdout();
}

// The practice page of questions made up from seeds: question i of the types in turn, drawn
// with seed + i.
int writePracticeFile(const render::RenderOptions& o, std::uint32_t seed)
{
    const render::QuestionChoice choice = *render::parseQuestionChoice(o.question).choice;
    const auto types = render::lessonTypes(choice);
    std::vector<questions::Question> equations;
    for (std::uint64_t i = 0; i < o.count; ++i) {
        worksheet::SeededRandom random(static_cast<std::uint32_t>(seed + i));
        equations.push_back(lesson::freshQuestion(*types[i % types.size()], random));
    }
    return writePracticePage(o, equations,
                             QStringLiteral("solverboard-render --practice --question %1 --count %2 --seed %3")
                                 .arg(choice.text())
                                 .arg(o.count)
                                 .arg(seed),
                             QStringLiteral("practice-%1.html").arg(seed));
}

// The command that writes the same file from the same typed equations.
QString typedCommand(const char* mode, const render::RenderOptions& o)
{
    return QStringLiteral("solverboard-render %1 ").arg(QLatin1String(mode)) +
           (o.equationsFile.isNull() ? QStringLiteral("--equation ") + lesson::shellQuoted(o.equation)
                                     : QStringLiteral("--equations ") + lesson::shellQuoted(o.equationsFile)) +
           (o.check ? QString() : QStringLiteral(" --no-check"));
}

// The teacher's own handout: the typed equations, drawn from their values.
int writeTypedHandoutFile(const render::RenderOptions& o, const std::vector<questions::Question>& typed,
                          worksheet::TextMetrics& metrics)
{
    std::vector<render::RenderedQuestion> drawn;
    for (const questions::Question& q : typed)
        drawn.push_back(render::renderTyped(q, metrics));
    return writeHandoutPdf(o.output.isEmpty() ? QStringLiteral("handout-equations.pdf") : o.output, drawn,
                           typedCommand("--handout", o));
}

}  // namespace

int main(int argc, char* argv[])
{
    // The renderer never needs a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);

    QStringList args = QGuiApplication::arguments();
    args.removeFirst();
    const render::ParseResult parsed = render::parseRenderOptions(args);
    if (!parsed.options)
        return fail(parsed.error);
    const render::RenderOptions& o = *parsed.options;
    if (o.help) {
        std::printf("%s\n", qPrintable(render::usage()));
        return finishStdout();
    }
    if (o.list) {
        for (const auto& b : questions::questionTable())
            if (b.pick)
                std::printf("%s\n", b.caption);
        return finishStdout();
    }

    worksheet::installFontStandIns();
    // The worksheet is laid out in its fonts' widths: without them nothing drawn would be right.
    const QString missingFonts = worksheet::missingFontsSentence();
    if (!missingFonts.isEmpty())
        return fail(missingFonts);

    worksheet::FontMetrics metrics;
    std::function<render::RenderedQuestion(std::uint64_t)> draw;
    std::uint64_t count = o.count;
    QString defaultStem;
    // Typed equations are all read before anything is drawn: a refusal writes nothing.
    std::vector<questions::Question> typed;
    if (o.typed()) {
        const lesson::EquationList list =
            o.equationsFile.isNull() ? lesson::readOneEquation(o.equation) : lesson::readEquationFile(o.equationsFile);
        // Every bad line is named, one line each, so that the whole file can be put right at once.
        if (!list.whole()) {
            const QStringList problems = list.problems().split(QLatin1Char('\n'));
            for (const QString& problem : problems)
                fail(problem);
            return 2;
        }
        typed = list.questions;
        for (questions::Question& q : typed)
            if (auto* general = std::get_if<questions::GeneralValues>(&q.values))
                general->check = o.check;
        if (o.handout)
            return writeTypedHandoutFile(o, typed, metrics);
        if (o.practice)
            return writePracticePage(o, typed, typedCommand("--practice", o), QStringLiteral("practice-equations.html"));
        if (o.lesson) {
            std::vector<render::RenderedQuestion> drawn;
            for (const questions::Question& q : typed)
                drawn.push_back(render::renderTyped(q, metrics));
            // The file's equations are the lesson's plan, walked in their order.
            return writeLessonPage(o, drawn, typedCommand("--lesson", o), QStringLiteral("lesson-equations.html"),
                                   !o.equationsFile.isNull());
        }
        count = typed.size();
        draw = [&](std::uint64_t i) { return render::renderTyped(typed[static_cast<std::size_t>(i)], metrics); };
        defaultStem = QStringLiteral("equation");
    } else {
        // Question i is drawn with seed + i, so that any one of them can be drawn again alone.
        const std::uint32_t seed = o.seed ? *o.seed : worksheet::clockSeed();
        if (!o.lesson && !o.practice && o.count > render::kSeedCount - seed)
            return fail(QStringLiteral("--count %1 from the clock's seed %2 would pass seed 4294967295; give a smaller "
                                       "--count or a --seed")
                            .arg(o.count)
                            .arg(seed));
        if (o.handout)
            return writeHandoutFile(o, seed, metrics);
        if (o.lesson)
            return writeLessonFile(o, seed, metrics);
        if (o.practice) {
            if (o.count > render::kSeedCount - seed)
                return fail(QStringLiteral("a practice page of %1 questions from seed %2 would pass seed 4294967295; "
                                           "give a smaller --count or --seed")
                                .arg(o.count)
                                .arg(seed));
            return writePracticeFile(o, seed);
        }
        const questions::QuestionBinding& binding = *questions::findByCaption(o.question);
        // Each question is drawn, written and dropped before the next, so memory does not grow
        // with the count.
        draw = [&binding, seed, &metrics](std::uint64_t i) {
            return render::renderQuestion(binding, static_cast<std::uint32_t>(seed + i), metrics);
        };
        defaultStem = o.question + QLatin1Char('-') + QString::number(seed);
    }
    switch (o.format) {
    case render::Format::Json: {
        render::OutputFile out(o.output);
        if (!out.open())
            return fail(out.errorString());
        for (std::uint64_t i = 0; i < count; ++i)
            if (!out.write(render::toJson(draw(i)).toUtf8() + '\n'))
                return fail(out.errorString());
        if (!out.commit())
            return fail(out.errorString());
        return finishStdout();
    }
    case render::Format::Png: {
        const QString path = o.output.isEmpty() ? defaultStem + QStringLiteral(".png") : o.output;
        for (std::uint64_t i = 0; i < count; ++i) {
            const QString target = numberedPath(path, i, count);
            render::OutputFile out(target);
            if (!out.open())
                return fail(out.errorString());
            QImageWriter writer(out.device(), "png");
            const bool written = writer.write(render::toImage(draw(i), o.scale));
            if (!out.commit())
                return fail(out.errorString());
            if (!written)
                return fail(QStringLiteral("cannot write %1: %2").arg(target, writer.errorString()));
            std::printf("%s\n", qPrintable(target));
        }
        return finishStdout();
    }
    case render::Format::Pdf: {
        const QString path = o.output.isEmpty() ? defaultStem + QStringLiteral(".pdf") : o.output;
        render::OutputFile out(path);
        if (!out.open())
            return fail(out.errorString());
        {
            QPdfWriter writer(out.device());
            // One worksheet a page, at the screen's 96 pixels per inch.
            writer.setResolution(96);
            writer.setPageSize(QPageSize(QSizeF(worksheet::kImageWidth * 72.0 / 96,
                                                worksheet::kImageHeight * 72.0 / 96),
                                         QPageSize::Point, QStringLiteral("worksheet"), QPageSize::ExactMatch));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter;
            if (!painter.begin(&writer)) {
                out.discard();
                return fail(QStringLiteral("cannot write %1: the PDF could not be started").arg(path));
            }
            for (std::uint64_t i = 0; i < count; ++i) {
                if (i > 0 && !writer.newPage())
                    break;  // the device's failure is reported below
                painter.fillRect(0, 0, worksheet::kImageWidth, worksheet::kImageHeight, Qt::white);
                const render::RenderedQuestion q = draw(i);
                render::paintQuestion(painter, q);
                // A solution's further sheets, a page each.
                for (const worksheet::RecordedSheet& sheet : q.continued) {
                    if (!writer.newPage())
                        break;
                    painter.fillRect(0, 0, worksheet::kImageWidth, worksheet::kImageHeight, Qt::white);
                    painter.save();
                    painter.setClipRect(0, 0, worksheet::kImageWidth, worksheet::kImageHeight);
                    worksheet::OpPainter(painter).paint(sheet.ops);
                    painter.restore();
                }
                if (out.failed())
                    break;
            }
            painter.end();
        }
        if (!out.commit())
            return fail(out.errorString());
        std::printf("%s\n", qPrintable(path));
        return finishStdout();
    }
    }
    return 0;
}
