// Braced blocks (local declarations, then statements) and inline assembler.
#include "Translator.h"

namespace c2bas {

// compound-statement = "{" declaration* statement* "}"
// The line pending in front of the block (a function head, an IF line) is written first.
bool Translator::CompoundStatement() {
    if (!Accept("{")) return false;
    EndsInJump = false;
    // A function declarator pending here heads the block: it is a definition.
    EmitDeclarationLine(Channel::Deferred, DeclarationLine::Definition);
    while (Declaration()) {
        AppendTypeClause();
        EmitDeclarationLine(Channel::Deferred);
    }
    while (Statement()) {
    }
    if (!Is("}")) return false;
    WriteCommentsBeforeCurrent();
    NextToken();
    return true;
}

// asm-statement = "asm" asm-block
// Line ends are tokens inside it, so that every assembler line becomes a line "! ...".
bool Translator::AsmStatement() {
    Source.SetLineEndTokens(true);
    Tokens.SetKeepLineEnds(true);
    NextToken();
    bool ok = AsmBlock();
    // Line ends matter only inside the asm statement.
    Tokens.SetKeepLineEnds(false);
    SkipLineEnds();
    return ok;
}

// line-end*
void Translator::SkipLineEnds() {
    while (IsLineEnd()) NextToken();
}

// asm-block = "{" asm-line* "}" | asm-line
bool Translator::AsmBlock() {
    if (Accept("{")) {
        SkipLineEnds();
        while (AsmLine()) {
        }
        if (!Expect("}")) return false;
        SkipLineEnds();
        Source.SetLineEndTokens(false);
        return true;
    }
    if (AsmLine()) {
        Source.SetLineEndTokens(false);
        return true;
    }
    return false;
}

// asm-line = asm-token+ asm-line-end
bool Translator::AsmLine() {
    WriteCommentsBeforeCurrent();
    bool any = false;
    while (AsmToken()) any = true;
    if (!any) return false;
    Out.InsertOutputLine(1, "! ", PieceKind::Other);
    EmitLine(Channel::Deferred);
    return AsmLineEnd();
}

// asm-line-end = (";" | line-end) line-end*
bool Translator::AsmLineEnd() {
    if (Accept(";")) {
        SkipLineEnds();
        return true;
    }
    if (IsLineEnd()) {
        SkipLineEnds();
        return true;
    }
    return false;
}

// asm-token = any token but a line end, ";" or "}", written as it stands
bool Translator::AsmToken() {
    if (IsLineEnd() || Is(";") || Is("}") || Tokens.AtEnd()) return false;
    EmitToken(PieceKind::Other);
    NextToken();
    return true;
}

}  // namespace c2bas
