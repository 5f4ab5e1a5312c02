/*
 * Runs tables of printf-style formats through ScanPrintFormat and checks the PrintFormat it fills
 * in. CheckFormats compares the literal texts and the final-newline mark, while the last two tests
 * have their own loops for the field-layout mark and the conversion letters. Each loop reuses one
 * PrintFormat for its whole table, so row order matters: a value left over from one row can fail
 * the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statements/PrintFormat.h"

namespace {

using Texts = std::vector<std::string>;

struct FormatCase {
    std::string Text;  // the format with its escapes decoded
    // Holds one text more than the format has conversions, with empty strings kept: "%c%c" gives
    // three empty texts, and an empty format gives one.
    Texts Expected;
    // True when a final newline was taken off the last text. Just one is taken, so "%d\n\n" still
    // leaves "\n" after the conversion.
    bool EndsInNewline;
};

// One format scanned after the other into the same storage, as the translator does: no
// text, conversion or mark of a format stays for the next.
void CheckFormats(const std::vector<FormatCase>& cases) {
    c2bas::PrintFormat f;
    for (const FormatCase& c : cases) {
        // EXPECT_EQ lets the loop go on after a mismatch, so the trace is what ties a failure to
        // its row.
        SCOPED_TRACE("format: " + c.Text);
        c2bas::ScanPrintFormat(c.Text, f);
        EXPECT_EQ(Texts(f.Texts.begin(), f.Texts.end()), c.Expected);
        EXPECT_EQ(f.EndsInNewline, c.EndsInNewline);
    }
}

TEST(PrintFormat, TextsAroundConversions) {
    CheckFormats({
        {"Total: %d\n", {"Total: ", ""}, true},
        {"Hello\n", {"Hello"}, true},
        {"%d", {"", ""}, false},
        {"%d items\n", {"", " items"}, true},
        {"a=%d b=%d", {"a=", " b=", ""}, false},
        {"\n", {""}, true},
        {"", {""}, false},
        {"x\ty\n", {"x\ty"}, true},
        {"%c%c", {"", "", ""}, false},
        {"%s=%d\n", {"", "=", ""}, true},
        // A "*" outside a conversion is text.
        {"*** %s ***\n", {"*** ", " ***"}, true},
    });
}

TEST(PrintFormat, OnlyAFinalNewlineEndsTheLine) {
    CheckFormats({
        {"a\nb", {"a\nb"}, false},
        {"%d\n\n", {"", "\n"}, true},
        // A backslash followed by n is no newline.
        {"a\\n", {"a\\n"}, false},
    });
}

// Percent signs pair from the left: in "%%%d" the first two give the text "%" and the third starts
// the conversion.
TEST(PrintFormat, PercentPercentIsLiteralText) {
    CheckFormats({
        {"50%% done\n", {"50% done"}, true},
        {"%%", {"%"}, false},
        {"%d%%", {"", "%"}, false},
        {"%%%d", {"%", ""}, false},
    });
}

// The character after a conversion shows where the scan stopped: a flag, digit or length letter
// not consumed would turn up in the text before "|".
TEST(PrintFormat, FlagsWidthPrecisionAndLength) {
    CheckFormats({
        {"%-5d|", {"", "|"}, false},
        {"%+d|", {"", "|"}, false},
        {"% d|", {"", "|"}, false},
        {"%#x|", {"", "|"}, false},
        {"%05d|", {"", "|"}, false},
        // Any number of flags.
        {"%-+5d|", {"", "|"}, false},
        {"%+ #08.3f|", {"", "|"}, false},
        {"%0-10s|", {"", "|"}, false},
        {"%10s!", {"", "!"}, false},
        {"%.2f%%", {"", "%"}, false},
        {"%5.2f|", {"", "|"}, false},
        {"%.f|", {"", "|"}, false},
        {"%ld|%lu|%lx", {"", "|", "|", ""}, false},
        {"%hd|%hu", {"", "|", ""}, false},
        {"%Lf|%Le", {"", "|", ""}, false},
        {"%-8.3lf|", {"", "|"}, false},
        {"x=%i, y=%u, o=%o, X=%X, g=%g, G=%G, E=%E, n=%n",
         {"x=", ", y=", ", o=", ", X=", ", g=", ", G=", ", E=", ", n=", ""},
         false},
        // A "*" stands for the width or the precision.
        {"%*d|", {"", "|"}, false},
        {"%-*.*s|", {"", "|"}, false},
        {"%.*f|", {"", "|"}, false},
    });
}

// Flags alone leave the mark false, as in "%-d". In "%05d" the 5 is a width, and the bare point in
// "%.f" already counts as a precision.
TEST(PrintFormat, WidthPrecisionOrStarNeedTheLayout) {
    struct LayoutCase {
        std::string Text;
        bool HasFieldLayout;
    };
    c2bas::PrintFormat f;
    // The rows expecting true come first, so a mark not reset would fail at "%d %s %c %ld %x".
    for (const LayoutCase& c : std::vector<LayoutCase>{
             {"%5.2f", true},
             {"%-10s", true},
             {"%*d", true},
             {"%.*s", true},
             {"%.f", true},
             {"%05d", true},
             {"a %d b %3d", true},
             {"%d %s %c %ld %x", false},
             {"%-d %+d %#x % d", false},
             {"*\n", false},
             {"100%% * 2", false},
             {"", false},
         }) {
        SCOPED_TRACE("format: " + c.Text);
        c2bas::ScanPrintFormat(c.Text, f);
        EXPECT_EQ(f.HasFieldLayout, c.HasFieldLayout);
    }
}

TEST(PrintFormat, ConversionLetters) {
    struct Case {
        std::string Raw;
        // One letter per conversion, without length modifiers: "%ld" adds "d" and "%%" adds
        // nothing. A format that ends inside a conversion, like "%-", adds a NUL character, built
        // by count because the literal "\0" would convert to an empty string.
        std::string Letters;
    } cases[] = {
        {"%s=%c\n", "sc"},
        {R"(%-5c|%lc|%%c)", "cc"},
        {R"(%5.2f %ld %x)", "fdx"},
        {R"(no conversion)", ""},
        {"%-", std::string(1, '\0')},
    };
    c2bas::PrintFormat f;
    for (const Case& c : cases) {
        SCOPED_TRACE("format: " + c.Raw);
        c2bas::ScanPrintFormat(c.Raw, f);
        EXPECT_EQ(f.Conversions, c.Letters);
    }
}

}  // namespace
