// goto, continue (ITERATE), break (EXIT), return, exit (END) and atexit (SetOnExit).
#include "Translator.h"
#include "text/Text.h"

namespace c2bas {

// jump-statement = "goto" identifier ";" | "continue" ";" | "break" ";" | "return" expression? ";"
// A return writes the value as FUNCTION = value on a line of its own, then EXIT SUB or
// EXIT FUNCTION; parentheses around the whole value are dropped, as the expression shows
// once it is read.
bool Translator::JumpStatement() {
    if (Accept("goto")) {
        Emit("goto", PieceKind::Other);
        if (IsIdentifier()) {
            EmitName(DeclaredName(NameKind::Label));
            NextToken();
            if (Accept(";")) {
                Out.Mode = EmitMode::Line;
                return true;
            }
        }
    }
    if (Accept("continue")) {
        RepeatLoopStep();
        if (BareJump("ITERATE")) return true;
    }
    if (Accept("break") && BareJump("EXIT")) return true;
    if (Accept("return")) {
        if (Is("(") && LookIs(")")) {
            // Empty parentheses: an empty value.
            NextToken();
            NextToken();
            Emit("FUNCTION = ", PieceKind::Other);
            EmitLine(Channel::Deferred);
        } else if (!Is(";") && !Tokens.AtEnd()) {
            PieceList& line = Out.Active();
            int head = line.Count() + 1;
            Emit("FUNCTION = ", PieceKind::Other);
            int value = line.Count() + 1;  // the first piece of the value
            std::uint32_t start = Is("(") ? Tokens.CurrentPosition() : UINT32_MAX;
            LastParenthesized = ParenthesizedPieces{};
            Expression();
            if (!Is(";") || PendingFailure) return false;
            const ParenthesizedPieces& p = LastParenthesized;
            if (p.Position == start && p.Open == value && p.Close == line.Count()) {
                // The value is one parenthesized expression, from the "(" after return to
                // the ")" before ";": it is written without its parentheses.
                line.Erase(line.Count());
                line.Erase(value);
            }
            // Increments of the value get lines of their own around the FUNCTION = line.
            WriteExpressionLines(head, 1, ExpressionUse::ReturnValue);
        }
        Out.Active().EmitView(Function.ExitLine, PieceKind::Other);
        if (Accept(";")) {
            Out.Mode = EmitMode::Line;
            return true;
        }
    }
    return false;
}

// The step lines of the innermost loop, when it is a for loop, written in front of the
// ITERATE of a continue at its indentation: ITERATE goes straight to the loop's test, so
// the step written after the body would be skipped. A pending label goes in front of them.
void Translator::RepeatLoopStep() {
    if (LoopSteps.empty()) return;
    std::string_view lines = LoopSteps.back();
    TakeRepeatedText(lines.size());
    while (!lines.empty()) {
        std::size_t end = lines.find('\n');
        std::string_view line = TrimBlanks(lines.substr(0, end));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) {
            Emit(line, PieceKind::Other);
            EmitLine(Channel::Deferred);
        }
        if (end == std::string_view::npos) break;
        lines.remove_prefix(end + 1);
    }
}

// The "(" expression ")" ";" after the name of a call that becomes a statement of its own:
// the BASIC word (a literal, which stays in place), then the expression.
bool Translator::CallAsStatement(std::string_view basicWord) {
    Out.Active().EmitView(basicWord, PieceKind::Other);
    if (!Expect("(")) return false;
    if (!Expression() || !Expect(")")) return false;
    EmitLine(Channel::Deferred);
    return Expect(";");
}

// The ";" after continue or break, which become their BASIC word (a literal, which stays
// in place).
bool Translator::BareJump(std::string_view basicWord) {
    Out.Active().EmitView(basicWord, PieceKind::Other);
    if (!Expect(";")) return false;
    Out.Mode = EmitMode::Line;
    return true;
}

// exit-statement = "exit" "(" expression? ")" ";"
// Without an argument (as old programs wrote it) the program ends with no status: END.
bool Translator::ExitStatement() {
    if (!Accept("exit")) return false;
    if (Is("(") && LookIs(")")) {
        NextToken();
        NextToken();
        Emit("END", PieceKind::Other);
        EmitLine(Channel::Deferred);
        return Expect(";");
    }
    return CallAsStatement("END");
}

// atexit-statement = "atexit" "(" expression ")" ";"
bool Translator::AtExitStatement() { return Accept("atexit") && CallAsStatement("SetOnExit"); }

}  // namespace c2bas
