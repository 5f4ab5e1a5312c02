#include "driver/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

mode_t NewFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteOutputFile(const std::string& outputName, std::initializer_list<std::string_view> parts, mode_t mode,
                     std::string& error) {
    std::string directory = DirectoryOf(outputName);
    std::string temporary = (directory.empty() ? std::string() : directory + "/") + ".c2bas-XXXXXX";
    auto fail = [&](int code) {
        error = "cannot write '" + outputName + "': " + std::strerror(code);
        return false;
    };
    // Only a regular file is replaced: renaming over a device such as /dev/null would
    // replace the device itself.
    struct stat st {};
    if (stat(outputName.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) return fail(EISDIR);
        error = "cannot write '" + outputName + "': not a regular file";
        return false;
    }
    int fd = mkstemp(temporary.data());
    if (fd < 0) return fail(errno);
    bool ok = fchmod(fd, mode) == 0;
    for (std::string_view part : parts) ok = ok && WriteAll(fd, part);
    int savedErrno = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && rename(temporary.c_str(), outputName.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        unlink(temporary.c_str());
        return fail(savedErrno);
    }
    return true;
}

}  // namespace c2bas
