#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexer/Lexer.h"
#include "lexer/TokenStream.h"

namespace {

using Tokens = std::vector<std::string>;

// A lexer and its token stream over one source text.
struct Stream {
    explicit Stream(const std::string& source) : Text(source), Lex(Text), Ts(Lex) {}
    std::string Text;
    c2bas::Lexer Lex;
    c2bas::TokenStream Ts;
};

// The tokens the parser sees as CurrentToken, up to the end of input. Checks on the way
// that the lookahead is always the token that becomes current next.
Tokens CurrentTokens(const std::string& source) {
    Stream s(source);
    s.Ts.NextToken();
    Tokens seen;
    std::string expectedNext;
    bool first = true;
    for (int guard = 0; guard < 100000 && !s.Ts.AtEnd(); ++guard) {
        if (!first) EXPECT_EQ(s.Ts.CurrentToken(), expectedNext) << "lookahead was not the next token";
        first = false;
        seen.emplace_back(s.Ts.CurrentToken());
        expectedNext = s.Ts.LookaheadToken();
        s.Ts.NextToken();
    }
    EXPECT_TRUE(s.Ts.AtEnd());
    EXPECT_EQ(expectedNext, "") << "the last lookahead must be the end of input";
    return seen;
}

// The tokens of the current chunk (no token of a chunk is empty).
Tokens Chunk(const c2bas::TokenStream& ts) {
    Tokens chunk;
    for (int i = 1; !ts.TokenAt(i).empty(); ++i) chunk.emplace_back(ts.TokenAt(i));
    return chunk;
}

TEST(TokenStream, FirstNextTokenLoadsCurrentAndLookahead) {
    Stream s("int a; int b;");
    s.Ts.NextToken();
    EXPECT_EQ(s.Ts.CurrentToken(), "int");
    EXPECT_EQ(s.Ts.LookaheadToken(), "a");
    EXPECT_EQ(Chunk(s.Ts), (Tokens{"int", "a", ";"}));

    s.Ts.NextToken();  // a, ;
    s.Ts.NextToken();  // ;, int  (the lookahead comes from the refilled chunk)
    EXPECT_EQ(s.Ts.CurrentToken(), ";");
    EXPECT_EQ(s.Ts.LookaheadToken(), "int");
    EXPECT_EQ(Chunk(s.Ts), (Tokens{"int", "b", ";"}));
}

TEST(TokenStream, ChunksEndAtSemicolonAndBraceOnly) {
    struct Case {
        std::string Source;
        Tokens FirstChunk;
    } cases[] = {
        {"void f() { x; }", {"void", "f", "(", ")", "{"}},
        {"x = 1; y = 2;", {"x", "=", "1", ";"}},
        {"} } x ; y ;", {"}", "}", "x", ";"}},
        {"a b c", {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("source: " + c.Source);
        Stream s(c.Source);
        s.Ts.NextToken();
        EXPECT_EQ(Chunk(s.Ts), c.FirstChunk);
    }
}

TEST(TokenStream, ChunkEndsAfterAThousandTokensWithoutLosingAny) {
    std::string source;
    for (int i = 1; i <= 1500; ++i) source += "t" + std::to_string(i) + " ";
    source += ";";
    Stream s(source);
    s.Ts.NextToken();
    EXPECT_EQ(Chunk(s.Ts).size(), 1000u);
    EXPECT_EQ(s.Ts.TokenAt(1000), "t1000");
    EXPECT_EQ(s.Ts.TokenAt(1001), "");  // beyond the chunk reads as empty
    EXPECT_EQ(s.Ts.TokenAt(0), "");

    for (int i = 0; i < 999; ++i) s.Ts.NextToken();
    EXPECT_EQ(s.Ts.CurrentToken(), "t1000");
    EXPECT_EQ(s.Ts.LookaheadToken(), "t1001");
    EXPECT_EQ(s.Ts.TokenAt(1), "t1001");
    EXPECT_EQ(Chunk(s.Ts).size(), 501u);

    Tokens all = CurrentTokens(source);
    ASSERT_EQ(all.size(), 1501u);
    EXPECT_EQ(all[999], "t1000");
    EXPECT_EQ(all[1000], "t1001");
    EXPECT_EQ(all.back(), ";");
}

TEST(TokenStream, EveryTokenIsHandedOverInOrder) {
    struct Case {
        std::string Source;
        Tokens Expected;
    } cases[] = {
        {"int a; int b;", {"int", "a", ";", "int", "b", ";"}},
        // A first chunk of a single token still has the real next token as lookahead.
        {";x;", {";", "x", ";"}},
        {"{ int a; }", {"{", "int", "a", ";", "}"}},
        {"x; ; y;", {"x", ";", ";", "y", ";"}},
        {";", {";"}},
        {"{", {"{"}},
        {"x", {"x"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("source: " + c.Source);
        EXPECT_EQ(CurrentTokens(c.Source), c.Expected);
    }
}

TEST(TokenStream, SourceStartingWithSemicolonHasRealLookahead) {
    Stream s(";int x;");
    s.Ts.NextToken();
    EXPECT_EQ(s.Ts.CurrentToken(), ";");
    EXPECT_EQ(s.Ts.LookaheadToken(), "int");
    EXPECT_FALSE(s.Ts.AtEnd());
}

TEST(TokenStream, EndOfInputStaysEmpty) {
    Stream s("x");
    s.Ts.NextToken();
    EXPECT_EQ(s.Ts.CurrentToken(), "x");
    EXPECT_EQ(s.Ts.LookaheadToken(), "");
    EXPECT_FALSE(s.Ts.AtEnd());
    for (int i = 0; i < 5; ++i) {
        s.Ts.NextToken();
        EXPECT_EQ(s.Ts.CurrentToken(), "");
        EXPECT_EQ(s.Ts.LookaheadToken(), "");
        EXPECT_TRUE(s.Ts.AtEnd());
    }

    Stream empty("");
    empty.Ts.NextToken();
    EXPECT_EQ(empty.Ts.CurrentToken(), "");
    EXPECT_EQ(empty.Ts.LookaheadToken(), "");
    EXPECT_TRUE(empty.Ts.AtEnd());
}

TEST(TokenStream, KindsTravelWithTheirTokens) {
    // Across a chunk end, and for the end-of-input token.
    Stream s("x; 'c' 1");
    s.Ts.NextToken();
    EXPECT_EQ(s.Ts.CurrentKind(), c2bas::TokenKind::Word);
    EXPECT_EQ(s.Ts.LookaheadKind(), c2bas::TokenKind::Punctuator);
    s.Ts.NextToken();
    EXPECT_EQ(s.Ts.LookaheadKind(), c2bas::TokenKind::CharacterConstant);
    s.Ts.NextToken();
    EXPECT_EQ(s.Ts.CurrentKind(), c2bas::TokenKind::CharacterConstant);
    EXPECT_EQ(s.Ts.LookaheadKind(), c2bas::TokenKind::Number);
    s.Ts.NextToken();
    EXPECT_EQ(s.Ts.LookaheadKind(), c2bas::TokenKind::End);
    s.Ts.NextToken();
    EXPECT_EQ(s.Ts.CurrentKind(), c2bas::TokenKind::End);
    EXPECT_TRUE(s.Ts.AtEnd());
}

TEST(TokenStream, EmptyLiteralIsNoEndOfInput) {
    // The empty literal is the two-character token "", never the end-of-input token.
    EXPECT_EQ(CurrentTokens("s = \"\";"), (Tokens{"s", "=", "\"\"", ";"}));
}

TEST(TokenStream, AsmLineEndsEndChunksWhenKept) {
    Stream s("asm mov ax,1\r\nnop\r\n");
    s.Ts.SetKeepLineEnds(true);
    s.Ts.NextToken();
    // The lexer makes line-end tokens from the token asm on.
    EXPECT_EQ(Chunk(s.Ts), (Tokens{"asm", "mov", "ax", ",", "1", "\r"}));
    Tokens seen;
    for (int guard = 0; guard < 50 && !s.Ts.AtEnd(); ++guard) {
        seen.emplace_back(s.Ts.CurrentToken());
        s.Ts.NextToken();
    }
    EXPECT_EQ(seen, (Tokens{"asm", "mov", "ax", ",", "1", "\r", "nop", "\r"}));
}

TEST(TokenStream, LineEndsDoNotReachTheParserOtherwise) {
    // After an asm statement the lexer may still be in asm mode; its line ends are skipped.
    EXPECT_EQ(CurrentTokens("asm nop\r\n}\r\nint x;\r\n"), (Tokens{"asm", "nop", "}", "int", "x", ";"}));
}

// The tokens Peek(0), Peek(1), ... until the first empty one.
Tokens Peeks(const c2bas::TokenStream& ts) {
    Tokens seen;
    for (int n = 0; n < 100 && !ts.Peek(n).Text.empty(); ++n) seen.emplace_back(ts.Peek(n).Text);
    return seen;
}

TEST(TokenStream, PeekLooksAheadWithinTheChunk) {
    Stream s("a b ( * c ) ( d ) ; e");
    s.Ts.NextToken();
    EXPECT_EQ(Peeks(s.Ts), (Tokens{"a", "b", "(", "*", "c", ")", "(", "d", ")", ";"}));
    EXPECT_EQ(s.Ts.Peek(10).Kind, c2bas::TokenKind::End);  // "e" is in the next chunk
    EXPECT_EQ(s.Ts.Peek(1).Text, s.Ts.LookaheadToken());
    for (int i = 0; i < 3; ++i) s.Ts.NextToken();
    EXPECT_EQ(Peeks(s.Ts), (Tokens{"*", "c", ")", "(", "d", ")", ";"}));
    // Up to a "{", which ends a chunk, and on from there once it is current.
    Stream t("x y { z ;");
    t.Ts.NextToken();
    EXPECT_EQ(Peeks(t.Ts), (Tokens{"x", "y", "{"}));
    t.Ts.NextToken();
    t.Ts.NextToken();
    EXPECT_EQ(Peeks(t.Ts), (Tokens{"{", "z", ";"}));
}

TEST(TokenStream, PeekSeesTheTokensPutInFrontOfTheCurrentOne) {
    Stream s("n x ;");
    s.Ts.NextToken();
    s.Ts.NextToken();
    ASSERT_EQ(s.Ts.CurrentToken(), "x");
    std::vector<c2bas::Token> inserted = {
        {.Text = "(", .Kind = c2bas::TokenKind::Punctuator, .Punct = c2bas::Punctuator::LeftParen},
        {.Text = "*", .Kind = c2bas::TokenKind::Punctuator, .Punct = c2bas::Punctuator::Star}};
    s.Ts.InsertBeforeCurrent(inserted, 1);
    EXPECT_EQ(Peeks(s.Ts), (Tokens{"(", "*", "x", ";"}));
    // They keep the punctuator the lexer named.
    EXPECT_EQ(s.Ts.CurrentPunctuator(), c2bas::Punctuator::LeftParen);
    EXPECT_EQ(s.Ts.LookaheadPunctuator(), c2bas::Punctuator::Star);
    EXPECT_EQ(s.Ts.Peek(2).Punct, c2bas::Punctuator::None);
    // The inserted tokens are marked; the former current token is not, and is expanded
    // from the typedef like them.
    EXPECT_NE(s.Ts.Current().Flags & c2bas::Token::Inserted, 0);
    EXPECT_EQ(s.Ts.Peek(2).Text, "x");
    EXPECT_EQ(s.Ts.Peek(2).Flags & c2bas::Token::Inserted, 0);
    EXPECT_EQ(s.Ts.Peek(2).ExpandedFrom, 1u);
    // A typedef numbered beyond what a token records is recorded as the last number, never
    // as 0 (no expansion).
    s.Ts.InsertBeforeCurrent(inserted, c2bas::Token::MaxExpandedFrom + 2);
    EXPECT_EQ(s.Ts.CurrentExpandedFrom(), c2bas::Token::MaxExpandedFrom);
}

// Consumes tokens up to (not including) the first one equal to `stop` at or after the
// `skip`th token.
void ConsumeUpTo(c2bas::TokenStream& ts, const std::string& stop, int skip = 0) {
    for (int i = 0; !ts.AtEnd() && (i < skip || ts.CurrentToken() != stop); ++i) ts.NextToken();
}

TEST(TokenStream, NestingOfTheConsumedTokens) {
    struct Case {
        std::string Source;
        std::string Stop;  // consumed up to this token (the "@")
        int Braces;
        int Parens;
        bool Statements;  // the innermost brace opens statements
    } cases[] = {
        {"@", "@", 0, 0, false},
        {"void f ( int a ) { x = ( 1 + @", "@", 1, 1, true},
        {"int a [ 2 ] = { 1 , @", "@", 1, 0, false},
        {"struct s { int a ; @", "@", 1, 0, false},
        {"f ( ) { if ( a ) { do { @", "@", 3, 0, true},
        {"x : { @", "@", 1, 0, true},
        {"else { @", "@", 1, 0, true},
        {"asm { @", "@", 1, 0, true},
        // a closing brace ends the parentheses left open inside it
        {"f ( ) { g ( a ; } ( @", "@", 0, 1, false},
        // closers with nothing to close are passed over
        {") ) ] } } ( @", "@", 0, 1, false},
        {"a = { { 1 } , { @", "@", 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("source: " + c.Source);
        Stream s(c.Source);
        s.Ts.TrackConsumed(true);
        s.Ts.NextToken();
        ConsumeUpTo(s.Ts, c.Stop);
        ASSERT_EQ(s.Ts.CurrentToken(), c.Stop);
        EXPECT_EQ(s.Ts.Consumed().Braces, c.Braces);
        EXPECT_EQ(s.Ts.Consumed().Parens, c.Parens);
        EXPECT_EQ(s.Ts.InnermostBraceOpensStatements(), c.Statements);
    }
}

TEST(TokenStream, CountsTheConsumedTokensAndTheLastPosition) {
    Stream s("int a ;\nb ;");
    s.Ts.TrackConsumed(true);
    s.Ts.NextToken();
    EXPECT_EQ(s.Ts.ConsumedCount(), 0u);
    ConsumeUpTo(s.Ts, "b");
    EXPECT_EQ(s.Ts.ConsumedCount(), 3u);
    std::uint64_t mainMark = s.Ts.MainConsumedMark();
    EXPECT_EQ(s.Ts.LastMainPosition(), 6u);  // the ";"
    // Inserted tokens count as consumed, but neither as the main file's nor for nesting.
    std::vector<c2bas::Token> inserted = {{"(", 0, c2bas::TokenKind::Punctuator, 1}};
    s.Ts.InsertBeforeCurrent(inserted, 1);
    s.Ts.NextToken();
    EXPECT_EQ(s.Ts.ConsumedCount(), 4u);
    EXPECT_EQ(s.Ts.MainConsumedMark(), mainMark);
    EXPECT_EQ(s.Ts.Consumed().Parens, 0);
    EXPECT_EQ(s.Ts.CurrentToken(), "b");
    s.Ts.NextToken();
    s.Ts.NextToken();
    s.Ts.NextToken();  // at the end: the end token is no token consumed
    EXPECT_TRUE(s.Ts.AtEnd());
    EXPECT_EQ(s.Ts.ConsumedCount(), 6u);
    EXPECT_NE(s.Ts.MainConsumedMark(), mainMark);
}

}  // namespace

// What the stream tells of the consumed tokens.
struct ConsumedState {
    int Braces, Parens;
    bool Statements;
    std::uint64_t Count, MainMark;
    std::uint32_t LastMain;
    bool operator==(const ConsumedState&) const = default;
};

ConsumedState StateOf(c2bas::TokenStream& ts) {
    // The count first: it is the one read without the others.
    std::uint64_t count = ts.ConsumedCount();
    return {ts.Consumed().Braces, ts.Consumed().Parens, ts.InnermostBraceOpensStatements(), count,
            ts.MainConsumedMark(), ts.LastMainPosition()};
}

// The stream counts the tokens it hands over in bulk, when asked: what it tells must not
// depend on how often it is asked, across chunks, line ends and inserted tokens.
TEST(TokenStream, ConsumedStateDoesNotDependOnWhenItIsAsked) {
    std::string longChunk = "x = { ";
    for (int i = 0; i < 700; ++i) longChunk += "( a ) , ";
    longChunk += "} ; y ;";
    struct Case {
        std::string Source;
        bool KeepLineEnds;
    } cases[] = {
        {"void f ( ) { if ( a ) { x = ( 1 ) ; } else { do { y [ 2 ] ; } while ( b ) ; } } int z ;", false},
        {"f ( ) { asm mov ax,1\r\nnop\r\n} ( ) { }\r\nint x ;", true},
        {"f ( ) { asm mov ax,1\r\nnop\r\n} ( ) { }\r\nint x ;", false},
        {longChunk, false},
    };
    std::vector<c2bas::Token> inserted = {
        {.Text = "(", .Kind = c2bas::TokenKind::Punctuator, .Punct = c2bas::Punctuator::LeftParen},
        {.Text = "{", .Kind = c2bas::TokenKind::Punctuator, .Punct = c2bas::Punctuator::LeftBrace}};
    for (const Case& c : cases) {
        for (int every : {2, 3, 7}) {
            SCOPED_TRACE("source: " + c.Source.substr(0, 40) + ", asked every " + std::to_string(every));
            Stream always(c.Source), sometimes(c.Source);
            for (Stream* s : {&always, &sometimes}) {
                s->Ts.TrackConsumed(true);
                s->Ts.SetKeepLineEnds(c.KeepLineEnds);
                s->Ts.NextToken();
            }
            std::uint64_t handedOver = 0;  // line ends are not counted, inserted tokens are
            for (int i = 1; !always.Ts.AtEnd(); ++i) {
                if (always.Ts.CurrentKind() != c2bas::TokenKind::LineEnd) ++handedOver;
                ConsumedState expected = StateOf(always.Ts);
                if (i % every == 0) EXPECT_EQ(StateOf(sometimes.Ts), expected) << "at token " << i;
                if (i == 5) {
                    always.Ts.InsertBeforeCurrent(inserted, 1);
                    sometimes.Ts.InsertBeforeCurrent(inserted, 1);
                }
                always.Ts.NextToken();
                sometimes.Ts.NextToken();
            }
            EXPECT_TRUE(sometimes.Ts.AtEnd());
            EXPECT_EQ(StateOf(sometimes.Ts), StateOf(always.Ts));
            EXPECT_EQ(sometimes.Ts.ConsumedCount(), handedOver);
        }
    }
}
