// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RowArithmetic.h"

#include <cctype>

namespace testsupport {

namespace {

using R = Rational;

// Reads a row by recursive descent: equation takes two sums around one "=", a sum takes products,
// a product takes factors, and a bracketed factor goes back to sum. Each level hands back its
// value as a pair a x + b and leaves i_ behind what it read. 3(x + 1) - 2x = 6 gives x + 3 on the
// left and 6 on the right, so a = 1 and b = -3.
class RowEval {
public:
    explicit RowEval(const std::string& s) : s_(s) {}

    bool equation(Lin& out)
    {
        Lin l, r;
        if (!sum(l))
            return false;
        skip();
        if (peek() != '=')
            return false;
        ++i_;
        if (!sum(r))
            return false;
        skip();
        // Text left over after the right side fails the row, so x = 3 = 3 is no equation. Spaces
        // at the end were skipped just before.
        if (i_ != s_.size())
            return false;
        out = {l.a - r.a, l.b - r.b};
        return true;
    }

private:
    void skip()
    {
        while (i_ < s_.size() && s_[i_] == ' ')
            ++i_;
    }
    // Leaves i_ on the character it returns, so a caller may step over it with ++i_. The '\0' at
    // the end of the text matches no operator, which ends the loops above it.
    char peek()
    {
        skip();
        return i_ < s_.size() ? s_[i_] : '\0';
    }
    bool sum(Lin& out)
    {
        out = {R(0), R(0)};
        int sign = 1;
        if (peek() == '-' || peek() == '+') {
            sign = peek() == '-' ? -1 : 1;
            ++i_;
        }
        for (;;) {
            Lin t;
            if (!product(t))
                return false;
            out = {out.a + R(sign) * t.a, out.b + R(sign) * t.b};
            const char c = peek();
            if (c != '+' && c != '-')
                return true;
            sign = c == '-' ? -1 : 1;
            ++i_;
        }
    }
    static bool mul(Lin& x, const Lin& y)
    {
        // Two factors that both hold the letter would give a square, which a pair cannot carry.
        // With one of them constant the product is exact: 3 times (x + 1) is (0, 3) times (1, 1),
        // giving (3, 3).
        if (x.a.num != 0 && y.a.num != 0)
            return false;
        x = {x.a * y.b + x.b * y.a, x.b * y.b};
        return true;
    }
    bool product(Lin& out)
    {
        if (!factor(out))
            return false;
        for (;;) {
            const char c = peek();
            Lin f;
            // "×" (UTF-8 C3 97) is a times sign like "*": the rows of the twelve types write it.
            const bool timesSign = s_.compare(i_, 2, "\xC3\x97") == 0;
            if (c == '*' || timesSign) {
                i_ += timesSign ? 2 : 1;
                if (!factor(f) || !mul(out, f))
                    return false;
            } else if (c == '/') {
                ++i_;
                // A division row by a negative coefficient: -6x/-3.
                const bool negative = peek() == '-';
                if (negative)
                    ++i_;
                // Division goes left to right and takes the next factor alone, which must be a
                // constant other than zero. So 1/2x is half of x: 1, then 1/2, then times x.
                if (!factor(f) || f.a.num != 0 || f.b.num == 0)
                    return false;
                if (negative)
                    f.b = R(0) - f.b;
                out = {out.a / f.b, out.b / f.b};
            } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '(' || c == '[' || c == '{') {
                if (!factor(f) || !mul(out, f))
                    return false;
            } else {
                return true;
            }
        }
    }
    bool factor(Lin& out)
    {
        const char c = peek();
        if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t j = i_;
            while (j < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[j])) || s_[j] == '.'))
                ++j;
            const auto v = R::parseDecimal(s_.substr(i_, j - i_));
            if (!v)
                return false;
            i_ = j;
            out = {R(0), *v};
            // A mixed number, 1又1/2 (又 is UTF-8 E5 8F 88): the whole number plus its fraction.
            if (s_.compare(i_, 3, "\xE5\x8F\x88") == 0) {
                // The fraction is read here, before product can see its "/": 1又1/2 must give 1 +
                // 1/2 = 3/2.
                i_ += 3;
                Lin top, bottom;
                if (!factor(top) || peek() != '/')
                    return false;
                ++i_;
                if (!factor(bottom) || bottom.b.num == 0)
                    return false;
                out.b = out.b + top.b / bottom.b;
                return true;
            }
            if (peek() == '%') {
                ++i_;
                out.b = out.b / R(100);
            }
            return true;
        }
        if (std::isalpha(static_cast<unsigned char>(c))) {
            ++i_;
            out = {R(1), R(0)};
            return true;
        }
        if (c == '(' || c == '[' || c == '{') {
            ++i_;
            if (!sum(out))
                return false;
            if (peek() != (c == '(' ? ')' : c == '[' ? ']' : '}'))
                return false;
            ++i_;
            return true;
        }
        // A sign cannot start a factor, so 3 * -2 is refused; product reads the sign of a divisor
        // itself.
        return false;
    }
    std::string s_;
    std::size_t i_ = 0;
};

}  // namespace

bool readRow(const std::string& row, Lin& out)
{
    return RowEval(row).equation(out);
}

bool sameSolutions(const Lin& p, const Lin& q)
{
    // Without a letter the row is true for every x when b is 0 and for none otherwise, so two such
    // rows agree when both are of the same sort. It also keeps the division below from a zero a.
    if (p.a.num == 0 || q.a.num == 0)
        return p.a.num == 0 && q.a.num == 0 && (p.b.num == 0) == (q.b.num == 0);
    return R(0) - p.b / p.a == R(0) - q.b / q.a;
}

std::string unteacherlyWriting(const std::string& row, const std::string& typedRow)
{
    // A 1 of its own (not the end of 21, 0.1 or 3/1) right before the letter.
    const auto oneBeforeLetter = [](const std::string& s) {
        const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
        for (std::size_t i = 1; i < s.size(); ++i)
            if (std::isalpha(static_cast<unsigned char>(s[i])) && s[i - 1] == '1' &&
                (i < 2 || (!digit(s[i - 2]) && s[i - 2] != '.' && s[i - 2] != '/')))
                return true;
        return false;
    };
    // Where the question itself writes 1x, the rows that copy its terms may too.
    if (oneBeforeLetter(row) && !oneBeforeLetter(typedRow))
        return "the coefficient 1 written in " + row;
    // Kinds of bracket are compared, not how many there are: a question with one "(" allows any
    // number of "(" in its rows, but a "[" is reported.
    for (const char bracket : {'(', '[', '{'})
        if (row.find(bracket) != std::string::npos && typedRow.find(bracket) == std::string::npos)
            return std::string("a bracket ") + bracket + " the question does not have, in " + row;
    return std::string();
}

}  // namespace testsupport
