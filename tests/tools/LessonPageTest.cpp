// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson page as a file: which questions it holds, that nothing read from input becomes
// markup or script, and that it can fetch nothing. Its behaviour in a browser is tested by
// tests/tools/page/lesson_page_test.py.

#include "lesson/LogoLink.h"
#include "lesson/assets/Logo.h"
#include "tools/render/LessonPage.h"
#include "tools/render/RenderOptions.h"
#include "worksheet/Fonts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

using namespace render;

namespace {

QJsonObject dataBlock(const QByteArray& page)
{
    const QByteArray open = "<script type=\"application/json\" id=\"lesson-data\">";
    const qsizetype from = page.indexOf(open) + open.size();
    const qsizetype to = page.indexOf("</script>", from);
    return QJsonDocument::fromJson(page.mid(from, to - from)).object();
}

}  // namespace

TEST(LessonOptions, TakesTheHandoutsChoicesAndACountPerType)
{
    const auto plain = parseRenderOptions({"--lesson", "--question", "RANDOM"});
    ASSERT_TRUE(plain.options) << plain.error.toStdString();
    EXPECT_TRUE(plain.options->lesson);
    EXPECT_EQ(plain.options->count, 20u);
    EXPECT_EQ(parseRenderOptions({"--lesson", "--question", "Q01,Q06", "--count", "100"}).options->count, 100u);
    EXPECT_EQ(parseRenderOptions({"--practice", "--question", "RANDOM"}).options->count, 6u);

    const struct {
        QStringList args;
        const char* mentions;
    } refused[] = {
        {{"--lesson", "--question", "Q01", "--count", "101"}, "1 to 100"},
        {{"--lesson", "--question", "Q01", "--format", "json"}, "one HTML page"},
        {{"--lesson", "--handout", "--question", "Q01"}, "one of them"},
        {{"--lesson"}, "--question is required"},
        {{"--question", "Q01,Q02"}, "needs --handout, --lesson or --practice"},
        // The practice page: a page of 2 to 40, one HTML file, one kind of file at a time.
        {{"--practice", "--question", "Q01", "--count", "1"}, "2 to 40"},
        {{"--practice", "--question", "RANDOM", "--count", "41"}, "2 to 40"},
        {{"--practice", "--question", "Q01", "--format", "png"}, "one HTML page"},
        {{"--practice", "--lesson", "--question", "Q01"}, "one of them"},
        {{"--practice", "--equation", "3x = 1", "--count", "3"}, "cannot be used with --equation"},
    };
    for (const auto& c : refused) {
        const auto r = parseRenderOptions(c.args);
        EXPECT_FALSE(r.options) << c.args.join(' ').toStdString();
        EXPECT_NE(r.error.indexOf(QLatin1String(c.mentions)), -1) << r.error.toStdString();
    }
}

TEST(LessonPage, QuestionIOfTheFileIsSeedPlusIPerTypeInTheOrderNamed)
{
    worksheet::FontMetrics metrics;
    const QuestionChoice choice = *parseQuestionChoice(QStringLiteral("Q06,Q01,Q06")).choice;
    const auto drawn = drawLessonQuestions(choice, 3, 500, metrics);
    ASSERT_EQ(drawn.size(), 6u);  // a type named twice is held once
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].caption, QLatin1String(i < 3 ? "Q06" : "Q01"));
        EXPECT_EQ(drawn[i].seed, 500u + i);
        const auto alone = renderQuestion(*questions::findByCaption(drawn[i].caption), drawn[i].seed, metrics);
        EXPECT_EQ(toJson(drawn[i]), toJson(alone));
    }
    const auto all = lessonTypes(*parseQuestionChoice(QStringLiteral("RANDOM")).choice);
    ASSERT_EQ(all.size(), 12u);
    EXPECT_STREQ(all.front()->caption, "Q01");
    EXPECT_STREQ(all.back()->caption, "Q12");
}

// A text that would close the data block and open markup stays inside its JSON string, and
// still reaches the script as the same text.
TEST(LessonPage, TextsReadFromInputNeverBecomeMarkup)
{
    worksheet::installFontStandIns();
    worksheet::FontMetrics metrics;
    RenderedQuestion q = renderQuestion(*questions::findByCaption(QStringLiteral("Q01")), 1, metrics);
    const QString hostile = QStringLiteral("</script><img src=x onerror=alert(1)>&amp;<!--");
    worksheet::DrawOp text;
    text.kind = worksheet::DrawOp::Kind::Text;
    text.text = hostile;
    text.font = QStringLiteral("Times New Roman");
    text.size = 24;
    q.ops.push_back(text);
    q.caption = QStringLiteral("Q01\"><b>");
    const QByteArray page =
        lessonHtml({q}, QStringLiteral("https://example.org/?a=\"><script>x</script>"), QStringLiteral("<i>cmd</i>"));

    EXPECT_EQ(page.count("<script"), 2);  // the data block and the page's own script
    EXPECT_EQ(page.count("</script>"), 2);
    EXPECT_FALSE(page.contains("<img"));
    EXPECT_FALSE(page.contains("<b>"));
    EXPECT_FALSE(page.contains("<i>"));
    EXPECT_FALSE(page.contains("<!--<"));
    const QJsonObject data = dataBlock(page);
    EXPECT_EQ(data.value(QLatin1String("command")).toString(), QStringLiteral("<i>cmd</i>"));
    const QJsonObject first = data.value(QLatin1String("questions")).toArray().first().toObject();
    EXPECT_EQ(first.value(QLatin1String("caption")).toString(), q.caption);
    // The text is drawn as glyphs: one shape per text, the hostile one among them.
    EXPECT_FALSE(data.value(QLatin1String("shapes")).toArray().isEmpty());
}

