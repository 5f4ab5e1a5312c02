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

// The level and BASIC text of a two-operand operator; level -1 for any other punctuator.
BinaryOperator ClassifyBinary(Punctuator p) {
    switch (p) {
        case Punctuator::OrOr: return {0, "OR"};
        case Punctuator::AndAnd: return {1, "AND"};
        case Punctuator::Pipe: return {2, "OR"};
        case Punctuator::Caret: return {3, "XOR"};
        case Punctuator::Amp: return {4, "AND"};
        case Punctuator::Equal: return {5, "="};
        case Punctuator::NotEqual: return {5, "<>"};
        case Punctuator::Less: return {6, "<"};
        case Punctuator::LessEqual: return {6, "<="};
        case Punctuator::Greater: return {6, ">"};
        case Punctuator::GreaterEqual: return {6, ">="};
        case Punctuator::ShiftLeft: return {7, "<<"};
        case Punctuator::ShiftRight: return {7, ">>"};
        case Punctuator::Plus: return {8, "+"};
        case Punctuator::Minus: return {8, "-"};
        case Punctuator::Star: return {9, "*"};
        case Punctuator::Slash: return {9, "/"};
        case Punctuator::Percent: return {9, "MOD"};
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
    if (CurPunct() == Punctuator::Question) ConditionalTail(startMark);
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
        BinaryOperator op = ClassifyBinary(CurPunct());
        if (op.Level < 0 || op.Level > tightestAllowed) return true;
        Out.Active().EmitView(op.Basic, PieceKind::Other);
        MarkLast(PieceMark::None, PieceMark::Operator);
        if (op.Level <= 1 && !shortCircuit) shortCircuit.emplace(Place, ExpressionPart::ShortCircuit);
        NextToken();
        tightestAllowed = CastExpression() ? 9 : op.Level - 1;
    }
}

}  // namespace c2bas
