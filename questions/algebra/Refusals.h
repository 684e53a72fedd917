// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every sentence the reader refuses an equation with, in one table. A sentence names what it
// points at with %1, %2: the typed text at fault, a position, a limit.

#include <cstddef>
#include <initializer_list>
#include <string>

namespace questions {

enum class Fault {
    // Characters and numbers
    DirectionMark,
    ControlCharacter,
    ForeignCharacter,
    ForeignCharacterUnseen,
    NumberTooBig,
    NumberTooLong,
    NotANumber,
    BeyondThirdPlace,
    CapitalLetter,
    LetterL,
    LetterO,
    Power,
    // The equation's frame and its terms
    NoEquals,
    TwoEquals,
    SignAlone,
    TermMissing,
    FactorMissing,
    Unfinished,
    UnopenedClose,
    Unreadable,
    FractionInFraction,
    MissingOperator,
    LetterTimesLetter,
    LetterInDenominator,
    DenominatorNotWhole,
    DenominatorZero,
    DenominatorTooBig,
    TypedNumberTooBig,
    PercentAfterNumber,
    UnclosedOpen,
    BracketsMismatch,
    TwoLetters,
    NoLetter,
    MixedNumberForm,
    SpacedMixedNumber,
    // The whole equation and its solution
    TooLong,
    Empty,
    NumbersTooBig,
    SolutionNumbersTooBig,
    SolutionRowsTooLong,
    // Decided by the sheet's layout, which the reader's side asks: nothing in the core says it.
    SolutionTooWideToRead,
};

// The sentence of `fault` with its %1, %2, ... filled from `args` in order.
std::string sentence(Fault fault, std::initializer_list<std::string> args = {});

// `text` with its %1, %2, ... filled from `args` in order, in one pass (a filled-in text is never
// read for %n again); a %n with no argument stays as it is. The refusals, the steps' notes and the
// row checker's sentences are all filled so.
std::string filledText(const std::string& text, std::initializer_list<std::string> args);

// Whether `rows` holds one row for each value of an enum up to `last`, in its order, so that a
// value's row is at its index: the tables of sentences and notes are looked up so.
template <typename Row, std::size_t N, typename Enum>
constexpr bool oneRowEachInOrder(const Row (&rows)[N], Enum Row::*key, Enum last)
{
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].*key) != i)
            return false;
    return N == static_cast<std::size_t>(last) + 1;
}

}  // namespace questions
