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
    const WordInfo& w = Symbols.Word(token);
    return w.BaseType != 0 || w.Typedef != 0 || SymbolTables::IsBuiltinType(w);
}

// cast-expression = "(" type-name ")" cast-expression | unary-expression
// A cast writes only its operand. A name declared as nothing is the type of a cast where
// the tokens after it leave no other reading.
bool Translator::CastExpression() {
    NestingGuard guard(*this);
    // An operand that begins with a name or a number is neither a cast nor a unary
    // expression other than a postfix one: it is read as that directly (0.7 % of the
    // instructions).
    bool named = IsIdentifier();
    if (named || Tokens.CurrentKind() == TokenKind::Number) {
        NestingGuard unary(*this);  // the level of the unary expression passed by
        return PostfixExpression(named);
    }
    bool open = CurPunct() == Punctuator::LeftParen;
    bool cast = open && LookaheadStartsTypeName();
    if (!cast && open && StartsUnknownCastType()) {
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
            std::vector<TypeDerivation> derivations;
            typeName = TypeName(derivations);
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
    if (PostfixExpression(IsIdentifier())) return true;
    Punctuator p = CurPunct();
    if (p == Punctuator::Increment || p == Punctuator::Decrement) {
        int at = EmitIncrement(true);
        NextToken();
        bool operand = UnaryExpression();
        Out.Active().SetSpan(at, Out.OutputLineCount() - at);
        return operand;
    }
    if (p == Punctuator::Amp) {
        UnaryOperator();
        bool operand = CastExpression();
        // The address applies to this operand only, whatever it is.
        AddressOfPending = false;
        return operand;
    }
    if (UnaryOperator()) return CastExpression();
    if (Is("sizeof")) {
        Token construct = Tokens.Current();
        NextToken();
        Emit("SIZEOF(", PieceKind::Other);
        int at = Out.OutputLineCount();
        SizeofType size;
        bool typeName = Is("(") && (LookaheadStartsTypeName() || StartsUnknownSizeofType());
        bool ok;
        {
            // A type name operand is a declaration of its own; C does not evaluate the
            // operand.
            NestedDeclaration operand(Decl, Nested::TypeName);
            PlaceScope unevaluated(Place, ExpressionPart::SizeofOperand);
            ok = typeName ? SizeofTypeName(size) : SizeofExpression();
        }
        if (!ok) typeName ? LeftOpen() : FailHere();  // kept going, SIZEOF( is not left open
        if (ok && typeName) {
            // A type name read to its ")" that has no BASIC size.
            if (size.Type.empty()) {
                NoBasicForm(construct);
                return false;
            }
            EmitSizeofType(at, size);
        }
        return ok;
    }
    return false;
}

// After "sizeof": "(", a name declared as nothing, "*"s and ")", which only a type name
// reads as; the name is taken as a type name.
bool Translator::StartsUnknownSizeofType() {
    const Token& name = Tokens.Lookahead();
    if (!IsIdentifierToken(name) || !DeclaredAsNothing(name.Text)) return false;
    int n = 2;
    while (TextIs(Tokens.Peek(n).Text, "*")) ++n;
    if (!TextIs(Tokens.Peek(n).Text, ")")) return false;
    TakeAsTypeName(name);
    return true;
}

// sizeof-type-name = "(" type-name ")"
// The type of a plain type name is its C words as they stand (SIZEOF( int )). One with a
// declarator, written or hidden in its typedef, is a BASIC type: a pointer is "BYTE PTR",
// a pointer to a function a code address (DWORD), and an array is the size of its
// element times its bounds. A type that has no such form (a pointer to an array, a
// function type, an array without a bound) leaves the type empty.
bool Translator::SizeofTypeName(SizeofType& size) {
    NextToken();
    std::vector<TypeDerivation> derivations;
    if (!TypeName(derivations) || !Expect(")")) return false;
    if (Decl.Typedef != 0) {
        std::vector<TypeDerivation> hidden;
        if (TypedefDerivations(Decl.Typedef, hidden)) derivations.insert(derivations.end(), hidden.begin(), hidden.end());
    }
    if (derivations.empty()) {
        size.Type = Decl.Specifiers;
        return true;
    }
    std::size_t i = 0;
    for (; i < derivations.size() && derivations[i].Of == Derivation::Array; ++i) {
        if (derivations[i].Bound.empty()) return true;
        size.Bounds.push_back(derivations[i].Bound);
    }
    int pointers = 0;
    for (; i < derivations.size() && derivations[i].Of == Derivation::Pointer; ++i) ++pointers;
    if (i == derivations.size()) {
        size.Type = MapType(Decl.Specifiers);
    } else if (derivations[i].Of == Derivation::Function && pointers > 0) {
        size.Type = "DWORD";
        --pointers;
    } else {
        return true;
    }
    for (int p = 0; p < pointers; ++p) size.Type += " PTR";
    return true;
}

// The size of a type name after the "SIZEOF(" piece at `at`: its type, ")", and each
// bound multiplied in. The product is put in parentheses when a "*", "/" or MOD comes
// before it, which would take the size alone.
void Translator::EmitSizeofType(int at, const SizeofType& size) {
    std::string_view before = Out.Active().Text(at - 1);
    bool grouped = !size.Bounds.empty() && (before == "*" || before == "/" || before == "MOD");
    if (grouped) Out.InsertOutputLine(at, "(", PieceKind::Other);
    Emit(size.Type, PieceKind::Other);
    Emit(")", PieceKind::Other);
    for (const std::string& bound : size.Bounds) {
        Emit("*", PieceKind::Other);
        if (!grouped) MarkLast(PieceMark::None, PieceMark::Operator);
        Emit(bound, PieceKind::Other);
    }
    if (grouped) Emit(")", PieceKind::Other);
}

// sizeof-expression = unary-expression
// A parenthesized operand is written without its parentheses: SIZEOF( a + b ).
bool Translator::SizeofExpression() {
    PieceList& line = Out.Active();
    int first = line.Count() + 1;
    if (!UnaryExpression()) return false;
    int last = line.Count();
    if (last > first && Has(line.Mark(first), PieceMark::GroupOpen) && Has(line.Mark(last), PieceMark::GroupClose)) {
        int depth = 0;
        int k = first;
        for (; k <= last; ++k) {
            if (Has(line.Mark(k), PieceMark::GroupOpen)) ++depth;
            if (Has(line.Mark(k), PieceMark::GroupClose) && --depth == 0) break;
        }
        if (k == last) {
            line.Erase(last);
            line.Erase(first);
        }
    }
    Emit(")", PieceKind::Other);
    return true;
}

// unary-operator = "&" | "*" | "+" | "-" | "!" | "~"
// "&" writes nothing here: the operand that follows becomes VARPTR32(operand).
bool Translator::UnaryOperator() {
    switch (CurPunct()) {
        case Punctuator::Amp:
            AddressOfPending = true;
            break;
        case Punctuator::Star:
            Emit("@", PieceKind::Other);
            break;
        case Punctuator::Plus:
            Emit("+", PieceKind::Other);
            MarkLast(PieceMark::None, PieceMark::Operator);
            break;
        case Punctuator::Minus:
            Emit("-", PieceKind::Other);
            MarkLast(PieceMark::None, PieceMark::Operator);
            break;
        case Punctuator::Bang:
            Emit("ISFALSE", PieceKind::Other);
            MarkLast(PieceMark::None, PieceMark::Operator);
            break;
        case Punctuator::Tilde:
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
