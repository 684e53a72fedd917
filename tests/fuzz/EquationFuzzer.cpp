// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The equation reader against any bytes: it never crashes or hangs, a refusal is one sentence
// that points inside the text, and an accepted equation draws a readable sheet whose question,
// written back as text, reads as the same question. Every row of its worked solution reads back
// with the same solutions as the typed equation (worked in the fuzzer's own exact arithmetic),
// the last row is the answer, and no row of a general plan after the denominators are cleared
// has one. No row writes a coefficient 1 before the letter or a kind of bracket the question
// does not have. The rows the sheet draws, which the record prints, are one for each "=" drawn, have
// the same solutions and read back with the same answer (or, near the board's limits, are
// refused only for their size). The core's
// JSON entry point, given the same bytes, agrees.

#include "ReadableSheet.h"
#include "Rational.h"
#include "RowArithmetic.h"
#include "questions/EquationReader.h"
#include "questions/algebra/Refusals.h"
#include "questions/algebra/Plan.h"
#include "questions/algebra/Solve.h"
#include "questions/QuestionTable.h"
#include "worksheet/Fonts.h"
#include "worksheet/RecordingCanvas.h"
#include "worksheet/Worksheet.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QStringDecoder>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Made once and never destroyed: libFuzzer ends the process with exit(), after Qt's own
// per-thread data may already be gone.
QGuiApplication* app = nullptr;
worksheet::FontMetrics* metrics = nullptr;
testsupport::InkAtlas* atlas = nullptr;

[[noreturn]] void fault(const char* what, const QString& text, const QString& detail = QString())
{
    std::fprintf(stderr, "equation_fuzzer: %s: \"%s\" %s\n", what, text.toUtf8().constData(), detail.toUtf8().constData());
    std::abort();
}

using testsupport::Lin;
using testsupport::sameSolutions;

// The worked solution's properties for an accepted question.
void checkSolution(const QString& text, const questions::Question& q)
{
    const QStringList rows = questions::solutionRows(q);
    if (rows.isEmpty())
        fault("an accepted equation has no worked solution", text);
    Lin typed;
    if (!testsupport::readRow(rows.front().toStdString(), typed))
        fault("the question's row does not read", text, rows.front());
    for (const QString& row : rows) {
        Lin l;
        if (!testsupport::readRow(row.toStdString(), l) || !sameSolutions(l, typed))
            fault("a row of the worked solution has other solutions", text, row);
        if (!questions::readEquation(row).question)
            fault("a row of the worked solution does not read back", text, row);
        const std::string unteacherly = testsupport::unteacherlyWriting(row.toStdString(), rows.front().toStdString());
        if (!unteacherly.empty())
            fault("a row of the worked solution writes what no teacher writes", text, QString::fromStdString(unteacherly));
    }
    const QString answer = questions::solutionAnswer(q);
    if (answer != QLatin1String("none") && answer != QLatin1String("all") && !rows.back().endsWith(QLatin1String(" = ") + answer))
        fault("the last row is not the answer", text, rows.back() + QLatin1String(" / ") + answer);
    // Every typed equation is a general question, whose plan clears the denominators once and
    // for all.
    if (q.type != questions::kGeneralType)
        fault("a typed equation is not drawn as typed", text);
    const auto plan = questions::planOf(q);
    bool cleared = false;
    for (std::size_t i = 0; i < plan->steps.size(); ++i) {
        const QString& row = rows[static_cast<int>(i) + 1];
        if (cleared && plan->steps[i].kind != questions::StepKind::Divide &&
            (row.contains(QLatin1Char('/')) || row.contains(QLatin1Char('.')) || row.contains(QLatin1Char('%'))))
            fault("a row after the denominators are cleared has one", text, row);
        cleared = cleared || plan->steps[i].kind == questions::StepKind::ClearDenominators;
    }
}

// Two answers of the reader with the same value: a row without decimals writes 621168.375 as
// 4969347/8.
bool sameAnswer(const QString& a, const QString& b)
{
    Lin x, y;
    const auto worded = [](const QString& s) { return s == QLatin1String("none") || s == QLatin1String("all"); };
    if (worded(a) || worded(b))
        return a == b;
    return testsupport::readRow("x = " + a.toStdString(), x) && testsupport::readRow("x = " + b.toStdString(), y) &&
           sameSolutions(x, y);
}

// The rows the sheet reports, which the record prints: one for each "=" drawn, each reading
// back with the typed equation's solutions and answer.
// What the back row reads on a general sheet: rows at 20 pt or more, notes and the digits beside
// struck numbers at 14 or more, strokes through struck numbers 2 px wide or more, and every "="
// of every sheet on one column.
void checkBackRow(const QString& text, const std::vector<worksheet::DrawOp>& ops)
{
    int equalsX = -1;
    for (const worksheet::DrawOp& op : ops) {
        if (op.kind == worksheet::DrawOp::Kind::Line && (op.color == worksheet::kRed || op.color == worksheet::kBlue) &&
            op.width < 2)
            fault("a cancel stroke too thin for the back row", text, QString::number(op.width));
        if (op.kind != worksheet::DrawOp::Kind::Text || op.font == worksheet::kHeadingFace)
            continue;
        if (op.size < (op.color == worksheet::kBlack ? 20 : 14))
            fault("a text too small for the back row", text, op.text + QLatin1Char(' ') + QString::number(op.size));
        if (op.text == QLatin1String("=")) {
            if (equalsX >= 0 && op.a != equalsX)
                fault("an \"=\" off the column", text, QString::number(op.a));
            equalsX = op.a;
        }
    }
}

