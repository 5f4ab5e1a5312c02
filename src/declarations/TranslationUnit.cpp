// The top of the parser: external declarations, function definitions, the "AS"
// type clause and the declarations at the head of a block.
#include "Translator.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace c2bas {

namespace {

// "AS" and the type after the pieces before `at`, or in front of a "PTR" that ends them so
// that a pointer reads AS type PTR.
void PutAsClause(PieceList& line, int at, std::string_view t) {
    int last = std::min(at - 1, line.Count());
    if (last < 1) return;
    if (line.Text(last) == "PTR") at = last;
    line.Insert(at, "AS", PieceKind::Other);
    line.Insert(at + 1, t, PieceKind::Type);
}

}  // namespace

Translator::Translator(std::string displayName, CleanSource main, ExpansionBudget& budget,
                       const PreprocessOptions& options, SourceProvider* provider, OnFailure onFailure)
    : Failing(onFailure),
      Budget(budget),
      Source(std::move(displayName), std::move(main), options, provider),
      Tokens(Source),
      Names(Source.MainText()),
      Comments(Out),
      Spans(Source.MainText()) {
    Source.SetCommentQueue(&Comments);
    Tokens.TrackConsumed(KeepingGoing());
    Source.SetBudget(&budget);
    Out.Budget = &budget;
    Out.Listener = &Lines;
}

void Translator::WarnOnceOfSpentBudget() {
    BudgetWarned = true;
    Diagnostics.Report(Tokens.CurrentPosition(), Severity::Warning,
                       "the text added by expansions and repetitions has reached its limit of " +
                           std::to_string(Budget.Allowed()) +
                           " bytes for this file: from here on macros, typedef levels and indentation are left "
                           "out, and a repeated text stops the translation");
}

void Translator::TakeRepeatedText(std::size_t bytes) {
    if (Budget.Take(bytes)) return;
    WarnOfSpentBudget();
    throw TooMuchText{};
}

bool Translator::Run() {
    Out.IndentWidth = 0;
    Function.LoopDepth = 0;
    bool complete = false;
    std::optional<Token> construct;  // the first token of a construct that has no BASIC form
    try {
        NextToken();
        complete = TranslationUnit();
        if (complete) Comments.WriteRest();
    } catch (const NestingTooDeep&) {
        complete = false;
    } catch (const ControlCharacter&) {
        complete = false;
    } catch (const TooMuchText&) {
        complete = false;
    } catch (const Untranslatable& untranslatable) {
        complete = false;
        construct = untranslatable.At;
    }
    WarnOfSpentBudget();
    if (!complete) {
        const Token& stop = construct ? *construct : Tokens.Current();
        StoppedAtEnd = stop.Kind == TokenKind::End;
        StopToken = stop.Text;
        StopFile = stop.File;
        StopLine = stop.Line;
    }
    // The preprocessing stage's warnings join the translator's in source order.
    for (const Preprocessor::Warning& w : Source.Warnings()) {
        Diagnostics.Report(w.Position, Severity::Warning, w.Text, w.File, w.Line);
    }
    // The DECLARE lines written with "()" get the parameters of their definitions.
    Out.InsertLaterText();
    return complete;
}

// translation-unit = external-declaration*
// The translation is complete when the external declaration that fails started at the
// end of the input; kept going, it always is.
bool Translator::TranslationUnit() {
    for (;;) {
        bool startedAtEnd = Tokens.AtEnd();
        if (KeepingGoing()) {
            if (startedAtEnd) return true;
            KeptExternalDeclaration();
            continue;
        }
        if (!ExternalDeclaration()) return startedAtEnd;
    }
}

// external-declaration = declaration-specifiers? init-declarator-list (";" | function-body)
// Without specifiers the declaration is int: its type clause says INTEGER. The comments
// in front of a structure declaration wait for its first line, a TYPE line. A
// declaration that begins in a header writes nothing, but what it declares is known.
bool Translator::ExternalDeclaration() {
    BeginExternalDeclaration();
    return ExternalDeclarationBody();
}

