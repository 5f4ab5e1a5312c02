// Primary expressions and the postfix operations: calls, subscripts, "." and "->" (with
// "@" in front of the operand), postfix increments, addresses as VARPTR32( ).
#include "Translator.h"

#include <algorithm>

namespace c2bas {

// postfix-expression = primary-expression postfix-operator*
// After "&", a name's postfix expression is the operand of the address.
bool Translator::PostfixExpression(bool named) {
    PostfixChain chain;
    chain.Start = Out.OutputLineCount() + 1;
    chain.Named = named;
    bool address = chain.Named && AddressOfPending;
    if (address) AddressOfPending = false;  // names inside subscripts and arguments are plain
    if (chain.Named) {
        PrimaryName();
    } else if (!PrimaryExpression()) {
        return false;
    }
    while (MayStartPostfixOperator() && PostfixOperator(chain)) {
    }
    if (chain.MissingMember) return false;
    if (address) AddressOfChain(chain);
    return true;
}

// The address of the postfix expression that begins with a name: VARPTR32(@p.a) for a
// member reached through "->"; otherwise the name alone goes into VARPTR32( ), with the
// subscripts that follow it directly (VARPTR32(a (i ) ), VARPTR32(s).x).
void Translator::AddressOfChain(const PostfixChain& chain) {
    PieceList& line = Out.Active();
    if (chain.Start > line.Count()) return;
    if (chain.Arrow) {
        std::string text = "VARPTR32(" + line.JoinedFrom(chain.Start) + ")";
        line.Truncate(chain.Start - 1);
        line.Emit(text, PieceKind::Name);
        return;
    }
    std::string name(line.Text(chain.Start));
    if (line.Kind(chain.Start + 1) != PieceKind::BoundsOpen) {
        line.SetText(chain.Start, "VARPTR32(" + name + ")");
        return;
    }
    line.SetText(chain.Start, "VARPTR32(" + name);
    int depth = 0;
    int k = chain.Start + 1;
    for (; k <= line.Count(); ++k) {
        if (line.Kind(k) == PieceKind::BoundsOpen) ++depth;
        if (line.Kind(k) == PieceKind::BoundsClose && --depth == 0) break;
    }
    line.Insert(k + 1, ")", PieceKind::Other);
}

// postfix-operator = subscripts | "(" argument-expression-list? ")" | "." identifier
//                  | "->" identifier | "++" | "--"
// p->x becomes @p.x: the "@" goes in front of the whole operand, the expression from its
// primary on (f()->x gives @f ().x), and a chain p->a->b gathers its marks in one piece
// (@@p.a.b). A postfix increment is marked with its operand, the chain before it.
bool Translator::PostfixOperator(PostfixChain& chain) {
    if (Subscripts()) return true;
    if (Accept("(")) {
        Emit("(", PieceKind::Other);
        MarkLast(PieceMark::SideEffect);
        {
            PlaceScope arguments(Place, ExpressionPart::Arguments);
            ArgumentExpressionList();
        }
        if (Accept(")")) {
            Emit(")", PieceKind::Other);
            return true;
        }
        LeftOpen();
    }
    if (Accept(".")) {
        Emit(".", PieceKind::MemberDot);
        if (IsIdentifier()) {
            EmitName(Names.UseMember(Cur()));
            NextToken();
            return true;
        }
        chain.MissingMember = true;
        return false;
    }
    if (Accept("->")) {
        Emit(".", PieceKind::MemberDot);
        PieceList& line = Out.Active();
        int mark = 0;  // the position of the "@" piece in front of the operand
        if (chain.Named) {
            if (chain.Arrow) {
                line.AddPointerMark(chain.Start);
                // The operand of an increment before this arrow now reads differently.
                if (chain.Increment != 0) line.ClearMark(chain.Increment, PieceMark::Movable);
            } else {
                line.Insert(chain.Start, "@", PieceKind::Pointer);
                chain.Arrow = true;
            }
            chain.Increment = 0;
        } else {
            // A parenthesized or constant operand: the names, member dots and subscript
            // lists right before the arrow.
            int p = FindOperandStart(line.Count());
            if (p >= 2 && line.Kind(p - 1) == PieceKind::Pointer && line.Text(p - 1).substr(0, 1) == "@") {
                // Right after the "@" marks of an earlier "->" (a pointer piece that begins
                // with "@" is a run of them, never "PTR"): one more mark in that piece.
                line.AddPointerMark(p - 1);
                mark = p - 1;
            } else if (p != 0) {
                line.Insert(p, "@", PieceKind::Pointer);
                mark = p;
            }
        }
        if (IsIdentifier()) {
            EmitName(Names.UseMember(Cur()));
            NextToken();
            if (mark != 0) LastArrow = ArrowOperand{&line, line.Edits, line.Count(), mark + 1};
            return true;
        }
        chain.MissingMember = true;
        return false;
    }
    if (CurPunct() == Punctuator::Increment || CurPunct() == Punctuator::Decrement) {
        int at = EmitIncrement(false);
        Out.Active().SetSpan(at, at - chain.Start);
        if (chain.Arrow) chain.Increment = at;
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
    PlaceScope subscripts(Place, ExpressionPart::Subscripts);
    for (;;) {
        if (!Expression() || !Expect("]")) {
            LeftOpen();
            return false;
        }
        if (!Accept("[")) break;
        Emit(",", PieceKind::Other);
    }
    AddressOfPending = false;
    Emit(")", PieceKind::BoundsClose);
    return true;
}

// primary-expression = primary-name | numeric-constant | numeric-equate
//                    | character-constant | string-literals | "(" expression ")"
// A primary name is read by the postfix level, which has found the token a name: only
// the other primaries are left here.
bool Translator::PrimaryExpression() {
    if (NumericConstant() || CharacterConstant()) {
        AddressOfPending = false;
        return true;
    }
    if (Tokens.CurrentKind() == TokenKind::Equate && Cur()[0] == '%') {
        // %NAME, a numeric equate the preprocessing stage made of a macro.
        AddressOfPending = false;
        EmitToken(PieceKind::Other);
        NextToken();
        return true;
    }
    if (StringLiterals()) return true;
    if (Is("(")) {
        std::uint32_t position = Tokens.CurrentPosition();
        NextToken();
        int open = Out.OutputLineCount() + 1;
        Emit("(", PieceKind::Other);
        MarkLast(PieceMark::GroupOpen);
        bool inner;
        {
            PlaceScope group(Place, ExpressionPart::Parentheses);
            inner = Expression();
        }
        if (inner && Accept(")")) {
            Emit(")", PieceKind::Other);
            MarkLast(PieceMark::GroupClose);
            LastParenthesized = ParenthesizedPieces{position, open, Out.OutputLineCount()};
            return true;
        }
        LeftOpen();
    }
    return false;
}

// primary-name = variable-argument-fetch | identifier
// A name that is called is known as a function from here on, no type name.
void Translator::PrimaryName() {
    if (LookIs("(")) {
        // One look-up of the word answers both questions: a library macro, or a call
        // still to be noted (noting a name called or declared before changes nothing).
        const WordInfo& known = Symbols.Word(Cur());
        const BuiltinName* b = SymbolTables::BuiltinOf(known);
        if (b != nullptr && (b->Kind == BuiltinKind::ArgumentFetch || b->Kind == BuiltinKind::MemberOffset)) {
            if (VariableArgumentFetch(*b)) return;
            Symbols.NoteOrdinary(Cur(), OrdinaryUse::Called);
        } else if (known.Ordinary == OrdinaryUse::None) {
            Symbols.NoteOrdinary(Cur(), OrdinaryUse::Called);
        }
    }
    EmitName(UsedName());
    NextToken();
}

// variable-argument-fetch = "va_arg" "(" assignment-expression "," type-argument ")"
//                         | "offsetof" "(" type-argument "," identifier ("." identifier)* ")"
// The library's macros with a type argument, which is written as its BASIC type:
// va_arg (ap, INTEGER ), offsetof (node, next ).
bool Translator::VariableArgumentFetch(const BuiltinName& b) {
    EmitToken(PieceKind::Name);
    NextToken();
    NextToken();  // "("
    Emit("(", PieceKind::Other);
    if (b.Kind == BuiltinKind::ArgumentFetch) {
        if (!AssignmentExpression() || !Expect(",")) return false;
        Emit(",", PieceKind::Other);
        if (!TypeArgument(")")) return false;
    } else {
        if (!TypeArgument(",") || !Expect(",")) return false;
        Emit(",", PieceKind::Other);
        for (;;) {
            if (!IsIdentifier()) return false;
            EmitName(Names.UseMember(Cur()));
            NextToken();
            if (!Accept(".")) break;
            Emit(".", PieceKind::MemberDot);
        }
    }
    if (!Expect(")")) return false;
    Emit(")", PieceKind::Other);
    return true;
}

// type-argument = specifier-qualifier-list (declarator-modifier | pointer-star)*
// Written as its BASIC type; a name declared as nothing there, before "*" or the token
// `end` that ends the argument, is a type name.
bool Translator::TypeArgument(std::string_view end) {
    std::string type;
    {
        NestedDeclaration argument(Decl, Nested::TypeName);
        if (StartsUnknownTypeArgument(end)) TakeAsTypeName(Tokens.Current());
        if (!SpecifierQualifierList()) return false;
        type = MapType(Decl.Specifiers);
        // The pointer levels of a typedef, then those written here.
        if (Decl.Typedef != 0) {
            for (const StoredToken& t : Symbols.TypedefTokens(Decl.Typedef)) {
                std::string_view token = Symbols.TokenText(t);
                if (TextIs(token, "*")) {
                    type += " PTR";
                } else if (!IsModifier(token)) {
                    break;
                }
            }
        }
        for (;;) {
            if (DeclaratorModifier()) continue;
            if (!PointerStar()) break;
            type += " PTR";
        }
    }
    Emit(type, PieceKind::Other);
    return true;
}

}  // namespace c2bas
