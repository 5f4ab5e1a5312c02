// The BASIC name of every C identifier. A name that is a word of the BASIC language gets
// a trailing underscore (type_, loop_), and a name that BASIC, which ignores case, would
// take for another one of its kind in the same scope gets a number (buf_2); every use of
// a C name gets the same BASIC name as its declaration. BASIC has one variable of a name
// in a procedure, where C has one per block: a variable of a block that would share its
// name with another one of the function gets a number too, unless the two may share one
// DIM.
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
    Global,    // variables, functions and enumerators of the file
    Local,     // parameters, enumerators and functions declared in one function
    Variable,  // a variable declared in a block of a function: see SettleVariable
    Type,      // structure and union tags, typedef names written as TYPE names
    Member,    // members of structures and unions
    Label,     // labels of one function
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

    // A block of the function opens or closes (its body, an inner block, a for statement
    // that declares its variable): the variables declared in it are in scope until it
    // closes. Parameters are declared before any block opens and are in scope in all.
    void OpenBlock() { Blocks.push_back(InBlocks.size()); }
    void CloseBlock();

    // True when `name` is a variable of a block in scope in the function being read.
    bool IsVariableInScope(std::string_view name) const {
        auto it = Ordinaries.find(name);
        return it != Ordinaries.end() && it->second.LocalFunction == FunctionNumber && it->second.InScope >= 0 &&
               Variables[static_cast<std::size_t>(it->second.InScope)].Depth > 0;
    }

    // How the name of a variable declared in a block was settled.
    enum class Settled : std::uint8_t {
        New,       // the name is new in the function: the variable gets its DIM line
        Shared,    // an earlier variable of the name and of the same form is out of scope:
                   // its DIM line serves this one too, whose name it gives
        Hiding,    // numbered: the variable hides one of the name still in scope (a
                   // variable of an outer block, a parameter, or the file's, which the
                   // function uses elsewhere or may use after the block)
        Reformed,  // numbered: the earlier variables of the name have another form
    };
    // Settles the BASIC name of the variable `name` declared last (Declare as a Variable
    // gave it a name to write meanwhile) once its declarator is read: `form` is its type
    // and declarator as they are written, without its name; an empty one shares a DIM
    // with no other. `basic` gets the name.
    Settled SettleVariable(std::string_view name, std::string_view form, std::string& basic);

    // A structure body is read: its members' names are told apart from each other.
    void OpenMembers() { Open.emplace_back(); }
    void CloseMembers() {
        if (!Open.empty()) Open.pop_back();
    }
    // How many structure bodies are open; CloseMembersTo closes those past `count` (of a
    // construct that failed).
    std::size_t OpenMemberScopes() const { return Open.size(); }
    void CloseMembersTo(std::size_t count) {
        if (Open.size() > count) Open.resize(count);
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

    // A variable, function or enumerator: its BASIC name at file level; in the function
    // numbered LocalFunction, its name there and its declarations as variables of blocks.
    struct Ordinary {
        std::string Global;
        std::string Local;
        std::uint32_t LocalFunction = 0;
        bool HasGlobal = false;
        int InScope = -1;  // its innermost variable in scope, in Variables; -1 for none
        int Latest = -1;   // its last variable declared in the function
        // The function in which the file's name was used last.
        std::uint32_t GlobalUsedIn = 0;
    };
    // A variable declared in the function being read.
    struct BlockVariable {
        std::string Basic;
        std::string Form;       // its type and declarator; empty: it shares no DIM
        Ordinary* Of = nullptr;
        int Hidden = -1;        // the variable of the name in scope before it, or -1
        int Earlier = -1;       // the variable of the name declared before it, or -1
        std::size_t Depth = 0;  // the number of blocks open where it is declared
        bool InScope = true;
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

    std::vector<BlockVariable> Variables;  // the function's, in the order declared
    std::vector<int> InBlocks;             // the variables of the open blocks, in order
    std::vector<std::size_t> Blocks;       // for each open block, where its own begin in InBlocks
    // The last variable of each C name and form, keyed by name, a line end and the form.
    std::unordered_map<std::string, int, Hash, std::equal_to<>> LastOfForm;
    int Unsettled = -1;      // the variable declared last, until it is settled
    bool Redeclared = false; // it was declared before in the same block

    Ordinary& OrdinaryOf(std::string_view name);
    std::string_view DeclareVariable(std::string_view name, std::string& earlier);
    // True when a variable in scope from `from` outward (along Hidden) is named `basic`.
    bool InScopeAs(int from, std::string_view basic) const;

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