// The comments before an external declaration, and the muting of one from a header.
void Translator::BeginExternalDeclaration() {
    WarnOfSpentBudget();
    Comments.DropHold();
    ForgetParameterScope();
    Names.NewFunction();
    Out.Muted = Tokens.Current().File != 0;
    Decl.Explaining = !Out.Muted;
    bool structure = Is("struct") || Is("union") || LookIs("struct") || LookIs("union");
    if (structure && !Out.Muted) {
        Comments.HoldBefore(Tokens.CurrentPosition());
        StartConstruct();
    } else {
        WriteCommentsBeforeCurrent();
    }
}

// The external declaration after its comments: specifiers, declarators, then its ";" or
// its body.
bool Translator::ExternalDeclarationBody() {
    InDefinitionHead = false;
    Decl.StartDeclaration();
    PendingFunction.Active = false;
    DeclarationSpecifiers();
    InitDeclaratorList();
    return FinishExternalDeclaration();
}

// init-declarator-list = init-declarator ("," init-declarator)*
// A function declarator followed by another declarator is a declaration, no definition.
void Translator::InitDeclaratorList() {
    InitDeclarator();
    while (Accept(",")) {
        HoldFunctionDeclarator();
        if (Out.Line.Count() > 0) Emit(",", PieceKind::Other);
        InitDeclarator();
    }
}

// init-declarator = declarator ("=" initializer)?
// The variables of a declaration share one type clause after the last of them, unless
// their types differ: a code address has its own, and the variables before it get theirs.
// A function declarator waits: it is the header of a definition or a line of its own. A
// variable of a block that shares the DIM of an earlier one writes only its initializer.
void Translator::InitDeclarator() {
    Decl.StartDeclarator();
    int start = Out.Line.Count() + 1;
    std::size_t explanationMark = Decl.ExplanationMark();
    int codeAddressMark = Decl.CodeAddresses;
    VariableName.Active = false;
    Declarator();
    CompleteDeclarator(start, DeclaratorPlace::Declaration);
    if (IsFunctionDeclarator(start)) {
        PendingFunction = PendingFunctionDeclarator{true, start, explanationMark, codeAddressMark};
        return;
    }
    BasicNames::Settled settled = SettleVariableName(start, explanationMark);
    bool initialized = Is("=");
    if (!Initialization(start) && initialized) FailHere();
    if (settled == BasicNames::Settled::Shared && Out.Mode == EmitMode::Line) {
        // The DIM of an earlier variable serves: the declarator leaves the line, and its
        // initializer stays as the assignment it is.
        int before = start - 1;
        if (before >= 1 && Out.Line.Text(before) == ",") --before;
        Out.Line.Truncate(before);
        Decl.DropExplanation(explanationMark);
        Decl.CodeAddresses = codeAddressMark;
        return;
    }
    if (!Decl.CodeAddress) {
        Decl.ClausePending = true;
        return;
    }
    if (Decl.ClausePending && start > 1 && Out.Mode == EmitMode::Line) InsertAsClause(start - 1, Decl.OwnType());
    Decl.ClausePending = true;
    AppendTypeClause();
}

// Takes the function declarator that waits out of the pending line (with the "," in
// front of it), with its type clause and its part of the explanation, to be written as
// a line of its own after the declaration's line.
void Translator::HoldFunctionDeclarator() {
    if (!PendingFunction.Active) return;
    PendingFunction.Active = false;
    if (Out.Mode != EmitMode::Line) return;
    int start = PendingFunction.Start;
    HeldFunction f;
    if (Out.Muted) {
        HoldFunctionName(f, start);
    } else {
        // The type clause goes at the end of the declarator, which ends the line.
        if (!Decl.NoTypeClause && Out.Line.Count() >= start) PutAsClause(Out.Line, Out.Line.Count() + 1, Decl.ClauseType());
        f.Pieces = Out.Line.Take(start);
        f.Explanation = Decl.TakeExplanation(PendingFunction.ExplanationMark);
        if (!Decl.NoTypeClause) {
            f.Explanation += ' ';
            f.Explanation += Decl.OwnType();
        }
    }
    if (start > 1 && Out.Line.Text(start - 1) == ",") Out.Line.Truncate(start - 2);
    f.Intricate = Decl.CodeAddresses > PendingFunction.CodeAddressMark;
    Decl.CodeAddresses = PendingFunction.CodeAddressMark;
    HeldFunctions.push_back(std::move(f));
}

