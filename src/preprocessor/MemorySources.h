// Included files held in memory, by path: for the string interface of the core, the
// tests and the fuzz target.
#pragma once

#include <map>
#include <string>

#include "preprocessor/PreprocessOptions.h"
#include "text/Text.h"

namespace c2bas {

class MemorySources : public SourceProvider {
public:
    MemorySources() = default;
    explicit MemorySources(std::map<std::string, std::string> files) : Files(std::move(files)) {}

    void Add(std::string path, std::string text) { Files[std::move(path)] = std::move(text); }

    // How many times a file was read (a header is read once however often it is included).
    int Reads = 0;

    std::optional<IncludedSource> Read(std::string_view directory, std::string_view name) override {
        std::string path = directory.empty() ? std::string(name) : std::string(directory) + "/" + std::string(name);
        auto exact = Files.find(path);
        if (exact != Files.end()) {
            ++Reads;
            return IncludedSource{exact->first, exact->second};
        }
        for (const auto& [p, text] : Files) {
            if (EqualIgnoringCase(p, path)) {
                ++Reads;
                return IncludedSource{p, text};
            }
        }
        return std::nullopt;
    }

private:
    std::map<std::string, std::string> Files;
};

}  // namespace c2bas
