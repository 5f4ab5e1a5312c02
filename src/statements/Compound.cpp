// Braced blocks (local declarations, then statements) and inline assembler.
#include "Translator.h"

#include <algorithm>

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
        if (MayStartDeclaration()) {
            if (KeepingGoing()) {
                BlockDeclaration d = KeptDeclaration();
                if (d == BlockDeclaration::Waits) break;
                if (d != BlockDeclaration::None) continue;
            } else if (Declaration()) {
                AppendTypeClause();
                EmitDeclarationLine(Channel::Deferred);
                continue;
            }
        }
        if (!Statement()) break;
    }
    Symbols.CloseScope(declared);
    if (PendingFailure || !Is("}")) return false;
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
    InAsmText = true;
    NextToken();
    bool ok = AsmBlock();
    InAsmText = false;
    // Line ends matter only inside the asm statement.
    Tokens.SetKeepLineEnds(false);
    SkipLineEnds();
    return ok;
}

// line-end*
void Translator::SkipLineEnds() {
    while (IsLineEnd()) NextToken();
}

// At a control character: assembler text takes it for a blank, anything else stops there
// (kept going, the construct being read fails there).
void Translator::PassControlCharacters() {
    while (InAsmText && Tokens.CurrentKind() == TokenKind::Control) Tokens.NextToken();
    if (Tokens.CurrentKind() != TokenKind::Control) return;
    if (!KeepingGoing()) throw ControlCharacter{};
    FailHere();
}

// asm-block = "{" asm-line* "}" | asm-line
// The assembler text ends before the "}" of a block, or at the end of its one line.
bool Translator::AsmBlock() {
    if (Accept("{")) {
        SkipLineEnds();
        while (AsmLine(false)) {
        }
        InAsmText = false;
        if (!Expect("}")) return false;
        SkipLineEnds();
        Source.SetLineEndTokens(false);
        return true;
    }
    if (AsmLine(true)) {
        Source.SetLineEndTokens(false);
        return true;
    }
    return false;
}

// asm-line = asm-token+ asm-line-end
// The line end of the last line is no longer assembler text.
bool Translator::AsmLine(bool last) {
    WriteCommentsBeforeCurrent();
    bool any = false;
    while (AsmToken()) any = true;
    if (!any) return false;
    Out.InsertOutputLine(1, "! ", PieceKind::Other);
    EmitLine(Channel::Deferred);
    if (last) InAsmText = false;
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

// asm-token = any token but a line end, ";" or "}", written as it stands; control
// characters in it (a literal may run over line ends) become blanks
bool Translator::AsmToken() {
    if (IsLineEnd() || Is(";") || Is("}") || Tokens.AtEnd()) return false;
    auto control = [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; };
    std::string_view text = Cur();
    if (std::any_of(text.begin(), text.end(), control)) {
        std::string blanked(text);
        std::replace_if(blanked.begin(), blanked.end(), control, ' ');
        Emit(blanked, PieceKind::Other);
    } else {
        EmitToken(PieceKind::Other);
    }
    NextToken();
    return true;
}

}  // namespace c2bas
