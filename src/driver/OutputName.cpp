/*
 * Makes output names from source names, renders names for messages and finds outputs that would
 * collide. Names are compared in two ways: by directory identity plus last component, which also
 * works for files that do not exist yet, and by the identity of the file itself, which sees
 * through links. The conflict check first indexes all sources in both ways, then looks up each
 * output in those indexes.
 */
#include "driver/OutputName.h"

#include <sys/stat.h>

#include <map>
#include <tuple>

namespace c2bas {

namespace {

// A backslash counts as a separator here, unlike in DirectoryOf, so the search for the first dot
// starts after either kind of slash.
std::size_t LastComponentStart(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? 0 : slash + 1;
}

// A name as the directory it is in (device and inode) and its last component, so that
// "a/x.BAS", "a/./x.BAS" and "b/../a/x.BAS" compare equal; where the directory does not
// exist, the whole name as it is written.
struct NameKey {
    dev_t Device = 0;
    ino_t Inode = 0;
    std::string Name;
    bool operator<(const NameKey& other) const {
        return std::tie(Device, Inode, Name) < std::tie(other.Device, other.Inode, other.Name);
    }
};

NameKey KeyOf(const std::string& path) {
    std::string directory = DirectoryOf(path);
    struct stat st {};
    // An empty directory part means the current directory, so "x.BAS" and "./x.BAS" get the same
    // key.
    if (stat(directory.empty() ? "." : directory.c_str(), &st) != 0) return {0, 0, path};
    std::size_t slash = path.find_last_of('/');
    return {st.st_dev, st.st_ino, slash == std::string::npos ? path : path.substr(slash + 1)};
}

// The file a name reaches, following links; none when it does not exist.
bool FileIdOf(const std::string& path, std::pair<dev_t, ino_t>& id) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return false;
    id = {st.st_dev, st.st_ino};
    return true;
}

}  // namespace

// The cut is at the first dot of the last component but the header test looks at the end of the
// name: "d.1/a.b.h" gives "d.1/a.INC", and a name without a dot just gets the suffix appended.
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
    // A slash at the very start is the root directory itself; cutting before it would give "",
    // which stands for no directory.
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string ShownName(std::string_view name) {
    std::string shown;
    shown.reserve(name.size());
    for (char c : name) {
        // Unsigned, so that bytes from 128 up, as in UTF-8 names, pass through unchanged instead
        // of comparing as negative.
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte != 127) {
            shown += c;
            continue;
        }
        static constexpr char Letters[] = "abtnvfr";  // \a (7) to \r (13)
        shown += '\\';
        // Byte 10 takes Letters[3] and becomes \n; byte 27 has no letter here and becomes \x1B
        // from its two halves, 1 and 11.
        if (byte >= 7 && byte <= 13) {
            shown += Letters[byte - 7];
        } else {
            static constexpr char Hex[] = "0123456789ABCDEF";
            shown += 'x';
            shown += Hex[byte >> 4];
            shown += Hex[byte & 15];
        }
    }
    return shown;
}

std::string QuotedName(std::string_view name) {
    std::string quoted(1, '\'');
    quoted += ShownName(name);
    quoted += '\'';
    return quoted;
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    // If either name cannot be looked up the answer is false, even for two equal names.
    if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// With the sources "a.c" and "a.BAS" both outputs are "a.BAS": the first is reported as replacing
// the second source, the second as giving the same output as the first.
std::vector<std::string> OutputConflicts(const std::vector<std::string>& sources,
                                         const std::vector<std::string>& outputs) {
    std::vector<std::string> conflicts;
    std::map<NameKey, std::size_t> sourceNames;
    std::map<std::pair<dev_t, ino_t>, std::size_t> sourceFiles;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // try_emplace keeps the first index, so a source listed twice is named in messages by its
        // first spelling.
        sourceNames.try_emplace(KeyOf(sources[i]), i);
        std::pair<dev_t, ino_t> id;
        if (FileIdOf(sources[i], id)) sourceFiles.try_emplace(id, i);
    }
    std::map<NameKey, std::size_t> outputNames;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        NameKey key = KeyOf(outputs[i]);
        auto [earlier, added] = outputNames.try_emplace(key, i);
        if (!added) {
            conflicts.push_back(QuotedName(sources[earlier->second]) + " and " + QuotedName(sources[i]) +
                                " both give the output " + QuotedName(outputs[i]));
            continue;
        }
        // The value i stands for no other source being hit, which also covers an output that is
        // its own source.
        std::size_t replaced = i;
        if (auto named = sourceNames.find(key); named != sourceNames.end()) replaced = named->second;
        std::pair<dev_t, ino_t> id;
        // The name lookup found no other source, but an existing output may still be one under
        // another name, such as a link.
        if (replaced == i && FileIdOf(outputs[i], id)) {
            if (auto same = sourceFiles.find(id); same != sourceFiles.end()) replaced = same->second;
        }
        if (replaced != i) {
            conflicts.push_back("the output " + QuotedName(outputs[i]) + " of " + QuotedName(sources[i]) +
                                " would replace the source " + QuotedName(sources[replaced]));
        }
    }
    return conflicts;
}

}  // namespace c2bas
