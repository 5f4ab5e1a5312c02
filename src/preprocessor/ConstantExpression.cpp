/*
 * Evaluates an integer constant expression, given as a span of tokens, by recursive descent in
 * 64-bit arithmetic with a signed or unsigned flag on the value. EvaluateConstant builds an
 * evaluator for one run; Whole starts at Conditional, which descends through Binary and Unary to
 * Primary, and Primary comes back to Conditional for parentheses. The steps share a token
 * position, a nesting depth and the first problem met, so a caller has to test for failure before
 * it uses a returned value. A flag passed downwards marks operands that C would not evaluate: they
 * are still parsed, but a division by zero in them is no problem.
 */
#include "preprocessor/ConstantExpression.h"

#include "Translator.h"

namespace c2bas {

// The flag decides how the same 64 bits print: all bits set gives 18446744073709551615 when
// Unsigned is set.
std::string ConstantValue::Decimal() const {
    return Unsigned ? std::to_string(Bits) : std::to_string(Signed());
}

// Returns false for a token that is not wholly an integer constant, such as 1.5 or 08, and then
// leaves `value` as it was. Suffix letters are taken off the end first, so that the digit loop
// sees only the prefix and digits.
bool IntegerConstantValue(std::string_view t, ConstantValue& value) {
    std::size_t end = t.size();
    bool isUnsigned = false;
    // Suffixes: U, L and LL in either order and case.
    while (end > 0) {
        char c = t[end - 1];
        if (c == 'u' || c == 'U') {
            isUnsigned = true;
        } else if (c != 'l' && c != 'L') {
            break;
        }
        --end;
    }
    std::string_view digits = t.substr(0, end);
    // Also catches a token made of suffix letters alone, which has nothing left by now.
    if (digits.empty() || digits[0] < '0' || digits[0] > '9') return false;
    unsigned base = 10;
    std::size_t i = 0;
    if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        i = 2;
        if (digits.size() == 2) return false;
    } else if (digits[0] == '0') {
        // A lone 0 comes here too; its digit is read again in base 8 and gives 0.
        base = 8;
    }
    std::uint64_t v = 0;
    bool overflow = false;
    for (; i < digits.size(); ++i) {
        char c = digits[i];
        unsigned d;
        if (c >= '0' && c <= '9') {
            d = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            d = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            d = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return false;
        }
        // Letters pass the tests above in every base, so this is what refuses the f in 1f, the 8
        // in 08 and the b in 0b1.
        if (d >= base) return false;
        // Tested before the multiplication, since v * base + d would wrap unnoticed. In base 10
        // with d = 6, v may be at most 1844674407370955160. After an overflow the loop goes on, to
        // check the remaining digits, and the low 64 bits are kept.
        if (v > (UINT64_MAX - d) / base) overflow = true;
        v = v * base + d;
    }
    value.Bits = v;
    // A constant too large for the signed type has the unsigned one, as in C.
    value.Unsigned = isUnsigned || overflow || v > static_cast<std::uint64_t>(INT64_MAX);
    return true;
}

// Joins the decoded bytes with the first one highest: 'ab' gives 0x61 * 256 + 0x62 = 24930. Beyond
// eight bytes the earliest are shifted out. The result is signed.
ConstantValue CharacterConstantValue(std::string_view token) {
    std::string bytes = DecodeLiteral(token);
    std::uint64_t v = 0;
    for (unsigned char c : bytes) v = (v << 8) | c;
    return ConstantValue{v, false};
}

namespace {

// A problem stops the evaluation: the first one met is kept, and every step returns
// at once after it (no exception: a twelfth of the corpus files have a condition or a
// replacement that is no constant).
class Evaluator {
public:
    Evaluator(std::span<const Token> tokens, IdentifierRule rule) : Tokens(tokens), Rule(rule) {}

    ConstantResult Whole() {
        if (Tokens.empty()) return ConstantResult{{}, ConstantProblem::Empty};
        ConstantValue v = Conditional(true);
        // Tokens left after a complete expression are an error: in "1 2" the parse ends after the
        // 1.
        if (!Failed() && At < Tokens.size()) Fail(ConstantProblem::Malformed);
        return ConstantResult{Failed() ? ConstantValue{} : v, Problem};
    }

private:
    std::span<const Token> Tokens;
    IdentifierRule Rule;
    // Index of the next unread token. It only moves forward, and nothing resets it or Problem, so
    // one evaluator serves one call of Whole.
    std::size_t At = 0;
    int Depth = 0;
    ConstantProblem Problem = ConstantProblem::None;
    // Limits recursion so that deeply nested input cannot exhaust the stack. Conditional and Unary
    // both count, so each open parenthesis costs two levels and each prefix operator one.
    static constexpr int MaxDepth = 1000;

