#include <gtest/gtest.h>

#include "driver/Translate.h"
#include "preprocessor/MemorySources.h"

namespace {

TEST(Translate, EmptySourceGivesTheSeparatorLineOnly) {
    c2bas::TranslationResult r = c2bas::TranslateSource("", "x.c");
    EXPECT_EQ(r.Output, "\r\n");
    EXPECT_EQ(r.Status, 0);
}

// The string interface reads included files through the provider it is given: what a
// header declares is known, nothing of it is written, and its problems are warnings.
TEST(Translate, HeadersComeThroughTheProvider) {
    c2bas::MemorySources headers({{"src/defs.h", "struct point { int x, y; };\n#define LIMIT 4\nint area(int n);\n"},
                                  {"inc/lib.h", "#endif\n"}});
    c2bas::PreprocessOptions options;
    options.IncludeDirs = {"inc"};
    c2bas::TranslationResult r = c2bas::TranslateSource(
        "#include \"defs.h\"\n#include <lib.h>\n#include \"gone.h\"\nstruct point p[LIMIT];\n", "src/main.c", options,
        &headers);
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Output,
              "\r\n"
              "' #include \"defs.h\"\r\n"
              "' #include <lib.h>\r\n"
              "' #include \"gone.h\"\r\n"
              "DIM p (%LIMIT ) AS point\r\n");
    EXPECT_EQ(r.Diagnostics,
              "c2bas: inc/lib.h:1: warning: #endif without #if\n"
              "c2bas: src/main.c:3: warning: header \"gone.h\" not found; what it declares is unknown\n");
}

}  // namespace
