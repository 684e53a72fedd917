// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson model without a window: a question from a button, from RANDOM and from a typed
// equation lands on the board as the renderer records it; the steps, the history and the
// signals the views follow.

#include "lesson/Action.h"
#include "lesson/KeyTable.h"
#include "lesson/LessonModel.h"
#include "questions/EquationReader.h"
#include "questions/RecordQuestion.h"
#include "worksheet/RandomSource.h"
#include "worksheet/Worksheet.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using lesson::LessonModel;

namespace {

// Tall enough to go on to a second sheet at every size the back row reads.
constexpr char kTallEquation[] = "(2x - 1)/3 - (x + 2)/4 + (3x - 5)/6 = (x - 7)/12 + 2[3(x - 1) - 4] - 5(x + 3)";

std::vector<worksheet::DrawOp> opsOf(worksheet::Board& board) { return board.page().sheet; }

bool sameOps(const std::vector<worksheet::DrawOp>& a, const std::vector<worksheet::DrawOp>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].a != b[i].a || a[i].b != b[i].b || a[i].c != b[i].c ||
            a[i].d != b[i].d || a[i].text != b[i].text || a[i].color != b[i].color)
            return false;
    return true;
}

// A typed equation the reader takes.
questions::Question typedQuestion(const char* text)
{
    return lesson::readOneEquation(QString::fromUtf8(text)).questions.front();
}

// A stroke of the teacher's pen on the board.
void scribble(worksheet::Board& board, int width = 3, QPoint from = {100, 100}, QPoint to = {140, 120})
{
    board.beginStroke(worksheet::kRed, width, from);
    board.extendStroke(to);
    board.endStroke();
}

}  // namespace

TEST(LessonModel, AButtonsQuestionIsTheRecordedQuestionOfItsSeed)
{
    worksheet::SeededRandom random(77);
    LessonModel model(random);
    int shown = 0;
    std::vector<int> heights;
    QObject::connect(&model, &LessonModel::questionShown, [&] { ++shown; });
    QObject::connect(&model, &LessonModel::visibleHeightChanged, [&](int h) { heights.push_back(h); });
    ASSERT_TRUE(model.drawQuestion(7));  // btnQ07: "Q01"

    worksheet::SeededRandom same(77);
    worksheet::FontMetrics metrics;
    // "Q01": its values picked as its button picks them, drawn as a typed "Q01" is.
    const worksheet::RecordedQuestion expected =
        questions::recordQuestion(questions::Question{1, questions::findByHandler(7)->pick(same)}, metrics);
    // The board holds the opening sheet's fill, then the question.
    const std::vector<worksheet::DrawOp> ops = opsOf(*model.board());
    ASSERT_GE(ops.size(), expected.ops.size());
    EXPECT_TRUE(sameOps(std::vector<worksheet::DrawOp>(ops.end() - static_cast<std::ptrdiff_t>(expected.ops.size()), ops.end()),
                        expected.ops));
    EXPECT_EQ(model.caption(), QStringLiteral("Q01"));
    EXPECT_EQ(model.steps(), expected.steps);
    EXPECT_EQ(model.visibleHeight(), expected.revealHeight);
    EXPECT_EQ(shown, 1);
    ASSERT_FALSE(heights.empty());
    EXPECT_EQ(heights.back(), expected.revealHeight);
}

TEST(LessonModel, StepsWalkTheSolutionThenTheHistory)
{
    worksheet::SeededRandom random(5);
    LessonModel model(random);
    model.drawQuestion(1);
    const std::vector<int> first = model.steps();
    model.drawQuestion(2);
    model.lastStep();
    const int end = model.visibleHeight();
    EXPECT_EQ(end, model.steps().back());
    // Back to the question alone, one step at a time, then to the question before, as it was.
    for (std::size_t i = 1; i < model.steps().size(); ++i)
        model.previousStep();
    EXPECT_EQ(model.visibleHeight(), model.steps().front());
    model.previousStep();
    EXPECT_EQ(model.caption(), QStringLiteral("Q04"));  // btnQ01's caption
    EXPECT_EQ(model.steps(), first);
    EXPECT_EQ(model.visibleHeight(), first.front());
    // At the end of its solution the next step goes forward to the newer question, as left.
    model.lastStep();
    model.nextStep();
    EXPECT_EQ(model.caption(), QStringLiteral("Q05"));  // btnQ02's caption
    EXPECT_EQ(model.visibleHeight(), model.steps().front());
    EXPECT_EQ(model.history().size(), 2u);
}

TEST(LessonModel, RandomTakesItsBagsNextAndATypedEquationLeavesTheBagAlone)
{
    worksheet::SeededRandom random(2026);
    LessonModel model(random);
    model.start();
    worksheet::SeededRandom twin(2026);
    questions::QuestionBag bag;
    for (int i = 0; i < 12; ++i) {
        const int expected = bag.draw(twin);
        ASSERT_TRUE(model.drawRandom());
        EXPECT_EQ(model.bag().items(), bag.items());
        EXPECT_EQ(model.caption(), QLatin1String(questions::findByHandler(expected)->caption));
        // Keep the twin's generator in step with the question's own draws.
        questions::findByHandler(expected)->pick(twin);
    }
    EXPECT_TRUE(model.bag().items().empty());
    const questions::Question q06{6, questions::FractionValues{22, 3, 4, 4}};
    ASSERT_TRUE(model.drawTyped(q06));
    EXPECT_EQ(model.caption(), QStringLiteral("Q06"));
    EXPECT_TRUE(model.bag().items().empty());
    EXPECT_EQ(model.history().size(), 13u);
}