// A header's function line is not written, only its name is noted (the first name of
// the held pieces): the function declarator at `start` leaves the line, and `f` holds
// its name alone.
void Translator::HoldFunctionName(HeldFunction& f, int start) {
    PieceList& line = Out.Line;
    for (int i = start; i <= line.Count(); ++i) {
        if (line.Kind(i) == PieceKind::Name) {
            f.Pieces.Add(line.Text(i), PieceKind::Name);
            break;
        }
    }
    line.Truncate(start - 1);
}

// function-body = declaration* compound-statement
// After ";" the declaration is its lines. Otherwise its line opens the SUB or FUNCTION,
// the declarations of old-style parameters follow it, then the body and the END line.
bool Translator::FinishExternalDeclaration() {
    // Kept going, a declarator that failed ends no declaration.
    if (PendingFailure) return false;
    if (Is(";")) {
        ForgetParameterScope();
        HoldFunctionDeclarator();
        // A header's declaration line is not written: it needs no type clause.
        if (!Out.Muted) AppendTypeClause();
        EmitDeclarationLine(Channel::Deferred);
        NextToken();
        return true;
    }
    PendingFunction.Active = false;
    Decl.ClausePending = true;
    AppendTypeClause();
    bool function = IsFunctionDeclarator(1);
    InDefinitionHead = function;
    std::string afterHeader = function ? OldStyleParameters() : std::string();
    if (KeepingGoing()) Function.EndLine = {};
    EmitDeclarationLine(Channel::Deferred, DeclarationLine::Definition);
    // Kept going, a body that no SUB or FUNCTION line heads is no function's: it fails.
    if (KeepingGoing() && Function.EndLine.empty()) {
        FailHere();
        return false;
    }
    Out.Write(Channel::Deferred, afterHeader);
    Out.IndentWidth = 2;
    // What is no function declarator has no parameters: declarations after it are lines
    // of their own.
    while (!function && Declaration()) {
        Out.IndentWidth = 2;
        AppendTypeClause();
        EmitDeclarationLine(Channel::Deferred);
    }
    Function.LoopDepth = 0;
    Function.InBody = true;
    bool body = CompoundStatement();
    Function.InBody = false;
    ForgetParameterScope();
    if (!body) return false;
    Out.IndentWidth = 0;
    Out.Active().EmitView(Function.EndLine, PieceKind::Other);
    EmitLine(Channel::Deferred);
    Out.WriteLine(Channel::Deferred, "");
    return true;
}

// The "AS" clause of the declarators that wait for it, unless the specifiers give none or
// an initializer is being read: the declaration's own type, DWORD for a code address.
void Translator::AppendTypeClause() {
    if (Out.Mode != EmitMode::Line || Decl.NoTypeClause || !Decl.ClausePending) return;
    Decl.ClausePending = false;
    AppendAsClause(Decl.ClauseType());
    Decl.Explain(Decl.OwnType());
}

void Translator::InsertAsClause(int at, std::string_view t) { PutAsClause(Out.Line, at, t); }

// declaration = declaration-specifiers init-declarator ("," init-declarator)* ";"
// A declaration at the head of a block or of old-style parameters; every declarator
// but the last gets its type clause here, the last one from the caller.
bool Translator::Declaration() {
    WriteCommentsBeforeCurrent();
    Decl.StartDeclaration();
    PendingFunction.Active = false;
    if (!DeclarationSpecifiers()) return false;
    InitDeclarator();
    while (Accept(",")) {
        HoldFunctionDeclarator();
        AppendTypeClause();
        if (Out.Line.Count() > 0) Emit(",", PieceKind::Other);
        InitDeclarator();
    }
    if (!Expect(";")) return false;
    HoldFunctionDeclarator();
    Out.Mode = EmitMode::Line;
    return true;
}

}  // namespace c2bas
