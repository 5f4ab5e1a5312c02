// Writing outputs: a translation's file appears whole or not at all.
#pragma once

#include <sys/types.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace c2bas {

// Writes `parts`, one after the other, to a new temporary file in the directory of
// `outputName` and renames it over `outputName` once complete, so that a failed run
// leaves any earlier output intact. On failure the temporary is removed and `error`
// says why ("cannot write 'x.BAS': ..."). The file gets the permission bits `mode`.
bool WriteOutputFile(const std::string& outputName, std::initializer_list<std::string_view> parts, mode_t mode,
                     std::string& error);

// The permission bits of a new file under the process's umask. The umask can only be
// read by changing it, so this is called once, before any thread writes a file.
mode_t NewFileMode();

}  // namespace c2bas
