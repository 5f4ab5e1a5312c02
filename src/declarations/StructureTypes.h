// What the translator knows of the structures and unions it has turned into TYPE blocks:
// their names, their members, and the bodies being read.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace c2bas {

// The shape of an initialized object: its array bounds (-1 when not a constant) and,
// for a structure, its TYPE name. KnownFrom is the first bound from which on every
// bound is a constant.
struct ObjectShape {
    std::vector<long> Bounds;
    std::string TypeName;
    bool IsPointer = false;
    bool IsCharacter = false;
    std::size_t KnownFrom = 0;
};

struct MemberInfo {
    std::string Name;
    ObjectShape Shape;
};

class StructureTypes {
public:
    // A name for a structure without a tag: Type1, Type2, ... (a number is used up also
    // when the caller takes a tag instead).
    std::string NextAnonymousName() { return "Type" + std::to_string(++AnonymousCount); }

    // Records the members of a complete TYPE block, for initializers of its type. A
    // second block of the same name takes its place for what follows; the members of the
    // first stay where they are, for an initializer that is reading them.
    void Define(const std::string& name, std::vector<MemberInfo> members) {
        Lists.push_back(std::move(members));
        Members[name] = &Lists.back();
    }
    // The members of a TYPE block, or nullptr when it is unknown or incomplete.
    const std::vector<MemberInfo>* MembersOf(const std::string& name) const {
        auto it = Members.find(name);
        return it == Members.end() ? nullptr : it->second;
    }

    // A structure body begins at the indentation `indent` of the code around it.
    void OpenBody(int indent) {
        if (Open.empty()) IndentAround = indent;
        Open.emplace_back();
    }
    // A new member of the innermost body being read (one is open), filled in place.
    MemberInfo& AddMember() { return Open.back().emplace_back(); }
    // The member just added is none after all.
    void DropLastMember() { Open.back().pop_back(); }
    // Ends the innermost body; gives its members.
    std::vector<MemberInfo> CloseBody() {
        std::vector<MemberInfo> members = std::move(Open.back());
        Open.pop_back();
        return members;
    }
    bool InBody() const { return !Open.empty(); }

    // The bodies being read and the members of the innermost, to go back to when a
    // member or a construct around the bodies fails.
    struct BodyMark {
        std::size_t Bodies = 0;
        std::size_t Members = 0;
    };
    BodyMark Mark() const { return BodyMark{Open.size(), Open.empty() ? 0 : Open.back().size()}; }
    void Restore(const BodyMark& mark) {
        if (Open.size() > mark.Bodies) Open.resize(mark.Bodies);
        if (!Open.empty() && Open.size() == mark.Bodies && Open.back().size() > mark.Members) {
            Open.back().resize(mark.Members);
        }
    }
    // The indentation around the outermost body being read.
    int OuterIndent() const { return IndentAround; }

private:
    int AnonymousCount = 0;
    std::deque<std::vector<MemberInfo>> Lists;  // never moved: shapes of members are read in place
    std::unordered_map<std::string, const std::vector<MemberInfo>*> Members;
    std::vector<std::vector<MemberInfo>> Open;  // members of the bodies being read, innermost last
    int IndentAround = 0;
};

}  // namespace c2bas
