// Expression lists and assignments.
#include "Translator.h"

namespace c2bas {

// expression = assignment-expression ("," assignment-expression)*
bool Translator::Expression() {
    if (!AssignmentExpression()) return false;
    while (Accept(",")) {
        Emit(",", PieceKind::Other);
        if (!AssignmentExpression()) break;
    }
    return true;
}

// assignment-expression = conditional-expression (assignment-operator assignment-expression)?
bool Translator::AssignmentExpression() {
    NestingGuard guard(*this);
    if (!ConditionalExpression()) return false;
    if (AssignmentOperator()) AssignmentExpression();
    return true;
}

// assignment-operator = "=" | "*=" | "/=" | "%=" | "+=" | "-=" | "<<=" | ">>=" | "&=" | "^=" | "|="
// A compound assignment that stands alone as name op= operand ";" at the start of its
// chunk is written out: x += 2 becomes x = x + 2.
bool Translator::AssignmentOperator() {
    if (Accept("=")) {
        Emit("=", PieceKind::Other);
        return true;
    }
    if (Is("<<=") || Is(">>=")) {
        EmitToken(PieceKind::Other);
        NextToken();
        return true;
    }
    std::string_view t = Cur();
    if (t.size() != 2 || t[1] != '=') return false;
    const char* basic;
    switch (t[0]) {
        case '*': basic = "*"; break;
        case '/': basic = "/"; break;
        case '%': basic = "MOD"; break;
        case '+': basic = "+"; break;
        case '-': basic = "-"; break;
        case '&': basic = "AND"; break;
        case '^': basic = "XOR"; break;
        case '|': basic = "OR"; break;
        default: return false;
    }
    PieceList& line = Out.Active();
    if (line.Count() == 1 && TextIs(Tokens.TokenAt(4), ";")) {
        std::string left(line.Text(1));
        Emit("=", PieceKind::Other);
        Emit(left, PieceKind::Other);
        Out.Active().EmitView(basic, PieceKind::Other);
    } else {
        EmitToken(PieceKind::Other);
    }
    NextToken();
    return true;
}

}  // namespace c2bas
