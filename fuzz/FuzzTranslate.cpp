// Feeds arbitrary bytes to the translation core, once stopping at the first construct it
// cannot translate and once keeping going (-k): every run must end with a status of 0 or
// 1 and a well-formed output (ResultCheck.h), the second also with a balanced one whose
// lines not translated are those of the constructs it names; the sanitizers catch the
// rest. The input may include a few headers: a guarded one, one that includes itself,
// and one found through an include directory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "ResultCheck.h"
#include "driver/Translate.h"
#include "preprocessor/MemorySources.h"

namespace {

const std::map<std::string, std::string> Headers = {
    {"h.h", "#ifndef H_H\n#define H_H\ntypedef int Count;\nstruct pair { int a, b; };\n#define LIMIT 10\n"
            "#define TWICE(x) ((x) * 2)\nint helper(int);\n#endif\n"},
    {"loop.h", "int loop;\n#include \"loop.h\"\n"},
    {"inc/sys.h", "#define BUFSIZ 512\n#define EOF (-1)\ntypedef struct { int fd; } FILE;\n"},
};

// The bytes of every header: what a run may read besides its input.
std::size_t HeaderBytes() {
    std::size_t n = 0;
    for (const auto& [path, text] : Headers) n += text.size();
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view source(reinterpret_cast<const char*>(data), size);
    c2bas::MemorySources headers(Headers);
    c2bas::PreprocessOptions options;
    options.IncludeDirs = {"inc"};
    options.Macros = {{c2bas::MacroOption::Action::Define, "DEBUG", "1"}};
    static const std::size_t headerBytes = HeaderBytes();
    for (c2bas::OnFailure mode : {c2bas::OnFailure::Stop, c2bas::OnFailure::KeepGoing}) {
        c2bas::TranslationResult r = c2bas::TranslateSource(source, "fuzz.c", options, &headers, mode);
        std::string problem = c2bas::check::Problem(r, size + headerBytes);
        if (problem.empty() && mode == c2bas::OnFailure::KeepGoing) problem = c2bas::check::KeptGoingProblem(r, source);
        if (!problem.empty()) {
            std::fprintf(stderr, "c2bas_fuzz%s: %s\n", mode == c2bas::OnFailure::KeepGoing ? " -k" : "", problem.c_str());
            std::abort();
        }
    }
    return 0;
}
