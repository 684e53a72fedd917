// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a typed equation: the ways a teacher types each shape, every one kept as typed, the
// refusals and where they point, the question row of every random question typed back, and the
// twelve shapes at the edges of their values solved as typed.

#include "OpText.h"
#include "Rational.h"
#include "ReadableSheet.h"
#include "questions/EquationReader.h"
#include "questions/QuestionTable.h"
#include "questions/algebra/TypePlan.h"
#include "worksheet/Fonts.h"
#include "worksheet/RecordingCanvas.h"
#include "worksheet/Worksheet.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <iostream>
#include <numeric>
#include <map>
#include <sstream>

using namespace questions;
using testsupport::Rational;
using worksheet::DrawOp;

namespace {

constexpr int kX = 22;  // x in the letter alphabet
constexpr int kY = 23;
constexpr int kK = 11;

std::string describe(const Question& q)
{
    return "Q" + std::to_string(q.type) + " " + equationText(q).toStdString();
}

// ---------------------------------------------------------------------------------------------
// The ways of typing

struct Typed {
    const char* text;
    const char* written;  // the question's row, as the reader writes it back
    const char* answer;
};

// Every equation typed is a general question kept as typed (sides, order of terms, letter),
// whatever its shape: the twelve shapes too, which their buttons alone draw in their types' way.
TEST(EquationReader, ReadsEveryEquationAsTypedWhateverItsShape)
{
    const Typed cases[] = {
        // The percentage before or after the letter, ASCII and full width.
        {"x × 30% = 1.5", "x * 30% = 1.5", "5"},
        {"x*30%=1.5", "x * 30% = 1.5", "5"},
        {"x·30% = 1.5", "x * 30% = 1.5", "5"},
        {"30% x = 1.5", "30%x = 1.5", "5"},
        {"ｘ×３０％＝１．５", "x * 30% = 1.5", "5"},
        {"  x  ×  30 %  =  1.5  ", "x * 30% = 1.5", "5"},
        {"x\u3000×\u300030%\u3000=\u30001.5", "x * 30% = 1.5", "5"},
        {"20 = 25%x", "20 = 25%x", "80"},
        {"k × 20% = 0.4", "k * 20% = 0.4", "2"},
        {"x × 30% + 0.5 = 2.6", "x * 30% + 0.5 = 2.6", "7"},
        {"x × 30% − 0.7 = 3.2", "x * 30% - 0.7 = 3.2", "13"},
        {"0.3x + 0.5 = 2.6", "0.3x + 0.5 = 2.6", "7"},
        {"０．４ｙ－０．７＝５．３", "0.4y - 0.7 = 5.3", "15"},
        // A fraction coefficient however it is written, on either side.
        {"3/4x = 12", "3/4 x = 12", "16"},
        {"(3/4)x = 12", "3/4 x = 12", "16"},
        {"3x/4 = 12", "3x/4 = 12", "16"},
        {"3x ÷ 4 = 12", "3x/4 = 12", "16"},
        {"3/4 × x = 12", "3/4 x = 12", "16"},
        {"12 = 3/4 x", "12 = 3/4 x", "16"},
        {"１２＝３／４ｘ", "12 = 3/4 x", "16"},
        {"2x/3 = 4", "2x/3 = 4", "6"},
        {"11 = 2/3 x + 5", "11 = 2/3 x + 5", "9"},
        {"(2/3)y-5=7", "2/3 y - 5 = 7", "18"},
        {"(x − 3) ÷ 4 = 5", "(x - 3)/4 = 5", "23"},
        {"（ｘ－３）／４＝５", "(x - 3)/4 = 5", "23"},
        {"3/4(x−2) = 6", "3/4 (x - 2) = 6", "10"},
        {"(3/4)(x-2)=6", "3/4 (x - 2) = 6", "10"},
        {"3(x-2)/4 = 6", "3(x - 2)/4 = 6", "10"},
        {"8 = 2/3 (x + 4)", "8 = 2/3 (x + 4)", "8"},
    };
    for (const Typed& c : cases) {
        const EquationReading r = readEquation(QString::fromUtf8(c.text));
        ASSERT_TRUE(r.question) << c.text << ": " << r.refusal.toStdString();
        EXPECT_EQ(r.question->type, kGeneralType) << c.text << " read as " << describe(*r.question);
        EXPECT_EQ(equationText(*r.question).toStdString(), c.written) << c.text;
        EXPECT_EQ(solutionAnswer(*r.question).toStdString(), c.answer) << c.text;
        EXPECT_TRUE(r.refusal.isEmpty()) << c.text;
    }
}

// ---------------------------------------------------------------------------------------------
// Refusals

struct Refused {
    QString text;
    const char* reason;  // a piece of the sentence
    int faultStart;      // -1: the whole equation
    int faultLength;
};

TEST(EquationReader, RefusesWithOneSentenceThatPointsAtTheFault)
{
    const Refused cases[] = {
        {QString(), "請輸入", -1, 0},
        {QStringLiteral("   "), "請輸入", -1, 0},
        {QStringLiteral("l × 30% = 1.5"), "數字 1", 0, 1},
        {QStringLiteral("o × 30% = 1.5"), "數字 0", 0, 1},
        {QStringLiteral("X × 30% = 1.5"), "小寫", 0, 1},
        {QStringLiteral("x + y = 3"), "兩個不同的字母", 4, 1},
        {QStringLiteral("3 + 4 = 7"), "沒有未知數", -1, 0},
        {QStringLiteral("x × 30% = 1.5 = 2"), "只能有一個等號", 14, 1},
        {QStringLiteral("x × 30%"), "等號", -1, 0},
        {QStringLiteral("(x + 3/4 = 5"), "括號", 0, 1},
        {QStringLiteral("x + 3)/4 = 5"), "右括號", 5, 1},
        {QStringLiteral("x × 30% = 1.5\u200F"), "方向記號", 13, 1},
        {QStringLiteral("x × 30%\u202E = 1.5"), "方向記號", 7, 1},
        {QStringLiteral("x × 3") + QChar(0) + QStringLiteral("0% = 1.5"), "控制字元", 5, 1},
        {QStringLiteral("x × 30%\t= 1.5"), "控制字元", 7, 1},
        {QString::fromUtf8("x × 30% = 1.5\xff"), "不能用", 13, 1},
        {QStringLiteral("x × 30% = 1.5；"), "不能用", 13, 1},
        {QStringLiteral("x × 30%。 = 1.5"), "「。」", 7, 1},
        {QString(5000, QLatin1Char('x')), "太長", kMaxEquationLength, 5000 - kMaxEquationLength},
        {QStringLiteral("x × 30% = 123456789012"), "太大", 10, 12},
        {QStringLiteral("x × 30% = 999999999.5"), "太大", 10, 11},
        {QStringLiteral("x × 30% = 1.5555"), "三位小數", 10, 6},
        {QStringLiteral("x × 30% = 1."), "小數點", 10, 2},
        {QStringLiteral("x/4 44 = 11"), "運算符號", 4, 2},
        {QStringLiteral("x/(3/4) = 5"), "要寫成一個整數", 2, 5},
        {QStringLiteral("x/2/3 = 5"), "分數裡不能再有分數", 3, 1},
        // A mixed number is stacked as a fraction is: no numerator holds one.
        {QStringLiteral("1又1/2 x/2 = 2又3/4"), "分數裡不能再有分數", 7, 1},
        {QStringLiteral("(x + 1又1/2)/3 = 1"), "分數裡不能再有分數", 11, 1},
        {QStringLiteral("2 × 1又1/2/3 = 1"), "分數裡不能再有分數", 9, 1},
        {QStringLiteral("x^2 = 4"), "次方", 1, 1},
        {QStringLiteral("x² + 1 = 4"), "次方", 1, 1},
        {QStringLiteral("x × x = 4"), "未知數乘以未知數", 0, 5},
        {QStringLiteral("0x·x + 6x = 7x"), "未知數乘以未知數", 0, 4},
        {QStringLiteral("3 + x(x + 1) = 2"), "未知數乘以未知數", 4, 8},
        {QStringLiteral("2(x + 1)(x - 1) = 0"), "未知數乘以未知數", 0, 15},
        {QStringLiteral("3/x = 4"), "分母裡", 2, 1},
        {QStringLiteral("5/(x + 1) = 2"), "分母裡", 2, 7},
        {QStringLiteral("x/0 = 3"), "不能是 0", 2, 1},
        {QStringLiteral("x/10000 = 3"), "分母最大是 9999", 2, 5},
        {QStringLiteral("x/25% = 3"), "要寫成一個整數或小數", 2, 3},
        {QStringLiteral("123456789x = 1"), "八位整數", 0, 9},
        {QStringLiteral("(99999999x - 9999999)/9997 = 99999999/9998"), "解題過程中的數太大", -1, 0},
        {QStringLiteral("(x + 1]/2 = 3"), "不成對", 6, 1},
        {QStringLiteral("[x + 1/2 = 3"), "左括號", 0, 1},
        {QStringLiteral("2x + 3"), "等號", -1, 0},
        {QStringLiteral("2x = 3 = 4"), "只能有一個等號", 7, 1},
        {QStringLiteral("x × 30%% = 1.5"), "讀不懂", 7, 1},
        {QStringLiteral("x × = 1.5"), "「×」後面少了一個數或字母", 3, 0},
        {QStringLiteral("x × 30% + = 1.5"), "「+」後面少了一項", 9, 0},
        {QStringLiteral("1 1/2 x = 3"), "帶分數 1又1/2 或假分數 3/2", 0, 5},
    };
    for (const Refused& c : cases) {
        const EquationReading r = readEquation(c.text);
        const std::string shown = c.text.left(40).toStdString();
        EXPECT_FALSE(r.question) << shown << " read as " << (r.question ? describe(*r.question) : "");
        EXPECT_TRUE(r.refusal.contains(QString::fromUtf8(c.reason)))
            << shown << ": " << r.refusal.toStdString() << " (expected " << c.reason << ")";
        EXPECT_EQ(r.faultStart, c.faultStart) << shown << ": " << r.refusal.toStdString();
        EXPECT_EQ(r.faultLength, c.faultLength) << shown << ": " << r.refusal.toStdString();
        // One sentence: one full stop, at the end (a quoted 「。」 is not one), and no line break.
        QString unquoted = r.refusal;
        unquoted.remove(QRegularExpression(QStringLiteral("「[^」]*」")));
        EXPECT_TRUE(r.refusal.endsWith(QChar(0x3002))) << r.refusal.toStdString();
        EXPECT_EQ(unquoted.count(QChar(0x3002)), 1) << r.refusal.toStdString();
        EXPECT_FALSE(r.refusal.contains(QLatin1Char('\n')));
    }
}

// ---------------------------------------------------------------------------------------------
// Round trip: a random question's row, typed back, is the same question

// The question row as a teacher copies it from the board: the texts under the heading that the
// reveal height shows, one-line texts as they stand and each stacked fraction as
// numerator/denominator (a numerator with spaces in brackets), in order from left to right.
std::string questionRow(const std::vector<DrawOp>& ops, int revealHeight)
{
    std::vector<const DrawOp*> texts;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Kind::Text && op.b >= 2 * worksheet::fSize && op.b < revealHeight)
            texts.push_back(&op);
    int top = texts.front()->b, bottom = texts.front()->b;
    for (const DrawOp* op : texts) {
        top = std::min(top, op->b);
        bottom = std::max(bottom, op->b);
    }
    std::multimap<int, std::string> items;  // by x
    std::vector<const DrawOp*> sons, moms;
    for (const DrawOp* op : texts) {
        if (top != bottom && op->b == top)
            sons.push_back(op);
        else if (top != bottom && op->b == bottom)
            moms.push_back(op);
        else
            items.emplace(op->a, op->text.toStdString());
    }
    EXPECT_EQ(sons.size(), moms.size());
    for (const DrawOp* son : sons) {
        // Its denominator is the one whose centre is nearest.
        const DrawOp* mom = *std::min_element(moms.begin(), moms.end(), [&](const DrawOp* p, const DrawOp* q) {
            return std::abs(2 * p->a + p->w - 2 * son->a - son->w) < std::abs(2 * q->a + q->w - 2 * son->a - son->w);
        });
        const std::string top = son->text.toStdString();
        const bool bracket = top.find(' ') != std::string::npos;
        items.emplace(std::min(son->a, mom->a), (bracket ? "(" + top + ")" : top) + "/" + mom->text.toStdString());
    }
    std::string row;
    for (const auto& [x, text] : items)
        row += (row.empty() ? "" : " ") + text;
    return row;
}

