// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the board draws, pinned: every operation of 400 random questions of each type, and of
// typed general equations, folded into one hash a type, so that a change in how the solutions are
// made can be checked to draw exactly what it drew before. Fixed metrics keep the hashes
// independent of the machine's fonts. A deliberate change to a drawing updates its hash here.

#include "FixedMetrics.h"
#include "OpText.h"
#include "TypedEquations.h"
#include "questions/EquationReader.h"
#include "questions/QuestionTable.h"
#include "worksheet/Color.h"
#include "worksheet/RandomSource.h"
#include "worksheet/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <sstream>

namespace {

using worksheet::DrawOp;

constexpr std::uint32_t kSeeds = 400;

// FNV-1a over the operations as lines: everything that reaches the pixels, the text cells'
// brush and the visible height included.
class OpsHash {
public:
    void add(const std::string& s)
    {
        for (const char c : s) {
            h_ ^= static_cast<unsigned char>(c);
            h_ *= 1099511628211ull;
        }
        h_ ^= '\n';
        h_ *= 1099511628211ull;
    }
    void add(const worksheet::RecordingCanvas& canvas)
    {
        for (const DrawOp& op : canvas.ops())
            add(testsupport::opText(op) +
                (op.kind == DrawOp::Kind::Text ? " on " + worksheet::toHex(op.brush).toStdString() : std::string()));
        add("visible " + std::to_string(canvas.visibleHeight()));
    }
    std::string hex() const
    {
        std::ostringstream s;
        s << std::hex << std::setw(16) << std::setfill('0') << h_;
        return s.str();
    }

private:
    std::uint64_t h_ = 14695981039346656037ull;
};

TEST(DrawnAsBefore, RandomQuestionsOfEveryType)
{
    // Recorded from the drawers as they were when each wrote its rows by hand.
    const char* const expected[12] = {
        "6adab3b462253ad2", "f06297346048f02c", "5a83851303b80d96", "131cb1d03016caa7",
        "337a1afc036a02f8", "2aed06ef9dfb7619", "94d8bc4c23c8d868", "729ff065efdcf4d5",
        "6186207cdc66ec0d", "e3c4d4332431fdaa", "c84af020103c482c", "567c32c1638c7cfb",
    };
    testsupport::FixedMetrics metrics;
    for (std::size_t i = 0; i < questions::questionTable().size(); ++i) {
        const questions::QuestionBinding& binding = questions::questionTable()[i];
        OpsHash hash;
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            worksheet::SeededRandom random(seed);
            worksheet::RecordingCanvas canvas(metrics);
            binding.drawValues(canvas, binding.pick(random));
            hash.add(canvas);
        }
        EXPECT_EQ(hash.hex(), expected[i]) << binding.caption;
    }
}

TEST(DrawnAsBefore, TypedGeneralEquations)
{
    testsupport::FixedMetrics metrics;
    OpsHash hash;
    for (const char* text : testsupport::kTypedGeneralEquations) {
        const questions::EquationReading r = questions::readEquation(QString::fromUtf8(text));
        ASSERT_TRUE(r.question) << text << ": " << r.refusal.toStdString();
        EXPECT_EQ(r.question->type, questions::kGeneralType) << text;
        worksheet::RecordingCanvas canvas(metrics);
        const questions::QuestionResult drawn = questions::drawQuestion(canvas, *r.question);
        hash.add(canvas);
        // A long solution's further sheets too.
        for (const auto& sheet : drawn.continued) {
            worksheet::RecordingCanvas further(metrics);
            sheet(further);
            hash.add(further);
        }
    }
    // Rows at 20 pt or more, notes and cancel digits at 14, 2-px strokes, a true minus sign; the
    // 驗算 under the answer, or on a sheet of its own where only that keeps the rows on one.
    EXPECT_EQ(hash.hex(), "d765b8cea58ae3e4");
}

}  // namespace
