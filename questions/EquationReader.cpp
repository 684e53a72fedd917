// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/EquationReader.h"

#include "questions/DecimalText.h"
#include "questions/LinearExpression.h"
#include "questions/LinearPlan.h"
#include "worksheet/NumberFormat.h"
#include "worksheet/Worksheet.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <vector>

namespace questions {

namespace {

// ---------------------------------------------------------------------------------------------
// The accepted ranges. They come from the layouts, not from the random draws: every value in
// them keeps each row and note of its type true and every mark on the sheet and readable (the
// readable-marks tests sweep their edges with the real fonts).

constexpr long long kMaxPercent = 999;        // Q01 to Q03: 1% to 999%, not 100%
constexpr long long kMaxDecimalCoefficient = 9999;  // Q04, Q05: 0.01 to 99.99 (hundredths), not 1
constexpr long long kMaxDecimalConstant = 9999;     // Q02 to Q05: 0.01 to 99.99 (hundredths)
constexpr long long kMaxDecimalAnswer = 999;   // Q01 to Q05: a whole answer from -999 to 999
constexpr long long kMaxDecimalSide = 99999;   // Q01 to Q05: right sides within -999.99..999.99 (hundredths)
constexpr long long kMaxFractionTerm = 99;     // numerators 1..99, denominators 2..99, divisors 2..99
constexpr long long kMaxWhole = 999;           // constants n, n1, c and the right side n2
constexpr long long kMaxFractionSide = 9999;   // Q06 to Q12: right sides and answers within -9999..9999

// The longest number read: beyond it no value is in range and products could overflow.
constexpr int kMaxDigits = 9;

// ---------------------------------------------------------------------------------------------
// Characters

// What the input method may give for a character, as the ASCII the reader works with; 0 for a
// character that has no place in an equation.
char normalized(char16_t u)
{
    if (u >= 0xFF01 && u <= 0xFF5E)  // full-width forms of the ASCII characters
        u = static_cast<char16_t>(u - 0xFEE0);
    switch (u) {
    case 0x3000: return ' ';  // the ideographic space
    case 0x00D7:              // ×
    case 0x00B7:              // ·
    case 0x22C5:              // ⋅
    case 0x2219:              // ∙
        return '*';
    case 0x00F7:  // ÷
    case 0x2215:  // ∕
        return '/';
    case 0x2212:  // the minus sign
    case 0x2010:  // hyphen
    case 0x2011:  // non-breaking hyphen
    case 0x2012:  // figure dash
    case 0x2013:  // en dash
    case 0xFE63:  // small hyphen-minus
        return '-';
    case 0xFE62: return '+';  // small plus sign
    case 0x00B2:  // ²
    case 0x00B3:  // ³
        return '^';
    default: break;
    }
    if (u >= 'a' && u <= 'z')
        return static_cast<char>(u);
    if (u >= 'A' && u <= 'Z')
        return static_cast<char>(u);
    if (u >= '0' && u <= '9')
        return static_cast<char>(u);
    switch (u) {
    case ' ': case '+': case '-': case '*': case '/': case '(': case ')': case '[': case ']': case '%': case '=': case '.':
    case '^':
        return static_cast<char>(u);
    default:
        return 0;
    }
}

bool isDirectionMark(char16_t u)
{
    return u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

bool isControl(char16_t u) { return u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0x2028 || u == 0x2029; }

// ---------------------------------------------------------------------------------------------
// Tokens

struct Token {
    enum Kind { Number, Letter, Plus, Minus, Times, Divide, Open, Close, Percent, Equals, End };
    Kind kind = End;
    int pos = 0;  // in the typed text
    int len = 0;
    long long hundredths = 0;  // Number: its value, to the second place
    bool whole = true;         // Number: no decimal part
    bool square = false;       // Open, Close: [ ] rather than ( )
    bool thirdPlace = false;   // Number: a digit other than 0 in the third decimal place
    Rational value;            // Number: its exact value
    int places = 0;            // Number: the decimal places as typed
    char letter = 0;           // Letter
};

// A refusal on its way out, pointing at part of the text.
struct Refusal {
    QString sentence;
    int pos = -1;
    int len = 0;
};

bool tokenize(const QString& text, std::vector<Token>& tokens, Refusal& refusal)
{
    std::vector<char> c(static_cast<std::size_t>(text.size()));
    for (int i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (isDirectionMark(u)) {
            refusal = {QStringLiteral("第 %1 個字是看不見的文字方向記號，請把它刪掉。").arg(i + 1), i, 1};
            return false;
        }
        if (isControl(u)) {
            refusal = {QStringLiteral("第 %1 個字是看不見的控制字元，請把它刪掉。").arg(i + 1), i, 1};
            return false;
        }
        const char ch = normalized(u);
        if (ch == 0) {
            const bool surrogate = text.at(i).isSurrogate();
            const QString shown = surrogate ? QString() : QString(text.at(i));
            refusal = {surrogate ? QStringLiteral("第 %1 個字不能用在方程裡。").arg(i + 1)
                                 : QStringLiteral("第 %1 個字「%2」不能用在方程裡。").arg(i + 1).arg(shown),
                       i, surrogate && i + 1 < text.size() ? 2 : 1};
            return false;
        }
        c[static_cast<std::size_t>(i)] = ch;
    }

    const int n = static_cast<int>(c.size());
    for (int i = 0; i < n;) {
        const char ch = c[static_cast<std::size_t>(i)];
        if (ch == ' ') {
            ++i;
            continue;
        }
        Token t;
        t.pos = i;
        t.len = 1;
        if ((ch >= '0' && ch <= '9') || ch == '.') {
            int j = i;
            long long intPart = 0;
            int intDigits = 0;
            while (j < n && c[static_cast<std::size_t>(j)] >= '0' && c[static_cast<std::size_t>(j)] <= '9') {
                if (intDigits > 0 || c[static_cast<std::size_t>(j)] != '0')
                    ++intDigits;
                if (intDigits > kMaxDigits) {
                    while (j < n && ((c[static_cast<std::size_t>(j)] >= '0' && c[static_cast<std::size_t>(j)] <= '9') ||
                                     c[static_cast<std::size_t>(j)] == '.'))
                        ++j;
                    refusal = {QStringLiteral("數字「%1」太大了，黑板上寫不下。").arg(text.mid(i, j - i)), i, j - i};
                    return false;
                }
                intPart = intPart * 10 + (c[static_cast<std::size_t>(j)] - '0');
                ++j;
            }
            long long cents = 0;
            int thousandth = 0;
            bool whole = true;
            if (j < n && c[static_cast<std::size_t>(j)] == '.') {
                const int dot = j;
                ++j;
                int places = 0;
                bool beyond = false;  // a digit other than 0 after the third place
                while (j < n && c[static_cast<std::size_t>(j)] >= '0' && c[static_cast<std::size_t>(j)] <= '9') {
                    const int d = c[static_cast<std::size_t>(j)] - '0';
                    if (places == 0)
                        cents += 10 * d;
                    else if (places == 1)
                        cents += d;
                    else if (places == 2)
                        thousandth = d;
                    else if (d != 0)
                        beyond = true;
                    ++places;
                    ++j;
                    if (places > kMaxDigits) {
                        refusal = {QStringLiteral("數字「%1」太長了，黑板上寫不下。").arg(text.mid(i, j - i)), i, j - i};
                        return false;
                    }
                }
                if (places == 0 || dot == i) {
                    refusal = {QStringLiteral("「%1」不是一個數：小數點的前後都要有數字。").arg(text.mid(i, j - i)), i,
                               j - i};
                    return false;
                }
                if (beyond) {
                    refusal = {QStringLiteral("「%1」超過三位小數；方程裡的小數最多三位。").arg(text.mid(i, j - i)), i,
                               j - i};
                    return false;
                }
                whole = cents == 0 && thousandth == 0;
                t.thirdPlace = thousandth != 0;
                t.places = std::min(places, 3);
            }
            t.kind = Token::Number;
            t.len = j - i;
            t.hundredths = intPart * 100 + cents;
            t.value = Rational(intPart * 1000 + cents * 10 + thousandth, 1000);
            t.whole = whole;
            tokens.push_back(t);
            i = j;
            continue;
        }
        if (ch >= 'A' && ch <= 'Z') {
            refusal = {QStringLiteral("請用小寫字母「%1」當未知數。").arg(QChar(ch - 'A' + 'a')), i, 1};
            return false;
        }
        if (ch >= 'a' && ch <= 'z') {
            if (ch == 'l') {
                refusal = {QStringLiteral("字母 l 在黑板上看起來像數字 1，請換一個字母，例如 x。"), i, 1};
                return false;
            }
            if (ch == 'o') {
                refusal = {QStringLiteral("字母 o 在黑板上看起來像數字 0，請換一個字母，例如 x。"), i, 1};
                return false;
            }
            t.kind = Token::Letter;
            t.letter = ch;
            tokens.push_back(t);
            ++i;
            continue;
        }
        if (ch == '^') {
            refusal = {QStringLiteral("次方「%1」不能用在一元一次方程裡。").arg(text.at(i)), i, 1};
            return false;
        }
        switch (ch) {
        case '[': t.kind = Token::Open; t.square = true; break;
        case ']': t.kind = Token::Close; t.square = true; break;
        case '+': t.kind = Token::Plus; break;
        case '-': t.kind = Token::Minus; break;
        case '*': t.kind = Token::Times; break;
        case '/': t.kind = Token::Divide; break;
        case '(': t.kind = Token::Open; break;
        case ')': t.kind = Token::Close; break;
        case '%': t.kind = Token::Percent; break;
        default: t.kind = Token::Equals; break;
        }
        tokens.push_back(t);
        ++i;
    }
    Token end;
    end.kind = Token::End;
    end.pos = n;
    tokens.push_back(end);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Sides: a sum of terms, each a product of factors, some of them divisors.

// A bracket holding the letter and a whole constant: (x + 3), (x - 3).
struct Bracket {
    int sign = +1;
    long long n = 0;  // hundredths
    bool whole = true;
    int nPos = 0, nLen = 0;
};

struct Factor {
    enum Kind { Number, Letter, Bracket };
    Kind kind = Number;
    bool divisor = false;  // after "/"
    bool percent = false;  // Number: followed by %
    long long hundredths = 0;
    bool whole = true;
    int pos = 0, len = 0;
    questions::Bracket bracket;
};

struct Term {
    int sign = +1;
    int pos = 0, len = 0;
    int signPos = -1;  // the sign's position when one was typed
    std::vector<Factor> factors;

    int count(Factor::Kind kind, bool divisor) const
    {
        int n = 0;
        for (const Factor& f : factors)
            if (f.kind == kind && f.divisor == divisor)
                ++n;
        return n;
    }
    const Factor* first(Factor::Kind kind, bool divisor) const
    {
        for (const Factor& f : factors)
            if (f.kind == kind && f.divisor == divisor)
                return &f;
        return nullptr;
    }
};

using Side = std::vector<Term>;

// What both readers share: a walk over the tokens, the equation's frame (a side, one "=", a
// side, the end) and the refusal of a token where it makes no sense.
class TokenWalk {
protected:
    TokenWalk(const std::vector<Token>& tokens, const QString& text) : t_(tokens), text_(text) {}

    // `readSide(left, refusal)` reads the left side, then (with left false) the right.
    template <typename ReadSide>
    bool sides(ReadSide readSide, Refusal& refusal)
    {
        if (!readSide(true, refusal))
            return false;
        if (peek().kind != Token::Equals) {
            refusal = peek().kind == Token::End
                          ? Refusal{QStringLiteral("方程要有一個等號「=」，例如 3/4 x = 12。"), -1, 0}
                          : unexpected();
            return false;
        }
        ++i_;
        if (!readSide(false, refusal))
            return false;
        if (peek().kind == Token::Equals) {
            refusal = {QStringLiteral("方程只能有一個等號。"), peek().pos, 1};
            return false;
        }
        if (peek().kind != Token::End) {
            refusal = unexpected();
            return false;
        }
        return true;
    }

    const Token& peek() const { return t_[i_]; }

    static bool startsFactor(const Token& t)
    {
        return t.kind == Token::Number || t.kind == Token::Letter || t.kind == Token::Open;
    }

    // Where a number or the letter should stand and does not: a sign there lacks what it joins.
    Refusal noFactor() const
    {
        if (peek().kind == Token::Plus || peek().kind == Token::Minus)
            return {QStringLiteral("「%1」前面少了一個數或字母。").arg(text_.mid(peek().pos, 1)), peek().pos, 1};
        return unexpected();
    }

    Refusal unexpected() const
    {
        const Token& t = peek();
        if (t.kind == Token::End)
            return {QStringLiteral("方程還沒寫完。"), -1, 0};
        if (t.kind == Token::Close)
            return {QStringLiteral("這個右括號沒有對應的左括號。"), t.pos, 1};
        return {QStringLiteral("「%1」放在這裡讀不懂。").arg(text_.mid(t.pos, t.len)), t.pos, t.len};
    }

    const std::vector<Token>& t_;
    const QString& text_;
    std::size_t i_ = 0;
};

class Parser : TokenWalk {
public:
    Parser(const std::vector<Token>& tokens, const QString& text) : TokenWalk(tokens, text) {}

    bool equation(Side& left, Side& right, Refusal& refusal)
    {
        return sides([&](bool isLeft, Refusal& r) { return isLeft ? side(left, 0, r) : side(right, 0, r); }, refusal);
    }

private:
    // depth: 0 on a side of the equation, 1 inside a bracket.
    bool side(Side& out, int depth, Refusal& refusal)
    {
        int sign = +1;
        int signPos = -1;
        if (peek().kind == Token::Plus || peek().kind == Token::Minus) {
            sign = peek().kind == Token::Minus ? -1 : +1;
            signPos = peek().pos;
            ++i_;
        }
        for (;;) {
            Term term;
            term.sign = sign;
            term.signPos = signPos;
            term.pos = peek().pos;
            if (!product(term, depth, refusal))
                return false;
            const Token& last = t_[i_ - 1];
            term.len = last.pos + last.len - term.pos;
            out.push_back(term);
            if (peek().kind != Token::Plus && peek().kind != Token::Minus)
                return true;
            sign = peek().kind == Token::Minus ? -1 : +1;
            signPos = peek().pos;
            ++i_;
        }
    }

    bool product(Term& term, int depth, Refusal& refusal)
    {
        bool divisor = false;
        for (;;) {
            if (!startsFactor(peek())) {
                refusal = noFactor();
                return false;
            }
            if (!factor(term, divisor, depth, refusal))
                return false;
            if (peek().kind == Token::Times || peek().kind == Token::Divide) {
                divisor = peek().kind == Token::Divide;
                ++i_;
                continue;
            }
            if (startsFactor(peek())) {  // an implicit product: 0.3x, 3/4(x - 2), 30% x
                divisor = false;
                continue;
            }
            return true;
        }
    }

    bool factor(Term& term, bool divisor, int depth, Refusal& refusal)
    {
        const Token& t = peek();
        Factor f;
        f.divisor = divisor;
        f.pos = t.pos;
        f.len = t.len;
        if (t.kind == Token::Number) {
            ++i_;
            f.kind = Factor::Number;
            f.hundredths = t.hundredths;
            f.whole = t.whole;
            if (peek().kind == Token::Percent) {
                f.percent = true;
                f.len = peek().pos + 1 - f.pos;
                ++i_;
            }
            term.factors.push_back(f);
            return true;
        }
        if (t.kind == Token::Letter) {
            ++i_;
            f.kind = Factor::Letter;
            if (peek().kind == Token::Percent) {
                refusal = {QStringLiteral("百分號「%」只能寫在數字後面。"), peek().pos, 1};
                return false;
            }
            term.factors.push_back(f);
            return true;
        }
        // A bracket.
        if (depth > 0) {
            refusal = {QStringLiteral("括號裡不能再有括號。"), t.pos, 1};
            return false;
        }
        const int open = t.pos;
        ++i_;
        Side inside;
        if (!side(inside, depth + 1, refusal))
            return false;
        if (peek().kind != Token::Close) {
            refusal = {QStringLiteral("這個左括號沒有對應的右括號。"), open, 1};
            return false;
        }
        const int close = peek().pos;
        ++i_;
        if (peek().kind == Token::Percent) {
            refusal = {QStringLiteral("百分號「%」只能寫在數字後面。"), peek().pos, 1};
            return false;
        }
        f.len = close + 1 - open;
        // A bracketed coefficient, (3/4): its numbers join the product as they stand.
        if (inside.size() == 1 && inside[0].sign > 0 && inside[0].signPos < 0 &&
            inside[0].count(Factor::Letter, false) + inside[0].count(Factor::Letter, true) == 0) {
            for (Factor g : inside[0].factors) {
                if (g.percent) {
                    refusal = {QStringLiteral("百分數不必加括號，請直接寫成「%1」。").arg(text_.mid(g.pos, g.len)), g.pos,
                               g.len};
                    return false;
                }
                if (divisor && !g.divisor) {
                    g.divisor = true;
                } else if (divisor) {
                    refusal = {QStringLiteral("分數裡不能再有分數。"), open, f.len};
                    return false;
                }
                term.factors.push_back(g);
            }
            return true;
        }
        // The letter and a constant: (x + 3), (x - 3).
        if (inside.size() == 2 && inside[0].sign > 0 && inside[0].signPos < 0 && inside[0].factors.size() == 1 &&
            inside[0].factors[0].kind == Factor::Letter && inside[1].factors.size() == 1 &&
            inside[1].factors[0].kind == Factor::Number && !inside[1].factors[0].percent) {
            f.kind = Factor::Bracket;
            f.bracket.sign = inside[1].sign;
            f.bracket.n = inside[1].factors[0].hundredths;
            f.bracket.whole = inside[1].factors[0].whole;
            f.bracket.nPos = inside[1].factors[0].pos;
            f.bracket.nLen = inside[1].factors[0].len;
            term.factors.push_back(f);
            return true;
        }
        refusal = {QStringLiteral("括號裡要寫成字母加或減一個數，例如 (x + 3)。"), open, f.len};
        return false;
    }

};

// ---------------------------------------------------------------------------------------------
// Any linear equation: the sides as written, a tree of sums, products, fractions and brackets.

// The largest number typed (its whole part), and the largest denominator.
// The rows of a worked solution read back, so the reader takes what a row may write: whole
// numbers of up to eight digits and denominators up to 9999 (a typed denominator is rarely more
// than 99, an answer's may be).
constexpr long long kMaxTypedWhole = 99999999;
constexpr long long kMaxDenominator = 9999;
constexpr std::int64_t kMaxRowNumber = kMaxTypedWhole;
// The longest row of a worked solution, in the reader's syntax.
constexpr int kMaxRowChars = 90;

class GeneralParser : TokenWalk {
public:
    GeneralParser(const std::vector<Token>& tokens, const QString& text) : TokenWalk(tokens, text) {}

    bool equation(Equation& eq, Refusal& refusal)
    {
        return sides([&](bool isLeft, Refusal& r) { return isLeft ? side(eq.left, r) : side(eq.right, r); }, refusal);
    }

private:
    bool side(Expr& out, Refusal& refusal)
    {
        out = Expr::sum();
        int sign = +1;
        if (peek().kind == Token::Plus || peek().kind == Token::Minus) {
            sign = peek().kind == Token::Minus ? -1 : +1;
            ++i_;
        }
        for (;;) {
            Expr term;
            if (!product(term, refusal))
                return false;
            out.add(sign, std::move(term));
            if (peek().kind != Token::Plus && peek().kind != Token::Minus)
                return true;
            sign = peek().kind == Token::Minus ? -1 : +1;
            ++i_;
        }
    }

    bool product(Expr& out, Refusal& refusal)
    {
        const int start = peek().pos;
        std::vector<Expr> factors;
        bool fraction = false;  // the product so far is over a denominator
        for (;;) {
            if (!startsFactor(peek())) {
                refusal = noFactor();
                return false;
            }
            Expr f;
            if (!factor(f, refusal))
                return false;
            factors.push_back(std::move(f));
            if (peek().kind == Token::Divide) {
                const Token& slash = peek();
                ++i_;
                if (fraction || containsFraction(factors)) {
                    refusal = {QStringLiteral("分數裡不能再有分數。"), slash.pos, 1};
                    return false;
                }
                Expr denominator;
                const int at = peek().pos;
                if (!startsFactor(peek())) {
                    refusal = unexpected();
                    return false;
                }
                if (!factor(denominator, refusal))
                    return false;
                const Token& last = t_[i_ - 1];
                const int len = last.pos + last.len - at;
                if (!denominatorOk(denominator, at, len, refusal))
                    return false;
                Expr numerator = factors.size() == 1 ? std::move(factors[0]) : Expr::product(std::move(factors));
                factors.clear();
                factors.push_back(Expr::fraction(std::move(numerator), std::move(denominator)));
                fraction = true;
                // 3/4 x: the letter or a bracket may follow a fraction as its factor.
                if (peek().kind == Token::Letter || peek().kind == Token::Open) {
                    fraction = false;
                    continue;
                }
                if (peek().kind == Token::Times) {
                    ++i_;
                    fraction = false;
                    continue;
                }
                if (peek().kind == Token::Divide) {
                    refusal = {QStringLiteral("分數裡不能再有分數。"), peek().pos, 1};
                    return false;
                }
                if (peek().kind == Token::Number) {
                    refusal = {QStringLiteral("「%1」的前面要寫運算符號，例如 × 或 +。").arg(text_.mid(peek().pos, peek().len)),
                               peek().pos, peek().len};
                    return false;
                }
                break;
            }
            if (peek().kind == Token::Times) {
                ++i_;
                continue;
            }
            if (peek().kind == Token::Letter || peek().kind == Token::Open)
                continue;  // an implicit product: 0.3x, 2(x - 1), 25%x
            if (peek().kind == Token::Number) {
                refusal = {QStringLiteral("「%1」的前面要寫運算符號，例如 × 或 +。").arg(text_.mid(peek().pos, peek().len)),
                           peek().pos, peek().len};
                return false;
            }
            break;
        }
        // The letter in two factors is the letter times itself, whatever the numbers (0x·x too).
        const auto withLetter = std::count_if(factors.begin(), factors.end(),
                                              [](const Expr& f) { return contains(f, Expr::Kind::Letter); });
        out = factors.size() == 1 ? std::move(factors[0]) : Expr::product(std::move(factors));
        bool linear = withLetter <= 1;
        linearOf(out, &linear);
        if (!linear) {
            const Token& last = t_[i_ - 1];
            refusal = {QStringLiteral("這一項是未知數乘以未知數，不是一次方程。"), start, last.pos + last.len - start};
            return false;
        }
        return true;
    }

    static bool containsFraction(const std::vector<Expr>& factors)
    {
        for (const Expr& f : factors)
            if (f.kind == Expr::Kind::Fraction || (f.kind == Expr::Kind::Group && contains(f, Expr::Kind::Fraction)))
                return true;
        return false;
    }

    bool denominatorOk(const Expr& d, int at, int len, Refusal& refusal) const
    {
        bool linear = true;
        const Linear v = linearOf(d, &linear);
        if (!v.a.isZero() || !linear) {
            refusal = {QStringLiteral("未知數不能寫在分母裡。"), at, len};
            return false;
        }
        if (d.kind != Expr::Kind::Number || d.percent || !d.value.isInteger()) {
            refusal = {QStringLiteral("分母「%1」要寫成一個整數，例如 x/4。").arg(text_.mid(at, len)), at, len};
            return false;
        }
        if (d.value.isZero()) {
            refusal = {QStringLiteral("分母不能是 0。"), at, len};
            return false;
        }
        if (d.value.num() > kMaxDenominator) {
            refusal = {QStringLiteral("分母「%1」太大了；分母最大是 %2。").arg(text_.mid(at, len)).arg(kMaxDenominator), at, len};
            return false;
        }
        return true;
    }

    bool factor(Expr& f, Refusal& refusal)
    {
        const Token& t = peek();
        if (t.kind == Token::Number) {
            ++i_;
            if (t.value.num() / t.value.den() > kMaxTypedWhole) {
                refusal = {QStringLiteral("數字「%1」太大了；方程裡的數最多八位整數。").arg(text_.mid(t.pos, t.len)), t.pos,
                           t.len};
                return false;
            }
            f = Expr::number(t.value, t.places);
            if (peek().kind == Token::Percent) {
                f = Expr::number(t.value / Rational(100), 0, true);
                ++i_;
            }
            return true;
        }
        if (t.kind == Token::Letter) {
            ++i_;
            if (peek().kind == Token::Percent) {
                refusal = {QStringLiteral("百分號「%」只能寫在數字後面。"), peek().pos, 1};
                return false;
            }
            f = Expr::letter();
            return true;
        }
        const Token& open = t;
        ++i_;
        Expr inside;
        if (!side(inside, refusal))
            return false;
        if (peek().kind != Token::Close) {
            refusal = {QStringLiteral("這個左括號沒有對應的右括號。"), open.pos, 1};
            return false;
        }
        if (peek().square != open.square) {
            refusal = {QStringLiteral("這個右括號「%1」和左括號「%2」不成對。")
                           .arg(text_.mid(peek().pos, 1), text_.mid(open.pos, 1)),
                       peek().pos, 1};
            return false;
        }
        ++i_;
        if (peek().kind == Token::Percent) {
            refusal = {QStringLiteral("百分號「%」只能寫在數字後面。"), peek().pos, 1};
            return false;
        }
        // A bracketed number, (3/4) or (2), is that number.
        if (inside.items.size() == 1 && inside.signs[0] > 0 && !contains(inside.items[0], Expr::Kind::Letter) &&
            (inside.items[0].kind == Expr::Kind::Number || inside.items[0].kind == Expr::Kind::Fraction)) {
            f = std::move(inside.items[0]);
            return true;
        }
        f = Expr::group(std::move(inside), open.square);
        return true;
    }
};

// The largest number a row writes: every row must fit the board.
bool rowNumbersFit(const Expr& e)
{
    if (e.kind == Expr::Kind::Number)
        return e.value.num() <= kMaxRowNumber && e.value.den() <= kMaxDenominator;
    if (e.kind == Expr::Kind::Fraction && e.items[1].kind == Expr::Kind::Number && e.items[1].value.num() > kMaxDenominator)
        return false;
    for (const Expr& i : e.items)
        if (!rowNumbersFit(i))
            return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Shapes and values

const QString kShapes = QStringLiteral(
    "這個方程不是題型表裡的形狀；可以寫成例如 x × 30% + 0.5 = 2.6、0.3x - 1.5 = 3、3/4 x = 12、2/3 x + 5 = 11、"
    "(x + 3)/4 = 5 或 2/3 (x - 4) = 8。");

long long wholeOf(long long hundredths) { return hundredths / 100; }

// Where a refusal about a number points: the number as it was typed.
struct Spot {
    int pos = -1;
    int len = 0;
};

class Checker {
public:
    explicit Checker(const QString& text) : text_(text) {}

    Refusal refusal;

    // A whole number from lo to hi, or a refusal naming it.
    bool whole(long long hundredths, bool isWhole, Spot at, const QString& what, long long lo, long long hi)
    {
        const QString typed = text_.mid(at.pos, at.len);
        if (!isWhole) {
            refusal = {QStringLiteral("%1「%2」要是整數。").arg(what, typed), at.pos, at.len};
            return false;
        }
        return inRange(hundredths / 100, at, what, lo, hi, IntToStr);
    }

    // Hundredths from lo to hi.
    bool decimal(long long hundredths, Spot at, const QString& what, long long lo, long long hi)
    {
        return inRange(hundredths, at, what, lo, hi, hundredthsText);
    }

    bool fail(const QString& sentence, Spot at = {})
    {
        refusal = {sentence, at.pos, at.len};
        return false;
    }

private:
    static QString IntToStr(long long n) { return QString::number(n); }

    bool inRange(long long value, Spot at, const QString& what, long long lo, long long hi, QString (*text)(long long))
    {
        const QString typed = text_.mid(at.pos, at.len);
        if (value < lo) {
            refusal = {QStringLiteral("%1「%2」太小了；這個題型的%1要在 %3 到 %4 之間。").arg(what, typed, text(lo), text(hi)),
                       at.pos, at.len};
            return false;
        }
        if (value > hi) {
            refusal = {QStringLiteral("%1「%2」太大了，黑板上寫不下；這個題型的%1要在 %3 到 %4 之間。")
                           .arg(what, typed, text(lo), text(hi)),
                       at.pos, at.len};
            return false;
        }
        return true;
    }

    const QString& text_;
};

// Greatest common divisor of two positive numbers.
long long gcdOf(long long a, long long b)
{
    while (b != 0) {
        const long long r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// The multiple of `step` nearest to `value` that is not 0, for a refusal's suggestion.
long long nearestMultiple(long long value, long long step)
{
    long long q = value / step;
    const long long r = value % step;
    if (2 * std::llabs(r) >= step)
        q += value < 0 ? -1 : 1;
    if (q == 0)
        q = value < 0 ? -1 : 1;
    return q * step;
}

struct Shape {
    int letter = 0;  // vvPosition
    const Term* letterTerm = nullptr;
    const Term* constant = nullptr;  // the second term of the left side
    long long right = 0;             // hundredths
    bool rightWhole = true;
    Spot rightAt;
};

Spot spotOf(const Factor& f) { return {f.pos, f.len}; }

// Whether `value`, the `what` of the question, is within -limit..limit, which the board has room
// for; a refusal says the range otherwise.
bool sideInRange(long long value, Spot at, const QString& what, Checker& check, long long limit = kMaxFractionSide)
{
    if (value < -limit || value > limit)
        return check.fail(QStringLiteral("%1 %2 太大了，黑板上寫不下；這個題型的%1要在 %3 到 %4 之間。")
                              .arg(what)
                              .arg(value)
                              .arg(-limit)
                              .arg(limit),
                          at);
    return true;
}

// Q01 to Q05.
bool decimalType(const Shape& s, const Factor& coefficient, Checker& check, Question& q)
{
    const bool percent = coefficient.percent;
    const Spot at = spotOf(coefficient);
    long long p = coefficient.hundredths;  // hundredths of the coefficient; the percentage itself
    if (percent) {
        if (!check.whole(p, coefficient.whole, at, QStringLiteral("百分數"), 1, kMaxPercent))
            return false;
        p = wholeOf(p);
        if (p == 100)
            return check.fail(QStringLiteral("100% 化為小數是 1，沒有要除的係數；請換一個百分數。"), at);
    } else {
        if (!check.decimal(p, at, QStringLiteral("係數"), 1, kMaxDecimalCoefficient))
            return false;
        if (p == 100)
            return check.fail(QStringLiteral("係數 1 不必除；請換一個係數，例如 0.5。"), at);
    }

    if (!s.constant && !percent)
        return check.fail(QStringLiteral("沒有常數項的小數係數不是題型表裡的形狀；請寫成百分數，例如 x × %1% = 1.5。")
                              .arg(p));
    long long c = 0;
    int sign = 0;
    if (s.constant) {
        const Factor& k = s.constant->factors[0];
        c = k.hundredths;
        sign = s.constant->sign;
        if (!check.decimal(c, spotOf(k), QStringLiteral("常數"), 1, kMaxDecimalConstant))
            return false;
    }
    // (p / 100) a + sign c = right, everything but a in hundredths: p a = right - sign c.
    const long long t = s.right - sign * c;  // hundredths
    if (!check.decimal(s.right, s.rightAt, QStringLiteral("等號右邊"), -kMaxDecimalSide, kMaxDecimalSide))
        return false;
    if (t < -kMaxDecimalSide || t > kMaxDecimalSide)
        return check.fail(QStringLiteral("消去常數後的右邊 %1 太大了，黑板上寫不下；要在 %2 到 %3 之間。")
                              .arg(hundredthsText(t), hundredthsText(-kMaxDecimalSide), hundredthsText(kMaxDecimalSide)),
                          s.rightAt);
    const QString coefficientText = hundredthsText(p);
    if (t % p != 0) {
        const long long good = nearestMultiple(t, p) + sign * c;
        return check.fail(QStringLiteral("答案 %1 ÷ %2 不是整數；等號右邊改成例如 %3 就可以。")
                              .arg(hundredthsText(t), coefficientText, hundredthsText(good)),
                          s.rightAt);
    }
    const long long a = t / p;
    if (!sideInRange(a, s.rightAt, QStringLiteral("答案"), check, kMaxDecimalAnswer))
        return false;
    if (!s.constant) {
        q.type = 1;
        q.values = PercentTimesValues{s.letter, static_cast<int>(p), static_cast<int>(a)};
        return true;
    }
    q.type = percent ? (sign > 0 ? 2 : 3) : (sign > 0 ? 4 : 5);
    q.values = ConstantTermValues{s.letter, static_cast<int>(p), static_cast<int>(c), static_cast<int>(a)};
    return true;
}

// The coefficient b/m of Q06 to Q08 and Q11, Q12: whole, in lowest terms.
bool fractionCoefficient(const Term& term, Checker& check, long long& b, long long& m)
{
    const Factor* son = term.first(Factor::Number, false);
    const Factor* mom = term.first(Factor::Number, true);
    if (son && !check.whole(son->hundredths, son->whole, spotOf(*son), QStringLiteral("分子"), 1, kMaxFractionTerm))
        return false;
    if (!check.whole(mom->hundredths, mom->whole, spotOf(*mom), QStringLiteral("分母"), 2, kMaxFractionTerm))
        return false;
    b = son ? wholeOf(son->hundredths) : 1;
    m = wholeOf(mom->hundredths);
    const Spot both = son ? Spot{std::min(son->pos, mom->pos),
                                 std::max(son->pos + son->len, mom->pos + mom->len) - std::min(son->pos, mom->pos)}
                          : spotOf(*mom);
    const long long g = gcdOf(b, m);
    if (g == m)
        return check.fail(QStringLiteral("分數 %1/%2 等於整數 %3；這個題型的係數要是一個分數。").arg(b).arg(m).arg(b / g),
                          both);
    if (g != 1)
        return check.fail(QStringLiteral("分數 %1/%2 還可以約分，請寫成最簡分數 %3/%4。").arg(b).arg(m).arg(b / g).arg(m / g),
                          both);
    return true;
}

// Q06 to Q08.
bool fractionType(const Shape& s, Checker& check, Question& q)
{
    long long b = 0, m = 0;
    if (!fractionCoefficient(*s.letterTerm, check, b, m))
        return false;
    if (!check.whole(s.right, s.rightWhole, s.rightAt, QStringLiteral("等號右邊"), -kMaxFractionSide, kMaxFractionSide))
        return false;
    const long long e = wholeOf(s.right);
    long long n = 0;
    int sign = 0;
    if (s.constant) {
        const Factor& k = s.constant->factors[0];
        if (!check.whole(k.hundredths, k.whole, spotOf(k), QStringLiteral("常數"), 1, kMaxWhole))
            return false;
        n = wholeOf(k.hundredths);
        sign = s.constant->sign;
    }
    const long long d = e - sign * n;  // b/m v = d once the constant is gone
    if (d % b != 0) {
        const long long good = nearestMultiple(d, b) + sign * n;
        return check.fail(QStringLiteral("答案 %1 × %2/%3 不是整數；等號右邊改成例如 %4 就可以。")
                              .arg(d)
                              .arg(m)
                              .arg(b)
                              .arg(good),
                          s.rightAt);
    }
    const long long t = d / b;
    if (!sideInRange(d, s.rightAt, QStringLiteral("消去常數後的右邊"), check) ||
        !sideInRange(t * m, s.rightAt, QStringLiteral("答案"), check))
        return false;
    if (!s.constant) {
        q.type = 6;
        q.values = FractionValues{s.letter, static_cast<int>(b), static_cast<int>(m), static_cast<int>(t)};
        return true;
    }
    q.type = sign > 0 ? 7 : 8;
    q.values = FractionConstantValues{s.letter, static_cast<int>(b), static_cast<int>(m), static_cast<int>(t),
                                      static_cast<int>(n)};
    return true;
}

// Q09 to Q12.
bool bracketType(const Shape& s, Checker& check, Question& q)
{
    const Term& term = *s.letterTerm;
    const Factor& bracket = *term.first(Factor::Bracket, false);
    const Bracket& in = bracket.bracket;
    const Spot cAt{in.nPos, in.nLen};
    if (!check.whole(in.n, in.whole, cAt, QStringLiteral("括號裡的常數"), 1, kMaxWhole))
        return false;
    const long long c = wholeOf(in.n);
    if (!check.whole(s.right, s.rightWhole, s.rightAt, QStringLiteral("等號右邊"), -kMaxFractionSide, kMaxFractionSide))
        return false;
    const long long right = wholeOf(s.right);

    if (!term.first(Factor::Number, false)) {
        // (v ± n1) / r = n2
        const Factor& r = *term.first(Factor::Number, true);
        if (!check.whole(r.hundredths, r.whole, spotOf(r), QStringLiteral("除數"), 2, kMaxFractionTerm))
            return false;
        if (right < -kMaxWhole || right > kMaxWhole)
            return check.fail(QStringLiteral("等號右邊「%1」太大了，黑板上寫不下；這個題型的右邊要在 %2 到 %3 之間。")
                                  .arg(right)
                                  .arg(-kMaxWhole)
                                  .arg(kMaxWhole),
                              s.rightAt);
        const long long answer = right * wholeOf(r.hundredths) - in.sign * c;
        if (!sideInRange(right * wholeOf(r.hundredths), s.rightAt, QStringLiteral("兩邊乘以除數後的右邊"), check) ||
            !sideInRange(answer, s.rightAt, QStringLiteral("答案"), check))
            return false;
        q.type = in.sign > 0 ? 9 : 10;
        q.values = OverDivisorValues{s.letter, static_cast<int>(wholeOf(r.hundredths)), static_cast<int>(c),
                                     static_cast<int>(right)};
        return true;
    }
    // b/m (v ± c) = t
    long long b = 0, m = 0;
    if (!fractionCoefficient(term, check, b, m))
        return false;
    if (right % b != 0) {
        return check.fail(QStringLiteral("括號的值 %1 × %2/%3 不是整數；等號右邊改成 %3 的倍數，例如 %4，就可以。")
                              .arg(right)
                              .arg(m)
                              .arg(b)
                              .arg(nearestMultiple(right, b)),
                          s.rightAt);
    }
    const long long k = right / b;
    if (!sideInRange(k * m, s.rightAt, QStringLiteral("括號的值"), check) ||
        !sideInRange(k * m - in.sign * c, s.rightAt, QStringLiteral("答案"), check))
        return false;
    q.type = in.sign > 0 ? 11 : 12;
    q.values = BracketValues{s.letter, static_cast<int>(b), static_cast<int>(m), static_cast<int>(c), static_cast<int>(k)};
    return true;
}

bool hasLetter(const Side& side)
{
    for (const Term& t : side)
        for (const Factor& f : t.factors)
            if (f.kind != Factor::Number)
                return true;
    return false;
}

// The one letter of the equation, or a refusal.
bool theLetter(const std::vector<Token>& tokens, int& letter, Refusal& refusal)
{
    char seen = 0;
    for (const Token& t : tokens) {
        if (t.kind != Token::Letter)
            continue;
        if (seen && t.letter != seen) {
            refusal = {QStringLiteral("方程裡有兩個不同的字母 %1 和 %2；只能有一個未知數。").arg(QChar(seen)).arg(QChar(t.letter)),
                       t.pos, 1};
            return false;
        }
        seen = t.letter;
    }
    if (!seen) {
        refusal = {QStringLiteral("方程裡沒有未知數；請用一個字母，例如 3/4 x = 12。"), -1, 0};
        return false;
    }
    for (int i = 0; i < worksheet::kLetterCount; ++i)
        if (worksheet::kLetterAlphabet[i] == seen)
            letter = i + 1;
    return true;
}

bool classify(const QString& text, Side left, Side right, int letter, Refusal& refusal, Question& q)
{
    Checker check(text);
    const bool letterLeft = hasLetter(left), letterRight = hasLetter(right);
    if (letterLeft && letterRight) {
        refusal = {QStringLiteral("未知數只能寫在等號的一邊。"), -1, 0};
        return false;
    }
    if (letterRight)
        std::swap(left, right);

    Shape s;
    s.letter = letter;
    // The other side: one number, maybe negative.
    if (right.size() != 1 || right[0].factors.size() != 1 || right[0].factors[0].kind != Factor::Number ||
        right[0].factors[0].percent) {
        const Term& first = right.front();
        const Term& last = right.back();
        refusal = {QStringLiteral("等號的另一邊要是一個數，例如 12 或 -3.5。"), first.pos,
                   last.pos + last.len - first.pos};
        return false;
    }
    const Factor& r = right[0].factors[0];
    s.right = right[0].sign * r.hundredths;
    s.rightWhole = r.whole;
    s.rightAt = {right[0].signPos >= 0 ? right[0].signPos : r.pos,
                 r.pos + r.len - (right[0].signPos >= 0 ? right[0].signPos : r.pos)};

    auto shapeRefusal = [&]() {
        refusal = {kShapes, -1, 0};
        return false;
    };
    if (left.size() > 2)
        return shapeRefusal();
    const Term& first = left[0];
    if (first.sign < 0) {
        refusal = {QStringLiteral("含未知數的項要是正的；請把方程兩邊同乘以 -1 再輸入。"), first.signPos, 1};
        return false;
    }
    if (left.size() == 2) {
        const Term& second = left[1];
        if (hasLetter({second})) {
            if (!hasLetter({first}) && second.sign > 0) {
                refusal = {QStringLiteral("請把含未知數的項寫在前面，例如 0.3x + 1.5 = 3。"), second.pos, second.len};
                return false;
            }
            return shapeRefusal();
        }
        if (second.factors.size() != 1 || second.factors[0].percent) {
            refusal = {QStringLiteral("加上或減去的要是一個數，例如 + 1.5。"), second.pos, second.len};
            return false;
        }
        s.constant = &second;
    }
    s.letterTerm = &first;

    const int letters = first.count(Factor::Letter, false);
    const int brackets = first.count(Factor::Bracket, false);
    const int sons = first.count(Factor::Number, false);
    const int moms = first.count(Factor::Number, true);
    if (first.count(Factor::Letter, true) + first.count(Factor::Bracket, true) > 0) {
        refusal = {QStringLiteral("未知數不能寫在分母裡。"), first.pos, first.len};
        return false;
    }
    for (const Factor& f : first.factors)
        if (f.percent && (f.divisor || moms > 0 || sons > 1)) {
            refusal = {QStringLiteral("百分數的係數要單獨寫，例如 x × 30%。"), f.pos, f.len};
            return false;
        }

    // A fraction coefficient is written numerator first: 3/4 x, 3x/4, never x/4 3.
    if (moms == 1 && sons == 1 && first.first(Factor::Number, false)->pos > first.first(Factor::Number, true)->pos)
        return shapeRefusal();
    if (letters == 1 && brackets == 0) {
        if (moms == 0 && sons == 1)
            return decimalType(s, *first.first(Factor::Number, false), check, q) || (refusal = check.refusal, false);
        if (moms == 1 && sons <= 1)
            return fractionType(s, check, q) || (refusal = check.refusal, false);
        return shapeRefusal();
    }
    if (letters == 0 && brackets == 1 && !s.constant && moms == 1 && sons <= 1)
        return bracketType(s, check, q) || (refusal = check.refusal, false);
    return shapeRefusal();
}

// A coefficient of 1 written as a stacked 1/m reads oddly on the board (x/5 = 3 as 1/5 x with
// "1 ÷ 1 = 1 對消了"); such values go to the general layout.
bool drawsWell(const Question& q)
{
    if (const auto* f = std::get_if<FractionValues>(&q.values))
        return f->b != 1;
    if (const auto* f = std::get_if<FractionConstantValues>(&q.values))
        return f->b != 1;
    if (const auto* f = std::get_if<BracketValues>(&q.values))
        return f->b != 1;
    return true;
}

// The question of one of the twelve shapes the tokens are, with values its type draws well.
std::optional<Question> twelveShape(const QString& text, const std::vector<Token>& tokens, int letter)
{
    if (std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.square || t.thirdPlace; }))
        return std::nullopt;
    Side left, right;
    Parser parser(tokens, text);
    Refusal ignored;
    Question q;
    if (parser.equation(left, right, ignored) && classify(text, left, right, letter, ignored, q) && drawsWell(q))
        return q;
    return std::nullopt;
}

}  // namespace

EquationReading readEquation(const QString& text)
{
    EquationReading out;
    auto refuse = [&](const Refusal& r) {
        out.refusal = r.sentence;
        out.faultStart = r.pos;
        out.faultLength = r.len;
        return out;
    };
    if (text.size() > kMaxEquationLength)
        return refuse({QStringLiteral("算式太長了；一個方程最多 %1 個字。").arg(kMaxEquationLength), kMaxEquationLength,
                       static_cast<int>(text.size()) - kMaxEquationLength});
    if (text.trimmed().isEmpty())
        return refuse({QStringLiteral("請輸入一個方程，例如 3/4 x = 12。"), -1, 0});

    std::vector<Token> tokens;
    Refusal refusal;
    if (!tokenize(text, tokens, refusal))
        return refuse(refusal);
    int letter = 0;
    Equation typed;
    try {
        GeneralParser general(tokens, text);
        if (!general.equation(typed, refusal))
            return refuse(refusal);
    } catch (const RationalOverflow&) {
        return refuse({QStringLiteral("方程裡的數太大了，黑板上寫不下。"), -1, 0});
    }
    if (!theLetter(tokens, letter, refusal))
        return refuse(refusal);

    // One of the twelve shapes, with values its type draws well, is drawn as that type: as typed,
    // or as the reader writes it back ((x + (3))/4 is (x + 3)/4), so that a row reads back as the
    // question it came from.
    if (std::optional<Question> q = twelveShape(text, tokens, letter)) {
        out.question = q;
        return out;
    }
    const QString written = questions::equationText(typed, worksheet::vCode(letter));
    std::vector<Token> writtenTokens;
    if (written != text && tokenize(written, writtenTokens, refusal))
        if (std::optional<Question> q = twelveShape(written, writtenTokens, letter)) {
            out.question = q;
            return out;
        }
    // Any other linear equation: planned now, drawn by the general layout.
    try {
        auto plan = std::make_shared<LinearPlan>(planEquation(typed, letter));
        bool fit = rowNumbersFit(plan->typed.left) && rowNumbersFit(plan->typed.right);
        for (const PlanStep& s : plan->steps)
            fit = fit && rowNumbersFit(s.after.left) && rowNumbersFit(s.after.right);
        if (!fit)
            return refuse({QStringLiteral("解題過程中的數太大了，黑板上寫不下；請換小一點的數。"), -1, 0});
        // A row much longer than this does not fit the sheet even at the smallest size.
        const QString v = worksheet::vCode(letter);
        bool short_ = questions::equationText(plan->typed, v).size() <= kMaxRowChars;
        for (const PlanStep& s : plan->steps)
            short_ = short_ && questions::equationText(s.after, v).size() <= kMaxRowChars;
        if (!short_)
            return refuse({QStringLiteral("解題過程中的算式太長了，黑板上寫不下；請換一個短一點的方程。"), -1, 0});
        const QString row = questions::equationText(typed, worksheet::vCode(letter));
        out.question = Question{kGeneralType, GeneralValues{letter, row, std::move(plan)}};
    } catch (const RationalOverflow&) {
        return refuse({QStringLiteral("解題過程中的數太大了，黑板上寫不下；請換小一點的數。"), -1, 0});
    }
    return out;
}

std::shared_ptr<const LinearPlan> planOf(const Question& question)
{
    if (const auto* g = std::get_if<GeneralValues>(&question.values))
        return g->plan;
    std::vector<Token> tokens;
    Refusal refusal;
    const QString text = equationText(question);
    if (!tokenize(text, tokens, refusal))
        return nullptr;
    Equation typed;
    int letter = 0;
    GeneralParser general(tokens, text);
    if (!general.equation(typed, refusal) || !theLetter(tokens, letter, refusal))
        return nullptr;
    try {
        return std::make_shared<LinearPlan>(planEquation(typed, letter));
    } catch (const RationalOverflow&) {
        return nullptr;
    }
}

QStringList solutionRows(const Question& question)
{
    QStringList rows;
    const std::shared_ptr<const LinearPlan> plan = planOf(question);
    if (!plan)
        return rows;
    const QString v = worksheet::vCode(plan->letter);
    rows << equationText(plan->typed, v);
    for (const PlanStep& s : plan->steps)
        rows << equationText(s.after, v);
    return rows;
}

QString solutionAnswer(const Question& question)
{
    const std::shared_ptr<const LinearPlan> plan = planOf(question);
    return plan ? plan->answerText() : QString();
}

// ---------------------------------------------------------------------------------------------
// Writing a question back

namespace {

struct TextOf {
    QString operator()(const PercentTimesValues& v) const
    {
        return letter(v.letter) + QStringLiteral(" × ") + QString::number(v.p) + QStringLiteral("% = ") +
               hundredthsText(static_cast<long long>(v.a) * v.p);
    }
    QString operator()(const ConstantTermValues& v) const
    {
        const bool percent = type == 2 || type == 3;
        const int sign = type == 2 || type == 4 ? +1 : -1;
        const QString coefficient = percent ? letter(v.letter) + QStringLiteral(" × ") + QString::number(v.p) + QLatin1Char('%')
                                            : hundredthsText(v.p) + letter(v.letter);
        return coefficient + (sign > 0 ? QStringLiteral(" + ") : QStringLiteral(" - ")) + hundredthsText(v.c) +
               QStringLiteral(" = ") + hundredthsText(static_cast<long long>(v.a) * v.p + sign * static_cast<long long>(v.c));
    }
    QString operator()(const FractionValues& v) const
    {
        return QStringLiteral("%1/%2 %3 = %4").arg(v.b).arg(v.m).arg(letter(v.letter)).arg(static_cast<long long>(v.t) * v.b);
    }
    QString operator()(const FractionConstantValues& v) const
    {
        const int sign = type == 7 ? +1 : -1;
        return QStringLiteral("%1/%2 %3 %4 %5 = %6")
            .arg(v.b)
            .arg(v.m)
            .arg(letter(v.letter), sign > 0 ? QStringLiteral("+") : QStringLiteral("-"))
            .arg(v.n)
            .arg(static_cast<long long>(v.t) * v.b + sign * static_cast<long long>(v.n));
    }
    QString operator()(const OverDivisorValues& v) const
    {
        return QStringLiteral("(%1 %2 %3)/%4 = %5")
            .arg(letter(v.letter), type == 9 ? QStringLiteral("+") : QStringLiteral("-"))
            .arg(v.n1)
            .arg(v.r)
            .arg(v.n2);
    }
    QString operator()(const BracketValues& v) const
    {
        return QStringLiteral("%1/%2 (%3 %4 %5) = %6")
            .arg(v.b)
            .arg(v.m)
            .arg(letter(v.letter), type == 11 ? QStringLiteral("+") : QStringLiteral("-"))
            .arg(v.c)
            .arg(static_cast<long long>(v.k) * v.b);
    }
    QString operator()(const GeneralValues& v) const { return v.equation; }
    static QString letter(int position) { return worksheet::vCode(position); }
    int type;
};

}  // namespace

QString equationText(const Question& question)
{
    return std::visit(TextOf{question.type}, question.values);
}

std::vector<std::pair<QString, QString>> valueFields(const Question& question)
{
    using Fields = std::vector<std::pair<QString, QString>>;
    auto n = [](long long v) { return QString::number(v); };
    auto letter = [](int position) { return std::make_pair(QStringLiteral("letter"), worksheet::vCode(position)); };
    const bool percent = question.type <= 3;
    return std::visit(
        [&](const auto& v) -> Fields {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, PercentTimesValues>)
                return {letter(v.letter), {QStringLiteral("p"), n(v.p)}, {QStringLiteral("a"), n(v.a)}};
            else if constexpr (std::is_same_v<V, ConstantTermValues>)
                return {letter(v.letter), {QStringLiteral("p"), percent ? n(v.p) : hundredthsText(v.p)},
                        {QStringLiteral("c"), hundredthsText(v.c)}, {QStringLiteral("a"), n(v.a)}};
            else if constexpr (std::is_same_v<V, FractionValues>)
                return {letter(v.letter), {QStringLiteral("b"), n(v.b)}, {QStringLiteral("m"), n(v.m)},
                        {QStringLiteral("t"), n(v.t)}};
            else if constexpr (std::is_same_v<V, FractionConstantValues>)
                return {letter(v.letter), {QStringLiteral("b"), n(v.b)}, {QStringLiteral("m"), n(v.m)},
                        {QStringLiteral("t"), n(v.t)}, {QStringLiteral("n"), n(v.n)}};
            else if constexpr (std::is_same_v<V, OverDivisorValues>)
                return {letter(v.letter), {QStringLiteral("r"), n(v.r)}, {QStringLiteral("n1"), n(v.n1)},
                        {QStringLiteral("n2"), n(v.n2)}};
            else if constexpr (std::is_same_v<V, BracketValues>)
                return {letter(v.letter), {QStringLiteral("b"), n(v.b)}, {QStringLiteral("m"), n(v.m)},
                        {QStringLiteral("c"), n(v.c)}, {QStringLiteral("k"), n(v.k)}};
            else
                return {letter(v.letter)};
        },
        question.values);
}

}  // namespace questions
