// Cuts the cleaned source text into tokens, one per call or a run at a time, and tells
// the kind of each.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "lexer/Token.h"

namespace c2bas {

class Lexer final : public TokenSource {
public:
    explicit Lexer(std::string_view text) : Source(text) {}

    // The token's text stays valid as long as the lexer and its source text do; its
    // ExpandedFrom is 0, its Flags say whether blanks or a line end stood before it.
    bool Next(Token& token) override;
    // The same, inline (lexer/LexerScan.h).
    bool Scan(Token& token);

    // Why ScanRun stopped.
    enum class RunEnd : std::uint8_t {
        Full,    // the room is filled
        Chunk,   // after a token that ends a chunk (a line end, ";" or "{")
        Asm,     // after an "asm": line ends are to be tokens from here on
        Name,    // at a word that may be a macro name: scanned, not counted
        Record,  // at a token past `before`: scanned, not counted
        End,     // the text is exhausted
    };
    // Scans tokens of file `file` into room[0], room[1], ... up to `last`, with the
    // lexer's position in locals for the whole run (inline, lexer/LexerScan.h), until a
    // token stands past position `before`, is a word that `mayBeMacro` takes, is "asm" or
    // ends a chunk (RunEnd says which); `room` moves past the tokens counted.
    template <class MayBeMacro>
    RunEnd ScanRun(Token*& room, Token* last, std::uint32_t before, std::uint16_t file, MayBeMacro&& mayBeMacro);
    void SetLineEndTokens(bool on) override { LineEndTokens = on; }

    // Goes on reading at `position` (clamped to the end of the text), which is on line
    // `line`.
    void Seek(std::size_t position, std::uint32_t line) {
        SourcePos = position < Source.size() ? position : Source.size();
        Line = line;
    }
    // The line of the next character to read.
    std::uint32_t CurrentLine() const { return Line; }

private:
    std::string_view Source;
    std::size_t SourcePos = 0;  // index of the next character to read
    std::uint32_t Line = 1;     // the line it stands on
    bool LineEndTokens = false;
    // Texts of literal tokens that are not a piece of the source as they stand, made with
    // the first of them: a lexer is made for every directive's text, and an empty deque
    // already allocates.
    std::unique_ptr<std::deque<std::string>> Built;

    struct Literal {
        std::string_view Text;
        std::size_t End = 0;      // the index after it
        std::uint32_t Lines = 0;  // the line ends inside it
        bool Closed = false;
    };
    Literal ScanLiteral(char quote, std::size_t start);
    // What ScanOne found: no token (the end of the text), a token, or one that ends a
    // chunk (a line end, ";" or "{").
    enum class Scanned : std::uint8_t { Nothing, Token, ChunkEnd };
    Scanned ScanOne(const char* s, std::size_t n, std::size_t& next, std::uint32_t& line, bool lineEnds,
                    Token& token);
};

}  // namespace c2bas
