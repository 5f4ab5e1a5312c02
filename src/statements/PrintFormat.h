// The printf format scanner of the PRINT form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace c2bas {

struct PrintFormat {
    // Texts point into Text, so a copy would point into its source: none is made, and
    // with the copy deleted there is no move either.
    PrintFormat() = default;
    PrintFormat(const PrintFormat&) = delete;
    PrintFormat& operator=(const PrintFormat&) = delete;

    // The format's text without its conversions, "%%" already a "%".
    std::string Text;
    // Views of Text: Texts[0] is the text before the first conversion, Texts[i] the text
    // after the i-th conversion.
    std::vector<std::string_view> Texts;
    // Conversions[i] is the letter of the (i+1)-th conversion ('d', 'c', ...), or '\0'
    // when the format ends inside it.
    std::string Conversions;
    // The format ended in a newline (removed from the texts).
    bool EndsInNewline = false;
    // A conversion has a width, a precision or a "*" (%5.2f, %-10s, %*d): the PRINT form
    // would drop them.
    bool HasFieldLayout = false;
};

// Cuts a printf format, its escapes already decoded to bytes, at its conversion
// specifications, into `format`: the storage of the last format scanned is reused.
void ScanPrintFormat(std::string_view text, PrintFormat& format);

}  // namespace c2bas
