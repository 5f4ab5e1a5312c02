#include <gtest/gtest.h>

#include "driver/Translate.h"

namespace {

TEST(Translate, EmptySourceGivesTheSeparatorLineOnly) {
    c2bas::TranslationResult r = c2bas::TranslateSource("", "x.c");
    EXPECT_EQ(r.Output, "\r\n");
    EXPECT_EQ(r.Status, 0);
}

}  // namespace
