// Primary expressions and the postfix operations: calls, subscripts, "." and "->" (with
// "@" in front of the operand), postfix increments, addresses as VARPTR32( ).
#include "Translator.h"

namespace c2bas {

// postfix-expression = primary-expression postfix-operator*
bool Translator::PostfixExpression() {
    if (!PrimaryExpression()) return false;
    while (PostfixOperator()) {
    }
    return true;
}

// postfix-operator = subscripts | "(" argument-expression-list? ")" | "." identifier
//                  | "->" identifier | "++" | "--"
// p->x becomes @p.x: the "@" goes in front of the whole operand, and a chain p->a->b
// gathers its marks in one piece (@@p.a.b). A postfix increment that is the whole
// statement at the start of its chunk becomes INCR or DECR.
bool Translator::PostfixOperator() {
    if (Subscripts()) return true;
    if (Accept("(")) {
        Emit("(", PieceKind::Other);
        ArgumentExpressionList();
        if (Accept(")")) {
            Emit(")", PieceKind::Other);
            return true;
        }
    }
    if (Accept(".")) {
        Emit(".", PieceKind::MemberDot);
        if (IsIdentifier()) {
            EmitToken(PieceKind::Name);
            NextToken();
            return true;
        }
    }
    if (Accept("->")) {
        Emit(".", PieceKind::MemberDot);
        PieceList& line = Out.Active();
        int p = FindOperandStart(line.Count());
        int mark = 0;  // the position of the "@" piece in front of the operand
        if (p >= 2 && line.Kind(p - 1) == PieceKind::Pointer && line.Text(p - 1).find_first_not_of('@') == std::string::npos) {
            // Right after the "@" of an earlier "->": one more mark in that piece.
            line.AddPointerMark(p - 1);
            mark = p - 1;
        } else if (p != 0) {
            line.Insert(p, "@", PieceKind::Pointer);
            mark = p;
        }
        if (IsIdentifier()) {
            EmitToken(PieceKind::Name);
            NextToken();
            if (mark != 0) LastArrow = ArrowOperand{&line, line.Edits, line.Count(), mark + 1};
            return true;
        }
    }
    if (Is("++") || Is("--")) {
        const char* word = Is("++") ? "INCR" : "DECR";
        if (Out.OutputLineCount() == 1 && TextIs(Tokens.TokenAt(3), ";")) {
            Out.InsertOutputLine(1, word, PieceKind::Other);
        } else {
            EmitToken(PieceKind::Other);
        }
        NextToken();
        return true;
    }
    return false;
}

// The first piece of the operand of "->": names, member dots and whole subscript lists,
// walking back from the piece before the "." just placed. 0 when none applies.
int Translator::FindOperandStart(int count) {
    PieceList& line = Out.Active();
    auto partOfOperand = [&](int k) {
        PieceKind kind = line.Kind(k);
        return kind == PieceKind::Name || kind == PieceKind::BoundsClose || kind == PieceKind::MemberDot;
    };
    int k = count - 1;
    if (k < 1 || !partOfOperand(k)) return 0;
    bool cached = LastArrow.List == &line && LastArrow.Edits == line.Edits && LastArrow.NamePosition < count;
    for (;;) {
        if (cached && k == LastArrow.NamePosition) return LastArrow.Start;
        if (line.Kind(k) == PieceKind::BoundsClose) {
            int depth = 1;
            while (k > 1 && depth > 0) {
                --k;
                if (line.Kind(k) == PieceKind::BoundsClose) ++depth;
                if (line.Kind(k) == PieceKind::BoundsOpen) --depth;
            }
            if (depth > 0) return 1;
        }
        if (k - 1 < 1 || !partOfOperand(k - 1)) return k;
        --k;
    }
}

// argument-expression-list = assignment-expression ("," assignment-expression)*
bool Translator::ArgumentExpressionList() {
    if (!AssignmentExpression()) return false;
    while (Accept(",")) {
        Emit(",", PieceKind::Other);
        if (!AssignmentExpression()) break;
    }
    return true;
}

// subscripts = ("[" expression "]")+
// One subscript list: a[i][j] becomes a (i, j ).
bool Translator::Subscripts() {
    if (!Accept("[")) return false;
    Emit("(", PieceKind::BoundsOpen);
    for (;;) {
        if (!Expression() || !Expect("]")) return false;
        if (!Accept("[")) break;
        Emit(",", PieceKind::Other);
    }
    AddressOfPending = false;
    Emit(")", PieceKind::BoundsClose);
    return true;
}

// primary-expression = identifier | numeric-constant | equate | string-literals | "(" expression ")"
// A name after "&" becomes VARPTR32(name), its subscripts inside the parentheses.
bool Translator::PrimaryExpression() {
    if (IsIdentifier()) {
        if (AddressOfPending) {
            std::string name(Cur());
            AddressOfPending = false;
            if (LookIs("[")) {
                Emit("VARPTR32(" + name, PieceKind::Name);
                NextToken();
                Subscripts();
                Emit(")", PieceKind::Other);
                return true;
            }
            Emit("VARPTR32(" + name + ")", PieceKind::Name);
            NextToken();
            return true;
        }
        EmitToken(PieceKind::Name);
        NextToken();
        return true;
    }
    if (NumericConstant()) {
        AddressOfPending = false;
        return true;
    }
    if (Tokens.CurrentKind() == TokenKind::Equate) {
        // %NAME or $NAME, an equate the preprocessing stage made of a macro.
        AddressOfPending = false;
        EmitToken(PieceKind::Other);
        NextToken();
        return true;
    }
    if (StringLiterals()) return true;
    if (Accept("(")) {
        Emit("(", PieceKind::Other);
        if (Expression() && Accept(")")) {
            Emit(")", PieceKind::Other);
            return true;
        }
    }
    return false;
}

}  // namespace c2bas
