// Declarators: names, "PTR" for pointer levels, array bounds and parameter lists with an
// "AS" type for every parameter.
#include "Translator.h"

namespace c2bas {

bool IsModifierWord(std::string_view t) {
    static constexpr std::string_view words[] = {"cdecl", "pascal", "interrupt", "near", "far",  "huge",
                                                 "_seg",  "_cs",    "_ds",       "_es",  "_ss"};
    for (std::string_view w : words) {
        if (t == w) return true;
    }
    return false;
}

bool Translator::DeclaratorModifier() {
    if (!IsModifierWord(Cur())) return false;
    NextToken();
    return true;
}

bool Translator::PointerStar() {
    if (!Is("*")) return false;
    NextToken();
    while (Is("const") || Is("volatile")) NextToken();
    return true;
}

bool Translator::Declarator() {
    NestingGuard guard(*this);
    while (DeclaratorModifier()) {
    }
    if (PointerStar()) {
        Declarator();
        Emit("PTR", PieceKind::Pointer);
        Decl.Explain(" pointer to ");
        return true;
    }
    DirectDeclarator();
    return true;
}

bool Translator::DirectDeclarator() {
    DirectDeclaratorHead();
    while (DeclaratorSuffix()) {
    }
    return true;
}

bool Translator::DirectDeclaratorHead() {
    for (;;) {
        if (Is("(")) {
            NextToken();
            Declarator();
            if (Is(")")) {
                NextToken();
                return true;
            }
        }
        if (IsIdentifier() && ExpandTypedefAtName()) {
            // A typedef of a pointer restarts at the pointer level.
            if (Is("*") || IsModifierWord(Cur())) {
                Declarator();
                return true;
            }
            continue;
        }
        DeclaratorName();
        return true;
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

bool Translator::DeclaratorName() {
    if (!IsIdentifier()) return false;
    Decl.ExplainName(Cur());
    EmitToken(PieceKind::Name);
    NextToken();
    return true;
}

void Translator::AddParameterAs(const std::string& t) {
    PieceList& line = Out.Active();
    int n = line.Count();
    if (n >= 1 && line.Kind(n) == PieceKind::Pointer) {
        line.Insert(n, "AS " + t, PieceKind::Type);
    } else {
        line.Emit("AS " + t, PieceKind::Type);
    }
}

bool Translator::DeclaratorSuffix() {
    if (Is("[")) {
        Emit("(", PieceKind::BoundsOpen);
        bool closed = false;
        for (;;) {
            Decl.Explain("array of ");
            NextToken();
            ConstantExpression();
            if (!Is("]")) break;
            NextToken();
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
    if (Is("(")) {
        Decl.Explain("function(");
        Emit("(", PieceKind::ParamOpen);
        NextToken();
        bool typeList;
        {
            // The parameters have their own specifiers; those of the declaration stay.
            NestedDeclaration parameters(Decl, Nested::Parameters);
            typeList = ParameterPart();
        }
        if (!Is(")")) return false;
        Decl.Explain(") returning");
        if (typeList) {
            std::string t = Decl.PopType();
            if (!t.empty()) AddParameterAs(t);
        }
        Emit(")", PieceKind::Other);
        NextToken();
        return true;
    }
    return false;
}

bool Translator::ParameterPart() {
    if (ParameterTypeList()) {
        while (Is("const") || Is("volatile")) NextToken();
        return true;
    }
    IdentifierList();
    return false;
}

bool Translator::ParameterTypeList() {
    if (!ParameterDeclaration()) return false;
    while (Is(",")) {
        std::string t = Decl.PopType();
        if (!t.empty()) AddParameterAs(t);
        Emit(",", PieceKind::Other);
        Decl.Explain(",");
        NextToken();
        if (!ParameterDeclaration()) break;
    }
    if (Is("...")) {
        Emit("...", PieceKind::Other);
        NextToken();
        Decl.PushType("");
    }
    return true;
}

bool Translator::ParameterDeclaration() {
    // A parameter always pushes its type, also inside a structure body or a typedef.
    Decl.NoTypeClause = false;
    if (!DeclarationSpecifiers()) return false;
    Decl.StartDeclarator();
    Declarator();
    return true;
}

bool Translator::IdentifierList() {
    if (!IsIdentifier()) return false;
    EmitToken(PieceKind::Name);
    NextToken();
    while (Is(",")) {
        Emit(",", PieceKind::Other);
        NextToken();
        if (!IsIdentifier()) break;
        EmitToken(PieceKind::Name);
        NextToken();
    }
    return true;
}

}  // namespace c2bas
