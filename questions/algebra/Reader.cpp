// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "questions/algebra/Reader.h"

#include "questions/algebra/Refusals.h"
#include "questions/algebra/Utf8.h"
#include "questions/algebra/Written.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace questions {

namespace {

// The longest number read: beyond it products could overflow.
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
    case 0x53C8: return '&';  // 又, between a mixed number's whole part and its fraction: 1又1/2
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
    case ' ': case '+': case '-': case '*': case '/': case '(': case ')': case '[': case ']': case '{': case '}': case '%':
    case '=': case '.':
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

// The full stop a teacher may end the equation with, as a sentence: 。, ．, ｡.
bool isFullStop(char16_t u) { return u == 0x3002 || u == 0xFF0E || u == 0xFF61; }

// White space as an entry trims it: an equation of nothing else is empty.
bool isSpace(char16_t u)
{
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680 || (u >= 0x2000 && u <= 0x200A) ||
           u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F || u == 0x3000;
}

// ---------------------------------------------------------------------------------------------
// Tokens

struct Token {
    enum Kind { Number, Letter, Plus, Minus, Times, Divide, Open, Close, Percent, Equals, MixedMark, End };
    Kind kind = End;
    int pos = 0;  // in the typed text, in UTF-16 units
    int len = 0;
    Expr::Bracket bracket = Expr::Bracket::Round;  // Open, Close
    Rational value;       // Number: its exact value
    int places = 0;       // Number: the decimal places as typed
    bool mixed = false;   // Number: a mixed number, 1又1/2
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

// The rest of a mixed number whose whole part `t` (from `start`) is followed by 又 (`after` is
// past it): its proper fraction, both numbers whole, spaces allowed around them. The token
// then spans the whole number; false with a refusal for any other writing.
bool mixedNumber(const Text& text, const std::vector<char>& c, int start, int after, Token& t, Refusal& refusal)
{
    const int n = static_cast<int>(c.size());
    auto at = [&](int j) { return c[static_cast<std::size_t>(j)]; };
    int j = after;
    auto spaces = [&] {
        while (j < n && at(j) == ' ')
            ++j;
    };
    auto whole = [&](long long& v) {
        int digits = 0;
        v = 0;
        while (j < n && at(j) >= '0' && at(j) <= '9' && digits < kMaxDigits) {
            v = v * 10 + (at(j) - '0');
            ++digits;
            ++j;
        }
        return digits > 0 && !(j < n && ((at(j) >= '0' && at(j) <= '9') || at(j) == '.'));
    };
    long long numerator = 0, denominator = 0;
    spaces();
    bool ok = t.places == 0 && whole(numerator);
    spaces();
    ok = ok && j < n && at(j) == '/';
    if (ok) {
        ++j;
        spaces();
        ok = whole(denominator) && numerator > 0 && numerator < denominator && denominator <= kMaxDenominator;
    }
    if (!ok) {
        // Up to the end of what was read as the fraction, or the 又 alone.
        int end = std::max(after, j);
        while (end > after && at(end - 1) == ' ')
            --end;
        refusal = {sentence(Fault::MixedNumberForm, {text.mid(start, end - start)}), start, end - start};
        return false;
    }
    t.value = t.value + Rational(numerator, denominator);
    t.mixed = true;
    t.len = j - start;
    return true;
}

bool tokenize(const Text& text, std::vector<Token>& tokens, Refusal& refusal)
{
    // A full stop after the equation ends it as a sentence: it is read as a space.
    int last = text.size() - 1;
    while (last >= 0 && isSpace(text.at(last)))
        --last;
    const int fullStop = last >= 0 && isFullStop(text.at(last)) ? last : -1;
    std::vector<char> c(static_cast<std::size_t>(text.size()));
    for (int i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i);
        if (i == fullStop) {
            c[static_cast<std::size_t>(i)] = ' ';
            continue;
        }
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
            // A mixed number: a whole number, 又, a proper fraction of whole numbers.
            int k = j;
            while (k < n && at(k) == ' ')
                ++k;
            if (k < n && at(k) == '&') {
                if (!mixedNumber(text, c, i, k + 1, t, refusal))
                    return false;
                j = t.pos + t.len;
            }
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
        case '[': t.kind = Token::Open; t.bracket = Expr::Bracket::Square; break;
        case ']': t.kind = Token::Close; t.bracket = Expr::Bracket::Square; break;
        case '{': t.kind = Token::Open; t.bracket = Expr::Bracket::Brace; break;
        case '}': t.kind = Token::Close; t.bracket = Expr::Bracket::Brace; break;
        case '&': t.kind = Token::MixedMark; break;  // 又 not after a whole number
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
        // 1 1/2: a mixed number written with a space, which would read as 1 times 1/2 or 1 + 1/2.
        const Token& before = t_[i_ - 1];
        const Token& top = peek();
        const Token& bar = t_[i_ + 1];
        if (before.kind == Token::Number && before.places == 0 && !before.mixed && before.value.isInteger() &&
            (i_ < 2 || t_[i_ - 2].kind != Token::Divide) && top.places == 0 && !top.mixed && top.value.isInteger() &&
            bar.kind == Token::Divide && t_[i_ + 2].kind == Token::Number) {
            const Token& bottom = t_[i_ + 2];
            if (bottom.places == 0 && bottom.value.isInteger() && top.value.num() > 0 && top.value.num() < bottom.value.num()) {
                const std::string whole = before.value.text();
                const std::string fraction = top.value.text() + '/' + bottom.value.text();
                const Rational value = before.value + top.value / bottom.value;
                const int end = bottom.pos + bottom.len;
                return {sentence(Fault::SpacedMixedNumber, {text_.mid(before.pos, end - before.pos), whole + "又" + fraction,
                                                            value.text()}),
                        before.pos, end - before.pos};
            }
        }
        return {sentence(Fault::MissingOperator, {text_.mid(peek().pos, peek().len)}), peek().pos, peek().len};
    }

