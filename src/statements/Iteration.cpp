// while as WHILE/WEND, do-while as DO/LOOP WHILE, for as its initializer lines and a
// WHILE/WEND loop whose step lines, assembled before the body, are written after it. The
// initializer and the step are statements of their own.
#include "Translator.h"

namespace c2bas {

namespace {

// A loop open while its body is translated: its entry in the list of open loops holds the
// step lines that a continue in the body writes again.
class OpenLoop {
public:
    explicit OpenLoop(std::vector<std::string>& loops) : Loops(loops) { Loops.emplace_back(); }
    ~OpenLoop() { Loops.pop_back(); }
    OpenLoop(const OpenLoop&) = delete;
    OpenLoop& operator=(const OpenLoop&) = delete;
    void SetStep(std::string_view lines) { Loops.back() = lines; }

private:
    std::vector<std::string>& Loops;
};

}  // namespace

// iteration-statement = "while" "(" expression ")" statement
//                     | "do" statement "while" "(" expression ")" ";"
//                     | "for" "(" (declaration | expression? ";") expression? ";" expression? ")" statement
bool Translator::IterationStatement() {
    if (Accept("while")) {
        OpenLoop loop(LoopSteps);
        Emit("WHILE", PieceKind::Other);
        if (ParenthesizedExpression()) {
            EmitLine(Channel::Deferred);
            NextToken();
            Out.IndentWidth += 6;
            if (Statement()) {
                Out.IndentWidth -= 6;
                Emit("WEND", PieceKind::Other);
                EmitLine(Channel::Deferred);
                return true;
            }
        }
        // A loop that failed midway is not read again as another one.
        return false;
    }
    if (Accept("do")) {
        OpenLoop loop(LoopSteps);
        Emit("DO", PieceKind::Other);
        EmitLine(Channel::Deferred);
        Out.IndentWidth += 6;
        if (Statement() && Is("while")) {
            WriteCommentsBeforeCurrent();
            Out.IndentWidth -= 6;
            Emit("LOOP WHILE", PieceKind::Other);
            NextToken();
            if (ParenthesizedExpression()) {
                EmitLine(Channel::Deferred);
                NextToken();
                if (Accept(";")) {
                    Out.Mode = EmitMode::Line;
                    return true;
                }
            }
        }
        return false;
    }
    if (Accept("for")) {
        OpenLoop loop(LoopSteps);
        // A variable declared in the initializer is the loop's.
        BlockScope scope(Names);
        Slot slot = LoopStepSlot(++Function.LoopDepth);
        if (!Expect("(")) return false;
        // A declaration is its DIM line in front of the loop; it ends at its ";".
        if (Declaration()) {
            AppendTypeClause();
            EmitDeclarationLine(Channel::Deferred);
        } else {
            int init = Out.OutputLineCount() + 1;
            Expression();
            if (!Is(";")) return false;
            WriteExpressionLines(init, 0, ExpressionUse::Statement);
            NextToken();
        }
        Emit("WHILE", PieceKind::Other);
        Out.Mode = EmitMode::Line;
        // No condition: a loop for ever.
        if (Is(";")) {
            Emit("1", PieceKind::Other);
        } else {
            Expression();
        }
        EmitLine(Channel::Deferred);
        if (!Expect(";")) return false;
        Out.Mode = EmitMode::Line;
        int step = Out.OutputLineCount() + 1;
        Expression();
        if (!Is(")")) return false;
        Out.IndentWidth += 6;
        WriteExpressionLines(step, 0, ExpressionUse::Statement, &slot);
        loop.SetStep(Out.BlockText(slot));
        NextToken();
        if (!Statement()) return false;
        Out.FlushBlock(Channel::Deferred, slot);
        Out.IndentWidth -= 6;
        Emit("WEND", PieceKind::Other);
        --Function.LoopDepth;
        EmitLine(Channel::Deferred);
        return true;
    }
    return false;
}

}  // namespace c2bas
