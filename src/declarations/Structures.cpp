// Structures and unions become TYPE ... END TYPE blocks, written straight to the output
// so that they stand ahead of every line that uses them. A body nested in a member is
// written whole before the block that contains it.
#include "Translator.h"

#include <algorithm>

namespace c2bas {

Translator::PendingStash Translator::StashPending() {
    PendingStash s;
    s.JoinCount = Out.Line.JoinCount;
    s.Line = Out.Line.Take(1);
    s.Trailer = Out.Trailer.Take(1);
    s.SettledTrailer = Out.TakeSettledTrailer();
    s.Mode = Out.Mode;
    Out.Mode = EmitMode::Line;
    return s;
}

void Translator::RestorePending(const PendingStash& s) {
    int leftover = Out.Line.Count();
    Out.Line.Prepend(s.Line);
    Out.Line.JoinCount = s.JoinCount + leftover;
    Out.Trailer.Prepend(s.Trailer);
    Out.PutBackSettledTrailer(s.SettledTrailer);
    Out.Mode = s.Mode;
}

// struct-or-union-specifier = ("struct" | "union") (identifier? "{" struct-declaration+ "}" | identifier)
// The body becomes a TYPE block, named by the tag or, without one, TypeN; the declarators
// that follow are of that type.
bool Translator::StructOrUnionSpecifier() {
    if (!Accept("struct") && !Accept("union")) return false;
    Decl.NoTypeClause = true;
    if (Is("{")) {
        std::string name = Structures.NextAnonymousName();
        Symbols.AddTypeName(name);
        std::string lines;
        std::vector<MemberInfo> members;
        std::size_t firstRecord = 0;
        bool complete = ReadStructBody(lines, members, firstRecord);
        WriteTypeBlock(name, lines, complete, std::move(members), firstRecord);
        if (complete) {
            Decl.Specifiers = name;
            Decl.NoTypeClause = false;
            return true;
        }
    }
    if (IsIdentifier()) {
        std::string tag(DeclaredName(NameKind::Type));
        NextToken();
        if (Is("{")) {
            std::string lines;
            std::vector<MemberInfo> members;
            std::size_t firstRecord = 0;
            bool complete = ReadStructBody(lines, members, firstRecord);
            WriteTypeBlock(tag, lines, complete, std::move(members), firstRecord);
            if (!complete) return false;
        }
        Decl.Specifiers = tag;
        Decl.NoTypeClause = false;
        return true;
    }
    return false;
}

// "{" struct-declaration+ "}": the member lines of a TYPE block, collected into `lines`
// with the comments that stand among them (the first of which is `firstRecord`). The
// pending pieces of the declaration around it wait meanwhile.
bool Translator::ReadStructBody(std::string& lines, std::vector<MemberInfo>& members, std::size_t& firstRecord) {
    NestingGuard guard(*this);
    // Comments held in front of the declaration come before its first TYPE line.
    Comments.ReleaseHeld(Channel::Output);
    firstRecord = Comments.Cursor();
    PendingStash stash = StashPending();
    NestedDeclaration body(Decl, Nested::Members);
    int savedIndent = Out.IndentWidth;
    Structures.OpenBody(savedIndent);
    Names.OpenMembers();
    NextToken();  // "{"
    Out.IndentWidth = 2;
    int count = 0;
    {
        CommentPlacement::Collect intoBlock(Comments, lines);
        if (KeepingGoing()) {
            KeptMembers(lines, count);
        } else {
            while (StructDeclaration()) {
                ++count;
                // The TYPE block of a header is not written: its member lines are not made.
                if (Out.Muted) {
                    Out.Line.Clear();
                } else {
                    Out.AssembleLineInto(lines);
                }
            }
        }
        if (Is("}") && !PendingFailure) WriteCommentsBeforeCurrent();
    }
    members = Structures.CloseBody();
    Names.CloseMembers();
    Out.IndentWidth = savedIndent;
    bool complete = count > 0 && Is("}") && !PendingFailure;
    if (complete) NextToken();
    RestorePending(stash);
    return complete;
}

// TYPE name, the member lines and, when the body was complete, END TYPE. Kept going, a
// body that is not complete writes nothing: its declaration fails as a whole.
void Translator::WriteTypeBlock(const std::string& name, const std::string& lines, bool complete,
                                std::vector<MemberInfo> members, std::size_t firstRecord) {
    if (!complete && KeepingGoing()) return;
    if (!Out.Muted) {
        Out.WriteLine(Channel::Output, "TYPE " + name);
        Out.Write(Channel::Output, lines);
        if (complete) Out.WriteLine(Channel::Output, "END TYPE");
    }
    if (complete) {
        Structures.Define(name, std::move(members));
        Comments.KeepCollected(firstRecord);
    }
}

// struct-declaration = specifier-qualifier-list struct-declarator ("," struct-declarator)* (";" | before "}")
// One member line; the members are remembered for initializers of the type.
// The members of one declaration share one type clause after the last of them, unless
// their types differ: a code address has its own, and the members before it get theirs.
bool Translator::StructDeclaration() {
    WriteCommentsBeforeCurrent();
    Decl.StartSpecifiers();
    if (!SpecifierQualifierList()) return false;
    // Qualifiers alone make an int.
    std::string type = MapType(Decl.Specifiers.empty() ? std::string_view("int") : std::string_view(Decl.Specifiers));
    Decl.ClausePending = false;
    // A header's member line is not written (see ReadStructBody): it gets neither type
    // clauses nor a bit-field comment.
    bool written = !Out.Muted;
    std::vector<std::pair<std::string, std::string>> bitFields;  // name, width
    int count = 0;
    for (;;) {
        std::string width;
        int start = Out.Line.Count() + 1;
        StructDeclarator(width);
        ++count;
        bool codeAddress = Decl.CodeAddress;
        MemberInfo& member = Structures.AddMember();
        member.Shape = ShapeOfPieces(start, Out.Line.Count(), codeAddress ? std::string_view("DWORD") : std::string_view(type), member.Name);
        if (!width.empty()) bitFields.emplace_back(member.Name, width);
        // A declarator without a name (a bit-field that pads) declares no member.
        if (member.Name.empty()) Structures.DropLastMember();
        if (codeAddress && Out.Mode == EmitMode::Line) {
            if (written) {
                if (Decl.ClausePending && start > 1) InsertAsClause(start - 1, type);
                AppendAsClause("DWORD");
            }
            Decl.ClausePending = false;
        } else {
            Decl.ClausePending = true;
        }
        if (!Accept(",")) break;
        Emit(",", PieceKind::Other);
    }
    // The ";" of the last member may be missing before the "}", as compilers allow.
    if (!Expect(";") && !(Is("}") && !PendingFailure)) return false;
    Out.Mode = EmitMode::Line;
    if (Decl.ClausePending && written) AppendAsClause(type);
    Decl.ClausePending = false;
    // BASIC TYPE blocks have no bit-fields: the width becomes a comment.
    if (!written) return true;
    if (bitFields.size() == 1 && count == 1) {
        Emit("' bit-field width " + bitFields[0].second, PieceKind::Other);
    } else if (!bitFields.empty()) {
        std::string text = "' bit-field widths";
        for (std::size_t i = 0; i < bitFields.size(); ++i) {
            text += i == 0 ? " " : ", ";
            if (!bitFields[i].first.empty()) text += bitFields[i].first + " ";
            text += bitFields[i].second;
        }
        Emit(text, PieceKind::Other);
    }
    return true;
}

// struct-declarator = declarator (":" constant-expression)?
// The width of a bit-field is given back as text; it writes no piece.
void Translator::StructDeclarator(std::string& bitFieldWidth) {
    Decl.StartDeclarator();
    int start = Out.Line.Count() + 1;
    Declarator();
    CompleteDeclarator(start, DeclaratorPlace::Member);
    if (Accept(":")) {
        int before = Out.Line.Count();
        ConstantExpression();
        bitFieldWidth = Out.Line.JoinedFrom(before + 1);
        Out.Line.Truncate(before);
    }
}

// typedef-structure = ("struct" | "union") identifier? "{" struct-declaration+ "}" declarator-list
// The type of "typedef struct ... Name;": the TYPE block takes the tag, or else the plain
// typedef name that follows the body, or else the next TypeN. `bodilessTag` is the tag of
// "typedef struct tag Name;", which has no body.
bool Translator::TypedefStructDefinition(std::string& bodilessTag, bool& sawKeyword) {
    sawKeyword = Accept("struct") || Accept("union");
    if (!sawKeyword) return false;
    std::string tag;  // the C tag, and its TYPE name
    std::string tagName;
    if (IsIdentifier()) {
        tag = Cur();
        tagName = DeclaredName(NameKind::Type);
        NextToken();
    }
    if (!Is("{")) {
        bodilessTag = tagName;
        return false;
    }
    Decl.NoTypeClause = true;
    std::string anonymous = Structures.NextAnonymousName();
    std::string typeWord = tag.empty() ? anonymous : tag;  // the word that names the type in C
    std::string name = tag.empty() ? anonymous : tagName;
    std::string lines;
    std::vector<MemberInfo> members;
    std::size_t firstRecord = 0;
    bool complete = ReadStructBody(lines, members, firstRecord);
    if (!complete) {
        WriteTypeBlock(name, lines, false, {}, firstRecord);
        return false;
    }
    std::string plainName;
    if (tag.empty() && IsIdentifier() && (LookIs(";") || LookIs(","))) {
        typeWord = Cur();
        plainName = typeWord;
        name = DeclaredName(NameKind::Type);
    }
    WriteTypeBlock(name, lines, true, std::move(members), firstRecord);
    Symbols.AddTypeName(typeWord);
    RecordTypedefs(name, plainName);
    return true;
}

}  // namespace c2bas
