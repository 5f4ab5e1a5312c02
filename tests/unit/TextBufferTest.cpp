#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "output/TextBuffer.h"

namespace {

using c2bas::TextBuffer;

// A text that grows from a few bytes past the size where it is mapped, and on by
// remapping, keeps every byte, however it is added; copies and moves keep it too.
TEST(TextBuffer, KeepsItsTextAsItGrowsPastMappedSizes) {
    TextBuffer text;
    std::string expected;
    for (int i = 0; expected.size() < (std::size_t{5} << 20); ++i) {
        std::string line = "line " + std::to_string(i) + "\r\n";
        if (i % 3 == 0) {
            text.Append(line);
        } else if (i % 3 == 1) {
            for (char c : line) text.Append(c);
        } else {
            std::copy(line.begin(), line.end(), text.Extend(line.size()));
        }
        expected += line;
        if (i % 1000 == 999) {  // a part dropped again, as a construct that failed
            text.Truncate(text.size() - line.size());
            expected.resize(expected.size() - line.size());
        }
    }
    ASSERT_EQ(text.size(), expected.size());
    EXPECT_TRUE(text.View() == expected);
    EXPECT_GE(text.capacity(), text.size());

    TextBuffer copy = text;
    TextBuffer moved = std::move(text);
    EXPECT_TRUE(copy.View() == expected);
    EXPECT_TRUE(moved.View() == expected);
    EXPECT_TRUE(text.empty());
    copy = moved;
    EXPECT_TRUE(copy.View() == expected);
}

// Room reserved ahead is not text yet, and what is added after it lands in it.
TEST(TextBuffer, ReservedRoomTakesTheText) {
    TextBuffer text;
    text.Reserve(std::size_t{3} << 20);
    EXPECT_TRUE(text.empty());
    EXPECT_GE(text.capacity(), std::size_t{3} << 20);
    const char* before = text.data();
    text.Append("abc");
    EXPECT_EQ(text.data(), before);
    EXPECT_EQ(text.View(), "abc");
    EXPECT_EQ(text.back(), 'c');
}

}  // namespace
