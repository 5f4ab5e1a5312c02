#include "driver/OutputName.h"

#include <sys/stat.h>

namespace c2bas {

namespace {

std::size_t LastComponentStart(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

std::string OutputNameFor(const std::string& sourceName) {
    std::size_t start = LastComponentStart(sourceName);
    std::size_t dot = sourceName.find('.', start);
    std::size_t size = sourceName.size();
    // A header is translated on its own as an include file, so that its translation
    // never replaces that of the program of the same name.
    bool header = size - start >= 2 && sourceName[size - 2] == '.' &&
                  (sourceName[size - 1] == 'h' || sourceName[size - 1] == 'H');
    return sourceName.substr(0, dot == std::string::npos ? size : dot) + (header ? ".INC" : ".BAS");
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
