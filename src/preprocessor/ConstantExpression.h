// Integer constant expressions over tokens, as #if and the equates read them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "lexer/Token.h"

namespace c2bas {

// A value of the widest C integer types, signed or unsigned.
struct ConstantValue {
    std::uint64_t Bits = 0;
    bool Unsigned = false;

    std::int64_t Signed() const { return static_cast<std::int64_t>(Bits); }
    bool IsTrue() const { return Bits != 0; }
    std::string Decimal() const;
};

enum class IdentifierRule {
    CountAsZero,   // #if: a name left after expansion is 0
    NotConstant,   // an equate: a name left in it makes it no constant
};

enum class ConstantProblem {
    None,
    Malformed,       // the tokens do not form an expression
    Empty,           // there are no tokens
    DivisionByZero,  // "/" or "%" by zero where the operand is evaluated
    NotConstant,     // a name, a string literal or a floating constant (NotConstant rule)
};

struct ConstantResult {
    ConstantValue Value;
    ConstantProblem Problem = ConstantProblem::None;
};

// Evaluates all of `tokens` as one expression with every C integer operator and "?:".
ConstantResult EvaluateConstant(std::span<const Token> tokens, IdentifierRule rule);

// The value of an integer constant token (decimal, octal or hexadecimal with U and L
// suffixes); false when the token is no integer constant.
bool IntegerConstantValue(std::string_view text, ConstantValue& value);

// The value of a character constant token (its text has a quote at each end).
ConstantValue CharacterConstantValue(std::string_view token);

}  // namespace c2bas
