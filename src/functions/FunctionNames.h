// The functions that the output declares or defines: one DECLARE line per name, and the
// DECLARE lines written with an empty parameter list, which the definition completes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "output/OutputWriter.h"

namespace c2bas {

// A place in the text of a channel.
struct TextPlace {
    Channel Of = Channel::Deferred;
    std::size_t Offset = 0;
};

class FunctionNames {
public:
    // True when `name` has been neither declared nor defined yet; it is declared from now,
    // by a line written to `line`.
    bool Declare(std::string_view name, Channel line) {
        auto [it, added] = Names.try_emplace(std::string(name));
        if (added) Added.push_back(AddedName{&it->first, line == Channel::Output});
        return added;
    }

    // The DECLARE line of `name` was written with "()": its parameters go at `place`.
    void AwaitParameters(std::string_view name, TextPlace place) {
        auto it = Names.find(std::string(name));
        if (it != Names.end()) it->second = Entry{true, place};
    }

    // A DECLARE line of `name` written with "()" waits for the parameters of its
    // definition.
    bool AwaitsParameters(std::string_view name) const {
        auto it = Names.find(std::string(name));
        return it != Names.end() && it->second.Awaiting;
    }

    // The definition of `name` is read: where its parameter list goes, when a DECLARE line
    // written with "()" waits for it. The name counts as declared from now.
    std::optional<TextPlace> Define(std::string_view name) {
        auto [it, added] = Names.try_emplace(std::string(name));
        if (added) Added.push_back(AddedName{&it->first, false});
        if (added || !it->second.Awaiting) return std::nullopt;
        it->second.Awaiting = false;
        return it->second.Place;
    }

    // How many names have been added; Forget takes back those added after `mark` whose
    // lines are in the deferred text (a construct that failed, whose lines are dropped).
    std::size_t Mark() const { return Added.size(); }
    void Forget(std::size_t mark) {
        for (std::size_t i = Added.size(); i-- > mark;) {
            if (!Added[i].InOutputText) Names.erase(Names.find(*Added[i].Name));
        }
        if (Added.size() > mark) Added.resize(mark);
    }

private:
    struct Entry {
        bool Awaiting = false;
        TextPlace Place;
    };
    std::unordered_map<std::string, Entry> Names;
    // The names in the order they were added (the keys of Names, which stay in place
    // until erased), and whether their line is in the output text.
    struct AddedName {
        const std::string* Name = nullptr;
        bool InOutputText = false;
    };
    std::vector<AddedName> Added;
};

}  // namespace c2bas