// The page may run only its own script and style, and fetch nothing.
TEST(LessonPage, ContentPolicyAllowsOnlyItsOwnScriptAndNoRequests)
{
    worksheet::installFontStandIns();
    worksheet::FontMetrics metrics;
    const auto q = renderQuestion(*questions::findByCaption(QStringLiteral("Q02")), 3, metrics);
    const QByteArray page = lessonHtml({q}, QStringLiteral("https://example.org/"), QString());
    const QRegularExpression policy(QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"([^\"]*)\">"));
    const auto m = policy.match(QString::fromUtf8(page));
    ASSERT_TRUE(m.hasMatch());
    const QString csp = m.captured(1);
    EXPECT_TRUE(csp.startsWith(QLatin1String("default-src 'none';")));
    EXPECT_TRUE(csp.contains(QLatin1String("img-src data:;")));
    EXPECT_FALSE(csp.contains(QLatin1String("unsafe")));
    EXPECT_FALSE(csp.contains(QLatin1String("http")));
    // No address the page could load from: only the logo's link, which is not loaded.
    EXPECT_FALSE(page.contains("src=\"http"));
    EXPECT_FALSE(page.contains("url(http"));
    EXPECT_EQ(lesson::logoHref(QStringLiteral("javascript:alert(1)")), QString());
    EXPECT_EQ(lesson::logoHref(QStringLiteral("file:///etc/passwd")), QString());
    EXPECT_EQ(lesson::logoHref(QStringLiteral("https://example.org/a b")), QString());
    EXPECT_EQ(lesson::logoHref(QStringLiteral("https://example.org/maths/")), QStringLiteral("https://example.org/maths/"));
}

// The page carries the logo the window shows, the one built-in PNG, byte for byte.
TEST(LessonPage, CarriesTheBuiltInLogo)
{
    QFile file(lesson::logoResource());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    ASSERT_TRUE(png.startsWith("\x89PNG"));
    worksheet::installFontStandIns();
    worksheet::FontMetrics metrics;
    const auto q = renderQuestion(*questions::findByCaption(QStringLiteral("Q02")), 3, metrics);
    EXPECT_TRUE(lessonHtml({q}, QString(), QString()).contains(png.toBase64()));
}

// The outlines read back, as a browser reads SVG path data, give every point of the path
// rounded to whole units, across several outlines (after "z" a relative move starts from the
// outline's beginning).
TEST(LessonPage, GlyphOutlinesReadBackToTheRoundedPath)
{
    QPainterPath path;
    path.moveTo(10.4, -700.6);
    path.lineTo(300, -700);
    path.cubicTo(420.2, -650, 480, -500.5, 400, -20);
    path.lineTo(10.4, -700.6);
    path.moveTo(100, -100);  // a second outline, not closed back to its start
    path.lineTo(200, -100);
    path.lineTo(150, -5);
    path.moveTo(-50, 30);
    path.lineTo(-40, 30);
    const QString d = svgPathData(path);

    std::vector<QPoint> read;
    QPoint at, start;
    const QRegularExpression token(QStringLiteral("[mlcz]|-?\\d+"));
    QChar command;
    std::vector<int> numbers;
    auto flush = [&] {
        if (command == QLatin1Char('m') || command == QLatin1Char('l')) {
            ASSERT_EQ(numbers.size(), 2u);
            at += QPoint(numbers[0], numbers[1]);
            if (command == QLatin1Char('m'))
                start = at;
            read.push_back(at);
        } else if (command == QLatin1Char('c')) {
            ASSERT_EQ(numbers.size(), 6u);
            for (int k = 0; k < 3; ++k)
                read.push_back(at + QPoint(numbers[2 * k], numbers[2 * k + 1]));
            at = read.back();
        } else if (command == QLatin1Char('z')) {
            at = start;
        }
        numbers.clear();
    };
    for (auto it = token.globalMatch(d); it.hasNext();) {
        const QString t = it.next().captured();
        if (t.front().isLetter()) {
            flush();
            command = t.front();
        } else {
            numbers.push_back(t.toInt());
        }
    }
    flush();
    ASSERT_EQ(read.size(), static_cast<std::size_t>(path.elementCount())) << d.toStdString();
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        EXPECT_EQ(read[i], QPoint(int(std::lround(e.x)), int(std::lround(e.y)))) << i << " in " << d.toStdString();
    }
}
