// Casts (which write only their operand), prefix increments, the unary operators and
// sizeof.
#include "Translator.h"

namespace c2bas {

// The token after the current one begins a type name: a type word, a structure, union or
// enumeration, or a qualifier.
bool Translator::LookaheadStartsTypeName() const {
    if (Tokens.LookaheadKind() != TokenKind::Word) return false;
    std::string_view token = Look();
    if (TextIs(token, "struct") || TextIs(token, "union") || TextIs(token, "enum") || TextIs(token, "const") ||
        TextIs(token, "volatile")) {
        return true;
    }
    return Symbols.BaseTypeTable.SymLookup(token) != 0 || Symbols.TypedefTable.SymLookup(token) != 0;
}

// cast-expression = "(" type-name ")" cast-expression | unary-expression
// A cast writes only its operand.
bool Translator::CastExpression() {
    NestingGuard guard(*this);
    if (Is("(") && LookaheadStartsTypeName()) {
        NextToken();
        bool typeName;
        {
            // The type name is a declaration of its own, which writes nothing.
            NestedDeclaration scope(Decl, Nested::TypeName);
            typeName = TypeName();
        }
        if (typeName && Accept(")") && CastExpression()) return true;
    }
    return UnaryExpression();
}

// unary-expression = postfix-expression | ("++" | "--") unary-expression
//                  | unary-operator cast-expression | "sizeof" (sizeof-operand | unary-expression)
// sizeof becomes SIZEOF( ) around its operand.
bool Translator::UnaryExpression() {
    NestingGuard guard(*this);
    if (PostfixExpression()) return true;
    if (Is("++") || Is("--")) {
        int at = EmitIncrement(true);
        NextToken();
        bool operand = UnaryExpression();
        Out.Active().SetSpan(at, Out.OutputLineCount() - at);
        return operand;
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
        // C does not evaluate the operand.
        PlaceScope unevaluated(Place, 1, 1, 0);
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
// A type's C words are written by the caller, as they stand.
bool Translator::SizeofOperand() {
    return Accept("(") && (SpecifierQualifierList() || UnaryExpression()) && Accept(")");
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
            MarkLast(PieceMark::None, PieceMark::Operator);
            break;
        case '-':
            Emit("-", PieceKind::Other);
            MarkLast(PieceMark::None, PieceMark::Operator);
            break;
        case '!':
            Emit("ISFALSE", PieceKind::Other);
            MarkLast(PieceMark::None, PieceMark::Operator);
            break;
        case '~':
            Emit("NOT", PieceKind::Other);
            MarkLast(PieceMark::None, PieceMark::Operator);
            break;
        default:
            return false;
    }
    NextToken();
    return true;
}

// The "++" or "--" of an increment, marked: it may become an INCR or DECR line of its own
// when C always evaluates it, and, for a postfix one, when it is not in the arguments of
// a call, which sees the variable changed.
int Translator::EmitIncrement(bool prefix) {
    EmitToken(PieceKind::Other);
    PieceMark mark = PieceMark::SideEffect | PieceMark::Increment;
    if (prefix) mark = mark | PieceMark::Prefix;
    if (Place.Unevaluated == 0 && (prefix || Place.Arguments == 0)) mark = mark | PieceMark::Movable;
    Out.Active().AddMark(0, mark);
    return Out.OutputLineCount();
}

}  // namespace c2bas
