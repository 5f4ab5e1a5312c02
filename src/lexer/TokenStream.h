// Serves the tokens to the parser in statement-sized chunks with one token of lookahead.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lexer/Lexer.h"

namespace c2bas {

// A token: its text is a view into text that lives for the whole run (the cleaned
// source, the lexer's built literals, a typedef's recorded tokens).
struct Token {
    std::string_view Text;
    std::uint32_t Position = 0;  // offset of the token in the cleaned text
    int ExpandedFrom = 0;        // the typedef whose expansion put the token here, or 0
    bool End = false;            // the end-of-input token
};

// The line-end token handed out inside asm blocks.
inline constexpr const char* LineEndToken = "\r";

class TokenStream {
public:
    explicit TokenStream(Lexer& lexer) : Source(lexer) {}
    TokenStream(const TokenStream&) = delete;
    TokenStream& operator=(const TokenStream&) = delete;

    static constexpr int ChunkLimit = 1000;

    // The token being parsed and the one after it.
    std::string_view CurrentToken() const { return Current.Text; }
    std::string_view LookaheadToken() const { return Lookahead.Text; }
    // Gives the current token another text (which must live for the whole run).
    void SetCurrentText(std::string_view text) { Current.Text = text; }

    void NextToken();

    // True when CurrentToken is the end-of-input token, not merely an empty string.
    bool AtEnd() const { return Current.End; }
    std::uint32_t CurrentPosition() const { return Current.Position; }
    int CurrentExpandedFrom() const { return Current.ExpandedFrom; }

    // Element i (1-based) of the current chunk; empty beyond the chunk.
    std::string_view TokenAt(int i) const;
    int TokenCount() const { return Count; }
    int TokenCursor() const { return Cursor; }

    // Drops the first n tokens of the chunk; the lookahead then stands at index 1.
    void DiscardConsumedTokens(int n);

    // Replaces CurrentToken by `tokens` (at least one; their texts must live for the
    // whole run), the expansion of typedef `from`: the first becomes current, the rest
    // are read before the former lookahead.
    void ReplaceCurrent(const std::vector<std::string_view>& tokens, int from);

    // Takes the array suffixes ("[" ... "]", one or more) that follow the current token
    // out of the stream, when they stand whole in the chunk; otherwise takes nothing.
    std::vector<std::string_view> TakeArraySuffixes();

    // True when the ")" matching an already consumed "(" (CurrentToken is that "(")
    // is directly followed by `follower` within the chunk.
    bool MatchingCloseFollowedBy(const char* follower) const;

    // While false, line-end tokens are skipped (they only matter inside asm blocks).
    void SetKeepLineEnds(bool keep);

private:
    Lexer& Source;
    std::vector<Token> Buffer;  // chunk elements live at Buffer[Base .. Base + Count)
    int Base = 0;
    int Count = 0;
    int Cursor = 0;             // the element that is the lookahead
    bool LookaheadValid = false;
    bool KeepLineEnds = false;
    static constexpr Token EndToken{std::string_view(), UINT32_MAX, 0, true};
    Token Current = EndToken;
    Token Lookahead = EndToken;

    const Token& Element(int i) const { return Buffer[static_cast<std::size_t>(Base + i - 1)]; }
    void FillTokenBuffer();
    void Refill();
    void Advance();
    void LoadLookahead();
};

}  // namespace c2bas