    // Keeps an earlier problem if there is one; the value returned is only a placeholder.
    ConstantValue Fail(ConstantProblem p) {
        if (Problem == ConstantProblem::None) Problem = p;
        return {};
    }
    bool Failed() const { return Problem != ConstantProblem::None; }

    bool PeekOperator(std::string_view op) const {
        return At < Tokens.size() && Tokens[At].Kind == TokenKind::Punctuator && Tokens[At].Text == op;
    }

    // Restores the depth on every return path, including the early ones after a failure.
    struct DepthGuard {
        explicit DepthGuard(int& d) : D(d) { ++D; }
        ~DepthGuard() { --D; }
        int& D;
    };

    static ConstantValue Boolean(bool b) { return ConstantValue{b ? 1u : 0u, false}; }

    // conditional = logical-or ["?" conditional ":" conditional]
    ConstantValue Conditional(bool live) {
        DepthGuard guard(Depth);
        if (Depth > MaxDepth) return Fail(ConstantProblem::Malformed);
        ConstantValue c = Binary(0, live);
        if (Failed() || !PeekOperator("?")) return c;
        ++At;
        // Both branches are parsed, to move past their tokens, but only the chosen one is live: 1
        // ? 2 : 1/0 gives 2.
        ConstantValue a = Conditional(live && c.IsTrue());
        if (Failed()) return a;
        if (!PeekOperator(":")) return Fail(ConstantProblem::Malformed);
        ++At;
        ConstantValue b = Conditional(live && !c.IsTrue());
        if (Failed()) return b;
        ConstantValue r = c.IsTrue() ? a : b;
        // The type comes from both branches, whichever is chosen: 1 ? -1 : 0u is unsigned with all
        // bits set, and so compares greater than 0.
        r.Unsigned = a.Unsigned || b.Unsigned;
        return r;
    }

    // The level of the two-operand operator at the current token, 0 ("||") .. 9 ("*" "/"
    // "%"), or -1.
    int LevelOf() const {
        if (At >= Tokens.size() || Tokens[At].Kind != TokenKind::Punctuator) return -1;
        std::string_view t = Tokens[At].Text;
        if (t == "||") return 0;
        if (t == "&&") return 1;
        if (t == "|") return 2;
        if (t == "^") return 3;
        if (t == "&") return 4;
        if (t == "==" || t == "!=") return 5;
        if (t == "<" || t == ">" || t == "<=" || t == ">=") return 6;
        if (t == "<<" || t == ">>") return 7;
        if (t == "+" || t == "-") return 8;
        if (t == "*" || t == "/" || t == "%") return 9;
        return -1;
    }

    // binary(level) = unary (operator-of-level-at-least-level binary(its level + 1))*
    // Operators of one level group to the left; one test of the operator per operand.
    ConstantValue Binary(int minLevel, bool live) {
        ConstantValue left = Unary(live);
        for (;;) {
            if (Failed()) return left;
            const int level = LevelOf();
            // Also ends the loop at a token that is no two-operand operator, as -1 is below every
            // minLevel.
            if (level < minLevel) return left;
            std::string_view op = Tokens[At].Text;
            ++At;
            bool rightLive = live;
            // The right side of || is dead once the left is true, and that of && once the left is
            // false, so 1 || 1/0 gives 1.
            if (level == 0) rightLive = live && !left.IsTrue();
            if (level == 1) rightLive = live && left.IsTrue();
            // Asking for level + 1 makes equal levels group to the left: in 10 - 4 - 3 this call
            // returns 4 at the second minus, left becomes 6, and the next round gives 3.
            ConstantValue right = Binary(level + 1, rightLive);
            if (Failed()) return right;
            left = Apply(op, left, right, rightLive);
        }
    }

