// The conditional operator (a call of Condition@%() and the ten levels of two-operand
// operators, written in C order with the BASIC operator words.
#include "Translator.h"

#include <optional>

namespace c2bas {

namespace {

struct BinaryOperator {
    int Level;  // 0 for "||" (loosest) .. 9 for "*", "/", "%" (tightest)
    const char* Basic;
};

// The level and BASIC text of a two-operand operator token; level -1 for any other token.
BinaryOperator ClassifyBinary(std::string_view t) {
    if (t.empty() || t.size() > 2) return {-1, nullptr};
    char a = t[0];
    char b = t.size() == 2 ? t[1] : '\0';
    switch (a) {
        case '|': return b == '|' ? BinaryOperator{0, "OR"} : b == '\0' ? BinaryOperator{2, "OR"} : BinaryOperator{-1, nullptr};
        case '&': return b == '&' ? BinaryOperator{1, "AND"} : b == '\0' ? BinaryOperator{4, "AND"} : BinaryOperator{-1, nullptr};
        case '^': return b == '\0' ? BinaryOperator{3, "XOR"} : BinaryOperator{-1, nullptr};
        case '=': return b == '=' ? BinaryOperator{5, "="} : BinaryOperator{-1, nullptr};
        case '!': return b == '=' ? BinaryOperator{5, "<>"} : BinaryOperator{-1, nullptr};
        case '<':
            if (b == '\0') return {6, "<"};
            if (b == '=') return {6, "<="};
            if (b == '<') return {7, "<<"};
            return {-1, nullptr};
        case '>':
            if (b == '\0') return {6, ">"};
            if (b == '=') return {6, ">="};
            if (b == '>') return {7, ">>"};
            return {-1, nullptr};
        case '+': return b == '\0' ? BinaryOperator{8, "+"} : BinaryOperator{-1, nullptr};
        case '-': return b == '\0' ? BinaryOperator{8, "-"} : BinaryOperator{-1, nullptr};
        case '*': return b == '\0' ? BinaryOperator{9, "*"} : BinaryOperator{-1, nullptr};
        case '/': return b == '\0' ? BinaryOperator{9, "/"} : BinaryOperator{-1, nullptr};
        case '%': return b == '\0' ? BinaryOperator{9, "MOD"} : BinaryOperator{-1, nullptr};
        default: return {-1, nullptr};
    }
}

}  // namespace

// conditional-expression = logical-or-expression ("?" expression ":" conditional-expression)?
// c ? a : b becomes Condition@%( c, a, b ).
bool Translator::ConditionalExpression() {
    NestingGuard guard(*this);
    int startMark = Out.OutputLineCount();
    if (!LogicalOrExpression()) return false;
    if (Is("?")) ConditionalTail(startMark);
    return true;
}

// The part from "?" on; the condition's pieces begin after `startMark`.
bool Translator::ConditionalTail(int startMark) {
    if (!Accept("?")) return false;
    Emit(",", PieceKind::Other);
    Out.InsertOutputLine(startMark + 1, "Condition@%(", PieceKind::Other);
    // C evaluates one of the branches only.
    PlaceScope branches(Place, ExpressionPart::Branches);
    if (!Expression()) return false;
    if (!Expect(":")) return false;
    Emit(",", PieceKind::Other);
    if (!ConditionalExpression()) return false;
    Emit(")", PieceKind::Other);
    return true;
}

// logical-or-expression = cast-expression (binary-operator cast-expression)*
// The ten operator levels, each "operand { operator operand }" calling the next tighter
// level for its operands, read as one loop: since nothing is regrouped the pieces are the
// operands and operators in source order. An operator whose right operand fails ends its
// own level, so only looser operators may follow until the next operand succeeds.
bool Translator::LogicalOrExpression() {
    if (!CastExpression()) return false;
    int tightestAllowed = 9;
    // What follows a && or || of this expression is evaluated only as the operands
    // before it decide.
    std::optional<PlaceScope> shortCircuit;
    for (;;) {
        BinaryOperator op = ClassifyBinary(Cur());
        if (op.Level < 0 || op.Level > tightestAllowed) return true;
        Out.Active().EmitView(op.Basic, PieceKind::Other);
        MarkLast(PieceMark::None, PieceMark::Operator);
        if (op.Level <= 1 && !shortCircuit) shortCircuit.emplace(Place, ExpressionPart::ShortCircuit);
        NextToken();
        tightestAllowed = CastExpression() ? 9 : op.Level - 1;
    }
}

}  // namespace c2bas
