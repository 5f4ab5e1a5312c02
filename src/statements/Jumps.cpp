// goto, continue (ITERATE), break (EXIT), return, exit (END) and atexit (SetOnExit).
#include "Translator.h"

namespace c2bas {

// jump-statement = "goto" identifier ";" | "continue" ";" | "break" ";" | "return" expression? ";"
// A return writes the value as FUNCTION = value on a line of its own, then EXIT SUB or
// EXIT FUNCTION; parentheses around the whole value are dropped.
bool Translator::JumpStatement() {
    if (Accept("goto")) {
        Emit("goto", PieceKind::Other);
        if (IsIdentifier()) {
            EmitToken(PieceKind::Name);
            NextToken();
            if (Accept(";")) {
                Out.Mode = EmitMode::Line;
                return true;
            }
        }
    }
    if (Accept("continue") && BareJump("ITERATE")) return true;
    if (Accept("break") && BareJump("EXIT")) return true;
    if (Accept("return")) {
        std::string exitText = "EXIT " + Function.ExitWord;
        if (Is("(") && Tokens.MatchingCloseFollowedBy(";")) {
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
        if (Accept(";")) {
            Out.Mode = EmitMode::Line;
            return true;
        }
    }
    return false;
}

// The "(" expression ")" ";" after the name of a call that becomes a statement of its own:
// the BASIC word, then the expression.
bool Translator::CallAsStatement(const char* basicWord) {
    Emit(basicWord, PieceKind::Other);
    if (!Expect("(")) return false;
    if (!Expression() || !Expect(")")) return false;
    EmitLine(Channel::Deferred);
    return Expect(";");
}

// The ";" after continue or break, which become their BASIC word.
bool Translator::BareJump(const char* basicWord) {
    Emit(basicWord, PieceKind::Other);
    if (!Expect(";")) return false;
    Out.Mode = EmitMode::Line;
    return true;
}

// exit-statement = "exit" "(" expression ")" ";"
bool Translator::ExitStatement() { return Accept("exit") && CallAsStatement("END"); }

// atexit-statement = "atexit" "(" expression ")" ";"
bool Translator::AtExitStatement() { return Accept("atexit") && CallAsStatement("SetOnExit"); }

}  // namespace c2bas
