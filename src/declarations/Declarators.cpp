// Declarators: names, "PTR" for pointer levels, array bounds and parameter lists with an
// "AS" type for every parameter.
#include "Translator.h"

namespace c2bas {

// A modifier word that stands where a modifier may: not at the end of a declarator,
// where it is the declared name (int far; declares far).
bool Translator::AtModifierWord() const {
    if (!IsModifier(Cur())) return false;
    std::string_view t = Look();
    return !(TextIs(t, ";") || TextIs(t, ",") || TextIs(t, "=") || TextIs(t, "[") || TextIs(t, ")") || TextIs(t, ":"));
}

// declarator-modifier = "cdecl" | "far" | "FAR" | "_far" | "__far" | ... (the modifier
//                       words of the built-in names)
// The memory-model and calling-convention words leave no trace.
bool Translator::DeclaratorModifier() {
    if (!AtModifierWord()) return false;
    NextToken();
    return true;
}

// pointer-star = "*" type-qualifier*
bool Translator::PointerStar() {
    if (!Accept("*")) return false;
    while (TypeQualifier()) {
    }
    return true;
}

// declarator = declarator-modifier* ("*" type-qualifier* declarator | direct-declarator)
// A pointer level writes "PTR" after what its declarator wrote.
void Translator::Declarator() {
    NestingGuard guard(*this);
    while (DeclaratorModifier()) {
    }
    if (PointerStar()) {
        Declarator();
        Emit("PTR", PieceKind::Pointer);
        Decl.Explain(" pointer to ");
        return;
    }
    DirectDeclarator();
}

// direct-declarator = ("(" declarator ")" | identifier) declarator-suffix*
void Translator::DirectDeclarator() {
    DirectDeclaratorHead();
    while (DeclaratorSuffix()) {
    }
}

// The head of a direct declarator, where the typedef of the specifiers is expanded at the
// name. A "(" whose declarator has no ")" after it goes on as if it were not there.
void Translator::DirectDeclaratorHead() {
    for (;;) {
        if (Accept("(")) {
            Declarator();
            if (Accept(")")) return;
        }
        if (IsIdentifier() && ExpandTypedefAtName()) {
            // A typedef of a pointer restarts at the pointer level.
            if (Is("*") || AtModifierWord()) {
                Declarator();
                return;
            }
            continue;
        }
        DeclaratorName();
        return;
    }
}

// At the declared name of a declaration typed by a typedef, the typedef's declarator text
// takes the place of the name. True when that text does not begin with the name, so that
// the declarator is read again from there.
bool Translator::ExpandTypedefAtName() {
    // A name that an expansion of the same typedef put here is not expanded again (a
    // declarator text the parse cannot close would otherwise grow the input for ever).
    if (Decl.Typedef == 0 || Decl.TypedefExpanded || Tokens.CurrentExpandedFrom() == Decl.Typedef) return false;
    ExpandTypedef(Decl.Typedef);
    if (IsIdentifier()) return false;
    Decl.TypedefExpanded = true;
    return true;
}

// declarator-name = identifier
bool Translator::DeclaratorName() {
    if (!IsIdentifier()) return false;
    // Members have names of their own, apart from the ordinary identifiers.
    if (!Structures.InBody()) Symbols.NoteOrdinary(Cur(), OrdinaryUse::Declared);
    Decl.ExplainName(Cur());
    EmitToken(PieceKind::Name);
    NextToken();
    return true;
}

// "AS type" of a parameter, in front of a last "PTR" so that a pointer reads AS type PTR.
void Translator::AddParameterAs(const std::string& t) {
    PieceList& line = Out.Active();
    int n = line.Count();
    if (n >= 1 && line.Kind(n) == PieceKind::Pointer) {
        line.Insert(n, "AS " + t, PieceKind::Type);
    } else {
        line.Emit("AS " + t, PieceKind::Type);
    }
}

// declarator-suffix = ("[" constant-expression? "]")+ | "(" parameter-part ")"
// Array bounds become one list "( a, b )"; a parameter list gets an "AS" type for every
// parameter of a type list.
bool Translator::DeclaratorSuffix() {
    if (Is("[")) {
        Emit("(", PieceKind::BoundsOpen);
        bool closed = false;
        for (;;) {
            Decl.Explain("array of ");
            NextToken();
            ConstantExpression();
            if (!Accept("]")) break;
            if (Is("[")) {
                Emit(",", PieceKind::Other);
                continue;
            }
            Emit(")", PieceKind::BoundsClose);
            closed = true;
            break;
        }
        if (closed) return true;
    }
    if (!Accept("(")) return false;
    Decl.Explain("function(");
    Emit("(", PieceKind::ParamOpen);
    bool typeList;
    {
        // The parameters have their own specifiers; those of the declaration stay.
        NestedDeclaration parameters(Decl, Nested::Parameters);
        typeList = ParameterPart();
    }
    if (!Expect(")")) return false;
    Decl.Explain(") returning");
    if (typeList) {
        std::string t = Decl.PopType();
        if (!t.empty()) AddParameterAs(t);
    }
    Emit(")", PieceKind::Other);
    return true;
}

// parameter-part = parameter-type-list type-qualifier* | identifier-list?
// True for a type list, whose last type is still to be written.
bool Translator::ParameterPart() {
    if (ParameterTypeList()) {
        while (TypeQualifier()) {
        }
        return true;
    }
    IdentifierList();
    return false;
}

// parameter-type-list = parameter-declaration ("," parameter-declaration)* ("," "...")?
// Each type is written when the "," after its parameter is reached.
bool Translator::ParameterTypeList() {
    if (!ParameterDeclaration()) return false;
    while (Accept(",")) {
        std::string t = Decl.PopType();
        if (!t.empty()) AddParameterAs(t);
        Emit(",", PieceKind::Other);
        Decl.Explain(",");
        if (!ParameterDeclaration()) break;
    }
    if (Accept("...")) {
        Emit("...", PieceKind::Other);
        Decl.PushType("");
    }
    return true;
}

// parameter-declaration = declaration-specifiers declarator
bool Translator::ParameterDeclaration() {
    // A parameter always pushes its type, also inside a structure body or a typedef.
    Decl.NoTypeClause = false;
    if (!DeclarationSpecifiers()) return false;
    Decl.StartDeclarator();
    Declarator();
    return true;
}

// identifier-list = identifier ("," identifier)*
// The names of old-style parameters.
bool Translator::IdentifierList() {
    if (!IsIdentifier()) return false;
    Symbols.NoteOrdinary(Cur(), OrdinaryUse::Declared);
    EmitToken(PieceKind::Name);
    NextToken();
    while (Accept(",")) {
        Emit(",", PieceKind::Other);
        if (!IsIdentifier()) break;
        Symbols.NoteOrdinary(Cur(), OrdinaryUse::Declared);
        EmitToken(PieceKind::Name);
        NextToken();
    }
    return true;
}

}  // namespace c2bas
