// The statement dispatcher, labels and case labels.
#include "Translator.h"

namespace c2bas {

bool Translator::Statement() {
    NestingGuard guard(*this);
    FlushCommentsBeforeCurrent();
    if (CompoundStatement()) return true;
    if (SelectionStatement()) return true;
    if (IterationStatement()) return true;
    if (JumpStatement()) {
        EmitLine(DeferredChannel, LineSlot);
        return true;
    }
    if (Is(";")) {
        Out.EmitMode = 0;
        NextToken();
        return true;
    }
    if (LookIs(":") && LabelledStatement()) {
        EmitLine(DeferredChannel, LineSlot);
        return true;
    }
    if (CaseLabel()) {
        EmitLine(DeferredChannel, LineSlot);
        return true;
    }
    if (Is("asm") && AsmStatement()) return true;
    if (AtExitStatement()) return true;
    if (ExitStatement()) return true;
    if (PrintfStatement()) return true;
    if (Expression() && Is(";")) {
        EmitLine(DeferredChannel, LineSlot);
        NextToken();
        return true;
    }
    return false;
}

bool Translator::LabelledStatement() {
    if (!IsIdentifier()) return false;
    EmitToken(KindName);
    NextToken();
    if (!Is(":")) return false;
    Emit(":", KindOther);
    NextToken();
    // A label in front of a block is a line of its own.
    if (Is("{")) EmitLine(DeferredChannel, LineSlot);
    return Statement();
}

bool Translator::CaseLabel() {
    if (Is("case")) {
        Emit("CASE", KindOther);
        NextToken();
        if (ConstantExpression()) {
            EmitLine(DeferredChannel, LineSlot);
            if (Is(":")) {
                NextToken();
                Out.IndentWidth += 6;
                if (Statement()) {
                    Out.IndentWidth -= 6;
                    return true;
                }
            }
        }
    }
    if (Is("default")) {
        NextToken();
        if (Is(":")) {
            NextToken();
            Emit("ELSE", KindOther);
            EmitLine(DeferredChannel, LineSlot);
            Out.IndentWidth += 6;
            if (Statement()) {
                Out.IndentWidth -= 6;
                return true;
            }
        }
    }
    return false;
}

}  // namespace c2bas
