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

// A header's structures write no TYPE block, but their members, bit-fields and code
// addresses among them, serve the initializers of the file.
TEST(Translate, HeaderStructuresServeInitializers) {
    c2bas::MemorySources headers(std::map<std::string, std::string>{
        {"src/rec.h", "struct flags { unsigned ready : 1, busy : 1; int (*handler)(); char name[4]; };\n"
                       "typedef struct { struct flags f; long size, *next; } ENTRY;\n"}});
    c2bas::TranslationResult r = c2bas::TranslateSource(
        "#include \"rec.h\"\nENTRY e = { { 1, 0, 0, \"a\" }, 10L };\nstruct flags list[] = { 1, 1, 0, \"\", 0 };\n",
        "src/main.c", {}, &headers);
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Output,
              "\r\n"
              "' #include \"rec.h\"\r\n"
              "DIM e AS ENTRY\r\n"
              "e.f.ready = 1 : e.f.busy = 0 : e.f.handler = 0 : e.f.name_(0) = 97 : e.f.name_(1) = 0 :  _\r"
              "e.size = 10&\r\n"
              "DIM list (2 ) AS flags\r\n"
              "list(0).ready = 1 : list(0).busy = 1 : list(0).handler = 0 : list(0).name_(0) = 0 :  _\r"
              "list(1).ready = 0\r\n");
}

// The functions a header declares, among other declarators too, are known as declared:
// the file's own declarations of them write no DECLARE line again.
TEST(Translate, HeaderFunctionDeclaratorsAreKnown) {
    c2bas::MemorySources headers(std::map<std::string, std::string>{
        {"src/fns.h", "int twice(int), *pick(char *s, int (*cmp)()), count;\n"}});
    c2bas::TranslationResult r = c2bas::TranslateSource(
        "#include \"fns.h\"\nint twice(int n);\nint *pick();\nint later(void);\nint count;\n", "src/main.c", {},
        &headers);
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Output,
              "\r\n"
              "' #include \"fns.h\"\r\n"
              "DECLARE FUNCTION later () AS INTEGER\r\n"
              "DIM count AS INTEGER\r\n");
}

}  // namespace
