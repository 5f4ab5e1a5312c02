// Serves the tokens to the parser in statement-sized chunks with one token of lookahead.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "lexer/Token.h"

namespace c2bas {

class TokenStream {
public:
    explicit TokenStream(TokenSource& source) : Source(source) {}
    TokenStream(const TokenStream&) = delete;
    TokenStream& operator=(const TokenStream&) = delete;

    static constexpr int ChunkLimit = 1000;

    // The token being parsed and the one after it.
    std::string_view CurrentToken() const { return CurrentTok.Text; }
    std::string_view LookaheadToken() const { return LookaheadTok.Text; }
    TokenKind CurrentKind() const { return CurrentTok.Kind; }
    TokenKind LookaheadKind() const { return LookaheadTok.Kind; }
    const Token& Current() const { return CurrentTok; }
    const Token& Lookahead() const { return LookaheadTok; }
    // The token `n` places after the current one (1 is the lookahead), when it stands in
    // the chunk; the end-of-input token when it does not.
    const Token& Peek(int n) const;

    void NextToken() {
        // Inline while the chunk holds the next lookahead, which is no line end: most tokens
        // then cost no call (3 % of the instructions).
        if (LookaheadValid && Cursor < Count) {
            const Token& next = Buffer[static_cast<std::size_t>(Base + Cursor)];
            if (next.Kind != TokenKind::LineEnd) {
                CurrentTok = LookaheadTok;
                ++Cursor;
                LookaheadTok = next;
                return;
            }
        }
        NextTokenSlowly();
    }

    // True when CurrentToken is the end-of-input token.
    bool AtEnd() const { return CurrentTok.Kind == TokenKind::End; }
    std::uint32_t CurrentPosition() const { return CurrentTok.Position; }
    int CurrentExpandedFrom() const { return CurrentTok.ExpandedFrom; }

    // Element i (1-based) of the current chunk; empty beyond the chunk.
    std::string_view TokenAt(int i) const;

    // Replaces the current token by `tokens` (at least one; their texts must live for the
    // whole run), the expansion of typedef `from`: the first becomes current, the rest
    // are read before the former lookahead. They take the current token's position.
    void ReplaceCurrent(const std::vector<Token>& tokens, int from);

    // While false, line-end tokens are skipped (they only matter inside asm blocks).
    void SetKeepLineEnds(bool keep);

private:
    TokenSource& Source;
    std::vector<Token> Buffer;  // chunk elements live at Buffer[Base .. Base + Count)
    int Base = 0;
    int Count = 0;
    int Cursor = 0;             // the element that is the lookahead
    bool LookaheadValid = false;
    bool KeepLineEnds = false;
    bool SourceEnded = false;   // the source has reported its end
    static constexpr Token EndToken{.Text = std::string_view(), .Position = UINT32_MAX, .Kind = TokenKind::End};
    Token CurrentTok = EndToken;
    Token LookaheadTok = EndToken;

    const Token& Element(int i) const { return Buffer[static_cast<std::size_t>(Base + i - 1)]; }
    void NextTokenSlowly();
    void FillTokenBuffer();
    void Refill();
    void Advance();
    void LoadLookahead();
};

}  // namespace c2bas
