#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statements/PrintFormat.h"

namespace {

using Texts = std::vector<std::string>;

struct FormatCase {
    std::string Raw;  // the text between the quotes, escapes as written
    Texts Expected;
    bool EndsInNewline;
};

void CheckFormats(const std::vector<FormatCase>& cases) {
    for (const FormatCase& c : cases) {
        SCOPED_TRACE("format: " + c.Raw);
        c2bas::PrintFormat f = c2bas::ScanPrintFormat(c.Raw);
        EXPECT_EQ(f.Texts, c.Expected);
        EXPECT_EQ(f.EndsInNewline, c.EndsInNewline);
    }
}

TEST(PrintFormat, TextsAroundConversions) {
    CheckFormats({
        {R"(Total: %d\n)", {"Total: ", ""}, true},
        {R"(Hello\n)", {"Hello"}, true},
        {R"(%d)", {"", ""}, false},
        {R"(%d items\n)", {"", " items"}, true},
        {R"(a=%d b=%d)", {"a=", " b=", ""}, false},
        {R"(\n)", {""}, true},
        {"", {""}, false},
        {R"(x\ty\n)", {R"(x\ty)"}, true},
        {R"(%c%c)", {"", "", ""}, false},
        {R"(%s=%d\n)", {"", "=", ""}, true},
    });
}

TEST(PrintFormat, OnlyAFinalNewlineEndsTheLine) {
    CheckFormats({
        {R"(a\nb)", {R"(a\nb)"}, false},
        {R"(%d\n\n)", {"", R"(\n)"}, true},
        // An escaped backslash followed by n is no newline escape.
        {R"(a\\n)", {R"(a\\n)"}, false},
        {R"(a\\\n)", {R"(a\\)"}, true},
    });
}

TEST(PrintFormat, PercentPercentIsLiteralText) {
    CheckFormats({
        {R"(50%% done\n)", {"50% done"}, true},
        {R"(%%)", {"%"}, false},
        {R"(%d%%)", {"", "%"}, false},
        {R"(%%%d)", {"%", ""}, false},
    });
}

TEST(PrintFormat, FlagsWidthPrecisionAndLength) {
    CheckFormats({
        {R"(%-5d|)", {"", "|"}, false},
        {R"(%+d|)", {"", "|"}, false},
        {R"(% d|)", {"", "|"}, false},
        {R"(%#x|)", {"", "|"}, false},
        {R"(%05d|)", {"", "|"}, false},
        // Any number of flags.
        {R"(%-+5d|)", {"", "|"}, false},
        {R"(%+ #08.3f|)", {"", "|"}, false},
        {R"(%0-10s|)", {"", "|"}, false},
        {R"(%10s!)", {"", "!"}, false},
        {R"(%.2f%%)", {"", "%"}, false},
        {R"(%5.2f|)", {"", "|"}, false},
        {R"(%.f|)", {"", "|"}, false},
        {R"(%ld|%lu|%lx)", {"", "|", "|", ""}, false},
        {R"(%hd|%hu)", {"", "|", ""}, false},
        {R"(%Lf|%Le)", {"", "|", ""}, false},
        {R"(%-8.3lf|)", {"", "|"}, false},
        {R"(x=%i, y=%u, o=%o, X=%X, g=%g, G=%G, E=%E, n=%n)",
         {"x=", ", y=", ", o=", ", X=", ", g=", ", G=", ", E=", ", n=", ""},
         false},
    });
}

TEST(PrintFormat, ConversionLetters) {
    struct Case {
        std::string Raw;
        std::string Letters;
    } cases[] = {
        {R"(%s=%c\n)", "sc"},
        {R"(%-5c|%lc|%%c)", "cc"},
        {R"(%5.2f %ld %x)", "fdx"},
        {R"(no conversion)", ""},
        {"%-", std::string(1, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("format: " + c.Raw);
        EXPECT_EQ(c2bas::ScanPrintFormat(c.Raw).Conversions, c.Letters);
    }
}

}  // namespace
