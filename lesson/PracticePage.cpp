// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/PracticePage.h"

#include "lesson/PageParts.h"
#include "questions/EquationReader.h"
#include "questions/algebra/Check.h"
#include "questions/algebra/Reader.h"
#include "questions/algebra/Written.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>

#include <algorithm>

namespace lesson {

namespace {

QByteArray resource(const QString& name)
{
    QFile f(QStringLiteral(":/practice/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// A worked solution with one wrong row, or an empty object where the question has no step any
// common error is made in. The errors are tried in turn from a place that moves with the
// question, so that a page shows more than one kind.
QJsonObject wrongSolution(const std::string& equation, int index)
{
    constexpr int kErrorCount = sizeof questions::kMadeErrors / sizeof questions::kMadeErrors[0];
    for (int k = 0; k < kErrorCount; ++k) {
        const questions::RowError error = questions::kMadeErrors[(index + k) % kErrorCount];
        const questions::ErroneousSolution s = questions::erroneousSolution(equation, error);
        if (s.wrongRow <= 0)
            continue;
        QJsonArray rows;
        for (const std::string& r : s.rows)
            rows.append(q(r));
        const auto w = static_cast<std::size_t>(s.wrongRow);
        const questions::RowCheck c = questions::checkRow(equation, s.rows[w - 1], s.rows[w]);
        return {{QStringLiteral("rows"), rows},
                {QStringLiteral("at"), s.wrongRow},
                {QStringLiteral("error"), QLatin1String(questions::commonError(error).key)},
                {QStringLiteral("sentence"), q(c.sentence)}};
    }
    return {};
}

QJsonObject questionJson(const std::string& equation)
{
    const std::shared_ptr<const questions::LinearPlan> plan = questions::planOfText(equation);
    const std::string v = questions::letterText(plan->letter);
    QJsonArray rows{QJsonObject{{QStringLiteral("row"), q(questions::equationText(plan->typed, v))}}};
    for (const questions::PlanStep& s : plan->steps)
        rows.append(QJsonObject{{QStringLiteral("row"), q(questions::equationText(s.after, v))},
                                {QStringLiteral("step"), QString::fromUtf8(questions::stepName(s.kind))},
                                {QStringLiteral("note"), q(s.note)}});
    const questions::SideValues values = questions::sideValues(equation);
    QJsonObject out{{QStringLiteral("equation"), rows[0].toObject()[QStringLiteral("row")]},
                    {QStringLiteral("letter"), q(v)},
                    {QStringLiteral("rows"), rows},
                    {QStringLiteral("closing"), q(plan->closingSentence())}};
    if (!values.left.empty())
        out.insert(QStringLiteral("verify"), QJsonObject{{QStringLiteral("answer"), q(plan->answerText())},
                                                         {QStringLiteral("left"), q(values.left)},
                                                         {QStringLiteral("right"), q(values.right)}});
    return out;
}

// The names a student chooses from for a step, in the textbook's order.
QJsonArray stepNames()
{
    using questions::StepKind;
    QJsonArray names;
    for (const StepKind kind : {StepKind::ClearDenominators, StepKind::RemoveBrackets, StepKind::MoveTerms,
                                StepKind::Collect, StepKind::SwapSides, StepKind::Divide, StepKind::Calculate})
        names.append(QString::fromUtf8(questions::stepName(kind)));
    return names;
}

}  // namespace

bool practiceAvailable() { return !resource(QStringLiteral("core.js")).isEmpty(); }

QString practiceUnavailable()
{
    return QStringLiteral("這個版本建置時沒有 emscripten，不能製作練習頁；請先執行 scripts/install-deps.sh 再重新建置。");
}

QByteArray practiceHtml(const std::vector<questions::Question>& equations, const QString& command)
{
    std::vector<std::string> texts;
    // Every question the window or the renderer holds was read and planned; one the core could
    // not plan again would have no rows to check, and is left out.
    for (const questions::Question& e : equations)
        if (questions::planOfText(questions::equationText(e).toStdString()))
            texts.push_back(questions::equationText(e).toStdString());
    const int n = static_cast<int>(texts.size());
    QJsonArray list;
    for (const std::string& t : texts)
        list.append(questionJson(t));
    // One in five finds the error, at least one: the fifth, the tenth, ..., or the last of a
    // shorter page; where no common error can be made in a question, the one before it takes its
    // place.
    std::vector<int> places;
    for (int i = 4; i < n; i += 5)
        places.push_back(i);
    if (places.empty())
        places.push_back(n - 1);
    std::vector<bool> findError(static_cast<std::size_t>(n), false);
    for (const int place : places)
        for (int i = place; i >= 1; --i) {
            if (findError[static_cast<std::size_t>(i)])
                continue;
            const QJsonObject wrong = wrongSolution(texts[static_cast<std::size_t>(i)], i);
            if (wrong.isEmpty())
                continue;
            QJsonObject o = list[i].toObject();
            o.insert(QStringLiteral("wrong"), wrong);
            list[i] = o;
            findError[static_cast<std::size_t>(i)] = true;
            break;
        }
    // The first is worked; the others fade from the end, one more row left to the student each.
    int fade = 0;
    for (int i = 0; i < n; ++i) {
        QJsonObject o = list[i].toObject();
        const int steps = o[QStringLiteral("rows")].toArray().size() - 1;
        // An equation that already says its answer (x = 3) leaves nothing to write: it is shown.
        if (i == 0 || steps == 0) {
            o.insert(QStringLiteral("mode"), QStringLiteral("worked"));
        } else if (findError[static_cast<std::size_t>(i)]) {
            o.insert(QStringLiteral("mode"), QStringLiteral("error"));
        } else {
            ++fade;
            o.insert(QStringLiteral("mode"), QStringLiteral("faded"));
            o.insert(QStringLiteral("given"), std::max(1, steps + 1 - fade));
        }
        list[i] = o;
    }
    QByteArray key;
    for (const std::string& t : texts)
        key += QByteArray::fromStdString(t) + '\n';
    const QJsonObject data{{QStringLiteral("id"), QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16))},
                           {QStringLiteral("command"), command},
                           {QStringLiteral("names"), stepNames()},
                           // The closing sentences a student may write for the last row, the core's own.
                           {QStringLiteral("closings"), QJsonArray{QString::fromUtf8(questions::kNoSolution),
                                                                   QString::fromUtf8(questions::kEveryNumber)}},
                           {QStringLiteral("questions"), list}};

    // The module's script would first try to fetch its own bytes from the data address it holds
    // them in; without a fetch in its scope it decodes them itself, so the page asks for nothing.
    const QByteArray script = "const createCore = (function (fetch) {\n" + resource(QStringLiteral("core.js")) +
                              "\nreturn createCore;\n})(undefined);\n" + resource(QStringLiteral("practice.js"));
    const QByteArray style = resource(QStringLiteral("practice.css"));
    // Only the page's own script (the core's module inside it) and style may run, and nothing is
    // fetched: the module is compiled from bytes the script carries, which is what
    // 'wasm-unsafe-eval' allows.
    const QByteArray csp = "default-src 'none'; script-src " + cspHash(script) + " 'wasm-unsafe-eval'; style-src " +
                           cspHash(style) + "; base-uri 'none'; form-action 'none'";
    return fillTemplate(resource(QStringLiteral("practice.html")), {{"@CSP@", csp},
                                                                   {"@STYLE@", style},
                                                                   {"@DATA@", scriptSafeJson(data)},
                                                                   {"@SCRIPT@", script}});
}

}  // namespace lesson
