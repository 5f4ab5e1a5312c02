// Typedefs write nothing: each is recorded as its C type words and its declarator text,
// and a declaration that uses the name gets the words as specifiers and the declarator
// substituted for its own name.
#include "Translator.h"

#include <algorithm>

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
    RecordTypedefs(TokensBeforeSemicolon(), Decl.Specifiers, "", Decl.Typedef);
}

// The tokens up to the next ";" (which stays current) or the end of the input.
std::vector<Token> Translator::TokensBeforeSemicolon() {
    std::vector<Token> tokens;
    while (!Is(";") && !Tokens.AtEnd()) {
        tokens.push_back(Tokens.Current());
        NextToken();
    }
    return tokens;
}

// Records one typedef per declarator of the list (split at top-level commas). The name of
// each is its first identifier; its text keeps one blank between tokens. `base` is the
// typedef named in the specifiers, whose levels come after those of each declarator.
void Translator::RecordTypedefs(const std::vector<Token>& tokens, const std::string& type,
                                const std::string& plainName, int base) {
    // A modifier word at the end of a declarator is the name it declares.
    auto endsDeclarator = [&](std::size_t next) {
        if (next >= tokens.size()) return true;
        std::string_view t = tokens[next].Text;
        return TextIs(t, ",") || TextIs(t, "[") || TextIs(t, ")");
    };
    std::size_t i = 0;
    while (i < tokens.size()) {
        std::string text;
        std::string name;
        std::vector<StoredToken> kept;  // the tokens as they are, kinds and all (no text to read again)
        int depth = 0;
        for (; i < tokens.size(); ++i) {
            std::string_view t = tokens[i].Text;
            if (depth == 0 && t == ",") {
                ++i;
                break;
            }
            if (t == "(" || t == "[") ++depth;
            if (t == ")" || t == "]") --depth;
            // Before the name, a name declared as nothing that an identifier, a "*" or
            // "(" "*" follows is a modifier macro, as in a declarator.
            if (name.empty() && IsIdentifierToken(tokens[i]) && i + 1 < tokens.size() && DeclaredAsNothing(t)) {
                std::string_view next = tokens[i + 1].Text;
                bool pointer = TextIs(next, "(") && i + 2 < tokens.size() && TextIs(tokens[i + 2].Text, "*");
                if (IsIdentifierToken(tokens[i + 1]) || TextIs(next, "*") || pointer) TakeAsModifier(tokens[i]);
            }
            if (name.empty() && IsIdentifierToken(tokens[i]) && (!IsModifier(t) || endsDeclarator(i + 1))) {
                name = t;
            }
            if (!text.empty()) text += ' ';
            text += t;
            if (!IsModifier(t)) kept.push_back(StoredToken{std::string(t), tokens[i].Kind, tokens[i].Punct});
        }
        text += text.empty() ? ";" : " ;";
        if (!name.empty() && name != plainName) {
            int k = Symbols.AddTypedef(name, type, text, base);
            Symbols.TypedefTokens[static_cast<std::size_t>(k)] = std::move(kept);
        }
    }
}

// The declarator tokens recorded for typedef `k`, without its modifier words.
const std::vector<StoredToken>& Translator::TypedefTokens(int k) {
    return Symbols.TypedefTokens[static_cast<std::size_t>(k)];
}

// The levels that typedef `k` adds to the declarator just read (pointers, array bounds,
// a parameter list) come after the declarator's own, as C composes them: with
// typedef int VEC[3]; the declarator *pv of VEC *pv; is a pointer to an array. The
// typedef's declarator is read where the declarator ended, its own name standing for the
// declarator already read; a typedef whose type words come from another typedef adds
// that one's levels after its own.
void Translator::AppendTypedefLevels(int k) {
    NestingGuard guard(*this);
    const std::vector<StoredToken>& tokens = TypedefTokens(k);
    std::string_view typedefName = Symbols.TypedefNames[static_cast<std::size_t>(k)];
    bool levels = tokens.size() > 1 && std::any_of(tokens.begin(), tokens.end(), [&](const StoredToken& t) {
        return t.Text == typedefName;
    });
    if (levels && !Tokens.AtEnd()) {
        // The text it adds, from the budget of the file and of the declarator.
        std::size_t added = Symbols.TypedefTexts[static_cast<std::size_t>(k)].size();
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
        replacement.reserve(tokens.size());
        for (const StoredToken& t : tokens) replacement.push_back(Token{.Text = t.Text, .Kind = t.Kind, .Punct = t.Punct});
        Tokens.InsertBeforeCurrent(replacement, k);
        int outerTypedef = Decl.Typedef;
        int outerLevels = Decl.LevelsOf;
        Decl.Typedef = 0;
        Decl.LevelsOf = k;
        Declarator();
        Decl.Typedef = outerTypedef;
        Decl.LevelsOf = outerLevels;
    }
    int base = Symbols.TypedefBases[static_cast<std::size_t>(k)];
    if (base != 0 && base != k) AppendTypedefLevels(base);
}

// The steps of typedef `k`'s declarator from the name it defines to its type words
// (typedef char *STR; is a pointer), then those of the typedef its type words come from,
// added to `derivations`. False when a declarator is not read this way: an array bound
// other than one number or name.
bool Translator::TypedefDerivations(int k, std::vector<TypeDerivation>& derivations) {
    for (int depth = 0; k != 0 && depth < 100; ++depth) {
        const std::vector<StoredToken>& tokens = TypedefTokens(k);
        std::string_view name = Symbols.TypedefNames[static_cast<std::size_t>(k)];
        std::size_t i = 0;
        auto is = [&](std::string_view t) { return i < tokens.size() && tokens[i].Text == t; };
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
                        array.Bound = TranslateNumericConstant(tokens[i].Text);
                    } else if (i < tokens.size() && tokens[i].Kind == TokenKind::Word) {
                        array.Bound = tokens[i].Text;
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
                        if (tokens[i].Text == "(") ++open;
                        if (tokens[i].Text == ")" && --open == 0) break;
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
        int base = Symbols.TypedefBases[static_cast<std::size_t>(k)];
        k = base == k ? 0 : base;
    }
    return true;
}

}  // namespace c2bas
