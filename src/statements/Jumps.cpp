// goto, continue (ITERATE), break (EXIT), return, exit (END) and atexit (SetOnExit).
#include "Translator.h"

namespace c2bas {

bool Translator::JumpStatement() {
    if (Is("goto")) {
        Emit("goto", PieceKind::Other);
        NextToken();
        if (IsIdentifier()) {
            EmitToken(PieceKind::Name);
            NextToken();
            if (Is(";")) {
                NextToken();
                Out.Mode = EmitMode::Line;
                return true;
            }
        }
    }
    if (Is("continue") && BareJump("ITERATE")) return true;
    if (Is("break") && BareJump("EXIT")) return true;
    if (Is("return")) {
        NextToken();
        std::string exitText = "EXIT " + BlockKindText;
        if (Is("(") && Tokens.MatchingCloseFollowedBy(";")) {
            // return (value);  the value without its parentheses
            NextToken();
            Emit("FUNCTION = ", PieceKind::Other);
            Expression();
            if (Is(")")) {
                EmitLine(Channel::Deferred);
                Emit(exitText, PieceKind::Other);
                NextToken();
            }
        } else if (!Is(";") && !Tokens.AtEnd()) {
            Emit("FUNCTION = ", PieceKind::Other);
            Expression();
            EmitLine(Channel::Deferred);
            Emit(exitText, PieceKind::Other);
        } else {
            Emit(exitText, PieceKind::Other);
        }
        if (Is(";")) {
            Out.Mode = EmitMode::Line;
            NextToken();
            return true;
        }
    }
    return false;
}

// The rest of name ( expression ) ; after its name: the BASIC word, then the expression.
bool Translator::CallAsStatement(const char* basicWord) {
    Emit(basicWord, PieceKind::Other);
    NextToken();
    if (!Is("(")) return false;
    NextToken();
    if (!Expression() || !Is(")")) return false;
    EmitLine(Channel::Deferred);
    NextToken();
    if (!Is(";")) return false;
    NextToken();
    return true;
}

// continue or break: its BASIC word, then ";".
bool Translator::BareJump(const char* basicWord) {
    Emit(basicWord, PieceKind::Other);
    NextToken();
    if (!Is(";")) return false;
    Out.Mode = EmitMode::Line;
    NextToken();
    return true;
}

bool Translator::ExitStatement() { return Is("exit") && CallAsStatement("END"); }

bool Translator::AtExitStatement() { return Is("atexit") && CallAsStatement("SetOnExit"); }

}  // namespace c2bas
