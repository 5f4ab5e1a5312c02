// goto, continue (ITERATE), break (EXIT), return, exit (END) and atexit (SetOnExit).
#include "Translator.h"

namespace c2bas {

bool Translator::JumpStatement() {
    if (Is("goto")) {
        Emit("goto", KindOther);
        NextToken();
        if (IsIdentifier()) {
            EmitToken(KindName);
            NextToken();
            if (Is(";")) {
                NextToken();
                Out.EmitMode = 0;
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
            Emit("FUNCTION = ", KindOther);
            Expression();
            if (Is(")")) {
                EmitLine(DeferredChannel, LineSlot);
                Emit(exitText, KindOther);
                NextToken();
            }
        } else if (!Is(";") && !Tokens.AtEnd()) {
            Emit("FUNCTION = ", KindOther);
            Expression();
            EmitLine(DeferredChannel, LineSlot);
            Emit(exitText, KindOther);
        } else {
            Emit(exitText, KindOther);
        }
        if (Is(";")) {
            Out.EmitMode = 0;
            NextToken();
            return true;
        }
    }
    return false;
}

// The rest of name ( expression ) ; after its name: the BASIC word, then the expression.
bool Translator::CallAsStatement(const char* basicWord) {
    Emit(basicWord, KindOther);
    NextToken();
    if (!Is("(")) return false;
    NextToken();
    if (!Expression() || !Is(")")) return false;
    EmitLine(DeferredChannel, SpecialSlot);
    NextToken();
    if (!Is(";")) return false;
    NextToken();
    return true;
}

// continue or break: its BASIC word, then ";".
bool Translator::BareJump(const char* basicWord) {
    Emit(basicWord, KindOther);
    NextToken();
    if (!Is(";")) return false;
    Out.EmitMode = 0;
    NextToken();
    return true;
}

bool Translator::ExitStatement() { return Is("exit") && CallAsStatement("END"); }

bool Translator::AtExitStatement() { return Is("atexit") && CallAsStatement("SetOnExit"); }

}  // namespace c2bas
