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
#include <vector>

#include "symbols/NameTable.h"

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
    explicit BasicNames(std::string_view text) : Source(text) {}

    // The BASIC name of `name` declared as `kind` (a member: of the innermost open
    // structure). When it is numbered to keep it apart from an earlier name that differs
    // only in case, `earlier` is set to that name; otherwise it is left as it is. The
    // views stay valid as long as the table.
    std::string_view Declare(std::string_view name, NameKind kind, std::string_view& earlier);
    // The BASIC name of a variable, function or enumerator used: the function's own
    // names first, then the file's. A name declared nowhere is taken as the file's.
    std::string_view Use(std::string_view name, std::string_view& earlier);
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
        Id id = Names.Find(name);
        if (id == 0) return false;
        const Record& r = Names[id];
        return r.LocalFunction == FunctionNumber && r.InScope >= 0 &&
               Variables[static_cast<std::size_t>(r.InScope)].Depth > 0;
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
    // with no other. `basic` gets the name, a view valid as long as the table.
    Settled SettleVariable(std::string_view name, std::string_view form, std::string_view& basic);

    // A structure body is read: its members' names are told apart from each other.
    void OpenMembers() { Open.push_back(MemberBody{++MemberBodies, MemberUndo.size()}); }
    void CloseMembers();
    // How many structure bodies are open; CloseMembersTo closes those past `count` (of a
    // construct that failed).
    std::size_t OpenMemberScopes() const { return Open.size(); }
    void CloseMembersTo(std::size_t count) {
        while (Open.size() > count) CloseMembers();
    }

    // True when `name`, ignoring case, is a word of the BASIC language.
    static bool IsBasicWord(std::string_view name);

