// Feeds arbitrary bytes to the translation core: every run must end with a status of
// 0 or 1 and a well-formed output (ResultCheck.h); the sanitizers catch the rest.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ResultCheck.h"
#include "driver/Translate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view source(reinterpret_cast<const char*>(data), size);
    c2bas::TranslationResult r = c2bas::TranslateSource(source, "fuzz.c");
    std::string problem = c2bas::check::Problem(r, "fuzz.c", size);
    if (!problem.empty()) {
        std::fprintf(stderr, "c2bas_fuzz: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
