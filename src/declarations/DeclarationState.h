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

class DeclarationState {
public:
    // The type words of the specifiers as C text ("unsigned int", a structure name),
    // mapped to one BASIC type where the specifiers end.
    std::string Specifiers;
    // The typedef named among the specifiers (its key number), or 0.
    int Typedef = 0;
    // The specifiers give no type clause (a typedef, a structure or union being defined).
    bool NoTypeClause = false;
    // The declarator being read has had the typedef of the specifiers expanded.
    bool TypedefExpanded = false;

    // Before a declaration: its specifiers may give a type clause, and it has no types
    // yet. (Its explanation begins with what a declaration that failed left.)
    void StartDeclaration() {
        NoTypeClause = false;
        Types.clear();
    }
    // Before the specifiers of a declaration: no type words, no typedef.
    void StartSpecifiers() {
        Specifiers.clear();
        Typedef = 0;
    }
    // Before each declarator of a declaration.
    void StartDeclarator() { TypedefExpanded = false; }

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
    // The type of the declaration itself; INTEGER when it has none.
    std::string OwnType() const { return Types.empty() ? std::string("INTEGER") : Types.front(); }

    // The English explanation of the declarator ("x is pointer to function( ) returning").
    const std::string& Explanation() const { return Text; }
    // Adds words to the explanation, one blank apart from what stands there. Done in
    // place, so that a long declaration costs time in proportion to its length.
    void Explain(std::string_view words);
    // Adds "name is".
    void ExplainName(std::string_view name) {
        Explain(name);
        Text += " is";
    }

    // After a declaration's line: no types, no explanation.
    void EndDeclaration() {
        Types.clear();
        Text.clear();
    }

private:
    std::vector<std::string> Types;
    std::string Text;

    friend class NestedDeclaration;
};

inline void DeclarationState::Explain(std::string_view words) {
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
    // A structure body, read in the middle of the specifiers: the outer types and
    // explanation come back; the specifier state is what the members left, until the
    // structure's own name takes its place.
    Members,
};

// Saves the part of the declaration state that the nested construct must give back, lets
// the construct start afresh there, and restores it when the scope ends.
class NestedDeclaration {
public:
    NestedDeclaration(DeclarationState& state, Nested what) : State(state), What(what) {
        if (What != Nested::Members) {
            Specifiers = std::move(state.Specifiers);
            Typedef = state.Typedef;
            NoTypeClause = state.NoTypeClause;
            TypedefExpanded = state.TypedefExpanded;
            state.Specifiers.clear();
            state.Typedef = 0;
            state.NoTypeClause = false;
            state.TypedefExpanded = false;
        }
        if (What != Nested::Parameters) {
            Types = std::move(state.Types);
            Text = std::move(state.Text);
            state.Types.clear();
            state.Text.clear();
        }
    }
    ~NestedDeclaration() {
        if (What != Nested::Members) {
            State.Specifiers = std::move(Specifiers);
            State.Typedef = Typedef;
            State.NoTypeClause = NoTypeClause;
            State.TypedefExpanded = TypedefExpanded;
        }
        if (What != Nested::Parameters) {
            State.Types = std::move(Types);
            State.Text = std::move(Text);
        }
    }
    NestedDeclaration(const NestedDeclaration&) = delete;
    NestedDeclaration& operator=(const NestedDeclaration&) = delete;

private:
    DeclarationState& State;
    Nested What;
    std::string Specifiers;
    int Typedef = 0;
    bool NoTypeClause = false;
    bool TypedefExpanded = false;
    std::vector<std::string> Types;
    std::string Text;
};

}  // namespace c2bas
