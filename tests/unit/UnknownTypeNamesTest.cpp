#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/Translate.h"

namespace {

using Names = std::vector<std::string>;

// The names the notes of a translation of `source` say were taken as type names.
Names TakenNames(const std::string& source) {
    c2bas::TranslationResult r = c2bas::TranslateSource(source, "t.c");
    Names names;
    const std::string marker = "note: '";
    for (std::size_t at = r.Diagnostics.find(marker); at != std::string::npos;
         at = r.Diagnostics.find(marker, at + 1)) {
        std::size_t start = at + marker.size();
        names.push_back(r.Diagnostics.substr(start, r.Diagnostics.find('\'', start) - start));
    }
    return names;
}

struct Case {
    std::string Source;
    Names Taken;
};

void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE("source: " + c.Source);
        EXPECT_EQ(TakenNames(c.Source), c.Taken);
    }
}

TEST(UnknownTypeNames, ADeclaratorAfterTheNameMakesItAType) {
    Check({
        {"T x;", {"T"}},
        {"T *x;", {"T"}},
        {"T **x;", {"T"}},
        {"T far *x;", {"T"}},
        {"T (*f)(int);", {"T"}},
        {"static const T x;", {"T"}},
        {"typedef T U; U x;", {"T"}},
        {"struct s { T a; U *b; };", {"T", "U"}},
        {"int f(T a, U *b);", {"T", "U"}},
        {"int f(a) T a; { }", {"T"}},
        {"int f() { T x; U *y; }", {"T", "U"}},
        // Once a type, always a type, with one note.
        {"T x; T y; int f() { T z; return (T)z; }", {"T"}},
        // Without a declarator after it, a name is no type.
        {"T;", {}},
        {"T = 1;", {}},
        {"T (*f);", {}},
        {"T * 2;", {}},
        {"int f() { g (*p); }", {}},
        {"int f() { g (*p)[2]; }", {}},
    });
}

TEST(UnknownTypeNamesAsCasts, OnlyWhereNoExpressionCouldStand) {
    Check({
        {"int f() { return (T)x; }", {"T"}},
        {"int f() { return (T)1; }", {"T"}},
        {"int f() { return (T)\"s\"; }", {"T"}},
        {"int f() { return (T)(x); }", {"T"}},
        {"int f() { return (T *)x; }", {"T"}},
        {"int f() { return (T **)&x; }", {"T"}},
        {"int f() { return (T *)-x; }", {"T"}},
        {"int f() { return (T)-x; }", {}},
        {"int f() { return (T) * x; }", {}},
        {"int f() { return (T) + 1; }", {}},
        {"int f() { return (T); }", {}},
        {"int f() { return (T)[0]; }", {}},
        {"int f() { return (T) sizeof x; }", {}},
        {"int f() { return sizeof(T); }", {"T"}},
        {"int f() { return sizeof(T) + sizeof T; }", {"T"}},
        // No expression reads as a name, "*"s and ")".
        {"int f() { return sizeof(T *); }", {"T"}},
        {"int f() { return sizeof(T * x); }", {}},
        // The type argument of va_arg.
        {"int f() { return va_arg(ap, T); }", {"T"}},
        {"int f() { return va_arg(ap, T *); }", {"T"}},
        {"int f() { return va_arg(ap, T + 1); }", {}},
    });
}

TEST(UnknownTypeNames, NamesTheProgramDeclaredOrCalledAreNoTypes) {
    Check({
        {"int a; int f() { { a * b; } }", {}},
        {"int a; int f() { return (a)x; }", {}},
        {"int f(int n) { { n *p; } }", {}},
        {"int f(n) { { n *p; } }", {}},
        {"enum e { A }; int f() { { A *p; } }", {}},
        {"int g(); int f() { { g (*p)(1); } }", {}},
        {"int f() { g(1); { g (*p)(1); } }", {}},
        {"int f() { return sizeof(f); }", {}},
        {"typedef int T; T x;", {}},
        {"struct T { int a; }; struct T x;", {}},
        // The library's names and the modifier words are known.
        {"FILE *f; size_t n; va_list ap;", {}},
        {"int f() { return (FILE *)p; }", {}},
        {"FAR x; PASCAL *y;", {}},
    });
}

}  // namespace
