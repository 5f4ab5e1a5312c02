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
        AppendDeclText(" pointer to ");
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
        if (DeclaratorName() && TypedefRestart) {
            TypedefRestart = false;
            // A typedef of a pointer restarts at the pointer level.
            if (Is("*") || IsModifierWord(Cur())) {
                Declarator();
                return true;
            }
            continue;
        }
        return true;
    }
}

bool Translator::DeclaratorName() {
    if (!IsIdentifier()) return false;
    // A name that an expansion of the same typedef put here is not expanded again (a
    // declarator text the parse cannot close would otherwise grow the input for ever).
    if (TypedefIndex != 0 && !TypedefExpanded && Tokens.CurrentExpandedFrom() != TypedefIndex) {
        ExpandTypedef(TypedefIndex);
        if (!IsIdentifier()) {
            TypedefRestart = true;
            TypedefExpanded = true;
            return true;
        }
    }
    AppendDeclText(Cur());
    DeclText += " is";  // the fragment "name is "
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
            AppendDeclText("array of ");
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
        AppendDeclText("function(");
        Emit("(", PieceKind::ParamOpen);
        NextToken();
        // The parameters have their own specifiers; those of the declaration stay.
        int savedTypedef = TypedefIndex;
        std::string savedSpecifiers = SpecifierText;
        bool typeList = ParameterPart();
        TypedefIndex = savedTypedef;
        SpecifierText = savedSpecifiers;
        if (!Is(")")) return false;
        AppendDeclText(") returning");
        if (typeList) {
            std::string t = PopTypeStack();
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
    SpecifierText.clear();
    if (!ParameterDeclaration()) return false;
    while (Is(",")) {
        std::string t = PopTypeStack();
        if (!t.empty()) AddParameterAs(t);
        Emit(",", PieceKind::Other);
        AppendDeclText(",");
        NextToken();
        if (!ParameterDeclaration()) break;
    }
    if (Is("...")) {
        Emit("...", PieceKind::Other);
        NextToken();
        PushTypeStack("");
    }
    return true;
}

bool Translator::ParameterDeclaration() {
    // A parameter always pushes its type, also inside a structure body or a typedef.
    bool savedNoTypeClause = NoTypeClause;
    NoTypeClause = false;
    bool any = DeclarationSpecifiers();
    NoTypeClause = savedNoTypeClause;
    if (!any) return false;
    TypedefExpanded = false;
    TypedefRestart = false;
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
