// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/algebra/Refusals.h"

#include <vector>

namespace questions {

namespace {

// Turns a fault into the sentence the user sees. The fault's numeric value is the index of its row
// in a constant table, and the text found there is a template whose %1, %2 and so on are replaced
// by the caller's arguments. The order of the table is checked while compiling, which is what lets
// the lookup do without a search. The filling step works on any template, so texts kept outside
// this table can go through it too.
struct Row {
    Fault fault;
    const char* text;
};

// In the order of Fault.
constexpr Row kSentences[] = {
    {Fault::DirectionMark, "第 %1 個字是看不見的文字方向記號，請把它刪掉。"},
    {Fault::ControlCharacter, "第 %1 個字是看不見的控制字元，請把它刪掉。"},
    {Fault::ForeignCharacter, "第 %1 個字「%2」不能用在方程式裡。"},
    {Fault::ForeignCharacterUnseen, "第 %1 個字不能用在方程式裡。"},
    {Fault::NumberTooBig, "數字「%1」太大了，黑板上寫不下。"},
    {Fault::NumberTooLong, "數字「%1」太長了，黑板上寫不下。"},
    {Fault::NotANumber, "「%1」不是一個數：小數點的前後都要有數字。"},
    {Fault::BeyondThirdPlace, "「%1」超過三位小數；方程式裡的小數最多三位。"},
    {Fault::CapitalLetter, "請用小寫字母「%1」當未知數。"},
    {Fault::LetterL, "字母 l 在黑板上看起來像數字 1，請換一個字母，例如 x。"},
    {Fault::LetterO, "字母 o 在黑板上看起來像數字 0，請換一個字母，例如 x。"},
    {Fault::Power, "次方「%1」不能用在一元一次方程式裡。"},
    {Fault::NoEquals, "方程式要有一個等號「=」，例如 3/4 x = 12。"},
    {Fault::TwoEquals, "方程式只能有一個等號。"},
    {Fault::SignAlone, "「%1」前面少了一個數或字母。"},
    {Fault::TermMissing, "「%1」後面少了一項。"},
    {Fault::FactorMissing, "「%1」後面少了一個數或字母。"},
    {Fault::Unfinished, "方程式還沒寫完。"},
    {Fault::UnopenedClose, "這個右括號沒有對應的左括號。"},
    {Fault::Unreadable, "「%1」放在這裡讀不懂。"},
    {Fault::FractionInFraction, "分數裡不能再有分數。"},
    {Fault::MissingOperator, "「%1」的前面要寫運算符號，例如 × 或 +。"},
    {Fault::LetterTimesLetter, "這一項是未知數乘以未知數，不是一次方程式。"},
    {Fault::LetterInDenominator, "未知數不能寫在分母裡。"},
    {Fault::DenominatorNotWhole, "分母「%1」要寫成一個整數或小數，例如 x/4、x/0.5。"},
    {Fault::DenominatorZero, "分母不能是 0。"},
    {Fault::DenominatorTooBig, "分母「%1」太大了；分母最大是 %2。"},
    {Fault::TypedNumberTooBig, "數字「%1」太大了；方程式裡的數最多八位整數。"},
    {Fault::PercentAfterNumber, "百分號「%」只能寫在數字後面。"},
    {Fault::UnclosedOpen, "這個左括號沒有對應的右括號。"},
    {Fault::BracketsMismatch, "這個右括號「%1」和左括號「%2」不成對。"},
    {Fault::TwoLetters, "方程式裡有兩個不同的字母 %1 和 %2；只能有一個未知數。"},
    {Fault::NoLetter, "方程式裡沒有未知數；請用一個字母，例如 3/4 x = 12。"},
    {Fault::MixedNumberForm, "帶分數「%1」要寫成整數又真分數，例如 1又1/2。"},
    {Fault::SpacedMixedNumber, "「%1」請寫成帶分數 %2 或假分數 %3。"},
    {Fault::TooLong, "算式太長了；一個方程式最多 %1 個字。"},
    {Fault::Empty, "請輸入一個方程式，例如 3/4 x = 12。"},
    {Fault::NumbersTooBig, "方程式裡的數太大了，黑板上寫不下。"},
    {Fault::SolutionNumbersTooBig, "解題過程中的數太大了，黑板上寫不下；請換小一點的數。"},
    {Fault::SolutionRowsTooLong, "解題過程中的算式太長了，黑板上寫不下；請換一個短一點的方程式。"},
    {Fault::SolutionTooWideToRead, "解題過程中的算式有一段太寬了，用教室後排看得清楚的字級，黑板上寫不下；請換一個短一點的方程式。"},
};

// sentence() indexes the table by the fault's value, so a row out of place would give the wrong
// text. A fault appended to the enum has to be named here in place of the present last one, since
// the row count is compared with this value plus one.
static_assert(oneRowEachInOrder(kSentences, &Row::fault, Fault::SolutionTooWideToRead),
              "one sentence for each fault, in the order of Fault");

}  // namespace

std::string filledText(const std::string& text, std::initializer_list<std::string> args)
{
    const std::vector<std::string> filled(args);
    std::string out;
    // One pass, so that a filled-in text is never read for %n again.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Going byte by byte suits UTF-8, where no byte of a multi-byte character equals '%' or a
        // digit. A '%' with no digit from 1 to 9 after it, as in the sentence for
        // PercentAfterNumber, is copied as it stands. So is %2 when only one argument came: its
        // index 1 is not below the size 1.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
            static_cast<std::size_t>(text[i + 1] - '1') < filled.size()) {
            out += filled[static_cast<std::size_t>(text[i + 1] - '1')];
            // Steps onto the digit; the loop's own increment then passes it, so it is not copied.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string sentence(Fault fault, std::initializer_list<std::string> args)
{
    return filledText(kSentences[static_cast<std::size_t>(fault)].text, args);
}

}  // namespace questions
