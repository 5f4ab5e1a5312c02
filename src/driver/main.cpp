// c2bas FILE.c: translates FILE.c into FILE.BAS and shows every line on stdout.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "driver/OutputName.h"
#include "driver/Translate.h"

namespace {

int Fail(const std::string& message) {
    std::string line = "c2bas: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    return 2;
}

std::string Quoted(const std::string& name) { return "'" + name + "'"; }

bool ReadWhole(const std::string& path, std::string& data, std::string& error) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open " + Quoted(path) + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) data.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "cannot read " + Quoted(path) + ": " + std::strerror(errno);
            close(fd);
            return false;
        }
        data.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return true;
}

bool WriteAll(int fd, const std::string& data) {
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

// Writes the output through a new temporary file in its directory, renamed over the
// output name once complete, so that a failed run leaves any earlier output intact.
bool WriteOutput(const std::string& outputName, const std::string& data, std::string& error) {
    std::string directory = c2bas::DirectoryOf(outputName);
    std::string pattern = (directory.empty() ? std::string() : directory + "/") + ".c2bas-XXXXXX";
    int fd = mkstemp(pattern.data());
    if (fd < 0) {
        error = "cannot write " + Quoted(outputName) + ": " + std::strerror(errno);
        return false;
    }
    mode_t mask = umask(0);
    umask(mask);
    bool ok = fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, data);
    int savedErrno = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && rename(pattern.c_str(), outputName.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        unlink(pattern.c_str());
        error = "cannot write " + Quoted(outputName) + ": " + std::strerror(savedErrno);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: c2bas FILE.c\n", stderr);
        return 2;
    }
    std::string sourceName = c2bas::CommandTail(argc, argv);
    std::string outputName = c2bas::OutputNameFor(sourceName);

    std::string source;
    std::string error;
    if (!ReadWhole(sourceName, source, error)) return Fail(error);

    if (outputName == sourceName || c2bas::SameFile(sourceName, outputName)) {
        return Fail("output " + Quoted(outputName) + " would replace the source file; nothing was written");
    }

    c2bas::TranslationResult result = c2bas::TranslateSource(source, sourceName);
    if (!WriteOutput(outputName, result.Output, error)) return Fail(error);

    std::fwrite(result.Console.data(), 1, result.Console.size(), stdout);
    std::fflush(stdout);
    if (!result.Diagnostics.empty()) std::fwrite(result.Diagnostics.data(), 1, result.Diagnostics.size(), stderr);
    return result.Status;
}
