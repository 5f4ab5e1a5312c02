// Typedefs write nothing: each is recorded as its C type words and its declarator text,
// and a declaration that uses the name gets the words as specifiers and the declarator
// substituted for its own name.
#include "Translator.h"

#include <algorithm>

namespace c2bas {

// typedef-definition = typedef-structure | (type-word | enum-specifier | type-qualifier
//                      | storage-class-word)* declarator-list
// What follows "typedef", up to its ";". The declarators are recorded as tokens, not read.
void Translator::TypedefDefinition() {
    std::string bodilessTag;
    bool sawKeyword = false;
    if (TypedefStructDefinition(bodilessTag, sawKeyword)) return;
    // typedef struct tag Name;  Name stands for the structure type.
    if (sawKeyword) Decl.Specifiers = bodilessTag;
    while (TypeWord() || EnumSpecifier() || TypeQualifier() || StorageClassWord()) {
    }
    RecordTypedefs(TokensBeforeSemicolon(), Decl.Specifiers, "");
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
// each is its first identifier; its text keeps one blank between tokens.
void Translator::RecordTypedefs(const std::vector<Token>& tokens, const std::string& type,
                                const std::string& plainName) {
    std::size_t i = 0;
    while (i < tokens.size()) {
        std::string text;
        std::string name;
        int depth = 0;
        for (; i < tokens.size(); ++i) {
            std::string_view t = tokens[i].Text;
            if (depth == 0 && t == ",") {
                ++i;
                break;
            }
            if (t == "(" || t == "[") ++depth;
            if (t == ")" || t == "]") --depth;
            if (name.empty() && tokens[i].Kind == TokenKind::Word && SymbolTables::IsNotKeyword(t) &&
                !IsModifierWord(t)) {
                name = t;
            }
            if (!text.empty()) text += ' ';
            text += t;
        }
        text += text.empty() ? ";" : " ;";
        if (!name.empty() && name != plainName) Symbols.AddTypedef(name, type, text);
    }
}

// Puts the declarator tokens recorded for typedef `k` in place of the current token, the
// declared name, which stands where the typedef's own name stood.
void Translator::ExpandTypedef(int k) {
    const std::vector<StoredToken>& cached = TypedefDeclaratorTokens(k);
    const std::string& typedefName = Symbols.TypedefTable.KeyText(k);
    auto isName = [&](const StoredToken& t) { return t.Text == typedefName; };
    if (std::find_if(cached.begin(), cached.end(), isName) == cached.end()) return;
    // Array bounds written after the declared name belong where the typedef's name stood:
    // with typedef int (*F)(int);  F t[4];  reads int (*t[4])(int), an array of pointers.
    std::vector<Token> suffixes = Tokens.TakeArraySuffixes();
    std::vector<Token> replacement;
    replacement.reserve(cached.size() + suffixes.size());
    for (const StoredToken& t : cached) {
        if (isName(t)) {
            replacement.push_back(Tokens.Current());
            replacement.insert(replacement.end(), suffixes.begin(), suffixes.end());
        } else {
            replacement.push_back(Token{t.Text, 0, t.Kind, 0});
        }
    }
    if (replacement.empty()) return;
    Tokens.ReplaceCurrent(replacement, k);
}

// The declarator tokens of typedef `k`, without modifier words, cut on first use.
const std::vector<StoredToken>& Translator::TypedefDeclaratorTokens(int k) {
    std::size_t index = static_cast<std::size_t>(k);
    std::vector<StoredToken>& cached = Symbols.TypedefTokens[index];
    if (cached.empty()) {
        Lexer scanner(Symbols.TypedefTexts[index]);
        Token token;
        while (scanner.Next(token)) {
            if (token.Text == ";") break;
            if (IsModifierWord(token.Text)) continue;
            cached.push_back(StoredToken{std::string(token.Text), token.Kind});
        }
    }
    return cached;
}

// The steps of typedef `k`'s declarator from the name it defines to its type words
// (typedef char *STR; is a pointer), added to `derivations`. False when the declarator
// is not read this way: an array bound other than one number or name.
bool Translator::TypedefDerivations(int k, std::vector<TypeDerivation>& derivations) {
    const std::vector<StoredToken>& tokens = TypedefDeclaratorTokens(k);
    const std::string& name = Symbols.TypedefTable.KeyText(k);
    std::size_t i = 0;
    auto is = [&](std::string_view t) { return i < tokens.size() && tokens[i].Text == t; };
    auto qualifiers = [&] {
        while (is("const") || is("volatile")) ++i;
    };
    // declarator = "*" qualifiers declarator | ("(" declarator ")" | name) suffix*
    auto declarator = [&](auto& self, std::vector<TypeDerivation>& out, int depth) -> bool {
        if (depth > 100) return false;
        if (is("*")) {
            ++i;
            qualifiers();
            if (!self(self, out, depth + 1)) return false;
            out.push_back({Derivation::Pointer, {}});
            return true;
        }
        if (is("(")) {
            ++i;
            if (!self(self, out, depth + 1) || !is(")")) return false;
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
                out.push_back(std::move(array));
            } else if (is("(")) {
                // A parameter list: its tokens up to the matching ")".
                int open = 0;
                for (; i < tokens.size(); ++i) {
                    if (tokens[i].Text == "(") ++open;
                    if (tokens[i].Text == ")" && --open == 0) break;
                }
                if (i == tokens.size()) return false;
                ++i;
                out.push_back({Derivation::Function, {}});
            } else {
                return true;
            }
        }
    };
    std::vector<TypeDerivation> own;
    if (!declarator(declarator, own, 0) || i != tokens.size()) return false;
    derivations.insert(derivations.end(), own.begin(), own.end());
    return true;
}

}  // namespace c2bas
