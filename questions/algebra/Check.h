// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A student's row checked against the question: accepted when it is an equation in the question's
// letter with the question's solutions, named by the moves it made from the row before; refused
// otherwise, with the common error that explains it where one does. The answer row is the letter
// alone on the left and the answer in lowest terms on the right, or the closing sentence of an
// equation without one answer. The practice page asks the core built to WebAssembly; the window
// and the tests ask it natively, so there is one judge of a row.

#include "questions/algebra/Plan.h"

#include <string>
#include <vector>

namespace questions {

// Why a row is refused.
enum class RowError {
    None,
    Unread,           // the reader refuses the row: its own sentence
    OtherLetter,      // an equation in another letter
    Unchanged,        // the row before written again
    MoveSign,         // a term moved to the other side without changing its sign
    KeepSign,         // a term that stayed on its side written with its sign changed
    BracketSign,      // a minus before a bracket applied to the bracket's first term only
    DenominatorTerm,  // a term left unmultiplied when clearing denominators
    OneSide,          // one side divided by the coefficient, the other not
    CollectSlip,      // an arithmetic slip in collecting like terms
    NotLowest,        // the right solution, but not written as the letter = the lowest terms
    WrongClosing,     // 無解 or every number said of an equation that is not so
    NoSolution,       // a question without solutions, a row with some, no common error
    Other,            // different solutions, no common error explains them
};

// The key a page or a test names the error by ("move-sign") and its sentence, %1 and %2 filled
// by checkRow.
struct CommonError {
    RowError error;
    const char* key;
    const char* sentence;
};
const CommonError& commonError(RowError error);

struct RowCheck {
    bool accepted = false;
    std::vector<std::string> steps;  // accepted: the moves' names in the textbook's order
    bool answer = false;             // accepted and the last row: x = 3/2, or the closing sentence
    RowError error = RowError::None;
    std::string sentence;            // refused: why
    int faultStart = -1;             // Unread: where the reader points, in UTF-16 units
    int faultLength = 0;
};

// `question` and `previous` are rows the core wrote or accepted; `typed` is the student's row.
RowCheck checkRow(const std::string& question, const std::string& previous, const std::string& typed);

// The same as JSON for a page:
//   {"accepted":true,"steps":["移項"],"answer":false}
//   {"accepted":false,"error":"move-sign","sentence":"…","faultStart":-1,"faultLength":0}
std::string checkJson(const std::string& question, const std::string& previous, const std::string& typed);

// A worked solution with one wrong row made by `error`: the rows (question first), the wrong row's
// index, and the rows after it worked on from the wrong row as a student would. Empty rows where
// the question's solution has no step that error can be made in.
struct ErroneousSolution {
    std::vector<std::string> rows;
    int wrongRow = -1;
};
ErroneousSolution erroneousSolution(const std::string& question, RowError error);
// The errors erroneousSolution makes a wrong row with.
inline constexpr RowError kMadeErrors[] = {RowError::MoveSign, RowError::BracketSign, RowError::DenominatorTerm,
                                           RowError::OneSide, RowError::CollectSlip};

// The next row of the worked solution from `previous` with its move's name and note, for a hint:
//   {"row":"3x - 2x = 9 - 5","step":"移項","note":"移項"}, or {"done":true} after the answer row.
std::string nextStepJson(const std::string& previous);

// The value of each side of the question with its answer put in, as the board's 驗算 writes them
// ("7", "3/2", "2.6"); empty when the question has no one answer.
struct SideValues {
    std::string left;
    std::string right;
};
SideValues sideValues(const std::string& question);

// 驗算 as the student writes it: 1 when `typed` is the value of the question's left side (`side`
// 0) or right side (1) with its answer put in, 0 when it is another number, -1 when it is not a
// number the reader takes.
int sideValueCheck(const std::string& question, int side, const std::string& typed);

}  // namespace questions

extern "C" {
// checkJson for C callers: the text returned stays valid until the next call.
const char* solverboard_check(const char* question, const char* previous, const char* typed);
// sideValueCheck for C callers.
int solverboard_side_value(const char* question, int side, const char* typed);
// nextStepJson for C callers, likewise.
const char* solverboard_next(const char* previous);
}
