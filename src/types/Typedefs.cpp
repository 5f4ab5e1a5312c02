// Typedefs write nothing: each is recorded as its C type words and its declarator text,
// and a declaration that uses the name gets the words as specifiers and the declarator
// substituted for its own name.
#include "Translator.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace c2bas {

// typedef-definition = type-qualifier* typedef-structure | (type-word | enum-specifier
//                      | type-qualifier | storage-class-word)* declarator-list
// What follows "typedef", up to its ";". The declarators are recorded as tokens, not read.
void Translator::TypedefDefinition() {
    while (TypeQualifier()) {
    }
    std::string bodilessTag;
    bool sawKeyword = false;
    if (TypedefStructDefinition(bodilessTag, sawKeyword)) return;
    // typedef struct tag Name;  Name stands for the structure type.
    if (sawKeyword) Decl.Specifiers = bodilessTag;
    while (TypeWord() || EnumSpecifier() || TypeQualifier() || StorageClassWord()) {
    }
    RecordTypedefs(Decl.Specifiers, "", Decl.Typedef);
}

// Records one typedef per declarator of the list up to the ";" (which stays current) or
// the end of the input, split at top-level commas. The name of each is its first
// identifier. `base` is the typedef named in the specifiers, whose levels come after those
// of each declarator. The tokens are handled as they are read, each once the two after it
// are known (which tell a modifier macro), so that nothing is held for the whole list;
// the notes of names taken for modifiers come once the list has been read.
void Translator::RecordTypedefs(std::string_view type, std::string_view plainName, int base) {
    // Tokens left by a list that a stop cut short are no typedef's.
    Symbols.DiscardTypedefTokens();
    int declaration = 0;  // made with the first typedef of the list
    std::string_view name;
    int depth = 0;
    std::vector<Token> takenAsModifiers;
    // A declarator ends: the tokens read for it become a typedef, or go.
    auto finishDeclarator = [&] {
        if (!name.empty() && name != plainName) {
            if (declaration == 0) declaration = Symbols.AddTypedefDeclaration(type, base);
            Symbols.AddTypedef(name, declaration);
        } else {
            Symbols.DiscardTypedefTokens();
        }
        name = {};
    };
    // One token of the list, with the two after it (null past the list's end).
    auto handle = [&](const Token& token, const Token* next, const Token* after) {
        std::string_view t = token.Text;
        if (depth == 0 && t == ",") {
            finishDeclarator();
            return;
        }
        if (t == "(" || t == "[") ++depth;
        if (t == ")" || t == "]") --depth;
        // Before the name, a name declared as nothing that an identifier, a "*" or
        // "(" "*" follows is a modifier macro, as in a declarator.
        if (name.empty() && IsIdentifierToken(token) && next != nullptr && DeclaredAsNothing(t)) {
            std::string_view n = next->Text;
            bool pointer = TextIs(n, "(") && after != nullptr && TextIs(after->Text, "*");
            if (IsIdentifierToken(*next) || TextIs(n, "*") || pointer) {
                Symbols.AddModifierName(t);
                takenAsModifiers.push_back(token);
            }
        }
        // A modifier word at the end of a declarator is the name it declares.
        bool endsDeclarator =
            next == nullptr || TextIs(next->Text, ",") || TextIs(next->Text, "[") || TextIs(next->Text, ")");
        if (name.empty() && IsIdentifierToken(token) && (!IsModifier(t) || endsDeclarator)) name = t;
        Symbols.AddTypedefToken(token, IsModifier(t));
    };
    Token window[3];
    int held = 0;
    while (!Is(";") && !Tokens.AtEnd()) {
        if (held == 3) {
            handle(window[0], &window[1], &window[2]);
            window[0] = window[1];
            window[1] = window[2];
            held = 2;
        }
        window[held++] = Tokens.Current();
        NextToken();
    }
    for (int i = 0; i < held; ++i) {
        handle(window[i], i + 1 < held ? &window[i + 1] : nullptr, i + 2 < held ? &window[i + 2] : nullptr);
    }
    // The last declarator ends with the list.
    finishDeclarator();
    for (const Token& t : takenAsModifiers) NoteTakenAsModifier(t);
}

