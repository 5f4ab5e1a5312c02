// Enumerations become INTEGER variables with their values, written where the enumeration
// stands; a declaration typed by an enumeration is INTEGER.
#include "Translator.h"

#include <optional>

#include "text/Text.h"

namespace c2bas {

// The value of an integer constant as the expression layer writes it: decimal digits or
// &H digits, with an optional leading minus and a type suffix (& for long, ?? and ???
// for the unsigned ones).
std::optional<long long> IntegerValue(const std::string& text) {
    std::string_view s(text);
    if (s.size() >= 3 && s.substr(s.size() - 3) == "???") {
        s.remove_suffix(3);
    } else if (s.size() >= 2 && s.substr(s.size() - 2) == "??") {
        s.remove_suffix(2);
    } else if (!s.empty() && s.back() == '&') {
        s.remove_suffix(1);
    }
    bool negative = false;
    if (s.size() >= 2 && s[0] == '-' && s[1] == ' ') {
        negative = true;
        s.remove_prefix(2);
    }
    int base = 10;
    if (s.size() > 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h')) {
        base = 16;
        s.remove_prefix(2);
    }
    if (s.empty() || s.size() > 15) return std::nullopt;
    long long v = 0;
    for (char c : s) {
        int d = base == 16 ? HexDigitValue(c) : IsDecimalDigit(c) ? c - '0' : -1;
        if (d < 0) return std::nullopt;
        v = v * base + d;
    }
    return negative ? -v : v;
}


// enum-specifier = "enum" (identifier? "{" enumerator-list "}" | identifier)
// The specifiers say int.
bool Translator::EnumSpecifier() {
    if (!Accept("enum")) return false;
    Decl.Specifiers = Decl.Specifiers.empty() ? std::string("int") : Decl.Specifiers + " int";
    if (IsIdentifier()) {
        NextToken();
        if (Accept("{")) {
            EnumeratorList();
            Accept("}");
        }
        return true;
    }
    if (Accept("{")) {
        bool recognized = EnumeratorList();
        if (recognized && Expect("}")) return true;
    }
    return false;
}

// enumerator-list = enumerator ("," enumerator)*
// enumerator = identifier ("=" constant-expression)?
// One DIM line of INTEGER variables and a line of their values after it, written where
// the enumeration stands. An enumerator without a value counts on from the one before:
// as a number when that one's value is an integer constant, else as "previous + 1".
bool Translator::EnumeratorList() {
    PendingStash stash = StashPending();
    NestedDeclaration enumerators(Decl, Nested::TypeName);
    std::vector<std::pair<std::string, std::string>> values;  // name, value text
    std::optional<long long> previous;
    bool recognized = false;
    for (;;) {
        if (!IsIdentifier()) break;
        recognized = true;
        Symbols.NoteOrdinary(Cur(), OrdinaryUse::Declared);
        std::string name(DeclaredName(Function.InBody ? NameKind::Local : NameKind::Global));
        NextToken();
        std::string value;
        if (Accept("=")) {
            ConstantExpression();
            value = Out.Line.JoinedFrom(1);
            Out.Line.Clear();
        } else if (values.empty()) {
            value = "0";
        } else if (previous) {
            value = std::to_string(*previous + 1);
        } else {
            value = values.back().first + " + 1";
        }
        previous = IntegerValue(value);
        values.emplace_back(std::move(name), std::move(value));
        if (!Accept(",")) break;
    }
    if (!values.empty()) {
        int savedIndent = Out.IndentWidth;
        if (Structures.InBody()) Out.IndentWidth = Structures.OuterIndent();
        Out.Line.Clear();
        Out.Line.Emit("DIM", PieceKind::Dim);
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) {
                Out.Line.Emit(",", PieceKind::Other);
                Out.Trailer.Emit(":", PieceKind::Other);
            }
            Out.Line.Emit(values[i].first, PieceKind::Name);
            Out.Line.Emit("AS", PieceKind::Other);
            Out.Line.Emit("INTEGER", PieceKind::Type);
            Out.Trailer.Emit(values[i].first, PieceKind::Name);
            Out.Trailer.Emit("=", PieceKind::Other);
            Out.Trailer.Emit(values[i].second, PieceKind::Other);
        }
        Out.TrailerIndent = Out.IndentWidth;  // the values line stands where the enumeration does
        Out.EmitLine(Channel::Deferred);
        Out.IndentWidth = savedIndent;
    }
    RestorePending(stash);
    return recognized;
}

}  // namespace c2bas
