// Declarators: names, "PTR" for pointer levels, array bounds and parameter lists with an
// "AS" type for every parameter.
#include "Translator.h"

#include <algorithm>

namespace c2bas {

// A modifier word that stands where a modifier may: not at the end of a declarator,
// where it is the declared name (int far; declares far), nor before a parameter list
// (interrupt(task, m) declares a function interrupt). Before "(" a modifier is followed
// by a parenthesized declarator: "*", "(" or another modifier (void interrupt (far *v)()).
// The tokens around are looked at before the word is looked up: a declarator's name is
// mostly followed by one of the tokens that make it no modifier.
bool Translator::AtModifierWord() const {
    if (Tokens.Current().Kind != TokenKind::Word) return false;
    std::string_view t = Look();
    if (TextIs(t, "(")) {
        if (!IsModifier(Cur())) return false;
        const Token& inner = Tokens.Peek(2);
        return TextIs(inner.Text, "*") || TextIs(inner.Text, "(") || (IsIdentifierToken(inner) && IsModifier(inner.Text));
    }
    if (TextIs(t, ";") || TextIs(t, ",") || TextIs(t, "=") || TextIs(t, "[") || TextIs(t, ")") || TextIs(t, ":")) {
        return false;
    }
    return IsModifier(Cur());
}

// declarator-modifier = "cdecl" | "far" | "FAR" | "_far" | "__far" | ... (the modifier
//                       words of the built-in names) | a name taken for a modifier
// The memory-model and calling-convention words leave no trace; so does a name declared
// as nothing that an identifier or a "*" follows, a modifier macro.
bool Translator::DeclaratorModifier() {
    if (!AtModifierWord()) {
        if (!StartsUnknownModifier()) return false;
        TakeAsModifier(Tokens.Current());
    }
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

// The head of a direct declarator. A "(" whose declarator has no ")" after it goes on as
// if it were not there.
void Translator::DirectDeclaratorHead() {
    if (Accept("(")) {
        Declarator();
        if (Accept(")")) return;
    }
    DeclaratorName();
}

// The note for a name numbered because BASIC, which ignores case, would take it for the
// earlier one.
void Translator::NoteRenamed(std::string_view basic, std::string_view earlier) {
    std::string text = "'";
    text += Cur();
    text += "' is written '";
    text += basic;
    text += "': BASIC would take it for '";
    text += earlier;
    text += "'";
    Diagnostics.Report(Tokens.CurrentPosition(), Severity::Note, std::move(text));
}

std::string_view Translator::DeclaredName(NameKind kind) {
    std::string_view earlier;
    std::string_view basic = Names.Declare(Cur(), kind, earlier);
    if (!earlier.empty()) NoteRenamed(basic, earlier);
    return basic;
}

std::string_view Translator::UsedName() {
    std::string_view earlier;
    std::string_view basic = Names.Use(Cur(), earlier);
    if (!earlier.empty()) NoteRenamed(basic, earlier);
    return basic;
}

NameKind Translator::DeclaratorNameKind() const {
    switch (Decl.Names) {
        case DeclaredNames::Members: return NameKind::Member;
        case DeclaredNames::Parameters: return NameKind::Local;
        case DeclaredNames::Ordinary: break;
    }
    return Function.InBody ? NameKind::Variable : NameKind::Global;
}

// The variable whose declarator begins at `start` gets its BASIC name now that its form is
// known: the form is its type with the pieces of its declarator around its name (none
// for an array whose size its initializer gives, which shares no DIM). A name numbered
// here is written so in its declarator and its explanation, with a note.
BasicNames::Settled Translator::SettleVariableName(int start, std::size_t explanationMark) {
    if (!VariableName.Active) return BasicNames::Settled::New;
    VariableName.Active = false;
    PieceList& line = Out.Line;
    if (Out.Mode != EmitMode::Line) return BasicNames::Settled::New;
    int at = 0;
    bool sized = true;
    for (int i = std::max(start, 1); i <= line.Count(); ++i) {
        if (line.Kind(i) == PieceKind::Name && at == 0) at = i;
        if (line.Kind(i) == PieceKind::BoundsOpen && (line.Kind(i + 1) == PieceKind::BoundsClose || line.Text(i + 1) == ",")) {
            sized = false;
        }
    }
    if (at == 0) return BasicNames::Settled::New;
    std::string form;
    if (sized) {
        form = Decl.ClauseType();
        form += ':';
        form += line.JoinedRange(start, at - 1);
        form += ':';
        form += line.JoinedRange(at + 1, line.Count());
    }
    std::string_view basic;
    BasicNames::Settled settled = Names.SettleVariable(VariableName.Name, form, basic);
    if (basic != line.Text(at)) {
        std::string written(line.Text(at));
        line.SetText(at, basic);
        std::string words = Decl.TakeExplanation(explanationMark);
        if (words.compare(0, written.size() + 3, written + " is") == 0) words.replace(0, written.size(), basic);
        if (!words.empty()) Decl.Explain(words);
    }
    if (settled == BasicNames::Settled::Hiding || settled == BasicNames::Settled::Reformed) {
        const std::string& c = VariableName.Name;
        std::string text = "'" + c + "' is written '";
        text += basic;
        text += "': a procedure has one '" + c + "', and ";
        text += settled == BasicNames::Settled::Hiding ? "the one it hides is still in scope"
                : form.empty()                         ? "an array sized by its initializer has a DIM of its own"
                                                       : "the earlier one has another type";
        Diagnostics.Report(VariableName.Position, Severity::Note, std::move(text));
    }
    return settled;
}

// declarator-name = identifier
// In a typedef's declarator read for its levels, the typedef's name stands for the
// declarator already read: it writes nothing.
// A name declared at file level begins the names of a function: its parameters come next.
bool Translator::DeclaratorName() {
    if (!IsIdentifier()) return false;
    // A token records typedef numbers up to Token::MaxExpandedFrom; past it the name tells.
    if (Decl.LevelsOf != 0 && Tokens.CurrentExpandedFrom() == std::min(Decl.LevelsOf, Token::MaxExpandedFrom) &&
        Cur() == Symbols.TypedefName(Decl.LevelsOf)) {
        NextToken();
        return true;
    }
    // Members have names of their own, apart from the ordinary identifiers.
    if (!Structures.InBody()) Symbols.NoteOrdinary(Cur(), OrdinaryUse::Declared);
    NameKind kind = DeclaratorNameKind();
    if (kind == NameKind::Global) Names.NewFunction();
    if (kind == NameKind::Variable) {
        // The name's text goes into the buffer of the one before.
        VariableName.Name.assign(Cur());
        VariableName.Position = Tokens.CurrentPosition();
        VariableName.Active = true;
    }
    std::string_view name = DeclaredName(kind);
    Decl.ExplainName(name);
    EmitName(name);
    NextToken();
    return true;
}

// "AS type" of a parameter, in front of a last "PTR" so that a pointer reads AS type PTR.
void Translator::AddParameterAs(std::string_view t) {
    PieceList& line = Out.Active();
    int n = line.Count();
    std::string clause = "AS ";
    clause += t;
    if (n >= 1 && line.Kind(n) == PieceKind::Pointer) {
        line.Insert(n, clause, PieceKind::Type);
    } else {
        line.Emit(clause, PieceKind::Type);
    }
}

// declarator-suffix = ("[" constant-expression? "]")+ | "(" parameter-part ")"
// Array bounds become one list "( a, b )"; a parameter list gets an "AS" type for every
// parameter of a type list.
bool Translator::DeclaratorSuffix() {
    if (Is("[")) {
        // Bounds right after bounds (a typedef's after the declarator's) join their list.
        PieceList& line = Out.Active();
        if (line.Kind(line.Count()) == PieceKind::BoundsClose) {
            line.Truncate(line.Count() - 1);
            Emit(",", PieceKind::Other);
        } else {
            Emit("(", PieceKind::BoundsOpen);
        }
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
        // The parameters have their own specifiers; those of the declaration stay. Their
        // names are known to the end of the list, or, for a declarator at file level,
        // which may head a definition, to the end of the external declaration.
        NestedDeclaration parameters(Decl, Nested::Parameters);
        int scope = Symbols.OpenScope();
        typeList = ParameterPart();
        if (parameters.OuterNames() == DeclaredNames::Ordinary && !Function.InBody) {
            Symbols.SetScopeAside();
            if (ParameterScope < 0) ParameterScope = scope;
        } else {
            Symbols.CloseScope(scope);
        }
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
// True for a type list, whose last type is still to be written. A list that is one
// void parameter and nothing else, (void), declares no parameters.
bool Translator::ParameterPart() {
    int before = Out.Active().Count();
    if (ParameterTypeList()) {
        while (TypeQualifier()) {
        }
        if (Out.Active().Count() == before && Is(")") && Decl.InnermostType() == "ANY") {
            Decl.PopType();
            return false;
        }
        return true;
    }
    IdentifierList();
    return false;
}

// parameter-type-list = parameter-declaration ("," parameter-declaration)* ("," "...")?
// Each type is written when the "," after its parameter is reached. In a type list every
// parameter has specifiers, so a name declared as nothing that stands alone there is a
// type (int f(void *, word);).
bool Translator::ParameterTypeList() {
    TakeUnknownParameterType(false);
    if (!ParameterDeclaration()) return false;
    while (Accept(",")) {
        std::string t = Decl.PopType();
        if (!t.empty()) AddParameterAs(t);
        Emit(",", PieceKind::Other);
        Decl.Explain(",");
        TakeUnknownParameterType(true);
        if (!ParameterDeclaration()) break;
    }
    if (Accept("...")) {
        Emit("...", PieceKind::Other);
        Decl.PushType("");
    }
    return true;
}

// At the start of a parameter: a name declared as nothing is a type when "*"s end the
// parameter after it (an abstract declarator: int f(word *);), or, in a type list, when
// it ends the parameter alone (int f(void *, word);). Alone first in the list, it may be
// the name of an old-style parameter.
void Translator::TakeUnknownParameterType(bool inTypeList) {
    if (!IsIdentifier()) return;
    int end = LookIs("*") ? SkipPointerLevels(1) : (inTypeList ? 1 : 0);
    if (end == 0) return;
    std::string_view t = Tokens.Peek(end).Text;
    if ((TextIs(t, ",") || TextIs(t, ")")) && DeclaredAsNothing(Cur())) TakeAsTypeName(Tokens.Current());
}

// parameter-declaration = declaration-specifiers declarator
bool Translator::ParameterDeclaration() {
    // A parameter always pushes its type, also inside a structure body or a typedef.
    Decl.NoTypeClause = false;
    if (!DeclarationSpecifiers()) return false;
    Decl.StartDeclarator();
    int start = Out.Active().Count() + 1;
    Declarator();
    CompleteDeclarator(start, DeclaratorPlace::Parameter);
    return true;
}

// What follows a whole declarator, whose pieces begin at `start`: the levels of the
// typedef of the specifiers come after its own; then a pointer to a function is a code
// address, DWORD, wherever it is declared, and so is a parameter declared as a function,
// which C takes for a pointer to one.
void Translator::CompleteDeclarator(int start, DeclaratorPlace place) {
    // Not where an expansion's tokens stand: a typedef text the parse cannot close would
    // otherwise be read again and again there.
    if (Decl.Typedef != 0 && Tokens.CurrentExpandedFrom() == 0) {
        DeclaratorExpansion = 0;
        AppendTypedefLevels(Decl.Typedef);
    }
    bool codeAddress = CollapseCodeAddress(start);
    bool parameter = place == DeclaratorPlace::Parameter || place == DeclaratorPlace::OldStyleParameter;
    if (parameter && !codeAddress && IsFunctionDeclarator(start)) {
        PieceList& line = Out.Active();
        for (int i = start; i <= line.Count(); ++i) {
            if (line.Kind(i) == PieceKind::ParamOpen) {
                line.Truncate(i - 1);
                break;
            }
        }
        ++Decl.CodeAddresses;
        codeAddress = true;
    }
    if (!codeAddress) return;
    if (place == DeclaratorPlace::Parameter) {
        Decl.ReplaceInnermostType("DWORD");
    } else {
        Decl.CodeAddress = true;
    }
}

// A "PTR" right before a parameter list is a pointer to a function: the pointer and all
// that it points to leave the declarator, whose type becomes DWORD. The parameter lists
// in the declarator are complete by now, so the first such pair is the declarator's own.
bool Translator::CollapseCodeAddress(int start) {
    PieceList& line = Out.Active();
    for (int i = std::max(start, 1); i < line.Count(); ++i) {
        if (line.Kind(i) == PieceKind::Pointer && line.Kind(i + 1) == PieceKind::ParamOpen) {
            line.Truncate(i - 1);
            ++Decl.CodeAddresses;
            return true;
        }
    }
    return false;
}

// The declarator whose pieces begin at `start` declares a function: its name, or where
// its name would stand, is followed by a parameter list.
bool Translator::IsFunctionDeclarator(int start) const {
    const PieceList& line = Out.Active();
    int i = std::max(start, 1);
    if (line.Kind(i) == PieceKind::Name) ++i;
    return line.Kind(i) == PieceKind::ParamOpen;
}

// identifier-list = identifier ("," identifier)*
// The names of old-style parameters.
bool Translator::IdentifierList() {
    if (!IsIdentifier()) return false;
    Symbols.NoteOrdinary(Cur(), OrdinaryUse::Declared);
    EmitName(DeclaredName(NameKind::Local));
    NextToken();
    while (Accept(",")) {
        Emit(",", PieceKind::Other);
        if (!IsIdentifier()) break;
        Symbols.NoteOrdinary(Cur(), OrdinaryUse::Declared);
        EmitName(DeclaredName(NameKind::Local));
        NextToken();
    }
    return true;
}

}  // namespace c2bas
