/*
 * Writes each output into a temporary file beside its target and renames it into place at the end.
 * The list of temporaries is shared between threads under one lock, so that an exit routine can
 * delete the unfinished ones. The producer runs outside that lock, which lets several outputs be
 * written at once.
 */
#include "driver/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "driver/OutputName.h"

namespace c2bas {

namespace {

bool WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

OutputFiles::OutputFiles() {
    mode_t mask = umask(0);
    umask(mask);
    // mkstemp gives access to the owner alone, so Write applies this mode itself; a umask of 022
    // gives 0644.
    Mode = 0666 & ~mask;
}

bool OutputFiles::Write(const std::string& outputName, const Producer& produce, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = "cannot write " + QuotedName(outputName) + ": " + why;
        return false;
    };
    // Only a regular file is replaced: renaming over a device such as /dev/null would
    // replace the device itself.
    struct stat st {};
    if (stat(outputName.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return fail(S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file");
    }
    // Sharing the target's directory lets rename replace the target in one step, as it cannot move
    // a file across file systems.
    std::string directory = DirectoryOf(outputName);
    std::string temporary = (directory.empty() ? std::string() : directory + "/") + ".c2bas-XXXXXX";
    int fd;
    {
        // Creating and listing happen under one lock, so that RemoveTemporariesForExit cannot run
        // in between and miss the file.
        std::lock_guard<std::mutex> held(Lock);
        fd = mkstemp(temporary.data());
        if (fd < 0) return fail(std::strerror(errno));
        Temporaries.push_back(temporary);
    }
    bool ok = fchmod(fd, Mode) == 0;
    int savedErrno = errno;
    // After a failure the producer still runs to its end, but its chunks are dropped and the first
    // errno is kept.
    produce([&](std::string_view chunk) {
        if (!ok) return;
        ok = WriteAll(fd, chunk);
        if (!ok) savedErrno = errno;
    });
    // close can report a write error late, so its result counts before the rename.
    if (close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    std::lock_guard<std::mutex> held(Lock);
    if (ok && rename(temporary.c_str(), outputName.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) unlink(temporary.c_str());
    Temporaries.erase(std::find(Temporaries.begin(), Temporaries.end(), temporary));
    if (!ok) return fail(std::strerror(savedErrno));
    return true;
}

void OutputFiles::RemoveTemporariesForExit() {
    // The lock is kept: no temporary is made or renamed any more.
    Lock.lock();
    for (const std::string& temporary : Temporaries) unlink(temporary.c_str());
}

}  // namespace c2bas
