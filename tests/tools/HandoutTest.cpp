// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Handouts: which questions, where each part of a worksheet goes, and the PDF itself read back
// with poppler's tools (pdftotext, pdfinfo, pdffonts, pdfimages) and compared with what the
// renderer's JSON draws for the same seeds.

#include "questions/EquationReader.h"
#include "questions/QuestionBag.h"
#include "tools/render/Handout.h"
#include "tools/render/RenderOptions.h"
#include "worksheet/Fonts.h"
#include "worksheet/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace render;

// Texts in failure messages as text.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The path of the renderer program, set by the build. The PDF tests start it as a process of its
// own, so they cover its command line and output as well as the drawing code linked in here.
const QString kRender = QStringLiteral(SOLVERBOARD_RENDER);

// Captions compare by value and can be read in a failure message, which pointers into the question
// table cannot.
std::vector<QString> captionsOf(const std::vector<const questions::QuestionBinding*>& types)
{
    std::vector<QString> out;
    for (const auto* b : types)
        out.push_back(QLatin1String(b->caption));
    return out;
}

std::vector<QString> captions(std::initializer_list<const char*> list)
{
    std::vector<QString> out;
    for (const char* c : list)
        out.push_back(QLatin1String(c));
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Which questions

TEST(HandoutChoice, TakesACaptionAListOrRandom)
{
    // Each row holds the text given, the captions it must cycle through and the text the choice
    // must write back. The space in "Q01, Q06" is gone from the written form, which goes into a
    // command line, and "Q02,Q02" keeps its repeat because a list is a sequence and not a set.
    const struct {
        const char* value;
        std::vector<QString> cycle;
        const char* text;
    } good[] = {
        {"Q04", captions({"Q04"}), "Q04"},
        {"Q01,Q06,Q11", captions({"Q01", "Q06", "Q11"}), "Q01,Q06,Q11"},
        {"Q01, Q06", captions({"Q01", "Q06"}), "Q01,Q06"},
        {"Q02,Q02", captions({"Q02", "Q02"}), "Q02,Q02"},
    };
    for (const auto& c : good) {
        const ChoiceResult r = parseQuestionChoice(QString::fromUtf8(c.value));
        ASSERT_TRUE(r.choice) << c.value << ": " << r.error.toStdString();
        EXPECT_FALSE(r.choice->random);
        EXPECT_EQ(captionsOf(r.choice->cycle), c.cycle) << c.value;
        EXPECT_EQ(r.choice->text(), QString::fromUtf8(c.text));
    }
    const ChoiceResult random = parseQuestionChoice(QStringLiteral("RANDOM"));
    ASSERT_TRUE(random.choice);
    EXPECT_TRUE(random.choice->random);
    EXPECT_EQ(random.choice->text(), QStringLiteral("RANDOM"));

    // Empty items at either end or in the middle, a caption past the table, lower case, RANDOM
    // inside a list and a number without its leading zero are all refused.
    for (const char* bad : {"", "Q01,", ",Q01", "Q01,,Q02", "Q13", "q01", "random", "Q01,RANDOM", "Q1"}) {
        const ChoiceResult r = parseQuestionChoice(QString::fromUtf8(bad));
        EXPECT_FALSE(r.choice) << bad;
        EXPECT_NE(r.error.indexOf(QLatin1String("accepted")), -1) << r.error.toStdString();
        // The message must name what is accepted and stay on one line.
        EXPECT_EQ(r.error.indexOf(QLatin1Char('\n')), -1);
    }
}

TEST(HandoutChoice, ListsAndRandomOnlyWithHandout)
{
    const auto ok = parseRenderOptions({"--handout", "--question", "RANDOM", "--count", "12", "--seed", "7"});
    ASSERT_TRUE(ok.options) << ok.error.toStdString();
    EXPECT_TRUE(ok.options->handout);
    EXPECT_EQ(ok.options->question, QStringLiteral("RANDOM"));
    // The list comes before --handout here: whether it is allowed can be settled only once all the
    // arguments are read.
    EXPECT_TRUE(parseRenderOptions({"--question", "Q01,Q02", "--handout"}).options);
    EXPECT_TRUE(parseRenderOptions({"--handout", "--question", "Q03", "--format", "pdf"}).options);
    EXPECT_FALSE(parseRenderOptions({"--question", "Q01"}).options->handout);

    // Each row pairs arguments that must fail with a piece of the message they must give. The
    // counts 0 and 1001 are the nearest values outside the range 1 to 1000.
    const struct {
        QStringList args;
        const char* mentions;
    } bad[] = {
        {{"--question", "RANDOM"}, "needs --handout"},
        {{"--question", "Q01,Q02"}, "needs --handout"},
        {{"--handout", "--question", "Q01,"}, "accepted"},
        {{"--handout", "--question", "Q01,Q13"}, "accepted"},
        {{"--handout", "--question", "Q01", "--format", "png"}, "--handout writes a PDF"},
        {{"--handout", "--question", "Q01", "--format", "json"}, "--handout writes a PDF"},
        {{"--handout"}, "--question is required"},
        {{"--handout", "--question", "Q01", "--count", "0"}, "1 to 1000 with --handout"},
        {{"--handout", "--question", "Q01", "--count", "1001"}, "accepted: 1 to 1000"},
    };
    for (const auto& c : bad) {
        const auto r = parseRenderOptions(c.args);
        EXPECT_FALSE(r.options) << c.args.join(' ').toStdString();
        EXPECT_NE(r.error.indexOf(QLatin1String(c.mentions)), -1) << r.error.toStdString();
        EXPECT_EQ(r.error.indexOf(QLatin1Char('\n')), -1);
    }
}

TEST(HandoutChoice, AListIsTakenInTurn)
{
    const QuestionChoice choice = *parseQuestionChoice(QStringLiteral("Q01,Q06,Q11")).choice;
    // Question i takes entry i modulo the length of the list, so the seventh of three captions is
    // entry 6 % 3 = 0, Q01 again.
    EXPECT_EQ(captionsOf(handoutTypes(choice, 7, 5)), captions({"Q01", "Q06", "Q11", "Q01", "Q06", "Q11", "Q01"}));
    const QuestionChoice one = *parseQuestionChoice(QStringLiteral("Q09")).choice;
    EXPECT_EQ(captionsOf(handoutTypes(one, 3, 5)), captions({"Q09", "Q09", "Q09"}));
}

// RANDOM is the bag of the window's RANDOM button, drawing from its own generator seeded with
// bagSeed(seed). The order for one seed is pinned: a handout's footer promises that its command
// draws the same questions again, in this version and later ones.
TEST(HandoutChoice, RandomFollowsTheBagTwelveToACycle)
{
    const QuestionChoice random = *parseQuestionChoice(QStringLiteral("RANDOM")).choice;
    EXPECT_EQ(captionsOf(handoutTypes(random, 12, 42)),
              captions({"Q12", "Q02", "Q06", "Q03", "Q05", "Q10", "Q04", "Q11", "Q08", "Q07", "Q01", "Q09"}));

    // The seeds include both ends of the 32-bit range. For each one a fresh bag and generator are
    // set up here and must give the same types in the same order as handoutTypes.
    for (std::uint32_t seed : {0u, 1u, 42u, 4294967295u}) {
        const auto types = handoutTypes(random, 30, seed);
        questions::QuestionBag bag;
        worksheet::SeededRandom bagRandom(bagSeed(seed));
        for (std::size_t i = 0; i < types.size(); ++i)
            EXPECT_EQ(types[i]->handlerNumber, bag.draw(bagRandom)) << "seed " << seed << " question " << i;
        // Thirty questions are two whole cycles and six more. Questions 0 to 11 and 12 to 23 must
        // each hold twelve different types; the last six are covered by the comparison with the
        // bag alone.
        for (int cycle = 0; cycle < 2; ++cycle) {
            std::set<QString> seen;
            for (int i = 0; i < 12; ++i)
                seen.insert(QLatin1String(types[static_cast<std::size_t>(cycle * 12 + i)]->caption));
            EXPECT_EQ(seen.size(), 12u) << "seed " << seed << " cycle " << cycle;
        }
        // A second call with the same seed must start from a full bag again, with nothing carried
        // over from the call before.
        EXPECT_EQ(captionsOf(handoutTypes(random, 30, seed)), captionsOf(types));
    }
    EXPECT_NE(captionsOf(handoutTypes(random, 12, 1)), captionsOf(handoutTypes(random, 12, 2)));
}

// Question i is exactly what `--question <its caption> --seed <seed + i>` draws.
TEST(HandoutChoice, QuestionIIsDrawnWithSeedPlusI)
{
    worksheet::FontMetrics metrics;
    const QuestionChoice choice = *parseQuestionChoice(QStringLiteral("Q02,Q07")).choice;
    // Four questions from 4294967294 run over the end of the 32-bit range: the third gets seed 0
    // and the fourth seed 1. The wrap must be the same here as for a question drawn alone with
    // that seed.
    const auto drawn = drawHandoutQuestions(choice, 4, 4294967294u, metrics);
    ASSERT_EQ(drawn.size(), 4u);
    const std::uint32_t seeds[] = {4294967294u, 4294967295u, 0u, 1u};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].seed, seeds[i]);
        // The list has two captions, so even questions are Q02 and odd ones Q07. The JSON of both
        // drawings is compared, which covers whatever toJson writes of a question.
        const auto alone = renderQuestion(*choice.cycle[i % 2], seeds[i], metrics);
        EXPECT_TRUE(toJson(drawn[i]) == toJson(alone)) << "question " << i;
    }
    // The command carries the first seed and the count; the seeds of the later questions follow
    // from them.
    EXPECT_EQ(handoutCommand(choice, 4, 4294967294u),
              QStringLiteral("solverboard-render --handout --question Q02,Q07 --count 4 --seed 4294967294"));
}

