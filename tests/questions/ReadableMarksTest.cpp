// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every mark a question draws stays readable, with the real fonts, over each type's whole draw
// space: a text paints its cell white before its glyphs, so no character may have ink under the
// cell of a text drawn after it, and no character's ink may leave the 775 x 577 worksheet.
//
// Ink, not cells: each character's ink is taken from its own pixels, rendered alone in the
// face and size the worksheet uses, so that overlapping empty margins of two cells do not count.

#include "FreshDraw.h"
#include "Rational.h"
#include "ReadableSheet.h"
#include "questions/ConstantTerm.h"
#include "questions/FractionBracket.h"
#include "questions/FractionCoefficient.h"
#include "questions/OverDivisor.h"
#include "questions/PercentTimes.h"
#include "worksheet/Fonts.h"
#include "worksheet/RecordingCanvas.h"
#include "worksheet/Worksheet.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <numeric>
#include <sstream>

using namespace worksheet;
using testsupport::coprimePairs;
using testsupport::InkAtlas;
using testsupport::unreadable;

namespace {

// Sweeps a question type over scripts of random values, each one question of the draw space.
struct SweepResult {
    long questions = 0;
    long unreadableQuestions = 0;
    std::vector<std::string> firstFindings;
    qint64 ms = 0;
};

class Sweep {
public:
    Sweep(int type, InkAtlas& atlas) : type_(type), atlas_(atlas) {}

    void operator()(std::vector<int> script)
    {
        RecordingCanvas canvas(metrics_);
        ScriptedRandom random(script);
        testsupport::drawFresh(type_, canvas, random);
        ASSERT_TRUE(random.exhausted());
        ++result.questions;
        const auto found = unreadable(canvas.ops(), atlas_);
        if (found.empty())
            return;
        ++result.unreadableQuestions;
        if (result.firstFindings.size() < 6) {
            std::ostringstream s;
            s << "draws {";
            for (std::size_t i = 0; i < script.size(); ++i)
                s << (i ? ", " : "") << script[i];
            s << "}: " << found.front();
            if (found.size() > 1)
                s << " (and " << found.size() - 1 << " more)";
            result.firstFindings.push_back(s.str());
        }
    }

