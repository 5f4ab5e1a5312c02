// The state of the declaration being read, shared by the recognizers of declarations,
// and the scope of a declaration read inside another one.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/Text.h"

namespace c2bas {

// What the names of the declarators being read are: names of the file or of a block,
// parameters (also those inside a type name), or members of a structure.
enum class DeclaredNames { Ordinary, Parameters, Members };

class DeclarationState {
public:
    // The type words of the specifiers as C text ("unsigned int", a structure name),
    // mapped to one BASIC type where the specifiers end.
    std::string Specifiers;
    // The typedef named among the specifiers (its key number), or 0.
    int Typedef = 0;
    // The declarators being read follow specifiers (a declaration at file level may have
    // none).
    bool Specified = false;
    // The specifiers give no type clause (a typedef, a structure or union being defined).
    bool NoTypeClause = false;
    // The typedef whose declarator is being read for the levels it adds to the declarator
    // just read (its own name there stands for that declarator), or 0.
    int LevelsOf = 0;
    // The declarator just read is a code address (a pointer to a function, an array of
    // them, a function returning one): its type is DWORD.
    bool CodeAddress = false;
    // Declarators written since the last type clause, which wait for the shared one.
    bool ClausePending = false;
    // How many pointers to functions of the declaration have become code addresses.
    int CodeAddresses = 0;
    // What the declarators declare.
    DeclaredNames Names = DeclaredNames::Ordinary;
    // The explanation is built: not for a declaration that writes nothing (one of a
    // header), whose explanation no line would show.
    bool Explaining = true;

    // Before a declaration: its specifiers may give a type clause, and it has no types
    // yet. (Its explanation begins with what a declaration that failed left.)
    void StartDeclaration() {
        NoTypeClause = false;
        ClausePending = false;
        Types.clear();
    }
    // Before the specifiers of a declaration: no type words, no typedef.
    void StartSpecifiers() {
        Specifiers.clear();
        Typedef = 0;
        Specified = false;
    }
    // Before each declarator of a declaration.
    void StartDeclarator() { CodeAddress = false; }

    // The BASIC types of the declarations open in this one, outermost first: the
    // declaration's own type, then those of the parameters read so far.
    void PushType(std::string type) { Types.push_back(std::move(type)); }
    // The innermost type, taken off; empty when there is none.
    std::string PopType() {
        if (Types.empty()) return {};
        std::string t = std::move(Types.back());
        Types.pop_back();
        return t;
    }
    // The innermost type, left in place; empty when there is none.
    const std::string& InnermostType() const {
        static const std::string none;
        return Types.empty() ? none : Types.back();
    }
    // The type of the declaration itself; INTEGER when it has none.
    const std::string& OwnType() const {
        static const std::string integer("INTEGER");
        return Types.empty() ? integer : Types.front();
    }
    // The type its AS clauses give: DWORD for a code address, else its own type.
    std::string_view ClauseType() const { return CodeAddress ? std::string_view("DWORD") : std::string_view(OwnType()); }

    // The English explanation of the declarator ("x is pointer to function( ) returning").
    const std::string& Explanation() const { return Text; }
    // Adds words to the explanation, one blank apart from what stands there. Done in
    // place, so that a long declaration costs time in proportion to its length.
    void Explain(std::string_view words);
    // Adds "name is".
    void ExplainName(std::string_view name) {
        if (!Explaining) return;
        Explain(name);
        Text += " is";
    }
    // Where the explanation stands now, to take what follows out later.
    std::size_t ExplanationMark() const { return Text.size(); }
    // Drops the words added since `mark` from the explanation.
    void DropExplanation(std::size_t mark) {
        if (mark < Text.size()) Text.erase(mark);
    }
    // Takes the words added since `mark` out of the explanation.
    std::string TakeExplanation(std::size_t mark) {
        if (mark >= Text.size()) return {};
        std::string words(TrimBlanks(std::string_view(Text).substr(mark)));
        Text.erase(mark);
        return words;
    }

    // The innermost type becomes `type`.
    void ReplaceInnermostType(std::string type) {
        if (!Types.empty()) Types.back() = std::move(type);
    }

    // After a declaration's line: no types, no explanation.
    void EndDeclaration() {
        Types.clear();
        Text.clear();
        ClausePending = false;
        CodeAddresses = 0;
    }