// ---------------------------------------------------------------------------------------------
// The parts of a worksheet

namespace {

// A heading is known by its face and not by its words, so the test also holds for a heading with
// another text.
bool isHeading(const worksheet::DrawOp& op)
{
    return op.kind == worksheet::DrawOp::Kind::Text && op.font == worksheet::kHeadingFace;
}

QRect boxOf(const worksheet::DrawOp& op)
{
    using K = worksheet::DrawOp::Kind;
    // A text gives its size in w and h, while the other kinds give two corners. QRect counts both
    // of its corner points as inside. A line keeps both ends, sorted because it may run either
    // way: from x = 50 to x = 10 the box is 41 wide. For the rest the second corner lies just
    // outside, hence the - 1: 10 to 20 covers 10 to 19, ten pixels.
    if (op.kind == K::Text)
        return QRect(op.a, op.b, op.w, op.h);
    if (op.kind == K::Line)
        return QRect(QPoint(std::min(op.a, op.c), std::min(op.b, op.d)), QPoint(std::max(op.a, op.c), std::max(op.b, op.d)));
    return QRect(QPoint(op.a, op.b), QPoint(op.c - 1, op.d - 1));
}

}  // namespace

// Every type over many seeds: the question region holds the whole question row and nothing of
// the solution; no text is cut by the reveal height; the answer region holds everything below
// the heading.
// A typed equation whose solution goes on to a second sheet: one question on the question page,
// and in the answers its two sheets one after the other under its number, the second's region
// the rows under its heading (解下列方程（續）), none of them the first sheet's.
TEST(HandoutRegions, AnAnswerOnTwoSheetsHasBothUnderItsNumber)
{
    worksheet::FontMetrics metrics;
    // Three fractions, a fourth on the right and nested brackets need enough rows to fill more
    // than one sheet. The plain equation after it shows that the next question still gets number 2
    // and starts at sheet 0.
    const auto tall = questions::readEquation(
        QStringLiteral("(2x - 1)/3 - (x + 2)/4 + (3x - 5)/6 = (x - 7)/12 + 2[3(x - 1) - 4] - 5(x + 3)"));
    const auto plain = questions::readEquation(QStringLiteral("3x + 5 = 2x - 1"));
    ASSERT_TRUE(tall.question && plain.question);
    const std::vector<RenderedQuestion> drawn{renderTyped(*tall.question, metrics), renderTyped(*plain.question, metrics)};
    // Stops the test here if the solution fits on one sheet or needs three, since continued[0] is
    // read below and the counts of answers rest on it.
    ASSERT_EQ(drawn[0].continued.size(), 1u);
    const HandoutLayout layout = layoutHandout(drawn);
    ASSERT_EQ(layout.questions.size(), 2u);
    // Two sheets for the first question and one for the second. Places in the answers therefore do
    // not match question numbers once a solution is continued; number and sheet tell them apart.
    ASSERT_EQ(layout.answers.size(), 3u);
    EXPECT_EQ(layout.answers[0].number, 1);
    EXPECT_EQ(layout.answers[0].sheet, 0);
    EXPECT_EQ(layout.answers[1].number, 1);
    EXPECT_EQ(layout.answers[1].sheet, 1);
    EXPECT_EQ(layout.answers[2].number, 2);
    EXPECT_EQ(layout.answers[2].sheet, 0);
    // answerRegion and headingBottom take a whole question, so the second sheet is passed as a
    // copy of the first with its drawing operations replaced.
    RenderedQuestion second = drawn[0];
    second.ops = drawn[0].continued[0].ops;
    EXPECT_EQ(layout.answers[1].region, answerRegion(second));
    EXPECT_GE(layout.answers[1].region.top(), headingBottom(second));
    EXPECT_NE(layout.answers[1].region, layout.answers[0].region);
}

