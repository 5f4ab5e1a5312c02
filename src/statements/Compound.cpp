// Braced blocks (local declarations, then statements) and inline assembler.
#include "Translator.h"

namespace c2bas {

bool Translator::CompoundStatement() {
    if (!Is("{")) return false;
    EmitDeclarationLine(Channel::Deferred);
    NextToken();
    while (Declaration()) {
        AppendTypeClause();
        EmitDeclarationLine(Channel::Deferred);
    }
    while (Statement()) {
    }
    if (!Is("}")) return false;
    WriteCommentsBeforeCurrent();
    Tokens.DiscardConsumedTokens();
    NextToken();
    return true;
}

bool Translator::AsmStatement() {
    Scanner.SetLineEndTokens(true);
    Tokens.SetKeepLineEnds(true);
    NextToken();
    bool ok = AsmBlock();
    // Line ends matter only inside the asm statement.
    Tokens.SetKeepLineEnds(false);
    SkipLineEnds();
    return ok;
}

void Translator::SkipLineEnds() {
    while (IsLineEnd()) NextToken();
}

bool Translator::AsmBlock() {
    if (Is("{")) {
        NextToken();
        SkipLineEnds();
        while (AsmLine()) {
        }
        if (!Is("}")) return false;
        NextToken();
        SkipLineEnds();
        Scanner.SetLineEndTokens(false);
        return true;
    }
    if (AsmLine()) {
        Scanner.SetLineEndTokens(false);
        return true;
    }
    return false;
}

bool Translator::AsmLine() {
    WriteCommentsBeforeCurrent();
    bool any = false;
    while (AsmToken()) any = true;
    if (!any) return false;
    Out.InsertOutputLine(1, "! ", PieceKind::Other);
    EmitLine(Channel::Deferred);
    return AsmLineEnd();
}

bool Translator::AsmLineEnd() {
    if (Is(";")) {
        NextToken();
        SkipLineEnds();
        return true;
    }
    if (IsLineEnd()) {
        SkipLineEnds();
        return true;
    }
    return false;
}

bool Translator::AsmToken() {
    if (IsLineEnd() || Is(";") || Is("}") || Tokens.AtEnd()) return false;
    EmitToken(PieceKind::Other);
    NextToken();
    return true;
}

}  // namespace c2bas
