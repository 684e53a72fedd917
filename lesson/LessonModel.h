// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lesson as the board runs it, with no widget: the board document and the canvas the pen
// and the questions draw on, the question on the board (its caption, letter, constant and
// steps), how far it is uncovered, the history of the questions left, and RANDOM's bag.
//
// A question comes from a button (its handler number), from RANDOM's bag, from a typed
// equation or from the lesson plan (the teacher's file of equations, in its order); each keeps the question on the board in the history first, so nothing drawn is
// lost. The views follow the signals: the visible height, and a question drawn or given back.

#include "lesson/Action.h"
#include "lesson/EquationList.h"
#include "lesson/History.h"
#include "lesson/StripLine.h"
#include "questions/Question.h"
#include "questions/QuestionBag.h"
#include "questions/QuestionTable.h"
#include "worksheet/Board.h"
#include "worksheet/Fonts.h"
#include "worksheet/RandomSource.h"
#include "worksheet/RecordedQuestion.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lesson {

class LessonModel final : public QObject {
    Q_OBJECT
public:
    // `random` is the program's one generator; the questions and RANDOM's bag draw from it.
    explicit LessonModel(worksheet::RandomSource& random, QObject* parent = nullptr);
    ~LessonModel() override;

    // Creates the board document, a white sheet as wide as the worksheet and as high as the
    // visible height, and empties RANDOM's bag. Done once; later calls change nothing.
    void start();
    bool started() const { return board_ != nullptr; }
    // Null until start().
    worksheet::Board* board() const { return board_.get(); }
    worksheet::TextMetrics& metrics() { return metrics_; }

    // The question on the board.
    const std::vector<int>& steps() const { return steps_; }
    // "Q04"; empty before any question; a solution's further sheet "自訂（續）".
    const QString& caption() const { return caption_; }
    int vvPosition() const { return vvPosition_; }
    int N() const { return N_; }  // the constant of the last question that had one
    // The worksheet's base font size: 18 from the start, the worksheet's own (24) once a sheet
    // has been wiped for a question; 0 before the start.
    int fontSize() const { return fontSize_; }

    // Runs an action that is the lesson's own: the steps, the questions (a Question action's
    // number is a handler number), the ink, the visible height and the plan's warning. Returns
    // false, doing nothing, for an action that is not the lesson's (the window's widgets run
    // those).
    bool run(const Action& action);

    // A fresh question of the type of a handler number (1..12); a typed equation's question.
    // Each returns whether a question was drawn. Before start() they start the lesson.
    bool drawQuestion(int handlerNumber);
    // `planItem` is a plan question's 1-based place in the plan.
    bool drawTyped(const questions::Question& question, int planItem = 0);
    // RANDOM: the handler number its bag gives next (the caller then draws it, as a button
    // would), and the two together.
    int nextFromBag();
    bool drawRandom() { return drawQuestion(nextFromBag()); }
    // RANDOM's bag: the handler numbers not yet drawn in this cycle of twelve.
    questions::QuestionBag& bag() { return bag_; }

    // The lesson plan: the good lines of a file of equations, drawn in the file's order by the
    // step key at the end of the newest question. `name` is what the title strip calls it.
    // Opening a plan replaces the one before; nothing on the board changes.
    void openPlan(const QString& name, const EquationList& list);
    // Opens the plan in the file at `path`, named by its file name. A file with no equation to
    // draw is not opened and the plan before stays: the returned sentence, said by note() too,
    // names the file and why (the file as a whole, or its first bad line). Empty once opened.
    QString openPlanFile(const QString& path);
    bool hasPlan() const { return !plan_.empty(); }
    const std::vector<questions::Question>& plan() const { return plan_; }
    // Every question drawn in this lesson, in the order drawn (the students' practice page of
    // the lesson's questions so far).
    const std::vector<questions::Question>& questionsSoFar() const { return drawn_; }
    // The equations of the students' practice page saved from the board: the open plan's, or
    // else the questions so far, the newest as many as a page holds. Empty where they are too
    // few for a page, with `why` set to the sentence that says what makes one.
    std::vector<questions::Question> practiceEquations(QString* why) const;
    int planSize() const { return static_cast<int>(plan_.size()); }
    // The question on the board's place in the plan, 1-based; 0 when it is not the plan's.
    int planItem() const { return planItem_; }
    // How many of the plan's questions have been drawn: the next one is this plus one.
    int planDrawn() const { return planNext_; }
    // The step key found the plan drawn to its end (cleared by the next question shown).
    bool pastPlanEnd() const { return pastPlanEnd_; }
    // What the title strip says while a plan is open, in the parts a narrow strip shortens:
    // its name and the question's place; the end, while the teacher is at it (the step key
    // found nothing more and nothing was covered since); the first line the file left out,
    // quoted, with why and how many more, while the plan's first question is still to come or
    // on the board, and once asked for again until the next question. Empty without a plan.
    StripLine planStrip() const;
    QString planTitle() const { return joined(planStrip()); }
    // Whether the strip names the lines the file left out.
    bool planWarningShown() const;
    // Names them again, until the next question shows; false where the file left none out.
    bool showPlanWarning();
    // The next question of the lesson, as the remote's step key gives it at the end of the
    // newest question: the plan's next; without a plan, RANDOM's next on the opening sheet and
    // otherwise a fresh question of the type on the board. Returns whether one was drawn.
    bool drawNext();