private:
    using Id = NameId;
    // The name spaces in which BASIC, ignoring case, must tell names apart: the file's
    // variables, functions and enumerators, those of the function being read, the type
    // names, the labels of the function and the members of the innermost structure.
    enum Scope : std::uint8_t { GlobalScope, LocalScope, TypeScope, LabelScope, MemberScope, ScopeCount };

    // What is known of a C name (or of a BASIC name made for one): its BASIC names.
    struct Record {
        // A variable, function or enumerator: its BASIC name at file level; in the
        // function numbered LocalFunction, its name there and its declarations as
        // variables of blocks.
        Id Global = 0;
        Id Local = 0;
        std::uint32_t LocalFunction = 0;
        int InScope = -1;  // its innermost variable in scope, in Variables; -1 for none
        int Latest = -1;   // its last variable declared in the function
        // The function in which the file's name was used last.
        std::uint32_t GlobalUsedIn = 0;
        Id Type = 0;    // as a structure tag or TYPE name
        Id Label = 0;   // as a label of the function numbered LabelFunction
        std::uint32_t LabelFunction = 0;
        Id Member = 0;  // as a member, in every structure
        Id Folded = 0;  // its text in upper case, in Upper; 0 until asked for
    };
    // What is known of a text in upper case, that is of every spelling of it as BASIC
    // reads them: per scope, the first spelling the scope holds, valid while the scope's
    // stamp is the one recorded.
    struct Spelling {
        Id First[ScopeCount] = {};
        std::uint32_t Stamp[ScopeCount] = {};
        bool Taken = false;  // a word of the source is spelled so
    };
    struct Form {};
    // A variable declared in the function being read.
    struct BlockVariable {
        Id Basic = 0;
        Id Form = 0;            // its type and declarator, in Forms; 0: it shares no DIM
        Id Of = 0;              // its C name
        int Hidden = -1;        // the variable of the name in scope before it, or -1
        int Earlier = -1;       // the variable of the name declared before it, or -1
        std::size_t Depth = 0;  // the number of blocks open where it is declared
        bool InScope = true;
    };
    // An open structure body: its stamp in the member scope, and where the changes it
    // made to that scope begin in MemberUndo.
    struct MemberBody {
        std::uint32_t Stamp;
        std::size_t UndoFrom;
    };
    // A first spelling of the member scope as it was before a body replaced it.
    struct MemberChange {
        Id Folded;
        Id First;
        std::uint32_t Stamp;
    };

    std::string_view Source;
    bool Scanned = false;

    // One record per name found by one hash, and scopes as stamps rather than sets rebuilt
    // for every function: 3.6 % of the instructions on generated code, 4 % on real code.
    NameTable<Record> Names;    // the C names and the BASIC names made
    NameTable<Spelling> Upper;  // their texts in upper case, and the source's words
    NameTable<Form> Forms;      // the forms of variables
    std::string Scratch;        // a name being built

    std::uint32_t FunctionNumber = 1;
    std::uint32_t MemberBodies = 0;
    std::vector<MemberBody> Open;  // the structure bodies being read, innermost last
    std::vector<MemberChange> MemberUndo;

    std::vector<BlockVariable> Variables;  // the function's, in the order declared
    std::vector<int> InBlocks;             // the variables of the open blocks, in order
    std::vector<std::size_t> Blocks;       // for each open block, where its own begin in InBlocks
    // The last variable of each C name and form in the function, keyed by their numbers,
    // by open addressing in a table kept from one function to the next: a slot holds a
    // variable only while its stamp is the function's number, so a new function finds the
    // table empty without clearing it, and a variable settled costs no allocation.
    struct LastOfForm {
        std::uint64_t Key = 0;
        int Variable = -1;
        std::uint32_t Function = 0;
    };
    std::vector<LastOfForm> FormSlots = std::vector<LastOfForm>(16);
    std::size_t FormsInFunction = 0;
    // The slot of `key` in the function, or the free slot where it goes.
    LastOfForm& FormSlot(std::uint64_t key);
    void AddFormSlot(LastOfForm& slot, std::uint64_t key, int variable);
    int Unsettled = -1;      // the variable declared last, until it is settled
    bool Redeclared = false; // it was declared before in the same block

    Id Intern(std::string_view text) { return Names.Intern(text); }
    std::string_view NameOf(Id id) const { return Names.Text(id); }
    // `text` in upper case, in Scratch.
    std::string_view FoldedText(std::string_view text);
    // The number in Upper of a name's text in upper case.
    Id FoldedOf(Id id);
    // The number in Upper of `text` in upper case, or 0 when it has none.
    Id FindFolded(std::string_view text);
    void Scan();

    // The stamp of the current `scope`: the file's scopes have one for the whole file.
    std::uint32_t StampOf(Scope scope) const {
        if (scope == LocalScope || scope == LabelScope) return FunctionNumber;
        if (scope == MemberScope) return Open.empty() ? 0 : Open.back().Stamp;
        return 1;
    }
    // The first spelling of the upper case text `folded` in `scope`, or 0.
    Id FirstIn(Scope scope, Id folded) const {
        const Spelling& r = Upper[folded];
        return r.Stamp[scope] == StampOf(scope) ? r.First[scope] : 0;
    }
    // `spelling` is in `scope` from now on, unless a spelling of it already is.
    void AddTo(Scope scope, Id spelling);

    // The record of `id`, its names in the function cleared when they are of an earlier one.
    Record& OrdinaryOf(Id id);
    std::string_view DeclareVariable(std::string_view name, std::string_view& earlier);
    // True when a variable in scope from `from` outward (along Hidden) is named `basic`.
    bool InScopeAs(int from, Id basic) const;

    // The BASIC name of a C name new in a scope.
    Id Fresh(Id name, Scope scope, std::string_view& earlier);
    std::string_view DeclareMember(std::string_view name, std::string_view& earlier);
    // `name`, with underscores after it while it is a BASIC word or a word of the text.
    Id Unreserved(Id name);
    // `base` with the first number from 2 on that makes a name free in `scope`.
    Id Numbered(Id base, Scope scope);
};

}  // namespace c2bas
