/*
 * Checks the order in which collected messages come out, and the line numbers and status that a
 * whole translation reports with them. The first test fills a DiagnosticList directly; the second
 * runs TranslateSource and compares the complete message text, so an extra or missing message
 * fails it too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/Translate.h"
#include "output/Diagnostics.h"

namespace {

using c2bas::DiagnosticList;
using c2bas::Severity;

TEST(Diagnostics, MessagesComeInSourceOrderAndInReportOrderAtOnePosition) {
    // Two sources report into one list (the translator and a stage before it), each in
    // its own order.
    DiagnosticList list;
    // Position 30 is reported three times with mixed severities; c, d, e must keep that order, so
    // severity plays no part in sorting.
    list.Report(30, Severity::Note, "c");
    list.Report(10, Severity::Warning, "a");
    list.Report(30, Severity::Warning, "d");
    list.Report(20, Severity::Note, "b");
    list.Report(30, Severity::Note, "e");
    std::vector<std::string> texts;
    for (const c2bas::Diagnostic& d : list.InSourceOrder()) texts.push_back(d.Text);
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST(Diagnostics, NotesNameTheLineOfTheirTokenAndLeaveTheStatus) {
    c2bas::TranslationResult r = c2bas::TranslateSource("/* one\n two */\nT a;\n\n\nU *b;\nT c;\n", "t.c");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Diagnostics,
              "c2bas: t.c:3: note: 'T' taken as a type name\n"
              "c2bas: t.c:6: note: 'U' taken as a type name\n");
    // The stop at '$' sets the status to 1, but the notes collected before it are still delivered.
    r = c2bas::TranslateSource("T a;\nint f() {\n U b;\n return $; }\n", "t.c");
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Diagnostics,
              "c2bas: t.c:1: note: 'T' taken as a type name\n"
              "c2bas: t.c:3: note: 'U' taken as a type name\n"
              "c2bas: t.c:4: translation stopped at '$'; the rest of the file was not translated (use -k to translate the rest)\n");
}

}  // namespace
