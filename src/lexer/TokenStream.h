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
        // Inline while the chunk holds the next lookahead, which is no line end, and no
        // consumed tokens are tracked: most tokens then cost no call.
        if (LookaheadValid && !Tracking && Cursor < Count) {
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
    int CurrentExpandedFrom() const { return static_cast<int>(CurrentTok.ExpandedFrom); }
    Punctuator CurrentPunctuator() const { return CurrentTok.Punct; }
    Punctuator LookaheadPunctuator() const { return LookaheadTok.Punct; }

    // Element i (1-based) of the current chunk; empty beyond the chunk.
    std::string_view TokenAt(int i) const;

    // Puts `tokens` (their texts must live for the whole run), the expansion of typedef
    // `from`, in front of the current token: the first becomes current, the others and
    // then the former current token follow. They take the current token's position and
    // are marked Token::Inserted; the former current token is marked as expanded from
    // `from` too.
    void InsertBeforeCurrent(const std::vector<Token>& tokens, int from);

    // While false, line-end tokens are skipped (they only matter inside asm blocks).
    void SetKeepLineEnds(bool keep);

    // ---- what has been consumed, for going on after a construct that failed; kept only
    // while tracking is on (it costs time on every token)
    void TrackConsumed(bool on) { Tracking = on; }
    // How the tokens consumed so far nest: the braces open, and the parentheses and
    // brackets open inside the innermost of them (a brace that closes ends those that
    // are still open inside it; a closer with nothing to close is passed over). Tokens
    // inserted in place of a typedef name do not count.
    struct Nesting {
        int Braces = 0;
        int Parens = 0;
    };
    Nesting Consumed() const { return Depth; }
    // The innermost open brace opens statements (a function body, a block, an asm
    // block): it followed ")", ";", ":", a brace, else, do or asm, or nothing. A brace
    // after anything else opens a structure or enumeration body or an initializer.
    bool InnermostBraceOpensStatements() const { return !Braces.empty() && Braces.back().Statements; }
    // How many tokens have been consumed, and how many of them come from the main file
    // (inserted ones not counted); the position of the last of those.
    std::uint64_t ConsumedCount() const { return ConsumedTokens; }
    std::uint64_t MainConsumedCount() const { return ConsumedMain; }
    std::uint32_t LastMainPosition() const { return LastMain; }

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

    // The nesting of the consumed tokens; per open brace, whether it opens statements and
    // the parentheses open outside it.
    struct OpenBrace {
        bool Statements = false;
        int OuterParens = 0;
    };
    Nesting Depth;
    std::vector<OpenBrace> Braces;
    bool Tracking = false;
    bool AfterStatementEnd = true;  // the token consumed last may stand before a block
    std::uint64_t ConsumedTokens = 0;
    std::uint64_t ConsumedMain = 0;
    std::uint32_t LastMain = 0;
    void Consume(const Token& t);

    const Token& Element(int i) const { return Buffer[static_cast<std::size_t>(Base + i - 1)]; }
    void NextTokenSlowly();
    void FillTokenBuffer();
    void Refill();
    void Advance();
    void LoadLookahead();
};

}  // namespace c2bas
