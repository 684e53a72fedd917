// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sentence of a title strip (the board's, the teacher's view's) in parts, each saying how
// readily it gives up its middle, so that a strip too narrow for all of it keeps it on one line
// at the strip's size and loses first what the teacher needs least:
//
//   " week3.txt　第 1 題／共 9 題　略去第 4 行「2x = = 5」：「=」放在這裡讀不懂。（另略去 1 行）"
//    |  name  |  the place, never   | never   | the line |never| the reason    | never
//    |  first |                     |         |  second  |     |  last         |
//
// The teacher opened the file and knows its name; a quoted line keeps its two ends, which
// find it in the file; a reason cut in its middle would say something else, so it gives last.

#include <QString>
#include <vector>

class QFontMetrics;

namespace lesson {

struct StripPart {
    QString text;
    int give = 0;  // 0: never shortened; else the order parts lose their middles in, 1 first
};

using StripLine = std::vector<StripPart>;

// A part that gives keeps about this many lines' height of width, "…" included, before the next
// part gives: a quote cut to "…" alone tells nothing.
constexpr int kStripPartLeastEms = 6;

// The whole sentence, nothing left out.
QString joined(const StripLine& line);

// The sentence in at most `room` pixels of `metrics`' font: whole where it fits; otherwise the
// parts that give lose their middles ("…"), in their order, each down to a few characters
// before the next gives, and only as much as the sentence must lose. Where even that is too
// long, they give again in the same order, down to "…" alone, before the parts that never give.
QString fitted(const StripLine& line, const QFontMetrics& metrics, int room);

// A line of a file as a strip may quote it: every invisible or control character (a tab, a text
// direction mark) shown as "�" in its place, so that what follows the quote reads as written,
// and nothing trimmed, so that the characters keep the places a refusal counts them by.
QString quotable(const QString& line);

}  // namespace lesson
