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
// as a number when that one's value is an integer constant, else as "previous + 1". The
// DIM line is made as text and the values line is settled enumerator by enumerator, so
// that a long list costs little more than its lines.
bool Translator::EnumeratorList() {
    PendingStash stash = StashPending();
    NestedDeclaration enumerators(Decl, Nested::TypeName);
    std::string dim = "DIM";
    std::string previousName;
    std::optional<long long> previous;
    bool recognized = false;
    bool any = false;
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
        } else if (!any) {
            value.assign(1, '0');  // not = "0": GCC 12 with the sanitizers warns of a false overlap there
        } else if (previous) {
            value = std::to_string(*previous + 1);
        } else {
            value = previousName + " + 1";
        }
        previous = IntegerValue(value);
        dim += any ? ", " : " ";
        dim += name;
        dim += " AS INTEGER";
        Out.SettleTrailer();
        if (any) Out.Trailer.Emit(":", PieceKind::Other);
        Out.Trailer.Emit(name, PieceKind::Name);
        Out.Trailer.Emit("=", PieceKind::Other);
        Out.Trailer.Emit(value, PieceKind::Other);
        previousName = std::move(name);
        any = true;
        if (!Accept(",")) break;
    }
    if (any) {
        int savedIndent = Out.IndentWidth;
        if (Structures.InBody()) Out.IndentWidth = Structures.OuterIndent();
        Out.Line.Clear();
        Out.Line.EmitView(dim, PieceKind::Dim);
        Out.TrailerIndent = Out.IndentWidth;  // the values line stands where the enumeration does
        std::size_t before = Out.WrittenLength(Channel::Deferred);
        Out.EmitLine(Channel::Deferred);
        // The enumerators are declared, whatever becomes of the declaration around them.
        KeepWrittenLines(before);
        Out.IndentWidth = savedIndent;
    }
    RestorePending(stash);
    return recognized;
}

}  // namespace c2bas
