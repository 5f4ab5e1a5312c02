// The translator: one state made of the token stream, the output writer and the symbol
// tables, and the recognizers of the C grammar as member functions. Each recognizer
// looks at CurrentToken and LookaheadToken, consumes what it matches, emits the BASIC
// pieces as soon as it has matched them, and reports whether the construct started
// validly. Nothing is ever undone.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lexer/Lexer.h"
#include "lexer/TokenStream.h"
#include "output/OutputWriter.h"
#include "symbols/SymbolTables.h"
#include "preprocessor/Prepass.h"

namespace c2bas {

// Compares a text with a literal: the length first, so most mismatches cost one
// comparison, then a comparison of constant length that is expanded in place.
template <std::size_t N>
inline bool TextIs(std::string_view t, const char (&s)[N]) {
    return t.size() == N - 1 && __builtin_memcmp(t.data(), s, N - 1) == 0;
}

// A token that begins and ends with a double quote: a literal as the lexer delivers it
// (a lone quote left by an unterminated literal counts too).
inline bool IsLiteralToken(std::string_view t) { return !t.empty() && t.front() == '"' && t.back() == '"'; }
// A literal token with both its quotes.
inline bool IsQuotedToken(std::string_view t) { return t.size() >= 2 && IsLiteralToken(t); }

// Thrown when constructs nest deeper than the translator follows; the translation
// stops there like at any other construct it cannot translate.
struct NestingTooDeep {};

// The shape of an initialized object: its array bounds (-1 when not a constant) and,
// for a structure, its TYPE name.
struct ObjectShape {
    std::vector<long> Bounds;
    std::string TypeName;
    bool IsPointer = false;
    bool IsCharacter = false;
};

struct MemberInfo {
    std::string Name;
    ObjectShape Shape;
};

class Translator {
public:
    Translator(std::string_view cleanedText, std::vector<SourceComment> comments = {});

    // Runs the whole translation; returns true when the whole input was translated.
    bool Run();

    OutputWriter Out;
    // Where the translation stopped (when it did not complete).
    bool StoppedAtEnd = false;
    std::string StopToken;
    std::uint32_t StopPosition = 0;

    static constexpr int MaxNesting = 2000;

private:
    Lexer Scanner;
    TokenStream Tokens;
    SymbolTables Symbols;
    // Texts that tokens are given during the run (converted literals); they stay put.
    std::deque<std::string> BuiltTexts;

    // ---- shared state of the recognizers
    std::vector<std::string> TypeStack;
    std::string SpecifierText;
    std::string DeclText;
    bool NoTypeClause = false;
    bool BeforeFirstFunction = true;
    int TypedefIndex = 0;
    bool TypedefExpanded = false;
    bool TypedefRestart = false;
    bool AddressOfPending = false;
    int LoopDepth = 0;
    std::string EndBlockText;
    std::string BlockKindText;
    int AnonymousTypeCount = 0;
    int Nesting = 0;
    // Member lists of the TYPE blocks written so far, by TYPE name.
    std::unordered_map<std::string, std::vector<MemberInfo>> StructMembers;
    int OpenBodies = 0;  // structure bodies being read
    std::vector<std::vector<MemberInfo>> MemberStack;  // members of those bodies, innermost last

    class NestingGuard {
    public:
        explicit NestingGuard(Translator& t) : T(t) {
            if (++T.Nesting > MaxNesting) {
                --T.Nesting;
                throw NestingTooDeep{};
            }
        }
        ~NestingGuard() { --T.Nesting; }
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        Translator& T;
    };

    // ---- comments and preprocessor lines of the source, written where they stood
    std::vector<SourceComment> Comments;
    std::size_t NextComment = 0;
    std::string* CommentSink = nullptr;  // a TYPE block being collected, else the deferred text
    // Writes the comments that stood before `position` as comment lines, to the TYPE
    // block being collected or else to `channel`.
    void FlushComments(std::uint32_t position, int channel = DeferredChannel);
    void FlushCommentsBeforeCurrent() { FlushComments(Tokens.CurrentPosition()); }
    // Comments on lines of their own in front of a file-level structure declaration wait
    // for its first line, which may be a TYPE line of the output file.
    std::uint32_t HeldCommentsBefore = 0;
    void HoldCommentsBeforeCurrent();
    void ReleaseHeldComments(int channel);

