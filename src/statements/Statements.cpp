// The statement dispatcher, labels and case labels.
#include "Translator.h"

#include <algorithm>
#include <span>
#include <vector>

namespace c2bas {

namespace {

// The token begins a compound, selection, iteration or jump statement, a case label, an
// asm, exit, atexit or printf statement: the statements with a word (or brace) of their own.
bool BeginsWordedStatement(std::string_view t) {
    switch (t.size()) {
        case 1: return t[0] == '{';
        case 2: return TextIs(t, "if") || TextIs(t, "do");
        case 3: return TextIs(t, "for") || TextIs(t, "asm");
        case 4: return TextIs(t, "goto") || TextIs(t, "case") || TextIs(t, "exit");
        case 5: return TextIs(t, "while") || TextIs(t, "break");
        case 6: return TextIs(t, "switch") || TextIs(t, "return") || TextIs(t, "atexit") || TextIs(t, "printf");
        case 7: return TextIs(t, "default");
        case 8: return TextIs(t, "continue");
        default: return false;
    }
}

}  // namespace

// statement, kept going: a statement that fails is written as comment lines, and the
// block goes on after it. None begins while a failure waits for a construct around it.
bool Translator::Statement() {
    if (!KeepingGoing()) return TranslateStatement();
    if (PendingFailure) return false;
    if (Is("}") || Tokens.AtEnd()) return TranslateStatement();
    if (Is("case") || Is("default")) NoteFallThrough();
    WriteCommentsBeforeCurrent();
    Checkpoint checkpoint = Save(ConstructLevel::Statement);
    bool translated;
    {
        ConstructScope scope(*this, checkpoint);
        translated = TranslateStatement() && !PendingFailure;
    }
    return translated || Recover(checkpoint);
}

// statement = compound-statement | selection-statement | iteration-statement
//           | jump-statement | ";" | labelled-statement | case-label | asm-statement
//           | exit-statement | atexit-statement | printf-statement | expression ";"
bool Translator::TranslateStatement() {
    NestingGuard guard(*this);
    WarnOfSpentBudget();
    if (Is("case") || Is("default")) NoteFallThrough();
    WriteCommentsBeforeCurrent();
    // A statement other than a block has ended: what the statement around it writes now
    // is no translation of its code.
    auto ended = [this]() {
        Code.Closed = true;
        return true;
    };
    // Whether the statement ends in a jump: blocks and labelled statements take it from
    // their last statement, an if from its branches, and the empty statement leaves it as
    // it was.
    auto translated = [this, &ended](bool jumps) {
        EndsInJump = jumps;
        return ended();
    };
    // Kept going, an alternative that fails once it has consumed tokens is the statement's
    // failure: no other alternative is tried from the middle of it.
    const std::uint64_t start = Tokens.ConsumedCount();
    auto failedMidway = [&] { return KeepingGoing() && Tokens.ConsumedCount() != start; };
    // The alternatives that begin with a word of their own or "{" are tried at one only:
    // elsewhere they fail without consuming anything. (Testing the current token before
    // a recognizer is called, here and in the expressions, saves 4 % of the instructions
    // on a 10 MB source; this test 1.3 %.)
    const bool worded = BeginsWordedStatement(Cur());
    if (worded) {
        if (CompoundStatement()) return true;
        if (failedMidway()) return false;
        if (SelectionStatement()) return ended();
        if (failedMidway()) return false;
        if (IterationStatement()) return translated(false);
        if (failedMidway()) return false;
        if (JumpStatement()) {
            EmitLine(Channel::Deferred);
            return translated(true);
        }
        if (failedMidway()) return false;
    }
    if (Accept(";")) {
        Out.Mode = EmitMode::Line;
        return ended();
    }
    if (LookIs(":") && LabelledStatement()) {
        EmitLine(Channel::Deferred);
        return ended();
    }
    if (failedMidway()) return false;
    if (worded) {
        if (CaseLabel()) {
            EmitLine(Channel::Deferred);
            return ended();
        }
        if (failedMidway()) return false;
        if (Is("asm") && AsmStatement()) return translated(false);
        if (failedMidway()) return false;
        if (AtExitStatement()) return translated(false);
        if (failedMidway()) return false;
        if (ExitStatement()) return translated(false);
        if (failedMidway()) return false;
        if (PrintfStatement()) return translated(false);
        if (failedMidway()) return false;
    }
    int firstPiece = Out.OutputLineCount() + 1;
    if (Expression() && !PendingFailure && Is(";")) {
        WriteExpressionLines(firstPiece, 0, ExpressionUse::Statement);
        NextToken();
        return translated(false);
    }
    return false;
}

// The lines of the expression whose pieces stand from `start` on, after `head` pieces of
// its own line's head (FUNCTION = of a return); the pieces before `start` (a label) go in
// front of the first line. They are written, or assembled into the block of `slot`.
void Translator::WriteExpressionLines(int start, int head, ExpressionUse use, Slot* slot) {
    auto finish = [&] {
        if (slot != nullptr) {
            Out.AssembleLine(*slot);
        } else {
            EmitLine(Channel::Deferred);
        }
    };
    PieceList& line = Out.Line;
    // Most statements are written as read: one assignment with "=", a call. They need no
    // copy. (Pieces that went to the trailer of a declaration that failed stay as read.)
    bool asRead = Out.Mode != EmitMode::Line;
    if (!asRead) {
        int assignments = 0;
        asRead = true;
        for (int i = start + head; i <= line.Count() && asRead; ++i) {
            PieceMark mark = line.Mark(i);
            if (Has(mark, PieceMark::Assignment)) {
                ++assignments;
                asRead = assignments == 1 && line.Text(i) == "=";
            }
            if (Has(mark, PieceMark::Comma) || Has(mark, PieceMark::Increment)) asRead = false;
        }
    }
    if (asRead) {
        finish();
        return;
    }
    // The pieces are taken aside, so that each line can be built in the pending line.
    line.TakeInto(start, HeldExpressionText, HeldExpressionPieces);
    std::span<const Piece> held(HeldExpressionPieces);
    std::span<const Piece> heads = held.first(static_cast<std::size_t>(head));
    BuiltLines.Build(held.subspan(heads.size()), use);
    for (std::size_t i = 0; i < BuiltLines.Count(); ++i) {
        if (i == BuiltLines.Main()) {
            for (const Piece& p : heads) line.EmitView(p.Text, p.Kind);
        }
        for (const Piece& p : BuiltLines.Line(i)) line.EmitView(p.Text, p.Kind);
        finish();
    }
}

// labelled-statement = identifier ":" statement
// A label in front of a block is a line of its own.
bool Translator::LabelledStatement() {
    if (!IsIdentifier()) return false;
    EmitName(DeclaredName(NameKind::Label));
    NextToken();
    if (!Expect(":")) return false;
    Emit(":", PieceKind::Other);
    if (Is("{")) EmitLine(Channel::Deferred);
    return Statement();
}

// case-label = ("case" constant-expression ":" | "default" ":")+ statement
// Labels that follow each other form one line, CASE 1, 2; a default among them makes it
// CASE ELSE. The statement after the labels is indented below the line.
bool Translator::CaseLabel() {
    int mark = Out.OutputLineCount();  // the pieces before the CASE line's own
    bool any = false;                  // the line has a label
    bool isDefault = false;
    bool complete = true;              // every label has its ":"
    while (Is("case") || Is("default")) {
        if (Accept("default")) {
            if (!Expect(":")) {
                complete = false;
                break;
            }
            if (!isDefault) {
                Out.Active().Truncate(mark);
                Emit("CASE", PieceKind::Other);
                Emit("ELSE", PieceKind::Other);
                isDefault = true;
            }
        } else {
            NextToken();
            if (!isDefault) Out.Active().EmitView(any ? "," : "CASE", PieceKind::Other);
            int values = Out.OutputLineCount();
            if (!ConstantExpression()) return false;
            // After a default the values add nothing to the line.
            if (isDefault) Out.Active().Truncate(values);
            if (!Expect(":")) {
                any = true;
                complete = false;
                break;
            }
        }
        any = true;
    }
    if (!any) return false;
    EmitLine(Channel::Deferred);
    if (!complete) return false;
    if (!Switches.empty()) {
        Switches.back().InCase = true;
        Switches.back().CaseIndent = Out.IndentWidth;
    }
    EndsInJump = false;
    Out.IndentWidth += 6;
    if (!Statement()) return false;
    Out.IndentWidth -= 6;
    return true;
}

// At a case label: SELECT CASE never goes on from one case into the next as C does, so a
// case of the same switch whose statements do not end in a jump gets a note after them,
// at its CASE line's indentation.
void Translator::NoteFallThrough() {
    if (Switches.empty() || !Switches.back().InCase || EndsInJump) return;
    std::string note(Out.Indentation(Switches.back().CaseIndent), ' ');
    note += "' C2BAS: falls through to the next CASE";
    Out.WriteLine(Channel::Deferred, note);
    Switches.back().InCase = false;
}

}  // namespace c2bas