    SweepResult result;

private:
    int type_;
    InkAtlas& atlas_;
    FontMetrics metrics_;
};

using Enumerator = std::function<void(Sweep&)>;

// Q01: the letter, a = 2..9, r = 2..9.
void percentTimes(Sweep& sweep)
{
    for (int letter = 0; letter < kLetterCount; ++letter)
        for (int a = 0; a < 8; ++a)
            for (int r = 0; r < 8; ++r)
                sweep({letter, a, r});
}

// Q02 to Q05: the letter, a, r = 2..9 and an odd constant of 3..41 tenths. Q03 draws again
// while its right side is 1 or less, so those draws never make a question.
Enumerator constantTerm(int aFirst, int sign, bool rightSideAboveOne)
{
    return [=](Sweep& sweep) {
        for (int letter = 0; letter < kLetterCount; ++letter)
            for (int a = 0; a < 8; ++a)
                for (int r = 0; r < 8; ++r)
                    for (int n = 3; n <= 41; n += 2) {
                        const int right = (a + aFirst) * (r + 2) + sign * n;
                        if (rightSideAboveOne && right <= 10)
                            continue;
                        sweep({letter, a, r, n - 2});
                    }
    };
}

// Q06: the letter, the pair, t = 2..7.
void fractionCoefficient(Sweep& sweep)
{
    for (int letter = 0; letter < kLetterCount; ++letter)
        for (const auto& [b, c] : coprimePairs())
            for (int t = 0; t < 6; ++t)
                sweep({letter, c - 3, b - 2, t});
}

int digits(int n) { return static_cast<int>(std::to_string(n).size()); }

// Q07 and Q08: the pair, t and the constant n = 1 .. d - 1, with the letter. Every constant is
// drawn, and every letter with every pair, multiple and width of n and of the right side. The
// letter and n meet only through where their widths put the other marks of the rows, so the
// letters take turns along the constants of one width, going round again where there are fewer
// constants than letters. (All letters with all constants would be 24 times as many questions.)
Enumerator constantFraction(int tFirst, int tCount, int sign)
{
    return [=](Sweep& sweep) {
        for (const auto& [b, c] : coprimePairs())
            for (int t = 0; t < tCount; ++t) {
                const int d = (t + tFirst) * b;
                std::map<std::pair<int, int>, std::vector<int>> byWidth;
                for (int n = 1; n < d; ++n)
                    byWidth[{digits(n), digits(d + sign * n)}].push_back(n);
                for (const auto& [width, ns] : byWidth) {
                    const std::size_t count = std::max<std::size_t>(ns.size(), kLetterCount);
                    for (std::size_t i = 0; i < count; ++i)
                        sweep({static_cast<int>(i % kLetterCount), c - 3, b - 2, t, ns[i % ns.size()]});
                }
            }
    };
}

// Q09 and Q10: the letter, r = 2..9, two different numbers 2..11.
void overDivisor(Sweep& sweep)
{
    for (int letter = 0; letter < kLetterCount; ++letter)
        for (int r = 0; r < 8; ++r)
            for (int n1 = 0; n1 < 10; ++n1)
                for (int n2 = 0; n2 < 10; ++n2)
                    if (n1 != n2)
                        sweep({letter, r, n1, n2});
}

// Q11 and Q12: the letter, the pair, c = 1..10, k = 2..7.
void fractionBracket(Sweep& sweep)
{
    for (int letter = 0; letter < kLetterCount; ++letter)
        for (const auto& [b, c] : coprimePairs())
            for (int n3 = 0; n3 < 10; ++n3)
                for (int k = 0; k < 6; ++k)
                    sweep({letter, c - 3, b - 2, n3, k});
}

struct TypeSpace {
    const char* caption;
    int number;
    Enumerator enumerate;
};

void PrintTo(const TypeSpace& type, std::ostream* os) { *os << type.caption; }

class ReadableMarks : public ::testing::TestWithParam<TypeSpace> {};

TEST_P(ReadableMarks, NoInkIsWipedOrOffTheSheet)
{
    const TypeSpace& type = GetParam();
    InkAtlas atlas;
    Sweep sweep(type.number, atlas);
    QElapsedTimer timer;
    timer.start();
    type.enumerate(sweep);
    sweep.result.ms = timer.elapsed();
    const SweepResult& r = sweep.result;
    std::ostringstream findings;
    for (const std::string& f : r.firstFindings)
        findings << "\n  " << f;
    EXPECT_EQ(r.unreadableQuestions, 0) << type.caption << ": " << r.unreadableQuestions << " of " << r.questions
                                        << " questions lose ink" << findings.str();
    RecordProperty("questions", static_cast<int>(r.questions));
    RecordProperty("milliseconds", static_cast<int>(r.ms));
    std::cout << "[ sweep    ] " << type.caption << ": " << r.questions << " questions in " << r.ms << " ms\n";
}

INSTANTIATE_TEST_SUITE_P(
    EveryType, ReadableMarks,
    ::testing::Values(TypeSpace{"Q01", 1, percentTimes},
                      TypeSpace{"Q02", 2, constantTerm(2, +1, false)},
                      TypeSpace{"Q03", 3, constantTerm(12, -1, true)},
                      TypeSpace{"Q04", 4, constantTerm(2, +1, false)},
                      TypeSpace{"Q05", 5, constantTerm(12, -1, false)},
                      TypeSpace{"Q06", 6, fractionCoefficient},
                      TypeSpace{"Q07", 7, constantFraction(2, 6, +1)},
                      TypeSpace{"Q08", 8, constantFraction(10, 10, -1)},
                      TypeSpace{"Q09", 9, overDivisor},
                      TypeSpace{"Q10", 10, overDivisor},
                      TypeSpace{"Q11", 11, fractionBracket},
                      TypeSpace{"Q12", 12, fractionBracket}),
    [](const ::testing::TestParamInfo<TypeSpace>& info) { return std::string(info.param.caption); });

}  // namespace
