// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/render/Render.h"
#include "tools/render/RenderOptions.h"
#include "worksheet/Fonts.h"

#include <gtest/gtest.h>

using namespace render;

// Checks the command line parser, the JSON text and the painted image of a question. The option
// tests pass argument lists to parseRenderOptions and look at either the options or the error it
// gives back. The other tests pass a RenderedQuestion to toJson or toImage: one is filled in by
// hand, so that its text can be compared exactly, and the others are drawn by renderQuestion from
// a fixed seed.
TEST(RenderOptions, AcceptsTheDocumentedForms)
{
    const auto r = parseRenderOptions({"--question", "Q01", "--seed", "42", "--count", "3", "--format", "png",
                                       "-o", "out.png"});
    ASSERT_TRUE(r.options) << r.error.toStdString();
    EXPECT_EQ(r.options->question, QStringLiteral("Q01"));
    EXPECT_EQ(r.options->seed, 42u);
    EXPECT_EQ(r.options->count, 3);
    EXPECT_EQ(r.options->format, Format::Png);
    EXPECT_EQ(r.options->output, QStringLiteral("out.png"));

    const auto plain = parseRenderOptions({"--question", "Q01"});
    ASSERT_TRUE(plain.options);
    EXPECT_FALSE(plain.options->seed);
    EXPECT_EQ(plain.options->count, 1);
    EXPECT_EQ(plain.options->format, Format::Json);
    EXPECT_TRUE(plain.options->output.isEmpty());

    // 4294967295 is the largest value of 32 unsigned bits and the last seed accepted.
    EXPECT_EQ(parseRenderOptions({"--seed", "4294967295", "--question", "Q01"}).options->seed, 4294967295u);
    // Leading zeros are accepted and do not change the value.
    EXPECT_EQ(parseRenderOptions({"--seed", "007", "--question", "Q01"}).options->seed, 7u);
    // The whole seed range in one run, and no more.
    EXPECT_EQ(parseRenderOptions({"--seed", "0", "--count", "4294967296", "--question", "Q01"}).options->count,
              4294967296u);
    // The last seed of this run is 4294967286 + 10 - 1 = 4294967295, so ten questions just fit.
    EXPECT_EQ(parseRenderOptions({"--seed", "4294967286", "--count", "10", "--question", "Q01"}).options->count, 10u);
    EXPECT_EQ(parseRenderOptions({"--format", "png", "--scale", "4", "--question", "Q01"}).options->scale, 4);
    // With --list the question may be left out, although an empty argument list is refused for
    // lacking it.
    EXPECT_TRUE(parseRenderOptions({"--list"}).options->list);
}

TEST(RenderOptions, RefusesWithOneLineSayingWhatIsAccepted)
{
    // Each row pairs arguments with a fragment its error must contain. The count limit depends on
    // the seed: from seed 10 there are 4294967296 - 10 = 4294967286 seeds left, so a count of
    // 4294967287 is one too many. The seed " +5" is refused although Qt's own number conversion
    // would read it as 5.
    const struct {
        QStringList args;
        const char* mentions;
    } cases[] = {
        {{}, "--question is required"},
        {{"--question"}, "--question needs a value"},
        {{"--question", "Q13"}, "accepted: Q01 to Q12"},
        {{"--question", "q01"}, "accepted: Q01 to Q12"},
        {{"--question", "Q01", "--seed", "-1"}, "from 0 to 4294967295"},
        {{"--question", "Q01", "--seed", "4294967296"}, "from 0 to 4294967295"},
        {{"--question", "Q01", "--seed", "x"}, "from 0 to 4294967295"},
        {{"--question", "Q01", "--seed", " +5"}, "plain digits"},
        {{"--question", "Q01", "--seed", "5", "--seed", "5"}, "--seed given twice"},
        {{"--question", "Q01", "--count", "0"}, "from 1 to 4294967296"},
        {{"--question", "Q01", "--count", "4294967297"}, "from 1 to 4294967296"},
        {{"--question", "Q01", "--seed", "10", "--count", "4294967287"}, "a count up to 4294967286"},
        {{"--question", "Q01", "--format", "png", "--scale", "5"}, "1 to 4"},
        {{"--question", "Q01", "--scale", "2"}, "--scale is for --format png only"},
        {{"--question", "Q01", "--format", "svg"}, "accepted: json, png, pdf"},
        {{"--question", "Q01", "-o", ""}, "-o needs a file name"},
        {{"--question", "Q01", "--colour"}, "unknown argument '--colour'"},
    };
    for (const auto& c : cases) {
        const auto r = parseRenderOptions(c.args);
        EXPECT_FALSE(r.options) << c.args.join(' ').toStdString();
        EXPECT_NE(r.error.indexOf(QLatin1String(c.mentions)), -1) << r.error.toStdString();
        EXPECT_EQ(r.error.indexOf(QLatin1Char('\n')), -1);
    }
}

