// Running every source of a command line: their outputs checked before anything is
// written, their translations run (several at once with -j), their messages and
// console text reported in the order of the arguments, and a summary of them.
#pragma once

#include "driver/CommandLine.h"
#include "driver/Console.h"
#include "driver/OutputFile.h"

namespace c2bas {

// Translates every source of `line`, each exactly as a run on it alone would, writing
// the outputs through `outputs`. Each file's messages go to `errors` before its console
// text goes to `console`. Returns the exit status: the highest of the files' statuses,
// 2 for outputs in conflict or when the console could not be written (a closed pipe
// only ends the console text).
int RunSources(const CommandLine& line, OutputFiles& outputs, OutputStream& console, OutputStream& errors);

}  // namespace c2bas
