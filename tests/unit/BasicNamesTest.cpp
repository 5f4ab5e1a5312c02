#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/Translate.h"
#include "symbols/BasicNames.h"

namespace {

using c2bas::BasicNames;
using c2bas::NameKind;

// Declares `name` and gives its BASIC name and the earlier name it was numbered against.
struct Declared {
    std::string Basic;
    std::string Earlier;
};
Declared Declare(BasicNames& names, const std::string& name, NameKind kind) {
    std::string_view earlier;
    std::string basic(names.Declare(name, kind, earlier));
    return {basic, std::string(earlier)};
}

TEST(BasicNames, WordsOfTheLanguageIgnoringCase) {
    for (const char* w : {"type", "TYPE", "Loop", "varptr32", "isfalse", "chr", "asc", "ext", "as", "To", "Print"}) {
        EXPECT_TRUE(BasicNames::IsBasicWord(w)) << w;
    }
    // Routines the output calls, words of the dialect not listed, and near misses.
    for (const char* w : {"printf", "Printf", "len", "types", "typ", "t", "", "SetOnExit", "varptr", "chr$"}) {
        EXPECT_FALSE(BasicNames::IsBasicWord(w)) << w;
    }
}

TEST(BasicNames, AWordGetsUnderscoresUntilFree) {
    // The text has type_ and TYPE__ (case is ignored), so type becomes type___.
    BasicNames names("int type, type_, x; long TYPE__;");
    EXPECT_EQ(Declare(names, "type", NameKind::Global).Basic, "type___");
    EXPECT_EQ(Declare(names, "type_", NameKind::Global).Basic, "type_");
    EXPECT_EQ(Declare(names, "loop", NameKind::Global).Basic, "loop_");
    // The same at every use.
    std::string_view earlier;
    EXPECT_EQ(names.Use("type", earlier), "type___");
    EXPECT_EQ(names.Use("loop", earlier), "loop_");
    EXPECT_EQ(earlier, "");
    // Only whole words count: a_loop_x has no loop_, 2_ is no name.
    BasicNames words("int loop, a_loop_x, y = 2_; char *Step_2;");
    EXPECT_EQ(Declare(words, "loop", NameKind::Global).Basic, "loop_");
    EXPECT_EQ(Declare(words, "step", NameKind::Global).Basic, "step_");
    EXPECT_EQ(Declare(words, "Step", NameKind::Global).Basic, "Step_3");
}

TEST(BasicNames, NamesDifferingOnlyInCaseAreNumbered) {
    BasicNames names("int Buf, buf, BUF, buf_3;");
    EXPECT_EQ(Declare(names, "Buf", NameKind::Global).Basic, "Buf");
    Declared second = Declare(names, "buf", NameKind::Global);
    EXPECT_EQ(second.Basic, "buf_2");
    EXPECT_EQ(second.Earlier, "Buf");
    // buf_3 is a name of the text: the next number is taken.
    Declared third = Declare(names, "BUF", NameKind::Global);
    EXPECT_EQ(third.Basic, "BUF_4");
    EXPECT_EQ(third.Earlier, "Buf");
    // Declared again, a name keeps its BASIC name and gives no note.
    EXPECT_EQ(Declare(names, "buf", NameKind::Global).Basic, "buf_2");
    EXPECT_EQ(Declare(names, "buf", NameKind::Global).Earlier, "");
    // Two words differing in case: the later one is numbered after its underscore.
    EXPECT_EQ(Declare(names, "Next", NameKind::Global).Basic, "Next_");
    EXPECT_EQ(Declare(names, "NEXT", NameKind::Global).Basic, "NEXT_2");
}

TEST(BasicNames, EachKindAndScopeIsApart) {
    BasicNames names("");
    EXPECT_EQ(Declare(names, "Buf", NameKind::Global).Basic, "Buf");
    // A function's names are apart from the file's, tags from variables, labels from both.
    EXPECT_EQ(Declare(names, "buf", NameKind::Local).Basic, "buf");
    EXPECT_EQ(Declare(names, "buf", NameKind::Type).Basic, "buf");
    EXPECT_EQ(Declare(names, "BUF", NameKind::Label).Basic, "BUF");
    EXPECT_EQ(Declare(names, "Count", NameKind::Local).Basic, "Count");
    EXPECT_EQ(Declare(names, "count", NameKind::Local).Basic, "count_2");
    // A use finds the function's name first, then the file's.
    std::string_view earlier;
    EXPECT_EQ(names.Use("count", earlier), "count_2");
    EXPECT_EQ(names.Use("Buf", earlier), "Buf");
    EXPECT_EQ(Declare(names, "Done", NameKind::Label).Basic, "Done");
    EXPECT_EQ(Declare(names, "done", NameKind::Label).Basic, "done_2");
    // The next function starts afresh, labels too.
    names.NewFunction();
    EXPECT_EQ(Declare(names, "count", NameKind::Local).Basic, "count");
    EXPECT_EQ(Declare(names, "done", NameKind::Label).Basic, "done");
    EXPECT_EQ(names.Use("Count", earlier), "Count");
    // A name declared nowhere is the file's, and is told apart from the file's names.
    EXPECT_EQ(names.Use("BUF", earlier), "BUF_2");
    EXPECT_EQ(earlier, "Buf");
}

TEST(BasicNames, MembersKeepOneNameInEveryStructure) {
    BasicNames names("");
    names.OpenMembers();
    std::string_view earlier;
    EXPECT_EQ(names.Declare("Len", NameKind::Member, earlier), "Len");
    EXPECT_EQ(names.Declare("len", NameKind::Member, earlier), "len_2");
    EXPECT_EQ(earlier, "Len");
    EXPECT_EQ(names.Declare("type", NameKind::Member, earlier), "type_");
    names.CloseMembers();
    // Another structure's len is the same member name, so that a use after "." or "->"
    // (which does not know the structure) writes the declared name.
    names.OpenMembers();
    earlier = {};
    EXPECT_EQ(names.Declare("len", NameKind::Member, earlier), "len_2");
    EXPECT_EQ(names.Declare("LEN", NameKind::Member, earlier), "LEN_3");
    EXPECT_EQ(earlier, "len");
    names.CloseMembers();
    EXPECT_EQ(names.UseMember("len"), "len_2");
    EXPECT_EQ(names.UseMember("type"), "type_");
    EXPECT_EQ(names.UseMember("next"), "next_");
    EXPECT_EQ(names.UseMember("x"), "x");
}

TEST(BasicNames, ANestedStructureHasMembersApartFromItsOuter) {
    BasicNames names("");
    std::string_view earlier;
    names.OpenMembers();
    EXPECT_EQ(names.Declare("Len", NameKind::Member, earlier), "Len");
    names.OpenMembers();
    // The inner body's own names: len is new there and keeps its name...
    EXPECT_EQ(names.Declare("len", NameKind::Member, earlier), "len");
    EXPECT_EQ(names.Declare("Size", NameKind::Member, earlier), "Size");
    EXPECT_EQ(earlier, "");
    names.CloseMembers();
    // ...and back in the outer body, its Len is the one LEN is told apart from, while the
    // inner body's Size is gone.
    EXPECT_EQ(names.Declare("LEN", NameKind::Member, earlier), "LEN_2");
    EXPECT_EQ(earlier, "Len");
    earlier = {};
    EXPECT_EQ(names.Declare("size", NameKind::Member, earlier), "size");
    EXPECT_EQ(earlier, "");
    // A construct that failed inside two bodies closes them both.
    names.OpenMembers();
    names.OpenMembers();
    EXPECT_EQ(names.Declare("lEn", NameKind::Member, earlier), "lEn");
    names.CloseMembersTo(1);
    EXPECT_EQ(names.OpenMemberScopes(), 1u);
    EXPECT_EQ(names.Declare("leN", NameKind::Member, earlier), "leN_3");
    EXPECT_EQ(earlier, "Len");
    names.CloseMembers();
}

// Declares the variable `name` of the innermost block and settles it with `form`.
struct Variable {
    std::string Basic;
    BasicNames::Settled How;
};
Variable DeclareVariable(BasicNames& names, const std::string& name, const std::string& form) {
    std::string_view earlier;
    names.Declare(name, NameKind::Variable, earlier);
    std::string_view basic;
    BasicNames::Settled how = names.SettleVariable(name, form, basic);
    return {std::string(basic), how};
}

TEST(BasicNames, OneVariableOfANamePerProcedure) {
    using S = BasicNames::Settled;
    BasicNames names("");
    std::string_view earlier;
    EXPECT_EQ(names.Declare("n", NameKind::Local, earlier), "n");  // a parameter
    names.OpenBlock();                                            // the body
    names.OpenBlock();
    Variable first = DeclareVariable(names, "i", "INTEGER");
    EXPECT_EQ(first.Basic, "i");
    EXPECT_EQ(first.How, S::New);
    names.CloseBlock();
    // A sibling of the same form shares the DIM; of another form it is numbered.
    names.OpenBlock();
    EXPECT_EQ(DeclareVariable(names, "i", "INTEGER").How, S::Shared);
    EXPECT_EQ(names.Use("i", earlier), "i");
    names.CloseBlock();
    names.OpenBlock();
    Variable other = DeclareVariable(names, "i", "LONG");
    EXPECT_EQ(other.Basic, "i_2");
    EXPECT_EQ(other.How, S::Reformed);
    EXPECT_EQ(names.Use("i", earlier), "i_2");
    // Inside it, an i of the first form may share the first DIM, whose name no variable
    // in scope has; one inside that hides one in scope and is numbered.
    names.OpenBlock();
    EXPECT_EQ(DeclareVariable(names, "i", "INTEGER").Basic, "i");
    names.OpenBlock();
    Variable hiding = DeclareVariable(names, "i", "INTEGER");
    EXPECT_EQ(hiding.Basic, "i_3");
    EXPECT_EQ(hiding.How, S::Hiding);
    names.CloseBlock();
    EXPECT_EQ(names.Use("i", earlier), "i");
    names.CloseBlock();
    EXPECT_EQ(names.Use("i", earlier), "i_2");
    names.CloseBlock();
    // Out of every block, the LONG one is shared again, and no form shares with an empty one.
    names.OpenBlock();
    EXPECT_EQ(DeclareVariable(names, "i", "LONG").Basic, "i_2");
    EXPECT_EQ(DeclareVariable(names, "a", "").How, S::New);
    names.CloseBlock();
    names.OpenBlock();
    EXPECT_EQ(DeclareVariable(names, "a", "").How, S::Reformed);
    // A parameter is in scope in every block: a variable of its name hides it.
    EXPECT_EQ(DeclareVariable(names, "n", "INTEGER").How, S::Hiding);
    names.CloseBlock();
    EXPECT_EQ(names.Use("n", earlier), "n");
    // The next function has none of these.
    names.NewFunction();
    names.OpenBlock();
    EXPECT_EQ(DeclareVariable(names, "i", "LONG").Basic, "i");
}

// Many forms of one name in a function: each later variable of a form shares the DIM of
// the first one of that form, and the next function starts with none of them.
TEST(BasicNames, ManyFormsOfOneName) {
    using S = BasicNames::Settled;
    BasicNames names("");
    names.OpenBlock();
    std::vector<std::string> first;
    for (int k = 0; k < 100; ++k) {
        names.OpenBlock();
        Variable v = DeclareVariable(names, "v", "INTEGER:" + std::to_string(k));
        EXPECT_EQ(v.How, k == 0 ? S::New : S::Reformed);
        first.push_back(v.Basic);
        names.CloseBlock();
    }
    EXPECT_EQ(first[1], "v_2");
    for (int k = 99; k >= 0; --k) {
        names.OpenBlock();
        Variable v = DeclareVariable(names, "v", "INTEGER:" + std::to_string(k));
        EXPECT_EQ(v.How, S::Shared);
        EXPECT_EQ(v.Basic, first[static_cast<std::size_t>(k)]);
        names.CloseBlock();
    }
    names.NewFunction();
    names.OpenBlock();
    for (int k = 0; k < 3; ++k) {
        names.OpenBlock();
        Variable v = DeclareVariable(names, "v", "INTEGER:" + std::to_string(7 * k));
        EXPECT_EQ(v.How, k == 0 ? S::New : S::Reformed);
        names.CloseBlock();
    }
}

TEST(BasicNames, AVariableThatWouldHideTheFilesName) {
    using S = BasicNames::Settled;
    BasicNames names("");
    std::string_view earlier;
    names.Declare("count", NameKind::Global, earlier);
    names.Declare("total", NameKind::Global, earlier);
    names.NewFunction();
    names.OpenBlock();
    // At the head of the body, before any use, it hides the file's name for the whole
    // procedure, as C does.
    EXPECT_EQ(DeclareVariable(names, "count", "INTEGER").How, S::New);
    // After a use of the file's name, or in an inner block, it is numbered.
    EXPECT_EQ(names.Use("total", earlier), "total");
    EXPECT_EQ(DeclareVariable(names, "total", "INTEGER").Basic, "total_2");
    names.NewFunction();
    names.OpenBlock();
    names.OpenBlock();
    Variable inner = DeclareVariable(names, "count", "INTEGER");
    EXPECT_EQ(inner.Basic, "count_2");
    EXPECT_EQ(inner.How, S::Hiding);
    names.CloseBlock();
    EXPECT_EQ(names.Use("count", earlier), "count");
}

TEST(BasicNames, NotesComeInOrderBeforeTheStop) {
    c2bas::TranslationResult done = c2bas::TranslateSource("int Buf;\nint buf;\n", "t.c");
    EXPECT_EQ(done.Status, 0);
    EXPECT_EQ(done.Diagnostics, "c2bas: t.c:2: note: 'buf' is written 'buf_2': BASIC would take it for 'Buf'\n");

    c2bas::TranslationResult stopped =
        c2bas::TranslateSource("int Buf;\n\nvoid f()\n{\n  int x, X;\n  buf = 1;\n  }\n}\n", "t.c");
    EXPECT_EQ(stopped.Status, 1);
    EXPECT_EQ(stopped.Diagnostics,
              "c2bas: t.c:5: note: 'X' is written 'X_2': BASIC would take it for 'x'\n"
              "c2bas: t.c:6: note: 'buf' is written 'buf_2': BASIC would take it for 'Buf'\n"
              "c2bas: t.c:8: translation stopped at '}'; the rest of the file was not translated (use -k to translate the rest)\n");
}

}  // namespace
