// Expression lists and assignments. The operators are written in their C text and marked;
// the statement layer writes a whole-statement assignment out in BASIC from the marks.
#include "Translator.h"

namespace c2bas {

void Translator::MarkLast(PieceMark always, PieceMark atTop) {
    PieceMark mark = Place.AtTop() ? always | atTop : always;
    if (mark != PieceMark::None) Out.Active().AddMark(0, mark);
}

// expression = assignment-expression ("," assignment-expression)*
bool Translator::Expression() {
    if (!AssignmentExpression()) return false;
    while (Accept(",")) {
        Emit(",", PieceKind::Other);
        MarkLast(PieceMark::None, PieceMark::Comma);
        if (!AssignmentExpression()) break;
    }
    return true;
}

// assignment-expression = conditional-expression (assignment-operator assignment-expression)?
bool Translator::AssignmentExpression() {
    NestingGuard guard(*this);
    if (!ConditionalExpression()) return false;
    // Every assignment operator ends in "=": the operator is looked for at such a token
    // only (with the test for "?" before the conditional tail, 0.9 % of the instructions).
    std::string_view t = Cur();
    if (!t.empty() && t.back() == '=' && AssignmentOperator()) AssignmentExpression();
    return true;
}

// assignment-operator = "=" | "*=" | "/=" | "%=" | "+=" | "-=" | "<<=" | ">>=" | "&=" | "^=" | "|="
bool Translator::AssignmentOperator() {
    std::string_view t = Cur();
    bool assignment = TextIs(t, "=") || TextIs(t, "<<=") || TextIs(t, ">>=") ||
                      (t.size() == 2 && t[1] == '=' && std::string_view("*/%+-&^|").find(t[0]) != std::string_view::npos);
    if (!assignment || Tokens.CurrentKind() != TokenKind::Punctuator) return false;
    EmitToken(PieceKind::Other);
    MarkLast(PieceMark::SideEffect, PieceMark::Assignment);
    NextToken();
    return true;
}

}  // namespace c2bas
