// The output file a source gives, and comparisons of file names.
#pragma once

#include <string>

namespace c2bas {

// The source name up to the first "." of its last path component, then ".INC" for a
// header (a name ending in ".h" or ".H") and ".BAS" for everything else; the directory
// part stays.
std::string OutputNameFor(const std::string& sourceName);
// The directory part of a path ("" for none); only "/" separates directories here.
std::string DirectoryOf(const std::string& path);
// Both names exist and are one file (same device and inode).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace c2bas
