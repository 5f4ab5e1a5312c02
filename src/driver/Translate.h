// The translation core: C source text in, BASIC text, console text and diagnostics out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "output/OutputWriter.h"
#include "preprocessor/PreprocessOptions.h"
#include "recovery/OnFailure.h"

namespace c2bas {

// The room the deferred output text is given for a cleaned text of `cleanedBytes`. The
// body, kept without its indentation, comes to well under three times the cleaned text,
// so that it is seldom remapped as it grows (it never is copied); small files, whose
// comment lines weigh more, have 64 KB at least. Pages are only taken as the text is
// written: the room beyond costs address space, no memory.
inline std::size_t DeferredTextCapacity(std::size_t cleanedBytes) { return 3 * cleanedBytes + (std::size_t{1} << 16); }

// The room to read a source of `sourceBytes` into: itself, as it is given back once the
// cleaned copy is made.
inline std::size_t SourceCapacity(std::size_t sourceBytes) { return sourceBytes; }

// One translation run over a whole source text.
class Translation {
public:
    // Translates `source`; `displayName` names it in messages (and its directory is where
    // quoted includes are looked for first). `options` and `provider` serve the
    // preprocessing stage; without a provider no included file is read. `onFailure` says
    // what a construct that cannot be translated does. Once the pre-pass has made the
    // cleaned copy, the source's storage is reused for the output.
    Translation(std::string source, std::string_view displayName, const PreprocessOptions& options = {},
                SourceProvider* provider = nullptr, OnFailure onFailure = OnFailure::Stop);

    // 0: the whole input was translated; 1: the translation stopped early, or (keeping
    // going) some constructs were not translated.
    int Status() const { return StatusCode; }
    // The constructs not translated, keeping going.
    std::size_t Untranslated() const { return UntranslatedCount; }
    // The lines of the main file written as comment lines for them, first and last of each.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& UntranslatedLines() const { return Spans; }
    // The text the translation added to the source: expansions and repetitions.
    std::size_t AddedBytes() const { return Added; }
    // Messages for stderr, each ended by "\n".
    const std::string& Diagnostics() const { return Messages; }

    // The bytes of the output file, in chunks.
    template <typename Sink>
    void ProduceFile(Sink&& sink) const {
        Out.ProduceFile(std::forward<Sink>(sink));
    }

    // The console text (every line as it was produced, "\n" line ends), in chunks.
    template <typename Sink>
    void ProduceConsole(Sink&& sink) const {
        Out.ProduceConsole(std::forward<Sink>(sink));
    }

private:
    OutputWriter Out;
    int StatusCode = 0;
    std::size_t UntranslatedCount = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Spans;
    std::size_t Added = 0;
    std::string Messages;
};

struct TranslationResult {
    std::string Output;       // the bytes of the .BAS file
    std::string Console;      // every line as it was produced, with "\n" line ends
    std::string Diagnostics;  // messages for stderr, each ended by "\n"
    int Status = 0;           // 0: all translated; 1: stopped early, or constructs not translated
    std::size_t Untranslated = 0;  // constructs not translated, keeping going
    // The lines of the main file written as comment lines for them, first and last of each.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> UntranslatedLines;
    std::size_t AddedBytes = 0;  // the text added to the source by expansions and repetitions
};

// The whole translation as strings.
TranslationResult TranslateSource(std::string_view source, std::string_view displayName,
                                  const PreprocessOptions& options = {}, SourceProvider* provider = nullptr,
                                  OnFailure onFailure = OnFailure::Stop);

}  // namespace c2bas
