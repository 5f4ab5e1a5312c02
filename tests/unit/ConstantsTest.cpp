/*
 * Checks how C numeric constants are rewritten as BASIC ones. Tables pair a token with its
 * expected text: octal is converted, decimal and hexadecimal integers get BASIC suffixes, and
 * floating constants pass unchanged. The last test covers the variant that returns a view, either
 * of the token itself or of a buffer the caller supplies and reuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Translator.h"

namespace {

struct ConstantCase {
    std::string Token;
    std::string Basic;
};

void CheckConstants(const std::vector<ConstantCase>& cases) {
    for (const ConstantCase& c : cases) {
        SCOPED_TRACE("token: " + c.Token);
        EXPECT_EQ(c2bas::TranslateNumericConstant(c.Token), c.Basic);
    }
}

// Octal tokens lose their suffix: 017UL is 1*8+7, so plain 15. Sixty-four sevens make 192 bits and
// still come out in decimal, and leading zeros do not count towards that length. One digit more
// switches to hexadecimal: 65 sevens are 195 bits, a 7 followed by 48 F digits.
TEST(NumericConstants, OctalBecomesDecimal) {
    CheckConstants({
        {"0", "0"},
        {"00", "0"},
        {"010", "8"},
        {"017", "15"},
        {"0777", "511"},
        {"017L", "15"},
        {"017l", "15"},
        {"017U", "15"},
        {"017UL", "15"},
        // Exact at any length.
        {"01777777777777777777777", "18446744073709551615"},
        {"0777777777777777777777777", "4722366482869645213695"},
        {"0" + std::string(64, '7'), "6277101735386680763835789423207666416102355444464034512895"},
        {"0000" + std::string(64, '7') + "L", "6277101735386680763835789423207666416102355444464034512895"},
        // Longer ones in hexadecimal, which costs time in proportion to their length.
        {"01" + std::string(64, '0'), "&H1" + std::string(48, '0')},
        {"0" + std::string(65, '7'), "&H7" + std::string(48, 'F')},
        {"0" + std::string(300000, '7'), "&H" + std::string(225000, 'F')},
    });
}

TEST(NumericConstants, DecimalIntegersGetBasicSuffixes) {
    CheckConstants({
        {"10", "10"},
        {"123", "123"},
        {"10L", "10&"},
        {"10l", "10&"},
        {"10U", "10??"},
        {"10u", "10??"},
        {"10UL", "10???"},
        {"10ul", "10???"},
        {"10uL", "10???"},
        {"10LU", "10???"},
        {"10lu", "10???"},
        {"10Lu", "10???"},
    });
}

// Only the prefix and suffix change; the digits keep their case.
TEST(NumericConstants, HexadecimalKeepsDigitsAndSuffix) {
    CheckConstants({
        {"0x1F", "&H1F"},
        {"0xff", "&Hff"},
        {"0X1F", "&H1F"},
        {"0x0", "&H0"},
        {"0x1FL", "&H1F&"},
        {"0x1fl", "&H1f&"},
        {"0xFFU", "&HFF??"},
        {"0xFFu", "&HFF??"},
        {"0x10UL", "&H10???"},
        {"0x10ul", "&H10???"},
        {"0x10LU", "&H10???"},
        {"0x", "&H"},
    });
}

TEST(NumericConstants, FloatingConstantsAsWritten) {
    CheckConstants({
        {"1.5", "1.5"},
        {".5", ".5"},
        {"2.5f", "2.5f"},
        {"1.5e3", "1.5e3"},
        {"1E5", "1E5"},
        {"1e5", "1e5"},
        {"1.", "1."},
        {"1.e5", "1.e5"},
        {"2.5e-3", "2.5e-3"},
        {"1E+5", "1E+5"},
        {"3abc", "3abc"},
    });
}

// A leading zero does not make these octal: a point, an exponent or a digit 8 or 9 keeps the token
// as it is.
TEST(NumericConstants, LeadingZeroFloatsAndLoneDigitsAsWritten) {
    CheckConstants({
        {"0.5", "0.5"},
        {"0.0", "0.0"},
        {"0e5", "0e5"},
        {"0.5e-2", "0.5e-2"},
        {"08", "08"},
        {"09", "09"},
    });
}

}  // namespace

namespace {

// The form the expression layer uses: the token's own text where it reads the same, else
// the built text, whatever the reused buffer held before.
TEST(NumericConstants, TextIsTheTokenOrTheBuiltText) {
    struct Case {
        std::string Token;
        std::string Basic;
        bool Own;  // the token's own text, not a copy
    };
    const std::vector<Case> cases = {
        {"10", "10", true},   {"1.5e3", "1.5e3", true}, {"08", "08", true},
        {"10L", "10&", false}, {"010", "8", false},     {"0", "0", false},
        {"0x1F", "&H1F", false},
    };
    // Shared by all rows and filled beforehand, so text left over from an earlier call would show
    // up in a result.
    std::string built = "left from before";
    for (const Case& c : cases) {
        SCOPED_TRACE("token: " + c.Token);
        std::string_view text = c2bas::NumericConstantText(c.Token, built);
        EXPECT_EQ(text, c.Basic);
        // Equal text is not enough: "0" gives "0" and yet must not point into the token. The check
        // works because c is a reference, so both pointers concern the same string.
        EXPECT_EQ(text.data() == c.Token.data(), c.Own);
    }
}

}  // namespace
