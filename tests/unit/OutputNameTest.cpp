/*
 * Checks how output paths are derived from source paths, how clashes between them are reported,
 * and how names are shown in messages. The naming and display tests are tables of plain strings
 * and touch no disk. The two tests about file identity build real files and hard links in a
 * temporary directory, because there two different spellings may mean one file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "driver/OutputName.h"

namespace {

// The last extension picks the suffix while the first dot of the last component ends the base, so
// "a.b.h" gives "a.INC". Both slash and backslash end a directory, which is why the dot in
// "d.1\\p" cuts nothing off.
TEST(OutputName, BaseNameEndsAtTheFirstDotOfTheLastComponentAndAHeaderGivesAnIncludeFile) {
    struct Case {
        std::string Source;
        std::string Output;
    } cases[] = {
        {"prog.c", "prog.BAS"},
        {"prog", "prog.BAS"},
        {"a.b.c", "a.BAS"},
        {"../src/a.c", "../src/a.BAS"},
        {"dir.x/prog", "dir.x/prog.BAS"},
        {"dir.x/prog.c", "dir.x/prog.BAS"},
        {"/tmp/w.d/x.y.c", "/tmp/w.d/x.BAS"},
        {"..\\src\\a.c", "..\\src\\a.BAS"},
        {"d.1\\p", "d.1\\p.BAS"},
        {"x.BAS", "x.BAS"},
        {"defs.h", "defs.INC"},
        {"TYPES.H", "TYPES.INC"},
        {"sys/types.h", "sys/types.INC"},
        {"a.b.h", "a.INC"},
        {"dir.h/prog.c", "dir.h/prog.BAS"},
        {"prog.hh", "prog.BAS"},
        {"prog.ch", "prog.BAS"},
        {"h", "h.BAS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("source: " + c.Source);
        EXPECT_EQ(c2bas::OutputNameFor(c.Source), c.Output);
    }
}

TEST(OutputName, SameFileComparesTheFilesNotTheNames) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that overlap in time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("c2bas-samefile-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string a = (dir / "x.c").string();
    const std::string b = (dir / "x.BAS").string();
    const std::string link = (dir / "y.BAS").string();
    // The temporary stream closes at the end of the statement, so the file exists before the link
    // to it is made.
    std::ofstream(a) << "int x;\n";
    std::ofstream(b) << "\r\n";
    fs::create_hard_link(a, link);

    EXPECT_TRUE(c2bas::SameFile(a, a));
    EXPECT_TRUE(c2bas::SameFile(a, (dir / "." / "x.c").string()));
    EXPECT_TRUE(c2bas::SameFile(a, link));
    EXPECT_FALSE(c2bas::SameFile(a, b));
    // A path that does not exist compares as different and is no error.
    EXPECT_FALSE(c2bas::SameFile(a, (dir / "missing.BAS").string()));
    fs::remove_all(dir);
}

}  // namespace

namespace {

TEST(OutputName, ConflictsAreFoundByFileAndDirectoryNotByName) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("c2bas-conflicts-" + std::to_string(::getpid()));
    fs::create_directories(dir / "sub");
    std::ofstream(dir / "a.c") << "int a;\n";
    std::ofstream(dir / "b.c") << "int b;\n";
    fs::create_hard_link(dir / "b.c", dir / "a.BAS");  // a.c's output is b.c under another name
    const std::string d = dir.string();
    using Names = std::vector<std::string>;
    // Outputs[i] belongs to Sources[i]. A clash of two outputs is reported with the later one's
    // path as it was written, here "/sub/./p.BAS".
    struct Case {
        Names Sources;
        Names Outputs;
        Names Conflicts;
    } cases[] = {
        {{d + "/a.c", d + "/sub/x.c"}, {d + "/x.BAS", d + "/sub/x.BAS"}, {}},
        {{d + "/sub/x.c", d + "/sub/../x.c"}, {d + "/sub/x.BAS", d + "/x.BAS"}, {}},
        {{"p.c", "q.c"}, {d + "/sub/../sub/p.BAS", d + "/sub/./p.BAS"},
         {"'p.c' and 'q.c' both give the output '" + d + "/sub/./p.BAS'"}},
        {{d + "/a.c", d + "/b.c"}, {d + "/a.BAS", d + "/b.BAS"},
         {"the output '" + d + "/a.BAS' of '" + d + "/a.c' would replace the source '" + d + "/b.c'"}},
        // an output that is its own source is left to the check of that file
        {{d + "/b.c", "x.c"}, {d + "/a.BAS", "x.BAS"}, {}},
        // names in a directory that does not exist compare as written
        {{"m.c", "n.c"}, {"none/m.BAS", "none/./m.BAS"}, {}},
        {{"m.c", "n.c"}, {"none/m.BAS", "none/m.BAS"}, {"'m.c' and 'n.c' both give the output 'none/m.BAS'"}},
    };
    for (const Case& c : cases) {
        // Reads two outputs, so each case must list at least two.
        SCOPED_TRACE(c.Outputs[0] + " / " + c.Outputs[1]);
        EXPECT_EQ(c2bas::OutputConflicts(c.Sources, c.Outputs), c.Conflicts);
    }
    // The EXPECT checks above do not end the test on a mismatch, so this cleanup still runs.
    fs::remove_all(dir);
}

}  // namespace

namespace {

// The explicit length 9 keeps the bytes after the embedded NUL. A backslash already in the name
// stays single, and bytes above 127 pass unchanged.
TEST(OutputName, NamesInMessagesShowControlCharactersEscaped) {
    struct Case {
        std::string Name;
        std::string Shown;
    } cases[] = {
        {"plain/dir\\file.c", "plain/dir\\file.c"},
        {"tab\there.c", "tab\\there.c"},
        {"line\nend\r.c", "line\\nend\\r.c"},
        {"\a\b\v\f", "\\a\\b\\v\\f"},
        {"esc\x1b[2J.c", "esc\\x1B[2J.c"},
        {std::string("nul\0one\x01\x7f", 9), "nul\\x00one\\x01\\x7F"},
        {"caf\xc3\xa9.c", "caf\xc3\xa9.c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c2bas::ShownName(c.Name), c.Shown);
    }
    EXPECT_EQ(c2bas::QuotedName("a\tb"), "'a\\tb'");
}

}  // namespace
