// Declaration specifiers: storage classes, type words, qualifiers. The type words are
// collected as C text and mapped to one BASIC type at the end of the run.
#include "Translator.h"

#include "text/Text.h"

namespace c2bas {

namespace {

// Adds type words after those in `words`, one blank apart, in place: a long run of type
// words costs time in proportion to its length.
void AppendWords(std::string& words, std::string_view more) {
    more = TrimBlanks(more);
    if (more.empty()) return;
    if (!words.empty()) words += ' ';
    words += more;
}

bool StartsWithSignWord(std::string_view words) {
    return words.substr(0, 7) == "signed " || words == "signed" || words.substr(0, 9) == "unsigned " ||
           words == "unsigned";
}

}  // namespace

// declaration-specifiers = (specifier-modifier | type-specifier | storage-class-specifier
//                           | type-qualifier)+
// The type words are mapped to the declaration's own BASIC type, unless the specifiers
// give no type clause. Storage classes and qualifiers without a type word are int.
bool Translator::DeclarationSpecifiers() {
    Decl.StartSpecifiers();
    bool any = false;
    bool typed = false;
    for (;;) {
        if (SpecifierModifier()) continue;
        if (TypeSpecifier()) {
            typed = true;
        } else if (!StorageClassSpecifier() && !TypeQualifier()) {
            break;
        }
        any = true;
    }
    if (!any) return false;
    Decl.Specified = true;
    if (Decl.NoTypeClause) return true;
    Decl.PushType(MapType(typed ? std::string_view(Decl.Specifiers) : std::string_view("int")));
    return true;
}

// storage-class-specifier = storage-class-word | "typedef"
// The storage classes leave no trace; a typedef is read to its ";" and recorded.
bool Translator::StorageClassSpecifier() {
    if (StorageClassWord()) return true;
    if (!Accept("typedef")) return false;
    TypedefDefinition();
    Decl.NoTypeClause = true;
    // The typedef named in its type words has served it; the declaration adds no levels.
    Decl.Typedef = 0;
    return true;
}

// specifier-modifier = a modifier word or a name declared as nothing, before a storage
//                      class or a type (reg int i;)
bool Translator::SpecifierModifier() {
    if (!StartsSpecifierModifier()) return false;
    if (!IsModifier(Cur())) TakeAsModifier(Tokens.Current());
    NextToken();
    return true;
}

// storage-class-word = "auto" | "register" | "static" | "extern"
bool Translator::StorageClassWord() {
    return Accept("auto") || Accept("register") || Accept("static") || Accept("extern");
}

// type-specifier = type-word | struct-or-union-specifier | enum-specifier
bool Translator::TypeSpecifier() {
    return TypeWord() || StructOrUnionSpecifier() || EnumSpecifier();
}

// type-word = "void" | "char" | "short" | "int" | "long" | "float" | "double" | "signed"
//           | "unsigned" | typedef-name | a TYPE name | a library type name
//           | a name declared as nothing, followed by a declarator
// The words are collected as C text; "signed" and "unsigned" go in front, and a typedef
// name adds the type words it was defined with. A typedef name or a TYPE name after a
// type word, where the declarator ends after it, is the declared name (a member named
// like a typedef). A library type, or an undeclared name taken for a type, stands first
// and alone: a library type gives its BASIC type.
bool Translator::TypeWord() {
    if (Tokens.CurrentKind() != TokenKind::Word) return false;
    if (Is("signed") || Is("unsigned")) {
        // In front of the other words; a second one (which C does not allow) after them,
        // so that a run of them is not moved once per word.
        if (StartsWithSignWord(Decl.Specifiers)) {
            AppendWords(Decl.Specifiers, Cur());
        } else {
            std::string words(Cur());
            AppendWords(words, Decl.Specifiers);
            Decl.Specifiers = std::move(words);
        }
        NextToken();
        return true;
    }
    const WordInfo& known = Symbols.Word(Cur());
    int word = known.BaseType;
    bool typed = !Decl.Specifiers.empty() || Decl.Typedef != 0;
    // After a type word, a typedef or TYPE name that ends the declarator is its name.
    bool named = typed && (LookIs(";") || LookIs(",") || LookIs("=") || LookIs("[") || LookIs(")") || LookIs(":"));
    if (word != 0 && (word <= SymbolTables::BaseTypeWordCount || !named)) {
        // A C type word, or a TYPE name, which is written by its BASIC name.
        bool typeName = word > SymbolTables::BaseTypeWordCount;
        AppendWords(Decl.Specifiers, typeName ? DeclaredName(NameKind::Type) : Cur());
        NextToken();
        return true;
    }
    if (named) return false;
    if (int k = known.Typedef; k != 0) {
        Decl.Typedef = k;
        AppendWords(Decl.Specifiers, Symbols.TypedefType(k));
        NextToken();
        return true;
    }
    if (typed) return false;
    if (const BuiltinName* b = SymbolTables::BuiltinOf(known); b != nullptr && b->Kind == BuiltinKind::Type) {
        Decl.Specifiers = b->Basic;
        NextToken();
        return true;
    }
    if (StartsUnknownTypeNameAt(0, known)) {
        TakeAsTypeName(Tokens.Current());
        Decl.Specifiers = DeclaredName(NameKind::Type);
        NextToken();
        return true;
    }
    return false;
}

// type-qualifier = "const" | "volatile"
bool Translator::TypeQualifier() { return Accept("const") || Accept("volatile"); }

// specifier-qualifier-list = (specifier-modifier | type-specifier | type-qualifier)+
bool Translator::SpecifierQualifierList() {
    bool any = false;
    while (SpecifierModifier() || TypeSpecifier() || TypeQualifier()) any = true;
    if (any) Decl.Specified = true;
    return any;
}

}  // namespace c2bas