// The form that outside tools read: keys in this order, colours as lowercase #rrggbb.
TEST(RenderJson, OneObjectPerQuestionInTheFixedForm)
{
    using worksheet::DrawOp;
    RenderedQuestion q;
    q.caption = QStringLiteral("Q01");
    q.seed = 42;
    q.letter = QStringLiteral("x");
    q.revealHeight = 120;
    q.steps = {120, 158, 216};
    DrawOp fill;
    fill.kind = DrawOp::Kind::Fill;
    // The meaning of a to d depends on the kind: edges for a fill, two end points for a line, and
    // for a text only a and b, its position. The bottom edge of 725 lies beyond the sheet's height
    // of 577 and is still written unclipped.
    fill.a = 0, fill.b = 0, fill.c = 775, fill.d = 725, fill.color = worksheet::kWhite;
    DrawOp text;
    text.kind = DrawOp::Kind::Text;
    text.a = 48, text.b = 24, text.text = QStringLiteral("解下列方程"), text.font = QStringLiteral("標楷體");
    text.size = 24, text.color = worksheet::kBlack, text.w = 160, text.h = 37;
    // The JSON gives the baseline as a position on the sheet: top 24 + ascent 29 = 53.
    text.ascent = 29;
    DrawOp line;
    line.kind = DrawOp::Kind::Line;
    line.a = 300, line.b = 197, line.c = 316, line.d = 221, line.color = worksheet::kRed, line.width = 1;
    // Holds what could spoil the output: a %1 that QString::arg would take for a placeholder, a
    // quote, a backslash and a control character. Its red brush also shows that the field is
    // written, since the first text leaves it at the default white.
    DrawOp awkward = text;
    awkward.text = QStringLiteral("30%1 \"q\" \\ \x01");
    awkward.brush = worksheet::kRed;
    q.ops = {fill, text, line, awkward};

    EXPECT_EQ(toJson(q).toStdString(),
              R"({"question":"Q01","seed":42,"letter":"x","revealHeight":120,"steps":[120,158,216],"width":775,"height":577,"ops":[)"
              R"({"op":"fill","left":0,"top":0,"right":775,"bottom":725,"color":"#ffffff"},)"
              R"({"op":"text","x":48,"y":24,"text":"解下列方程","font":"標楷體","size":24,"color":"#000000","w":160,"h":37,"brush":"#ffffff","baseline":53},)"
              R"({"op":"line","x1":300,"y1":197,"x2":316,"y2":221,"color":"#ff0000","width":1},)"
              R"({"op":"text","x":48,"y":24,"text":"30%1 \"q\" \\ \u0001","font":"標楷體","size":24,"color":"#000000","w":160,"h":37,"brush":"#ff0000","baseline":53}]})");
}

TEST(Render, SameSeedSameQuestionAndTheWholeWorksheetIsPainted)
{
    worksheet::FontMetrics metrics;
    const auto& binding = *questions::findByCaption(QStringLiteral("Q01"));
    const RenderedQuestion a = renderQuestion(binding, 7, metrics);
    const RenderedQuestion b = renderQuestion(binding, 7, metrics);
    EXPECT_EQ(toJson(a), toJson(b));
    EXPECT_EQ(a.revealHeight, 120);
    EXPECT_EQ(a.letter.size(), 1);

    const QImage image = toImage(a);
    EXPECT_EQ(image.size(), QSize(775, 577));
    // The answer row at y = 336 lies below the reveal height and is painted all the same.
    int ink = 0;
    // Counts the pixels that are not pure white in a box 160 wide and 36 high. The threshold of 20
    // out of 5760 asks only that something was drawn there, whatever the font's exact shapes.
    for (int y = 336; y < 372; ++y)
        for (int x = 300; x < 460; ++x)
            ink += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(ink, 20);
}