    // Nothing stands where an operand should, after the sign or operator just read: the
    // refusal points just after it, where the missing term or factor goes (2x + = 5).
    bool nothingAfter() const
    {
        const Token::Kind k = peek().kind;
        return k == Token::Equals || k == Token::End || k == Token::Close;
    }

    Refusal missingAfter(Fault fault) const
    {
        const Token& op = t_[i_ - 1];
        return {sentence(fault, {text_.mid(op.pos, op.len)}), op.pos + op.len, 0};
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
            if (i_ > 0 && (t_[i_ - 1].kind == Token::Plus || t_[i_ - 1].kind == Token::Minus) && nothingAfter()) {
                refusal = missingAfter(Fault::TermMissing);
                return false;
            }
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
                const bool afterTimes = i_ > 0 && t_[i_ - 1].kind == Token::Times;
                refusal = afterTimes && nothingAfter() ? missingAfter(Fault::FactorMissing) : noFactor();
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
                                         !factors.back().percent && !factors.back().mixed &&
                                         t_[i_ - 3].kind == Token::Times;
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
                    refusal = !negative && nothingAfter() ? missingAfter(Fault::FactorMissing) : unexpected();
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

    // A fraction or a mixed number, which the board stacks as a fraction, anywhere in `e`: no
    // numerator may hold one.
    static bool stacked(const Expr& e)
    {
        if (e.kind == Expr::Kind::Fraction || (e.kind == Expr::Kind::Number && e.mixed))
            return true;
        return std::any_of(e.items.begin(), e.items.end(), [](const Expr& i) { return stacked(i); });
    }

    static bool containsFraction(const std::vector<Expr>& factors)
    {
        return std::any_of(factors.begin(), factors.end(), [](const Expr& f) { return stacked(f); });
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
        if (d.kind != Expr::Kind::Number || d.percent || d.mixed) {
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
            f.mixed = t.mixed;
            if (peek().kind == Token::Percent && t.mixed) {
                refusal = unexpected();
                return false;
            }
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
        if (peek().bracket != open.bracket) {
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
        f = Expr::group(std::move(inside), open.bracket);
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

    // Every equation, whatever its shape, is planned now and drawn as typed by the general
    // layout; the twelve types' sheets are for their buttons.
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

std::string trimmedText(const std::string& utf8)
{
    const Text text(utf16Of(utf8));
    int first = 0;
    int last = text.size() - 1;
    while (first <= last && isSpace(text.at(first)))
        ++first;
    while (last >= first && isSpace(text.at(last)))
        --last;
    if (last >= first && isFullStop(text.at(last)))
        --last;
    while (last >= first && isSpace(text.at(last)))
        --last;
    return text.mid(first, last - first + 1);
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
