// The translation core: C source text in, BASIC text, console text and diagnostics out.
#pragma once

#include <string>
#include <string_view>

namespace c2bas {

struct TranslationResult {
    std::string Output;       // the bytes of the .BAS file
    std::string Console;      // every line as it was produced, with "\n" line ends
    std::string Diagnostics;  // messages for stderr, each ended by "\n"
    int Status = 0;           // 0: all translated; 1: the translation stopped early
};

// `displayName` names the source in messages.
TranslationResult TranslateSource(std::string_view source, std::string_view displayName);

}  // namespace c2bas
