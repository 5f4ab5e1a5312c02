// The bound on the text a translation adds to its source: macros and typedef levels past
// it are left out with one warning, repeated texts past it stop the translation,
// indentation past it is left out, and a declarator whose typedefs expand too far stops
// at once.
#include <gtest/gtest.h>

#include <string>

#include "driver/Translate.h"
#include "text/ExpansionBudget.h"

namespace {

using c2bas::ExpansionBudget;
using c2bas::TranslateSource;
using c2bas::TranslationResult;

std::string Times(const std::string& unit, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += unit;
    return s;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

const char* const SpentWarning = "warning: the text added by expansions and repetitions has reached its limit";

TEST(ExpansionBudget, TakesWhatFitsAndNothingAfterTheFirstRefusal) {
    ExpansionBudget budget(10);
    EXPECT_EQ(budget.Allowed(), ExpansionBudget::LimitFor(10));
    budget.AddSource(5);
    EXPECT_EQ(budget.Allowed(), ExpansionBudget::LimitFor(15));
    EXPECT_TRUE(budget.Take(budget.Allowed() - 5));
    EXPECT_FALSE(budget.Refused());
    EXPECT_FALSE(budget.Take(6));
    EXPECT_TRUE(budget.Refused());
    EXPECT_FALSE(budget.Take(1));
    EXPECT_EQ(budget.Spent(), budget.Allowed() - 5);
}

// A chain of 300 typedefs, each a pointer to the one before: every declarator of type P299
// gets 300 levels. Used often enough, they pass the budget; from there on the levels are
// left out, and the rest of the file is still translated.
TEST(ExpansionBudget, TypedefLevelsPastTheBudgetAreLeftOut) {
    std::string source = "typedef int *P0;\n";
    for (int i = 1; i < 300; ++i) source += "typedef P" + std::to_string(i - 1) + " *P" + std::to_string(i) + ";\n";
    for (int i = 0; i < 2000; ++i) source += "P299 v" + std::to_string(i) + ";\n";
    source += "int last;\n";
    TranslationResult r = TranslateSource(source, "t.c");
    EXPECT_EQ(r.Status, 0) << r.Diagnostics;
    EXPECT_EQ(Count(r.Diagnostics, SpentWarning), 1) << r.Diagnostics;
    EXPECT_LE(r.AddedBytes, ExpansionBudget::LimitFor(source.size()));
    EXPECT_NE(r.Output.find("DIM v0" + Times(" PTR", 299) + " AS INTEGER PTR\r\n"), std::string::npos);
    EXPECT_NE(r.Output.find("DIM v1999 AS INTEGER\r\n"), std::string::npos);
    EXPECT_NE(r.Output.find("DIM last AS INTEGER\r\n"), std::string::npos);
}

// A macro of 1000 tokens used 1000 times: past the budget the macros are left as they
// stand, and the rest of the file is still translated.
TEST(ExpansionBudget, MacrosPastTheBudgetAreLeftUnexpanded) {
    std::string source = "#define M (a" + Times(" + a", 1000) + ")\nint a, x;\nvoid f(void)\n{\n" +
                         Times("  x = M;\n", 1000) + "}\nint last;\n";
    TranslationResult r = TranslateSource(source, "t.c");
    EXPECT_EQ(r.Status, 0) << r.Diagnostics;
    EXPECT_EQ(Count(r.Diagnostics, SpentWarning), 1) << r.Diagnostics;
    EXPECT_EQ(Count(r.Diagnostics, "warning"), 1) << r.Diagnostics;
    EXPECT_LE(r.AddedBytes, ExpansionBudget::LimitFor(source.size()));
    EXPECT_NE(r.Output.find("  x = ( a + a + a"), std::string::npos);
    EXPECT_NE(r.Output.find("\r\nx = M\r\n"), std::string::npos);
    EXPECT_NE(r.Output.find("DIM last AS INTEGER\r\n"), std::string::npos);
}

// Repeated texts cannot be left out: an initializer whose element targets, or a loop
// whose step written again at every continue, would pass the budget stops there.
TEST(ExpansionBudget, RepeatedTextPastTheBudgetStopsTheTranslation) {
    const std::string name(2000, 'n');
    const std::string cases[] = {
        "char " + name + "[] = \"" + std::string(4000, 'x') + "\";\nint last;\n",
        "int " + name + "[] = {0" + Times(", 1", 2000) + "};\nint last;\n",
        "void f(int i)\n{\n  for (;; i = " + name + ") {\n" + Times("    continue;\n", 2000) + "  }\n}\nint last;\n",
    };
    for (const std::string& source : cases) {
        SCOPED_TRACE(source.substr(0, 60));
        TranslationResult r = TranslateSource(source, "t.c");
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(Count(r.Diagnostics, SpentWarning), 1) << r.Diagnostics;
        EXPECT_NE(r.Diagnostics.find("translation stopped at"), std::string::npos) << r.Diagnostics;
        EXPECT_LE(r.AddedBytes, ExpansionBudget::LimitFor(source.size()));
        EXPECT_EQ(r.Output.find("last"), std::string::npos);
    }
}

// Statements nested 500 deep: their lines would take more blanks than the budget has; the
// lines past it stand without indentation.
TEST(ExpansionBudget, IndentationPastTheBudgetIsLeftOut) {
    std::string source = "void f(int x)\n{\n" + Times("if (x) {\n", 500) + Times("x = 1;\n", 2000) +
                         Times("}\n", 500) + "}\n";
    TranslationResult r = TranslateSource(source, "t.c");
    EXPECT_EQ(r.Status, 0) << r.Diagnostics;
    EXPECT_EQ(Count(r.Diagnostics, SpentWarning), 1) << r.Diagnostics;
    EXPECT_NE(r.Output.find(std::string(2002, ' ') + "x = 1\r\n"), std::string::npos);
    EXPECT_NE(r.Output.find("\r\nx = 1\r\n"), std::string::npos);
    EXPECT_NE(r.Output.find("\r\nEND SUB\r\n"), std::string::npos);
}

// One use of a typedef whose levels come from a chain of 1500 typedefs of 64 bounds each:
// more than a declarator may have, within the budget of the file. The declaration stops
// the translation.
TEST(ExpansionBudget, DeclaratorExpandedTooFarStopsTheTranslation) {
    std::string source = "typedef int A0[1];\n";
    for (int i = 1; i < 1500; ++i) {
        source += "typedef A" + std::to_string(i - 1) + " A" + std::to_string(i) + Times("[1]", 64) + ";\n";
    }
    source += "int first;\nA1499 x;\nint last;\n";
    TranslationResult r = TranslateSource(source, "t.c");
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Diagnostics.find("warning: the typedefs of this declarator add more than"), std::string::npos)
        << r.Diagnostics;
    EXPECT_NE(r.Diagnostics.find("t.c:1502: translation stopped at"), std::string::npos) << r.Diagnostics;
    EXPECT_NE(r.Output.find("DIM first AS INTEGER"), std::string::npos);
    EXPECT_EQ(r.Output.find("last"), std::string::npos);
}

}  // namespace