// The lesson plan, walked by the step key alone: from the opening sheet each question of the
// file in its order, its place in the title, the end said and never wrapped, and the history
// giving every question back with its place.
TEST(LessonModel, TheStepKeyWalksThePlanInItsOrderAndStopsAtItsEnd)
{
    worksheet::SeededRandom random(9);
    LessonModel model(random);
    const lesson::EquationList list =
        lesson::readEquationLines("# lesson 3\n3/4 x = 12\n\nx + y = 3\n(x - 3)/4 = 5\n0.5x = 2\n", QStringLiteral("plan.txt"));
    ASSERT_EQ(list.questions.size(), 3u);
    int changes = 0;
    QObject::connect(&model, &LessonModel::planChanged, [&] { ++changes; });
    model.openPlan(QStringLiteral("plan.txt"), list);
    EXPECT_EQ(changes, 1);
    const QString leftOut = QStringLiteral("　略去第 4 行「x + y = 3」：%1").arg(list.refused.front().why);
    EXPECT_EQ(model.planTitle(), QStringLiteral(" plan.txt　共 3 題，下一題是第 1 題") + leftOut);

    worksheet::FontMetrics metrics;
    std::vector<std::vector<int>> stepsOf;
    for (int item = 1; item <= 3; ++item) {
        model.lastStep();
        model.nextStep();  // the opening sheet, then the end of each solution
        const worksheet::RecordedQuestion expected =
            questions::recordQuestion(list.questions[static_cast<std::size_t>(item - 1)], metrics);
        EXPECT_EQ(model.caption(), expected.caption) << item;
        EXPECT_EQ(model.steps(), expected.steps) << item;
        EXPECT_EQ(model.visibleHeight(), expected.revealHeight) << item;
        EXPECT_EQ(model.planItem(), item);
        // The left-out line stays named while the plan's first question is on the board.
        EXPECT_EQ(model.planTitle(), QStringLiteral(" plan.txt　第 %1 題／共 3 題").arg(item) + (item == 1 ? leftOut : QString()));
        stepsOf.push_back(model.steps());
    }
    // Past the end: the board stays, the title says so, and a further press changes nothing.
    const std::size_t kept = model.history().size();
    model.lastStep();
    const int end = model.visibleHeight();
    model.nextStep();
    model.nextStep();
    EXPECT_TRUE(model.pastPlanEnd());
    EXPECT_EQ(model.planItem(), 3);
    EXPECT_EQ(model.visibleHeight(), end);
    EXPECT_EQ(model.history().size(), kept);
    EXPECT_EQ(model.planTitle(), QStringLiteral(" plan.txt　第 3 題／共 3 題　3 題都出完了，沒有下一題"));
    // The end is said while the teacher is at it: a step covered again takes it away, and the
    // whole solution uncovered again does not bring it back; the step key at the end does.
    const int changesAtEnd = changes;
    model.previousStep();
    EXPECT_FALSE(model.pastPlanEnd());
    EXPECT_EQ(changes, changesAtEnd + 1);
    EXPECT_EQ(model.planTitle(), QStringLiteral(" plan.txt　第 3 題／共 3 題"));
    model.lastStep();
    EXPECT_FALSE(model.pastPlanEnd());
    model.nextStep();
    EXPECT_TRUE(model.pastPlanEnd());
    EXPECT_EQ(model.history().size(), kept);
    // Back through the history: each question with its place; the opening sheet last.
    for (int item = 3; item >= 1; --item) {
        model.firstStep();
        if (item < 3)
            model.previousStep();
        EXPECT_EQ(model.planItem(), item);
        EXPECT_EQ(model.steps(), stepsOf[static_cast<std::size_t>(item - 1)]);
        EXPECT_FALSE(model.pastPlanEnd());
        EXPECT_EQ(model.planWarningShown(), item == 1);
    }
    // The plan's first question is the oldest: the step back stays on it.
    model.firstStep();
    EXPECT_FALSE(model.previousQuestion());
    EXPECT_EQ(model.planItem(), 1);
    // Forward again by the step key: the history first, not a second draw of the plan.
    model.lastStep();
    model.nextStep();
    EXPECT_EQ(model.planItem(), 2);
    EXPECT_EQ(model.history().size(), kept);
}

