#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Translator.h"

namespace {

using namespace std::string_literals;

struct LiteralCase {
    std::string Token;   // as the lexer delivers it, double quotes included
    std::string Result;  // the BASIC string expression
};

void CheckEscapes(const std::vector<LiteralCase>& cases) {
    for (const LiteralCase& c : cases) {
        SCOPED_TRACE("token: " + c.Token);
        EXPECT_EQ(c2bas::ConvertEscapes(c.Token), c.Result);
    }
}

TEST(Literals, SimpleEscapesBecomeChrJoins) {
    CheckEscapes({
        {R"("a\tb")", R"("a" + CHR$(9) + "b")"},
        {R"("\n")", R"(CHR$(10))"},
        {R"("Hello\n")", R"("Hello" + CHR$(10))"},
        {R"("\tx")", R"(CHR$(9) + "x")"},
        {R"("\t\n")", R"(CHR$(9) + CHR$(10))"},
        {R"("x\n\ty")", R"("x" + CHR$(10) + CHR$(9) + "y")"},
        {R"("\a\b\f\r\v")", R"(CHR$(7) + CHR$(8) + CHR$(12) + CHR$(13) + CHR$(11))"},
    });
}

TEST(Literals, OtherBackslashesAreDropped) {
    CheckEscapes({
        {R"("abc")", R"("abc")"},
        {R"("a")", R"("a")"},
        {R"("a\\b")", R"("a\b")"},
        {R"("\\n")", R"("\n")"},
        {R"("\?")", R"("?")"},
        {R"("\'")", R"("'")"},
        // An upper-case letter is no simple escape.
        {R"("\N")", R"("N")"},
        // A lone double quote begins and ends with a double quote.
        {"\"", "\""},
    });
}

TEST(Literals, NumericEscapesBecomeCharacters) {
    CheckEscapes({
        {R"("\101")", R"("A")"},
        {R"("\x41")", R"("A")"},
        {R"("\x41\x42")", R"("AB")"},
        {R"("\1234")", R"("S4")"},
        {R"("\1011")", R"("A1")"},
        {"\"\\xe9\"", "\"\xe9\""},
        {"\"\\351\"", "\"\xe9\""},
        // Values of 256 and more are removed without replacement.
        {R"("\777")", R"("")"},
        {R"("a\777b")", R"("ab")"},
        {R"("\x100")", R"("")"},
        {R"("\x41B")", R"("")"},
    });
}

TEST(Literals, ControlCharactersAndQuotesNeverStandRaw) {
    CheckEscapes({
        {R"("\0")", R"(CHR$(0))"},
        {R"("a\0b")", R"("a" + CHR$(0) + "b")"},
        {R"("\x4G")", R"(CHR$(4) + "G")"},
        {R"("a\012b")", R"("a" + CHR$(10) + "b")"},
        {R"("\x1b[0m")", R"(CHR$(27) + "[0m")"},
        {R"("\x7f")", R"(CHR$(127))"},
        {R"("\x1f")", R"(CHR$(31))"},
        {R"("\x20")", R"(" ")"},
        {R"("\x22")", R"(CHR$(34))"},
        {R"("\042")", R"(CHR$(34))"},
        {R"("say \"hi\"")", R"("say " + CHR$(34) + "hi" + CHR$(34))"},
        {R"("\"")", R"(CHR$(34))"},
    });
}

TEST(Literals, CharacterConstantsAreNumbers) {
    struct Case {
        std::string Token;  // as the lexer delivers it: between double quotes
        std::string Basic;
    } cases[] = {
        {R"("a")", R"(ASC("a"))"},
        {R"(" ")", R"(ASC(" "))"},
        {R"("~")", R"(ASC("~"))"},
        // Written as an escape, a printable character is still ASC( ).
        {R"("\x41")", R"(ASC("A"))"},
        {R"("\101")", R"(ASC("A"))"},
        {R"("\'")", R"(ASC("'"))"},
        {R"("\\")", R"(ASC("\"))"},
        {R"("\?")", R"(ASC("?"))"},
        // The double quote, control characters and bytes past 126 are their codes.
        {R"(""")", "34"},
        {R"("\"")", "34"},
        {R"("\n")", "10"},
        {R"("\0")", "0"},
        {R"("\t")", "9"},
        {R"("\x7f")", "127"},
        {R"("\xff")", "255"},
        {"\"\xe9\"", "233"},
        // More than one character (or none) stays a string.
        {R"("ab")", R"("ab")"},
        {R"("\1234")", R"("S4")"},
        {R"("\777")", R"("")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("token: " + c.Token);
        EXPECT_EQ(c2bas::TranslateCharacterConstant(c.Token), c.Basic);
    }
}

TEST(Literals, DecodeLiteralGivesTheBytes) {
    struct Case {
        std::string Token;
        std::string Bytes;
    } cases[] = {
        {R"("abc")", "abc"},
        {R"("a\tb")", "a\tb"},
        {R"("Hello\n")", "Hello\n"},
        {R"("a\\b")", "a\\b"},
        {R"("\101\x42")", "AB"},
        {R"("\0")", "\0"s},
        {R"("say \"hi\"")", "say \"hi\""},
        {R"("\'")", "'"},
        {R"("\N")", "N"},
        {R"("")", ""},
        {R"("ab\")", "ab"},  // a lone backslash at the end is dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("token: " + c.Token);
        EXPECT_EQ(c2bas::DecodeLiteral(c.Token), c.Bytes);
    }
}

}  // namespace