// The row a teacher copies from a random question's sheet, typed back, is that equation kept as
// typed, with the type's answer (worked from its values, not read), and drawn with the same row.
TEST(EquationReader, EveryRandomQuestionRowTypedBackIsThatEquationWithItsAnswer)
{
    worksheet::FontMetrics metrics;
    for (const QuestionBinding& b : questionTable()) {
        const int type = static_cast<int>(&b - questionTable().data()) + 1;
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            worksheet::RecordingCanvas drawn(metrics);
            worksheet::SeededRandom random(seed);
            b.drawValues(drawn, b.pick(random));
            worksheet::SeededRandom again(seed);
            const Question picked{type, b.pick(again)};

            const std::string row = questionRow(drawn.ops(), drawn.visibleHeight());
            const EquationReading r = readEquation(QString::fromStdString(row));
            ASSERT_TRUE(r.question) << b.caption << " seed " << seed << " \"" << row << "\": " << r.refusal.toStdString();
            ASSERT_EQ(r.question->type, kGeneralType) << b.caption << " seed " << seed << " \"" << row << "\"";
            EXPECT_EQ(solutionAnswer(*r.question).toStdString(),
                      std::to_string(planOfType(type, *typeValuesOf(picked)).answer))
                << b.caption << " seed " << seed << " \"" << row << "\"";
            // The program's own writing of the row reads back as the same equation.
            const QString written = equationText(*r.question);
            EXPECT_EQ(equationText(*readEquation(written).question), written) << row;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Beyond the random ranges: the edges of the values the twelve types once took when typed, typed
// now, are solved as typed with the answer their type's own arithmetic gives.

TEST(EquationReader, TheTwelveShapesAtTheEdgesOfTheirValuesAreSolvedAsTyped)
{
    const std::vector<int> percents{1, 5, 88, 999};
    const std::vector<int> decimals{1, 50, 888, 9999};  // hundredths
    const std::vector<int> answers{-999, -100, -8, 0, 8, 100, 888, 999};
    const std::vector<int> sons{1, 8, 88, 97};
    const std::vector<int> moms{2, 9, 89, 99};
    const std::vector<int> wholes{1, 8, 88, 999};
    const std::vector<int> sides{-9999, -88, 0, 88, 8888, 9999};
    long checked = 0, accepted = 0;
    auto check = [&](const Question& q) {
        ++checked;
        const QString text = equationText(q);
        const EquationReading r = readEquation(text);
        // A refusal says its numbers do not fit the board; the entry's tests check those.
        if (!r.question)
            return;
        ++accepted;
        ASSERT_EQ(r.question->type, kGeneralType) << text.toStdString();
        EXPECT_EQ(equationText(*r.question), equationText(*readEquation(equationText(*r.question)).question));
        EXPECT_EQ(solutionAnswer(*r.question).toStdString(), std::to_string(planOfType(q.type, *typeValuesOf(q)).answer))
            << text.toStdString();
    };
    for (int letter : {kX, 12, 21, 9}) {
        for (int p : percents)
            for (int a : answers) {
                check({1, PercentTimesValues{letter, p, a}});
                for (int c : decimals)
                    for (int type : {2, 3})
                        check({type, ConstantTermValues{letter, p, c, a}});
            }
        for (int p : decimals)
            for (int c : decimals)
                for (int a : answers)
                    for (int type : {4, 5})
                        check({type, ConstantTermValues{letter, p, c, a}});
        for (int b : sons)
            for (int m : moms) {
                if (std::gcd(b, m) != 1)
                    continue;
                for (int d : sides) {
                    const int t = d / b;
                    check({6, FractionValues{letter, b, m, t}});
                    for (int n : wholes)
                        for (int type : {7, 8})
                            check({type, FractionConstantValues{letter, b, m, t, n}});
                    for (int c : wholes)
                        for (int type : {11, 12})
                            check({type, BracketValues{letter, b, m, c, t}});
                }
            }
        for (int r : moms)
            for (int n1 : wholes)
                for (int n2 : answers)
                    for (int type : {9, 10})
                        check({type, OverDivisorValues{letter, r, n1, n2}});
    }
    EXPECT_GT(accepted, checked / 2);
    std::cout << "[ edges    ] " << accepted << " of " << checked << " edge equations accepted\n";
}

}  // namespace
