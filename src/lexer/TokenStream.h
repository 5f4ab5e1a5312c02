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
        // Inline while the chunk holds the next lookahead, which is no line end: most
        // tokens then cost no call. What they add to the consumed tokens is counted when
        // asked for (see CatchUp).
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
    // while tracking is on
    void TrackConsumed(bool on) { Tracking = on; }
    // How the tokens consumed so far nest: the braces open, and the parentheses and
    // brackets open inside the innermost of them (a brace that closes ends those that
    // are still open inside it; a closer with nothing to close is passed over). Tokens
    // inserted in place of a typedef name do not count.
    struct Nesting {
        int Braces = 0;
        int Parens = 0;
    };
    Nesting Consumed() {
        CatchUp();
        return Depth;
    }
    // The innermost open brace opens statements (a function body, a block, an asm
    // block): it followed ")", ";", ":", a brace, else, do or asm, or nothing. A brace
    // after anything else opens a structure or enumeration body or an initializer.
    bool InnermostBraceOpensStatements() {
        CatchUp();
        return !Braces.empty() && Braces.back().Statements;
    }
    // How many tokens have been consumed (inserted ones too); a mark that changes exactly
    // when a token of the main file (no inserted one) is consumed, and the position of the
    // last of those.
    std::uint64_t ConsumedCount() const {
        // Asked for before and after most constructs: counted without catching up. The
        // tokens consumed since are no line ends, but for a carried-over first one: a
        // line end ends its chunk.
        if (!Tracking) return ConsumedTokens;
        int current = CurrentIndex();
        int lineEnds = CaughtUp == 0 && current > 0 && Base == 1 &&
                               (Buffer[0].Kind == TokenKind::LineEnd || Buffer[0].Kind == TokenKind::End)
                           ? 1
                           : 0;
        return ConsumedTokens + static_cast<std::uint64_t>(current - CaughtUp - lineEnds);
    }
    std::uint64_t MainConsumedMark() {
        CatchUp();
        return MainMark;
    }
    std::uint32_t LastMainPosition() {
        CatchUp();
        return LastMain;
    }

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
    // The last consumed token that counts for the nesting (a brace after it may open
    // statements), when there is one.
    Token LastNesting = EndToken;
    std::uint64_t ConsumedTokens = 0;
    std::uint64_t MainMark = 0;  // the count of consumed tokens at the last of the main file
    std::uint32_t LastMain = 0;
    void Consume(const Token* first, const Token* end);
    // The inline steps of NextToken count nothing (counting each token there, and taking
    // the slow step for it, cost 3.4 % of a kept-going run on a 10 MB source): the
    // tokens consumed and not yet counted are
    // Buffer[CaughtUp .. CurrentIndex()), counted when asked for or before a refill,
    // which carries the current token over to Buffer[0] (the chunk then begins at 1).
    int CaughtUp = 0;
    int CurrentSlot = 0;    // where the current token stood after the last other step
    int CurrentCursor = 0;  // and the cursor then: inline steps move it on
    int CurrentIndex() const { return Cursor == CurrentCursor ? CurrentSlot : Base + Cursor - 2; }
    void CatchUp() {
        if (Tracking && CurrentIndex() != CaughtUp) CatchUpSlowly();
    }
    void CatchUpSlowly();

    const Token& Element(int i) const { return Buffer[static_cast<std::size_t>(Base + i - 1)]; }
    void NextTokenSlowly();
    void FillTokenBuffer();
    void Refill();
    void Advance();
    void LoadLookahead();
};

}  // namespace c2bas
