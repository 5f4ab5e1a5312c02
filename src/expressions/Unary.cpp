// Casts (which write only their operand), prefix increments, the unary operators and
// sizeof.
#include "Translator.h"

namespace c2bas {

// The token after the current one begins a type name: a type word, a structure, union or
// enumeration, a qualifier, or a library type.
bool Translator::LookaheadStartsTypeName() const {
    if (Tokens.LookaheadKind() != TokenKind::Word) return false;
    std::string_view token = Look();
    if (TextIs(token, "struct") || TextIs(token, "union") || TextIs(token, "enum") || TextIs(token, "const") ||
        TextIs(token, "volatile")) {
        return true;
    }
    return Symbols.BaseTypeTable.SymLookup(token) != 0 || Symbols.TypedefTable.SymLookup(token) != 0 ||
           IsBuiltinType(token);
}

// cast-expression = "(" type-name ")" cast-expression | unary-expression
// A cast writes only its operand. A name declared as nothing is the type of a cast where
// the tokens after it leave no other reading.
bool Translator::CastExpression() {
    NestingGuard guard(*this);
    bool cast = Is("(") && LookaheadStartsTypeName();
    if (!cast && Is("(") && StartsUnknownCastType()) {
        TakeAsTypeName(Tokens.Lookahead());
        cast = true;
    }
    if (cast) {
        NextToken();
        bool typeName;
        {
            // The type name is a declaration of its own, which writes nothing: not even
            // the bounds of a pointer to an array, (char (*)[4]).
            NestedDeclaration scope(Decl, Nested::TypeName);
            PieceList& line = Out.Active();
            int pieces = line.Count();
            typeName = TypeName();
            line.Truncate(pieces);
        }
        if (typeName && Accept(")") && CastExpression()) return true;
    }
    return UnaryExpression();
}

// unary-expression = postfix-expression | ("++" | "--") unary-expression
//                  | unary-operator cast-expression | "sizeof" (sizeof-operand | unary-expression)
// An increment that is the whole statement at the start of its chunk becomes INCR or
// DECR; sizeof becomes SIZEOF( ) around its operand.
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
    if (Is("&")) {
        UnaryOperator();
        bool operand = CastExpression();
        // The address applies to this operand only, whatever it is.
        AddressOfPending = false;
        return operand;
    }
    if (UnaryOperator()) return CastExpression();
    if (Accept("sizeof")) {
        Emit("SIZEOF(", PieceKind::Other);
        // A type name operand is a declaration of its own: its C words are the operand.
        NestedDeclaration operand(Decl, Nested::TypeName);
        bool ok = Is("(") ? SizeofOperand() : UnaryExpression();
        if (ok) {
            PieceList& line = Out.Active();
            if (line.Text(line.Count()) == "SIZEOF(") Emit(Decl.Specifiers, PieceKind::Other);
            Emit(")", PieceKind::Other);
        }
        return ok;
    }
    return false;
}

// sizeof-operand = "(" (specifier-qualifier-list | unary-expression) ")"
// A type's C words are written by the caller, as they stand. A name declared as nothing
// alone in the parentheses is a type name.
bool Translator::SizeofOperand() {
    if (!Accept("(")) return false;
    if (IsIdentifier() && LookIs(")") && DeclaredAsNothing(Cur())) TakeAsTypeName(Tokens.Current());
    return (SpecifierQualifierList() || UnaryExpression()) && Accept(")");
}

// unary-operator = "&" | "*" | "+" | "-" | "!" | "~"
// "&" writes nothing here: the operand that follows becomes VARPTR32(operand).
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