TEST(HandoutRegions, QuestionRowAndWholeSolutionForEveryType)
{
    worksheet::FontMetrics metrics;
    for (const auto& binding : questions::questionTable()) {
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            const RenderedQuestion q = renderQuestion(binding, seed, metrics);
            const std::string where = std::string(binding.caption) + " seed " + std::to_string(seed);
            // Worked out from the drawing operations as a check on the renderer's own function.
            // The local name hides that function, which is why the call below is written with
            // render::.
            int headingBottom = 0;
            for (const auto& op : q.ops)
                if (isHeading(op))
                    headingBottom = std::max(headingBottom, op.b + op.h);
            // The heading must start at y = 24 and be one line high as measured with the same
            // fonts. The test stops otherwise, because the region checks below all start from this
            // edge.
            ASSERT_EQ(headingBottom, 24 + metrics.measure(worksheet::kHeadingFace, 24, QStringLiteral("解下列方程")).h)
                << where;
            EXPECT_EQ(render::headingBottom(q), headingBottom) << where;

            const QRect question = questionRegion(q);
            const QRect answer = answerRegion(q);
            ASSERT_FALSE(question.isEmpty()) << where;
            EXPECT_GE(question.top(), headingBottom) << where;
            // The first revealHeight pixel rows are shown at first, numbered from 0, and QRect's
            // bottom is the last row inside the box, so the lowest row allowed is revealHeight -
            // 1.
            EXPECT_LE(question.bottom(), q.revealHeight - 1) << where;
            EXPECT_TRUE(answer.contains(question)) << where;

            int inQuestion = 0;
            for (const auto& op : q.ops) {
                // Fills and headings are no part of what a region must hold. Lines and other marks
                // are still checked against the answer region, but only texts are sorted into
                // shown and hidden.
                if (op.kind == worksheet::DrawOp::Kind::Fill || isHeading(op))
                    continue;
                const QRect box = boxOf(op);
                EXPECT_TRUE(answer.contains(box)) << where << " " << op.text.toStdString();
                if (op.kind != worksheet::DrawOp::Kind::Text)
                    continue;
                // Either wholly shown at first or wholly hidden.
                EXPECT_FALSE(op.b < q.revealHeight && op.b + op.h > q.revealHeight)
                    << where << " cut: " << op.text.toStdString();
                // b + h is the first row under the cell, so equality still means wholly shown.
                // With a reveal height of 120, a cell 30 high at y = 90 is shown, one at 120 is
                // hidden and one at 91 would be cut.
                if (op.b + op.h <= q.revealHeight) {
                    EXPECT_TRUE(question.contains(box)) << where << " " << op.text.toStdString();
                    ++inQuestion;
                } else {
                    // A hidden text may not even touch the question region, or a piece of the
                    // solution would be printed on the question page.
                    EXPECT_FALSE(question.intersects(box)) << where << " " << op.text.toStdString();
                }
            }
            EXPECT_GE(inQuestion, 3) << where;  // at least a side, "=" and the other side
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The PDF, read back

namespace {

// A code of -1 means there was no normal exit: the program did not start, crashed or ran over the
// time limit. Comparing code with 0 thus catches these cases too.
struct Process {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

Process run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // False both when the program could not be started and when it took more than 60 seconds. The
    // empty result then fails the caller's check instead of leaving the test hanging.
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

struct Word {
    int page = 0;  // from 0
    QRectF box;    // points from the page's top-left
    QString text;
};

std::vector<Word> pdfWords(const QString& pdf)
{
    const Process r = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_EQ(r.code, 0) << "pdftotext: " << r.err.toStdString();
    std::vector<Word> words;
    QXmlStreamReader xml(r.out);
    // Raised at each page element before its words are read, so the first page is 0, as in the
    // layout's placements.
    int page = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            // The attributes are read before readElementText, which moves the reader on to the end
            // of the word element.
            const auto a = xml.attributes();
            const QRectF box(QPointF(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble()),
                             QPointF(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble()));
            words.push_back({page, box, xml.readElementText()});
        }
    }
    // The loop also ends at the first XML error. Without this check a list cut short would look
    // like a PDF with fewer words.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return words;
}

int pdfPages(const QString& pdf)
{
    const Process r = run(QStringLiteral("pdfinfo"), {pdf});
    const auto m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
                       .match(QString::fromUtf8(r.out));
    // Without a "Pages:" line the result is -1, which equals no real page count, so a missing or
    // failing pdfinfo shows up in the comparison.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The characters of a text without any space, sorted: what a PDF must hold, whatever the
// extractor makes of word boundaries.
QString letters(const QString& s)
{
    QString out;
    for (const QChar ch : s)
        if (!ch.isSpace())
            out += ch;
    // Sorting drops the order as well as the word breaks: "3x = 6" becomes "36=x". Repeated
    // characters stay, so one lost or doubled is noticed. The order is checked apart from this, on
    // the answer row.
    std::sort(out.begin(), out.end());
    return out;
}

// Orders by the left edge alone, so the words should come from a single line. The vector is taken
// by value and the caller's own order stays as it was.
QString joined(std::vector<Word> words, const QString& separator)
{
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
    QStringList parts;
    for (const Word& w : words)
        parts << w.text;
    return parts.join(separator);
}

// A question as the renderer's JSON gives it.
struct JsonText {
    QRect cell;
    QString text;
    QString font;
};
struct JsonQuestion {
    int revealHeight = 0;
    std::vector<JsonText> texts;
};

// Runs the renderer without --handout and keeps the text operations of its JSON. If the run fails
// the question comes back without texts, after the failure has been recorded.
JsonQuestion jsonQuestion(const QString& caption, std::uint32_t seed)
{
    const Process r = run(kRender, {QStringLiteral("--question"), caption, QStringLiteral("--seed"), QString::number(seed)});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    JsonQuestion q;
    q.revealHeight = o.value(QLatin1String("revealHeight")).toInt();
    for (const auto v : o.value(QLatin1String("ops")).toArray()) {
        const QJsonObject op = v.toObject();
        if (op.value(QLatin1String("op")).toString() != QLatin1String("text"))
            continue;
        q.texts.push_back({QRect(op.value(QLatin1String("x")).toInt(), op.value(QLatin1String("y")).toInt(),
                                 op.value(QLatin1String("w")).toInt(), op.value(QLatin1String("h")).toInt()),
                           op.value(QLatin1String("text")).toString(), op.value(QLatin1String("font")).toString()});
    }
    return q;
}

// What a handout is expected to show, worked out here from the JSON: the texts below the
// heading that the reveal height shows, all texts below the heading, and the last "=" row.
struct Expected {
    QString questionLetters;
    QString answerLetters;
    QString answerRow;  // its texts left to right, without spaces
    QRect answerRowCell;  // the last "=", worksheet pixels
};

// Takes nothing from questionRegion or answerRegion, so a mistake in those regions cannot slip
// into the expected text as well.
Expected expectedFrom(const JsonQuestion& q)
{
    int headingBottom = 0;
    for (const auto& t : q.texts)
        if (t.font == QStringLiteral("標楷體"))
            headingBottom = std::max(headingBottom, t.cell.bottom() + 1);
    Expected e;
    const JsonText* lastEquals = nullptr;
    for (const auto& t : q.texts) {
        if (t.cell.top() < headingBottom)
            continue;
        e.answerLetters += t.text;
        // Shown means that the cell's last row lies above the reveal height: a cell at y = 90, 30
        // high, ends at row 119 and is shown with a reveal height of 120.
        if (t.cell.bottom() < q.revealHeight)
            e.questionLetters += t.text;
        // The "=" with the greatest top is the lowest one on the sheet. Its row is then collected
        // below as the texts whose cells have exactly the same top.
        if (t.text == QLatin1String("=") && (!lastEquals || t.cell.top() > lastEquals->cell.top()))
            lastEquals = &t;
    }
    e.questionLetters = letters(e.questionLetters);
    e.answerLetters = letters(e.answerLetters);
    if (lastEquals) {
        e.answerRowCell = lastEquals->cell;
        std::vector<const JsonText*> row;
        for (const auto& t : q.texts)
            if (t.cell.top() == lastEquals->cell.top())
                row.push_back(&t);
        std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->cell.left() < b->cell.left(); });
        for (const auto* t : row)
            e.answerRow += t->text;
        // The words read from the PDF are joined without a separator, so the spaces inside the
        // JSON's texts have to go too.
        e.answerRow.remove(QLatin1Char(' '));
    }
    return e;
}

QString lettersOf(const std::vector<Word>& words)
{
    QString all;
    for (const Word& w : words)
        all += w.text;
    return letters(all);
}

// In points from the top of the page, like the word boxes: 842 - 60 = 782. A word counts as footer
// when its top edge is below that.
constexpr qreal kFooterTop = 842 - 60;  // below it only the footer

// Gives each test a temporary folder of its own, removed with the fixture, so file names may
// repeat between tests. Within one test a second checkHandout writes over check.pdf, whose words
// have been read by then.
class HandoutPdf : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Writes a handout with the real program; returns its pages.
    int make(const QString& question, int count, std::uint32_t seed, const QString& file)
    {
        const Process r = run(kRender, {QStringLiteral("--handout"), QStringLiteral("--question"), question,
                                    QStringLiteral("--count"), QString::number(count), QStringLiteral("--seed"),
                                    QString::number(seed), QStringLiteral("-o"), path(file)});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        // On success the program must print the path it wrote and a newline, and nothing else.
        EXPECT_EQ(r.out, path(file).toUtf8() + '\n');
        return pdfPages(path(file));
    }

    // The whole check of one handout against the renderer's JSON: every question and answer
    // where the layout puts it, holding exactly its texts, numbered, and every page's footer.
    void checkHandout(const QString& question, int count, std::uint32_t seed)
    {
        SCOPED_TRACE(QStringLiteral("%1 x%2 seed %3").arg(question).arg(count).arg(seed).toStdString());
        const QString file = QStringLiteral("check.pdf");
        const int pages = make(question, count, seed, file);
        const std::vector<Word> words = pdfWords(path(file));

        worksheet::FontMetrics metrics;
        const QuestionChoice choice = *parseQuestionChoice(question).choice;
        // The same choice, count and seed are drawn once more in this process, to learn from the
        // layout where things should stand. What the places must hold comes from the renderer's
        // JSON instead.
        const auto drawn = drawHandoutQuestions(choice, count, seed, metrics);
        const HandoutLayout layout = layoutHandout(drawn);
        // Rounds up: 8 questions give 15 / 8 = 1 page, 9 give 16 / 8 = 2.
        const int questionPages = (count + 7) / 8;  // eight questions to a page
        ASSERT_EQ(layout.questionPages, questionPages);
        ASSERT_EQ(pages, layout.pageCount);
        ASSERT_GT(pages, questionPages);
        ASSERT_EQ(layout.questions.size(), static_cast<std::size_t>(count));
        // One answer for each question, so the loop below may use the same index for both. A
        // solution on two sheets would break that match.
        ASSERT_EQ(layout.answers.size(), static_cast<std::size_t>(count));

        // One flag for each word of the PDF, set when some check has claimed the word. Whatever is
        // still unset at the end is text nobody expected.
        std::vector<bool> accounted(words.size(), false);
        // Takes the words of a page whose centres lie in the rectangle, with a point to spare on
        // each side, and marks them as accounted for. Going by the centre lets a word box stick
        // out a little at the edges.
        auto claim = [&](int page, const QRectF& rect) {
            std::vector<Word> in;
            for (std::size_t w = 0; w < words.size(); ++w)
                if (words[w].page == page && rect.adjusted(-1, -1, 1, 1).contains(words[w].box.center())) {
                    accounted[w] = true;
                    in.push_back(words[w]);
                }
            return in;
        };
        // The number, at its place; on answer pages the type's caption under it.
        auto label = [&](const Placement& pl, bool answer) -> QString {
            const QRectF around(pl.label.x() - 1, pl.label.y() - 14, 25, answer ? 26 : 18);
            std::vector<Word> in = claim(pl.page, around);
            // Top to bottom, so the number comes first and the caption second. The box is taller
            // on answer pages, 26 points instead of 18, to take in the caption.
            std::sort(in.begin(), in.end(), [](const Word& a, const Word& b) { return a.box.top() < b.box.top(); });
            EXPECT_GE(in.size(), 1u);
            if (in.empty())
                return {};
            EXPECT_EQ(in[0].text, QString::number(pl.number) + QLatin1Char('.'));
            EXPECT_NEAR(in[0].box.left(), pl.label.x(), 0.5);
            if (!answer)
                return {};
            EXPECT_EQ(in.size(), 2u);
            // The expectation above does not stop the function, so the size is tested again before
            // the second word is read.
            return in.size() > 1 ? in[1].text : QString();
        };

        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE("question " + std::to_string(i + 1));
            const Placement& qp = layout.questions[static_cast<std::size_t>(i)];
            const Placement& ap = layout.answers[static_cast<std::size_t>(i)];
            EXPECT_EQ(qp.number, i + 1);
            EXPECT_EQ(ap.number, i + 1);
            // Questions 1 to 8 stand on page 0 and question 9 starts page 1. Answers have no fixed
            // number to a page; they must come after the question pages and never go back to an
            // earlier page.
            EXPECT_EQ(qp.page, i / 8);
            EXPECT_GE(ap.page, questionPages);
            if (i > 0) {
                EXPECT_GE(ap.page, layout.answers[static_cast<std::size_t>(i - 1)].page);
            }
            // The returned caption is empty on a question page; the call is there to check the
            // number and claim its word.
            label(qp, false);
            const QString caption = label(ap, true);
            // The caption as printed is used to ask the renderer for the JSON, so an unknown one
            // ends the check here.
            ASSERT_TRUE(questions::findByCaption(caption)) << caption.toStdString();
            EXPECT_EQ(caption, QLatin1String(choice.random ? handoutTypes(choice, count, seed)[static_cast<std::size_t>(i)]->caption
                                                           : choice.cycle[static_cast<std::size_t>(i) % choice.cycle.size()]->caption));

            // Question i has seed + i in unsigned 32-bit arithmetic, as in the handout itself.
            const Expected e = expectedFrom(jsonQuestion(caption, seed + static_cast<std::uint32_t>(i)));
            // The letters must match exactly: a character missing from the rectangle fails, and so
            // does one from a neighbouring question or from the solution.
            EXPECT_EQ(lettersOf(claim(qp.page, qp.rect)), e.questionLetters);
            const std::vector<Word> answer = claim(ap.page, ap.rect);
            EXPECT_EQ(lettersOf(answer), e.answerLetters);
            // The answer row, read left to right on its line.
            const qreal top = ap.rect.top() + (e.answerRowCell.top() - ap.region.top()) * ap.scale;
            // Turns the row's place on the worksheet into page points: the distance from the
            // region's top, times the scale, added to the top of the rectangle. At a scale of 0.5,
            // a row 100 pixels down the region lies 50 points down the rectangle.
            const QRectF line(ap.rect.left(), top, ap.rect.width(), e.answerRowCell.height() * ap.scale);
            std::vector<Word> onLine;
            for (const Word& w : answer)
                if (w.box.center().y() > line.top() && w.box.center().y() < line.bottom())
                    onLine.push_back(w);
            EXPECT_EQ(joined(onLine, QString()), e.answerRow);
        }

        // Headings and footers; nothing else anywhere.
        const QString command = handoutCommand(choice, count, seed);
        for (int page = 0; page < pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page + 1));
            std::vector<Word> footer;
            for (std::size_t w = 0; w < words.size(); ++w)
                if (words[w].page == page && words[w].box.top() > kFooterTop) {
                    footer.push_back(words[w]);
                    accounted[w] = true;
                }
            // Sorted by their left edges, the footer's words give the command first and the page
            // number after it.
            EXPECT_EQ(joined(footer, QStringLiteral(" ")),
                      command + QStringLiteral(" 第 %1 頁，共 %2 頁").arg(page + 1).arg(pages));
            // The title stands on both sorts of page. Question pages add the word for practice and
            // the fields for name, class and seat number; answer pages add the word for answers.
            std::set<QString> heading = {QStringLiteral("含小數與百分數的方程")};
            if (page < questionPages)
                heading.insert({QStringLiteral("練習"), QStringLiteral("姓名："), QStringLiteral("班級："),
                                QStringLiteral("座號：")});
            else
                heading.insert(QStringLiteral("答案"));
            std::set<QString> seen;
            // Marks a word near the top of the page only when it is one of the expected headings.
            // Any other word there stays unaccounted for and fails the last loop, while the
            // comparison of the sets finds a missing heading.
            for (std::size_t w = 0; w < words.size(); ++w)
                if (words[w].page == page && words[w].box.top() < 100 && heading.count(words[w].text)) {
                    seen.insert(words[w].text);
                    accounted[w] = true;
                }
            EXPECT_EQ(seen, heading);
        }
        for (std::size_t w = 0; w < words.size(); ++w)
            EXPECT_TRUE(accounted[w]) << "stray text on page " << words[w].page + 1 << ": "
                                      << words[w].text.toStdString();
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(HandoutPdf, RandomHandoutMatchesTheRenderersJson)
{
    // Fourteen questions go past one cycle of twelve types and on to a second question page.
    checkHandout(QStringLiteral("RANDOM"), 14, 7);
}