    // The lesson's clock, in milliseconds from any fixed point, never set back: a steady clock
    // unless a test gives its own. The question on the board keeps its time spent across a
    // change of clock.
    using Clock = std::function<qint64()>;
    void setClock(Clock clock);
    // The time spent on the question on the board, in milliseconds: from when it was drawn,
    // less the time it spent in the history while the teacher was on others.
    qint64 questionTime() const { return clock_() - questionSince_; }

    // How much of the worksheet shows, in pixels from its top.
    int visibleHeight() const { return visibleHeight_; }
    void setVisibleHeight(int pixels);
    // The step keys. At the end of the solution the next step is the question after this one;
    // from the question alone the previous step is the question before it.
    void nextStep();
    void previousStep();
    void firstStep();
    void lastStep();
    // Where a drag of the bar that stops at `proposed` comes to rest: on a step it nearly hit.
    int restingHeight(int proposed) const;

    // The question before the one on the board and the one after it, each given back exactly
    // as it was left. Each returns whether the board changed.
    bool previousQuestion();
    bool nextQuestion();
    const History& history() const { return history_; }

    // Ink: takes back the last stroke (or clearing), puts back the last one taken, clears it
    // all. Each returns whether the ink changed.
    bool undoStroke();
    bool redoStroke();
    bool clearInk();

    // Wipes the worksheet white and forgets the steps, as a question does before it draws.
    void clearSheet();

    // 驗算 under a typed equation's answer, for the lesson: on from the start. Turning it off or
    // on draws the typed equation on the board again, as many steps uncovered as it was (never
    // past its last step), with its ink where the rows above the check stay where they were; where they
    // move, the question as it was, ink and all, is kept in the history first. The questions
    // drawn later follow the setting; those in the history stay as they were left.
    bool checkShown() const { return checkShown_; }
    void toggleCheck();

signals:
    void visibleHeightChanged(int pixels);
    // The plan, or the question's place in it, changed: the title strip reads planTitle().
    void planChanged();
    // The step key asked for the next question and there is none to make up: the teacher's own
    // equation, whatever its shape, has no fresh one of its type.
    void noNextQuestion();
    // A sentence for the title strip, said for a few seconds: why the lesson did not do what
    // was asked.
    void note(const QString& text);
    // About to keep the question on the board in the history: a stroke in progress ends.
    void leavingQuestion();
    // A question was drawn or given back; caption, steps, letter and constant are its own.
    void questionShown();

private:
    HistoryEntry currentEntry();
    void show(HistoryEntry entry);
    void keepQuestion();
    void put(const worksheet::RecordedQuestion& question, int planItem);
    // The question as the lesson draws it now: a typed equation with the lesson's 驗算 setting.
    questions::Question withSetting(questions::Question question) const;

    worksheet::RandomSource& random_;
    worksheet::FontMetrics metrics_;
    std::unique_ptr<worksheet::Board> board_;
    std::unique_ptr<worksheet::BoardCanvas> canvas_;
    int visibleHeight_;
    std::vector<int> steps_;
    QString caption_;
    int vvPosition_ = 0;
    int N_ = 0;
    int fontSize_ = 0;
    History history_;
    questions::QuestionBag bag_;
    QString planName_;
    std::vector<questions::Question> plan_;
    std::vector<questions::Question> drawn_;
    std::vector<RefusedLine> planRefused_;
    int planNext_ = 0;  // the index of the plan's next question
    int planItem_ = 0;
    std::optional<questions::Question> question_;  // the values of the question on the board
    bool checkShown_ = true;
    bool pastPlanEnd_ = false;
    bool planWarningAsked_ = false;  // asked for again since the question on the board showed
    Clock clock_;
    qint64 questionSince_ = 0;  // on clock_, the start of the question's time as if never left
};

}  // namespace lesson
