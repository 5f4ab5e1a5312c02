/*
 * Runs argument lists through the command-line parser and compares the parsed options or the exact
 * error text. Two tables drive most of it: one of accepted lists with the expected sources,
 * directories, macros, output and job settings, and one of rejected lists with their messages. An
 * empty Error means success, so accepted rows check it before looking at Line. The last tests
 * cover help and version requests, which need no source file, and the wording of the help and
 * usage texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "driver/CommandLine.h"

namespace {

using c2bas::MacroOption;

// Taking a vector lets a test pass a brace list directly, as in Parse({"--help", "-x"}).
c2bas::ParsedCommandLine Parse(const std::vector<std::string_view>& args) { return c2bas::ParseCommandLine(args); }

// The -D and -U options in order, as "D NAME=VALUE" and "U NAME".
std::vector<std::string> Macros(const c2bas::CommandLine& line) {
    std::vector<std::string> shown;
    for (const MacroOption& m : line.Preprocess.Macros) {
        // The value is shown as the parser stored it, so "D DEBUG=1" for -DDEBUG proves that the
        // parser filled in the 1. An undefinition shows its name alone.
        shown.push_back(m.What == MacroOption::Action::Define ? "D " + m.Name + "=" + m.Value : "U " + m.Name);
    }
    return shown;
}

// Macro options stay in one list because their order matters: -UMSDOS followed by -D MSDOS=0 must
// arrive as an undefinition and then a definition. A definition splits at its first equals sign,
// so -DX=a=b gives the name X and the value a=b.
TEST(CommandLine, ValuesAreGluedOrTheNextArgumentAndKeepTheirOrder) {
    struct Case {
        std::vector<std::string_view> Args;
        std::vector<std::string> Sources;
        std::vector<std::string> IncludeDirs;
        std::vector<std::string> Macros;
        std::string Output;  // "" for none
        // Rows that end after Output take these defaults, and so also check that a command line
        // without -j or -k means one job and stopping on failure.
        unsigned Jobs = 1;
        c2bas::OnFailure Failing = c2bas::OnFailure::Stop;
    } cases[] = {
        {{"prog.c"}, {"prog.c"}, {}, {}, ""},
        {{"-Iinclude", "-I", "../h", "prog.c"}, {"prog.c"}, {"include", "../h"}, {}, ""},
        {{"-DDEBUG", "-D", "LEVEL=2", "-DEMPTY=", "-DX=a=b", "p.c"},
         {"p.c"},
         {},
         {"D DEBUG=1", "D LEVEL=2", "D EMPTY=", "D X=a=b"},
         ""},
        {{"-UMSDOS", "-D", "MSDOS=0", "-U", "__STDC__", "p.c"},
         {"p.c"},
         {},
         {"U MSDOS", "D MSDOS=0", "U __STDC__"},
         ""},
        {{"-o", "out/x.BAS", "p.c"}, {"p.c"}, {}, {}, "out/x.BAS"},
        {{"-ox.BAS", "p.c"}, {"p.c"}, {}, {}, "x.BAS"},
        // options after the file name, and the last -o wins
        {{"p.c", "-I", "inc", "-o", "a.BAS", "-o", "b.BAS"}, {"p.c"}, {"inc"}, {}, "b.BAS"},
        // a value that looks like an option is still the value
        {{"-I", "-DX", "p.c"}, {"p.c"}, {"-DX"}, {}, ""},
        // "--" ends the options; "-" alone is a file name
        {{"--", "-x.c"}, {"-x.c"}, {}, {}, ""},
        {{"-"}, {"-"}, {}, {}, ""},
        {{"my prog.c"}, {"my prog.c"}, {}, {}, ""},
        // several files, in order, with the options for all of them
        {{"a.c", "-Iinc", "sub/b.c", "-j", "4", "a.c"}, {"a.c", "sub/b.c", "a.c"}, {"inc"}, {}, "", 4},
        {{"-j16", "a.c"}, {"a.c"}, {}, {}, "", 16},
        {{"-k", "a.c"}, {"a.c"}, {}, {}, "", 1, c2bas::OnFailure::KeepGoing},
        {{"a.c", "--keep-going"}, {"a.c"}, {}, {}, "", 1, c2bas::OnFailure::KeepGoing},
    };
    for (const Case& c : cases) {
        std::string shown;
        // The brackets mark where each argument begins and ends, which tells [my prog.c] from two
        // arguments and makes an empty one visible.
        for (std::string_view a : c.Args) shown += " [" + std::string(a) + "]";
        SCOPED_TRACE("args:" + shown);
        c2bas::ParsedCommandLine parsed = Parse(c.Args);
        // A row that fails to parse ends the whole test here, since its Line would say nothing
        // useful about the checks below.
        ASSERT_EQ(parsed.Error, "");
        EXPECT_EQ(parsed.Line.Sources, c.Sources);
        EXPECT_EQ(parsed.Line.Preprocess.IncludeDirs, c.IncludeDirs);
        EXPECT_EQ(Macros(parsed.Line), c.Macros);
        // A missing output path reads as the empty string, which is how the table writes "none".
        EXPECT_EQ(parsed.Line.OutputPath.value_or(""), c.Output);
        EXPECT_EQ(parsed.Line.Jobs, c.Jobs);
        EXPECT_EQ(parsed.Line.Failing, c.Failing);
        EXPECT_FALSE(parsed.Line.Help);
        EXPECT_FALSE(parsed.Line.Version);
    }
}

// Messages are compared in full, including the part of the argument they quote. An unknown option
// is quoted whole, as '--include=x', while a known one given an unwanted value is quoted by name
// only, as '--help'. For -UX=1 the whole X=1 is taken as the name, because -U has no value part.
// The long -j number is above the largest 64-bit value and must be refused, not wrapped round.
TEST(CommandLine, UsageErrors) {
    struct Case {
        std::vector<std::string_view> Args;
        std::string Error;
    } cases[] = {
        {{"-x", "p.c"}, "unknown option '-x'"},
        {{"--bogus", "p.c"}, "unknown option '--bogus'"},
        {{"--include=x", "p.c"}, "unknown option '--include=x'"},
        {{"-hx"}, "unknown option '-hx'"},
        {{"--help=yes"}, "option '--help' takes no value"},
        {{"--version=1"}, "option '--version' takes no value"},
        {{"p.c", "-I"}, "option '-I' needs a value (DIR)"},
        {{"p.c", "-D"}, "option '-D' needs a value (NAME[=VALUE])"},
        {{"p.c", "-U"}, "option '-U' needs a value (NAME)"},
        {{"p.c", "-o"}, "option '-o' needs a value (FILE)"},
        {{"-I", "", "p.c"}, "option '-I' needs a value (DIR)"},
        {{"-D", "=1", "p.c"}, "-D: '' is not a macro name"},
        {{"-D1X", "p.c"}, "-D: '1X' is not a macro name"},
        {{"-DF(x)=x", "p.c"}, "-D: 'F(x)' is not a macro name"},
        {{"-U", "A-B", "p.c"}, "-U: 'A-B' is not a macro name"},
        {{"-UX=1", "p.c"}, "-U: 'X=1' is not a macro name"},
        {{"-I", "inc"}, "no source file"},
        {{"--"}, "no source file"},
        {{"-o", "x.BAS", "a.c", "b.c"}, "-o names the output of one source file, not of 2"},
        {{"-j", "0", "a.c"}, "-j: '0' is not a number of files"},
        {{"-j", "two", "a.c"}, "-j: 'two' is not a number of files"},
        {{"-j-1", "a.c"}, "-j: '-1' is not a number of files"},
        {{"-j", "99999999999999999999", "a.c"}, "-j: '99999999999999999999' is not a number of files"},
        {{"a.c", "-j"}, "option '-j' needs a value (N)"},
        {{"-kx", "a.c"}, "unknown option '-kx'"},
        {{"--keep-going=1", "a.c"}, "option '--keep-going' takes no value"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (std::string_view a : c.Args) shown += " [" + std::string(a) + "]";
        SCOPED_TRACE("args:" + shown);
        EXPECT_EQ(Parse(c.Args).Error, c.Error);
    }
}

TEST(CommandLine, HelpAndVersionNeedNoSourceFile) {
    for (std::string_view help : {"-h", "--help"}) {
        c2bas::ParsedCommandLine parsed = Parse({help});
        EXPECT_EQ(parsed.Error, "");
        EXPECT_TRUE(parsed.Line.Help);
    }
    c2bas::ParsedCommandLine parsed = Parse({"--version"});
    EXPECT_EQ(parsed.Error, "");
    EXPECT_TRUE(parsed.Line.Version);
    // A usage error before or after them still counts.
    EXPECT_EQ(Parse({"--help", "-x"}).Error, "unknown option '-x'");
}

TEST(CommandLine, TheHelpNamesEveryOptionAndTheIncludeFileName) {
    std::string help = c2bas::HelpText();
    for (std::string_view shown :
         {"-I DIR", "-D NAME[=VALUE]", "-U NAME", "-o FILE", "-j N", "-k, --keep-going", "-h, --help", "--version", ".INC"}) {
        EXPECT_NE(help.find(shown), std::string::npos) << shown;
    }
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(c2bas::UsageLine().rfind("usage: c2bas ", 0), 0u);
    EXPECT_EQ(c2bas::UsageLine().back(), '\n');
}

}  // namespace
