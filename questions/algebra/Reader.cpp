// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/algebra/Reader.h"

#include "questions/algebra/Refusals.h"
#include "questions/algebra/Utf8.h"
#include "questions/algebra/Written.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace questions {

namespace {

// ---------------------------------------------------------------------------------------------
// The accepted ranges of the twelve types. They come from the layouts, not from the random
// draws: every value in them keeps each row and note of its type true and every mark on the
// sheet readable (the readable-marks tests sweep their edges with the real fonts).

constexpr long long kMaxPercent = 999;              // Q01 to Q03: 1% to 999%, not 100%
constexpr long long kMaxDecimalCoefficient = 9999;  // Q04, Q05: 0.01 to 99.99 (hundredths), not 1
constexpr long long kMaxDecimalConstant = 9999;     // Q02 to Q05: 0.01 to 99.99 (hundredths)
constexpr long long kMaxDecimalAnswer = 999;        // Q01 to Q05: a whole answer from -999 to 999
constexpr long long kMaxDecimalSide = 99999;  // Q01 to Q05: right sides within -999.99..999.99 (hundredths)
constexpr long long kMaxFractionTerm = 99;    // numerators 1..99, denominators 2..99, divisors 2..99
constexpr long long kMaxWhole = 999;          // constants n, n1, c and the right side n2
constexpr long long kMaxFractionSide = 9999;  // Q06 to Q12: right sides and answers within -9999..9999

// The longest number read: beyond it no value is in range and products could overflow.
constexpr int kMaxDigits = 9;

// The largest number typed (its whole part), and the largest denominator.
// The rows of a worked solution read back, so the reader takes what a row may write: whole
// numbers of up to eight digits and denominators up to 9999 (a typed denominator is rarely more
// than 99, an answer's may be).
constexpr long long kMaxTypedWhole = 99999999;
constexpr long long kMaxDenominator = 9999;
constexpr std::int64_t kMaxRowNumber = kMaxTypedWhole;
// The longest row of a worked solution, in the reader's syntax.
constexpr std::size_t kMaxRowChars = 90;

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

bool isSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDFFF; }

// White space as an entry trims it: an equation of nothing else is empty.
bool isSpace(char16_t u)
{
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680 || (u >= 0x2000 && u <= 0x200A) ||
           u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F || u == 0x3000;
}

// ---------------------------------------------------------------------------------------------
// Tokens

struct Token {
    enum Kind { Number, Letter, Plus, Minus, Times, Divide, Open, Close, Percent, Equals, End };
    Kind kind = End;
    int pos = 0;  // in the typed text, in UTF-16 units
    int len = 0;
    bool square = false;  // Open, Close: [ ] rather than ( )
    Rational value;       // Number: its exact value
    int places = 0;       // Number: the decimal places as typed
    char letter = 0;      // Letter
};

// A refusal on its way out, pointing at part of the text.
struct Refusal {
    std::string sentence;
    int pos = -1;
    int len = 0;
};

// The typed text, and its parts as the sentences quote them.
class Text {
public:
    explicit Text(std::u16string units) : u_(std::move(units)) {}
    int size() const { return static_cast<int>(u_.size()); }
    char16_t at(int i) const { return u_[static_cast<std::size_t>(i)]; }
    std::string mid(int pos, int len) const { return utf8Of(u_.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(len))); }

private:
    std::u16string u_;
};

std::string number(long long n) { return std::to_string(n); }

