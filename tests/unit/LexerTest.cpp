#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "lexer/Lexer.h"

namespace {

using namespace std::string_literals;
using c2bas::Token;
using c2bas::TokenKind;
using Tokens = std::vector<std::string>;

// A token with its own copy of the text (the lexer that made it may be gone).
struct Lexed {
    std::string Text;
    TokenKind Kind;
    std::uint32_t Position;
    std::uint32_t Line;
    bool SpaceBefore;
};

// Every token of `source`, in order; stops after a generous bound so a lexer that
// never reports the end fails the test instead of hanging it.
std::vector<Lexed> LexTokens(const std::string& source, bool asmMode = false) {
    c2bas::Lexer lexer(source);
    lexer.SetLineEndTokens(asmMode);
    std::vector<Lexed> tokens;
    Token token;
    for (std::size_t guard = 0; guard < source.size() + 16; ++guard) {
        if (!lexer.Next(token)) return tokens;
        tokens.push_back(Lexed{std::string(token.Text), token.Kind, token.Position, token.Line,
                               (token.Flags & Token::SpaceBefore) != 0});
    }
    ADD_FAILURE() << "the lexer did not report the end of the source";
    return tokens;
}

Tokens Lex(const std::string& source, bool asmMode = false) {
    Tokens texts;
    for (const Lexed& t : LexTokens(source, asmMode)) texts.push_back(t.Text);
    return texts;
}

struct LexCase {
    std::string Source;
    Tokens Expected;
};

void CheckTable(const std::vector<LexCase>& cases, bool asmMode = false) {
    for (const LexCase& c : cases) {
        SCOPED_TRACE("source: " + c.Source);
        EXPECT_EQ(Lex(c.Source, asmMode), c.Expected);
    }
}

// Every token knows its line (a literal over several lines counts them) and whether
// blanks or a line end stood before it; a line-end token stands on the line it ends.
TEST(Lexer, LinesAndBlanksBeforeTokens) {
    std::vector<Lexed> t = LexTokens("a b+c\r\n  d\"x\ny\" e\r\n\r\nf");
    std::vector<std::uint32_t> lines, expectedLines{1, 1, 1, 1, 2, 2, 3, 5};
    std::vector<bool> spaced, expectedSpaced{false, true, false, false, true, false, true, true};
    for (const Lexed& k : t) {
        lines.push_back(k.Line);
        spaced.push_back(k.SpaceBefore);
    }
    EXPECT_EQ(lines, expectedLines);
    EXPECT_EQ(spaced, expectedSpaced);
    std::vector<Lexed> a = LexTokens("mov ax\r\nint 21h\r\n", true);
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[2].Kind, TokenKind::LineEnd);
    EXPECT_EQ(a[2].Line, 1u);
    EXPECT_EQ(a[3].Line, 2u);
}

TEST(Lexer, OperatorsAndPunctuation) {
    CheckTable({
        {"x+=1;", {"x", "+=", "1", ";"}},
        {"a->b[i].c", {"a", "->", "b", "[", "i", "]", ".", "c"}},
        {"i<<=2", {"i", "<<=", "2"}},
        {"i>>=2", {"i", ">>=", "2"}},
        {"a<<b>>c", {"a", "<<", "b", ">>", "c"}},
        {"if(a<-1)", {"if", "(", "a", "<", "-", "1", ")"}},
        {"p=&x;", {"p", "=", "&", "x", ";"}},
        {"a&=b;", {"a", "&=", "b", ";"}},
        {"x|=1", {"x", "|=", "1"}},
        {"x^=1;x%=2;x*=3;x/=4;x-=5",
         {"x", "^=", "1", ";", "x", "%=", "2", ";", "x", "*=", "3", ";", "x", "/=", "4", ";", "x", "-=",
          "5"}},
        {"x=--y", {"x", "=", "--", "y"}},
        {"x=-1", {"x", "=", "-", "1"}},
        {"a=<b", {"a", "=<", "b"}},
        {"a=>b", {"a", "=>", "b"}},
        {"a<>b", {"a", "<>", "b"}},
        {"a<=b>=c==d!=e", {"a", "<=", "b", ">=", "c", "==", "d", "!=", "e"}},
        {"a&&b||c", {"a", "&&", "b", "||", "c"}},
        {"a+++b", {"a", "++", "+", "b"}},
        {"!~x", {"!", "~", "x"}},
        {"c?a:b", {"c", "?", "a", ":", "b"}},
        {"{a,b}", {"{", "a", ",", "b", "}"}},
        {"a\\b", {"a", "\\", "b"}},
    });
}

