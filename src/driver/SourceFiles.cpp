/*
 * Reads whole files into memory and finds included files by name, falling back on a spelling that
 * differs in letter case. An include name is split at its slashes and walked one directory at a
 * time: the exact path is tried first, and the sorted listing of the directory is searched only
 * when that fails. Both attempts at the last component go through the same reader as the command
 * line's sources. Listings are kept as long as the object lives and have no lock, so an object
 * must not be shared between threads.
 */
#include "driver/SourceFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "driver/OutputName.h"
#include "text/Text.h"

namespace c2bas {

namespace {

// `directory` and `name` as one path; "" stands for the current directory.
std::string Join(const std::string& directory, std::string_view name) {
    if (directory.empty()) return std::string(name);
    if (directory.back() == '/') return directory + std::string(name);
    return directory + "/" + std::string(name);
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// Appends to `data` without clearing it, and a read error midway leaves the bytes read so far in
// it. A caller that tries again with the same string must empty it first.
ReadOutcome ReadRegularFile(const std::string& path, std::string& data, std::size_t (*capacityFor)(std::size_t)) {
    // Non-blocking, so that opening a FIFO without a writer returns at once; O_NOCTTY, so
    // that a terminal named here never becomes the controlling one.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {ReadFault::CannotOpen, errno};
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        // errno is saved before close, which may overwrite it.
        ReadOutcome outcome{ReadFault::CannotRead, errno};
        close(fd);
        return outcome;
    }
    // Only a regular file has an end to read to (a device or a pipe may never end).
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        return {S_ISDIR(st.st_mode) ? ReadFault::IsDirectory : ReadFault::NotRegular, 0};
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // The size is only a hint for the reservation: the loop below reads until read returns 0, so a
    // file that grows meanwhile or reports size 0 is still read to its end.
    if (capacityFor != nullptr && st.st_size > 0) data.reserve(capacityFor(static_cast<std::size_t>(st.st_size)));
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ReadOutcome outcome{ReadFault::CannotRead, errno};
            close(fd);
            return outcome;
        }
        data.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return {};
}

std::string DescribeReadFault(const ReadOutcome& outcome, std::string_view path) {
    switch (outcome.Fault) {
        case ReadFault::None:
            return {};
        case ReadFault::CannotOpen:
            return "cannot open " + QuotedName(path) + ": " + std::strerror(outcome.Errno);
        case ReadFault::CannotRead:
            return "cannot read " + QuotedName(path) + ": " + std::strerror(outcome.Errno);
        case ReadFault::IsDirectory:
            return "cannot read " + QuotedName(path) + ": Is a directory";
        case ReadFault::NotRegular:
            return "cannot read " + QuotedName(path) + ": not a regular file";
    }
    return {};
}

const std::vector<std::string>& FileSystemSources::Entries(const std::string& directory) {
    // The slot exists before the directory is opened, so one that cannot be opened is remembered
    // as empty and not tried again. The returned reference stays valid when other listings are
    // added, because map nodes do not move.
    auto [slot, added] = Listings.try_emplace(directory);
    if (!added) return slot->second;
    if (DIR* dir = opendir(directory.empty() ? "." : directory.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            std::string_view name = entry->d_name;
            if (name != "." && name != "..") slot->second.emplace_back(name);
        }
        closedir(dir);
    }
    std::sort(slot->second.begin(), slot->second.end());
    return slot->second;
}

std::optional<IncludedSource> FileSystemSources::Read(std::string_view directory, std::string_view name) {
    // A NUL would end the path early at c_str() and open a different file.
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    std::vector<std::string_view> components;
    // Empty components are dropped: "sys//types.h" gives "sys" at 0, nothing at 4 and "types.h" at
    // 5, then start becomes 13, past the size of 12, and the loop ends.
    for (std::size_t start = 0; start <= name.size();) {
        std::size_t slash = std::min(name.find('/', start), name.size());
        if (slash > start) components.push_back(name.substr(start, slash - start));
        start = slash + 1;
    }
    if (components.empty()) return std::nullopt;

    std::string path = name[0] == '/' ? std::string("/") : std::string(directory);
    for (std::size_t k = 0; k < components.size(); ++k) {
        std::string_view component = components[k];
        std::string exact = Join(path, component);
        // Nothing is checked here, so a name ending in "." or ".." leaves the loop and finds
        // nothing.
        if (component == "." || component == "..") {
            path = std::move(exact);
            continue;
        }
        if (k + 1 == components.size()) {
            IncludedSource found;
            // Whatever the fault, not just a missing file, the search goes on to the other
            // spellings.
            if (ReadRegularFile(exact, found.Text).Fault == ReadFault::None) {
                found.Path = std::move(exact);
                return found;
            }
            for (const std::string& entry : Entries(path)) {
                if (entry == component || !EqualIgnoringCase(entry, component)) continue;
                // Drops what a failed attempt may have left, since the reader appends.
                found.Text.clear();
                std::string candidate = Join(path, entry);
                if (ReadRegularFile(candidate, found.Text).Fault == ReadFault::None) {
                    found.Path = std::move(candidate);
                    return found;
                }
            }
            return std::nullopt;
        }
        if (IsDirectory(exact)) {
            path = std::move(exact);
            continue;
        }
        bool found = false;
        // The first matching directory is final: if the rest of the name is not found in it, later
        // matches are not tried.
        for (const std::string& entry : Entries(path)) {
            if (entry == component || !EqualIgnoringCase(entry, component)) continue;
            std::string candidate = Join(path, entry);
            if (IsDirectory(candidate)) {
                path = std::move(candidate);
                found = true;
                break;
            }
        }
        if (!found) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace c2bas
