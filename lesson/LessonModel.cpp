// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/LessonModel.h"

#include "lesson/BoardLayout.h"
#include "lesson/FreshQuestion.h"
#include "lesson/PracticePage.h"
#include "questions/RecordQuestion.h"
#include "questions/VerifyLayout.h"
#include "worksheet/RecordedQuestion.h"
#include "worksheet/RevealSteps.h"
#include "worksheet/Worksheet.h"

#include <QFileInfo>
#include <algorithm>
#include <chrono>

namespace lesson {

LessonModel::LessonModel(worksheet::RandomSource& random, QObject* parent)
    : QObject(parent), random_(random), visibleHeight_(kImgHeight), clock_([] {
          return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
              .count();
      })
{
    questionSince_ = clock_();
}

void LessonModel::setClock(Clock clock)
{
    const qint64 spent = questionTime();
    clock_ = std::move(clock);
    questionSince_ = clock_() - spent;
}

LessonModel::~LessonModel() = default;

void LessonModel::start()
{
    if (board_)
        return;
    bag_.clear();
    // The first use of the canvas creates the worksheet.
    board_ = std::make_unique<worksheet::Board>();
    // The size the window opens with; every question's sheet is laid out with the worksheet's.
    fontSize_ = 18;
    canvas_ = std::make_unique<worksheet::BoardCanvas>(*board_, metrics_);
    canvas_->onVisibleHeight = [this](int h) { setVisibleHeight(h); };
    canvas_->setBrushColor(worksheet::kWhite);
    canvas_->fillRect(0, 0, kImgWidth, visibleHeight_);
    board_->setVisibleHeight(visibleHeight_);
}

void LessonModel::setVisibleHeight(int pixels)
{
    visibleHeight_ = pixels;
    // The board's visible height is what the teacher's view tints below.
    if (board_)
        board_->setVisibleHeight(pixels);
    emit visibleHeightChanged(pixels);
    // The plan's end is said while the teacher is at it: covering a step leaves it.
    if (pastPlanEnd_ && !steps_.empty() && pixels < steps_.back()) {
        pastPlanEnd_ = false;
        emit planChanged();
    }
}

// The step keys uncover the next step, as if the bar had been dragged there and released, or
// cover the last one again.
void LessonModel::nextStep()
{
    const int height = worksheet::nextStep(steps_, visibleHeight_);
    // At the end of the newest question the lesson goes on: a remote alone runs it.
    if (height == visibleHeight_ && (steps_.empty() || height >= steps_.back())) {
        if (!nextQuestion())
            drawNext();
    } else
        setVisibleHeight(height);
}

void LessonModel::previousStep()
{
    const int height = worksheet::previousStep(steps_, visibleHeight_);
    if (height == visibleHeight_)
        previousQuestion();
    else
        setVisibleHeight(height);
}

void LessonModel::firstStep() { setVisibleHeight(worksheet::firstStep(steps_, visibleHeight_)); }

void LessonModel::lastStep() { setVisibleHeight(worksheet::lastStep(steps_, visibleHeight_)); }

int LessonModel::restingHeight(int proposed) const { return worksheet::snapToStep(steps_, proposed); }

int LessonModel::nextFromBag() { return bag_.draw(random_); }

bool LessonModel::drawQuestion(int handlerNumber)
{
    const questions::QuestionBinding* binding = questions::findByHandler(handlerNumber);
    if (!binding || !binding->pick)
        return false;
    keepQuestion();
    const questions::Question question = freshQuestion(*binding, random_);
    put(questions::recordQuestion(question, metrics_), 0);
    question_ = question;
    drawn_.push_back(question);
    return true;
}

bool LessonModel::drawTyped(const questions::Question& question, int planItem)
{
    const questions::QuestionBinding* binding = questions::findByType(question.type);
    if (!binding || !binding->drawValues)
        return false;
    keepQuestion();
    const questions::Question drawn = withSetting(question);
    put(questions::recordQuestion(drawn, metrics_), planItem);
    question_ = drawn;
    drawn_.push_back(drawn);
    return true;
}

std::vector<questions::Question> LessonModel::practiceEquations(QString* why) const
{
    std::vector<questions::Question> equations = hasPlan() ? plan_ : drawn_;
    if (equations.size() > static_cast<std::size_t>(kMaxPractice))
        equations.erase(equations.begin(), equations.end() - kMaxPractice);
    if (equations.size() >= static_cast<std::size_t>(kMinPractice))
        return equations;
    // With a plan open the page is the plan's, however many questions are drawn: only another
    // file makes one.
    *why = hasPlan() ? QStringLiteral("練習頁至少要兩題：這個題目檔只有一題；請按 Ctrl+O 打開有兩題以上的題目檔。")
                     : QStringLiteral("練習頁至少要兩題：請先出兩題，或按 Ctrl+O 打開題目檔。");
    return {};
}

questions::Question LessonModel::withSetting(questions::Question question) const
{
    if (auto* general = std::get_if<questions::GeneralValues>(&question.values))
        general->check = checkShown_;
    return question;
}

void LessonModel::toggleCheck()
{
    checkShown_ = !checkShown_;
    emit note(checkShown_ ? QStringLiteral("已開啟驗算") : QStringLiteral("已關閉驗算"));
    if (!board_ || !question_ || !std::holds_alternative<questions::GeneralValues>(question_->values))
        return;
    const questions::Question drawn = withSetting(*question_);
    const worksheet::RecordedQuestion q = questions::recordQuestion(drawn, metrics_);
    worksheet::BoardPage page = board_->page();
    const bool ink = !page.strokes.empty() || !page.done.empty() || !page.undone.empty();
    const int height = worksheet::stepAfterToggle(steps_, questions::checkStepOn(page.sheet), q.steps,
                                                   questions::checkStepOn(q.ops), visibleHeight_);
    // A solution on more than one sheet, with the check or without it, is drawn again as a new
    // page with its own further sheets, after those drawn before, which stay as they were.
    const bool furtherSheets = !q.continued.empty() || !questions::recordQuestion(*question_, metrics_).continued.empty();
    if ((ink && !worksheet::oneLeadsTheOther(page.sheet, q.ops)) || furtherSheets) {
        // The rows move: the ink stays with the drawing it was written on, in the history.
        const int planItem = planItem_;
        keepQuestion();
        put(q, planItem);
        setVisibleHeight(height);
        question_ = drawn;
        return;
    }
    page.sheet = q.ops;
    board_->setPage(std::move(page));
    steps_ = q.steps;
    question_ = drawn;
    setVisibleHeight(height);
    emit questionShown();
}

bool LessonModel::run(const Action& action)
{
    switch (action.kind) {
    case KeyAction::NextStep: nextStep(); return true;
    case KeyAction::PreviousStep: previousStep(); return true;
    case KeyAction::FirstStep: firstStep(); return true;
    case KeyAction::LastStep: lastStep(); return true;
    case KeyAction::PreviousQuestion: previousQuestion(); return true;
    case KeyAction::NextQuestion: nextQuestion(); return true;
    case KeyAction::Question: drawQuestion(action.number); return true;
    case KeyAction::Random: drawRandom(); return true;
    case KeyAction::TypedEquation: drawTyped(action.typed); return true;
    case KeyAction::Undo: undoStroke(); return true;
    case KeyAction::Redo: redoStroke(); return true;
    case KeyAction::ClearInk: clearInk(); return true;
    case KeyAction::Height: setVisibleHeight(action.number); return true;
    case KeyAction::PlanWarning: showPlanWarning(); return true;
    case KeyAction::ToggleCheck: toggleCheck(); return true;
    default: return false;
    }
}

QString LessonModel::openPlanFile(const QString& path)
{
    const EquationList list = readEquationFile(path);
    const QString name = QFileInfo(path).fileName();
    if (list.questions.empty()) {
        // Nothing to draw: the file as a whole, or its first bad line, says why.
        const QString why = list.refused.empty() ? list.error : joined(leftOutLine(list.refused.front()));
        const QString refusal = QStringLiteral("%1 沒有可出的方程式，未開啟。%2").arg(name, why);
        emit note(refusal);
        return refusal;
    }
    openPlan(name, list);
    return QString();
}

void LessonModel::openPlan(const QString& name, const EquationList& list)
{
    planName_ = name;
    plan_ = list.questions;
    planRefused_ = list.refused;
    planNext_ = 0;
    planItem_ = 0;
    pastPlanEnd_ = false;
    planWarningAsked_ = false;
    emit planChanged();
}

bool LessonModel::drawNext()
{
    // Started first: the start empties RANDOM's bag, which may give the question.
    start();
    if (hasPlan()) {
        if (planNext_ >= planSize()) {
            // Never round again by itself: the teacher is told the plan is done.
            pastPlanEnd_ = true;
            emit planChanged();
            return false;
        }
        const int item = ++planNext_;
        return drawTyped(plan_[static_cast<std::size_t>(item - 1)], item);
    }
    if (caption_.isEmpty())
        return drawRandom();
    const questions::QuestionBinding* binding = questions::findByCaption(caption_);
    if (binding && drawQuestion(binding->handlerNumber))
        return true;
    // A typed equation, whatever its shape, has no type to make up another of: nothing
    // unrelated is drawn, and the teacher is told what does draw one.
    emit noNextQuestion();
    emit note(QStringLiteral("沒有下一題：按 E 輸入方程式，或按 R 隨機出題"));
    return false;
}

StripLine LessonModel::planStrip() const
{
    if (!hasPlan())
        return {};
    // The file's name gives its middle first: the place and the end never do.
    StripLine line{{QStringLiteral(" %1").arg(planName_), 1}};
    QString place = QStringLiteral("　");
    if (planItem_ > 0)
        place += QStringLiteral("第 %1 題／共 %2 題").arg(planItem_).arg(planSize());
    else
        place += QStringLiteral("共 %1 題").arg(planSize());
    if (pastPlanEnd_)
        place += QStringLiteral("　%1 題都出完了，沒有下一題").arg(planSize());
    else if (planNext_ >= planSize() && planItem_ == 0)
        place += QStringLiteral("，都出過了");
    else if (planItem_ == 0)
        place += QStringLiteral("，下一題是第 %1 題").arg(planNext_ + 1);
    line.push_back({place, 0});
    if (planWarningShown()) {
        line.push_back({QStringLiteral("　略去"), 0});
        const StripLine first = leftOutLine(planRefused_.front());
        line.insert(line.end(), first.begin(), first.end());
        if (planRefused_.size() > 1)
            line.push_back({QStringLiteral("（另略去 %1 行）").arg(planRefused_.size() - 1), 0});
    }
    return line;
}

bool LessonModel::planWarningShown() const
{
    // The teacher reads it before the first question and while it is on the board, whatever
    // the step key did meanwhile.
    return !planRefused_.empty() && (planNext_ == 0 || planItem_ == 1 || planWarningAsked_);
}

bool LessonModel::showPlanWarning()
{
    if (planRefused_.empty())
        return false;
    planWarningAsked_ = true;
    emit planChanged();
    return true;
}

void LessonModel::keepQuestion()
{
    start();
    // The question on the board is kept in the history as it is left, so that a new question
    // pressed by mistake loses nothing.
    history_.startEntry(currentEntry());
}

void LessonModel::put(const worksheet::RecordedQuestion& q, int planItem)
{
    // The question comes as one recorded value, as the renderer and the lesson page take it.
    // Its wipe starts a fresh sheet: the ink and its history go with the old one.
    {
        const worksheet::Board::Batch batch(*board_);
        for (const worksheet::DrawOp& op : q.ops)
            board_->append(op);
    }
    setVisibleHeight(q.revealHeight);
    steps_ = q.steps;
    caption_ = q.caption;
    vvPosition_ = q.vvPosition;
    fontSize_ = worksheet::fSize;
    // The constant stays that of the last question that had one.
    if (q.N != 0)
        N_ = q.N;
    planItem_ = planItem;
    pastPlanEnd_ = false;
    planWarningAsked_ = false;
    questionSince_ = clock_();
    // A solution too tall for one sheet goes on to pages of its own right after this one: the
    // step key at the end of a sheet turns to the next, and back from the first step of one to
    // the sheet before, each with its own ink.
    for (const worksheet::RecordedSheet& sheet : q.continued) {
        HistoryEntry further;
        further.board.sheet = sheet.ops;
        further.visibleHeight = sheet.revealHeight;
        further.steps = sheet.steps;
        // The teacher's strip names the sheet: "自訂（續）".
        further.caption = (caption_ + QStringLiteral("（續）")).toStdString();
        further.vvPosition = vvPosition_;
        further.N = N_;
        further.planItem = planItem;
        history_.addNewest(std::move(further));
    }
    emit questionShown();
    if (hasPlan())
        emit planChanged();
}

HistoryEntry LessonModel::currentEntry()
{
    emit leavingQuestion();
    return {board_->page(), visibleHeight_, steps_, caption_.toStdString(), vvPosition_, N_, planItem_,
            questionTime(), question_};
}

void LessonModel::show(HistoryEntry entry)
{
    board_->setPage(std::move(entry.board));
    steps_ = std::move(entry.steps);
    caption_ = QString::fromStdString(entry.caption);
    vvPosition_ = entry.vvPosition;
    fontSize_ = worksheet::fSize;
    N_ = entry.N;
    planItem_ = entry.planItem;
    question_ = std::move(entry.question);
    pastPlanEnd_ = false;
    planWarningAsked_ = false;
    // Its clock goes on from the time it had.
    questionSince_ = clock_() - entry.timeSpent;
    setVisibleHeight(entry.visibleHeight);
    emit questionShown();
    if (hasPlan())
        emit planChanged();
}

bool LessonModel::previousQuestion()
{
    if (!board_ || !history_.canGoBack())
        return false;
    show(*history_.back(currentEntry()));
    return true;
}

bool LessonModel::nextQuestion()
{
    if (!board_ || !history_.canGoForward())
        return false;
    show(*history_.forward(currentEntry()));
    return true;
}

bool LessonModel::undoStroke() { return board_ && board_->undoStroke(); }

bool LessonModel::redoStroke() { return board_ && board_->redoStroke(); }

bool LessonModel::clearInk() { return board_ && board_->clearInk(); }

void LessonModel::clearSheet()
{
    if (!canvas_)
        return;  // nothing to wipe before the start
    steps_.clear();
    question_.reset();
    fontSize_ = worksheet::fSize;
    worksheet::imgClear(*canvas_);
}

}  // namespace lesson
