// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Handouts: one A4 PDF with the lesson's questions for the class and, after them, the answer
// key with every worked solution, drawn from the same recorded operations as the board.
//
// Question pages: a heading (the lesson's title and a line for name, class and seat number),
// then the questions in a grid of two columns, each its question row as the window first shows
// it (what the reveal height uncovers, less the heading), with room to work under it.
// Answer pages: the same numbers, each the whole solution below the heading, rows, notes and
// cancel marks. Every page's footer holds its number and the command that draws it again.
//
// Which questions: a caption ("Q04"), a comma-separated list of captions taken in turn
// ("Q01,Q06,Q11"), or RANDOM: the twelve types in the order of RANDOM's bag, a fresh cycle of
// twelve after every twelve. Question i (from 0) is drawn with a generator seeded with
// seed + i, as the renderer's other formats do, so any one of them can be drawn again alone;
// the bag draws from its own generator, seeded with bagSeed(seed), so that the order of types
// does not echo the numbers of the first question.

#include "questions/QuestionTable.h"
#include "tools/render/Render.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QIODevice;

namespace render {

inline const QString kHandoutTitle = QStringLiteral("含小數與百分數的方程");
inline const QString kQuestionPagesTitle = kHandoutTitle + QStringLiteral("　練習");
inline const QString kAnswerPagesTitle = kHandoutTitle + QStringLiteral("　答案");

// What --question asks a handout for.
struct QuestionChoice {
    bool random = false;                                  // RANDOM
    std::vector<const questions::QuestionBinding*> cycle;  // otherwise, taken in turn
    // The choice as the footer's command writes it: "RANDOM", "Q04" or "Q01,Q06".
    QString text() const;
};

struct ChoiceResult {
    std::optional<QuestionChoice> choice;
    QString error;  // one line saying what is accepted
};

// "Q04", "Q01,Q06,Q11" (spaces around the commas are allowed) or "RANDOM".
ChoiceResult parseQuestionChoice(const QString& value);

// Whether the text asks for more than one caption, so that only a handout can take it.
bool isQuestionList(const QString& value);

// The seed of the generator RANDOM's bag draws from in a handout with this seed.
constexpr std::uint32_t bagSeed(std::uint32_t seed) { return seed ^ 0x9E3779B9u; }

// The question types of a handout's `count` questions, in order.
std::vector<const questions::QuestionBinding*> handoutTypes(const QuestionChoice& choice, int count,
                                                            std::uint32_t seed);

// The handout's questions: question i of type types[i] drawn with seed + i.
std::vector<RenderedQuestion> drawHandoutQuestions(const QuestionChoice& choice, int count, std::uint32_t seed,
                                                   worksheet::TextMetrics& metrics);

// The command that draws the same handout again.
QString handoutCommand(const QuestionChoice& choice, int count, std::uint32_t seed);

// The file a handout goes to without -o.
QString defaultHandoutName(std::uint32_t seed);

// The parts of a worksheet, in worksheet pixels.
// The heading's band: from the top to the bottom of the lowest text in the heading's face.
int headingBottom(const RenderedQuestion& q);
// What the window first shows below the heading, cut to the operations' extent: the question
// row. Empty when nothing shows there.
QRect questionRegion(const RenderedQuestion& q);
// Everything below the heading on the worksheet: the question row and its whole solution.
QRect answerRegion(const RenderedQuestion& q);

// Where each question and each answer goes. Pages count from 0; rectangles are in points from
// the page's top-left corner, and hold the region drawn at `scale` points to a worksheet pixel.
struct Placement {
    int number = 0;  // as printed, from 1
    int sheet = 0;   // an answer's further sheet, from 1; 0 for its first
    int page = 0;
    QRect region;
    QRectF rect;
    qreal scale = 0;
    QPointF label;  // where the number's baseline starts
};

struct HandoutLayout {
    int questionPages = 0;
    int pageCount = 0;
    std::vector<Placement> questions;
    std::vector<Placement> answers;
};

HandoutLayout layoutHandout(const std::vector<RenderedQuestion>& questions);

// Paints the handout as a PDF into `device`, which must be open for writing. Returns false when
// the PDF could not be started on it.
bool writeHandout(QIODevice& device, const std::vector<RenderedQuestion>& questions, const QString& command);

}  // namespace render
