// The constructs that could not be translated, when the translation goes on after them:
// where each failed, and the lines of the main file it covers, written as comment lines
// where the construct stood.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "output/CommentPlacement.h"

namespace c2bas {

// Where a construct failed: the token the translation could not go on at.
struct UntranslatedConstruct {
    std::uint32_t Position = 0;  // as the token's (a header's: its include line's)
    std::uint16_t File = 0;      // the token's file: 0 the main file, else a header
    std::uint32_t Line = 0;      // its line in that file
    std::string Token;           // its text; empty at the end of the input
    bool AtEnd = false;          // the input ended there
    // The lines of the main file the construct covers, written as comment lines (those
    // with code); 0 and 0 when it has none (a header's).
    std::uint32_t FirstLine = 0;
    std::uint32_t LastLine = 0;
};

class UntranslatedSpans {
public:
    // `mainText`, the cleaned text of the main file, lives for the whole run.
    explicit UntranslatedSpans(std::string_view mainText) : Text(mainText) {}

    // The mark of every line written for a construct not translated.
    static constexpr std::string_view Marker = "' C2BAS: not translated: ";

    // Writes the lines of the main file from the one at `first` (or, when `afterHeader`,
    // the one after it: `first` is the include line of the header the construct began
    // in) to the one at `last`, each trimmed, as comment lines through `comments`, with
    // the comments that stood among them in their places. Lines without code are passed
    // over, and so is the first line when the span written last ended on it and nothing
    // has been written since. Gives the first and the last line of the span.
    std::pair<std::uint32_t, std::uint32_t> Write(CommentPlacement& comments, std::uint32_t first, bool afterHeader,
                                                  std::uint32_t last, Channel channel = Channel::Deferred);

    // The last line written and where, taken and given back with a construct's
    // checkpoint so that it always describes the text as it stands.
    struct Mark {
        std::uint32_t LastLine = 0;
        // Where its comment line ended in the text it went into (a block, or the
        // channel's own text), and the last bytes of that line (at most TailSize): held
        // in the mark itself, which a checkpoint copies.
        std::size_t LastEnd = 0;
        const std::string* LastBlock = nullptr;
        Channel LastChannel = Channel::Deferred;
        static constexpr std::size_t TailSize = 15;
        std::array<char, TailSize> LastTail{};
        std::uint8_t LastTailSize = 0;
        std::string_view Tail() const { return std::string_view(LastTail.data(), LastTailSize); }
    };
    const Mark& Save() const { return Last; }
    void Restore(const Mark& mark) { Last = mark; }

private:
    std::string_view Text;
    std::vector<std::uint32_t> Starts;  // where each line begins, made when first needed
    Mark Last;

    void Index();
    std::uint32_t LineOf(std::uint32_t position);  // 1-based
    std::string_view LineText(std::uint32_t line);
};

}  // namespace c2bas
