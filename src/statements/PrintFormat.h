// The printf format scanner of the PRINT form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace c2bas {

struct PrintFormat {
    // Texts[0] is the text before the first conversion, Texts[i] the text after the
    // i-th conversion; C escapes are kept as written, "%%" is already a "%".
    std::vector<std::string> Texts;
    // Conversions[i] is the letter of the (i+1)-th conversion ('d', 'c', ...), or '\0'
    // when the format ends inside it.
    std::string Conversions;
    // The format ended in the newline escape (removed from the texts).
    bool EndsInNewline = false;
};

// Cuts the text between the quotes of a printf format at its conversion specifications.
PrintFormat ScanPrintFormat(std::string_view raw);

}  // namespace c2bas