// The levels that typedef `k` adds to the declarator just read (pointers, array bounds,
// a parameter list) come after the declarator's own, as C composes them: with
// typedef int VEC[3]; the declarator *pv of VEC *pv; is a pointer to an array. The
// typedef's declarator is read where the declarator ended, its own name standing for the
// declarator already read; a typedef whose type words come from another typedef adds
// that one's levels after its own.
void Translator::AppendTypedefLevels(int k) {
    NestingGuard guard(*this);
    // Its tokens but the modifier words.
    std::span<const StoredToken> tokens = Symbols.TypedefTokens(k);
    NameId typedefName = Symbols.TypedefNameId(k);
    std::size_t kept = 0;
    bool named = false;
    for (const StoredToken& t : tokens) {
        if (t.Modifier) continue;
        ++kept;
        named = named || t.Text == typedefName;
    }
    bool levels = kept > 1 && named;
    if (levels && !Tokens.AtEnd()) {
        // The text it adds, from the budget of the file and of the declarator.
        std::size_t added = Symbols.TypedefTextSize(k);
        DeclaratorExpansion += added;
        if (DeclaratorExpansion > MaxDeclaratorExpansion) {
            Diagnostics.Report(Tokens.CurrentPosition(), Severity::Warning,
                               "the typedefs of this declarator add more than " +
                                   std::to_string(MaxDeclaratorExpansion) + " bytes to it");
            throw TooMuchText{};
        }
        if (!Budget.Take(added)) {
            WarnOfSpentBudget();
            levels = false;
        }
    }
    if (levels && !Tokens.AtEnd()) {
        std::vector<Token> replacement;
        replacement.reserve(kept);
        for (const StoredToken& t : tokens) {
            if (t.Modifier) continue;
            replacement.push_back(Token{.Text = Symbols.TokenText(t), .Kind = t.Kind, .Punct = t.Punct});
        }
        Tokens.InsertBeforeCurrent(replacement, k);
        int outerTypedef = Decl.Typedef;
        int outerLevels = Decl.LevelsOf;
        Decl.Typedef = 0;
        Decl.LevelsOf = k;
        Declarator();
        Decl.Typedef = outerTypedef;
        Decl.LevelsOf = outerLevels;
    }
    int base = Symbols.TypedefBase(k);
    if (base != 0 && base != k) AppendTypedefLevels(base);
}

// The steps of typedef `k`'s declarator from the name it defines to its type words
// (typedef char *STR; is a pointer), then those of the typedef its type words come from,
// added to `derivations`. False when a declarator is not read this way: an array bound
// other than one number or name.
bool Translator::TypedefDerivations(int k, std::vector<TypeDerivation>& derivations) {
    std::vector<StoredToken> kept;
    for (int depth = 0; k != 0 && depth < 100; ++depth) {
        // Its tokens but the modifier words.
        std::span<const StoredToken> tokens = Symbols.TypedefTokens(k);
        if (std::any_of(tokens.begin(), tokens.end(), [](const StoredToken& t) { return t.Modifier; })) {
            kept.clear();
            std::copy_if(tokens.begin(), tokens.end(), std::back_inserter(kept),
                         [](const StoredToken& t) { return !t.Modifier; });
            tokens = kept;
        }
        std::string_view name = Symbols.TypedefName(k);
        std::size_t i = 0;
        auto text = [&](std::size_t at) { return Symbols.TokenText(tokens[at]); };
        auto is = [&](std::string_view t) { return i < tokens.size() && text(i) == t; };
        // declarator = "*" type-qualifier* declarator | ("(" declarator ")" | name) suffix*
        auto declarator = [&](auto& self, int nesting) -> bool {
            if (nesting > 100) return false;
            if (is("*")) {
                ++i;
                while (is("const") || is("volatile")) ++i;
                if (!self(self, nesting + 1)) return false;
                derivations.push_back({Derivation::Pointer, {}});
                return true;
            }
            if (is("(")) {
                ++i;
                if (!self(self, nesting + 1) || !is(")")) return false;
                ++i;
            } else if (is(name)) {
                ++i;
            } else {
                return false;
            }
            for (;;) {
                if (is("[")) {
                    ++i;
                    TypeDerivation array{Derivation::Array, {}};
                    if (i < tokens.size() && tokens[i].Kind == TokenKind::Number) {
                        array.Bound = TranslateNumericConstant(text(i));
                    } else if (i < tokens.size() && tokens[i].Kind == TokenKind::Word) {
                        array.Bound = text(i);
                    } else {
                        return false;
                    }
                    ++i;
                    if (!is("]")) return false;
                    ++i;
                    derivations.push_back(std::move(array));
                } else if (is("(")) {
                    // A parameter list: its tokens up to the matching ")".
                    int open = 0;
                    for (; i < tokens.size(); ++i) {
                        if (text(i) == "(") ++open;
                        if (text(i) == ")" && --open == 0) break;
                    }
                    if (i == tokens.size()) return false;
                    ++i;
                    derivations.push_back({Derivation::Function, {}});
                } else {
                    return true;
                }
            }
        };
        if (!declarator(declarator, 0) || i != tokens.size()) return false;
        int base = Symbols.TypedefBase(k);
        k = base == k ? 0 : base;
    }
    return true;
}

}  // namespace c2bas
