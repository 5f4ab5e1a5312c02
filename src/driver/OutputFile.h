// Writing outputs: a translation's file appears whole or not at all, also when the
// process is ended by a signal while it writes.
#pragma once

#include <sys/types.h>

#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace c2bas {

class OutputFiles {
public:
    // Reads the process's umask, which can only be read by changing it: to be made
    // before any other thread creates files.
    OutputFiles();

    // Writes `parts`, one after the other, to a new temporary file in the directory of
    // `outputName` and renames it over `outputName` once complete, so that a failed run
    // leaves any earlier output intact. On failure the temporary is removed and `error`
    // says why ("cannot write 'x.BAS': ..."). Safe to call from several threads.
    bool Write(const std::string& outputName, std::initializer_list<std::string_view> parts, std::string& error);

    // Removes every temporary being written and keeps any other from being made or
    // renamed from then on: for a process about to end by a signal.
    void RemoveTemporariesForExit();

private:
    mode_t Mode;                           // the permission bits of a new output
    std::mutex Lock;                       // held while a temporary is made or renamed
    std::vector<std::string> Temporaries;  // the temporaries being written
};

}  // namespace c2bas