    // ---- token helpers
    std::string_view Cur() const { return Tokens.CurrentToken(); }
    std::string_view Look() const { return Tokens.LookaheadToken(); }
    template <std::size_t N>
    bool Is(const char (&s)[N]) const { return TextIs(Tokens.CurrentToken(), s); }
    template <std::size_t N>
    bool LookIs(const char (&s)[N]) const { return TextIs(Tokens.LookaheadToken(), s); }
    bool IsLineEnd() const { return TextIs(Tokens.CurrentToken(), "\r"); }
    void NextToken() { Tokens.NextToken(); }
    bool IsIdentifier() const;
    bool IsNotKeyword(std::string_view s) const { return Symbols.IsNotKeyword(s); }

    // ---- output helpers
    void Emit(std::string_view text, int kind) { Out.Emit(text, kind); }
    template <std::size_t N>
    void Emit(const char (&text)[N], int kind) {
        Out.Emit(text, kind);
    }
    // The current token as a piece; its text stays in place for the whole run.
    void EmitToken(int kind) { Out.Active().EmitView(Cur(), kind); }
    void EmitLine(int channel, int slot) { Out.EmitLine(channel, slot); }
    void AppendDeclText(std::string_view text);
    int LoopSlot(int depth) const { return FirstLoopSlot + depth; }

    // Pending pieces set aside while a construct writes lines of its own in the middle of
    // another one (a structure body or an enumeration inside a declaration).
    struct PendingStash {
        std::vector<HeldPiece> Line;
        std::vector<HeldPiece> Trailer;
        int EmitMode = 0;
        int JoinCount = 0;
    };
    PendingStash StashPending();
    void RestorePending(const PendingStash& stash);

    // ---- type stack
    void PushTypeStack(std::string t) { TypeStack.push_back(std::move(t)); }
    std::string PopTypeStack();

    // ---- 5.1 translation unit and external declarations
    bool TranslationUnit();
    bool ExternalDeclaration();
    bool InitDeclaratorList();
    bool InitDeclarator();
    bool FinishExternalDeclaration();
    void AppendTypeClause();
    void AppendAsClause(const std::string& t);
    bool Declaration();

    // ---- 5.2 declaration specifiers
    bool DeclarationSpecifiers();
    bool DeclarationSpecifier();
    bool StorageClassSpecifier();
    bool TypeSpecifier();
    bool TypeWord();
    bool TypeQualifier();
    bool SpecifierQualifierList();

    // ---- 5.3 structures and unions
    bool StructOrUnionSpecifier();
    bool TypedefStructDefinition(std::string& bodilessTag, bool& sawKeyword);
    bool StructDeclaration();
    bool StructDeclarator(std::string& bitFieldWidth);
    std::string AppendMemberTypeClause(std::size_t stackBase);
    bool ReadStructBody(std::string& lines, std::vector<MemberInfo>& members);
    void WriteTypeBlock(const std::string& name, const std::string& lines, bool complete,
                        std::vector<MemberInfo> members);
    const std::vector<MemberInfo>* MembersOf(const std::string& typeName) const;
    int OuterIndent = 0;  // the indentation around the outermost structure body being read

    // ---- 5.4 enumerations
    bool EnumSpecifier();
    bool EnumeratorList();

    // ---- 5.5 declarators and parameter lists
    bool Declarator();
    bool DirectDeclarator();
    bool DirectDeclaratorHead();
    bool DeclaratorName();
    bool DeclaratorSuffix();
    bool DeclaratorModifier();
    bool PointerStar();
    bool ParameterPart();
    bool ParameterTypeList();
    bool ParameterDeclaration();
    bool IdentifierList();
    void AddParameterAs(const std::string& t);

