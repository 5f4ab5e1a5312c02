// The BASIC name of every C identifier. A name that is a word of the BASIC language gets
// a trailing underscore (type_, loop_), and a name that BASIC, which ignores case, would
// take for another one of its kind in the same scope gets a number (buf_2); every use of
// a C name gets the same BASIC name as its declaration.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace c2bas {

// The kinds of names, each a name space of its own.
enum class NameKind : std::uint8_t {
    Global,  // variables, functions and enumerators of the file
    Local,   // parameters, variables and enumerators of one function
    Type,    // structure and union tags, typedef names written as TYPE names
    Member,  // members of structures and unions
    Label,   // labels of one function
};

class BasicNames {
public:
    // `text` is the whole source as the lexer reads it: names that renaming would make
    // (type_, buf_2) are taken when it already has them.
    explicit BasicNames(std::string_view text) : Text(text) {}

    // The BASIC name of `name` declared as `kind` (a member: of the innermost open
    // structure). When it is numbered to keep it apart from an earlier name that differs
    // only in case, `earlier` is set to that name; otherwise it is left as it is. The
    // view stays valid until the next call.
    std::string_view Declare(std::string_view name, NameKind kind, std::string& earlier);
    // The BASIC name of a variable, function or enumerator used: the function's own
    // names first, then the file's. A name declared nowhere is taken as the file's.
    std::string_view Use(std::string_view name, std::string& earlier);
    // The BASIC name of a member used after "." or "->".
    std::string_view UseMember(std::string_view name);

    // The names of the next function begin: the last one's (its variables and labels) are
    // forgotten.
    void NewFunction();
    // A structure body is read: its members' names are told apart from each other.
    void OpenMembers() { Open.emplace_back(); }
    void CloseMembers() {
        if (!Open.empty()) Open.pop_back();
    }

    // True when `name`, ignoring case, is a word of the BASIC language.
    static bool IsBasicWord(std::string_view name);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Hashing and comparing as BASIC reads names: a letter in either case is the same.
    struct FoldedHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const;
    };
    struct FoldedEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    // C name to BASIC name.
    using Map = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;
    // The names of one scope as BASIC sees them: the first spelling of every C name, and
    // every BASIC name made for one.
    using Spellings = std::unordered_set<std::string, FoldedHash, FoldedEqual>;

    // A variable, function or enumerator: its BASIC name at file level, and in the
    // function numbered LocalFunction.
    struct Ordinary {
        std::string Global;
        std::string Local;
        std::uint32_t LocalFunction = 0;
        bool HasGlobal = false;
    };

    std::string_view Text;
    bool Scanned = false;
    // The words of the text that renaming could make (type_, buf_2).
    Spellings Taken;

    std::unordered_map<std::string, Ordinary, Hash, std::equal_to<>> Ordinaries;
    std::uint32_t FunctionNumber = 1;
    Spellings GlobalSpellings;
    Spellings LocalSpellings;
    Map Types;
    Spellings TypeSpellings;
    Map Labels;
    Spellings LabelSpellings;
    Map Members;                   // every member's BASIC name, by C name
    std::vector<Spellings> Open;   // the structure bodies being read, innermost last

    // The BASIC name of a C name new in a scope.
    std::string Fresh(std::string_view name, Spellings& scope, std::string& earlier);
    std::string_view DeclareIn(Map& names, Spellings& scope, std::string_view name, std::string& earlier);
    std::string_view DeclareMember(std::string_view name, std::string& earlier);
    // `name`, with underscores after it while it is a BASIC word or a word of the text.
    std::string Unreserved(std::string_view name);
    // `base` with the first number from 2 on that makes a name free in `scope`.
    std::string Numbered(const std::string& base, const Spellings& scope);
    bool IsTaken(std::string_view name);
};

}  // namespace c2bas
