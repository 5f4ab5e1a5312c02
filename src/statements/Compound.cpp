// Braced blocks (local declarations, then statements) and inline assembler.
#include "Translator.h"

namespace c2bas {

// compound-statement = "{" (declaration | statement)* "}"
// The line pending in front of the block (a function head, an IF line) is written first.
// A declaration is its DIM line where it stands, among the statements as C99 allows.
bool Translator::CompoundStatement() {
    if (!Accept("{")) return false;
    BlockScope scope(Names);
    EndsInJump = false;
    // A function declarator pending here heads the block: it is a definition.
    EmitDeclarationLine(Channel::Deferred, DeclarationLine::Definition);
    // The names declared in the block are known to its end.
    int declared = Symbols.OpenScope();
    for (;;) {
        if (MayStartDeclaration() && Declaration()) {
            AppendTypeClause();
            EmitDeclarationLine(Channel::Deferred);
        } else if (!Statement()) {
            break;
        }
    }
    Symbols.CloseScope(declared);
    if (!Is("}")) return false;
    WriteCommentsBeforeCurrent();
    NextToken();
    return true;
}

// A declaration may begin here: a word that begins no statement, followed by what may
// follow a declaration's first word (a word, a declarator's "*" or "(", a ";", a body's
// "{"). A name taken for a type elsewhere is still a variable in msg.id = 1. A case label
// is left to the statement, whose note of the case before it comes before the comments.
bool Translator::MayStartDeclaration() const {
    if (Tokens.CurrentKind() != TokenKind::Word) return false;
    std::string_view t = Cur();
    if (TextIs(t, "case") || TextIs(t, "default") || TextIs(t, "if") || TextIs(t, "while") || TextIs(t, "for") ||
        TextIs(t, "do") || TextIs(t, "switch") || TextIs(t, "return") || TextIs(t, "break") ||
        TextIs(t, "continue") || TextIs(t, "goto") || TextIs(t, "asm")) {
        return false;
    }
    std::string_view next = Look();
    return Tokens.LookaheadKind() == TokenKind::Word || TextIs(next, "*") || TextIs(next, "(") ||
           TextIs(next, ";") || TextIs(next, "{");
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
