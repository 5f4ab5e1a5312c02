// The statement dispatcher, labels and case labels.
#include "Translator.h"

namespace c2bas {

// statement = compound-statement | selection-statement | iteration-statement
//           | jump-statement | ";" | labelled-statement | case-label | asm-statement
//           | exit-statement | atexit-statement | printf-statement | expression ";"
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
    if (Accept(";")) {
        Out.Mode = EmitMode::Line;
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

// labelled-statement = identifier ":" statement
// A label in front of a block is a line of its own.
bool Translator::LabelledStatement() {
    if (!IsIdentifier()) return false;
    EmitToken(PieceKind::Name);
    NextToken();
    if (!Expect(":")) return false;
    Emit(":", PieceKind::Other);
    if (Is("{")) EmitLine(Channel::Deferred);
    return Statement();
}

// case-label = "case" constant-expression ":" statement | "default" ":" statement
// CASE value or ELSE, with the statement indented below it.
bool Translator::CaseLabel() {
    if (Accept("case")) {
        Emit("CASE", PieceKind::Other);
        if (ConstantExpression()) {
            EmitLine(Channel::Deferred);
            if (Accept(":")) {
                Out.IndentWidth += 6;
                if (Statement()) {
                    Out.IndentWidth -= 6;
                    return true;
                }
            }
        }
    }
    if (Accept("default") && Accept(":")) {
        Emit("ELSE", PieceKind::Other);
        EmitLine(Channel::Deferred);
        Out.IndentWidth += 6;
        if (Statement()) {
            Out.IndentWidth -= 6;
            return true;
        }
    }
    return false;
}

}  // namespace c2bas
