// solverboard-render: draws questions with the program's own routines, as JSON, PNG or PDF,
// without a window.

#include "tools/render/Handout.h"
#include "tools/render/Render.h"
#include "tools/render/RenderOptions.h"
#include "worksheet/Fonts.h"
#include "worksheet/RandomSource.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cstdio>

namespace {

QtMessageHandler defaultHandler = nullptr;

// A command-line tool has no session runtime folder; Qt's remark that it made one up would
// only clutter the one line a user should read.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (defaultHandler)
        defaultHandler(type, context, message);
}

int fail(const QString& message)
{
    std::fprintf(stderr, "solverboard-render: %s\n", qPrintable(message));
    return 2;
}

// "out.png" for one question; "out-1.png", "out-2.png" ... for several.
QString numberedPath(const QString& path, int index, int count)
{
    if (count == 1)
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString stem = suffix.isEmpty() ? path : path.left(path.size() - suffix.size());
    return stem + QLatin1Char('-') + QString::number(index + 1) + suffix;
}

// The handout: one PDF, written beside the target and renamed over it only when complete, so
// that a failure leaves no partial file.
int writeHandoutFile(const render::RenderOptions& o, worksheet::TextMetrics& metrics)
{
    const render::QuestionChoice choice = *render::parseQuestionChoice(o.question).choice;
    const std::uint32_t seed = o.seed ? *o.seed : worksheet::clockSeed();
    const std::vector<render::RenderedQuestion> drawn = render::drawHandoutQuestions(choice, o.count, seed, metrics);
    const QString path = o.output.isEmpty() ? render::defaultHandoutName(seed) : o.output;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    if (!render::writeHandout(file, drawn, render::handoutCommand(choice, o.count, seed)) || !file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    std::printf("%s\n", qPrintable(path));
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The renderer never needs a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);

    QStringList args = QGuiApplication::arguments();
    args.removeFirst();
    const render::ParseResult parsed = render::parseRenderOptions(args);
    if (!parsed.options)
        return fail(parsed.error);
    const render::RenderOptions& o = *parsed.options;
    if (o.help) {
        std::printf("%s\n", qPrintable(render::usage()));
        return 0;
    }
    if (o.list) {
        for (const auto& b : questions::questionTable())
            if (b.draw)
                std::printf("%s\n", b.caption);
        return 0;
    }

    worksheet::installFontStandIns();
    worksheet::FontMetrics metrics;
    if (o.handout)
        return writeHandoutFile(o, metrics);
    const questions::QuestionBinding& binding = *questions::findByCaption(o.question);
    // Question i is drawn with seed + i, so that any one of them can be drawn again alone.
    const std::uint32_t seed = o.seed ? *o.seed : worksheet::clockSeed();
    std::vector<render::RenderedQuestion> rendered;
    for (int i = 0; i < o.count; ++i)
        rendered.push_back(render::renderQuestion(binding, seed + static_cast<std::uint32_t>(i), metrics));

    const QString defaultStem = o.question + QLatin1Char('-') + QString::number(seed);
    switch (o.format) {
    case render::Format::Json: {
        QByteArray out;
        for (const auto& q : rendered)
            out += render::toJson(q).toUtf8() + '\n';
        if (o.output.isEmpty()) {
            std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
            return 0;
        }
        QSaveFile file(o.output);
        if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
            return fail(QStringLiteral("cannot write %1: %2").arg(o.output, file.errorString()));
        return 0;
    }
    case render::Format::Png: {
        const QString path = o.output.isEmpty() ? defaultStem + QStringLiteral(".png") : o.output;
        for (int i = 0; i < o.count; ++i) {
            const QString target = numberedPath(path, i, o.count);
            if (!render::toImage(rendered[static_cast<size_t>(i)]).save(target, "PNG"))
                return fail(QStringLiteral("cannot write %1").arg(target));
            std::printf("%s\n", qPrintable(target));
        }
        return 0;
    }
    case render::Format::Pdf: {
        const QString path = o.output.isEmpty() ? defaultStem + QStringLiteral(".pdf") : o.output;
        QPdfWriter writer(path);
        // One worksheet a page, at the screen's 96 pixels per inch.
        writer.setResolution(96);
        writer.setPageSize(QPageSize(QSizeF(worksheet::kImageWidth * 72.0 / 96, worksheet::kImageHeight * 72.0 / 96),
                                     QPageSize::Point, QStringLiteral("worksheet"), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(QStringLiteral("cannot write %1").arg(path));
        for (size_t i = 0; i < rendered.size(); ++i) {
            if (i > 0)
                writer.newPage();
            painter.fillRect(0, 0, worksheet::kImageWidth, worksheet::kImageHeight, Qt::white);
            render::paintQuestion(painter, rendered[i]);
        }
        painter.end();
        std::printf("%s\n", qPrintable(path));
        return 0;
    }
    }
    return 0;
}
