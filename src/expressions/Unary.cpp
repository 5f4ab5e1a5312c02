// Casts (which write only their operand), prefix increments, the unary operators and
// sizeof.
#include "Translator.h"

namespace c2bas {

bool Translator::LookaheadStartsTypeName() const {
    if (Tokens.LookaheadKind() != TokenKind::Word) return false;
    std::string_view token = Look();
    if (TextIs(token, "struct") || TextIs(token, "union") || TextIs(token, "enum") || TextIs(token, "const") ||
        TextIs(token, "volatile")) {
        return true;
    }
    return Symbols.BaseTypeTable.SymLookup(token) != 0 || Symbols.TypedefTable.SymLookup(token) != 0;
}

bool Translator::CastExpression() {
    NestingGuard guard(*this);
    if (Is("(") && LookaheadStartsTypeName()) {
        NextToken();
        // A type name of an expression starts with no words of its own.
        std::string savedSpecifiers = SpecifierText;
        int savedTypedef = TypedefIndex;
        SpecifierText.clear();
        bool typeName = TypeName();
        SpecifierText = savedSpecifiers;
        TypedefIndex = savedTypedef;
        if (typeName && Is(")")) {
            NextToken();
            if (CastExpression()) return true;
        }
    }
    return UnaryExpression();
}

bool Translator::UnaryExpression() {
    NestingGuard guard(*this);
    if (PostfixExpression()) return true;
    if (Is("++") || Is("--")) {
        bool whole = Out.OutputLineCount() == 0 && TextIs(Tokens.TokenAt(3), ";");
        if (whole) {
            Emit(Is("++") ? "INCR" : "DECR", PieceKind::Other);
        } else {
            EmitToken(PieceKind::Other);
        }
        NextToken();
        return UnaryExpression();
    }
    if (UnaryOperator()) return CastExpression();
    if (Is("sizeof")) {
        NextToken();
        Emit("SIZEOF(", PieceKind::Other);
        std::string savedSpecifiers = SpecifierText;
        int savedTypedef = TypedefIndex;
        SpecifierText.clear();
        bool ok = Is("(") ? SizeofOperand() : UnaryExpression();
        if (ok) {
            PieceList& line = Out.Active();
            if (line.Text(line.Count()) == "SIZEOF(") Emit(SpecifierText, PieceKind::Other);
            Emit(")", PieceKind::Other);
        }
        SpecifierText = savedSpecifiers;
        TypedefIndex = savedTypedef;
        return ok;
    }
    return false;
}

bool Translator::SizeofOperand() {
    if (!Is("(")) return false;
    NextToken();
    if (SizeofSubject() && Is(")")) {
        NextToken();
        return true;
    }
    return false;
}

bool Translator::SizeofSubject() {
    if (SpecifierQualifierList()) return true;
    return UnaryExpression();
}

bool Translator::UnaryOperator() {
    std::string_view t = Cur();
    if (t.size() != 1) return false;
    switch (t[0]) {
        case '&':
            AddressOfPending = true;
            break;
        case '*':
            Emit("@", PieceKind::Other);
            break;
        case '+':
            Emit("+", PieceKind::Other);
            break;
        case '-':
            Emit("-", PieceKind::Other);
            break;
        case '!':
            Emit("ISFALSE", PieceKind::Other);
            break;
        case '~':
            Emit("NOT", PieceKind::Other);
            break;
        default:
            return false;
    }
    NextToken();
    return true;
}

}  // namespace c2bas
