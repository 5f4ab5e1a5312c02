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

// The names the notes of a translation of `source` say were taken as `what` ("type name",
// "modifier").
Names NamesTakenAs(const std::string& source, const std::string& what) {
    c2bas::TranslationResult r = c2bas::TranslateSource(source, "t.c");
    Names names;
    const std::string marker = "note: '";
    const std::string ending = "' taken as a " + what + "\n";
    for (std::size_t at = r.Diagnostics.find(marker); at != std::string::npos;
         at = r.Diagnostics.find(marker, at + 1)) {
        std::size_t start = at + marker.size();
        std::size_t end = r.Diagnostics.find('\'', start);
        if (r.Diagnostics.compare(end, ending.size(), ending) == 0) {
            names.push_back(r.Diagnostics.substr(start, end - start));
        }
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
        // Qualifiers after the name, and among the pointer levels before the declarator.
        {"T const *x;", {"T"}},
        {"T volatile x;", {"T"}},
        {"int f(T ** const b, U * const far *l);", {"T", "U"}},
        // A name alone in a parameter type list: every parameter there has specifiers.
        {"int f(void *, T, T); T g(void);", {"T"}},
        {"int f(int a, T);", {"T"}},
        {"int f(int, int (*)(int, T));", {"T"}},
        // A name and "*"s that end a parameter: an abstract declarator.
        {"int f(T *, U **);", {"T", "U"}},
        {"int f(int, T * const);", {"T"}},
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
        {"int f() { return (T far *)x; }", {"T"}},
        {"int f() { return (T const *)&x; }", {"T"}},
        {"int f() { return (T)-x; }", {}},
        {"int f() { return (T) * x; }", {}},
        {"int f() { return (T) + 1; }", {}},
        {"int f() { return (T); }", {}},
        {"int f() { return (T)[0]; }", {}},
        {"int f() { return (T) sizeof x; }", {"T"}},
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
        // In the scope where it is declared, a parameter or local is no type; the names
        // of a prototype's parameters are known only in it, a definition's to the end of
        // its body, a block's to the end of the block.
        {"int f(int w) { w *p; }", {}},
        {"int f(w) int w; { w *p; }", {}},
        {"int f() { int w; { w *p; } }", {}},
        {"int f(int a, W);", {"W"}},
        {"int f(char *w); w x;", {"w"}},
        {"int f(char *w), g(void); w x;", {"w"}},
        {"int f(int w) { } w x;", {"w"}},
        {"int f() { int w; } w x;", {"w"}},
        {"int f(int (*cb)(int w)) { w *p; }", {"w"}},
        {"int f() { int g(int w); w *p; }", {"w"}},
        {"int f() { return (int (*)(int w))0; } w x;", {"w"}},
        // A name alone first in a parameter list may be an old-style parameter.
        {"int f(a, b) int a, b; { }", {}},
        {"struct T { int a; }; struct T x;", {}},
        // The library's names and the modifier words are known.
        {"FILE *f; size_t n; va_list ap;", {}},
        {"int f() { return (FILE *)p; }", {}},
        {"FAR x; PASCAL *y;", {}},
    });
}

// Names that nothing declares, taken for modifier macros where neither a type nor a
// declarator can stand: both lists of notes are given, so a case shows which reading won.
struct ModifierCase {
    std::string Source;
    Names Types;
    Names Modifiers;
};

void CheckModifiers(const std::vector<ModifierCase>& cases) {
    for (const ModifierCase& c : cases) {
        SCOPED_TRACE("source: " + c.Source);
        EXPECT_EQ(NamesTakenAs(c.Source, "type name"), c.Types);
        EXPECT_EQ(NamesTakenAs(c.Source, "modifier"), c.Modifiers);
    }
}

TEST(UnknownModifiers, BetweenTheSpecifiersAndTheDeclarator) {
    CheckModifiers({
        {"void M f();", {}, {"M"}},
        {"int M *p;", {}, {"M"}},
        {"int M * const *p;", {}, {"M"}},
        {"int M (*f)(void);", {}, {"M"}},
        {"int M (x);", {}, {}},
        {"int M (int x);", {}, {}},
        {"typedef int M *P; P p;", {}, {"M"}},
        {"typedef void M (*F)(void); F f;", {}, {"M"}},
        {"typedef int T, *P;", {}, {}},
        {"int M *(*f)(void);", {}, {"M"}},
        {"char * M p;", {}, {"M"}},
        {"void far M N f();", {}, {"M", "N"}},
        {"int f(int M x);", {}, {"M"}},
        {"struct s { int M x; };", {}, {"M"}},
        {"int f() { int M x; }", {}, {"M"}},
        // Once a modifier, always a modifier, with one note.
        {"void M f(); void M g(); M int x;", {}, {"M"}},
        // Without specifiers the first name is the type.
        {"T M x;", {"T"}, {"M"}},
        {"T *x;", {"T"}, {}},
        // Where the name ends the declarator or an expression could stand, it is no
        // modifier.
        {"int M;", {}, {}},
        {"int M, N;", {}, {}},
        {"int M = 1;", {}, {}},
        {"int M * 2;", {}, {}},
        {"int n, m; int f() { n * m; }", {}, {}},
        {"int f(int n, int m) { n * m; }", {}, {}},
    });
}

TEST(UnknownModifiers, InFrontOfTheSpecifiers) {
    CheckModifiers({
        {"R int x;", {}, {"R"}},
        {"R unsigned x;", {}, {"R"}},
        {"R static char c;", {}, {"R"}},
        {"static R int x;", {}, {"R"}},
        {"R struct s *p;", {}, {"R"}},
        {"R FILE *fp;", {}, {"R"}},
        {"typedef int T; R T x; R T *y;", {}, {"R"}},
        {"int f() { R int i; }", {}, {"R"}},
        {"int f(R int x) { }", {}, {"R"}},
        {"int f(x) R int x; { }", {}, {"R"}},
        // A known modifier stands before a type that nothing declares.
        {"R int a; R T b;", {"T"}, {"R"}},
        {"FAR T *p;", {"T"}, {}},
        // Before a qualifier the name is a type; before a typedef name that ends the
        // declarator it is the type of that name.
        {"W const *p;", {"W"}, {}},
        {"W volatile x;", {"W"}, {}},
        {"typedef int T; W T;", {"W"}, {}},
    });
}

}  // namespace