    ConstantValue Apply(std::string_view op, ConstantValue a, ConstantValue b, bool live) {
        // One unsigned operand makes the operation unsigned, so -1 < 0u is false. Sums,
        // differences and products are formed on the unsigned bits, where wrapping is defined and
        // the low 64 bits are the same for both types.
        bool u = a.Unsigned || b.Unsigned;
        std::uint64_t x = a.Bits, y = b.Bits;
        auto sx = static_cast<std::int64_t>(x), sy = static_cast<std::int64_t>(y);
        auto make = [u](std::uint64_t bits) { return ConstantValue{bits, u}; };
        if (op == "||") return Boolean(a.IsTrue() || b.IsTrue());
        if (op == "&&") return Boolean(a.IsTrue() && b.IsTrue());
        if (op == "|") return make(x | y);
        if (op == "^") return make(x ^ y);
        if (op == "&") return make(x & y);
        if (op == "==") return Boolean(x == y);
        if (op == "!=") return Boolean(x != y);
        if (op == "<") return Boolean(u ? x < y : sx < sy);
        if (op == ">") return Boolean(u ? x > y : sx > sy);
        if (op == "<=") return Boolean(u ? x <= y : sx <= sy);
        if (op == ">=") return Boolean(u ? x >= y : sx >= sy);
        if (op == "+") return make(x + y);
        if (op == "-") return make(x - y);
        if (op == "*") return make(x * y);
        if (op == "<<" || op == ">>") {
            // The result has the left operand's type; counts past the width give 0
            // (or the sign, shifting a negative value right).
            bool lu = a.Unsigned;
            bool negativeCount = !b.Unsigned && sy < 0;
            // A negative count shifts the other way: 8 << -1 is 8 >> 1 = 4. Negating the unsigned
            // y also works for the smallest signed value. The tests against 64 below are needed
            // because C++ leaves such shifts undefined.
            bool left = (op == "<<") != negativeCount;
            std::uint64_t count = negativeCount ? 0 - y : y;
            if (left) return ConstantValue{count >= 64 ? 0 : x << count, lu};
            if (lu) return ConstantValue{count >= 64 ? 0 : x >> count, true};
            if (count >= 64) return ConstantValue{sx < 0 ? UINT64_MAX : 0, false};
            return ConstantValue{static_cast<std::uint64_t>(sx >> count), false};
        }
        // "/" and "%"
        if (y == 0) {
            if (live) return Fail(ConstantProblem::DivisionByZero);
            // A dead operand still needs some value for the parse to go on; the 0 does not affect
            // the result.
            return make(0);
        }
        bool divide = op == "/";
        if (u) return make(divide ? x / y : x % y);
        // The true quotient, 2^63, does not fit the signed type, and the machine division may
        // trap. The quotient wraps to INT64_MIN and the remainder is 0.
        if (sx == INT64_MIN && sy == -1) return make(divide ? x : 0);
        return make(static_cast<std::uint64_t>(divide ? sx / sy : sx % sy));
    }

    // unary = ("+" | "-" | "~" | "!") unary | primary
    ConstantValue Unary(bool live) {
        DepthGuard guard(Depth);
        if (Depth > MaxDepth) return Fail(ConstantProblem::Malformed);
        if (At < Tokens.size() && Tokens[At].Kind == TokenKind::Punctuator) {
            std::string_view op = Tokens[At].Text;
            if (op == "+" || op == "-" || op == "~" || op == "!") {
                ++At;
                ConstantValue v = Unary(live);
                if (Failed()) return v;
                // Negation on the unsigned bits keeps the type: -1u is the largest unsigned value,
                // and negating INT64_MIN is defined.
                if (op == "-") return ConstantValue{0 - v.Bits, v.Unsigned};
                if (op == "~") return ConstantValue{~v.Bits, v.Unsigned};
                if (op == "!") return Boolean(!v.IsTrue());
                return v;
            }
        }
        return Primary(live);
    }

    // primary = integer-constant | character-constant | "(" conditional ")" | identifier
    ConstantValue Primary(bool live) {
        if (At >= Tokens.size()) return Fail(ConstantProblem::Malformed);
        // The problem reported for a token that could be an operand but has no integer value, such
        // as 1.5. Missing operands and misplaced punctuators are Malformed under either rule.
        const ConstantProblem notConstant =
            Rule == IdentifierRule::NotConstant ? ConstantProblem::NotConstant : ConstantProblem::Malformed;
        const Token& t = Tokens[At];
        switch (t.Kind) {
            case TokenKind::Number: {
                ConstantValue v;
                if (!IntegerConstantValue(t.Text, v)) return Fail(notConstant);
                ++At;
                return v;
            }
            case TokenKind::CharacterConstant:
                ++At;
                return CharacterConstantValue(t.Text);
            case TokenKind::Word:
                // Applies in dead operands too: under this rule 0 && X fails, though X could not
                // change the result.
                if (Rule == IdentifierRule::NotConstant) return Fail(ConstantProblem::NotConstant);
                ++At;
                // Under the other rule an identifier counts as a signed 0, as in #if.
                return ConstantValue{};
            case TokenKind::Punctuator:
                if (t.Text == "(") {
                    ++At;
                    ConstantValue v = Conditional(live);
                    if (Failed()) return v;
                    if (!PeekOperator(")")) return Fail(ConstantProblem::Malformed);
                    ++At;
                    return v;
                }
                return Fail(ConstantProblem::Malformed);
            default:
                return Fail(notConstant);
        }
    }
};

}  // namespace

// The evaluator only views `tokens`, which need to stay valid just for this call. On a problem the
// result holds a default value along with it.
ConstantResult EvaluateConstant(std::span<const Token> tokens, IdentifierRule rule) {
    return Evaluator(tokens, rule).Whole();
}

}  // namespace c2bas
