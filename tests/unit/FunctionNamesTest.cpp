#include <gtest/gtest.h>

#include <string>

#include "functions/FunctionNames.h"

namespace {

using c2bas::Channel;
using c2bas::FunctionNames;
using c2bas::TextPlace;

TEST(FunctionNames, EachNameIsDeclaredOnce) {
    FunctionNames names;
    EXPECT_TRUE(names.Declare("draw", Channel::Deferred));
    EXPECT_FALSE(names.Declare("draw", Channel::Deferred));
    // A definition declares its name too; one declared before gives no place.
    EXPECT_FALSE(names.Define("draw").has_value());
    EXPECT_FALSE(names.Define("paint").has_value());
    EXPECT_FALSE(names.Declare("paint", Channel::Output));
}

TEST(FunctionNames, ADeclareLineWithEmptyParenthesesWaitsForTheDefinition) {
    FunctionNames names;
    // Names longer than a short string's storage, so that the keys live on the heap.
    const std::string name = "a_function_name_of_some_length";
    ASSERT_TRUE(names.Declare(name, Channel::Output));
    EXPECT_FALSE(names.AwaitsParameters(name));
    names.AwaitParameters(name, TextPlace{Channel::Output, 42});
    EXPECT_TRUE(names.AwaitsParameters(name));
    std::optional<TextPlace> place = names.Define(name);
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->Of, Channel::Output);
    EXPECT_EQ(place->Offset, 42u);
    // The parameters go in once.
    EXPECT_FALSE(names.AwaitsParameters(name));
    EXPECT_FALSE(names.Define(name).has_value());
}

TEST(FunctionNames, ForgetTakesBackTheNamesOfDroppedLinesOnly) {
    FunctionNames names;
    ASSERT_TRUE(names.Declare("kept_before_the_mark_of_the_construct", Channel::Deferred));
    std::size_t mark = names.Mark();
    // Added after the mark: a deferred line (dropped with the construct), a line in the
    // output text (which stays), a definition (deferred), and enough names to make the
    // table grow, so that the names it holds have moved to new buckets.
    ASSERT_TRUE(names.Declare("declared_in_the_deferred_text_after", Channel::Deferred));
    ASSERT_TRUE(names.Declare("declared_in_the_output_text_after_it", Channel::Output));
    ASSERT_FALSE(names.Define("defined_after_the_mark_of_the_construct").has_value());
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(names.Declare("filler_name_number_" + std::to_string(i), Channel::Deferred));
    names.Forget(mark);
    EXPECT_EQ(names.Mark(), mark);
    EXPECT_FALSE(names.Declare("kept_before_the_mark_of_the_construct", Channel::Deferred));
    EXPECT_FALSE(names.Declare("declared_in_the_output_text_after_it", Channel::Deferred));
    EXPECT_TRUE(names.Declare("declared_in_the_deferred_text_after", Channel::Deferred));
    EXPECT_TRUE(names.Declare("defined_after_the_mark_of_the_construct", Channel::Deferred));
    EXPECT_TRUE(names.Declare("filler_name_number_7", Channel::Deferred));
    // Forgetting again from the same mark takes back what was added since.
    names.Forget(mark);
    EXPECT_TRUE(names.Declare("filler_name_number_7", Channel::Deferred));
}

}  // namespace
