// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/NumberFormat.h"
#include "worksheet/Worksheet.h"

#include <gtest/gtest.h>

using namespace worksheet;

// Pins down the helpers that turn numbers into positions and text: row offsets to pixels, numbers
// to strings, common divisors and letters by position. They are plain functions tested without a
// canvas, mostly from tables whose failure messages name the input.
TEST(RowY, OffsetsWithinARowOf24Pixels)
{
    const struct {
        double k;
        int dy;
    } cases[] = {{0.15, 4},  {0.2, 5},   {0.25, 6},  {0.5, 12},  {0.75, 18}, {0.85, 20}, {1.2, 29},
                 {1.25, 30}, {1.4, 34},  {1.5, 36},  {1.6, 38},  {1.75, 42}, {1.8, 43},  {2.1, 50},
                 {2.3, 55},  {2.4, 58},  {2.6, 62},  {2.75, 66}, {2.8, 67},  {3.25, 78}, {3.5, 84},
                 {-0.2, -5}};
    // The offset must be the same in every row tried: 0.15 * 24 = 3.6 rounds to 4, so row 3 gives
    // 72 + 4 = 76.
    for (int r : {0, 3, 10, 13, 17}) {
        for (const auto& c : cases)
            EXPECT_EQ(rowY(r, c.k), 24 * r + c.dy) << "r=" << r << " k=" << c.k;
    }
}

TEST(RowY, HalvesRoundToEven)
{
    // (r + k) * 24 on a half: 0.5625 * 24 = 13.5 -> 14, 0.6875 * 24 = 16.5 -> 16.
    EXPECT_EQ(rowY(0, 0.5625), 14);
    EXPECT_EQ(rowY(0, 0.6875), 16);
    // -13.5 goes to the even -14; rounding halves upward would give -13.
    EXPECT_EQ(rowY(0, -0.5625), -14);
}

TEST(FloatToStr, ShortestExactText)
{
    // Text holds at most 15 significant digits: 4.09999999999999 has 15 and stays, one more 9
    // rounds to 4.1. This also hides binary noise, as in 0.1 * 3. Exponents start at 1E15 and at
    // 1E-6, and negative zero loses its sign.
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {20, "20"},
        {0.3, "0.3"},
        {1.5, "1.5"},
        {4.1, "4.1"},
        {0.1 * 3, "0.3"},
        {0.6 * 100 / 20, "3"},
        {7 * 30.0 / 100 * 100 / 30, "7"},
        {4.09999999999999, "4.09999999999999"},
        {4.099999999999999, "4.1"},
        {0, "0"},
        {-0.0, "0"},
        {-0.1, "-0.1"},
        {17.1, "17.1"},
        {12.2, "12.2"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {123456789012345, "123456789012345"},
        {1e15, "1E15"},
        {2.5e20, "2.5E20"},
        {100, "100"},
        {0.05, "0.05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.x).toStdString(), c.text) << c.x;
}

TEST(IntToStr, PlainDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(12), "12");
    EXPECT_EQ(IntToStr(-7), "-7");
}

TEST(Gcd, EuclidByRemainders)
{
    // The sign follows from C++ remainders: (12, -18) goes to (-18, 12), (12, -6), (-6, 0), giving
    // -6. INT32_MIN % -1 overflows in C++, so that pair needs care.
    const struct {
        int a, b, g;
    } cases[] = {
        {7, 3, 1},   {8, 12, 4},  {5, 0, 5},    {12, 18, 6}, {0, 5, 5},   {0, 0, 0},
        {-12, 18, 6}, {12, -18, -6}, {-4, -6, -2}, {11, 12, 1},
        {INT32_MIN, -1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gcd(c.a, c.b), c.g) << c.a << ", " << c.b;
}

TEST(VCode, TwentyFourLettersWithoutLAndO)
{
    const struct {
        int position;
        const char* letter;
    } cases[] = {{1, "a"}, {11, "k"}, {12, "m"}, {13, "n"}, {14, "p"}, {24, "z"}};
    for (const auto& c : cases)
        EXPECT_EQ(vCode(c.position).toStdString(), c.letter) << c.position;
    // Positions count from 1, and the last one is included.
    for (int p = 1; p <= kLetterCount; ++p) {
        EXPECT_NE(vCode(p), QStringLiteral("l"));
        EXPECT_NE(vCode(p), QStringLiteral("o"));
    }
}
