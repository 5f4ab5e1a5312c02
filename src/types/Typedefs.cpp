// Typedefs write nothing: each is recorded as its C type words and its declarator text,
// and a declaration that uses the name gets the words as specifiers and the declarator
// substituted for its own name.
#include "Translator.h"

#include <algorithm>

namespace c2bas {

bool Translator::TypedefDefinition() {
    std::string bodilessTag;
    bool sawKeyword = false;
    if (TypedefStructDefinition(bodilessTag, sawKeyword)) return true;
    // typedef struct tag Name;  Name stands for the structure type.
    if (sawKeyword) SpecifierText = bodilessTag;
    for (;;) {
        if (TypeWord() || EnumSpecifier() || TypeQualifier()) continue;
        if (Is("auto") || Is("register") || Is("static") || Is("extern")) {
            NextToken();
            continue;
        }
        break;
    }
    std::vector<std::string> declarators;
    while (!Is(";") && !Tokens.AtEnd()) {
        declarators.emplace_back(Cur());
        NextToken();
    }
    RecordTypedefs(declarators, SpecifierText, "");
    return true;
}

// Records one typedef per declarator of the list (split at top-level commas). The name of
// each is its first identifier; its text keeps one blank between tokens.
void Translator::RecordTypedefs(const std::vector<std::string>& tokens, const std::string& type,
                                const std::string& plainName) {
    std::size_t i = 0;
    while (i < tokens.size()) {
        std::string text;
        std::string name;
        int depth = 0;
        for (; i < tokens.size(); ++i) {
            const std::string& t = tokens[i];
            if (depth == 0 && t == ",") {
                ++i;
                break;
            }
            if (t == "(" || t == "[") ++depth;
            if (t == ")" || t == "]") --depth;
            if (name.empty() && !t.empty() && (t[0] == '_' || Lexer::IsLetter(t)) && SymbolTables::IsNotKeyword(t) &&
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

void Translator::ExpandTypedef(int k) {
    std::size_t index = static_cast<std::size_t>(k);
    std::vector<std::string>& cached = Symbols.TypedefTokens[index];
    if (cached.empty()) {
        Lexer scanner(Symbols.TypedefTexts[index]);
        std::string token;
        std::uint32_t position = 0;
        while (scanner.ScanToken(token, position)) {
            if (token == ";") break;
            if (IsModifierWord(token)) continue;
            cached.push_back(token);
        }
    }
    const std::string& typedefName = Symbols.TypedefTable.KeyText(k);
    if (std::find(cached.begin(), cached.end(), typedefName) == cached.end()) return;
    // Array bounds written after the declared name belong where the typedef's name stood:
    // with typedef int (*F)(int);  F t[4];  reads int (*t[4])(int), an array of pointers.
    std::vector<std::string_view> suffixes = Tokens.TakeArraySuffixes();
    std::vector<std::string_view> replacement;
    replacement.reserve(cached.size() + suffixes.size());
    for (const std::string& t : cached) {
        if (t == typedefName) {
            replacement.push_back(Cur());
            replacement.insert(replacement.end(), suffixes.begin(), suffixes.end());
        } else {
            replacement.push_back(t);
        }
    }
    if (replacement.empty()) return;
    Tokens.ReplaceCurrent(replacement, k);
}

}  // namespace c2bas