// One question, a full page, one over, and a list cycled over several pages.
TEST_F(HandoutPdf, PagesAndNumbersForSeveralCounts)
{
    checkHandout(QStringLiteral("Q01"), 1, 3);
    checkHandout(QStringLiteral("Q11,Q04"), 8, 100);
    // Up to the last seed there is.
    checkHandout(QStringLiteral("Q06,Q09,Q02"), 9, 4294967287u);
    // Twenty questions fill two question pages and half of a third, with the six types going round
    // three times and two over.
    checkHandout(QStringLiteral("Q12,Q07,Q03,Q10,Q05,Q08"), 20, 55);
}

TEST_F(HandoutPdf, OneQuestionGivesOneQuestionPageAndOneAnswerPage)
{
    EXPECT_EQ(make(QStringLiteral("Q03"), 1, 1, QStringLiteral("one.pdf")), 2);
    // Eight questions still fit on one question page, so more than two pages in all means that
    // their answers take more than one.
    EXPECT_EQ(make(QStringLiteral("Q03"), 8, 1, QStringLiteral("eight.pdf")) > 2, true);
}

// RANDOM with twelve questions has each type once; the same command draws the same handout, and
// so does the command printed in its footer.
TEST_F(HandoutPdf, RandomTwelveCoversEveryTypeAndRedrawsTheSame)
{
    make(QStringLiteral("RANDOM"), 12, 2026, QStringLiteral("a.pdf"));
    make(QStringLiteral("RANDOM"), 12, 2026, QStringLiteral("b.pdf"));
    make(QStringLiteral("RANDOM"), 12, 2027, QStringLiteral("c.pdf"));

    const std::vector<Word> words = pdfWords(path(QStringLiteral("a.pdf")));
    std::set<QString> types;
    int captionsSeen = 0;
    // Matches whole words such as Q07. The footer of this handout says RANDOM and names no type,
    // so the captions found are the ones beside the answers.
    for (const Word& w : words)
        if (QRegularExpression(QStringLiteral("^Q\\d\\d$")).match(w.text).hasMatch()) {
            types.insert(w.text);
            ++captionsSeen;
        }
    // Twelve captions seen and twelve different ones together mean that each type comes exactly
    // once.
    EXPECT_EQ(captionsSeen, 12);
    EXPECT_EQ(types.size(), 12u);

    auto text = [&](const QString& file) {
        // Compares the extracted text and not the files, since a PDF can also record things such
        // as the time it was made.
        return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path(file), QStringLiteral("-")}).out;
    };
    EXPECT_EQ(text(QStringLiteral("a.pdf")), text(QStringLiteral("b.pdf")));
    EXPECT_NE(text(QStringLiteral("a.pdf")), text(QStringLiteral("c.pdf")));

    // The footer's command, run as printed (only the output file added).
    std::vector<Word> footer;
    for (const Word& w : words)
        if (w.page == 0 && w.box.top() > kFooterTop)
            footer.push_back(w);
    QString printed = joined(footer, QStringLiteral(" "));
    printed.remove(QRegularExpression(QStringLiteral(" 第 \\d+ 頁，共 \\d+ 頁$")));
    // A split at single spaces is enough because no argument of this command holds a space.
    QStringList args = printed.split(QLatin1Char(' '));
    ASSERT_EQ(args.value(0), QStringLiteral("solverboard-render"));
    // The program's name goes because the test starts the renderer by its own path; the output
    // file is added so that the folder of the test takes the result.
    args.removeFirst();
    args << QStringLiteral("-o") << path(QStringLiteral("again.pdf"));
    EXPECT_EQ(run(kRender, args).code, 0);
    EXPECT_EQ(text(QStringLiteral("again.pdf")), text(QStringLiteral("a.pdf")));
}