    // ---- 5.6 initializers and type names
    // An initialization target: a name, then the array indices that follow it.
    struct InitTarget {
        std::string Base;
        std::vector<long> Indices;
        std::string Text() const;
    };
    bool Initialization(int start);
    bool Initializer(const InitTarget& target, const ObjectShape& shape);
    bool ElidedAggregate(const InitTarget& target, const ObjectShape& shape, bool& first, bool& stopped);
    bool CharacterCodes(const InitTarget& target, long bound);
    void BeginAssignment(const InitTarget& target);
    void SubObject(const InitTarget& target, const ObjectShape& shape, long position, InitTarget& subTarget,
                   ObjectShape& subShape) const;
    bool IsElidable(const ObjectShape& shape) const;
    static bool IsCharacterArray(const ObjectShape& shape);
    // The shape of the declarator whose pieces stand at from..to of the pending line.
    ObjectShape ShapeOfPieces(int from, int to, const std::string& type, std::string& name);
    bool TypeName();
    bool AbstractDeclarator();

    // ---- 6.1 type mapping
    std::string MapType(const std::string& text);

    // ---- 6.3 typedefs
    bool TypedefDefinition();
    void ExpandTypedef(int k);
    void RecordTypedefs(const std::vector<std::string>& tokens, const std::string& type,
                        const std::string& plainName);

    // ---- 7.1 declaration lines
    void EmitDeclarationLine(int channel);

    // ---- 8.1 - 8.5 statements
    bool Statement();
    bool LabelledStatement();
    bool CaseLabel();
    bool CompoundStatement();
    bool AsmStatement();
    bool AsmBlock();
    bool AsmLine();
    bool AsmLineEnd();
    bool AsmToken();
    void SkipLineEnds();
    bool ParenthesizedExpression();
    bool SelectionStatement();
    bool ElsePart();
    bool IterationStatement();
    void ForStepLine(int slot);
    bool JumpStatement();
    bool BareJump(const char* basicWord);
    bool ExitStatement();
    bool AtExitStatement();
    bool CallAsStatement(const char* basicWord);

    // ---- 9.1 printf
    bool PrintfStatement();
    bool PrintfArgument();

    // ---- 10.1 - 10.4 expressions
    bool Expression();
    bool ExpressionTail();
    bool AssignmentExpression();
    bool AssignmentTail();
    bool AssignmentOperator();
    bool ConditionalExpression();
    bool ConditionalTail(int startMark);
    bool ConstantExpression() { return ConditionalExpression(); }
    bool LogicalOrExpression();
    bool CastExpression();
    bool UnaryExpression();
    bool UnaryOperator();
    bool StartsTypeName(std::string_view token) const;
    bool SizeofOperand();
    bool SizeofSubject();
    bool PostfixExpression();
    bool PostfixOperator();
    bool Subscripts();
    bool ArgumentExpressionList();
    bool PrimaryExpression();
    int FindOperandStart(int count);
    // The operand start found for the last "->", valid while its piece list only grew:
    // a chain p->a->b->... then costs one step per arrow.
    struct ArrowOperand {
        const PieceList* List = nullptr;
        std::uint64_t Edits = 0;
        int NamePosition = 0;  // the member name that ended the last "->"
        int Start = 0;         // where the walk from that name ends
    } LastArrow;

    // ---- 11.1 - 11.2 constants and literals
    bool NumericConstant();
    bool StringLiteral();
};

// One of the declarator modifier words (cdecl, far, near, ...), which leave no trace.
bool IsDeclaratorModifierWord(std::string_view t);

// Constants and literals, usable on their own.
// The BASIC text of a numeric constant, or an empty string when `token` is none.
std::string TranslateNumericConstant(std::string_view token);
// A literal token (double quotes at both ends) as a BASIC string expression.
std::string ConvertEscapes(std::string_view token);
// The text between the quotes of a literal token, with its escapes decoded to bytes.
std::string DecodeLiteral(std::string_view token);

}  // namespace c2bas
