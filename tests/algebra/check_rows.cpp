// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Rows for comparing the row check built natively with the one built to WebAssembly.
//   check_rows generate COUNT SEED   questions with right, skipped, wrong and slipped rows, one
//                                    "question<TAB>previous<TAB>typed" a line
//   check_rows check                 each such line of stdin checked, its JSON a line

#include "questions/algebra/Check.h"
#include "questions/algebra/Reader.h"
#include "questions/algebra/Written.h"

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

using namespace questions;

namespace {

// Builds random equations, derives rows from each one's solution plan, and prints tab-separated
// cases that the other mode reads back and checks. One random engine runs through the whole
// generating pass, so each draw shifts all later ones. Results of checking come out one a line in
// input order, which lets two builds' outputs be compared line by line.
std::string signedNumber(int n) { return (n < 0 ? " - " : " + ") + std::to_string(n < 0 ? -n : n); }

std::string question(std::mt19937& random)
{
    std::uniform_int_distribution<int> small(1, 9);
    std::uniform_int_distribution<int> any(-12, 12);
    // Redraws on 0, so a term is never written as " + 0"; the right-hand constants that call any()
    // directly may still be 0.
    const auto nonzero = [&] {
        int n = 0;
        while (n == 0)
            n = any(random);
        return n;
    };
    switch (random() % 6) {
    // The + 1 makes the coefficient 2 to 10, so "1x" can't open the row. x may still cancel, as in
    // "3x + 1 = 3x - 2".
    case 0: return std::to_string(small(random) + 1) + "x" + signedNumber(nonzero()) + " = " + std::to_string(small(random)) + "x" + signedNumber(nonzero());
    case 1: return std::to_string(small(random)) + "(x" + signedNumber(nonzero()) + ") - " + std::to_string(small(random)) + "(x" + signedNumber(nonzero()) + ") = " + std::to_string(any(random));
    case 2: return "x/" + std::to_string(small(random) + 1) + signedNumber(nonzero()) + " = x/" + std::to_string(small(random) + 1);
    case 3: return "(x" + signedNumber(nonzero()) + ")/" + std::to_string(small(random) + 1) + " - 1 = x/" + std::to_string(small(random) + 1);
    case 4: return "0." + std::to_string(small(random)) + "x" + signedNumber(nonzero()) + " = " + std::to_string(small(random)) + ".5";
    default: return std::to_string(small(random)) + "x - (" + std::to_string(small(random)) + "x" + signedNumber(nonzero()) + ") = " + std::to_string(any(random));
    }
}

// A row with one number changed or one sign turned, as a slip of the hand makes it.
std::string slipped(const std::string& row, std::mt19937& random)
{
    std::string out = row;
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < out.size(); ++i)
        if ((out[i] >= '1' && out[i] <= '8') || out[i] == '+' || out[i] == '-')
            places.push_back(i);
    // Without this, the modulo below would divide by zero.
    if (places.empty())
        return out;
    const std::size_t i = places[random() % places.size()];
    // One character replaces another, so the length stays: place 3 of "2x + 3 = 7" gives "2x - 3 =
    // 7", place 9 gives "2x + 3 = 8".
    out[i] = out[i] == '+' ? '-' : out[i] == '-' ? '+' : static_cast<char>(out[i] + 1);
    return out;
}

int generate(int count, unsigned seed)
{
    std::mt19937 random(seed);
    const RowError errors[] = {RowError::MoveSign, RowError::BracketSign, RowError::DenominatorTerm,
                               RowError::OneSide, RowError::CollectSlip};
    int lines = 0;
    // The count is tested only between questions, so the last one is finished and the output may
    // run past COUNT.
    while (lines < count) {
        const std::string q = question(random);
        const Reading r = readText(q);
        const std::shared_ptr<const LinearPlan> plan = planOfText(q);
        // A question without a type or a plan prints nothing and isn't counted; another is drawn.
        if (r.type == 0 || !plan)
            continue;
        const std::string v = letterText(plan->letter);
        std::vector<std::string> rows{equationText(plan->typed, v)};
        for (const PlanStep& s : plan->steps)
            rows.push_back(equationText(s.after, v));
        const auto line = [&](const std::string& previous, const std::string& typed) {
            std::cout << q << '\t' << previous << '\t' << typed << '\n';
            ++lines;
        };
        // Three rows give six lines. At the last pair the next row is also the final one, so the
        // right and the skipped line are the same. Writing i + 1 < size avoids unsigned
        // wraparound.
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            line(rows[i], rows[i + 1]);
            line(rows[i], rows.back());
            line(rows[i], slipped(rows[i + 1], random));
        }
        for (const RowError e : errors) {
            const ErroneousSolution s = erroneousSolution(q, e);
            // wrongRow indexes the rows, and the row before it is the previous one, so 0 has no
            // pair to print.
            if (s.wrongRow > 0)
                line(s.rows[s.wrongRow - 1], s.rows[s.wrongRow]);
        }
    }
    return 0;
}

int check()
{
    std::string text;
    while (std::getline(std::cin, text)) {
        const std::size_t a = text.find('\t');
        // Each line needs both tabs: for "q<TAB>p<TAB>t", a is 1 and b is 3, so the middle field
        // starts at 2 with length 1. Further tabs stay in the typed row.
        const std::size_t b = text.find('\t', a + 1);
        std::cout << checkJson(text.substr(0, a), text.substr(a + 1, b - a - 1), text.substr(b + 1)) << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    // atoi turns a COUNT that isn't a number into 0, which prints no lines and still returns 0.
    if (mode == "generate" && argc == 4)
        return generate(std::atoi(argv[2]), static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)));
    if (mode == "check")
        return check();
    std::cerr << "usage: check_rows generate COUNT SEED | check_rows check\n";
    return 2;
}
