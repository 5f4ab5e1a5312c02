// Going on after a construct that cannot be translated (-k). Each statement, declaration
// of a block, external declaration and member of a structure begins with a checkpoint of
// what it may change; when it fails, the tokens are skipped to its end as a C compiler
// finds it, everything is put back as it was at the checkpoint, and its source lines are
// written as comment lines in its place. A construct that cannot find its end (the input
// ends, or the closing brace of its block has been read) leaves the failure to the
// construct around it; at file level the rest of the input is the end.
#include "Translator.h"

#include <algorithm>

namespace c2bas {

// The checkpoint and each of its parts are made where they stay, none first made
// empty and then assigned (a temporary moved in costs what the copy does).
Translator::Checkpoint Translator::Save(ConstructLevel level) {
    const Token& first = Tokens.Current();
    Checkpoint::Opener starts = Checkpoint::Opener::Other;
    if (first.Kind == TokenKind::Word) {
        if (TextIs(first.Text, "if")) starts = Checkpoint::Opener::If;
        if (TextIs(first.Text, "do")) starts = Checkpoint::Opener::Do;
    }
    return Checkpoint{
        .Level = level,
        .FirstPosition = first.Position,
        .FirstInHeader = first.File != 0,
        .Starts = starts,
        .Nesting = Tokens.Consumed(),
        .Consumed = Tokens.ConsumedCount(),
        .MainConsumed = Tokens.MainConsumedMark(),
        .Out = Out.Save(),
        .Comments = Comments.Save(),
        .Spans = Spans.Save(),
        .Decl = Decl.Save(),
        // A name that waits for no settling is read no more: only that it waits is kept.
        .VariableName = VariableName.Active ? VariableName : PendingVariable{},
        .OrdinaryScopes = Symbols.OpenScopeCount(),
        .Function = Function,
        .PendingFunction = PendingFunction,
        .HeldFunctions = HeldFunctions.size(),
        .DeclaredFunctions = DeclaredFunctions.Mark(),
        .AddressOfPending = AddressOfPending,
        .EndsInJump = EndsInJump,
        .LoopSteps = LoopSteps.size(),
        .Switches = Switches.size(),
        .InnermostSwitch = Switches.empty() ? OpenSwitch{} : Switches.back(),
        .Bodies = Structures.Mark(),
        .MemberScopes = Names.OpenMemberScopes(),
        .Failures = Failures.size(),
    };
}

void Translator::FailHere() {
    if (!KeepingGoing() || PendingFailure) return;
    const Token& t = Tokens.Current();
    PendingFailure = UntranslatedConstruct{t.Position, t.File, t.Line, std::string(t.Text), Tokens.AtEnd()};
}

void Translator::LeftOpen() {
    // Brackets left open after a failure of another kind are not counted: the tokens
    // skipped may close them.
    if (!KeepingGoing() || (PendingFailure && OpenBracketsLeft == 0)) return;
    FailHere();
    ++OpenBracketsLeft;
}

void Translator::NoBasicForm(const Token& at) {
    if (!KeepingGoing()) throw Untranslatable{at};
    if (!PendingFailure) {
        PendingFailure = UntranslatedConstruct{at.Position, at.File, at.Line, std::string(at.Text), at.Kind == TokenKind::End};
    }
}

// The construct of `checkpoint` failed at the current token (or where a recognizer of it
// found it failed): true when the translation goes on after it, false when the construct
// around it must go back instead.
bool Translator::Recover(Checkpoint& checkpoint) {
    FailHere();
    // A definition that fails before its body has begun ends after the body.
    bool throughBody = checkpoint.Level == ConstructLevel::File && InDefinitionHead && Tokens.Consumed().Braces == 0;
    Resync found = Tokens.Consumed().Braces < checkpoint.Nesting.Braces
                       ? Resync::Outside
                       : SkipToConstructEnd(checkpoint, throughBody);
    if (found != Resync::Done && checkpoint.Level != ConstructLevel::File) return false;
    Restore(checkpoint);
    // A label in front of the statement keeps its line.
    if (checkpoint.Level == ConstructLevel::Statement && Out.Line.Count() > 0) EmitLine(Channel::Deferred);
    WriteUntranslated(checkpoint);
    Failures.push_back(std::move(*PendingFailure));
    PendingFailure.reset();
    // The construct has ended: a line written next is translated from none of its code.
    Code.Closed = true;
    return true;
}

// Skips the tokens up to the end of the construct: the ";" at its nesting level (where the
// brackets an expression of it left open count as closed), or past
// the "}" of a block of statements it opened (a structure body or an initializer goes on
// to its ";"); an else of an if, or the while of a do, that follows goes with it, and so
// does the body that follows a ";" `throughBody`. A "}" at its own level closes the
// block around it and stays; at file level, where there is none (whatever braces the
// tokens before left open), it is part of the construct.
Translator::Resync Translator::SkipToConstructEnd(const Checkpoint& checkpoint, bool throughBody) {
    const int level = checkpoint.Nesting.Braces;
    // The brackets left open where the construct failed count as closed, less those that
    // the tokens skipped close (which bracket a closing token closes is not known). They
    // are counted for this skip only: a construct around that goes back has none of them.
    TokenStream::Nesting failed = Tokens.Consumed();
    int leftOpen = failed.Braces == level ? OpenBracketsLeft : 0;
    OpenBracketsLeft = 0;
    int openIfs = checkpoint.Starts == Checkpoint::Opener::If ? 1 : 0;
    int openDos = checkpoint.Starts == Checkpoint::Opener::Do ? 1 : 0;
    // The construct's own if or do is counted already; it is the current token when the
    // construct failed before consuming anything.
    bool first = Tokens.ConsumedCount() == checkpoint.Consumed;
    while (!Tokens.AtEnd()) {
        TokenStream::Nesting n = Tokens.Consumed();
        const Token& t = Tokens.Current();
        bool punctuator = t.Kind == TokenKind::Punctuator;
        if (n.Braces == level && n.Parens < failed.Parens) {
            leftOpen = std::max(0, leftOpen - (failed.Parens - n.Parens));
            failed.Parens = n.Parens;
        }
        if (punctuator && n.Braces == level && TextIs(t.Text, ";") && n.Parens <= checkpoint.Nesting.Parens + leftOpen) {
            NextToken();
            if (!EndGoesOn(openIfs, openDos) && !(throughBody && Is("{"))) return Resync::Done;
            continue;
        }
        if (punctuator && TextIs(t.Text, "}")) {
            if (n.Braces == level) {
                if (checkpoint.Level != ConstructLevel::File) return Resync::Done;
                NextToken();
                return Resync::Done;
            }
            if (n.Braces == level + 1) {
                bool statements = Tokens.InnermostBraceOpensStatements();
                NextToken();
                if (statements && !EndGoesOn(openIfs, openDos)) return Resync::Done;
                continue;
            }
        }
        if (!first && n.Braces == level && t.Kind == TokenKind::Word) {
            if (TextIs(t.Text, "if")) ++openIfs;
            if (TextIs(t.Text, "do")) ++openDos;
        }
        first = false;
        NextToken();
    }
    return Resync::End;
}

// At the end of a statement inside the construct: an else that belongs to an if of it,
// or the while that ends a do of it, goes on.
bool Translator::EndGoesOn(int& openIfs, int& openDos) {
    if (openIfs > 0 && Is("else")) {
        --openIfs;
        NextToken();
        return true;
    }
    if (openDos > 0 && Is("while")) {
        --openDos;
        NextToken();
        return true;
    }
    return false;
}

void Translator::Restore(const Checkpoint& c) {
    Out.Restore(c.Out);
    Out.ClearBlocksFrom(LoopStepSlot(c.Function.LoopDepth + 1));
    Comments.Rewind(c.Comments, c.Out.Deferred);
    Spans.Restore(c.Spans);
    Decl.Restore(c.Decl);
    if (c.VariableName.Active) {
        VariableName = c.VariableName;
    } else {
        VariableName.Active = false;
    }
    // Scopes are closed on the way back, but not when the nesting grew too deep.
    Symbols.CloseScopesTo(c.OrdinaryScopes);
    Function = c.Function;
    PendingFunction = c.PendingFunction;
    if (HeldFunctions.size() > c.HeldFunctions) HeldFunctions.resize(c.HeldFunctions);
    // The functions whose lines are dropped are declared no more.
    DeclaredFunctions.Forget(c.DeclaredFunctions);
    AddressOfPending = c.AddressOfPending;
    EndsInJump = c.EndsInJump;
    if (LoopSteps.size() > c.LoopSteps) LoopSteps.resize(c.LoopSteps);
    if (Switches.size() > c.Switches) Switches.resize(c.Switches);
    if (!Switches.empty() && Switches.size() == c.Switches) Switches.back() = c.InnermostSwitch;
    Structures.Restore(c.Bodies);
    Names.CloseMembersTo(c.MemberScopes);
    LastArrow = ArrowOperand{};
    LastParenthesized = ParenthesizedPieces{};
    // Line ends are tokens only inside an asm statement, which begins by asking for them.
    Source.SetLineEndTokens(false);
    Tokens.SetKeepLineEnds(false);
    if (Failures.size() > c.Failures) Failures.resize(c.Failures);
}

// The lines of the main file the construct covers, from its first token to the last one
// consumed, as comment lines at its indentation; none for a construct of a header.
void Translator::WriteUntranslated(const Checkpoint& c) {
    Comments.DropHold();
    if (Tokens.MainConsumedMark() == c.MainConsumed) {
        Comments.WriteBefore(c.FirstPosition);
        return;
    }
    auto [first, last] = Spans.Write(Comments, c.FirstPosition, c.FirstInHeader, Tokens.LastMainPosition());
    if (first <= last) {
        PendingFailure->FirstLine = first;
        PendingFailure->LastLine = last;
    }
}

void Translator::KeepWrittenLines(std::size_t before) {
    for (Checkpoint* c : OpenConstructs) Out.KeepWritten(c->Out, before);
}

// external-declaration, kept going: one that fails is written as comment lines, and the
// translation goes on with the next one.
void Translator::KeptExternalDeclaration() {
    BeginExternalDeclaration();
    Checkpoint checkpoint = Save(ConstructLevel::File);
    // The comments written from here on may have to be written again.
    Comments.KeepFrom(checkpoint.Comments);
    bool translated = false;
    try {
        ConstructScope scope(*this, checkpoint);
        translated = ExternalDeclarationBody() && !PendingFailure;
    } catch (const NestingTooDeep&) {
        translated = false;
    } catch (const TooMuchText&) {
        translated = false;
    }
    if (!translated) Recover(checkpoint);
    Comments.LetGo();
}

// declaration, kept going, in a block: a declaration that fails is written as comment
// lines.
Translator::BlockDeclaration Translator::KeptDeclaration() {
    if (PendingFailure) return BlockDeclaration::Waits;
    WriteCommentsBeforeCurrent();
    Checkpoint checkpoint = Save(ConstructLevel::Statement);
    bool declared;
    {
        ConstructScope scope(*this, checkpoint);
        declared = Declaration();
    }
    if (declared && !PendingFailure) {
        AppendTypeClause();
        EmitDeclarationLine(Channel::Deferred);
        return BlockDeclaration::Translated;
    }
    // No declaration begins here: a statement does.
    if (!PendingFailure && Tokens.ConsumedCount() == checkpoint.Consumed) return BlockDeclaration::None;
    return Recover(checkpoint) ? BlockDeclaration::Failed : BlockDeclaration::Waits;
}

// struct-declaration+, kept going: a member that fails is written as comment lines into the
// TYPE block, which goes on with the next one; `count` counts both. False when a failure
// waits for a construct around the structure.
bool Translator::KeptMembers(std::string& lines, int& count) {
    for (;;) {
        if (PendingFailure) return false;
        if (Is("}") || Tokens.AtEnd()) {
            // The members' specifiers end with the body, as where no member begins.
            Decl.StartSpecifiers();
            return true;
        }
        WriteCommentsBeforeCurrent();
        Checkpoint checkpoint = Save(ConstructLevel::Member);
        bool member;
        {
            ConstructScope scope(*this, checkpoint);
            member = StructDeclaration();
        }
        if (member && !PendingFailure) {
            ++count;
            Out.AssembleLineInto(lines);
            continue;
        }
        if (!Recover(checkpoint)) return false;
        ++count;
    }
}

}  // namespace c2bas