// Every punctuator token says which one it is; a token of any other kind is none.
TEST(Lexer, PunctuatorsAreNamed) {
    using P = c2bas::Punctuator;
    struct Case {
        std::string Source;
        std::vector<P> Expected;
    };
    const std::vector<Case> cases = {
        {"( ) [ ] { } ; , : ? ~ \\",
         {P::LeftParen, P::RightParen, P::LeftBracket, P::RightBracket, P::LeftBrace, P::RightBrace,
          P::Semicolon, P::Comma, P::Colon, P::Question, P::Tilde, P::Backslash}},
        {"+ - * / % ^ & | ! < > =",
         {P::Plus, P::Minus, P::Star, P::Slash, P::Percent, P::Caret, P::Amp, P::Pipe, P::Bang, P::Less,
          P::Greater, P::Assign}},
        {"++ -- -> <= >= == != && || << >>",
         {P::Increment, P::Decrement, P::Arrow, P::LessEqual, P::GreaterEqual, P::Equal, P::NotEqual,
          P::AndAnd, P::OrOr, P::ShiftLeft, P::ShiftRight}},
        {"*= /= %= += -= <<= >>= &= ^= |=",
         {P::StarAssign, P::SlashAssign, P::PercentAssign, P::PlusAssign, P::MinusAssign, P::ShiftLeftAssign,
          P::ShiftRightAssign, P::AmpAssign, P::CaretAssign, P::PipeAssign}},
        // The longest operator first, whatever follows it.
        {"a+++b<<==c", {P::None, P::Increment, P::Plus, P::None, P::ShiftLeftAssign, P::Assign, P::None}},
        {"s.x . ... .. ....", {P::None, P::Dot, P::None, P::Dot, P::Ellipsis, P::Other, P::Other}},
        {"a=<b<>c=>d", {P::None, P::Other, P::None, P::Other, P::None, P::Other, P::None}},
        // Literals, numbers and words hold operator characters without being operators.
        {"\"(\" '+' 1.5e+3 .5 #x $y", {P::None, P::None, P::None, P::None, P::None, P::None}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("source: " + c.Source);
        c2bas::Lexer lexer(c.Source);
        Token t;
        std::vector<P> got;
        while (got.size() < 64 && lexer.Next(t)) {
            EXPECT_EQ(t.Kind == TokenKind::Punctuator, t.Punct != P::None) << std::string(t.Text);
            got.push_back(t.Punct);
        }
        EXPECT_EQ(got, c.Expected);
    }
}

TEST(Lexer, WordsNumbersAndDots) {
    CheckTable({
        {"f(int n, ...);", {"f", "(", "int", "n", ",", "...", ")", ";"}},
        {"f(int, ...)", {"f", "(", "int", ",", "...", ")"}},
        {"y = 1.5e3 * .5;", {"y", "=", "1.5e3", "*", ".5", ";"}},
        {"a . b", {"a", ".", "b"}},
        {"s.x", {"s", ".", "x"}},
        {"s._fd", {"s", ".", "_fd"}},
        {"f().x", {"f", "(", ")", ".", "x"}},
        {"0x1F 10L 1e5 x2 2x", {"0x1F", "10L", "1e5", "x2", "2x"}},
        {"_a $b @c #d", {"_a", "$b", "@c", "#d"}},
        // A word that holds digits stays a word in front of a member dot.
        {"x2.y", {"x2", ".", "y"}},
        {"#define N 10", {"#define", "N", "10"}},
        {"#include <a.h>", {"#include", "<", "a", ".", "h", ">"}},
        // TAB, form feed and vertical tab are blanks, as in C.
        {"a\tb", {"a", "b"}},
        {"a\fb", {"a", "b"}},
        {"a\vb\f\v\tc", {"a", "b", "c"}},
        {"\f", {}},
        // Outside asm blocks line ends only separate tokens.
        {"a\r\nb\nc", {"a", "b", "c"}},
        // A NUL ends the pending token.
        {"a\0b"s, {"a", "b"}},
        {"   ", {}},
        {"", {}},
    });
}

// A control character that is no C white space is no part of a word or number: it is a
// token of its own kind, one per character; inside a literal it stays in the literal.
TEST(Lexer, ControlCharactersAreTokensOfTheirOwn) {
    CheckTable({
        {"ab\x01" "cd", {"ab", "\x01", "cd"}},
        {"12\x02", {"12", "\x02"}},
        {"\x1b\x7f", {"\x1b", "\x7f"}},
        {"x\x1fy", {"x", "\x1f", "y"}},
        {"\"a\x01" "b\"", {"\"a\x01" "b\""}},
    });
    for (char c : std::string("\x01\x08\x0e\x1b\x1f\x7f")) {
        std::vector<Lexed> tokens = LexTokens(std::string("a") + c + "b");
        ASSERT_EQ(tokens.size(), 3u);
        EXPECT_EQ(tokens[1].Kind, TokenKind::Control);
    }
}

TEST(Lexer, NumberFollowedByDotStaysOneNumber) {
    CheckTable({
        {"1.e5", {"1.e5"}},
        {"2.f", {"2.f"}},
        {"x = 1.;", {"x", "=", "1.", ";"}},
        {"y=2.f*3", {"y", "=", "2.f", "*", "3"}},
        {".5.x", {".5.x"}},
        {"a[1].b", {"a", "[", "1", "]", ".", "b"}},
    });
}

TEST(Lexer, SignAfterDecimalExponentBelongsToTheNumber) {
    CheckTable({
        {"2.5e-3", {"2.5e-3"}},
        {"x=2.5e-3;", {"x", "=", "2.5e-3", ";"}},
        {"1E+5", {"1E+5"}},
        {"1e-5*2", {"1e-5", "*", "2"}},
        {"0.5e-2", {"0.5e-2"}},
        // A hexadecimal E is a digit, not an exponent.
        {"0x1E-1", {"0x1E", "-", "1"}},
        {"0x1e+1", {"0x1e", "+", "1"}},
        // Words are not numbers, whatever digits they hold.
        {"x2e-3", {"x2e", "-", "3"}},
        {"10-3", {"10", "-", "3"}},
    });
}

TEST(Lexer, QuotedLiterals) {
    CheckTable({
        // Both quote characters give a token between double quotes.
        {"'a'", {"\"a\""}},
        {"\"a\"", {"\"a\""}},
        {"\"it's\"", {"\"it's\""}},
        {"'\"'", {"\"\"\""}},
        {"\"a b;c\"x", {"\"a b;c\"", "x"}},
        {"L\"s\"", {"L", "\"s\""}},
        {"f(\"x\")", {"f", "(", "\"x\"", ")"}},
        {"\"\"", {"\"\""}},
        // A line end inside a literal is part of it.
        {"\"a\r\nb\"", {"\"a\r\nb\""}},
    });
}

TEST(Lexer, BackslashProtectsTheNextCharacterInLiterals) {
    CheckTable({
        {"\"say \\\"hi\\\"\";", {"\"say \\\"hi\\\"\"", ";"}},
        {"c = '\\'';", {"c", "=", "\"\\'\"", ";"}},
        // An escaped backslash does not protect the closing quote.
        {"'\\\\' x", {"\"\\\\\"", "x"}},
        {"\"a\\\\\" b", {"\"a\\\\\"", "b"}},
        {"\"\\n\"", {"\"\\n\""}},
    });
}

TEST(Lexer, AsmModeLineEndsAreTokens) {
    CheckTable(
        {
            // The LF after a CR is skipped.
            {"mov ax,1\r\n", {"mov", "ax", ",", "1", "\r"}},
            {"nop\r\n\r\nint 21h\r\n", {"nop", "\r", "\r", "int", "21h", "\r"}},
            // A lone LF is a line-end token of its own.
            {"nop\nret", {"nop", "\n", "ret"}},
            {"\r\n", {"\r"}},
        },
        /*asmMode=*/true);
}

TEST(Lexer, UnterminatedLiteralEndsAtEndOfSource) {
    std::vector<Lexed> tokens = LexTokens("x = \"abc");
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[2].Text, "\"abc");
    EXPECT_EQ(tokens[2].Kind, TokenKind::Unterminated);

    EXPECT_EQ(Lex("'a"), Tokens{"\"a"});
    EXPECT_EQ(Lex("\"abc\\"), Tokens{"\"abc\\"});
    // An escaped quote at the end leaves the literal open, whatever its last character.
    EXPECT_EQ(LexTokens("\"a\\\"")[0].Kind, TokenKind::Unterminated);
    EXPECT_EQ(LexTokens("\"")[0].Kind, TokenKind::Unterminated);
}

