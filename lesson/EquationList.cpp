// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/EquationList.h"

#include "questions/EquationReader.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace lesson {

// Reads equations from a file's bytes or a single text, and sorts what it finds into questions to
// draw and reasons for the rest. readEquationFile checks the path and the size before it passes
// the bytes on to be split into lines; readOneEquation goes straight to the equation reader. A
// failure comes back inside the EquationList, beside any questions already read, so a caller has
// to look at `error` and `refused` and not only at `questions`.
EquationList readEquationLines(const QByteArray& bytes, const QString& name)
{
    EquationList out;
    // A file that ends in a newline gives an empty last piece, which the blank-line test below
    // skips.
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (i == 0 && line.startsWith("\xEF\xBB\xBF"))  // a byte order mark some editors write
            line.remove(0, 3);
        if (line.endsWith('\r'))
            line.chop(1);
        const int number = static_cast<int>(i + 1);
        const QString where = QStringLiteral("%1:%2: ").arg(name).arg(number);
        // A new decoder for each line, so that a broken character at the end of one line cannot
        // spoil the next.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(line);
        if (decoder.hasError()) {
            // The renderer's terminal reads English, the board's title strip Chinese.
            out.refused.push_back({number, where + QStringLiteral("not valid UTF-8; save the file as UTF-8"),
                                   QStringLiteral("不是 UTF-8 文字，請把檔案存成 UTF-8"), text});
            continue;
        }
        // Trimmed for this test only: an indented "#" still starts a comment, while the reader and
        // the refusals get the line with its spaces.
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const questions::EquationReading r = questions::readEquation(text);
        if (!r.question) {
            out.refused.push_back({number, where + r.refusal, r.refusal, text});
            continue;
        }
        // Only good lines count towards the limit: the 1000th is kept, and the 1001st sets the
        // error and ends the reading, so later bad lines are not reported.
        if (static_cast<int>(out.questions.size()) == kMaxEquations) {
            out.error = where + QStringLiteral("more than %1 equations; accepted: up to %1 a file").arg(kMaxEquations);
            break;
        }
        out.questions.push_back(*r.question);
        out.lines.push_back(number);
    }
    if (out.questions.empty() && out.refused.empty() && out.error.isEmpty())
        out.error = QStringLiteral("%1: no equations; accepted: one equation a line (blank lines and lines "
                                   "starting with # are skipped)")
                        .arg(name);
    return out;
}

StripLine leftOutLine(const RefusedLine& refused)
{
    return {{QStringLiteral("第 %1 行「").arg(refused.line), 0},
            {quotable(refused.text), 2},
            {QStringLiteral("」："), 0},
            {refused.why, 3}};
}

QString EquationList::problems() const
{
    QStringList all;
    for (const RefusedLine& r : refused)
        all.append(r.reason);
    if (!error.isEmpty())
        all.append(error);
    return all.join(QLatin1Char('\n'));
}

EquationList readEquationFile(const QString& path)
{
    EquationList out;
    QFile file(path);
    // The folder test comes first so that the message can say "a folder" instead of the system's
    // own error text.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        out.error = QStringLiteral("cannot read %1: %2").arg(path, QFileInfo(path).isDir() ? QStringLiteral("a folder")
                                                                                             : file.errorString());
        return out;
    }
    // Read one byte more than allowed, so that a longer file (or an endless device) is refused
    // without being read whole.
    const QByteArray bytes = file.read(kMaxEquationFileBytes + 1);
    if (bytes.size() > kMaxEquationFileBytes) {
        out.error = QStringLiteral("%1 is larger than %2 bytes; accepted: up to %3 equations, one a line")
                        .arg(path)
                        .arg(kMaxEquationFileBytes)
                        .arg(kMaxEquations);
        return out;
    }
    return readEquationLines(bytes, path);
}

EquationList readOneEquation(const QString& text)
{
    EquationList out;
    const questions::EquationReading r = questions::readEquation(text);
    // A refusal goes to `error`, since there is no line number to file it under; `lines` stays
    // empty even when the question is good.
    if (r.question)
        out.questions.push_back(*r.question);
    else
        out.error = QStringLiteral("bad --equation: %1").arg(r.refusal);
    return out;
}

QString shellQuoted(const QString& value)
{
    // An empty value counts as not plain and comes out as '', so that the shell still sees an
    // argument.
    bool plain = !value.isEmpty();
    for (const QChar ch : value)
        if (!(ch.isLetterOrNumber() && ch.unicode() < 0x80) && ch != QLatin1Char('.') && ch != QLatin1Char('/') &&
            ch != QLatin1Char('-') && ch != QLatin1Char('_'))
            plain = false;
    if (plain)
        return value;
    QString quoted = value;
    // Nothing can be escaped inside single quotes, so each quote closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

}  // namespace lesson
