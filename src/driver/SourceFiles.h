// Reading sources: the file named on the command line and the files it includes.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "preprocessor/PreprocessOptions.h"

namespace c2bas {

// Why a file could not be read.
enum class ReadFault { None, CannotOpen, CannotRead, IsDirectory, NotRegular };

struct ReadOutcome {
    ReadFault Fault = ReadFault::None;
    int Errno = 0;  // for CannotOpen and CannotRead
};

// Reads the whole regular file `path` into `data`, reserving capacityFor(size) bytes
// first when given. Anything but a regular file is refused without blocking or reading
// (a FIFO, a terminal or a device may never end), so it is opened non-blocking.
ReadOutcome ReadRegularFile(const std::string& path, std::string& data,
                            std::size_t (*capacityFor)(std::size_t) = nullptr);

// The message for a fault ("cannot open 'x.c': No such file or directory").
std::string DescribeReadFault(const ReadOutcome& outcome, std::string_view path);

// The included files, read from the file system. A name is looked up component by
// component from the given directory: a component of exactly that name, or else the
// first one, in byte order, whose name differs from it only in ASCII letter case (the
// DOS programs this is for wrote TYPES.H and types.h alike). Directories must be
// directories and the last component a regular file. "." and ".." are taken as they
// are; a name beginning with "/" is looked up from the root, whatever the directory.
class FileSystemSources : public SourceProvider {
public:
    std::optional<IncludedSource> Read(std::string_view directory, std::string_view name) override;

private:
    // The entries of a directory, read once per directory and kept sorted.
    const std::vector<std::string>& Entries(const std::string& directory);
    std::map<std::string, std::vector<std::string>> Listings;
};

}  // namespace c2bas
