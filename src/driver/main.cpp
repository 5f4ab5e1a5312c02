// c2bas FILE.c: translates FILE.c into FILE.BAS and shows every line on stdout.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <utility>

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
    if (fstat(fd, &st) != 0) {
        error = "cannot read " + Quoted(path) + ": " + std::strerror(errno);
        close(fd);
        return false;
    }
    // Only a regular file has an end to read to (a device or a pipe may never end).
    if (!S_ISREG(st.st_mode)) {
        error = "cannot read " + Quoted(path) + ": " + (S_ISDIR(st.st_mode) ? "Is a directory" : "not a regular file");
        close(fd);
        return false;
    }
    // Room beyond the file's size: the translation reuses this storage for its output.
    if (st.st_size > 0) {
        data.reserve(c2bas::SourceCapacity(static_cast<std::size_t>(st.st_size)));
    }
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

// Writes the output through a new temporary file in its directory, renamed over the
// output name once complete, so that a failed run leaves any earlier output intact.
bool WriteOutput(const std::string& outputName, const c2bas::Translation& t, std::string& error) {
    std::string directory = c2bas::DirectoryOf(outputName);
    std::string pattern = (directory.empty() ? std::string() : directory + "/") + ".c2bas-XXXXXX";
    int fd = mkstemp(pattern.data());
    if (fd < 0) {
        error = "cannot write " + Quoted(outputName) + ": " + std::strerror(errno);
        return false;
    }
    mode_t mask = umask(0);
    umask(mask);
    bool ok = fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, t.Head()) && WriteAll(fd, "\r\n") &&
              WriteAll(fd, t.Body());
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

int Run(int argc, char** argv) {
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

    c2bas::Translation translation(std::move(source), sourceName);
    if (!WriteOutput(outputName, translation, error)) return Fail(error);

    static char consoleBuffer[1 << 16];
    std::setvbuf(stdout, consoleBuffer, _IOFBF, sizeof consoleBuffer);
    translation.ProduceConsole([](std::string_view chunk) { std::fwrite(chunk.data(), 1, chunk.size(), stdout); });
    std::fflush(stdout);
    const std::string& messages = translation.Diagnostics();
    if (!messages.empty()) std::fwrite(messages.data(), 1, messages.size(), stderr);
    return translation.Status();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        return Fail("out of memory");
    }
}
