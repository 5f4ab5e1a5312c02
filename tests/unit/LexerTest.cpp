#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "lexer/Lexer.h"

namespace {

using namespace std::string_literals;
using Tokens = std::vector<std::string>;

// Every token of `source`, in order; stops after a generous bound so a lexer that
// never reports the end fails the test instead of hanging it.
Tokens Lex(const std::string& source, bool asmMode = false) {
    c2bas::Lexer lexer(source);
    lexer.AsmMode = asmMode;
    Tokens tokens;
    std::string token;
    std::uint32_t position = 0;
    for (std::size_t guard = 0; guard < source.size() + 16; ++guard) {
        if (!lexer.ScanToken(token, position)) return tokens;
        tokens.push_back(token);
    }
    ADD_FAILURE() << "the lexer did not report the end of the source";
    return tokens;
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

TEST(Lexer, WordsNumbersAndDots) {
    CheckTable({
        {"f(int n, ...);", {"f", "(", "int", "n", ",", "...", ")", ";"}},
        {"f(int, ...)", {"f", "(", "int", ",", "...", ")"}},
        {"y = 1.5e3 * .5;", {"y", "=", "1.5e3", "*", ".5", ";"}},
        {"a . b", {"a", ".", "b"}},
        {"s.x", {"s", ".", "x"}},
        {"f().x", {"f", "(", ")", ".", "x"}},
        {"0x1F 10L 1e5 x2 2x", {"0x1F", "10L", "1e5", "x2", "2x"}},
        {"_a $b @c #d", {"_a", "$b", "@c", "#d"}},
        // A word that holds digits stays a word in front of a member dot.
        {"x2.y", {"x2", ".", "y"}},
        {"#define N 10", {"#define", "N", "10"}},
        {"#include <a.h>", {"#include", "<", "a", ".", "h", ">"}},
        // TAB is a blank; a form feed is a word character.
        {"a\tb", {"a", "b"}},
        {"a\fb", {"a\fb"}},
        // Outside asm blocks line ends only separate tokens.
        {"a\r\nb\nc", {"a", "b", "c"}},
        // A NUL ends the pending token.
        {"a\0b"s, {"a", "b"}},
        {"   ", {}},
        {"", {}},
    });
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
    c2bas::Lexer lexer("x = \"abc");
    std::string token;
    std::uint32_t position = 0;
    Tokens tokens;
    while (tokens.size() < 10 && lexer.ScanToken(token, position)) tokens.push_back(token);
    EXPECT_EQ(tokens, (Tokens{"x", "=", "\"abc"}));
    EXPECT_TRUE(lexer.EndOfSource);

    EXPECT_EQ(Lex("'a"), Tokens{"\"a"});
    EXPECT_EQ(Lex("\"abc\\"), Tokens{"\"abc\\"});
}

TEST(Lexer, LongTokensAreKeptWhole) {
    std::string name(300, 'n');
    std::string literal = "\"" + std::string(500, 'a') + "\"";
    EXPECT_EQ(Lex(name + " = " + literal + ";"), (Tokens{name, "=", literal, ";"}));
}

TEST(Lexer, EndOfSourceIsReportedAndStays) {
    c2bas::Lexer lexer("x;");
    std::string token;
    std::uint32_t position = 0;
    ASSERT_TRUE(lexer.ScanToken(token, position));
    ASSERT_TRUE(lexer.ScanToken(token, position));
    EXPECT_EQ(token, ";");
    EXPECT_FALSE(lexer.ScanToken(token, position));
    EXPECT_TRUE(lexer.EndOfSource);
    EXPECT_FALSE(lexer.ScanToken(token, position));
    EXPECT_TRUE(lexer.EndOfSource);

    c2bas::Lexer empty("");
    EXPECT_FALSE(empty.ScanToken(token, position));
    EXPECT_TRUE(empty.EndOfSource);
}

TEST(Lexer, TokenPositionsAreStartOffsets) {
    c2bas::Lexer lexer("ab  cd;\r\n\"s\"");
    std::string token;
    std::uint32_t position = 0;
    std::vector<std::uint32_t> positions;
    while (positions.size() < 10 && lexer.ScanToken(token, position)) positions.push_back(position);
    EXPECT_EQ(positions, (std::vector<std::uint32_t>{0, 4, 6, 9}));
}

TEST(Lexer, IsLetter) {
    EXPECT_TRUE(c2bas::Lexer::IsLetter("a"));
    EXPECT_TRUE(c2bas::Lexer::IsLetter("Zx"));
    EXPECT_FALSE(c2bas::Lexer::IsLetter("_a"));
    EXPECT_FALSE(c2bas::Lexer::IsLetter("1"));
    EXPECT_FALSE(c2bas::Lexer::IsLetter(""));
}

}  // namespace
