// Names of the run: the argument and the output file it gives.
#pragma once

#include <string>

namespace c2bas {

// argv[1..] joined by single blanks, leading blanks removed.
std::string CommandTail(int argc, char** argv);
// The argument up to the first "." of its last path component, then ".BAS"; the
// directory part stays.
std::string OutputNameFor(const std::string& sourceName);
// The directory part of a path ("" for none); only "/" separates directories here.
std::string DirectoryOf(const std::string& path);
// Both names exist and are one file (same device and inode).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace c2bas
