#include "lexer/TokenStream.h"

#include <algorithm>
#include <cstdint>

namespace c2bas {

std::string_view TokenStream::TokenAt(int i) const {
    if (i < 1 || i > Count) return {};
    return Buffer[static_cast<std::size_t>(Base + i - 1)].Text;
}

const Token& TokenStream::Peek(int n) const {
    if (n <= 1) return n == 1 ? LookaheadTok : CurrentTok;
    for (int i = Cursor + 1; i >= 1 && i <= Count; ++i) {
        const Token& t = Element(i);
        if (!KeepLineEnds && t.Kind == TokenKind::LineEnd) continue;
        if (--n == 1) return t;
    }
    return EndToken;
}

int TokenSource::ReadChunk(std::vector<Token>& buffer, std::size_t at, int limit, bool& ended) {
    int added = 0;
    while (added < limit) {
        std::size_t slot = at + static_cast<std::size_t>(added);
        if (slot >= buffer.size()) buffer.emplace_back();
        Token& t = buffer[slot];
        if (!Next(t)) {
            ended = true;
            break;
        }
        ++added;
        if (EndsChunk(t)) break;
    }
    return added;
}

void TokenStream::FillTokenBuffer() {
    // ReadChunk only ever sets the flag.
    Count += Source.ReadChunk(Buffer, static_cast<std::size_t>(Base + Count), ChunkLimit, SourceEnded);
}

void TokenStream::Refill() {
    Base = 0;
    if (Tracking && LookaheadValid) {
        // The current token stays, uncounted, in front of the chunk.
        Consume(Buffer.data() + CaughtUp, Buffer.data() + CurrentSlot);
        if (Buffer.empty()) Buffer.emplace_back();
        Buffer[0] = CurrentTok;
        Base = 1;
        CaughtUp = 0;
        CurrentSlot = 0;
    }
    Count = 0;
    Cursor = 0;
    FillTokenBuffer();
}

// Moves the cursor to the next element, refilling the chunk when it is used up.
void TokenStream::Advance() {
    if (Cursor >= Count) Refill();
    ++Cursor;
}

void TokenStream::LoadLookahead() {
    for (;;) {
        if (Cursor < 1 || Cursor > Count) {
            LookaheadTok = EndToken;
            return;
        }
        const Token& t = Element(Cursor);
        if (!KeepLineEnds && t.Kind == TokenKind::LineEnd) {
            Advance();
            continue;
        }
        LookaheadTok = t;
        return;
    }
}

namespace {

// A brace after the token opens statements (after none: at the start of the input).
bool OpensStatementsAfter(const Token& t) {
    if (t.Kind == TokenKind::End) return true;
    if (t.Kind == TokenKind::Punctuator) {
        switch (t.Punct) {
            case Punctuator::LeftBrace:
            case Punctuator::RightBrace:
            case Punctuator::RightParen:
            case Punctuator::Semicolon:
            case Punctuator::Colon:
                return true;
            default:
                return false;
        }
    }
    return t.Kind == TokenKind::Word && (t.Text == "else" || t.Text == "do" || t.Text == "asm");
}

// Inserted tokens, line ends and the end token count for neither the nesting nor the
// main file.
bool CountsForNesting(const Token& t) {
    return (t.Flags & Token::Inserted) == 0 && t.Kind != TokenKind::LineEnd && t.Kind != TokenKind::End;
}

}  // namespace

// Counts the tokens [first, end) as consumed. The loop looks only at the punctuators; the
// last token of the main file, and the token before a brace that tells whether it opens
// statements, are looked for backwards, so that an ordinary token costs its kind's test.
// A line end ends its chunk, so only the first token of a span, carried over from the
// chunk before, can be one (or the end token).
void TokenStream::Consume(const Token* first, const Token* end) {
    if (first == end) return;
    // The last token before `t` in this span that counts for the nesting, or LastNesting.
    auto before = [&](const Token* t) -> const Token& {
        while (t != first) {
            --t;
            if (CountsForNesting(*t)) return *t;
        }
        return LastNesting;
    };
    for (const Token* t = first; t != end; ++t) {
        if (t->Kind != TokenKind::Punctuator || (t->Flags & Token::Inserted) != 0) continue;
        switch (t->Punct) {
            case Punctuator::LeftBrace:
                Braces.push_back(OpenBrace{OpensStatementsAfter(before(t)), Depth.Parens});
                ++Depth.Braces;
                Depth.Parens = 0;
                break;
            case Punctuator::RightBrace:
                if (!Braces.empty()) {
                    Depth.Parens = Braces.back().OuterParens;
                    Braces.pop_back();
                    --Depth.Braces;
                }
                break;
            case Punctuator::LeftParen:
            case Punctuator::LeftBracket:
                ++Depth.Parens;
                break;
            case Punctuator::RightParen:
            case Punctuator::RightBracket:
                if (Depth.Parens > 0) --Depth.Parens;
                break;
            default:
                break;
        }
    }
    bool skipFirst = first->Kind == TokenKind::LineEnd || first->Kind == TokenKind::End;
    std::uint64_t counted = ConsumedTokens;
    ConsumedTokens += static_cast<std::uint64_t>(end - first) - (skipFirst ? 1 : 0);
    // The last of them that counts for the nesting, and the last of the main file.
    for (const Token* t = end; t != first;) {
        if (!CountsForNesting(*--t)) continue;
        LastNesting = *t;
        break;
    }
    for (const Token* t = end; t != first;) {
        --t;
        if (t->File != 0 || !CountsForNesting(*t)) continue;
        LastMain = t->Position;
        MainMark = counted + static_cast<std::uint64_t>(t - first) + (skipFirst ? 0 : 1);
        break;
    }
}

void TokenStream::CatchUpSlowly() {
    int current = CurrentIndex();
    Consume(Buffer.data() + CaughtUp, Buffer.data() + current);
    CaughtUp = current;
}

void TokenStream::NextTokenSlowly() {
    if (!LookaheadValid) {
        Refill();
        LookaheadValid = true;
        // The lookahead must be the real second token even when the first chunk holds one.
        while (Count < 2 && !SourceEnded) FillTokenBuffer();
        Cursor = 1;
        LoadLookahead();
    }
    CurrentTok = LookaheadTok;
    CurrentSlot = Base + Cursor - 1;
    Advance();
    LoadLookahead();
    CurrentCursor = Cursor;
}

void TokenStream::InsertBeforeCurrent(const std::vector<Token>& tokens, int from) {
    if (tokens.empty()) return;
    CurrentSlot = CurrentIndex();
    // They stand where the current token stood, in its file and on its line.
    auto placed = [this, from](const Token& t, std::uint8_t flags) {
        Token r = CurrentTok;
        r.Text = t.Text;
        r.Kind = t.Kind;
        r.Punct = t.Punct;
        r.Flags = flags;
        r.ExpandedFrom = static_cast<std::uint32_t>(std::min(from, Token::MaxExpandedFrom));
        return r;
    };
    Token former = placed(CurrentTok, 0);
    CurrentTok = placed(tokens[0], Token::Inserted);
    // The former current token's place holds the current one, to be counted with the rest.
    if (Tracking && LookaheadValid) Buffer[static_cast<std::size_t>(CurrentSlot)] = CurrentTok;
    if (Cursor < 1) Cursor = 1;
    if (Cursor > Count + 1) Cursor = Count + 1;
    std::size_t at = static_cast<std::size_t>(Base + Cursor - 1);
    std::size_t used = static_cast<std::size_t>(Base + Count);
    if (Buffer.size() > used) Buffer.resize(used);
    // The others and then the former current token go in front of the lookahead.
    Buffer.insert(Buffer.begin() + static_cast<std::ptrdiff_t>(at), tokens.size(), former);
    for (std::size_t i = 1; i < tokens.size(); ++i) Buffer[at + i - 1] = placed(tokens[i], Token::Inserted);
    Count += static_cast<int>(tokens.size());
    LoadLookahead();
    CurrentCursor = Cursor;
}

void TokenStream::SetKeepLineEnds(bool keep) {
    KeepLineEnds = keep;
    if (!keep && LookaheadValid && LookaheadTok.Kind == TokenKind::LineEnd) {
        CurrentSlot = CurrentIndex();
        Advance();
        LoadLookahead();
        CurrentCursor = Cursor;
    }
}

}  // namespace c2bas
