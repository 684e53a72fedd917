// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a typed equation: the ways a teacher types each shape, the refusals and where they
// point, the question row of every random question typed back, and accepted values beyond the
// random ranges drawn true and readable.

#include "OpText.h"
#include "Rational.h"
#include "ReadableSheet.h"
#include "questions/EquationReader.h"
#include "questions/QuestionTable.h"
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
    Question expected;
};

TEST(EquationReader, ReadsEveryShapeAsATeacherTypesIt)
{
    const Question q01{1, PercentTimesValues{kX, 30, 5}};
    const Question q06{6, FractionValues{kX, 3, 4, 4}};
    const Question q12{12, BracketValues{kX, 3, 4, 2, 2}};
    const Typed cases[] = {
        // Q01, the percentage before or after the letter, ASCII and full width.
        {"x × 30% = 1.5", q01},
        {"x*30%=1.5", q01},
        {"x·30% = 1.5", q01},
        {"30% x = 1.5", q01},
        {"30%x=1.5", q01},
        {"ｘ×３０％＝１．５", q01},
        {"  x  ×  30 %  =  1.5  ", q01},
        {"x\u3000×\u300030%\u3000=\u30001.5", q01},
        {"k × 20% = 0.4", {1, PercentTimesValues{kK, 20, 2}}},
        {"x × 35% = 7", {1, PercentTimesValues{kX, 35, 20}}},
        {"x × 150% = -4.5", {1, PercentTimesValues{kX, 150, -3}}},
        // Q02 to Q05: the shape decides, the same sum written two ways is two types.
        {"x × 30% + 0.5 = 2.6", {2, ConstantTermValues{kX, 30, 50, 7}}},
        {"x × 30% \u2212 0.7 = 3.2", {3, ConstantTermValues{kX, 30, 70, 13}}},
        {"x × 30% − 0.7 = 3.2", {3, ConstantTermValues{kX, 30, 70, 13}}},
        {"0.3x + 0.5 = 2.6", {4, ConstantTermValues{kX, 30, 50, 7}}},
        {"0.3x+1.5=3.3", {4, ConstantTermValues{kX, 30, 150, 6}}},
        {"0.4y - 0.7 = 5.3", {5, ConstantTermValues{kY, 40, 70, 15}}},
        {"０．４ｙ－０．７＝５．３", {5, ConstantTermValues{kY, 40, 70, 15}}},
        {"1.25x + 0.75 = 5.75", {4, ConstantTermValues{kX, 125, 75, 4}}},
        {"3x + 1.5 = 7.5", {4, ConstantTermValues{kX, 300, 150, 2}}},
        // Q06: every writing of the fraction coefficient, and the sides swapped.
        {"3/4x = 12", q06},
        {"3/4 x = 12", q06},
        {"(3/4)x = 12", q06},
        {"3x/4 = 12", q06},
        {"3x ÷ 4 = 12", q06},
        {"3/4 × x = 12", q06},
        {"１２＝３／４ｘ", q06},
        {"5/3 x = 10", {6, FractionValues{kX, 5, 3, 2}}},
        {"3/4 x = -12", {6, FractionValues{kX, 3, 4, -4}}},
        // Q07 and Q08.
        {"2/3 x + 5 = 11", {7, FractionConstantValues{kX, 2, 3, 3, 5}}},
        {"2/3 x − 5 = 7", {8, FractionConstantValues{kX, 2, 3, 6, 5}}},
        {"(2/3)y-5=7", {8, FractionConstantValues{kY, 2, 3, 6, 5}}},
        // Q09 and Q10.
        {"(x+3)/4 = 5", {9, OverDivisorValues{kX, 4, 3, 5}}},
        {"(x − 3) ÷ 4 = 5", {10, OverDivisorValues{kX, 4, 3, 5}}},
        {"（ｘ－３）／４＝５", {10, OverDivisorValues{kX, 4, 3, 5}}},
        // Q11 and Q12.
        {"3/4(x−2) = 6", q12},
        {"3/4 × (x − 2) = 6", q12},
        {"(3/4)(x-2)=6", q12},
        {"3(x-2)/4 = 6", q12},
        {"2/3 (x + 4) = 8", {11, BracketValues{kX, 2, 3, 4, 4}}},
    };
    for (const Typed& c : cases) {
        const EquationReading r = readEquation(QString::fromUtf8(c.text));
        ASSERT_TRUE(r.question) << c.text << ": " << r.refusal.toStdString();
        EXPECT_EQ(*r.question, c.expected) << c.text << " read as " << describe(*r.question);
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
        {QStringLiteral("x × 30% = 1.5。"), "「。」", 13, 1},
        {QString(5000, QLatin1Char('x')), "太長", kMaxEquationLength, 5000 - kMaxEquationLength},
        {QStringLiteral("x × 30% = 123456789012"), "太大", 10, 12},
        {QStringLiteral("x × 30% = 999999999.5"), "太大", 10, 11},
        {QStringLiteral("x × 30% = 1.5555"), "三位小數", 10, 6},
        {QStringLiteral("x × 30% = 1."), "小數點", 10, 2},
        {QStringLiteral("x/4 44 = 11"), "運算符號", 4, 2},
        {QStringLiteral("x/(3/4) = 5"), "要寫成一個整數", 2, 5},
        {QStringLiteral("x/2/3 = 5"), "分數裡不能再有分數", 3, 1},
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
        {QStringLiteral("x × = 1.5"), "讀不懂", 4, 1},
        {QStringLiteral("x × 30% + = 1.5"), "讀不懂", 10, 1},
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

TEST(EquationReader, EveryRandomQuestionRowTypedBackDrawsTheSameOps)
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
            ASSERT_EQ(*r.question, picked) << b.caption << " seed " << seed << " \"" << row << "\" read as "
                                           << describe(*r.question);
            // The program's own writing of the row reads back the same.
            EXPECT_EQ(readEquation(equationText(picked)).question, picked) << equationText(picked).toStdString();

            worksheet::RecordingCanvas typed(metrics);
            drawQuestion(typed, *r.question);
            ASSERT_EQ(testsupport::opTexts(typed.ops()), testsupport::opTexts(drawn.ops())) << b.caption << " seed " << seed;
            EXPECT_EQ(typed.visibleHeight(), drawn.visibleHeight());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Beyond the random ranges: accepted values are drawn true and readable

// The exact value of a number as the sheet writes it.
Rational valueOf(const std::string& text)
{
    const auto r = Rational::parseDecimal(text);
    EXPECT_TRUE(r) << "not a plain number: " << text;
    return r.value_or(Rational(0));
}

// The answer row's right side: the text right of the lowest "=".
std::string answerText(const std::vector<DrawOp>& ops)
{
    const DrawOp* equals = nullptr;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Kind::Text && op.text == QLatin1String("=") && (!equals || op.b > equals->b))
            equals = &op;
    for (const DrawOp& op : ops)
        if (equals && op.kind == DrawOp::Kind::Text && op.b == equals->b && op.a > equals->a)
            return op.text.toStdString();
    return {};
}

// A row of the sheet as the test reads it: numbers, the letter, ×, %, + and -, brackets and
// implicit products, evaluated exactly with the letter standing for `x`.
class RowValue {
public:
    RowValue(const std::string& text, Rational x) : s_(text), x_(x) {}

    std::optional<Rational> value()
    {
        const auto v = sum();
        skipSpaces();
        if (!v || i_ != s_.size())
            return std::nullopt;
        return v;
    }

private:
    void skipSpaces()
    {
        while (i_ < s_.size() && s_[i_] == ' ')
            ++i_;
    }
    bool take(const std::string& what)
    {
        skipSpaces();
        if (s_.compare(i_, what.size(), what) != 0)
            return false;
        i_ += what.size();
        return true;
    }
    std::optional<Rational> sum()
    {
        auto v = product();
        while (v) {
            if (take("+")) {
                const auto t = product();
                v = t ? std::optional<Rational>(*v + *t) : std::nullopt;
            } else if (take("-")) {
                const auto t = product();
                v = t ? std::optional<Rational>(*v - *t) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<Rational> product()
    {
        auto v = factor();
        while (v) {
            skipSpaces();
            if (take("×")) {
                const auto f = factor();
                v = f ? std::optional<Rational>(*v * *f) : std::nullopt;
            } else if (i_ < s_.size() && (std::isalpha(static_cast<unsigned char>(s_[i_])) || s_[i_] == '(')) {
                const auto f = factor();  // an implicit product: 0.3x
                v = f ? std::optional<Rational>(*v * *f) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<Rational> factor()
    {
        if (take("-")) {
            const auto f = factor();
            return f ? std::optional<Rational>(Rational(0) - *f) : std::nullopt;
        }
        skipSpaces();
        std::optional<Rational> v;
        if (take("(")) {
            v = sum();
            if (!take(")"))
                return std::nullopt;
        } else if (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) {
            ++i_;
            v = x_;
        } else {
            const std::size_t start = i_;
            while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.'))
                ++i_;
            v = Rational::parseDecimal(s_.substr(start, i_ - start));
        }
        if (v && take("%"))
            v = *v * Rational(1, 100);
        return v;
    }

    std::string s_;
    Rational x_;
    std::size_t i_ = 0;
};

// Every one-line equation row of the sheet (its full-size texts at the y of an "=", in order
// of x) holds for the answer x, and every note that states a fact states a true one: a
// percentage written as a decimal, "c是d的a倍", "b 的 k 倍是 t". Returns what is false, and
// counts the rows and notes read.
std::vector<std::string> falseRowsAndNotes(const std::vector<DrawOp>& ops, Rational x, int& rowsRead, int& notesRead)
{
    std::vector<std::string> found;
    rowsRead = notesRead = 0;
    std::map<int, std::multimap<int, const DrawOp*>> rows;  // y -> x -> text
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Kind::Text && op.size == worksheet::fSize && op.font == worksheet::kTextFace)
            rows[op.b].emplace(op.a, &op);
    for (const auto& [y, texts] : rows) {
        std::string left, right;
        bool seenEquals = false;
        for (const auto& [x0, op] : texts) {
            if (op->text == QLatin1String("=")) {
                seenEquals = true;
                continue;
            }
            (seenEquals ? right : left) += op->text.toStdString();
        }
        // Rows that stack fractions above and below this line are read by their notes.
        bool stacked = false;
        for (const auto& [y2, other] : rows)
            stacked = stacked || (y2 != y && std::abs(y2 - y) < worksheet::fSize);
        if (!seenEquals || left.empty() || right.empty() || stacked)
            continue;
        ++rowsRead;
        const auto l = RowValue(left, x).value(), r = RowValue(right, x).value();
        if (!l || !r || *l != *r)
            found.push_back("row at y " + std::to_string(y) + ": " + left + " = " + right);
    }
    // The notes.
    const QRegularExpression percent(QStringLiteral("^把百分數(\\S+)%化為小數(\\S+)$"));
    const QRegularExpression times(QStringLiteral("^(\\S+)是(\\S+)的(\\S+)倍$"));
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind != DrawOp::Kind::Text)
            continue;
        const QString& t = ops[i].text;
        auto num = [](const QString& s) { return Rational::parseDecimal(s.trimmed().toStdString()); };
        if (const auto m = percent.match(t); m.hasMatch()) {
            ++notesRead;
            if (num(m.captured(1)).value_or(0) * Rational(1, 100) != num(m.captured(2)).value_or(-1))
                found.push_back("note " + t.toStdString());
        } else if (const auto m2 = times.match(t); m2.hasMatch()) {
            ++notesRead;
            if (num(m2.captured(1)).value_or(-1) != num(m2.captured(2)).value_or(0) * num(m2.captured(3)).value_or(0))
                found.push_back("note " + t.toStdString());
        } else if (t.endsWith(QStringLiteral(" 的 ")) && i + 2 < ops.size()) {
            // "b 的 " then k then "倍是 t" (or " 倍是 t"), three texts in a row.
            QString last = ops[i + 2].text.trimmed();
            if (!last.startsWith(QStringLiteral("倍是")))
                continue;
            last.remove(0, 2);
            ++notesRead;
            if (num(t.chopped(3)).value_or(0) * num(ops[i + 1].text).value_or(0) != num(last).value_or(-1))
                found.push_back("note " + (t + ops[i + 1].text + ops[i + 2].text).toStdString());
        }
    }
    return found;
}

// The edges of each type's accepted ranges, in every combination: what the reader accepts must
// draw a sheet whose answer solves the typed equation (by the test's own arithmetic) and whose
// every mark is readable. Widths on the sheet depend on the count of digits and on the signs,
// so the edges stand for all the values between them.
TEST(EquationReader, AcceptedValuesBeyondTheRandomRangesAreTrueAndReadable)
{
    worksheet::installFontStandIns();
    worksheet::FontMetrics metrics;
    testsupport::InkAtlas atlas;
    const std::vector<QString> letters{QStringLiteral("x"), QStringLiteral("m"), QStringLiteral("w"), QStringLiteral("i")};
    const std::vector<QString> percents{QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("88"), QStringLiteral("999")};
    const std::vector<QString> decimals{QStringLiteral("0.01"), QStringLiteral("0.5"), QStringLiteral("8.88"),
                                        QStringLiteral("99.99")};
    const std::vector<QString> answers{QStringLiteral("-999"), QStringLiteral("-100"), QStringLiteral("-8"), QStringLiteral("0"),
                                       QStringLiteral("8"), QStringLiteral("100"), QStringLiteral("888"), QStringLiteral("999")};
    const std::vector<QString> sons{QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("88"), QStringLiteral("97")};
    const std::vector<QString> moms{QStringLiteral("2"), QStringLiteral("9"), QStringLiteral("89"), QStringLiteral("99")};
    const std::vector<QString> wholes{QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("88"), QStringLiteral("999")};
    const std::vector<QString> sides{QStringLiteral("-9999"), QStringLiteral("-88"), QStringLiteral("0"),
                                     QStringLiteral("88"), QStringLiteral("8888"), QStringLiteral("9999")};

    // Equations are built from the values; the right side is worked out so that the answer is
    // the one given, where the reader then accepts it.
    long checked = 0, accepted = 0;
    std::vector<std::string> findings;
    auto check = [&](const Question& q) {
        ++checked;
        const QString text = equationText(q);
        const EquationReading r = readEquation(text);
        // Values a type does not draw well (a numerator of 1) go to the general layout, whose
        // own sweep checks them.
        if (!r.question || r.question->type == kGeneralType)
            return;
        ++accepted;
        EXPECT_EQ(*r.question, q) << text.toStdString();
        worksheet::RecordingCanvas canvas(metrics);
        drawQuestion(canvas, q);
        for (const std::string& f : testsupport::unreadable(canvas.ops(), atlas))
            if (findings.size() < 20)
                findings.push_back(text.toStdString() + ": " + f);
        // The answer drawn solves the equation as typed.
        const Rational x = valueOf(answerText(canvas.ops()));
        const std::string eq = text.toStdString();
        Rational lhs, rhs;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, PercentTimesValues>) {
                    lhs = x * Rational(v.p, 100);
                    rhs = Rational(static_cast<std::int64_t>(v.a) * v.p, 100);
                } else if constexpr (std::is_same_v<V, ConstantTermValues>) {
                    const int sign = q.type == 2 || q.type == 4 ? 1 : -1;
                    lhs = x * Rational(v.p, 100) + Rational(sign * v.c, 100);
                    rhs = Rational(static_cast<std::int64_t>(v.a) * v.p + sign * v.c, 100);
                } else if constexpr (std::is_same_v<V, FractionValues>) {
                    lhs = Rational(v.b, v.m) * x;
                    rhs = Rational(static_cast<std::int64_t>(v.t) * v.b);
                } else if constexpr (std::is_same_v<V, FractionConstantValues>) {
                    const int sign = q.type == 7 ? 1 : -1;
                    lhs = Rational(v.b, v.m) * x + Rational(sign * v.n);
                    rhs = Rational(static_cast<std::int64_t>(v.t) * v.b + sign * v.n);
                } else if constexpr (std::is_same_v<V, OverDivisorValues>) {
                    const int sign = q.type == 9 ? 1 : -1;
                    lhs = (x + Rational(sign * v.n1)) / Rational(v.r);
                    rhs = Rational(v.n2);
                } else if constexpr (std::is_same_v<V, BracketValues>) {
                    const int sign = q.type == 11 ? 1 : -1;
                    lhs = Rational(v.b, v.m) * (x + Rational(sign * v.c));
                    rhs = Rational(static_cast<std::int64_t>(v.k) * v.b);
                }
            },
            q.values);
        EXPECT_EQ(lhs, rhs) << eq << " drawn with the answer " << answerText(canvas.ops());
        int rowsRead = 0, notesRead = 0;
        for (const std::string& f : falseRowsAndNotes(canvas.ops(), x, rowsRead, notesRead))
            ADD_FAILURE() << eq << ": " << f;
        // The one-line rows (three at least in every type: the question's or its rewriting,
        // the constant's or the bracket's, the answer) and every type's notes but Q09's and Q10's.
        EXPECT_GE(rowsRead, q.type >= 6 && q.type <= 8 ? 1 : 3) << eq;
        EXPECT_GE(notesRead, q.type == 9 || q.type == 10 ? 0 : 1) << eq;
    };

    auto toInt = [](const QString& s) { return s.toInt(); };
    auto hundredths = [](const QString& s) { return static_cast<int>(std::lround(s.toDouble() * 100)); };
    for (int letter : {kX, 12, 21, 9}) {
        for (const QString& p : percents)
            for (const QString& a : answers) {
                check({1, PercentTimesValues{letter, toInt(p), toInt(a)}});
                for (const QString& c : decimals)
                    for (int type : {2, 3})
                        check({type, ConstantTermValues{letter, toInt(p), hundredths(c), toInt(a)}});
            }
        for (const QString& p : decimals)
            for (const QString& c : decimals)
                for (const QString& a : answers)
                    for (int type : {4, 5})
                        check({type, ConstantTermValues{letter, hundredths(p), hundredths(c), toInt(a)}});
        for (const QString& b : sons)
            for (const QString& m : moms) {
                if (std::gcd(toInt(b), toInt(m)) != 1)
                    continue;
                for (const QString& d : sides) {
                    const int t = toInt(d) / toInt(b);
                    check({6, FractionValues{letter, toInt(b), toInt(m), t}});
                    for (const QString& n : wholes)
                        for (int type : {7, 8})
                            check({type, FractionConstantValues{letter, toInt(b), toInt(m), t, toInt(n)}});
                    for (const QString& c : wholes)
                        for (int type : {11, 12})
                            check({type, BracketValues{letter, toInt(b), toInt(m), toInt(c), t}});
                }
            }
        for (const QString& r : moms)
            for (const QString& n1 : wholes)
                for (const QString& n2 : answers)
                    for (int type : {9, 10})
                        check({type, OverDivisorValues{letter, toInt(r), toInt(n1), toInt(n2)}});
    }
    std::ostringstream all;
    for (const std::string& f : findings)
        all << "\n  " << f;
    EXPECT_TRUE(findings.empty()) << all.str();
    std::cout << "[ edges    ] " << accepted << " of " << checked << " edge questions accepted\n";
}

}  // namespace
