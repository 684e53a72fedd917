// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Any linear equation: the textbook's equations with their answers worked by hand, the plan's
// rows and notes, and a sweep over thousands of generated equations whose every row the test
// checks with its own exact arithmetic, reads back, and draws readably, never writing a
// coefficient 1 or a kind of bracket the question does not have.

#include "FixedMetrics.h"
#include "Rational.h"
#include "RowArithmetic.h"
#include "TypedEquations.h"
#include "ReadableSheet.h"
#include "questions/EquationReader.h"
#include "questions/algebra/Plan.h"
#include "questions/algebra/Reader.h"
#include "questions/algebra/Refusals.h"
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
};

TEST(LinearEquation, TheTextbooksEquationsHaveTheAnswersWorkedByHand)
{
    const Worked cases[] = {
        {"x + 7 = 15", "8"},
        {"3x = -12", "-4"},
        {"5 - 2x = 11", "-3"},
        {"2(x - 3) = 8", "7"},
        {"3x + 5 = 2x - 1", "-6"},
        {"1.5x - 2 = 0.5x + 3", "5"},
        {"3(x - 1) = 2(x + 1)", "5"},
        {"(x + 1)/2 = (x - 1)/3", "-5"},
        {"x/2 + x/3 = 5", "6"},
        {"x - 0.2x = 8", "10"},
        {"x + 25%x = 50", "40"},
        {"2x - 1 = 4", "5/2"},
        {"1.2x = 3.6", "3"},
        {"-x + 3 = 5", "-2"},
        {"2/3 x = 4/5", "6/5"},
        {"x/5 = 3", "15"},
        {"3(x + 1) - 2(x - 1) = 6", "1"},
        {"0.5x = 1.25", "2.5"},
        {"0.3x + 0.5 = 1", "5/3"},
        {"0.25x + 0.125 = 1", "3.5"},
        {"2x + 1 = 2x + 3", "none"},
        {"2(x + 1) = 2x + 2", "all"},
        {"2[3(x - 1) - 4] = 5x", "14"},
        {"(2x - 1)/3 - (x + 2)/4 = 1", "22/5"},
        {"2(x/3 + 1) = 4", "3"},
        {"-(x - 4) = 2x + 1", "1"},
        {"x/2 - 1/3 = x/3", "2"},
        {"1.5(x - 2) = 3", "4"},
        {"３ｘ＋５＝２ｘ－１", "-6"},
        {"x × 25% = 3", "12"},
        {"x × 30% + 0.7 = 3.2", "25/3"},
        {"3/4 x = 12", "16"},
        {"12 = 3/4 x", "16"},
        {"2/3 x + 5 = 11", "9"},
        {"(x + 3)/4 = 5", "17"},
        {"2/3 (x + 4) = 8", "8"},
        {"0.3x + 1.5 = 3.3", "6"},
    };
    for (const Worked& c : cases) {
        const EquationReading r = readEquation(QString::fromUtf8(c.text));
        ASSERT_TRUE(r.question) << c.text << ": " << r.refusal.toStdString();
        // Every one is drawn as typed by the general layout, the twelve shapes too.
        EXPECT_EQ(r.question->type, kGeneralType) << c.text;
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
        {"x + 25%x = 50", {"x + 25%x = 50", "4x + x = 200", "5x = 200", "x = 40"},
         {"兩邊同乘以 4", "合併同類項", "兩邊同除以 5"}},
        {"2x - 1 = 4", {"2x - 1 = 4", "2x = 4 + 1", "2x = 5", "x = 5/2"}, {"移項", "合併同類項", "兩邊同除以 2"}},
        {"3x = -12", {"3x = -12", "x = -4"}, {"兩邊同除以 3"}},
        {"-x + 3 = 5", {"-x + 3 = 5", "-x = 5 - 3", "-x = 2", "x = -2"}, {"移項", "合併同類項", "兩邊同乘以 (−1)"}},
        {"2(x/3 + 1) = 4", {"2(x/3 + 1) = 4", "2/3 x + 2 = 4", "2x + 6 = 12", "2x = 12 - 6", "2x = 6", "x = 3"},
         {"去括號", "兩邊同乘以 3", "移項", "合併同類項", "兩邊同除以 2"}},
        {"1.5x - 2 = 0.5x + 3", {"1.5x - 2 = 0.5x + 3", "3x - 4 = x + 6", "3x - x = 6 + 4", "2x = 10", "x = 5"},
         {"兩邊同乘以 2", "移項", "合併同類項", "兩邊同除以 2"}},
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
        if (t->color == worksheet::kBlue && t->size == questions::kMinNoteSize &&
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

// What the back row of a classroom reads, from a recording canvas, on every sheet of a question:
// the rows' texts at 20 pt or more, the notes and the digits beside struck numbers at 14 or
// more, the strokes through struck numbers 2 px wide or more, every "=" of every sheet on one
// column, a true minus sign rather than a hyphen, and each further sheet headed （續）. Returns
// what breaks these, empty when nothing does.
std::vector<std::string> backRowFindings(const worksheet::RecordedQuestion& q)
{
    std::vector<std::string> found;
    std::vector<const std::vector<worksheet::DrawOp>*> sheets{&q.ops};
    for (const worksheet::RecordedSheet& s : q.continued)
        sheets.push_back(&s.ops);
    int equalsX = -1;
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        bool continued = false;
        for (const worksheet::DrawOp& op : *sheets[k]) {
            const std::string at = "sheet " + std::to_string(k + 1) + ": ";
            if (op.kind == worksheet::DrawOp::Kind::Line && (op.color == worksheet::kRed || op.color == worksheet::kBlue) &&
                op.width < 2)
                found.push_back(at + "a cancel stroke " + std::to_string(op.width) + " px wide");
            if (op.kind != worksheet::DrawOp::Kind::Text)
                continue;
            if (op.font == worksheet::kHeadingFace) {
                continued = continued || (op.text == QStringLiteral("（續）") && op.b < 3 * worksheet::fSize);
                continue;
            }
            const int least = op.color == worksheet::kBlack ? 20 : 14;
            if (op.size < least)
                found.push_back(at + "\"" + op.text.toStdString() + "\" at " + std::to_string(op.size) + " pt");
            if (op.color == worksheet::kBlack && op.text.contains(QLatin1Char('-')))
                found.push_back(at + "a hyphen for a minus in \"" + op.text.toStdString() + "\"");
            if (op.text == QLatin1String("=")) {
                if (equalsX >= 0 && op.a != equalsX)
                    found.push_back(at + "an \"=\" at x " + std::to_string(op.a) + ", off the column at " +
                                    std::to_string(equalsX));
                equalsX = op.a;
            }
        }
        if (k > 0 && !continued)
            found.push_back("sheet " + std::to_string(k + 1) + " is not headed （續）");
    }
    return found;
}

// A long solution keeps every size the back row reads and goes on to a second sheet, headed
// （續）, whose rows stand on the first sheet's "=" column; the record's rows are all the rows.
// Its wide rows go on under their right sides; every sheet stays readable.
TEST(LinearEquation, ALongSolutionKeepsItsSizesAndGoesOnToASecondSheet)
{
    worksheet::installFontStandIns();
    worksheet::FontMetrics metrics;
    testsupport::InkAtlas atlas;
    const QString tall = QStringLiteral("(2x - 1)/3 - (x + 2)/4 + (3x - 5)/6 = (x - 7)/12 + 2[3(x - 1) - 4] - 5(x + 3)");
    const QString five = QStringLiteral("x/2 + x/3 + x/4 + x/5 + x/6 = 87");
    for (const QString& text : {tall, five, QStringLiteral("x/2 + x/3 + x/4 + x/5 + x/6 + x/7 = 87"),
                                QString::fromUtf8(testsupport::kTypedGeneralEquations[17])}) {
        const EquationReading r = readEquation(text);
        ASSERT_TRUE(r.question) << r.refusal.toStdString();
        const worksheet::RecordedQuestion q = recordQuestion(*r.question, metrics);
        for (const std::string& f : backRowFindings(q))
            ADD_FAILURE() << text.toStdString() << ": " << f;
        for (const std::string& f : testsupport::unreadable(q.ops, atlas))
            ADD_FAILURE() << text.toStdString() << ": " << f;
        for (const worksheet::RecordedSheet& sheet : q.continued)
            for (const std::string& f : testsupport::unreadable(sheet.ops, atlas))
                ADD_FAILURE() << text.toStdString() << " (continued): " << f;
        if (text == tall) {
            ASSERT_EQ(q.continued.size(), 1u);
            // One step a row, a row on two or three lines too: as many steps as "=" on each sheet,
            // and one more for the 驗算 on the sheet that has it.
            const auto equalsOn = [](const std::vector<worksheet::DrawOp>& ops) {
                const auto text = [&](const char* t) {
                    return static_cast<std::size_t>(std::count_if(ops.begin(), ops.end(), [&](const worksheet::DrawOp& op) {
                        return op.kind == worksheet::DrawOp::Kind::Text && op.text == QString::fromUtf8(t);
                    }));
                };
                return text("=") + text("驗算");
            };
            EXPECT_EQ(q.steps.size(), equalsOn(q.ops));
            EXPECT_EQ(q.continued[0].steps.size(), equalsOn(q.continued[0].ops));
            // Each sheet shows its first row, the first sheet its question, and the reveal walks on.
            EXPECT_FALSE(q.continued[0].steps.empty());
            EXPECT_EQ(q.continued[0].steps.front(), q.continued[0].revealHeight);
            EXPECT_EQ(q.rows.back(), QStringLiteral("x = 335/2"));
            EXPECT_EQ(q.rows.front(), text);
        }
        if (text == five) {
            // Five fractions still fit one sheet, with the multiplied row worked out; with the
            // 驗算 under them, on one sheet still, the multiplied row left out: a second sheet
            // would hide the rows the check is read against.
            const auto multiplied = [](const worksheet::RecordedQuestion& drawn) {
                return std::any_of(drawn.rows.begin(), drawn.rows.end(),
                                   [](const QString& row) { return row.startsWith(QStringLiteral("60 × x/2")); });
            };
            EXPECT_TRUE(q.continued.empty());
            EXPECT_FALSE(multiplied(q));
            Question plain = *r.question;
            std::get<GeneralValues>(plain.values).check = false;
            const worksheet::RecordedQuestion off = recordQuestion(plain, metrics);
            EXPECT_TRUE(off.continued.empty());
            EXPECT_TRUE(multiplied(off)) << off.rows.size();
        }
    }
}

// A solution with a piece no line can hold at the back row's sizes is refused, and says so; the
// sentence is true: drawn anyway, that piece reaches past the sheet's right edge. One number
// fewer in the fraction and it fits, every mark within the sheet.
TEST(LinearEquation, ASolutionTooWideToReadIsRefusedWithATrueSentence)
{
    worksheet::installFontStandIns();
    worksheet::FontMetrics metrics;
    const auto fraction = [](int last) {
        std::string e = "x = (x";
        for (int i = 11; i <= last; ++i)
            e += " + " + std::to_string(i);
        return e + ")/3";
    };
    const auto rightmost = [](const std::vector<worksheet::DrawOp>& ops) {
        int right = 0;
        for (const worksheet::DrawOp& op : ops)
            right = std::max(right, op.kind == worksheet::DrawOp::Kind::Text ? op.a + op.w
                                    : op.kind == worksheet::DrawOp::Kind::Line ? std::max(op.a, op.c) : 0);
        return right;
    };
    const EquationReading wide = readEquation(QString::fromStdString(fraction(21)));
    EXPECT_FALSE(wide.question);
    EXPECT_EQ(wide.refusal.toStdString(), questions::sentence(questions::Fault::SolutionTooWideToRead));
    // The reader's own plan of it, drawn as well as it goes.
    const GeneralValues values{1, QString::fromStdString(fraction(21)), questions::planOfText(fraction(21))};
    ASSERT_TRUE(values.plan);
    worksheet::RecordingCanvas canvas(metrics);
    EXPECT_FALSE(generalFits(canvas, values));
    drawGeneral(canvas, values);
    EXPECT_GT(rightmost(canvas.ops()), worksheet::kImageWidth);

    const EquationReading fits = readEquation(QString::fromStdString(fraction(19)));
    ASSERT_TRUE(fits.question) << fits.refusal.toStdString();
    const worksheet::RecordedQuestion q = recordQuestion(*fits.question, metrics);
    EXPECT_LE(rightmost(q.ops), worksheet::kImageWidth);
    EXPECT_TRUE(backRowFindings(q).empty());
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

// A mixed number as textbooks print it, 2又3/5: a whole number and a proper fraction.
std::string mixed(std::mt19937& g)
{
    const int den = std::uniform_int_distribution<int>(2, 9)(g);
    return num(g, 1, 9) + "又" + num(g, 1, den - 1) + "/" + std::to_string(den);
}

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
    case 12: return "-" + v + sign(g) + num(g, 1, 9) + " = " + num(g, 1, 9) + v + sign(g) + num(g, 1, 9);
    // The letter on the right alone, its coefficient either sign.
    case 13: return num(g, -30, 30) + " = " + num(g, 1, 9) + v + sign(g) + num(g, 1, 20) + sign(g) + num(g, 1, 9) + v;
    // Brackets of numbers only, one a factor and one a term.
    case 14: return "(" + num(g, 1, 3) + sign(g) + num(g, 1, 99) + "%)" + v + sign(g) + "(" + num(g, 1, 9) + " - " +
                    num(g, 1, 9) + ") = " + num(g, 1, 500);
    // A square bracket over a fraction bar, with a bracket inside it.
    case 15: return num(g, 1, 9) + v + sign(g) + "[" + num(g, 2, 9) + v + " - (" + v + sign(g) + num(g, 1, 9) + ")]/" +
                    num(g, 2, 9) + " = " + num(g, -9, 9);
    // Braces around square brackets around round ones, and mixed numbers.
    case 16: return num(g, 2, 5) + "{" + num(g, 2, 5) + "[" + v + " - (" + num(g, 1, 9) + v + sign(g) + num(g, 1, 9) + ")]" + sign(g) + num(g, 1, 9) + "} = " + v + sign(g) + num(g, 1, 9);
    default: return mixed(g) + " " + v + sign(g) + num(g, 1, 20) + " = " + mixed(g);
    }
}

TEST(LinearEquation, EveryRowOfThousandsOfGeneratedEquationsIsTrueReadsBackAndIsDrawnReadably)
{
    worksheet::installFontStandIns();
    worksheet::FontMetrics metrics;
    testsupport::InkAtlas atlas;
    std::mt19937 g(20261216);
    const char* letters[] = {"x", "y", "m", "w", "k"};
    constexpr int kForms = 18;
    int accepted = 0, drawn = 0;
    for (int n = 0; n < 5400; ++n) {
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
            if (&row != &rows.front()) {
                EXPECT_EQ(testsupport::unteacherlyWriting(row.toStdString(), rows.front().toStdString()), "") << text;
            }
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
            for (std::size_t i = 1; i < q.rows.size(); ++i) {
                EXPECT_EQ(testsupport::unteacherlyWriting(q.rows[i].toStdString(), q.rows[0].toStdString()), "") << text;
            }
            for (const worksheet::RecordedSheet& sheet : q.continued)
                for (const std::string& f : testsupport::unreadable(sheet.ops, atlas))
                    ADD_FAILURE() << text << " (continued): " << f;
            if (r.question->type == kGeneralType)
                for (const std::string& f : backRowFindings(q))
                    ADD_FAILURE() << text << ": " << f;
            const auto plan = planOf(*r.question);
            if (r.question->type == kGeneralType) {
                EXPECT_GE(q.steps.size(), plan->steps.size() + 1) << text;
            }
        }
    }
    std::cout << "[ sweep    ] " << accepted << " generated equations accepted, " << drawn << " drawn\n";
    EXPECT_GT(accepted, 4700);
}

}  // namespace
