// The macros defined so far, found by name. A first test on the length and the first
// and last characters of a word answers "no macro" for nearly every word at the cost of
// a few instructions.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "output/TextArena.h"
#include "text/BlockStore.h"
#include "lexer/Token.h"

namespace c2bas {

enum class BuiltinMacro : std::uint8_t { None, Line, File, Date, Time };

struct Macro {
    std::string_view Name;
    std::span<const Token> Body;         // the replacement list, kept by the table
    std::span<const std::int16_t> Param; // per body token: the parameter it names, or -1
    int ParamCount = -1;                 // -1: object-like
    bool Variadic = false;               // the last parameter takes the rest ("...")
    bool System = false;                 // defined in a <...> header: never expanded in the program
    bool Active = false;                 // its expansion is being read (no recursive expansion)
    bool Poisoned = false;               // an expansion of it blew the bounds: left alone from then on
    BuiltinMacro Builtin = BuiltinMacro::None;
    int Equate = -1;                     // the equate its uses are written as, or -1

    bool FunctionLike() const { return ParamCount >= 0; }
    // The same definition: parameters and replacement list token by token.
    bool SameAs(const Macro& other) const;
};

// A name that has been defined at some time, with its current definition.
struct MacroName {
    std::string_view Name;
    std::uint32_t Hash = 0;
    Macro* Current = nullptr;  // nothing after #undef
    int Equate = -1;           // the equate once made for the name, or -1
};

class MacroTable {
public:
    MacroTable();

    // Quick test: false means `name` is certainly no macro visible in program text
    // (`program`) or in a <...> header.
    bool MayBeMacro(std::string_view name, bool program) const {
        std::uint32_t k = FilterKey(name);
        const std::uint64_t* bits = program ? ProgramFilter.data() : AnyFilter.data();
        return (bits[k >> 6] >> (k & 63)) & 1;
    }

    MacroName* Find(std::string_view name);
    Macro* Lookup(std::string_view name) {
        MacroName* n = Find(name);
        return n ? n->Current : nullptr;
    }
    // The entry of `name`, made when missing; `name` must live for the run.
    MacroName& Entry(std::string_view name);
    // Makes a copy of `m` the definition of its name; the table keeps it for the run,
    // with its replacement list and parameter marks, copied from `body` and `param`.
    // Gives the name's entry (valid until the next name is entered).
    MacroName& Define(const Macro& m, std::span<const Token> body = {}, std::span<const std::int16_t> param = {});
    void Undefine(std::string_view name);

    // Storage for texts that tokens view for the whole run.
    std::string_view Store(std::string_view text) { return Texts.Store(text); }

private:
    std::vector<MacroName> Slots;  // open addressing; a slot with an empty Name is free
    std::size_t Used = 0;
    std::deque<Macro> Definitions;  // every definition made, kept for the run
    // The replacement lists and parameter marks of the definitions, in blocks that never
    // move: a definition costs no allocation of its own.
    BlockStore<Token, 1024> Bodies;
    BlockStore<std::int16_t, 1024> Params;
    std::array<std::uint64_t, 1024> ProgramFilter{};
    std::array<std::uint64_t, 1024> AnyFilter{};
    TextArena Texts;

    static std::uint32_t FilterKey(std::string_view name) {
        std::size_t n = name.size();
        auto first = static_cast<unsigned char>(name[0]);
        auto last = static_cast<unsigned char>(name[n - 1]);
        return static_cast<std::uint32_t>(n * 0x9E5u + first * 0x11Fu + last * 0x3u) & 0xFFFFu;
    }
    static std::uint32_t HashOf(std::string_view name);
    MacroName* Find(std::string_view name, std::uint32_t hash);
    void Grow();
};

}  // namespace c2bas
