/*
 * Checks against real files on disk how FileSystemSources finds an included file from a directory
 * and a name, and how ReadRegularFile reads or refuses a path. A test builds its files with File
 * below a per-process directory, and the lookup tests compare the string Found makes of path and
 * text with the expected one. SetUp and TearDown clear the tree around each test, so no files
 * carry over. The expected results need a file system that tells names apart by case.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "driver/SourceFiles.h"

namespace {

namespace fs = std::filesystem;

// A directory tree of its own, removed afterwards.
class SourceFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Root = fs::temp_directory_path() / ("c2bas-sources-" + std::to_string(::getpid()));
        // A killed run never reaches TearDown, and its process id can come round again; a leftover
        // FIFO would make mkfifo fail.
        fs::remove_all(Root);
        fs::create_directories(Root);
    }
    void TearDown() override { fs::remove_all(Root); }

    void File(const std::string& relative, const std::string& text) {
        // `relative` must not begin with a slash: operator/ would then drop Root and the file
        // would land outside the tree.
        fs::path path = Root / relative;
        fs::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is written before
        // any lookup.
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Dir() const { return Root.string(); }

    fs::path Root;
};

// What the provider finds for `name` in `directory`: "path: text", or "none".
std::string Found(c2bas::FileSystemSources& sources, const std::string& directory, const std::string& name) {
    std::optional<c2bas::IncludedSource> found = sources.Read(directory, name);
    return found ? found->Path + ": " + found->Text : "none";
}

TEST_F(SourceFilesTest, ExactNameFirstThenOneDifferingOnlyInCasePerComponent) {
    File("exact.h", "exact");
    // 'E' sorts before 'e', so "exact.h" gets its own file only if the exact name is tried before
    // byte order.
    File("Exact.H", "other case");
    File("TYPES.H", "types");
    File("Sys/Types.h", "sys types");
    File("inc/Kitten/KITTEN.H", "kitten");
    File("mixed/a.h", "lower");
    File("mixed/A.H", "upper");
    File("mixed/a.H", "mixed");
    c2bas::FileSystemSources sources;
    const std::string d = Dir();
    // Expected paths keep the directory as given and take the spelling on disk for each component
    // of the name; "." and ".." stay, a doubled slash becomes one.
    struct Case {
        std::string Directory;
        std::string Name;
        std::string Expected;
    } cases[] = {
        {d, "exact.h", d + "/exact.h: exact"},
        {d, "EXACT.H", d + "/Exact.H: other case"},
        {d, "types.h", d + "/TYPES.H: types"},
        {d, "sys/types.h", d + "/Sys/Types.h: sys types"},
        {d + "/inc", "kitten/kitten.h", d + "/inc/Kitten/KITTEN.H: kitten"},
        {d + "/inc/Kitten", "../kitten/Kitten.h", d + "/inc/Kitten/../Kitten/KITTEN.H: kitten"},
        {d + "/", "./types.h", d + "/./TYPES.H: types"},
        {d, "sys//types.h", d + "/Sys/Types.h: sys types"},
        // several case variants: the first in byte order
        {d + "/mixed", "A.h", d + "/mixed/A.H: upper"},
        {d, "missing.h", "none"},
        {d, "missing/types.h", "none"},
        {d, "", "none"},
        {d, "sys/", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Directory + " + " + c.Name);
        EXPECT_EQ(Found(sources, c.Directory, c.Name), c.Expected);
    }
}

TEST_F(SourceFilesTest, TheCurrentDirectoryAndAbsoluteNames) {
    File("here/x.h", "x");
    fs::path before = fs::current_path();
    fs::current_path(Root / "here");
    c2bas::FileSystemSources sources;
    EXPECT_EQ(Found(sources, "", "X.H"), "x.h: x");
    EXPECT_EQ(Found(sources, "/no/such/dir", Dir() + "/here/x.h"), Dir() + "/here/x.h: x");
    // The current directory belongs to the whole process, so it is restored before TearDown
    // deletes it. The checks above are EXPECT, which lets a failure still reach this line.
    fs::current_path(before);
}

TEST_F(SourceFilesTest, OnlyRegularFilesAreTakenAndNothingBlocks) {
    File("real/Pipe.h", "file");
    fs::create_directories(Root / "dir.h");
    fs::create_directories(Root / "sub");
    File("SUB", "a file, not the directory");
    File("Sub/t.h", "in Sub");
    ASSERT_EQ(mkfifo((Root / "real/pipe.h").c_str(), 0600), 0);
    // Asserted because a missing fifo.h would also give "none" and the check would prove nothing.
    ASSERT_EQ(mkfifo((Root / "fifo.h").c_str(), 0600), 0);
    c2bas::FileSystemSources sources;
    const std::string d = Dir();
    // A FIFO without a writer would block a plain open: it is passed over at once.
    EXPECT_EQ(Found(sources, d, "fifo.h"), "none");
    EXPECT_EQ(Found(sources, d + "/real", "pipe.h"), d + "/real/Pipe.h: file");
    EXPECT_EQ(Found(sources, d, "dir.h"), "none");
    // "sub" exists but holds no t.h; "SUB" is a file; "Sub" is the directory that does.
    EXPECT_EQ(Found(sources, d, "sub/t.h"), "none");
    // An exact match that is a file does not end the search for a directory, whereas the real
    // directory "sub" did.
    EXPECT_EQ(Found(sources, d, "SUB/t.h"), d + "/Sub/t.h: in Sub");
}

TEST_F(SourceFilesTest, ReadingARegularFileAndRefusingTheRest) {
    // The length 12 is 7 for the line, 1 for the NUL and 4 for "tail"; without it the string would
    // end at the NUL.
    File("a.c", std::string("int a;\n\0tail", 12));
    ASSERT_EQ(mkfifo((Root / "fifo.c").c_str(), 0600), 0);
    std::string data;
    // The callback turns the file size into the capacity wanted: 12 bytes ask for 48, checked
    // below.
    c2bas::ReadOutcome outcome = c2bas::ReadRegularFile(Dir() + "/a.c", data, [](std::size_t n) { return 4 * n; });
    EXPECT_EQ(outcome.Fault, c2bas::ReadFault::None);
    EXPECT_EQ(data, std::string("int a;\n\0tail", 12));
    EXPECT_GE(data.capacity(), 48u);

    struct Case {
        std::string Path;
        std::string Message;
    } cases[] = {
        {"fifo.c", "cannot read 'fifo.c': not a regular file"},
        {".", "cannot read '.': Is a directory"},
        {"missing.c", "cannot open 'missing.c': No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        std::string text;
        c2bas::ReadOutcome fault = c2bas::ReadRegularFile(Dir() + "/" + c.Path, text);
        EXPECT_NE(fault.Fault, c2bas::ReadFault::None);
        // The short name is passed here, not the path opened, so the message does not depend on
        // the temporary directory.
        EXPECT_EQ(c2bas::DescribeReadFault(fault, c.Path), c.Message);
        EXPECT_EQ(text, "");
    }
}

}  // namespace
