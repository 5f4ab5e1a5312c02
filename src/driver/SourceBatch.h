// Running every source of a command line: their outputs checked before anything is
// written, their translations run (several at once with -j), their messages and
// console text reported in the order of the arguments, and a summary of them.
#pragma once

#include "driver/CommandLine.h"
#include "driver/Console.h"

namespace c2bas {

// Translates every source of `line`, each exactly as a run on it alone would; returns
// the exit status, the highest of the files' statuses (2 for outputs in conflict).
int RunSources(const CommandLine& line, OutputStream& console, OutputStream& errors);

}  // namespace c2bas
