// The output file a source gives, and comparisons of file names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace c2bas {

// The source name up to the first "." of its last path component, then ".INC" for a
// header (a name ending in ".h" or ".H") and ".BAS" for everything else; the directory
// part stays.
std::string OutputNameFor(const std::string& sourceName);
// The directory part of a path ("" for none); only "/" separates directories here.
std::string DirectoryOf(const std::string& path);
// A file name as messages show it: control characters escaped as in C ("\n", "\t",
// "\x1B"), so that no name can break a message line or drive the terminal.
std::string ShownName(std::string_view name);
// The same between single quotes: 'x.c'.
std::string QuotedName(std::string_view name);
// Both names exist and are one file (same device and inode).
bool SameFile(const std::string& a, const std::string& b);

// Why the outputs of several sources cannot all be written, one message per conflict
// ("'a.c' and './a.c' both give the output './a.BAS'"): two sources giving one output
// file (the same name, or another path to it), or the output of one source replacing
// another source (the same name or, when it exists, the same file). Empty when there is
// no conflict. `outputs[i]` is the output of `sources[i]`; an output that is its own
// source is left to the check made for each file.
std::vector<std::string> OutputConflicts(const std::vector<std::string>& sources,
                                         const std::vector<std::string>& outputs);

}  // namespace c2bas