// Text stays text in embedded fonts; nothing is a picture.
TEST_F(HandoutPdf, FontsEmbeddedAndNoImages)
{
    make(QStringLiteral("RANDOM"), 12, 5, QStringLiteral("f.pdf"));
    const Process fonts = run(QStringLiteral("pdffonts"), {path(QStringLiteral("f.pdf"))});
    ASSERT_EQ(fonts.code, 0);
    const QStringList lines = QString::fromUtf8(fonts.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2 + 3);  // header, rule, and at least the kai, serif and mono faces
    QStringList names;
    for (const QString& line : lines.mid(2)) {
        const QStringList cols = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The columns are counted from the right because the font type, such as "CID TrueType",
        // can itself hold a space. The object ID at the end is two numbers, so the fifth column
        // from the end is "emb", yes for an embedded font.
        ASSERT_GE(cols.size(), 6);
        EXPECT_EQ(cols[cols.size() - 5], QStringLiteral("yes")) << "not embedded: " << line.toStdString();
        names << cols[0];
    }
    const QString all = names.join(QLatin1Char(' '));
    // Looks for part of the name, since a font embedded as a subset carries a tag and a plus sign
    // in front of it.
    EXPECT_TRUE(all.contains(QLatin1String("LiberationSerif"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QLatin1String("UKai"))) << all.toStdString();

    const Process images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path(QStringLiteral("f.pdf"))});
    ASSERT_EQ(images.code, 0);
    // pdfimages prints two header lines before its list, so exactly two lines mean that there is
    // no image.
    EXPECT_EQ(QString::fromUtf8(images.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2)
        << images.out.toStdString();
}

