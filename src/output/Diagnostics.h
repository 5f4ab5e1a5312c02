// The warnings and notes a translation makes on its way, for stderr: one list, kept in
// the order of the source positions they are about.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace c2bas {

// A warning, a note, or a construct not translated (its text is the token it failed at).
enum class Severity : std::uint8_t { Warning, Note, NotTranslated };

struct Diagnostic {
    std::uint32_t Position = 0;  // offset in the cleaned text of the file translated (for a
                                 // header's line: that of its include line)
    Severity Kind = Severity::Note;
    std::string Text;            // what follows "warning: " or "note: "
    // The header and its line, for a message about a line of a header (a token's File and
    // Line); File 0: the line of Position in the file translated, or Line when it is not 0
    // (the end of the input).
    std::uint16_t File = 0;
    std::uint32_t Line = 0;
};

class DiagnosticList {
public:
    void Report(std::uint32_t position, Severity kind, std::string text, std::uint16_t file = 0,
                std::uint32_t line = 0) {
        Items.push_back(Diagnostic{position, kind, std::move(text), file, line});
        Sorted = Sorted && (Items.size() < 2 || Items[Items.size() - 2].Position <= position);
    }

    // The messages by position; those at one position in the order they were reported.
    const std::vector<Diagnostic>& InSourceOrder() {
        if (!Sorted) {
            std::stable_sort(Items.begin(), Items.end(),
                             [](const Diagnostic& a, const Diagnostic& b) { return a.Position < b.Position; });
            Sorted = true;
        }
        return Items;
    }

private:
    std::vector<Diagnostic> Items;
    bool Sorted = true;
};

}  // namespace c2bas