// One lesson, one way of teaching: a plan mixing an equation of one of the twelve shapes with
// any other draws both as typed, in the textbook's layout and words (移項, 兩邊同乘以), never in
// the twelve types' (對消了, 倍是).
TEST(LessonModel, APlanMixingShapesDrawsEveryEquationInTheTextbooksLayout)
{
    worksheet::SeededRandom random(12);
    LessonModel model(random);
    const lesson::EquationList list =
        lesson::readEquationLines("3/4 x = 12\n12 = 3/4 x\n2(x + 1) = x - 3\n", QStringLiteral("mixed.txt"));
    ASSERT_EQ(list.questions.size(), 3u);
    model.openPlan(QStringLiteral("mixed.txt"), list);
    worksheet::FontMetrics metrics;
    for (int item = 1; item <= 3; ++item) {
        model.lastStep();
        model.nextStep();
        ASSERT_EQ(model.planItem(), item);
        const questions::Question& q = list.questions[static_cast<std::size_t>(item - 1)];
        EXPECT_EQ(q.type, questions::kGeneralType) << item;
        EXPECT_EQ(model.caption(), QStringLiteral("自訂")) << item;
        const worksheet::RecordedQuestion expected = questions::recordQuestion(q, metrics);
        const std::vector<worksheet::DrawOp> ops = opsOf(*model.board());
        ASSERT_GE(ops.size(), expected.ops.size());
        EXPECT_TRUE(sameOps(std::vector<worksheet::DrawOp>(ops.end() - static_cast<std::ptrdiff_t>(expected.ops.size()), ops.end()),
                            expected.ops))
            << item;
        QString texts;
        for (const worksheet::DrawOp& op : expected.ops)
            if (op.kind == worksheet::DrawOp::Kind::Text)
                texts += op.text + QLatin1Char('|');
        EXPECT_TRUE(texts.contains(QStringLiteral("兩邊同")) || texts.contains(QStringLiteral("移項"))) << item << texts.toStdString();
        EXPECT_FALSE(texts.contains(QStringLiteral("對消了"))) << item << texts.toStdString();
        EXPECT_FALSE(texts.contains(QStringLiteral("倍是"))) << item << texts.toStdString();
    }
    // The second is drawn as typed: 12 on the left, the letter's side on the right.
    EXPECT_EQ(questions::equationText(list.questions[1]), QStringLiteral("12 = 3/4 x"));
}

// The lines a plan left out are named until the teacher has read them: before its first
// question, while that question is on the board (whatever the step key uncovers), again when it
// is given back, and on a press of the strip until the next question.
TEST(LessonModel, TheLeftOutLinesStayNamedWhileThePlansFirstQuestionIsOnTheBoard)
{
    worksheet::SeededRandom random(3);
    LessonModel model(random);
    const lesson::EquationList list =
        lesson::readEquationLines("3/4 x = 12\n2x = = 5\n0.5x = 2\nx + y = 3\n", QStringLiteral("week3.txt"));
    ASSERT_EQ(list.questions.size(), 2u);
    model.openPlan(QStringLiteral("week3.txt"), list);
    const QString named = QStringLiteral("略去第 2 行「2x = = 5」：");
    const QString more = QStringLiteral("（另略去 1 行）");
    const auto shows = [&] { return model.planTitle().contains(named) && model.planTitle().endsWith(more); };
    EXPECT_TRUE(shows());
    model.nextStep();  // the plan's first question
    ASSERT_EQ(model.planItem(), 1);
    EXPECT_TRUE(shows());
    for (std::size_t i = 1; i < model.steps().size(); ++i) {
        model.nextStep();
        EXPECT_TRUE(shows()) << i;
    }
    model.nextStep();  // the second
    ASSERT_EQ(model.planItem(), 2);
    EXPECT_FALSE(shows());
    EXPECT_EQ(model.planTitle(), QStringLiteral(" week3.txt　第 2 題／共 2 題"));
    model.previousStep();  // back to the first, as it was left
    ASSERT_EQ(model.planItem(), 1);
    EXPECT_TRUE(shows());
    model.nextQuestion();
    EXPECT_FALSE(shows());
    // Asked for again: named until the next question shows.
    int changes = 0;
    QObject::connect(&model, &LessonModel::planChanged, [&] { ++changes; });
    EXPECT_TRUE(model.showPlanWarning());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(shows());
    EXPECT_TRUE(model.planTitle().startsWith(QStringLiteral(" week3.txt　第 2 題／共 2 題　略去")));
    model.firstStep();
    EXPECT_TRUE(shows());
    model.drawQuestion(3);
    EXPECT_FALSE(shows());
    // A plan with nothing left out has nothing to name again.
    model.openPlan(QStringLiteral("good.txt"), lesson::readEquationLines("3/4 x = 12\n", QStringLiteral("good.txt")));
    EXPECT_FALSE(model.showPlanWarning());
    EXPECT_FALSE(model.planWarningShown());
    EXPECT_EQ(model.planTitle(), QStringLiteral(" good.txt　共 1 題，下一題是第 1 題"));
}

// The strip's sentence in parts: what a narrow strip may shorten, and in which order.
TEST(LessonModel, ThePlansSentenceShortensTheNameFirstThenTheLineThenTheReason)
{
    worksheet::SeededRandom random(3);
    LessonModel model(random);
    model.openPlan(QStringLiteral("week3.txt"),
                   lesson::readEquationLines("2x = = 5\n3/4 x = 12\n", QStringLiteral("week3.txt")));
    model.nextStep();
    const lesson::StripLine line = model.planStrip();
    std::vector<std::pair<QString, int>> parts;
    for (const lesson::StripPart& p : line)
        parts.emplace_back(p.text, p.give);
    const QString why = lesson::readEquationLines("2x = = 5\n", QStringLiteral("f")).refused.front().why;
    EXPECT_EQ(parts, (std::vector<std::pair<QString, int>>{{QStringLiteral(" week3.txt"), 1},
                                                           {QStringLiteral("　第 1 題／共 1 題"), 0},
                                                           {QStringLiteral("　略去"), 0},
                                                           {QStringLiteral("第 1 行「"), 0},
                                                           {QStringLiteral("2x = = 5"), 2},
                                                           {QStringLiteral("」："), 0},
                                                           {why, 3}}));
}

