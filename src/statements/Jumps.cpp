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
        std::string exitText = "EXIT " + Function.ExitWord;
        if (Is("(") && LookIs(")")) {
            // Empty parentheses: an empty value.
            NextToken();
            NextToken();
            Emit("FUNCTION = ", PieceKind::Other);
            EmitLine(Channel::Deferred);
        } else if (!Is(";") && !Tokens.AtEnd()) {
            Emit("FUNCTION = ", PieceKind::Other);
            PieceList& line = Out.Active();
            int value = line.Count() + 1;  // the first piece of the value
            std::uint32_t start = Is("(") ? Tokens.CurrentPosition() : UINT32_MAX;
            LastParenthesized = ParenthesizedPieces{};
            Expression();
            const ParenthesizedPieces& p = LastParenthesized;
            if (Is(";") && p.Position == start && p.Open == value && p.Close == line.Count()) {
                // The value is one parenthesized expression, from the "(" after return to
                // the ")" before ";": it is written without its parentheses.
                HeldPieces pieces = line.Take(value);
                for (std::size_t i = 1; i + 1 < pieces.size(); ++i) line.Emit(pieces[i].Text, pieces[i].Kind);
            }
            EmitLine(Channel::Deferred);
        }
        Emit(exitText, PieceKind::Other);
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
