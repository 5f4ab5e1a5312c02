// Writing outputs: a translation's file appears whole or not at all, also when the
// process is ended by a signal while it writes.
#pragma once

#include <sys/types.h>

#include <functional>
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

    // What gives the bytes of an output: it hands them, chunk after chunk, to the sink.
    using Sink = std::function<void(std::string_view)>;
    using Producer = std::function<void(const Sink&)>;

    // Writes what `produce` gives, chunk after chunk, to a new temporary file in the
    // directory of `outputName` and renames it over `outputName` once complete, so that a
    // failed run leaves any earlier output intact. On failure the temporary is removed and
    // `error` says why ("cannot write 'x.BAS': ..."). Safe to call from several threads.
    bool Write(const std::string& outputName, const Producer& produce, std::string& error);

    // Removes every temporary being written and keeps any other from being made or
    // renamed from then on: for a process about to end by a signal.
    void RemoveTemporariesForExit();

private:
    mode_t Mode;                           // the permission bits of a new output
    std::mutex Lock;                       // held while a temporary is made or renamed
    std::vector<std::string> Temporaries;  // the temporaries being written
};

}  // namespace c2bas
