// Finishes every declaration: decides between DIM, SUB and FUNCTION (with DECLARE for
// prototypes before the first function definition), writes the line and, for intricate
// declarations, the English explanation as a comment line.
#include "Translator.h"

#include <algorithm>
#include <climits>

#include "text/Text.h"

namespace c2bas {

// Writes the pending declaration line to `channel` and ends the declaration.
void Translator::EmitDeclarationLine(Channel channel) {
    PieceList& line = Out.Line;
    int n = line.Count();
    std::string last = ToUpper(line.Text(n));

    int p2 = INT_MAX, p3 = INT_MAX, p5 = INT_MAX;
    int parameterLists = 0;
    int pointerPairs = 0;
    for (int i = n; i >= 1; --i) {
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

    std::string prefix = BeforeFirstFunction ? "DECLARE " : "";
    if (p3 > p2) {
        if (last == "ANY") {
            line.Truncate(n - 2);
            line.Insert(1, prefix + "SUB", PieceKind::ParamOpen);
            Function.EndLine = "END SUB";
            Function.ExitWord = "SUB";
        } else {
            line.Insert(1, prefix + "FUNCTION", PieceKind::ParamOpen);
            Function.EndLine = "END FUNCTION";
            Function.ExitWord = "FUNCTION";
        }
    } else if (Out.Mode == EmitMode::Line) {
        line.Insert(1, "DIM", PieceKind::Dim);
    }

    bool intricate = (p2 != INT_MAX && p5 < p2) || (p3 != INT_MAX && p5 < p3) || parameterLists > 1 ||
                     pointerPairs > 0;

    if ((line.Count() > 1 && !line.Text(2).empty()) || Out.Mode != EmitMode::Line) {
        Comments.ReleaseHeld(channel);
        Out.EmitLine(channel);
        if (intricate) {
            std::string comment = "' " + Decl.Explanation();
            comment.insert(0, static_cast<std::size_t>(std::max(Out.IndentWidth, 0)), ' ');
            Out.WriteLine(channel, comment);
        }
    }

    Decl.EndDeclaration();
    line.Clear();
    Out.Mode = EmitMode::Line;
}

}  // namespace c2bas