    // ---- going back to where a construct began, when it cannot be translated. The
    // explanation is not copied (it grows with every member of a structure): a construct
    // only adds to its end, so going back cuts it to the length it had.
    struct Saved;
    Saved Save();
    void Restore(const Saved& saved);

private:
    std::vector<std::string> Types;
    std::string Text;

    friend class NestedDeclaration;
};

struct DeclarationState::Saved {
    DeclarationState State;  // without its explanation
    std::size_t ExplanationLength = 0;
};

inline DeclarationState::Saved DeclarationState::Save() {
    std::string text = std::move(Text);
    Saved saved{*this, text.size()};
    Text = std::move(text);
    return saved;
}

inline void DeclarationState::Restore(const Saved& saved) {
    std::string text = std::move(Text);
    *this = saved.State;
    if (text.size() > saved.ExplanationLength) text.resize(saved.ExplanationLength);
    Text = std::move(text);
}

inline void DeclarationState::Explain(std::string_view words) {
    if (!Explaining) return;
    TrimTrailingBlanks(Text);
    Text.erase(0, std::min(Text.find_first_not_of(' '), Text.size()));
    Text += ' ';
    Text += TrimBlanks(words);
}

// What is read inside a declaration, in a scope of its own.
enum class Nested {
    // A parameter list: it has specifiers and declarators of its own, and the outer ones
    // come back; its types and explanation stay, they are part of the outer declaration.
    Parameters,
    // A type name (of a cast, of sizeof, of a parameter list in an abstract declarator) or
    // an enumerator list: everything comes back, it leaves nothing behind.
    TypeName,
    // The parameter declarations of an old-style definition, read while its header waits:
    // everything comes back, like a type name.
    ParameterDeclarations,
    // A structure body, read in the middle of the specifiers: the outer types and
    // explanation come back; the specifier state is what the members left, until the
    // structure's own name takes its place.
    Members,
};

// Saves the part of the declaration state that the nested construct must give back, lets
// the construct start afresh there, and restores it when the scope ends.
class NestedDeclaration {
public:
    NestedDeclaration(DeclarationState& state, Nested what) : State(state), What(what), Names(state.Names) {
        state.Names = What == Nested::Members ? DeclaredNames::Members : DeclaredNames::Parameters;
        if (What != Nested::Members) {
            Specifiers = std::move(state.Specifiers);
            Typedef = state.Typedef;
            Specified = state.Specified;
            NoTypeClause = state.NoTypeClause;
            LevelsOf = state.LevelsOf;
            state.Specifiers.clear();
            state.Typedef = 0;
            state.Specified = false;
            state.NoTypeClause = false;
            state.LevelsOf = 0;
        }
        if (What != Nested::Parameters) {
            Types = std::move(state.Types);
            Text = std::move(state.Text);
            CodeAddress = state.CodeAddress;
            ClausePending = state.ClausePending;
            CodeAddresses = state.CodeAddresses;
            state.Types.clear();
            state.Text.clear();
            state.CodeAddress = false;
            state.ClausePending = false;
            state.CodeAddresses = 0;
        }
    }
    ~NestedDeclaration() {
        State.Names = Names;
        if (What != Nested::Members) {
            State.Specifiers = std::move(Specifiers);
            State.Typedef = Typedef;
            State.Specified = Specified;
            State.NoTypeClause = NoTypeClause;
            State.LevelsOf = LevelsOf;
        }
        if (What != Nested::Parameters) {
            State.Types = std::move(Types);
            State.Text = std::move(Text);
            State.CodeAddress = CodeAddress;
            State.ClausePending = ClausePending;
            State.CodeAddresses = CodeAddresses;
        }
    }
    // What the names declared around the nested construct are.
    DeclaredNames OuterNames() const { return Names; }
    NestedDeclaration(const NestedDeclaration&) = delete;
    NestedDeclaration& operator=(const NestedDeclaration&) = delete;

private:
    DeclarationState& State;
    Nested What;
    DeclaredNames Names;
    std::string Specifiers;
    int Typedef = 0;
    bool Specified = false;
    bool NoTypeClause = false;
    int LevelsOf = 0;
    std::vector<std::string> Types;
    std::string Text;
    bool CodeAddress = false;
    bool ClausePending = false;
    int CodeAddresses = 0;
};

}  // namespace c2bas
