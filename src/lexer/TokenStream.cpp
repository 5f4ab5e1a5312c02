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

void TokenStream::Consume(const Token& t) {
    if (t.Kind == TokenKind::End || t.Kind == TokenKind::LineEnd) return;
    ++ConsumedTokens;
    if ((t.Flags & Token::Inserted) != 0) return;
    if (t.File == 0) {
        ++ConsumedMain;
        LastMain = t.Position;
    }
    bool opener = false;
    if (t.Kind == TokenKind::Punctuator) {
        switch (t.Punct) {
            case Punctuator::LeftBrace:
                Braces.push_back(OpenBrace{AfterStatementEnd, Depth.Parens});
                ++Depth.Braces;
                Depth.Parens = 0;
                opener = true;
                break;
            case Punctuator::RightBrace:
                if (!Braces.empty()) {
                    Depth.Parens = Braces.back().OuterParens;
                    Braces.pop_back();
                    --Depth.Braces;
                }
                opener = true;
                break;
            case Punctuator::LeftParen:
            case Punctuator::LeftBracket:
                ++Depth.Parens;
                break;
            case Punctuator::RightParen:
            case Punctuator::RightBracket:
                if (Depth.Parens > 0) --Depth.Parens;
                opener = t.Punct == Punctuator::RightParen;
                break;
            case Punctuator::Semicolon:
            case Punctuator::Colon:
                opener = true;
                break;
            default:
                break;
        }
    } else if (t.Kind == TokenKind::Word) {
        opener = t.Text == "else" || t.Text == "do" || t.Text == "asm";
    }
    AfterStatementEnd = opener;
}

void TokenStream::NextTokenSlowly() {
    if (Tracking && LookaheadValid) Consume(CurrentTok);
    if (!LookaheadValid) {
        LookaheadValid = true;
        Refill();
        // The lookahead must be the real second token even when the first chunk holds one.
        while (Count < 2 && !SourceEnded) FillTokenBuffer();
        Cursor = 1;
        LoadLookahead();
    }
    CurrentTok = LookaheadTok;
    Advance();
    LoadLookahead();
}

void TokenStream::InsertBeforeCurrent(const std::vector<Token>& tokens, int from) {
    if (tokens.empty()) return;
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
}

void TokenStream::SetKeepLineEnds(bool keep) {
    KeepLineEnds = keep;
    if (!keep && LookaheadValid && LookaheadTok.Kind == TokenKind::LineEnd) {
        Advance();
        LoadLookahead();
    }
}

}  // namespace c2bas
