// if/else as block IF ... THEN / ELSE / END IF, switch as SELECT CASE ... END SELECT.
#include "Translator.h"

namespace c2bas {

// "(" expression ")": true when all three were recognized; the ")" stays current.
bool Translator::ParenthesizedExpression() {
    if (!Is("(")) return false;
    NextToken();
    return Expression() && Is(")");
}

bool Translator::SelectionStatement() {
    if (Is("if")) {
        Emit("IF", PieceKind::Other);
        NextToken();
        if (ParenthesizedExpression()) {
            Emit("THEN", PieceKind::Other);
            EmitLine(Channel::Deferred);
            Out.IndentWidth += 4;
            Tokens.DiscardConsumedTokens();
            NextToken();
            if (Statement()) {
                ElsePart();
                Out.IndentWidth -= 4;
                Emit("END IF", PieceKind::Other);
                EmitLine(Channel::Deferred);
                return true;
            }
        }
    }
    if (Is("switch")) {
        Emit("SELECT CASE", PieceKind::Other);
        NextToken();
        if (ParenthesizedExpression()) {
            EmitLine(Channel::Deferred);
            NextToken();
            Out.IndentWidth += 2;
            if (Statement()) {
                Out.IndentWidth -= 2;
                Emit("END SELECT", PieceKind::Other);
                EmitLine(Channel::Deferred);
                return true;
            }
        }
    }
    return false;
}

bool Translator::ElsePart() {
    if (!Is("else")) return false;
    WriteCommentsBeforeCurrent();  // a comment at the end of the then-branch stays in it
    Out.IndentWidth -= 4;
    Emit("ELSE", PieceKind::Other);
    EmitLine(Channel::Deferred);
    Out.IndentWidth += 4;
    NextToken();
    return Statement();
}

}  // namespace c2bas
