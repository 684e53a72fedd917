// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Any linear equation: the textbook's equations with their answers worked by hand, the plan's
// rows and notes, and a sweep over thousands of generated equations whose every row the test
// checks with its own exact arithmetic, reads back, and draws readably.

#include "FixedMetrics.h"
#include "Rational.h"
#include "RowArithmetic.h"
#include "ReadableSheet.h"
#include "questions/EquationReader.h"
#include "questions/algebra/Plan.h"
#include "questions/GeneralLayout.h"
#include "questions/QuestionTable.h"
#include "questions/RecordQuestion.h"
#include "worksheet/Fonts.h"
#include "worksheet/RecordingCanvas.h"
#include "worksheet/Worksheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

using namespace questions;
using R = testsupport::Rational;
using testsupport::Lin;
using testsupport::sameSolutions;

namespace {

Lin linOf(const QString& row)
{
    Lin l;
    EXPECT_TRUE(testsupport::readRow(row.toStdString(), l)) << "the test cannot read " << row.toStdString();
    return l;
}


// The answer as the record writes it: "-11/10", "1.8", "none", "all".
std::string expectedAnswer(const Lin& l)
{
    if (l.a.num == 0)
        return l.b.num == 0 ? "all" : "none";
    const R x = R(0) - l.b / l.a;
    return x.den == 1 ? std::to_string(x.num) : std::to_string(x.num) + "/" + std::to_string(x.den);
}

// ---------------------------------------------------------------------------------------------
// The textbook's equations, worked by hand.

struct Worked {
    const char* text;
    const char* answer;
    int type;  // kGeneralType, or the button's type for the twelve shapes
};

TEST(LinearEquation, TheTextbooksEquationsHaveTheAnswersWorkedByHand)
{
    const Worked cases[] = {
        {"x + 7 = 15", "8", kGeneralType},
        {"3x = -12", "-4", kGeneralType},
        {"5 - 2x = 11", "-3", kGeneralType},
        {"2(x - 3) = 8", "7", kGeneralType},
        {"3x + 5 = 2x - 1", "-6", kGeneralType},
        {"1.5x - 2 = 0.5x + 3", "5", kGeneralType},
        {"3(x - 1) = 2(x + 1)", "5", kGeneralType},
        {"(x + 1)/2 = (x - 1)/3", "-5", kGeneralType},
        {"x/2 + x/3 = 5", "6", kGeneralType},
        {"x - 0.2x = 8", "10", kGeneralType},
        {"x + 25%x = 50", "40", kGeneralType},
        {"2x - 1 = 4", "5/2", kGeneralType},
        {"1.2x = 3.6", "3", kGeneralType},
        {"-x + 3 = 5", "-2", kGeneralType},
        {"2/3 x = 4/5", "6/5", kGeneralType},
        {"x/5 = 3", "15", kGeneralType},
        {"3(x + 1) - 2(x - 1) = 6", "1", kGeneralType},
        {"0.5x = 1.25", "2.5", kGeneralType},
        {"0.3x + 0.5 = 1", "5/3", kGeneralType},
        {"0.25x + 0.125 = 1", "3.5", kGeneralType},
        {"2x + 1 = 2x + 3", "none", kGeneralType},
        {"2(x + 1) = 2x + 2", "all", kGeneralType},
        {"2[3(x - 1) - 4] = 5x", "14", kGeneralType},
        {"(2x - 1)/3 - (x + 2)/4 = 1", "22/5", kGeneralType},
        {"2(x/3 + 1) = 4", "3", kGeneralType},
        {"-(x - 4) = 2x + 1", "1", kGeneralType},
        {"x/2 - 1/3 = x/3", "2", kGeneralType},
        {"1.5(x - 2) = 3", "4", kGeneralType},
        {"３ｘ＋５＝２ｘ－１", "-6", kGeneralType},
        {"x × 25% = 3", "12", 1},
        {"x × 30% + 0.7 = 3.2", "25/3", kGeneralType},
        {"3/4 x = 12", "16", 6},
        {"12 = 3/4 x", "16", 6},
        {"2/3 x + 5 = 11", "9", 7},
        {"(x + 3)/4 = 5", "17", 9},
        {"2/3 (x + 4) = 8", "8", 11},
        {"0.3x + 1.5 = 3.3", "6", 4},
    };
    for (const Worked& c : cases) {
        const EquationReading r = readEquation(QString::fromUtf8(c.text));
        ASSERT_TRUE(r.question) << c.text << ": " << r.refusal.toStdString();
        EXPECT_EQ(r.question->type, c.type) << c.text;
        EXPECT_EQ(solutionAnswer(*r.question).toStdString(), c.answer) << c.text;
        const QStringList rows = solutionRows(*r.question);
        ASSERT_FALSE(rows.isEmpty()) << c.text;
        const std::string a = c.answer;
        if (a != "none" && a != "all") {
            EXPECT_EQ(rows.back().toStdString(), "x = " + a) << c.text;
        }
    }
}

struct Planned {
    const char* text;
    std::vector<const char*> rows;
    std::vector<const char*> notes;
};

TEST(LinearEquation, PlansTheTextbooksOrderWithEachStepOnlyWhereItApplies)
{
    const Planned cases[] = {
        {"(x + 1)/2 = (x - 1)/3",
         {"(x + 1)/2 = (x - 1)/3", "3(x + 1) = 2(x - 1)", "3x + 3 = 2x - 2", "3x - 2x = -2 - 3", "x = -5"},
         {"兩邊同乘以 6", "去括號", "移項", "合併同類項"}},
        {"x + 25%x = 50", {"x + 25%x = 50", "100x + 25x = 5000", "125x = 5000", "x = 40"},
         {"兩邊同乘以 100", "合併同類項", "兩邊同除以 125"}},
        {"2x - 1 = 4", {"2x - 1 = 4", "2x = 4 + 1", "2x = 5", "x = 5/2"}, {"移項", "合併同類項", "兩邊同除以 2"}},
        {"3x = -12", {"3x = -12", "x = -4"}, {"兩邊同除以 3"}},
        {"-x + 3 = 5", {"-x + 3 = 5", "-x = 5 - 3", "-x = 2", "x = -2"}, {"移項", "合併同類項", "兩邊同除以 -1"}},
        {"2(x/3 + 1) = 4", {"2(x/3 + 1) = 4", "2/3 x + 2 = 4", "2x + 6 = 12", "2x = 12 - 6", "2x = 6", "x = 3"},
         {"去括號", "兩邊同乘以 3", "移項", "合併同類項", "兩邊同除以 2"}},
        {"1.5x - 2 = 0.5x + 3", {"1.5x - 2 = 0.5x + 3", "15x - 20 = 5x + 30", "15x - 5x = 30 + 20", "10x = 50", "x = 5"},
         {"兩邊同乘以 10", "移項", "合併同類項", "兩邊同除以 10"}},
        {"2x + 1 = 2x + 3", {"2x + 1 = 2x + 3", "2x - 2x = 3 - 1", "0x = 2"}, {"移項", "合併同類項"}},
        {"x = 7", {"x = 7"}, {}},
    };
    for (const Planned& c : cases) {
        const EquationReading r = readEquation(QString::fromUtf8(c.text));
        ASSERT_TRUE(r.question) << c.text << ": " << r.refusal.toStdString();
        const QStringList rows = solutionRows(*r.question);
        std::vector<std::string> got;
        for (const QString& row : rows)
            got.push_back(row.toStdString());
        EXPECT_EQ(got, std::vector<std::string>(c.rows.begin(), c.rows.end())) << c.text;
        const auto plan = planOf(*r.question);
        std::vector<std::string> notes;
        for (const PlanStep& s : plan->steps)
            notes.push_back(s.note);
        EXPECT_EQ(notes, std::vector<std::string>(c.notes.begin(), c.notes.end())) << c.text;
    }
    const auto none = planOf(*readEquation(QStringLiteral("2x + 1 = 2x + 3")).question);
    EXPECT_EQ(none->closingSentence(), std::string(kNoSolution));
    const auto all = planOf(*readEquation(QStringLiteral("2(x + 1) = 2x + 2")).question);
    EXPECT_EQ(all->closingSentence(), std::string(kEveryNumber));
    // The denominators that cancel against the multiplier, with what is left of it.
    const auto cleared = planOf(*readEquation(QStringLiteral("(x + 1)/2 = (x - 1)/3")).question);
    ASSERT_EQ(cleared->steps[0].cancels.size(), 2u);
    EXPECT_EQ(cleared->steps[0].cancels[0].denominator, questions::Rational(2));
    EXPECT_EQ(cleared->steps[0].cancels[0].quotient, questions::Rational(3));
    EXPECT_EQ(cleared->steps[0].cancels[1].side, 1);
    EXPECT_EQ(cleared->steps[0].cancels[1].quotient, questions::Rational(2));
}

// ---------------------------------------------------------------------------------------------
// The drawing, from a recording canvas

TEST(LinearEquation, DrawsEachRowOnOneEqualsColumnWithNotesBesideAndCancelMarks)
{
    testsupport::FixedMetrics metrics;
    const EquationReading r = readEquation(QStringLiteral("(x + 1)/2 = (x - 1)/3"));
    ASSERT_TRUE(r.question);
    // The rows alone: the 驗算 under them has its own tests.
    Question rowsOnly = *r.question;
    std::get<GeneralValues>(rowsOnly.values).check = false;
    const worksheet::RecordedQuestion q = recordQuestion(rowsOnly, metrics);
    EXPECT_EQ(q.caption, QStringLiteral("自訂"));
    std::vector<const worksheet::DrawOp*> equals, notes, texts;
    int red = 0, blue = 0;
    for (const worksheet::DrawOp& op : q.ops) {
        if (op.kind == worksheet::DrawOp::Kind::Text) {
            texts.push_back(&op);
            if (op.text == QLatin1String("="))
                equals.push_back(&op);
            if (op.color == worksheet::kNavy)
                notes.push_back(&op);
        }
        if (op.kind == worksheet::DrawOp::Kind::Line && op.color == worksheet::kRed)
            ++red;
        if (op.kind == worksheet::DrawOp::Kind::Line && op.color == worksheet::kBlue)
            ++blue;
    }
    // The question, 6 × each side, 3(x + 1) = 2(x - 1), the brackets gone, moved, collected.
    ASSERT_EQ(equals.size(), 6u);
    for (const auto* e : equals)
        EXPECT_EQ(e->a, equals.front()->a);
    for (std::size_t i = 1; i < equals.size(); ++i)
        EXPECT_GT(equals[i]->b, equals[i - 1]->b);
    std::vector<std::string> noteTexts;
    for (const auto* n : notes)
        noteTexts.push_back(n->text.toStdString());
    EXPECT_EQ(noteTexts, (std::vector<std::string>{"兩邊同乘以 6", "去括號", "移項", "合併同類項"}));
    // Each note stands beside its row, right of the "=" and on the row's text line.
    for (const auto* n : notes) {
        EXPECT_GT(n->a, equals.front()->a);
        EXPECT_TRUE(std::any_of(equals.begin(), equals.end(), [&](const worksheet::DrawOp* e) {
            return n->b > e->b && n->b < e->b + e->h;
        })) << n->text.toStdString();
    }
    // Both denominators and both multipliers struck in red, the quotients 3 and 2 in blue above.
    EXPECT_EQ(red, 4);
    EXPECT_EQ(blue, 0);
    int quotients = 0;
    for (const auto* t : texts)
        if (t->color == worksheet::kBlue && t->size == worksheet::fSize / 2 &&
            (t->text == QLatin1String("3") || t->text == QLatin1String("2")))
            ++quotients;
    EXPECT_EQ(quotients, 2);
    // The question alone first, then one step a row.
    EXPECT_EQ(q.steps.size(), 6u);
    EXPECT_LT(q.revealHeight, equals[1]->b);
    EXPECT_GT(q.revealHeight, equals[0]->b + equals[0]->h);

    // Dividing by the coefficient strikes it and the divisor in blue.
    const worksheet::RecordedQuestion d = recordQuestion(*readEquation(QStringLiteral("2x - 1 = 4")).question, metrics);
    int struck = 0;
    for (const worksheet::DrawOp& op : d.ops)
        if (op.kind == worksheet::DrawOp::Kind::Line && op.color == worksheet::kBlue)
            ++struck;
    EXPECT_EQ(struck, 2);
    // No answer: the closing sentence in red.
    const worksheet::RecordedQuestion none =
        recordQuestion(*readEquation(QStringLiteral("2x + 1 = 2x + 3")).question, metrics);
    EXPECT_TRUE(std::any_of(none.ops.begin(), none.ops.end(), [](const worksheet::DrawOp& op) {
        return op.kind == worksheet::DrawOp::Kind::Text && op.text == kNoSolution && op.color == worksheet::kRed;
    }));
}

// A long solution shrinks its later rows, and keeps the question's size where the question fits;
// everything stays on the sheet, readable.
TEST(LinearEquation, ALongSolutionShrinksItsLaterRowsToFitTheSheet)
{
    worksheet::installFontStandIns();
    worksheet::FontMetrics metrics;
    testsupport::InkAtlas atlas;
    struct Long {
        QString text;
        bool questionFullSize;
    };
    const Long cases[] = {
        {QStringLiteral("(2x - 1)/3 - (x + 2)/4 + (3x - 5)/6 = (x - 7)/12 + 2[3(x - 1) - 4]"), true},
        {QStringLiteral("(2x - 1)/3 - (x + 2)/4 + (3x - 5)/6 = (x - 7)/12 + 2[3(x - 1) - 4] - 5(x + 3)"), false},
    };
    for (const Long& c : cases) {
        const EquationReading r = readEquation(c.text);
        ASSERT_TRUE(r.question) << r.refusal.toStdString();
        worksheet::RecordingCanvas canvas(metrics);
        drawQuestion(canvas, *r.question);
        const auto& g = std::get<GeneralValues>(r.question->values);
        EXPECT_LT(generalRowSize(canvas, g), worksheet::fSize) << c.text.toStdString();
        for (const std::string& f : testsupport::unreadable(canvas.ops(), atlas))
            ADD_FAILURE() << c.text.toStdString() << ": " << f;
        const auto firstEquals = std::find_if(canvas.ops().begin(), canvas.ops().end(), [](const worksheet::DrawOp& op) {
            return op.kind == worksheet::DrawOp::Kind::Text && op.text == QLatin1String("=");
        });
        ASSERT_NE(firstEquals, canvas.ops().end());
        EXPECT_EQ(firstEquals->size == worksheet::fSize, c.questionFullSize) << c.text.toStdString();
    }
}

// ---------------------------------------------------------------------------------------------
// The sweep

std::string num(std::mt19937& g, int lo, int hi) { return std::to_string(std::uniform_int_distribution<int>(lo, hi)(g)); }

std::string dec(std::mt19937& g)
{
    const int v = std::uniform_int_distribution<int>(1, 999)(g);
    const int places = std::uniform_int_distribution<int>(1, 2)(g);
    std::string s = std::to_string(v / (places == 1 ? 10 : 100)) + "." +
                    (places == 1 ? std::to_string(v % 10) : (v % 100 < 10 ? "0" : "") + std::to_string(v % 100));
    return s;
}

std::string sign(std::mt19937& g) { return std::uniform_int_distribution<int>(0, 1)(g) ? " + " : " - "; }

// One generated equation of one of the forms a Grade 7 chapter prints.
std::string generated(std::mt19937& g, int form, const std::string& v)
{
    switch (form) {
    case 0: return num(g, 1, 20) + v + sign(g) + num(g, 1, 50) + " = " + num(g, 1, 20) + v + sign(g) + num(g, 1, 50);
    case 1: return "(" + v + sign(g) + num(g, 1, 20) + ")/" + num(g, 2, 12) + " = (" + v + sign(g) + num(g, 1, 20) + ")/" + num(g, 2, 12);
    case 2: return v + "/" + num(g, 2, 9) + sign(g) + v + "/" + num(g, 2, 9) + " = " + num(g, -30, 30);
    case 3: return num(g, 2, 9) + "(" + v + sign(g) + num(g, 1, 20) + ") = " + num(g, 2, 9) + "(" + v + sign(g) + num(g, 1, 20) + ")";
    case 4: return num(g, 1, 9) + "/" + num(g, 2, 11) + " " + v + sign(g) + num(g, 1, 20) + " = " + num(g, 1, 9) + "/" + num(g, 2, 11);
    case 5: return v + sign(g) + num(g, 1, 99) + "%" + v + " = " + num(g, 1, 500);
    case 6: return num(g, 1, 30) + " - " + num(g, 2, 9) + "(" + v + sign(g) + num(g, 1, 9) + ") = " + num(g, -20, 20);
    case 7: return num(g, 2, 5) + "[" + num(g, 2, 5) + "(" + v + " - " + num(g, 1, 9) + ")" + sign(g) + num(g, 1, 9) + "] = " + num(g, 1, 9) + v;
    case 8: return "(" + num(g, 1, 9) + v + sign(g) + num(g, 1, 9) + ")/" + num(g, 2, 9) + " - (" + num(g, 1, 9) + v + sign(g) + num(g, 1, 9) + ")/" + num(g, 2, 9) + " = " + num(g, -5, 5);
    case 9: return dec(g) + v + sign(g) + dec(g) + " = " + dec(g) + v + sign(g) + dec(g);
    case 10: return dec(g) + "(" + v + sign(g) + dec(g) + ") = " + dec(g);
    case 11: return num(g, 1, 5) + "(" + v + "/" + num(g, 2, 6) + sign(g) + num(g, 1, 9) + ") = " + num(g, 1, 9) + v + "/" + num(g, 2, 6);
    default: return "-" + v + sign(g) + num(g, 1, 9) + " = " + num(g, 1, 9) + v + sign(g) + num(g, 1, 9);
    }
}

TEST(LinearEquation, EveryRowOfThousandsOfGeneratedEquationsIsTrueReadsBackAndIsDrawnReadably)
{
    worksheet::installFontStandIns();
    worksheet::FontMetrics metrics;
    testsupport::InkAtlas atlas;
    std::mt19937 g(20261216);
    const char* letters[] = {"x", "y", "m", "w", "k"};
    constexpr int kForms = 13;
    int accepted = 0, drawn = 0;
    for (int n = 0; n < 3900; ++n) {
        const int form = n % kForms;
        const std::string v = letters[n % 5 == 4 ? (n / 5) % 5 : 0];
        const std::string text = generated(g, form, v);
        const EquationReading r = readEquation(QString::fromStdString(text));
        if (!r.question) {
            // Only numbers the board cannot hold may be refused.
            EXPECT_TRUE(r.refusal.contains(QStringLiteral("太大"))) << text << ": " << r.refusal.toStdString();
            continue;
        }
        ++accepted;
        const Lin typed = linOf(QString::fromStdString(text));
        const QStringList rows = solutionRows(*r.question);
        ASSERT_FALSE(rows.isEmpty()) << text;
        for (const QString& row : rows) {
            EXPECT_TRUE(sameSolutions(linOf(row), typed)) << text << ": the row " << row.toStdString();
            const EquationReading again = readEquation(row);
            EXPECT_TRUE(again.question) << text << ": the row " << row.toStdString() << " " << again.refusal.toStdString();
        }
        const std::string answer = solutionAnswer(*r.question).toStdString();
        const Lin last = linOf(rows.back());
        if (answer == "none" || answer == "all") {
            EXPECT_EQ(answer, expectedAnswer(typed)) << text;
        } else {
            EXPECT_EQ(rows.back().toStdString(), v + " = " + answer) << text;
            EXPECT_TRUE(sameSolutions(last, typed)) << text;
        }
        // After the denominators are cleared no row has one, but the answer.
        if (const auto plan = planOf(*r.question)) {
            bool cleared = false;
            for (std::size_t i = 0; i < plan->steps.size(); ++i) {
                const PlanStep& s = plan->steps[i];
                if (cleared && s.kind != StepKind::Divide) {
                    const std::string row = rows[static_cast<int>(i) + 1].toStdString();
                    EXPECT_EQ(row.find_first_of("/.%"), std::string::npos) << text << ": " << row;
                }
                cleared = cleared || s.kind == StepKind::ClearDenominators;
            }
        }
        // Every fourth drawn readably (the fonts' ink is the slow part).
        if (n % 4 == 0) {
            ++drawn;
            const worksheet::RecordedQuestion q = recordQuestion(*r.question, metrics);
            for (const std::string& f : testsupport::unreadable(q.ops, atlas))
                ADD_FAILURE() << text << ": " << f;
            const auto plan = planOf(*r.question);
            if (r.question->type == kGeneralType) {
                EXPECT_GE(q.steps.size(), plan->steps.size() + 1) << text;
            }
        }
    }
    std::cout << "[ sweep    ] " << accepted << " generated equations accepted, " << drawn << " drawn\n";
    EXPECT_GT(accepted, 3800);
}

}  // namespace
