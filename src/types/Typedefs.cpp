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
            if (name.empty() && IsIdentifierToken(tokens[i]) && (!IsModifier(t) || endsDeclarator(i + 1))) {
                name = t;
            }
            if (!text.empty()) text += ' ';
            text += t;
            if (!IsModifier(t)) kept.push_back(StoredToken{std::string(t), tokens[i].Kind});
        }
        text += text.empty() ? ";" : " ;";
        if (!name.empty() && name != plainName) {
            int k = Symbols.AddTypedef(name, type, text);
            Symbols.TypedefTokens[static_cast<std::size_t>(k)] = std::move(kept);
        }
    }
}

// Puts the declarator tokens recorded for typedef `k` in place of the current token, the
// declared name, which stands where the typedef's own name stood.
void Translator::ExpandTypedef(int k) {
    std::size_t index = static_cast<std::size_t>(k);
    const std::vector<StoredToken>& cached = Symbols.TypedefTokens[index];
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
            replacement.push_back(Token{.Text = t.Text, .Kind = t.Kind});
        }
    }
    if (replacement.empty()) return;
    Tokens.ReplaceCurrent(replacement, k);
}

}  // namespace c2bas
