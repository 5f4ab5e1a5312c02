// The statement dispatcher, labels and case labels.
#include "Translator.h"

namespace c2bas {

bool Translator::Statement() {
    NestingGuard guard(*this);
    WriteCommentsBeforeCurrent();
    if (CompoundStatement()) return true;
    if (SelectionStatement()) return true;
    if (IterationStatement()) return true;
    if (JumpStatement()) {
        EmitLine(Channel::Deferred);
        return true;
    }
    if (Is(";")) {
        Out.Mode = EmitMode::Line;
        NextToken();
        return true;
    }
    if (LookIs(":") && LabelledStatement()) {
        EmitLine(Channel::Deferred);
        return true;
    }
    if (CaseLabel()) {
        EmitLine(Channel::Deferred);
        return true;
    }
    if (Is("asm") && AsmStatement()) return true;
    if (AtExitStatement()) return true;
    if (ExitStatement()) return true;
    if (PrintfStatement()) return true;
    if (Expression() && Is(";")) {
        EmitLine(Channel::Deferred);
        NextToken();
        return true;
    }
    return false;
}

bool Translator::LabelledStatement() {
    if (!IsIdentifier()) return false;
    EmitToken(PieceKind::Name);
    NextToken();
    if (!Is(":")) return false;
    Emit(":", PieceKind::Other);
    NextToken();
    // A label in front of a block is a line of its own.
    if (Is("{")) EmitLine(Channel::Deferred);
    return Statement();
}

bool Translator::CaseLabel() {
    if (Is("case")) {
        Emit("CASE", PieceKind::Other);
        NextToken();
        if (ConstantExpression()) {
            EmitLine(Channel::Deferred);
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
            Emit("ELSE", PieceKind::Other);
            EmitLine(Channel::Deferred);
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
