// The top of the parser: external declarations, function definitions, the "AS"
// type clause and the declarations at the head of a block.
#include "Translator.h"

#include <cstdint>

namespace c2bas {

Translator::Translator(std::string_view cleanedText, std::vector<SourceComment> comments)
    : Scanner(cleanedText), Tokens(Scanner), Comments(Out, std::move(comments)) {}

bool Translator::Run() {
    Out.IndentWidth = 0;
    Function.LoopDepth = 0;
    BeforeFirstFunction = true;
    bool complete = false;
    try {
        NextToken();
        complete = TranslationUnit();
        if (complete) Comments.WriteRest();
    } catch (const NestingTooDeep&) {
        complete = false;
    } catch (const Untranslatable& construct) {
        StoppedAtEnd = false;
        StopToken = construct.Token;
        StopPosition = construct.Position;
        return false;
    }
    if (!complete) {
        StoppedAtEnd = Tokens.AtEnd();
        StopToken = Cur();
        StopPosition = Tokens.CurrentPosition();
    }
    return complete;
}

// translation-unit = external-declaration*
// The translation is complete when the external declaration that fails started at the
// end of the input.
bool Translator::TranslationUnit() {
    for (;;) {
        bool startedAtEnd = Tokens.AtEnd();
        if (!ExternalDeclaration()) return startedAtEnd;
    }
}

// external-declaration = declaration-specifiers? init-declarator-list (";" | function-body)
// Without specifiers the declaration is int: its type clause says INTEGER. The comments
// in front of a structure declaration wait for its first line, a TYPE line.
bool Translator::ExternalDeclaration() {
    Comments.DropHold();
    bool structure = Is("struct") || Is("union") || LookIs("struct") || LookIs("union");
    if (structure) {
        Comments.HoldBefore(Tokens.CurrentPosition());
    } else {
        WriteCommentsBeforeCurrent();
    }
    Decl.StartDeclaration();
    DeclarationSpecifiers();
    InitDeclaratorList();
    return FinishExternalDeclaration();
}

// init-declarator-list = init-declarator ("," init-declarator)*
void Translator::InitDeclaratorList() {
    InitDeclarator();
    while (Accept(",")) {
        Emit(",", PieceKind::Other);
        InitDeclarator();
    }
}

// init-declarator = declarator ("=" initializer)?
void Translator::InitDeclarator() {
    Decl.StartDeclarator();
    int start = Out.Line.Count() + 1;
    Declarator();
    Initialization(start);
}

// function-body = declaration* compound-statement
// After ";" the declaration is one line. Otherwise its line opens the SUB or FUNCTION,
// the declarations of old-style parameters follow it, then the body and the END line.
bool Translator::FinishExternalDeclaration() {
    AppendTypeClause();
    if (Is(";")) {
        EmitDeclarationLine(Channel::Deferred);
        NextToken();
        return true;
    }
    BeforeFirstFunction = false;
    EmitDeclarationLine(Channel::Deferred);
    Out.IndentWidth = 2;
    while (Declaration()) {
        Out.IndentWidth = 2;
        AppendTypeClause();
        EmitDeclarationLine(Channel::Deferred);
    }
    Function.LoopDepth = 0;
    if (!CompoundStatement()) return false;
    Out.IndentWidth = 0;
    Emit(Function.EndLine, PieceKind::Other);
    EmitLine(Channel::Deferred);
    Out.WriteLine(Channel::Deferred, "");
    return true;
}

// The "AS" clause of the declaration's own type, unless its specifiers give none or an
// initializer is being read.
void Translator::AppendTypeClause() {
    if (Out.Mode != EmitMode::Line || Decl.NoTypeClause) return;
    std::string t = Decl.OwnType();
    AppendAsClause(t);
    Decl.Explain(t);
}

// "AS" and the type after the pending pieces, or in front of a last "PTR" so that a
// pointer reads AS type PTR.
void Translator::AppendAsClause(const std::string& t) {
    PieceList& line = Out.Line;
    int n = line.Count();
    if (n >= 1 && line.Text(n) == "PTR") {
        line.Insert(n, "AS", PieceKind::Other);
        line.Insert(n + 1, t, PieceKind::Type);
    } else if (n >= 1) {
        line.Emit("AS", PieceKind::Other);
        line.Emit(t, PieceKind::Type);
    }
}

// declaration = declaration-specifiers init-declarator ("," init-declarator)* ";"
// A declaration at the head of a block or of old-style parameters; every declarator
// but the last gets its type clause here, the last one from the caller.
bool Translator::Declaration() {
    WriteCommentsBeforeCurrent();
    Decl.StartDeclaration();
    if (!DeclarationSpecifiers()) return false;
    InitDeclarator();
    while (Accept(",")) {
        AppendTypeClause();
        Emit(",", PieceKind::Other);
        InitDeclarator();
    }
    if (!Expect(";")) return false;
    Out.Mode = EmitMode::Line;
    return true;
}

}  // namespace c2bas