// A question's clock is the time spent on it: a question given back goes on from the time it
// had, a new one starts at naught, and a change of clock loses nothing.
TEST(LessonModel, AQuestionsClockIsTheTimeSpentOnIt)
{
    worksheet::SeededRandom random(6);
    LessonModel model(random);
    qint64 now = 1'000'000;
    model.setClock([&now] { return now; });
    model.drawQuestion(1);
    EXPECT_EQ(model.questionTime(), 0);
    now += 30'000;
    model.lastStep();
    model.nextStep();  // a fresh question of its type
    EXPECT_EQ(model.questionTime(), 0);
    now += 20'000;
    model.firstStep();
    model.previousStep();  // PageUp from the question alone: the first, with its 30 s
    EXPECT_EQ(model.history().current(), 0u);
    EXPECT_EQ(model.questionTime(), 30'000);
    now += 5'000;
    EXPECT_EQ(model.questionTime(), 35'000);
    model.nextQuestion();  // the second, with its 20 s
    EXPECT_EQ(model.questionTime(), 20'000);
    now += 1'000;
    model.previousQuestion();
    EXPECT_EQ(model.questionTime(), 35'000);
    // Another clock, from another naught: the question keeps its time.
    qint64 other = 7;
    model.setClock([&other] { return other; });
    EXPECT_EQ(model.questionTime(), 35'000);
    other += 2'000;
    model.nextQuestion();
    EXPECT_EQ(model.questionTime(), 21'000);
    model.drawRandom();
    EXPECT_EQ(model.questionTime(), 0);
}

// Without a plan the step key still runs the lesson: the opening sheet draws RANDOM's next,
// and the end of the newest question a fresh question of its type.
TEST(LessonModel, WithoutAPlanTheStepKeyDrawsRandomsNextThenTheSameType)
{
    worksheet::SeededRandom random(31);
    LessonModel model(random);
    worksheet::SeededRandom twin(31);
    questions::QuestionBag bag;
    const int first = bag.draw(twin);
    model.nextStep();
    EXPECT_EQ(model.caption(), QLatin1String(questions::findByHandler(first)->caption));
    EXPECT_EQ(model.bag().items(), bag.items());
    const QString caption = model.caption();
    model.lastStep();
    model.nextStep();
    EXPECT_EQ(model.caption(), caption);
    EXPECT_EQ(model.history().size(), 2u);
    EXPECT_EQ(model.bag().items(), bag.items());  // the bag is RANDOM's alone
    // Nothing is lost: the step back from the new question alone is the first, at its end.
    model.firstStep();
    model.previousStep();
    EXPECT_EQ(model.caption(), caption);
    EXPECT_EQ(model.visibleHeight(), model.steps().back());
    EXPECT_TRUE(model.planTitle().isEmpty());
}

// The teacher's own equation, whatever its shape, has no fresh one of its type: at its end the
// step key draws nothing (never a question of a type its shape looks like: 12 = 3/4 x is no
// Q06), and the strip says so and names the keys that do draw one; each works when pressed.
TEST(LessonModel, AtTheEndOfATypedEquationTheStepKeySaysThereIsNoNext)
{
    for (const char* text : {"(x + 1)/2 = (x - 1)/3", "12 = 3/4 x", "20 = 25%x", "3/4 x = 12"}) {
        worksheet::SeededRandom random(4);
        LessonModel model(random);
        const lesson::EquationList list = lesson::readOneEquation(QString::fromUtf8(text));
        ASSERT_EQ(list.questions.size(), 1u) << text;
        ASSERT_TRUE(model.drawTyped(list.questions.front())) << text;
        EXPECT_EQ(model.caption(), QStringLiteral("自訂")) << text;
        int told = 0;
        QStringList notes;
        QObject::connect(&model, &LessonModel::noNextQuestion, [&] { ++told; });
        QObject::connect(&model, &LessonModel::note, [&](const QString& n) { notes << n; });
        model.lastStep();
        const int end = model.visibleHeight();
        const std::size_t kept = model.history().size();
        const std::vector<worksheet::DrawOp> before = opsOf(*model.board());
        model.nextStep();
        EXPECT_EQ(told, 1) << text;
        EXPECT_EQ(notes, QStringList{QStringLiteral("沒有下一題：按 E 輸入方程式，或按 R 隨機出題")}) << text;
        EXPECT_EQ(model.visibleHeight(), end) << text;
        EXPECT_EQ(model.history().size(), kept) << text;
        EXPECT_EQ(model.caption(), QStringLiteral("自訂")) << text;
        EXPECT_TRUE(sameOps(opsOf(*model.board()), before)) << text;
        // The keys named: E opens the entry, whose equation draws; R draws RANDOM's next.
        const lesson::KeyEntry* e = lesson::findKey(Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
        const lesson::KeyEntry* r = lesson::findKey(Qt::Key_R, Qt::NoModifier, QStringLiteral("r"));
        ASSERT_TRUE(e && r);
        EXPECT_EQ(e->action, lesson::KeyAction::Equation);
        lesson::Action typed{lesson::KeyAction::TypedEquation};
        typed.typed = lesson::readOneEquation(QStringLiteral("2x + 1 = 7")).questions.front();
        EXPECT_TRUE(model.run(typed));
        EXPECT_EQ(model.history().size(), kept + 1) << text;
        EXPECT_TRUE(model.run(lesson::keyAction(*r)));
        EXPECT_NE(questions::findByCaption(model.caption()), nullptr) << text;
        EXPECT_EQ(model.history().size(), kept + 2) << text;
    }
}

// The practice page saved from the board: the open plan's equations whatever was drawn, else
// the questions so far, the newest 40; too few for a page says what makes one.
TEST(LessonModel, ThePracticePageTakesThePlanOrTheNewestQuestionsSoFar)
{
    worksheet::SeededRandom random(5);
    LessonModel model(random);
    QString why;
    EXPECT_TRUE(model.practiceEquations(&why).empty());
    EXPECT_EQ(why, QStringLiteral("練習頁至少要兩題：請先出兩題，或按 Ctrl+O 打開題目檔。"));
    for (int i = 1; i <= 41; ++i)
        ASSERT_TRUE(model.drawTyped(typedQuestion(QStringLiteral("%1x = 3").arg(i + 1).toUtf8().constData())));
    why.clear();
    const std::vector<questions::Question> newest = model.practiceEquations(&why);
    ASSERT_EQ(newest.size(), 40u);
    EXPECT_TRUE(why.isEmpty());
    EXPECT_EQ(questions::equationText(newest.front()), QStringLiteral("3x = 3"));
    EXPECT_EQ(questions::equationText(newest.back()), QStringLiteral("42x = 3"));

    model.openPlan(QStringLiteral("one.txt"), lesson::readEquationLines("3/4 x = 12\n", QStringLiteral("one.txt")));
    EXPECT_TRUE(model.practiceEquations(&why).empty());
    EXPECT_EQ(why, QStringLiteral("練習頁至少要兩題：這個題目檔只有一題；請按 Ctrl+O 打開有兩題以上的題目檔。"));
    model.openPlan(QStringLiteral("two.txt"),
                   lesson::readEquationLines("3/4 x = 12\n2(x + 1) = x - 3\n", QStringLiteral("two.txt")));
    const std::vector<questions::Question> plan = model.practiceEquations(&why);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(questions::equationText(plan[1]), QStringLiteral("2(x + 1) = x - 3"));
}

// A solution too tall for one sheet: the step key at the end of its first sheet turns to the
// second, headed （續）, whose steps it then walks; back from the second's first step it turns to
// the first as it was left, and each sheet keeps its own ink. At the end of the last sheet it
// says there is no next question, as for any typed equation.
TEST(LessonModel, ATallSolutionGoesOnToASecondSheetThatTheStepKeysTurnTo)
{
    worksheet::SeededRandom random(4);
    LessonModel model(random);
    const lesson::EquationList list = lesson::readOneEquation(QString::fromUtf8(kTallEquation));
    ASSERT_EQ(list.questions.size(), 1u);
    worksheet::FontMetrics metrics;
    const worksheet::RecordedQuestion expected = questions::recordQuestion(list.questions.front(), metrics);
    ASSERT_EQ(expected.continued.size(), 1u) << "the test needs an equation of two sheets";
    int told = 0;
    QObject::connect(&model, &LessonModel::noNextQuestion, [&] { ++told; });
    ASSERT_TRUE(model.drawTyped(list.questions.front()));
    // The question's two sheets, the first on the board.
    const std::size_t pages = model.history().size();
    EXPECT_EQ(pages, 2u);
    EXPECT_EQ(model.history().current(), 0u);
    EXPECT_EQ(model.steps(), expected.steps);
    const auto continuedMark = [&] {
        const auto ops = opsOf(*model.board());
        return std::any_of(ops.begin(), ops.end(), [](const worksheet::DrawOp& op) {
            return op.kind == worksheet::DrawOp::Kind::Text && op.text == QStringLiteral("（續）") && op.b < 3 * worksheet::fSize;
        });
    };
    EXPECT_FALSE(continuedMark());

    // Down the first sheet, a stroke on it, then on to the second.
    while (model.visibleHeight() < expected.steps.back())
        model.nextStep();
    scribble(*model.board(), 2, {100, 100}, {200, 120});
    model.nextStep();
    EXPECT_TRUE(continuedMark());
    EXPECT_TRUE(sameOps(opsOf(*model.board()), expected.continued[0].ops));
    EXPECT_EQ(model.steps(), expected.continued[0].steps);
    EXPECT_EQ(model.visibleHeight(), expected.continued[0].revealHeight);
    EXPECT_TRUE(model.board()->strokes().empty());
    EXPECT_EQ(model.caption(), QStringLiteral("自訂（續）"));  // as the teacher's strip names it
    EXPECT_EQ(model.history().size(), pages);
    model.nextStep();
    EXPECT_GT(model.visibleHeight(), expected.continued[0].revealHeight);

    // Back: the second sheet's first step, then the first sheet as it was left, with its ink.
    model.previousStep();
    EXPECT_EQ(model.visibleHeight(), expected.continued[0].revealHeight);
    model.previousStep();
    EXPECT_FALSE(continuedMark());
    EXPECT_EQ(model.visibleHeight(), expected.steps.back());
    EXPECT_EQ(model.board()->strokes().size(), 1u);

    // Forward again to the end of the second: no next question, nothing drawn.
    model.nextStep();
    EXPECT_TRUE(continuedMark());
    EXPECT_TRUE(model.board()->strokes().empty());
    model.lastStep();
    model.nextStep();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(continuedMark());
    EXPECT_EQ(model.history().size(), pages);

    // A question after it comes after both sheets.
    ASSERT_TRUE(model.drawQuestion(7));
    model.previousStep();
    EXPECT_TRUE(continuedMark());
}

// An action runs as the call it names, whoever asks it: two lessons of one seed, one driven by
// actions and one by the calls, stay alike through a lesson's worth of them. The window's own
// actions are not the lesson's and change nothing.
TEST(LessonModel, AnActionRunsAsTheCallItNames)
{
    using lesson::Action;
    using lesson::KeyAction;
    worksheet::SeededRandom randomA(31), randomB(31);
    LessonModel byAction(randomA), byCall(randomB);
    const lesson::EquationList typed = lesson::readOneEquation(QStringLiteral("3/4 x = 12"));
    ASSERT_EQ(typed.questions.size(), 1u);
    struct Step {
        Action action;
        std::function<void(LessonModel&)> call;
    };
    const Step lesson[] = {
        {{KeyAction::Question, 7}, [](LessonModel& m) { m.drawQuestion(7); }},
        {{KeyAction::NextStep}, [](LessonModel& m) { m.nextStep(); }},
        {{KeyAction::LastStep}, [](LessonModel& m) { m.lastStep(); }},
        {{KeyAction::Random}, [](LessonModel& m) { m.drawRandom(); }},
        {{KeyAction::Height, 50}, [](LessonModel& m) { m.setVisibleHeight(50); }},
        {{KeyAction::FirstStep}, [](LessonModel& m) { m.firstStep(); }},
        {{KeyAction::TypedEquation, 0, typed.questions.front()},
         [&](LessonModel& m) { m.drawTyped(typed.questions.front()); }},
        {{KeyAction::PreviousQuestion}, [](LessonModel& m) { m.previousQuestion(); }},
        {{KeyAction::PreviousStep}, [](LessonModel& m) { m.previousStep(); }},
        {{KeyAction::NextQuestion}, [](LessonModel& m) { m.nextQuestion(); }},
        {{KeyAction::ClearInk}, [](LessonModel& m) { m.clearInk(); }},
        {{KeyAction::Undo}, [](LessonModel& m) { m.undoStroke(); }},
        {{KeyAction::Redo}, [](LessonModel& m) { m.redoStroke(); }},
        {{KeyAction::PlanWarning}, [](LessonModel& m) { m.showPlanWarning(); }},
    };
    for (const Step& step : lesson) {
        // A stroke before each, for the ink's actions to act on.
        for (LessonModel* m : {&byAction, &byCall})
            if (m->board()) {
                scribble(*m->board(), 2, {10, 10}, {90, 40});
            }
        EXPECT_TRUE(byAction.run(step.action));
        step.call(byCall);
        const int kind = static_cast<int>(step.action.kind);
        EXPECT_EQ(byAction.caption(), byCall.caption()) << kind;
        EXPECT_EQ(byAction.visibleHeight(), byCall.visibleHeight()) << kind;
        EXPECT_EQ(byAction.steps(), byCall.steps()) << kind;
        EXPECT_EQ(byAction.history().size(), byCall.history().size()) << kind;
        EXPECT_EQ(byAction.board()->strokes().size(), byCall.board()->strokes().size()) << kind;
        EXPECT_TRUE(sameOps(opsOf(*byAction.board()), opsOf(*byCall.board()))) << kind;
    }
    EXPECT_EQ(byAction.history().size(), 3u);  // Q01, RANDOM's and the typed equation's

    const int height = byAction.visibleHeight();
    const std::size_t kept = byAction.history().size();
    for (const KeyAction windows : {KeyAction::Equation, KeyAction::OpenPlan, KeyAction::ToggleFullScreen,
                                    KeyAction::EnterFullScreen, KeyAction::LeaveFullScreen, KeyAction::Presenter,
                                    KeyAction::SwapScreens, KeyAction::Blank, KeyAction::SaveBoard,
                                    KeyAction::Legend, KeyAction::Pen, KeyAction::Exit}) {
        EXPECT_FALSE(byAction.run({windows, 50})) << static_cast<int>(windows);
        EXPECT_EQ(byAction.visibleHeight(), height);
        EXPECT_EQ(byAction.history().size(), kept);
    }
}

// A file is opened as a plan only where it has an equation to draw; otherwise the plan before
// stays and the sentence names the file and why: its first bad line, or the file as a whole.
TEST(LessonModel, APlanFileWithNothingToDrawIsNotOpenedAndSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const char* name, const QByteArray& text) {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    worksheet::SeededRandom random(5);
    LessonModel model(random);
    QStringList notes;
    QObject::connect(&model, &LessonModel::note, [&](const QString& n) { notes << n; });

    EXPECT_EQ(model.openPlanFile(write("week3.txt", "3/4x = 12\n0.5x = 2\n")), QString());
    EXPECT_EQ(model.planSize(), 2);
    EXPECT_TRUE(notes.isEmpty());

    const QString badLine = model.openPlanFile(write("bad.txt", "# only a comment\nx + y = 3\n"));
    EXPECT_TRUE(badLine.startsWith(QStringLiteral("bad.txt 沒有可出的方程式，未開啟。第 2 行"))) << qPrintable(badLine);
    const QString missing = model.openPlanFile(dir.filePath(QStringLiteral("missing.txt")));
    EXPECT_TRUE(missing.startsWith(QStringLiteral("missing.txt 沒有可出的方程式，未開啟。"))) << qPrintable(missing);
    EXPECT_GT(missing.size(), QStringLiteral("missing.txt 沒有可出的方程式，未開啟。").size());
    EXPECT_EQ(notes, (QStringList{badLine, missing}));
    // The plan before is still the one the strip names.
    EXPECT_EQ(model.planSize(), 2);
    EXPECT_TRUE(model.planTitle().contains(QStringLiteral("week3.txt")));
}

// The worksheet's base font size: none before the start, the window's opening 18, and the
// worksheet's own once a sheet is wiped for a question, given back or wiped alone.
TEST(LessonModel, TheFontSizeIsTheOpeningOneUntilASheetIsWiped)
{
    worksheet::SeededRandom random(6);
    LessonModel model(random);
    EXPECT_EQ(model.fontSize(), 0);
    model.start();
    EXPECT_EQ(model.fontSize(), 18);
    model.clearSheet();
    EXPECT_EQ(model.fontSize(), worksheet::fSize);
    LessonModel drawn(random);
    drawn.start();
    ASSERT_TRUE(drawn.drawQuestion(3));
    EXPECT_EQ(drawn.fontSize(), worksheet::fSize);
}

// 驗算: the last step of a typed equation, which the step key reaches and passes as it passes
// any last step; C turns it off and on, drawing the question on the board again with its ink
// where the rows stay, keeping it in the history where they move.
TEST(LessonModel, TheCheckIsTheLastStepAndItsKeyTurnsItOffAndOn)
{
    worksheet::SeededRandom random(4);
    LessonModel model(random);
    worksheet::FontMetrics metrics;
    const auto recorded = [&](const char* text, bool check) {
        questions::Question q = typedQuestion(text);
        std::get<questions::GeneralValues>(q.values).check = check;
        return questions::recordQuestion(q, metrics);
    };
    const auto prefix = [](const std::vector<worksheet::DrawOp>& a, const std::vector<worksheet::DrawOp>& b) {
        return sameOps(a, std::vector<worksheet::DrawOp>(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(a.size())));
    };
    QStringList notes;
    int told = 0;
    QObject::connect(&model, &LessonModel::note, [&](const QString& n) { notes << n; });
    QObject::connect(&model, &LessonModel::noNextQuestion, [&] { ++told; });

    // On from the start: PageDown walks the rows, then the check, then says there is no next.
    const char* moving = "3x + 1 = x - 3";  // its rows close up to make room for the check
    const worksheet::RecordedQuestion on = recorded(moving, true), off = recorded(moving, false);
    ASSERT_FALSE(prefix(off.ops, on.ops));
    EXPECT_TRUE(model.checkShown());
    ASSERT_TRUE(model.drawTyped(typedQuestion(moving)));
    EXPECT_TRUE(sameOps(opsOf(*model.board()), on.ops));
    ASSERT_EQ(model.steps(), on.steps);
    ASSERT_EQ(on.steps.size(), off.steps.size() + 1);
    for (std::size_t i = 1; i < on.steps.size(); ++i) {
        model.nextStep();
        EXPECT_EQ(model.visibleHeight(), on.steps[i]);
    }
    const std::size_t kept = model.history().size();
    model.nextStep();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(model.visibleHeight(), on.steps.back());
    notes.clear();
    EXPECT_EQ(model.history().size(), kept);

    // Off, with no ink: drawn again in place, uncovered down to its new last step.
    ASSERT_TRUE(model.run({lesson::KeyAction::ToggleCheck}));
    EXPECT_FALSE(model.checkShown());
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.front(), QStringLiteral("已關閉驗算"));
    EXPECT_TRUE(sameOps(opsOf(*model.board()), off.ops));
    EXPECT_EQ(model.steps(), off.steps);
    EXPECT_EQ(model.visibleHeight(), off.steps.back());
    EXPECT_EQ(model.history().size(), kept);

    // On again over ink: the rows move, so the question with its ink is kept in the history; as
    // many steps show as before.
    model.previousStep();
    scribble(*model.board());
    model.run({lesson::KeyAction::ToggleCheck});
    EXPECT_TRUE(model.checkShown());
    EXPECT_TRUE(sameOps(opsOf(*model.board()), on.ops));
    EXPECT_TRUE(model.board()->strokes().empty());
    EXPECT_EQ(model.visibleHeight(), on.steps[off.steps.size() - 2]);
    EXPECT_EQ(model.history().size(), kept + 1);
    ASSERT_TRUE(model.previousQuestion());
    EXPECT_TRUE(sameOps(opsOf(*model.board()), off.ops));
    EXPECT_EQ(model.board()->strokes().size(), 1u);

    // Where the rows stay, the ink stays on the question drawn again.
    const char* staying = "x + 1 = 3";
    const worksheet::RecordedQuestion shortOn = recorded(staying, true), shortOff = recorded(staying, false);
    ASSERT_TRUE(prefix(shortOff.ops, shortOn.ops));
    model.run({lesson::KeyAction::ToggleCheck});  // off: the questions drawn now have none
    ASSERT_TRUE(model.drawTyped(typedQuestion(staying)));
    EXPECT_EQ(model.steps(), shortOff.steps);
    scribble(*model.board());
    const std::size_t before = model.history().size();
    model.run({lesson::KeyAction::ToggleCheck});
    EXPECT_TRUE(sameOps(opsOf(*model.board()), shortOn.ops));
    EXPECT_EQ(model.steps(), shortOn.steps);
    EXPECT_EQ(model.board()->strokes().size(), 1u);
    EXPECT_EQ(model.history().size(), before);

    // Where the check changes the rows (with it the solution keeps to one sheet without its
    // multiplied row), the answer stays uncovered either way and the check comes back covered.
    const char* reworked = "(x + 1)/2 = (x - 1)/3";
    const worksheet::RecordedQuestion fewer = recorded(reworked, true), worked = recorded(reworked, false);
    ASSERT_EQ(fewer.steps.size(), worked.steps.size());  // one row fewer, one check more
    ASSERT_TRUE(model.checkShown());
    ASSERT_TRUE(model.drawTyped(typedQuestion(reworked)));
    model.lastStep();
    ASSERT_EQ(model.visibleHeight(), fewer.steps.back());
    model.run({lesson::KeyAction::ToggleCheck});
    EXPECT_EQ(model.steps(), worked.steps);
    EXPECT_EQ(model.visibleHeight(), worked.steps.back());
    model.run({lesson::KeyAction::ToggleCheck});
    EXPECT_EQ(model.steps(), fewer.steps);
    EXPECT_EQ(model.visibleHeight(), fewer.steps[fewer.steps.size() - 2]);
    model.firstStep();
    model.nextStep();
    model.run({lesson::KeyAction::ToggleCheck});
    EXPECT_EQ(model.visibleHeight(), worked.steps[1]);

    // Where the check takes a sheet of its own, C draws the question again with its further
    // sheets: turned off, the step key says there is no next; on, it turns to the check.
    const char* sheeted = "x/2 + 1 = 5/4";
    const worksheet::RecordedQuestion twoSheets = recorded(sheeted, true), oneSheet = recorded(sheeted, false);
    ASSERT_EQ(twoSheets.continued.size(), 1u);
    ASSERT_TRUE(oneSheet.continued.empty());
    model.run({lesson::KeyAction::ToggleCheck});  // on
    ASSERT_TRUE(model.drawTyped(typedQuestion(sheeted)));
    model.lastStep();
    model.run({lesson::KeyAction::ToggleCheck});  // off
    EXPECT_TRUE(sameOps(opsOf(*model.board()), oneSheet.ops));
    EXPECT_EQ(model.visibleHeight(), oneSheet.steps.back());
    const int toldBefore = told;
    model.nextStep();
    EXPECT_EQ(told, toldBefore + 1);
    EXPECT_TRUE(sameOps(opsOf(*model.board()), oneSheet.ops));
    model.run({lesson::KeyAction::ToggleCheck});  // on
    EXPECT_TRUE(sameOps(opsOf(*model.board()), twoSheets.ops));
    EXPECT_EQ(model.visibleHeight(), twoSheets.steps.back());
    model.nextStep();
    EXPECT_TRUE(sameOps(opsOf(*model.board()), twoSheets.continued[0].ops));
    // On the further sheet the key turns the setting alone: the sheet stays, as far uncovered.
    const int further = model.visibleHeight();
    model.run({lesson::KeyAction::ToggleCheck});  // off
    EXPECT_FALSE(model.checkShown());
    EXPECT_TRUE(sameOps(opsOf(*model.board()), twoSheets.continued[0].ops));
    EXPECT_EQ(model.visibleHeight(), further);
    model.run({lesson::KeyAction::ToggleCheck});  // on

    // A button's question has no check: the key leaves it as it is.
    model.drawQuestion(7);
    const std::vector<worksheet::DrawOp> button = opsOf(*model.board());
    const std::vector<int> steps = model.steps();
    model.run({lesson::KeyAction::ToggleCheck});
    EXPECT_TRUE(sameOps(opsOf(*model.board()), button));
    EXPECT_EQ(model.steps(), steps);
}