void checkDrawnRows(const QString& text, const questions::Question& q, const questions::QuestionResult& drawn,
                    const std::vector<worksheet::DrawOp>& ops)
{
    const auto equals = std::count_if(ops.begin(), ops.end(), [](const worksheet::DrawOp& op) {
        return op.kind == worksheet::DrawOp::Kind::Text && op.text == QLatin1String("=");
    });
    if (static_cast<std::size_t>(equals) != drawn.rows.size())
        fault("the rows drawn are not one for each \"=\"", text, QString::number(drawn.rows.size()));
    Lin typed;
    testsupport::readRow(questions::equationText(q).toStdString(), typed);
    const QString answer = questions::solutionAnswer(q);
    // Near the board's limits a row drawn may be refused for its size alone: a multiplied row
    // whose own solution clears the typed denominator again, a division by more than 9999, a
    // multiplied row longer than an equation may be typed or too wide for the sheet. Every size
    // refusal says 太大了, 太長了 or 太寬了.
    const auto sizeRefusal = [](const QString& refusal) {
        return refusal.contains(QStringLiteral("太大了")) || refusal.contains(QStringLiteral("太長了")) ||
               refusal.contains(QStringLiteral("太寬了"));
    };
    for (const std::string& row : drawn.rows) {
        const std::string unteacherly = testsupport::unteacherlyWriting(row, drawn.rows.front());
        if (!unteacherly.empty())
            fault("a row drawn writes what no teacher writes", text, QString::fromStdString(unteacherly));
        Lin l;
        const questions::EquationReading r = questions::readEquation(QString::fromStdString(row));
        if (!testsupport::readRow(row, l) || !sameSolutions(l, typed))
            fault("a row drawn has other solutions", text, QString::fromStdString(row));
        if (r.question ? !sameAnswer(questions::solutionAnswer(*r.question), answer)
                       : !sizeRefusal(r.refusal))
            fault("a row drawn does not read back with the same answer", text,
                  QString::fromStdString(row) + QLatin1String(" ") + r.refusal);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QGuiApplication(*argc, *argv);
    worksheet::installFontStandIns();
    if (!worksheet::missingFontsSentence().isEmpty()) {
        std::fprintf(stderr, "equation_fuzzer: %s\n", worksheet::missingFontsSentence().toUtf8().constData());
        std::exit(2);
    }
    metrics = new worksheet::FontMetrics;
    atlas = new testsupport::InkAtlas;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Invalid UTF-8 is refused by the renderer before the reader sees it; the window never
    // gives it. Decoded with replacement characters, it still must not trouble the reader.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);

    const questions::EquationReading r = questions::readEquation(text);
    // The core as a page's script calls it, with the bytes as they are: one JSON object whatever
    // they hold, and for UTF-8 the window's reading.
    const std::string json = questions::solutionJson(bytes.toStdString());
    if (json.empty() || json.front() != '{' || json.back() != '}')
        fault("the core's solution is not one JSON object", text, QString::fromStdString(json));
    // The window alone refuses a solution its sheet cannot show at the back row's sizes: the
    // core has no fonts to measure with.
    const bool tooWideToRead =
        r.refusal == QString::fromStdString(questions::sentence(questions::Fault::SolutionTooWideToRead));
    if (!decoder.hasError() && !tooWideToRead && (json.rfind("{\"refusal\":", 0) == 0) != !r.question)
        fault("the core's solution and the window's reading differ", text, QString::fromStdString(json));
    if (!r.question) {
        // A quoted character 「。」 is part of the sentence, not its end.
        QString unquoted = r.refusal;
        unquoted.remove(QRegularExpression(QStringLiteral("「[^」]*」")));
        if (r.refusal.isEmpty() || r.refusal.contains(QLatin1Char('\n')) || !r.refusal.endsWith(QChar(0x3002)) ||
            unquoted.count(QChar(0x3002)) != 1)
            fault("a refusal that is not one sentence", text, r.refusal);
        if (r.faultStart < -1 || r.faultStart > text.size() || r.faultLength < 0 ||
            (r.faultStart >= 0 && r.faultStart + r.faultLength > text.size()))
            fault("a refusal pointing outside the text", text, r.refusal);
        return 0;
    }
    if (decoder.hasError())
        fault("invalid UTF-8 accepted", text);

    const questions::Question& q = *r.question;
    const QString row = questions::equationText(q);
    const questions::EquationReading again = questions::readEquation(row);
    if (!again.question || *again.question != q)
        fault("the question row does not read back as the same question", text, row + QLatin1String(" ") + again.refusal);

    checkSolution(text, q);

    worksheet::RecordingCanvas canvas(*metrics);
    const questions::QuestionResult drawn = questions::drawQuestion(canvas, q);
    // Every sheet of it: a long solution goes on to further sheets.
    std::vector<std::vector<worksheet::DrawOp>> sheets{canvas.ops()};
    for (const auto& further : drawn.continued) {
        worksheet::RecordingCanvas next(*metrics);
        further(next);
        sheets.push_back(next.ops());
    }
    std::vector<worksheet::DrawOp> all;
    for (const auto& sheet : sheets) {
        const std::vector<std::string> findings = testsupport::unreadable(sheet, *atlas);
        if (!findings.empty())
            fault("an accepted equation draws an unreadable sheet", text, row + QLatin1String(": ") +
                                                                              QString::fromStdString(findings.front()));
        all.insert(all.end(), sheet.begin(), sheet.end());
    }
    if (q.type == questions::kGeneralType)
        checkBackRow(text, all);
    checkDrawnRows(text, q, drawn, all);
    return 0;
}
