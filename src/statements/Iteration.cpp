// while as WHILE/WEND, do-while as DO/LOOP WHILE, for as its initializer line and a
// WHILE/WEND loop whose step line, assembled before the body, is written after it.
#include "Translator.h"

namespace c2bas {

bool Translator::IterationStatement() {
    if (Is("while")) {
        Emit("WHILE", KindOther);
        NextToken();
        if (ParenthesizedExpression()) {
            EmitLine(DeferredChannel, LineSlot);
            NextToken();
            Out.IndentWidth += 6;
            if (Statement()) {
                Out.IndentWidth -= 6;
                Emit("WEND", KindOther);
                EmitLine(DeferredChannel, LineSlot);
                return true;
            }
        }
    }
    if (Is("do")) {
        Emit("DO", KindOther);
        EmitLine(DeferredChannel, LineSlot);
        Out.IndentWidth += 6;
        NextToken();
        if (Statement() && Is("while")) {
            FlushCommentsBeforeCurrent();
            Out.IndentWidth -= 6;
            Emit("LOOP WHILE", KindOther);
            NextToken();
            if (ParenthesizedExpression()) {
                EmitLine(DeferredChannel, LineSlot);
                NextToken();
                if (Is(";")) {
                    Out.EmitMode = 0;
                    NextToken();
                    return true;
                }
            }
        }
    }
    if (Is("for")) {
        int slot = LoopSlot(++LoopDepth);
        NextToken();
        if (!Is("(")) return false;
        NextToken();
        Expression();
        EmitLine(DeferredChannel, LineSlot);
        Emit("WHILE", KindOther);
        if (!Is(";")) return false;
        Out.EmitMode = 0;
        NextToken();
        Expression();
        EmitLine(DeferredChannel, LineSlot);
        if (!Is(";")) return false;
        Out.EmitMode = 0;
        NextToken();
        Expression();
        Out.IndentWidth += 6;
        ForStepLine(slot);
        if (!Is(")")) return false;
        NextToken();
        if (!Statement()) return false;
        Out.FlushBlock(DeferredChannel, slot);
        Out.IndentWidth -= 6;
        Emit("WEND", KindOther);
        --LoopDepth;
        EmitLine(DeferredChannel, LineSlot);
        return true;
    }
    return false;
}

// A bare increment or decrement step becomes INCR or DECR.
void Translator::ForStepLine(int slot) {
    PieceList& line = Out.Line;
    if (line.JoinCount == 2) {
        if (line.Text(1) == "++") {
            line.SetText(1, "INCR");
        } else if (line.Text(1) == "--") {
            line.SetText(1, "DECR");
        }
        if (line.Text(2) == "++" || line.Text(2) == "--") {
            line.Insert(1, line.Text(2) == "++" ? "INCR" : "DECR", KindOther);
            line.JoinCount = 2;
        }
    }
    Out.AssembleLine(slot);
}

}  // namespace c2bas
