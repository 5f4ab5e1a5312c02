// Feeds arbitrary bytes to the translation core: every run must end with a status of
// 0 or 1 and a well-formed output (ResultCheck.h), and the pre-pass must give the same
// result when it cleans the source in runs of lines; the sanitizers catch the rest.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ResultCheck.h"
#include "driver/Prepass.h"
#include "driver/Translate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view source(reinterpret_cast<const char*>(data), size);
    c2bas::TranslationResult r = c2bas::TranslateSource(source, "fuzz.c");
    std::string problem = c2bas::check::Problem(r, "fuzz.c");
    if (!problem.empty()) {
        std::fprintf(stderr, "c2bas_fuzz: %s\n", problem.c_str());
        std::abort();
    }
    // Runs of a length taken from the input, so that the fuzzer moves the run boundaries.
    if (size == 0) return 0;
    std::size_t runs = 2 + data[0] % 7;
    if (!(c2bas::Prepass(source, size / runs + 1) == c2bas::Prepass(source, size + 1))) {
        std::fprintf(stderr, "c2bas_fuzz: the pre-pass in %zu runs differs from the whole pre-pass\n", runs);
        std::abort();
    }
    return 0;
}
