// The conditional operator (a call of Condition@%() and the ten levels of two-operand
// operators, written in C order with the BASIC operator words.
#include "Translator.h"

#include <array>

namespace c2bas {

namespace {

struct OperatorPair {
    std::string_view C;
    std::string_view Basic;
};

// From the loosest-binding level to the tightest.
const std::array<std::vector<OperatorPair>, 10>& OperatorLevels() {
    static const std::array<std::vector<OperatorPair>, 10> levels = {{
        {{"||", "OR"}},                                        // logical or
        {{"&&", "AND"}},                                       // logical and
        {{"|", "OR"}},                                         // inclusive or
        {{"^", "XOR"}},                                        // exclusive or
        {{"&", "AND"}},                                        // and
        {{"==", "="}, {"!=", "<>"}},                           // equality
        {{"<", "<"}, {">", ">"}, {"<=", "<="}, {">=", ">="}},  // relational
        {{"<<", "<<"}, {">>", ">>"}},                          // shift
        {{"+", "+"}, {"-", "-"}},                              // additive
        {{"*", "*"}, {"/", "/"}, {"%", "MOD"}},                // multiplicative
    }};
    return levels;
}

}  // namespace

bool Translator::ConditionalExpression() {
    NestingGuard guard(*this);
    int startMark = Out.OutputLineCount();
    if (!LogicalOrExpression()) return false;
    ConditionalTail(startMark);
    return true;
}

bool Translator::ConditionalTail(int startMark) {
    if (!Is("?")) return false;
    Emit(",", KindOther);
    Out.InsertOutputLine(startMark + 1, "Condition@%(", KindOther);
    NextToken();
    if (!Expression()) return false;
    if (!Is(":")) return false;
    Emit(",", KindOther);
    NextToken();
    if (!ConditionalExpression()) return false;
    Emit(")", KindOther);
    return true;
}

bool Translator::OperatorLevel(int level) {
    auto operand = [this, level] { return level == 9 ? CastExpression() : OperatorLevel(level + 1); };
    if (!operand()) return false;
    const std::vector<OperatorPair>& operators = OperatorLevels()[static_cast<std::size_t>(level)];
    for (;;) {
        const OperatorPair* match = nullptr;
        for (const OperatorPair& op : operators) {
            if (Cur() == op.C) match = &op;
        }
        if (!match) return true;
        Emit(match->Basic, KindOther);
        NextToken();
        if (!operand()) return true;
    }
}

}  // namespace c2bas
