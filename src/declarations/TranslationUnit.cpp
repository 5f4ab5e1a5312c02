// The top of the parser: external declarations, function definitions, the "AS"
// type clause and the declarations at the head of a block.
#include "Translator.h"

#include "text/Text.h"

#include <algorithm>
#include <cstdint>

namespace c2bas {

Translator::Translator(std::string_view cleanedText, std::vector<SourceComment> comments)
    : Scanner(cleanedText), Tokens(Scanner), Comments(Out, std::move(comments)) {}

bool Translator::Run() {
    Out.IndentWidth = 0;
    LoopDepth = 0;
    BeforeFirstFunction = true;
    bool complete = false;
    try {
        NextToken();
        complete = TranslationUnit();
        if (complete) Comments.WriteRest();
    } catch (const NestingTooDeep&) {
        complete = false;
    }
    if (!complete) {
        StoppedAtEnd = Tokens.AtEnd();
        StopToken = Cur();
        StopPosition = Tokens.CurrentPosition();
    }
    return complete;
}

// Translates external declarations until one fails. The translation is complete when
// that last one started at the end of the input.
bool Translator::TranslationUnit() {
    for (;;) {
        bool startedAtEnd = Tokens.AtEnd();
        if (!ExternalDeclaration()) return startedAtEnd;
    }
}

bool Translator::ExternalDeclaration() {
    Comments.DropHold();
    bool structure = Is("struct") || Is("union") || LookIs("struct") || LookIs("union");
    if (structure) {
        Comments.HoldBefore(Tokens.CurrentPosition());
    } else {
        WriteCommentsBeforeCurrent();
    }
    Decl.StartDeclaration();
    // Without specifiers the declaration is int: its type clause says INTEGER.
    DeclarationSpecifiers();
    InitDeclaratorList();
    return FinishExternalDeclaration();
}

bool Translator::InitDeclaratorList() {
    InitDeclarator();
    while (Is(",")) {
        Emit(",", PieceKind::Other);
        NextToken();
        InitDeclarator();
    }
    return true;
}

bool Translator::InitDeclarator() {
    Decl.StartDeclarator();
    int start = Out.Line.Count() + 1;
    Declarator();
    Initialization(start);
    return true;
}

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
    LoopDepth = 0;
    if (!CompoundStatement()) return false;
    Out.IndentWidth = 0;
    Emit(EndBlockText, PieceKind::Other);
    EmitLine(Channel::Deferred);
    Out.WriteLine(Channel::Deferred, "");
    return true;
}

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

bool Translator::Declaration() {
    WriteCommentsBeforeCurrent();
    Decl.StartDeclaration();
    if (!DeclarationSpecifiers()) return false;
    InitDeclarator();
    while (Is(",")) {
        AppendTypeClause();
        Emit(",", PieceKind::Other);
        NextToken();
        InitDeclarator();
    }
    if (Is(";")) {
        Out.Mode = EmitMode::Line;
        NextToken();
        return true;
    }
    return false;
}

}  // namespace c2bas