// A typed equation's answer carries its 驗算, the question page never; --no-check leaves it out
// and the footer's command says so.
TEST_F(HandoutPdf, ATypedEquationsAnswerCarriesItsCheck)
{
    // Writes a handout for the same typed equation with any extra options and returns its words,
    // so the two runs differ only in --no-check and the file name. The equation has the solution x
    // = -2, where both sides are -5.
    const auto wordsOf = [&](const QString& file, const QStringList& extra) {
        QStringList args{QStringLiteral("--handout"), QStringLiteral("--equation"), QStringLiteral("3x + 1 = x - 3")};
        args << extra << QStringLiteral("-o") << path(file);
        const Process r = run(kRender, args);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return pdfWords(path(file));
    };
    const auto onPage = [](const std::vector<Word>& words, int page, const QString& text) {
        // Looks for the text within words, since the extractor may run it together with what
        // stands beside it.
        return std::count_if(words.begin(), words.end(),
                             [&](const Word& w) { return w.page == page && w.text.contains(text); });
    };
    const std::vector<Word> with = wordsOf(QStringLiteral("check.pdf"), {});
    for (const QString& word : {QStringLiteral("驗算"), QStringLiteral("左式"), QStringLiteral("右式")}) {
        // One equation makes page 0 the question page and page 1 the answer page. The words for
        // check, left side and right side must be missing from the first and present on the
        // second.
        EXPECT_EQ(onPage(with, 0, word), 0) << word.toStdString();
        EXPECT_GE(onPage(with, 1, word), 1) << word.toStdString();
    }
    const std::vector<Word> without = wordsOf(QStringLiteral("plain.pdf"), {QStringLiteral("--no-check")});
    EXPECT_EQ(onPage(without, 1, QStringLiteral("驗算")), 0);
    EXPECT_EQ(onPage(without, 1, QStringLiteral("左式")), 0);
    // The option has to appear in the footer of the answer page, or its command would draw the
    // handout with the check again.
    EXPECT_GE(onPage(without, 1, QStringLiteral("--no-check")), 1);
}
