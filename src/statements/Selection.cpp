// if/else as block IF ... THEN / ELSE / END IF, switch as SELECT CASE ... END SELECT.
#include "Translator.h"

namespace c2bas {

// parenthesized-expression = "(" expression ")"
// True when all three were recognized; the ")" stays current.
bool Translator::ParenthesizedExpression() {
    return Accept("(") && Expression() && Is(")");
}

// selection-statement = "if" "(" expression ")" statement else-part?
//                     | "switch" "(" expression ")" statement
bool Translator::SelectionStatement() {
    if (Accept("if")) {
        Emit("IF", PieceKind::Other);
        if (ParenthesizedExpression()) {
            Emit("THEN", PieceKind::Other);
            EmitLine(Channel::Deferred);
            Out.IndentWidth += 4;
            NextToken();
            EndsInJump = false;
            if (Statement()) {
                bool thenJumps = EndsInJump;
                EndsInJump = false;
                bool elseJumps = ElsePart() && EndsInJump;
                Out.IndentWidth -= 4;
                Emit("END IF", PieceKind::Other);
                EmitLine(Channel::Deferred);
                // Control goes on after the IF block unless both branches jump.
                EndsInJump = thenJumps && elseJumps;
                return true;
            }
        }
        // An if that failed midway is not read again as a switch.
        return false;
    }
    if (Accept("switch")) {
        Emit("SELECT CASE", PieceKind::Other);
        if (ParenthesizedExpression()) {
            EmitLine(Channel::Deferred);
            NextToken();
            Out.IndentWidth += 2;
            Switches.emplace_back();
            bool body = Statement();
            Switches.pop_back();
            if (body) {
                EndsInJump = false;
                Out.IndentWidth -= 2;
                Emit("END SELECT", PieceKind::Other);
                EmitLine(Channel::Deferred);
                return true;
            }
        }
    }
    return false;
}

// else-part = "else" statement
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
