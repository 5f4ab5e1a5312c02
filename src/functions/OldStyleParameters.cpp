// Old-style definitions, int h(a, b) int a; char *b; { ... }: the declarations between
// the header and the body give the parameters their types in the header, as a
// prototype-style definition has them; they are no lines of their own.
#include "Translator.h"

#include <unordered_map>
#include <unordered_set>

namespace c2bas {

namespace {

// The parameter list of the function declarator in `line`: the positions of its "(" and
// of the first piece in it that is neither a name nor a "," (0-based, as they stand in
// the header taken out of it); true when that piece is the ")" of a list of names.
bool FindIdentifierList(const PieceList& line, std::size_t& open, std::size_t& close) {
    int first = 1;
    while (first <= line.Count() && line.Kind(first) != PieceKind::ParamOpen) ++first;
    if (first > line.Count()) return false;
    open = static_cast<std::size_t>(first - 1);
    for (int i = first + 1; i <= line.Count(); ++i) {
        std::string_view text = line.Text(i);
        if (line.Kind(i) != PieceKind::Name && text != ",") {
            close = static_cast<std::size_t>(i - 1);
            return text == ")";
        }
    }
    close = static_cast<std::size_t>(line.Count());
    return false;
}

// The names among the pieces between `open` and `close`.
std::unordered_set<std::string> NamesBetween(const PieceList& line, std::size_t open, std::size_t close) {
    std::unordered_set<std::string> names;
    for (std::size_t i = open + 1; i < close; ++i) {
        int piece = static_cast<int>(i) + 1;
        if (line.Kind(piece) == PieceKind::Name) names.emplace(line.Text(piece));
    }
    return names;
}

}  // namespace

// The header pending in the line is that of an old-style definition when its parameter
// list is a list of names or declarations follow it: each name gets the type its
// declaration gives it (int when it has none). Gives what is written after the header:
// the comments among the declarations, the explanations of the intricate ones, and a
// DIM line for a declared name that is no parameter.
std::string Translator::OldStyleParameters() {
    std::size_t open = 0, close = 0;
    bool list = FindIdentifierList(Out.Line, open, close);
    // A prototype-style header that its body follows stays in the line as it is (and
    // needs no set of names).
    if (!list && Is("{")) return {};
    std::unordered_set<std::string> names = NamesBetween(Out.Line, open, close);
    HeldPieces header = Out.Line.Take(1);
    OldStyleParameterPieces parameters;
    std::string after;
    if (list || !Is("{")) {
        int savedIndent = Out.IndentWidth;
        Out.IndentWidth = 2;
        CommentPlacement::Collect comments(Comments, after);
        NestedDeclaration scope(Decl, Nested::ParameterDeclarations);
        while (OldStyleParameterDeclaration(parameters, names, after)) {
        }
        Out.IndentWidth = savedIndent;
    }
    for (std::size_t i = 0; i < header.size(); ++i) {
        HeldPiece p = header[i];
        bool parameter = list && i > open && i < close && p.Kind == PieceKind::Name;
        if (!parameter) {
            Out.Line.Emit(p.Text, p.Kind);
            continue;
        }
        auto declared = parameters.find(std::string(p.Text));
        if (declared == parameters.end()) {
            // A parameter without a declaration is int.
            Out.Line.Emit(p.Text, PieceKind::Name);
            Out.Line.Emit("AS INTEGER", PieceKind::Type);
            continue;
        }
        for (HeldPiece q : declared->second) Out.Line.Emit(q.Text, q.Kind);
    }
    return after;
}

// old-style-parameter-declaration = declaration-specifiers declarator ("," declarator)* ";"
//                                 | "va_dcl"
// Each declarator's pieces with its "AS type" piece, kept for the header; a parameter
// declared as a function is a pointer to one, as in a parameter list. va_dcl of
// <varargs.h> stands for "int va_alist;": the parameter is int, as one without a
// declaration.
bool Translator::OldStyleParameterDeclaration(OldStyleParameterPieces& parameters,
                                              const std::unordered_set<std::string>& names, std::string& after) {
    // The declarations are part of the header's construct; the comments before the body
    // wait for the header's line, whose end one of them may end.
    if (!Is("{")) Comments.WriteBefore(Tokens.CurrentPosition());
    if (const BuiltinName* b = Builtin(Cur()); b != nullptr && b->Kind == BuiltinKind::ArgumentList) {
        NextToken();
        return true;
    }
    Decl.StartDeclaration();
    if (!DeclarationSpecifiers()) return false;
    for (;;) {
        Decl.StartDeclarator();
        int start = Out.Line.Count() + 1;
        std::size_t explanationMark = Decl.ExplanationMark();
        int codeAddressMark = Decl.CodeAddresses;
        Declarator();
        CompleteDeclarator(start, DeclaratorPlace::OldStyleParameter);
        AddParameterAs(Decl.ClauseType());
        bool intricate = Decl.CodeAddresses > codeAddressMark || IsIntricateLine(Out.Line);
        // Only an intricate declaration's explanation is written.
        std::string explanation;
        if (intricate) {
            explanation = Decl.TakeExplanation(explanationMark) + " " + Decl.OwnType();
        } else {
            Decl.DropExplanation(explanationMark);
        }
        std::string name;
        HeldPieces pieces;
        for (int i = start; i <= Out.Line.Count(); ++i) {
            if (name.empty() && Out.Line.Kind(i) == PieceKind::Name) name = Out.Line.Text(i);
            pieces.Add(Out.Line.Text(i), Out.Line.Kind(i));
        }
        if (names.count(name) == 0) {
            // Declared but no parameter: a variable of its own, as it stands.
            Out.Line.Insert(1, "DIM", PieceKind::Dim);
            Out.AssembleLineInto(after);
        }
        Out.Line.Clear();
        if (intricate) {
            after.append(Out.Indentation(Out.IndentWidth), ' ');
            after += "' " + explanation + "\r\n";
        }
        if (!name.empty()) parameters.emplace(std::move(name), std::move(pieces));
        if (!Accept(",")) break;
    }
    return Expect(";");
}

}  // namespace c2bas
