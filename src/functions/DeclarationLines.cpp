// Finishes every declaration: decides between DIM, SUB and FUNCTION (with DECLARE for a
// function that is declared, not defined), writes the line and, for intricate
// declarations, the English explanation as a comment line. A function declared inside a
// body is declared in the top part of the output, and every function once.
#include "Translator.h"

#include <algorithm>
#include <climits>

#include "text/Text.h"

namespace c2bas {

bool IsIntricateLine(const PieceList& line) {
    int p2 = INT_MAX, p3 = INT_MAX, p5 = INT_MAX;
    int parameterLists = 0;
    int pointerPairs = 0;
    for (int i = line.Count(); i >= 1; --i) {
        PieceKind kind = line.Kind(i);
        if (kind == PieceKind::ParamOpen) {
            p2 = i;
            ++parameterLists;
        } else if (kind == PieceKind::BoundsOpen) {
            p3 = i;
        } else if (kind == PieceKind::Pointer) {
            p5 = i;
            if (line.Kind(i + 1) == PieceKind::Pointer) ++pointerPairs;
        }
    }
    return (p2 != INT_MAX && p5 < p2) || (p3 != INT_MAX && p5 < p3) || parameterLists > 1 || pointerPairs > 0;
}

namespace {

// A line whose first parameter list comes before any array bounds declares a function.
bool DeclaresFunction(const PieceList& line) {
    for (int i = 1; i <= line.Count(); ++i) {
        if (line.Kind(i) == PieceKind::ParamOpen) return true;
        if (line.Kind(i) == PieceKind::BoundsOpen) return false;
    }
    return false;
}

// What a function's line begins with: its definition's header, or its DECLARE line.
enum class FunctionLine { Header, Declare };

// Puts SUB (for a function returning void, whose AS ANY goes) or FUNCTION in front of a
// function's line, after DECLARE for a declaration; true for SUB.
bool PutFunctionKeyword(PieceList& line, FunctionLine what) {
    int n = line.Count();
    bool declare = what == FunctionLine::Declare;
    if (ToUpper(line.Text(n)) == "ANY") {
        line.Truncate(n - 2);
        line.Insert(1, declare ? "DECLARE SUB" : "SUB", PieceKind::ParamOpen);
        return true;
    }
    line.Insert(1, declare ? "DECLARE FUNCTION" : "FUNCTION", PieceKind::ParamOpen);
    return false;
}

// The first name of the line: the function's.
std::string_view FirstName(const PieceList& line) {
    for (int i = 1; i <= line.Count(); ++i) {
        if (line.Kind(i) == PieceKind::Name) return line.Text(i);
    }
    return {};
}

// What the parameter list that opens at piece `open` holds, as it is written between its
// parentheses, with the blank before the ")"; empty for an empty list.
std::string ParameterText(const PieceList& line, int open) {
    int depth = 0;
    for (int i = open; i <= line.Count(); ++i) {
        std::string_view t = line.Text(i);
        if (!t.empty() && t.back() == '(') {
            ++depth;
        } else if (t == ")" && --depth == 0) {
            std::string text = line.JoinedRange(open + 1, i - 1);
            if (!text.empty()) text += ' ';
            return text;
        }
    }
    return {};
}

}  // namespace

// Writes the pending declaration line to `channel` and ends the declaration: the variables
// as one DIM line, then the functions it declares, each on a line of its own; or, for a
// definition, the SUB or FUNCTION header.
void Translator::EmitDeclarationLine(Channel channel, DeclarationLine role) {
    PieceList& line = Out.Line;
    // Only a line that is written (none of a header's) has its explanation written.
    bool intricate = !Out.Muted && (Decl.CodeAddresses > 0 || IsIntricateLine(line));
    bool function = DeclaresFunction(line);
    std::string name(function ? FirstName(line) : std::string_view());
    std::string parameters;
    if (function && role == DeclarationLine::Definition) {
        bool sub = PutFunctionKeyword(line, FunctionLine::Header);
        Function.EndLine = sub ? "END SUB" : "END FUNCTION";
        Function.ExitLine = sub ? "EXIT SUB" : "EXIT FUNCTION";
        // The parameters' text is made only for a DECLARE line that waits for it.
        if (DeclaredFunctions.AwaitsParameters(name)) {
            for (int i = 1; i <= line.Count(); ++i) {
                if (line.Kind(i) == PieceKind::ParamOpen && line.Text(i) == "(") {
                    parameters = ParameterText(line, i);
                    break;
                }
            }
        }
    } else if (function) {
        PutFunctionKeyword(line, FunctionLine::Declare);
    } else if (Out.Mode == EmitMode::Line && line.Count() > 0) {
        // A line that every variable left for an earlier DIM is not written: no DIM.
        line.Insert(1, "DIM", PieceKind::Dim);
    }

    // In a body the initializer lines stand where the declaration does, like statements.
    if (Function.InBody) Out.TrailerIndent = Out.IndentWidth;
    if ((line.Count() > 1 && !line.Text(2).empty()) || Out.Mode != EmitMode::Line) {
        Comments.ReleaseHeld(channel);
        Out.EmitLine(channel);
        if (intricate) WriteExplanation(channel, Out.IndentWidth, Decl.Explanation());
    } else if (!Out.TrailerEmpty()) {
        // Every variable shares an earlier DIM: the initializers alone.
        Comments.ReleaseHeld(channel);
        Out.FlushTrailer(channel);
    }
    if (role == DeclarationLine::Definition && !name.empty()) {
        if (std::optional<TextPlace> place = DeclaredFunctions.Define(name)) {
            Out.InsertLater(place->Of, place->Offset, parameters);
        }
    }

    Decl.EndDeclaration();
    line.Clear();
    PendingFunction.Active = false;
    Out.Mode = EmitMode::Line;
    WriteHeldFunctionLines(channel);
}

// The comment line "' " + the explanation.
void Translator::WriteExplanation(Channel channel, int indent, const std::string& explanation) {
    std::string comment = "' " + explanation;
    comment.insert(0, Out.Indentation(indent), ' ');
    Out.WriteLine(channel, comment);
}

// The function declarators of a declaration that is no definition, each as its DECLARE
// line: in place at file level, in the top part of the output inside a body; none for a
// name declared or defined before. A line with "()" waits for the parameters of the
// definition.
void Translator::WriteHeldFunctionLines(Channel channel) {
    if (HeldFunctions.empty()) return;
    Channel to = Function.InBody ? Channel::Output : channel;
    // Read in place and cleared afterwards: the list keeps its storage for the next
    // declaration (writing the lines holds no new function).
    for (HeldFunction& f : HeldFunctions) {
        PieceList& line = ScratchLine;
        line.Clear();
        // Views of the held texts, which stay while the line is assembled.
        for (HeldPiece p : f.Pieces) line.EmitView(p.Text, p.Kind);
        std::string_view name = FirstName(line);
        if (name.empty() || !DeclaredFunctions.Declare(name, to)) continue;
        // Comments held for the declaration's first line come before it, at file level.
        if (!Function.InBody) Comments.ReleaseHeld(to);
        // A line that is not written (a header's, whose held pieces are its name alone)
        // goes no further, and waits for nothing.
        if (Out.Muted) continue;
        bool intricate = f.Intricate || IsIntricateLine(line);
        PutFunctionKeyword(line, FunctionLine::Declare);
        std::string& text = ScratchText;
        text.clear();
        line.AppendJoined(text);
        TrimTrailingBlanks(text);
        std::size_t open = text.find('(');
        if (open != std::string::npos && open + 1 < text.size() && text[open + 1] == ')') {
            DeclaredFunctions.AwaitParameters(name, TextPlace{to, Out.WrittenLength(to) + open + 1});
        }
        Out.WriteLine(to, text);
        if (intricate) WriteExplanation(to, 0, f.Explanation);
    }
    HeldFunctions.clear();
}

}  // namespace c2bas
