// Declaration specifiers: storage classes, type words, qualifiers. The type words are
// collected as C text and mapped to one BASIC type at the end of the run.
#include "Translator.h"

#include "text/Text.h"

namespace c2bas {

namespace {

// The two strings joined by one blank, without blanks at either end.
std::string JoinWords(std::string_view a, std::string_view b) {
    std::string s(a);
    s += ' ';
    s += b;
    return std::string(TrimBlanks(s));
}

}  // namespace

bool Translator::DeclarationSpecifiers() {
    Decl.StartSpecifiers();
    bool any = false;
    while (DeclarationSpecifier()) any = true;
    if (!any) return false;
    if (!Decl.NoTypeClause) Decl.PushType(MapType(Decl.Specifiers));
    return true;
}

bool Translator::DeclarationSpecifier() {
    return TypeSpecifier() || StorageClassSpecifier() || TypeQualifier();
}

bool Translator::StorageClassSpecifier() {
    if (Is("auto") || Is("register") || Is("static") || Is("extern")) {
        NextToken();
        return true;
    }
    if (Is("typedef")) {
        NextToken();
        TypedefDefinition();
        Decl.NoTypeClause = true;
        return true;
    }
    return false;
}

bool Translator::TypeSpecifier() {
    return TypeWord() || StructOrUnionSpecifier() || EnumSpecifier();
}

bool Translator::TypeWord() {
    if (Tokens.CurrentKind() != TokenKind::Word) return false;
    if (Is("signed") || Is("unsigned")) {
        Decl.Specifiers = JoinWords(Cur(), Decl.Specifiers);
        NextToken();
        return true;
    }
    if (Symbols.BaseTypeTable.SymLookup(Cur()) != 0) {
        Decl.Specifiers = JoinWords(Decl.Specifiers, Cur());
        NextToken();
        return true;
    }
    if (int k = Symbols.TypedefTable.SymLookup(Cur()); k != 0) {
        Decl.Typedef = k;
        Decl.Specifiers = JoinWords(Decl.Specifiers, Symbols.TypedefTypes[static_cast<std::size_t>(k)]);
        NextToken();
        return true;
    }
    return false;
}

bool Translator::TypeQualifier() {
    if (Is("const") || Is("volatile")) {
        NextToken();
        return true;
    }
    return false;
}

bool Translator::SpecifierQualifierList() {
    bool any = false;
    while (TypeSpecifier() || TypeQualifier()) any = true;
    return any;
}

}  // namespace c2bas
