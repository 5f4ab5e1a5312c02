#include "driver/OutputName.h"

#include <sys/stat.h>

namespace c2bas {

std::string CommandTail(int argc, char** argv) {
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) tail += ' ';
        tail += argv[i];
    }
    std::size_t first = tail.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : tail.substr(first);
}

namespace {

std::size_t LastComponentStart(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

std::string OutputNameFor(const std::string& sourceName) {
    std::size_t start = LastComponentStart(sourceName);
    std::size_t dot = sourceName.find('.', start);
    return sourceName.substr(0, dot == std::string::npos ? sourceName.size() : dot) + ".BAS";
}

std::string DirectoryOf(const std::string& path) {
    // Only "/" separates directories on this system.
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace c2bas
