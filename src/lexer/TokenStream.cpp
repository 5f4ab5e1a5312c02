#include "lexer/TokenStream.h"

#include <cstdint>

namespace c2bas {

const std::string& TokenStream::TokenAt(int i) const {
    if (i < 1 || i > Count) return Empty;
    return Buffer[static_cast<std::size_t>(Base + i - 1)].Text;
}

void TokenStream::FillTokenBuffer() {
    int added = 0;
    for (;;) {
        std::size_t slot = static_cast<std::size_t>(Base + Count);
        if (slot >= Buffer.size()) Buffer.emplace_back();
        Token& t = Buffer[slot];
        if (!Source.ScanToken(t.Text, t.Position)) return;
        ++Count;
        ++added;
        const std::string& text = t.Text;
        if (text.size() == 3 && text == "asm") Source.AsmMode = true;
        if (Source.EndOfSource) return;
        if (text.size() == 1 && (text[0] == ';' || text[0] == '{' || text[0] == '\r')) return;
        if (added >= ChunkLimit) return;
    }
}

void TokenStream::Refill() {
    Base = 0;
    Count = 0;
    Cursor = 0;
    ++Generation;
    FillTokenBuffer();
}

void TokenStream::LoadLookahead() {
    for (;;) {
        if (Cursor >= 1 && Cursor <= Count) {
            const Token& t = Buffer[static_cast<std::size_t>(Base + Cursor - 1)];
            if (!KeepLineEnds && t.Text == LineEndToken) {
                if (Cursor >= Count) Refill();
                ++Cursor;
                continue;
            }
            LookaheadToken = t.Text;
            LookaheadPos = t.Position;
            LookaheadFrom = t.ExpandedFrom;
            LookaheadIsEnd = false;
        } else {
            LookaheadToken.clear();
            LookaheadPos = UINT32_MAX;
            LookaheadFrom = 0;
            LookaheadIsEnd = true;
        }
        return;
    }
}

void TokenStream::NextToken() {
    if (!LookaheadValid) {
        Refill();
        // The lookahead must be the real second token even when the first chunk holds one.
        while (Count < 2 && !Source.EndOfSource) FillTokenBuffer();
        LookaheadValid = true;
        Cursor = 1;
        LoadLookahead();
        CurrentToken = LookaheadToken;
        CurrentPos = LookaheadPos;
        CurrentFrom = LookaheadFrom;
        CurrentIsEnd = LookaheadIsEnd;
        if (Cursor >= Count) Refill();
        ++Cursor;
        LoadLookahead();
        return;
    }
    CurrentToken.swap(LookaheadToken);
    CurrentPos = LookaheadPos;
    CurrentFrom = LookaheadFrom;
    CurrentIsEnd = LookaheadIsEnd;
    if (Cursor >= Count) Refill();
    ++Cursor;
    LoadLookahead();
}

void TokenStream::DiscardConsumedTokens(int n) {
    if (n > Count) n = Count;
    if (n > 0) {
        Base += n;
        Count -= n;
        ++Generation;
    }
    Cursor = 1;
}

TokenStream::State TokenStream::SaveTokenState() const {
    return State{CurrentToken, LookaheadToken, Cursor,     Generation,  CurrentIsEnd,
                 LookaheadIsEnd, CurrentPos, LookaheadPos, CurrentFrom, LookaheadFrom};
}

void TokenStream::RestoreTokenState(const State& state) {
    if (state.Generation != Generation) return;
    CurrentToken = state.Current;
    LookaheadToken = state.Lookahead;
    Cursor = state.Cursor;
    CurrentIsEnd = state.CurrentIsEnd;
    LookaheadIsEnd = state.LookaheadIsEnd;
    CurrentPos = state.CurrentPos;
    LookaheadPos = state.LookaheadPos;
    CurrentFrom = state.CurrentFrom;
    LookaheadFrom = state.LookaheadFrom;
}

void TokenStream::ReplaceCurrent(const std::vector<std::string>& tokens, int from) {
    if (tokens.empty()) return;
    CurrentToken = tokens[0];
    CurrentFrom = from;
    CurrentIsEnd = false;
    if (tokens.size() == 1) return;
    if (Cursor < 1) Cursor = 1;
    if (Cursor > Count + 1) Cursor = Count + 1;
    std::size_t at = static_cast<std::size_t>(Base + Cursor - 1);
    std::size_t used = static_cast<std::size_t>(Base + Count);
    if (Buffer.size() > used) Buffer.resize(used);
    std::vector<Token> inserted;
    inserted.reserve(tokens.size() - 1);
    for (std::size_t i = 1; i < tokens.size(); ++i) inserted.push_back(Token{tokens[i], CurrentPos, from});
    Buffer.insert(Buffer.begin() + static_cast<std::ptrdiff_t>(at), inserted.begin(), inserted.end());
    Count += static_cast<int>(inserted.size());
    ++Generation;
    LoadLookahead();
}

bool TokenStream::MatchingCloseFollowedBy(const char* follower) const {
    int depth = 1;
    for (int i = Cursor; i >= 1 && i <= Count; ++i) {
        const std::string& t = TokenAt(i);
        if (t == "(") {
            ++depth;
        } else if (t == ")") {
            if (--depth == 0) return i + 1 <= Count && TokenAt(i + 1) == follower;
        }
    }
    return false;
}

void TokenStream::SetKeepLineEnds(bool keep) {
    KeepLineEnds = keep;
    if (!keep && LookaheadValid && !LookaheadIsEnd && LookaheadToken == LineEndToken) {
        if (Cursor >= Count) Refill();
        ++Cursor;
        LoadLookahead();
    }
}

}  // namespace c2bas
