/*
 * Exercises the state that builds up while a C declaration is read, and the scope object that
 * shields it while a declaration inside it is read. Most scope tests take a half-read state from
 * Outer(), open a NestedDeclaration in a block, change the state there and check after the closing
 * brace what came back. The three kinds differ: TypeName restores everything tested, Parameters
 * lets types, explanation and code addresses through, and Members lets changed specifiers through.
 * Since the scope's end does the restoring, checks on the outer state have to stand after the
 * block.
 */
#include <gtest/gtest.h>

#include <string>

#include "declarations/DeclarationState.h"

namespace {

using c2bas::DeclarationState;
using c2bas::Nested;
using c2bas::NestedDeclaration;

// A declaration state in the middle of `unsigned int (*f)(...`: specifiers read, the
// declaration's type pushed, the explanation begun.
DeclarationState Outer() {
    // The values differ from the cleared ones ("", 0, false) and from those ReadNested writes, so
    // a field that a scope fails to clear or to restore shows up.
    DeclarationState d;
    d.Specifiers = "unsigned int";
    d.Typedef = 7;
    d.NoTypeClause = true;
    d.LevelsOf = 5;
    d.PushType("WORD");
    d.ExplainName("f");
    return d;
}

// Compares only the specifier fields; types and explanation are left to the tests, because the
// kinds of scope treat them differently.
void ExpectOuterSpecifiers(const DeclarationState& d) {
    EXPECT_EQ(d.Specifiers, "unsigned int");
    EXPECT_EQ(d.Typedef, 7);
    EXPECT_TRUE(d.NoTypeClause);
    EXPECT_EQ(d.LevelsOf, 5);
}

// What a nested declaration does while it is read.
void ReadNested(DeclarationState& d) {
    // Must run before the push below: OwnType gives INTEGER only while this declaration has pushed
    // no type of its own, even though WORD waits further out.
    EXPECT_EQ(d.OwnType(), "INTEGER") << "a type name must not see the outer types";
    d.Specifiers = "char";
    d.Typedef = 3;
    d.NoTypeClause = false;
    d.LevelsOf = 0;
    // BYTE is not popped here. A caller that leaves it on the stack tests that the end of the
    // scope drops it.
    d.PushType("BYTE");
    d.Explain("c");
}

TEST(DeclarationState, ExplanationWordsStandOneBlankApart) {
    DeclarationState d;
    d.ExplainName("x");
    // The extra blanks at both ends collapse: "x is" and "  pointer to " join with a single blank.
    d.Explain("  pointer to ");
    d.Explain("array of ");
    d.Explain("BYTE");
    EXPECT_EQ(d.Explanation(), "x is pointer to array of BYTE");
    d.EndDeclaration();
    EXPECT_EQ(d.Explanation(), "");
    EXPECT_EQ(d.OwnType(), "INTEGER");
}

TEST(DeclarationState, ExplanationOfOneDeclaratorIsTakenOut) {
    DeclarationState d;
    d.ExplainName("x");
    // The mark stands behind "x is", so taking from it later removes only f's words and leaves x's
    // explanation open for "INTEGER".
    std::size_t mark = d.ExplanationMark();
    d.ExplainName("f");
    d.Explain("function(");
    d.Explain(") returning");
    EXPECT_EQ(d.TakeExplanation(mark), "f is function( ) returning");
    d.Explain("INTEGER");
    EXPECT_EQ(d.Explanation(), "x is INTEGER");
    // A mark at the very end has nothing behind it, so the result is empty.
    EXPECT_EQ(d.TakeExplanation(d.ExplanationMark()), "");
}

TEST(DeclarationState, TypesAreTakenInnermostFirst) {
    DeclarationState d;
    d.PushType("LONG");
    d.PushType("BYTE");
    // OwnType looks at the first type pushed, PopType takes the last: with LONG then BYTE they
    // give LONG and BYTE.
    EXPECT_EQ(d.OwnType(), "LONG");
    EXPECT_EQ(d.PopType(), "BYTE");
    EXPECT_EQ(d.PopType(), "LONG");
    // Popping an empty stack gives an empty string instead of failing.
    EXPECT_EQ(d.PopType(), "");
}

TEST(DeclarationState, TypeNameLeavesNothingBehind) {
    DeclarationState d = Outer();
    {
        NestedDeclaration scope(d, Nested::TypeName);
        EXPECT_EQ(d.Specifiers, "");
        EXPECT_EQ(d.Typedef, 0);
        EXPECT_FALSE(d.NoTypeClause);
        EXPECT_EQ(d.Explanation(), "");
        ReadNested(d);
        EXPECT_EQ(d.PopType(), "BYTE");
        EXPECT_EQ(d.PopType(), "") << "the outer types are out of reach";
    }
    ExpectOuterSpecifiers(d);
    EXPECT_EQ(d.OwnType(), "WORD");
    // The explanation put back begins with a blank, unlike the "f is c" that a Parameters scope
    // leaves.
    EXPECT_EQ(d.Explanation(), " f is");
}

// The clause and code-address state of the declarator being read survives what a type
// name inside it does; a parameter's code addresses count for the declaration.
TEST(DeclarationState, DeclaratorStateSurvivesNestedScopes) {
    DeclarationState d = Outer();
    d.ClausePending = true;
    d.CodeAddress = true;
    d.CodeAddresses = 1;
    {
        NestedDeclaration scope(d, Nested::TypeName);
        EXPECT_FALSE(d.ClausePending);
        EXPECT_FALSE(d.CodeAddress);
        EXPECT_EQ(d.CodeAddresses, 0);
        d.ClausePending = false;
        d.CodeAddress = false;
        // This 4 is dropped with the scope; the 1 set before it comes back.
        d.CodeAddresses = 4;
    }
    EXPECT_TRUE(d.ClausePending);
    EXPECT_TRUE(d.CodeAddress);
    EXPECT_EQ(d.CodeAddresses, 1);
    {
        // Here the count is not put back: 1 before the scope plus the one added inside gives 2.
        NestedDeclaration parameters(d, Nested::Parameters);
        ++d.CodeAddresses;
    }
    EXPECT_EQ(d.CodeAddresses, 2);
}

TEST(DeclarationState, ParametersKeepTheirTypesAndExplanation) {
    DeclarationState d = Outer();
    {
        NestedDeclaration scope(d, Nested::Parameters);
        EXPECT_EQ(d.Specifiers, "");
        EXPECT_EQ(d.LevelsOf, 0);
        d.Specifiers = "char";
        d.Typedef = 3;
        d.PushType("BYTE");
        d.Explain("c");
    }
    ExpectOuterSpecifiers(d);
    EXPECT_EQ(d.Explanation(), "f is c");
    // The parameter's BYTE stays above the outer WORD, so it is popped first.
    EXPECT_EQ(d.PopType(), "BYTE");
    EXPECT_EQ(d.PopType(), "WORD");
}

TEST(DeclarationState, StructureMembersLeaveTheirSpecifiers) {
    DeclarationState d = Outer();
    {
        NestedDeclaration scope(d, Nested::Members);
        // Unlike the other kinds, a Members scope starts with the outer specifiers still in place,
        // while types and explanation start afresh.
        ExpectOuterSpecifiers(d);
        ReadNested(d);
    }
    EXPECT_EQ(d.Specifiers, "char");
    EXPECT_EQ(d.Typedef, 3);
    EXPECT_FALSE(d.NoTypeClause);
    EXPECT_EQ(d.OwnType(), "WORD");
    EXPECT_EQ(d.PopType(), "WORD");
    EXPECT_EQ(d.Explanation(), " f is");
}

TEST(DeclarationState, ScopesNest) {
    DeclarationState d = Outer();
    {
        NestedDeclaration parameters(d, Nested::Parameters);
        d.Specifiers = "long";
        d.PushType("LONG");
        {
            NestedDeclaration cast(d, Nested::TypeName);
            ReadNested(d);
        }
        EXPECT_EQ(d.Specifiers, "long");
        // LONG has to be popped by hand, since a Parameters scope would leave it on the stack
        // above WORD. Getting it here also shows that the cast's BYTE is gone.
        EXPECT_EQ(d.PopType(), "LONG");
    }
    ExpectOuterSpecifiers(d);
    EXPECT_EQ(d.PopType(), "WORD");
}

}  // namespace
