// One source file from the name on the command line to its written output.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "driver/Translate.h"
#include "preprocessor/PreprocessOptions.h"

namespace c2bas {

struct SourceResult {
    int Status = 0;        // 0 translated to the end, 1 stopped early, 2 file error
    std::string Messages;  // for stderr, each line ended by "\n"
    // The translation, for the console echo; none after a file error.
    std::unique_ptr<Translation> Translated;
};

// Reads `sourceName`, translates it with `options` (included files read from the file
// system) and writes the output to `outputName` with the permission bits `mode`. An
// output that is the source itself is refused before anything is written.
SourceResult TranslateSourceFile(const std::string& sourceName, const std::string& outputName,
                                 const PreprocessOptions& options, mode_t mode);

}  // namespace c2bas