bool tokenize(const Text& text, std::vector<Token>& tokens, Refusal& refusal)
{
    std::vector<char> c(static_cast<std::size_t>(text.size()));
    for (int i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i);
        if (isDirectionMark(u)) {
            refusal = {sentence(Fault::DirectionMark, {number(i + 1)}), i, 1};
            return false;
        }
        if (isControl(u)) {
            refusal = {sentence(Fault::ControlCharacter, {number(i + 1)}), i, 1};
            return false;
        }
        const char ch = normalized(u);
        if (ch == 0) {
            const bool surrogate = isSurrogate(u);
            refusal = {surrogate ? sentence(Fault::ForeignCharacterUnseen, {number(i + 1)})
                                 : sentence(Fault::ForeignCharacter, {number(i + 1), text.mid(i, 1)}),
                       i, surrogate && i + 1 < text.size() ? 2 : 1};
            return false;
        }
        c[static_cast<std::size_t>(i)] = ch;
    }

    const int n = static_cast<int>(c.size());
    auto at = [&](int j) { return c[static_cast<std::size_t>(j)]; };
    auto digit = [&](int j) { return at(j) >= '0' && at(j) <= '9'; };
    for (int i = 0; i < n;) {
        const char ch = at(i);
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
            while (j < n && digit(j)) {
                if (intDigits > 0 || at(j) != '0')
                    ++intDigits;
                if (intDigits > kMaxDigits) {
                    while (j < n && (digit(j) || at(j) == '.'))
                        ++j;
                    refusal = {sentence(Fault::NumberTooBig, {text.mid(i, j - i)}), i, j - i};
                    return false;
                }
                intPart = intPart * 10 + (at(j) - '0');
                ++j;
            }
            long long thousandths = 0;
            if (j < n && at(j) == '.') {
                const int dot = j;
                ++j;
                int places = 0;
                bool beyond = false;  // a digit other than 0 after the third place
                while (j < n && digit(j)) {
                    const int d = at(j) - '0';
                    if (places < 3)
                        thousandths += d * (places == 0 ? 100 : places == 1 ? 10 : 1);
                    else if (d != 0)
                        beyond = true;
                    ++places;
                    ++j;
                    if (places > kMaxDigits) {
                        refusal = {sentence(Fault::NumberTooLong, {text.mid(i, j - i)}), i, j - i};
                        return false;
                    }
                }
                if (places == 0 || dot == i) {
                    refusal = {sentence(Fault::NotANumber, {text.mid(i, j - i)}), i, j - i};
                    return false;
                }
                if (beyond) {
                    refusal = {sentence(Fault::BeyondThirdPlace, {text.mid(i, j - i)}), i, j - i};
                    return false;
                }
                t.places = std::min(places, 3);
            }
            t.kind = Token::Number;
            t.len = j - i;
            t.value = Rational(intPart * 1000 + thousandths, 1000);
            tokens.push_back(t);
            i = j;
            continue;
        }
        if (ch >= 'A' && ch <= 'Z') {
            refusal = {sentence(Fault::CapitalLetter, {std::string(1, static_cast<char>(ch - 'A' + 'a'))}), i, 1};
            return false;
        }
        if (ch >= 'a' && ch <= 'z') {
            if (ch == 'l' || ch == 'o') {
                refusal = {sentence(ch == 'l' ? Fault::LetterL : Fault::LetterO), i, 1};
                return false;
            }
            t.kind = Token::Letter;
            t.letter = ch;
            tokens.push_back(t);
            ++i;
            continue;
        }
        if (ch == '^') {
            refusal = {sentence(Fault::Power, {text.mid(i, 1)}), i, 1};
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
// The parser: the sides as written, a tree of sums, products, fractions and brackets.

class Parser {
public:
    Parser(const std::vector<Token>& tokens, const Text& text) : t_(tokens), text_(text) {}

    bool equation(Equation& eq, Refusal& refusal)
    {
        if (!side(eq.left, refusal))
            return false;
        if (peek().kind != Token::Equals) {
            refusal = peek().kind == Token::End ? Refusal{sentence(Fault::NoEquals), -1, 0} : unexpected();
            return false;
        }
        ++i_;
        if (!side(eq.right, refusal))
            return false;
        if (peek().kind == Token::Equals) {
            refusal = {sentence(Fault::TwoEquals), peek().pos, 1};
            return false;
        }
        if (peek().kind != Token::End) {
            refusal = unexpected();
            return false;
        }
        return true;
    }

private:
    const Token& peek() const { return t_[i_]; }

    static bool startsFactor(const Token& t)
    {
        return t.kind == Token::Number || t.kind == Token::Letter || t.kind == Token::Open;
    }

    // Where a number or the letter should stand and does not: a sign there lacks what it joins.
    Refusal noFactor() const
    {
        if (peek().kind == Token::Plus || peek().kind == Token::Minus)
            return {sentence(Fault::SignAlone, {text_.mid(peek().pos, 1)}), peek().pos, 1};
        return unexpected();
    }

    Refusal unexpected() const
    {
        const Token& t = peek();
        if (t.kind == Token::End)
            return {sentence(Fault::Unfinished), -1, 0};
        if (t.kind == Token::Close)
            return {sentence(Fault::UnopenedClose), t.pos, 1};
        return {sentence(Fault::Unreadable, {text_.mid(t.pos, t.len)}), t.pos, t.len};
    }

    Refusal missingOperator() const
    {
        return {sentence(Fault::MissingOperator, {text_.mid(peek().pos, peek().len)}), peek().pos, peek().len};
    }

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
                // 3/5 x × 5/3: after a fraction, a number after × takes the slash as a fraction
                // of its own (the product's value either way); anything else is nested.
                const bool nested = fraction || containsFraction(factors);
                const bool ownFraction = nested && factors.size() > 1 && factors.back().kind == Expr::Kind::Number &&
                                         !factors.back().percent && t_[i_ - 3].kind == Token::Times;
                if (nested && !ownFraction) {
                    refusal = {sentence(Fault::FractionInFraction), slash.pos, 1};
                    return false;
                }
                Expr denominator;
                const int at = peek().pos;
                // -6x/-3: a division by a negative number, as a division row writes it.
                const bool negative = peek().kind == Token::Minus && t_[i_ + 1].kind == Token::Number;
                if (negative)
                    ++i_;
                if (!startsFactor(peek())) {
                    refusal = unexpected();
                    return false;
                }
                if (!factor(denominator, refusal))
                    return false;
                if (negative && denominator.kind == Expr::Kind::Number && !denominator.percent)
                    denominator.value = -denominator.value;
                const Token& last = t_[i_ - 1];
                const int len = last.pos + last.len - at;
                if (!denominatorOk(denominator, at, len, refusal))
                    return false;
                if (ownFraction) {
                    factors.back() = Expr::fraction(std::move(factors.back()), std::move(denominator));
                } else {
                    Expr numerator = factors.size() == 1 ? std::move(factors[0]) : Expr::product(std::move(factors));
                    factors.clear();
                    factors.push_back(Expr::fraction(std::move(numerator), std::move(denominator)));
                }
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
                    refusal = {sentence(Fault::FractionInFraction), peek().pos, 1};
                    return false;
                }
                if (peek().kind == Token::Number) {
                    refusal = missingOperator();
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
                refusal = missingOperator();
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
            refusal = {sentence(Fault::LetterTimesLetter), start, last.pos + last.len - start};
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
            refusal = {sentence(Fault::LetterInDenominator), at, len};
            return false;
        }
        // A decimal denominator, x/0.2, is made whole as the solution's first step.
        if (d.kind != Expr::Kind::Number || d.percent) {
            refusal = {sentence(Fault::DenominatorNotWhole, {text_.mid(at, len)}), at, len};
            return false;
        }
        if (d.value.isZero()) {
            refusal = {sentence(Fault::DenominatorZero), at, len};
            return false;
        }
        if (d.value.abs().num() > kMaxDenominator) {
            refusal = {sentence(Fault::DenominatorTooBig, {text_.mid(at, len), number(kMaxDenominator)}), at, len};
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
                refusal = {sentence(Fault::TypedNumberTooBig, {text_.mid(t.pos, t.len)}), t.pos, t.len};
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
                refusal = {sentence(Fault::PercentAfterNumber), peek().pos, 1};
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
            refusal = {sentence(Fault::UnclosedOpen), open.pos, 1};
            return false;
        }
        if (peek().square != open.square) {
            refusal = {sentence(Fault::BracketsMismatch, {text_.mid(peek().pos, 1), text_.mid(open.pos, 1)}), peek().pos, 1};
            return false;
        }
        ++i_;
        if (peek().kind == Token::Percent) {
            refusal = {sentence(Fault::PercentAfterNumber), peek().pos, 1};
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

    const std::vector<Token>& t_;
    const Text& text_;
    std::size_t i_ = 0;
};

// The one letter of the equation, or a refusal.
bool theLetter(const std::vector<Token>& tokens, int& letter, Refusal& refusal)
{
    char seen = 0;
    for (const Token& t : tokens) {
        if (t.kind != Token::Letter)
            continue;
        if (seen && t.letter != seen) {
            refusal = {sentence(Fault::TwoLetters, {std::string(1, seen), std::string(1, t.letter)}), t.pos, 1};
            return false;
        }
        seen = t.letter;
    }
    if (!seen) {
        refusal = {sentence(Fault::NoLetter), -1, 0};
        return false;
    }
    for (int i = 0; kLetters[i]; ++i)
        if (kLetters[i] == seen)
            letter = i + 1;
    return true;
}

// The largest number a row writes: every row must fit the board.
bool rowNumbersFit(const Expr& e)
{
    if (e.kind == Expr::Kind::Number)
        return e.value.num() <= kMaxRowNumber && e.value.den() <= kMaxDenominator;
    if (e.kind == Expr::Kind::Fraction && e.items[1].kind == Expr::Kind::Number && e.items[1].value.abs().num() > kMaxDenominator)
        return false;
    for (const Expr& i : e.items)
        if (!rowNumbersFit(i))
            return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// The twelve shapes, matched on the tree. A term is seen as the textbook writes it: a product of
// factors, some of them under the fraction bar, in the order typed.

struct Factor {
    enum Kind { Number, Letter, Bracket };
    Kind kind = Number;
    bool divisor = false;   // under the fraction bar
    bool percent = false;   // Number: a percentage, `hundredths` of the number before the %
    long long hundredths = 0;
    bool whole = true;
    int bracketSign = +1;   // Bracket: (v + n) or (v - n), n in `hundredths`
};

struct Term {
    int sign = +1;
    std::vector<Factor> factors;

    int count(Factor::Kind kind, bool divisor) const
    {
        return static_cast<int>(std::count_if(factors.begin(), factors.end(),
                                               [&](const Factor& f) { return f.kind == kind && f.divisor == divisor; }));
    }
    const Factor* first(Factor::Kind kind, bool divisor) const
    {
        for (const Factor& f : factors)
            if (f.kind == kind && f.divisor == divisor)
                return &f;
        return nullptr;
    }
    bool hasLetter() const
    {
        return std::any_of(factors.begin(), factors.end(), [](const Factor& f) { return f.kind != Factor::Number; });
    }
};

// A number in hundredths as typed (a percentage's number before the %); none past the second
// place, which no type writes.
bool hundredthsOf(const Expr& number, long long& hundredths, bool& whole)
{
    const Rational typed = number.percent ? number.value * Rational(100) : number.value;
    const Rational h = typed * Rational(100);
    if (!h.isInteger())
        return false;
    hundredths = h.num();
    whole = typed.isInteger();
    return true;
}

// The factors of a term of one of the shapes; false for anything no shape has: a bracket other
// than (v ± n), square brackets, a fraction under a fraction bar, a third decimal place.
bool factorsOf(const Expr& e, bool divisor, Term& term)
{
    Factor f;
    f.divisor = divisor;
    switch (e.kind) {
    case Expr::Kind::Number:
        f.kind = Factor::Number;
        f.percent = e.percent;
        if (!hundredthsOf(e, f.hundredths, f.whole))
            return false;
        term.factors.push_back(f);
        return true;
    case Expr::Kind::Letter:
        f.kind = Factor::Letter;
        term.factors.push_back(f);
        return true;
    case Expr::Kind::Group: {
        const Expr& in = e.items[0];
        if (e.square || in.items.size() != 2 || in.signs[0] < 0 || in.items[0].kind != Expr::Kind::Letter ||
            in.items[1].kind != Expr::Kind::Number || in.items[1].percent)
            return false;
        f.kind = Factor::Bracket;
        f.bracketSign = in.signs[1];
        if (!hundredthsOf(in.items[1], f.hundredths, f.whole))
            return false;
        term.factors.push_back(f);
        return true;
    }
    case Expr::Kind::Product:
        for (const Expr& i : e.items)
            if (!factorsOf(i, divisor, term))
                return false;
        return true;
    case Expr::Kind::Fraction:
        return !divisor && factorsOf(e.items[0], false, term) && factorsOf(e.items[1], true, term);
    case Expr::Kind::Sum: return false;
    }
    return false;
}

bool termsOf(const Expr& side, std::vector<Term>& terms)
{
    for (std::size_t i = 0; i < side.items.size(); ++i) {
        Term t;
        t.sign = side.signs[i];
        if (!factorsOf(side.items[i], false, t))
            return false;
        terms.push_back(t);
    }
    return true;
}

bool wholeIn(const Factor& f, long long lo, long long hi) { return f.whole && f.hundredths / 100 >= lo && f.hundredths / 100 <= hi; }
bool wholeIn(long long hundredths, bool whole, long long lo, long long hi)
{
    return whole && hundredths / 100 >= lo && hundredths / 100 <= hi;
}
bool within(long long v, long long limit) { return v >= -limit && v <= limit; }

long long gcdOf(long long a, long long b)
{
    while (b != 0) {
        const long long r = a % b;
        a = b;
        b = r;
    }
    return a;
}

struct Shape {
    int letter = 0;
    const Term* letterTerm = nullptr;
    const Term* constant = nullptr;  // the second term of the letter's side
    long long right = 0;             // hundredths
    bool rightWhole = true;
};

// Q01 to Q05.
std::optional<TypeValues> decimalType(const Shape& s, const Factor& coefficient, int& type)
{
    const bool percent = coefficient.percent;
    long long p = coefficient.hundredths;  // hundredths of the coefficient; the percentage itself
    if (percent) {
        if (!wholeIn(coefficient, 1, kMaxPercent))
            return std::nullopt;
        p /= 100;
        if (p == 100)
            return std::nullopt;
    } else if (p < 1 || p > kMaxDecimalCoefficient || p == 100) {
        return std::nullopt;
    }
    if (!s.constant && !percent)
        return std::nullopt;
    long long c = 0;
    int sign = 0;
    if (s.constant) {
        c = s.constant->factors[0].hundredths;
        sign = s.constant->sign;
        if (c < 1 || c > kMaxDecimalConstant)
            return std::nullopt;
    }
    // (p / 100) a + sign c = right, everything but a in hundredths: p a = right - sign c.
    const long long t = s.right - sign * c;
    if (!within(s.right, kMaxDecimalSide) || !within(t, kMaxDecimalSide) || t % p != 0 || !within(t / p, kMaxDecimalAnswer))
        return std::nullopt;
    const int a = static_cast<int>(t / p);
    if (!s.constant) {
        type = 1;
        return PercentTimesValues{s.letter, static_cast<int>(p), a};
    }
    type = percent ? (sign > 0 ? 2 : 3) : (sign > 0 ? 4 : 5);
    return ConstantTermValues{s.letter, static_cast<int>(p), static_cast<int>(c), a};
}

// The coefficient b/m of Q06 to Q08 and Q11, Q12: whole, in lowest terms, not a whole number.
bool fractionCoefficient(const Term& term, long long& b, long long& m)
{
    const Factor* son = term.first(Factor::Number, false);
    const Factor* mom = term.first(Factor::Number, true);
    if ((son && !wholeIn(*son, 1, kMaxFractionTerm)) || !wholeIn(*mom, 2, kMaxFractionTerm))
        return false;
    b = son ? son->hundredths / 100 : 1;
    m = mom->hundredths / 100;
    return gcdOf(b, m) == 1;
}

// Q06 to Q08.
std::optional<TypeValues> fractionType(const Shape& s, int& type)
{
    long long b = 0, m = 0;
    if (!fractionCoefficient(*s.letterTerm, b, m) || !wholeIn(s.right, s.rightWhole, -kMaxFractionSide, kMaxFractionSide))
        return std::nullopt;
    const long long e = s.right / 100;
    long long n = 0;
    int sign = 0;
    if (s.constant) {
        if (!wholeIn(s.constant->factors[0], 1, kMaxWhole))
            return std::nullopt;
        n = s.constant->factors[0].hundredths / 100;
        sign = s.constant->sign;
    }
    const long long d = e - sign * n;  // b/m v = d once the constant is gone
    if (d % b != 0 || !within(d, kMaxFractionSide) || !within(d / b * m, kMaxFractionSide))
        return std::nullopt;
    const int t = static_cast<int>(d / b);
    if (!s.constant) {
        type = 6;
        return FractionValues{s.letter, static_cast<int>(b), static_cast<int>(m), t};
    }
    type = sign > 0 ? 7 : 8;
    return FractionConstantValues{s.letter, static_cast<int>(b), static_cast<int>(m), t, static_cast<int>(n)};
}

// Q09 to Q12.
std::optional<TypeValues> bracketType(const Shape& s, int& type)
{
    const Term& term = *s.letterTerm;
    const Factor& in = *term.first(Factor::Bracket, false);
    if (!wholeIn(in, 1, kMaxWhole) || !wholeIn(s.right, s.rightWhole, -kMaxFractionSide, kMaxFractionSide))
        return std::nullopt;
    const long long c = in.hundredths / 100;
    const long long right = s.right / 100;
    if (!term.first(Factor::Number, false)) {
        // (v ± n1) / r = n2
        const Factor& r = *term.first(Factor::Number, true);
        if (!wholeIn(r, 2, kMaxFractionTerm) || !within(right, kMaxWhole))
            return std::nullopt;
        const long long divisor = r.hundredths / 100;
        if (!within(right * divisor, kMaxFractionSide) || !within(right * divisor - in.bracketSign * c, kMaxFractionSide))
            return std::nullopt;
        type = in.bracketSign > 0 ? 9 : 10;
        return OverDivisorValues{s.letter, static_cast<int>(divisor), static_cast<int>(c), static_cast<int>(right)};
    }
    // b/m (v ± c) = t
    long long b = 0, m = 0;
    if (!fractionCoefficient(term, b, m) || right % b != 0)
        return std::nullopt;
    const long long k = right / b;
    if (!within(k * m, kMaxFractionSide) || !within(k * m - in.bracketSign * c, kMaxFractionSide))
        return std::nullopt;
    type = in.bracketSign > 0 ? 11 : 12;
    return BracketValues{s.letter, static_cast<int>(b), static_cast<int>(m), static_cast<int>(c), static_cast<int>(k)};
}

// A coefficient of 1 written as a stacked 1/m reads oddly on the board (x/5 = 3 as 1/5 x with
// "1 ÷ 1 = 1 對消了"); such values go to the general layout.
bool drawsWell(const TypeValues& v)
{
    if (const auto* f = std::get_if<FractionValues>(&v))
        return f->b != 1;
    if (const auto* f = std::get_if<FractionConstantValues>(&v))
        return f->b != 1;
    if (const auto* f = std::get_if<BracketValues>(&v))
        return f->b != 1;
    return true;
}

// The type and values of one of the twelve shapes the equation is, with values its type draws well.
std::optional<TypeValues> twelveShape(const Equation& eq, int letter, int& type)
{
    std::vector<Term> left, right;
    if (!termsOf(eq.left, left) || !termsOf(eq.right, right))
        return std::nullopt;
    const auto hasLetter = [](const std::vector<Term>& side) {
        return std::any_of(side.begin(), side.end(), [](const Term& t) { return t.hasLetter(); });
    };
    if (hasLetter(left) && hasLetter(right))
        return std::nullopt;
    if (hasLetter(right))
        std::swap(left, right);

    Shape s;
    s.letter = letter;
    // The other side: one number, maybe negative.
    if (right.size() != 1 || right[0].factors.size() != 1 || right[0].factors[0].kind != Factor::Number ||
        right[0].factors[0].percent)
        return std::nullopt;
    s.right = right[0].sign * right[0].factors[0].hundredths;
    s.rightWhole = right[0].factors[0].whole;

    if (left.size() > 2 || left[0].sign < 0)
        return std::nullopt;
    const Term& first = left[0];
    if (left.size() == 2) {
        const Term& second = left[1];
        if (second.hasLetter() || second.factors.size() != 1 || second.factors[0].percent)
            return std::nullopt;
        s.constant = &second;
    }
    s.letterTerm = &first;

    const int letters = first.count(Factor::Letter, false);
    const int brackets = first.count(Factor::Bracket, false);
    const int sons = first.count(Factor::Number, false);
    const int moms = first.count(Factor::Number, true);
    for (const Factor& f : first.factors)
        if (f.percent && (f.divisor || moms > 0 || sons > 1))
            return std::nullopt;
    // A fraction coefficient is written numerator first: 3/4 x, 3x/4, never x/4 × 3.
    if (moms == 1 && sons == 1 && first.first(Factor::Number, false) > first.first(Factor::Number, true))
        return std::nullopt;
    std::optional<TypeValues> v;
    if (letters == 1 && brackets == 0) {
        if (moms == 0 && sons == 1)
            v = decimalType(s, *first.first(Factor::Number, false), type);
        else if (moms == 1 && sons <= 1)
            v = fractionType(s, type);
    } else if (letters == 0 && brackets == 1 && !s.constant && moms == 1 && sons <= 1) {
        v = bracketType(s, type);
    }
    if (v && drawsWell(*v))
        return v;
    return std::nullopt;
}

// The tokens and the tree of a text, or a refusal.
bool parse(const Text& text, Equation& eq, int& letter, Refusal& refusal)
{
    std::vector<Token> tokens;
    if (!tokenize(text, tokens, refusal))
        return false;
    try {
        Parser parser(tokens, text);
        if (!parser.equation(eq, refusal))
            return false;
    } catch (const RationalOverflow&) {
        refusal = {sentence(Fault::NumbersTooBig), -1, 0};
        return false;
    }
    return theLetter(tokens, letter, refusal);
}

}  // namespace

Reading readText(const std::string& utf8)
{
    Reading out;
    auto refuse = [&](const Refusal& r) {
        out.refusal = r.sentence;
        out.faultStart = r.pos;
        out.faultLength = r.len;
        return out;
    };
    const Text text(utf16Of(utf8));
    if (text.size() > kMaxEquationLength)
        return refuse({sentence(Fault::TooLong, {number(kMaxEquationLength)}), kMaxEquationLength,
                       text.size() - kMaxEquationLength});
    bool blank = true;
    for (int i = 0; i < text.size() && blank; ++i)
        blank = isSpace(text.at(i));
    if (blank)
        return refuse({sentence(Fault::Empty), -1, 0});

    Equation typed;
    int letter = 0;
    Refusal refusal;
    if (!parse(text, typed, letter, refusal))
        return refuse(refusal);
    out.letter = letter;

    // One of the twelve shapes, with values its type draws well, is drawn as that type.
    if (std::optional<TypeValues> v = twelveShape(typed, letter, out.type)) {
        out.values = *v;
        return out;
    }
    // Any other linear equation: planned now, drawn by the general layout.
    try {
        auto plan = std::make_shared<LinearPlan>(planEquation(typed, letter));
        bool fit = rowNumbersFit(plan->typed.left) && rowNumbersFit(plan->typed.right);
        for (const PlanStep& s : plan->steps)
            fit = fit && rowNumbersFit(s.after.left) && rowNumbersFit(s.after.right);
        if (!fit)
            return refuse({sentence(Fault::SolutionNumbersTooBig), -1, 0});
        // A row much longer than this does not fit the sheet even at the smallest size.
        const std::string v = letterText(letter);
        bool short_ = utf16Of(equationText(plan->typed, v)).size() <= kMaxRowChars;
        for (const PlanStep& s : plan->steps)
            short_ = short_ && utf16Of(equationText(s.after, v)).size() <= kMaxRowChars;
        if (!short_)
            return refuse({sentence(Fault::SolutionRowsTooLong), -1, 0});
        out.type = kGeneralType;
        out.equation = equationText(typed, v);
        out.plan = std::move(plan);
    } catch (const RationalOverflow&) {
        return refuse({sentence(Fault::SolutionNumbersTooBig), -1, 0});
    }
    return out;
}

std::shared_ptr<const LinearPlan> planOfText(const std::string& utf8)
{
    Equation typed;
    int letter = 0;
    Refusal refusal;
    if (!parse(Text(utf16Of(utf8)), typed, letter, refusal))
        return nullptr;
    try {
        return std::make_shared<LinearPlan>(planEquation(typed, letter));
    } catch (const RationalOverflow&) {
        return nullptr;
    }
}

}  // namespace questions
