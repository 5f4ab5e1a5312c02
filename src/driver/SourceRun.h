// One source file from the name on the command line to its written output.
#pragma once

#include <memory>
#include <string>

#include "driver/OutputFile.h"
#include "driver/Translate.h"
#include "preprocessor/PreprocessOptions.h"

namespace c2bas {

struct SourceResult {
    int Status = 0;        // 0 translated to the end, 1 stopped early or with gaps, 2 file error
    std::string Messages;  // for stderr, each line ended by "\n"
    // The translation, for the console echo; none after a file error.
    std::unique_ptr<Translation> Translated;
};

// Reads `sourceName`, translates it with `options` (included files read from the file
// system) and writes the output to `outputName` through `outputs`. An output that is
// the source itself is refused before anything is written. `onFailure` says what a
// construct that cannot be translated does.
SourceResult TranslateSourceFile(const std::string& sourceName, const std::string& outputName,
                                 const PreprocessOptions& options, OutputFiles& outputs,
                                 OnFailure onFailure = OnFailure::Stop);

}  // namespace c2bas
