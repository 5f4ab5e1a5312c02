#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "driver/OutputName.h"

namespace {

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
    fs::path dir = fs::temp_directory_path() / ("c2bas-samefile-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string a = (dir / "x.c").string();
    const std::string b = (dir / "x.BAS").string();
    const std::string link = (dir / "y.BAS").string();
    std::ofstream(a) << "int x;\n";
    std::ofstream(b) << "\r\n";
    fs::create_hard_link(a, link);

    EXPECT_TRUE(c2bas::SameFile(a, a));
    EXPECT_TRUE(c2bas::SameFile(a, (dir / "." / "x.c").string()));
    EXPECT_TRUE(c2bas::SameFile(a, link));
    EXPECT_FALSE(c2bas::SameFile(a, b));
    EXPECT_FALSE(c2bas::SameFile(a, (dir / "missing.BAS").string()));
    fs::remove_all(dir);
}

}  // namespace