TEST(Lexer, LongTokensAreKeptWhole) {
    std::string name(300, 'n');
    std::string literal = "\"" + std::string(500, 'a') + "\"";
    EXPECT_EQ(Lex(name + " = " + literal + ";"), (Tokens{name, "=", literal, ";"}));
}

TEST(Lexer, EndOfSourceIsReportedAndStays) {
    c2bas::Lexer lexer("x;");
    Token token;
    ASSERT_TRUE(lexer.Next(token));
    ASSERT_TRUE(lexer.Next(token));
    EXPECT_EQ(token.Text, ";");
    EXPECT_FALSE(lexer.Next(token));
    EXPECT_FALSE(lexer.Next(token));

    c2bas::Lexer empty("");
    EXPECT_FALSE(empty.Next(token));
}

TEST(Lexer, TokenPositionsAreStartOffsets) {
    std::vector<std::uint32_t> positions;
    for (const Lexed& t : LexTokens("ab  cd;\r\n\"s\"")) positions.push_back(t.Position);
    EXPECT_EQ(positions, (std::vector<std::uint32_t>{0, 4, 6, 9}));
}

TEST(Lexer, EveryTokenHasItsKind) {
    struct Case {
        std::string Source;
        TokenKind Kind;  // of every token of the source
    } cases[] = {
        {"int x _y x2 Int sizeof L", TokenKind::Word},
        {"10 0x1F 1.5e3 2.5e-3 .5 1. 1.e5 2x 08 3abc 10LU", TokenKind::Number},
        {"\"s\" \"\" \"it's\" \"a\\\"b\"", TokenKind::StringLiteral},
        // Character constants stand between double quotes too, but keep their kind.
        {"'c' '\\n' '\"'", TokenKind::CharacterConstant},
        {"+= ; ( ) [ ] { } , ? : ~ ! -> <<= >> ... \\", TokenKind::Punctuator},
        // Dots: the member dot before a name, a dot before a blank, runs of dots.
        {"a.b", TokenKind::Punctuator},
        {" . .. ...", TokenKind::Punctuator},
        // Characters no C token begins with, and what they run into.
        {"#define $b @c \f .$ ..5 \xE9t", TokenKind::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("source: " + c.Source);
        std::vector<Lexed> tokens = LexTokens(c.Source);
        ASSERT_FALSE(tokens.empty());
        for (const Lexed& t : tokens) {
            // In "a.b" only the dot is looked at.
            if (c.Source == "a.b" && t.Text != ".") continue;
            EXPECT_EQ(t.Kind, c.Kind) << "token: " << t.Text;
        }
    }
    std::vector<Lexed> asmTokens = LexTokens("nop\r\n", /*asmMode=*/true);
    ASSERT_EQ(asmTokens.size(), 2u);
    EXPECT_EQ(asmTokens[1].Kind, TokenKind::LineEnd);
}

}  // namespace
