/*
 * Pins the BASIC type that the translator writes for each C spelling of a type. The table tests
 * pass rows to CheckMapping, which builds a one-variable program from each row, translates it
 * through Declared and compares the whole output. Structures, parameters, pointers and locals give
 * output of another shape, so their tests spell out the expected text themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/Translate.h"

namespace {

// The output of a file-level declaration: the separator line, then its DIM line.
std::string Declared(const std::string& source) {
    c2bas::TranslationResult r = c2bas::TranslateSource(source, "t.c");
    // A failed expectation doesn't stop the test: the output is still returned, so the caller's
    // comparison reports too.
    EXPECT_EQ(r.Status, 0) << r.Diagnostics;
    return r.Output;
}

struct MapCase {
    const char* Specifiers;
    const char* BasicType;
};

void CheckMapping(const std::vector<MapCase>& cases) {
    for (const MapCase& c : cases) {
        // The row {"int short", "INTEGER"} becomes "int short x;\n" and must give "\r\nDIM x AS
        // INTEGER\r\n".
        const std::string source = std::string(c.Specifiers) + " x;\n";
        // All rows share one expectation below, so the trace is what tells which source failed.
        SCOPED_TRACE(source);
        EXPECT_EQ(Declared(source), std::string("\r\nDIM x AS ") + c.BasicType + "\r\n");
    }
}

TEST(TypeMapping, SingleWordsAndTableCombinations) {
    // "signed" can't simply be dropped: plain char gives BYTE, but signed char gives INTEGER.
    CheckMapping({
        {"char", "BYTE"},
        {"unsigned char", "BYTE"},
        {"short", "INTEGER"},
        {"int", "INTEGER"},
        {"long", "LONG"},
        {"float", "SINGLE"},
        {"double", "DOUBLE"},
        {"signed", "INTEGER"},
        {"unsigned", "WORD"},
        {"signed char", "INTEGER"},
        {"signed int", "INTEGER"},
        {"signed long", "LONG"},
        {"unsigned int", "WORD"},
        {"unsigned long", "DWORD"},
        {"void", "ANY"},
    });
}

TEST(TypeMapping, ShortSpellingsInAnyOrder) {
    CheckMapping({
        {"short int", "INTEGER"},
        {"int short", "INTEGER"},
        {"signed short", "INTEGER"},
        {"short signed", "INTEGER"},
        {"signed short int", "INTEGER"},
        {"short signed int", "INTEGER"},
        {"int signed short", "INTEGER"},
        {"unsigned short", "WORD"},
        {"short unsigned", "WORD"},
        {"unsigned short int", "WORD"},
        {"short int unsigned", "WORD"},
        {"int short unsigned", "WORD"},
    });
}

TEST(TypeMapping, IntLongAndCharSpellingsInAnyOrder) {
    CheckMapping({
        {"int signed", "INTEGER"},
        {"int unsigned", "WORD"},
        {"char unsigned", "BYTE"},
        {"char signed", "INTEGER"},
        {"long int", "LONG"},
        {"int long", "LONG"},
        {"long signed", "LONG"},
        {"signed long int", "LONG"},
        {"long signed int", "LONG"},
        {"int long signed", "LONG"},
        {"long unsigned", "DWORD"},
        {"unsigned long int", "DWORD"},
        {"long unsigned int", "DWORD"},
        {"int unsigned long", "DWORD"},
        {"long double", "DOUBLE"},
        {"double long", "DOUBLE"},
    });
}

TEST(TypeMapping, StorageClassesAndQualifiersLeaveNoTrace) {
    // A qualifier may also split the type words: "short const int" must still combine to INTEGER.
    CheckMapping({
        {"static const unsigned short", "WORD"},
        {"extern volatile long int", "LONG"},
        {"register short const int", "INTEGER"},
        {"const long unsigned", "DWORD"},
    });
}

TEST(TypeMapping, UnknownCombinationsPassThrough) {
    // The words come out as written, and the translation must still end with status 0.
    CheckMapping({
        {"long long", "long long"},
        {"unsigned long long", "unsigned long long"},
    });
    // Only storage classes: implicit int.
    EXPECT_EQ(Declared("extern x;\n"), "\r\nDIM x AS INTEGER\r\n");
}

TEST(TypeMapping, StructureNamesPassThrough) {
    c2bas::TranslationResult r = c2bas::TranslateSource("struct S { int a; };\nstruct S v;\n", "t.c");
    EXPECT_EQ(r.Status, 0) << r.Diagnostics;
    // The structure's own declaration may add output, so only the line for v is searched for; the
    // line breaks around it rule out a partial match.
    EXPECT_NE(r.Output.find("\r\nDIM v AS S\r\n"), std::string::npos) << r.Output;
}

TEST(TypeMapping, ParameterAndPointerTypes) {
    // PTR follows the mapped type of the pointed-to value, and the space after it belongs to the
    // expected text.
    EXPECT_EQ(Declared("void g(unsigned short a, long int b, short int *c);\n"),
              "\r\nDECLARE SUB g (a AS WORD, b AS LONG, c AS INTEGER PTR )\r\n");
    EXPECT_EQ(Declared("unsigned long int *p;\n"), "\r\nDIM p AS DWORD PTR\r\n");
    EXPECT_EQ(Declared("long double f(void);\n"), "\r\nDECLARE FUNCTION f () AS DOUBLE\r\n");
}

TEST(TypeMapping, LocalDeclarations) {
    c2bas::TranslationResult r =
        c2bas::TranslateSource("void f()\n{\nshort int i;\nunsigned short int w;\n}\n", "t.c");
    EXPECT_EQ(r.Status, 0) << r.Diagnostics;
    // Locals are indented by two spaces and, unlike file-level declarations, have no separator
    // line before each DIM.
    EXPECT_EQ(r.Output, "\r\nSUB f ()\r\n  DIM i AS INTEGER\r\n  DIM w AS WORD\r\nEND SUB\r\n\r\n");
}

}  // namespace
