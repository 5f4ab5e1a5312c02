// while as WHILE/WEND, do-while as DO/LOOP WHILE, for as its initializer line and a
// WHILE/WEND loop whose step line, assembled before the body, is written after it.
#include "Translator.h"

namespace c2bas {

// iteration-statement = "while" "(" expression ")" statement
//                     | "do" statement "while" "(" expression ")" ";"
//                     | "for" "(" expression? ";" expression? ";" expression? ")" statement
bool Translator::IterationStatement() {
    if (Accept("while")) {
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
    }
    if (Accept("do")) {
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
    }
    if (Accept("for")) {
        Slot slot = LoopStepSlot(++Function.LoopDepth);
        if (!Expect("(")) return false;
        Expression();
        EmitLine(Channel::Deferred);
        Emit("WHILE", PieceKind::Other);
        if (!Expect(";")) return false;
        Out.Mode = EmitMode::Line;
        Expression();
        EmitLine(Channel::Deferred);
        if (!Expect(";")) return false;
        Out.Mode = EmitMode::Line;
        Expression();
        Out.IndentWidth += 6;
        ForStepLine(slot);
        if (!Expect(")")) return false;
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

// The step of a for loop, assembled into the block of its loop depth to be written after
// the body. A bare increment or decrement step becomes INCR or DECR.
void Translator::ForStepLine(Slot slot) {
    PieceList& line = Out.Line;
    if (line.JoinCount == 2) {
        if (line.Text(1) == "++") {
            line.SetText(1, "INCR");
        } else if (line.Text(1) == "--") {
            line.SetText(1, "DECR");
        }
        if (line.Text(2) == "++" || line.Text(2) == "--") {
            line.Insert(1, line.Text(2) == "++" ? "INCR" : "DECR", PieceKind::Other);
            line.JoinCount = 2;
        }
    }
    Out.AssembleLine(slot);
}

}  // namespace c2bas
