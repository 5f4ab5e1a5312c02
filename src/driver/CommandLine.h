// The command line: options and source file names, read from the arguments of the run.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "preprocessor/PreprocessOptions.h"
#include "recovery/OnFailure.h"

namespace c2bas {

struct CommandLine {
    std::vector<std::string> Sources;       // the file arguments, in order
    std::optional<std::string> OutputPath;  // -o: the output file instead of the made name
    PreprocessOptions Preprocess;           // -I, -D, -U
    unsigned Jobs = 1;                      // -j: files translated at once
    OnFailure Failing = OnFailure::Stop;    // -k: go on after what cannot be translated
    bool Help = false;                      // -h, --help
    bool Version = false;                   // --version
};

// What the arguments say: a command line, or the usage error they make.
struct ParsedCommandLine {
    CommandLine Line;
    std::string Error;  // empty, or the usage error ("unknown option '-x'")
};

// Reads the arguments after the program name. Options and file names may come in any
// order; "--" makes every later argument a file name. An option's value is glued to it
// ("-Iinclude", "--name=value") or is the next argument.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args);

// The one-line reminder of the syntax, ended by "\n".
std::string UsageLine();
// The text of --help.
std::string HelpText();
// The text of --version.
std::string VersionText();

}  // namespace c2bas
