// The translator: the recognizers of the C grammar as member functions, reading their
// state through the components that own it (token stream, output writer, comment
// placement, symbol tables, declaration state, structure types). Each recognizer looks
// at the current and the lookahead token, consumes what it matches, emits the BASIC
// pieces as soon as it has matched them, and reports whether the construct started
// validly. Nothing is undone, unless the translation keeps going past the constructs it
// cannot translate: then a statement, an external declaration or a member of a
// structure that fails is undone as a whole and written as comment lines.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "declarations/DeclarationState.h"
#include "declarations/StructureTypes.h"
#include "functions/FunctionNames.h"
#include "lexer/TokenStream.h"
#include "output/CommentPlacement.h"
#include "output/Diagnostics.h"
#include "output/OutputWriter.h"
#include "statements/ExpressionLines.h"
#include "statements/PrintFormat.h"
#include "symbols/BasicNames.h"
#include "preprocessor/Preprocessor.h"
#include "recovery/OnFailure.h"
#include "recovery/UntranslatedSpans.h"
#include "symbols/BuiltinNames.h"
#include "symbols/SymbolTables.h"
#include "text/ExpansionBudget.h"

namespace c2bas {

// Compares a text with a literal: the length first, so most mismatches cost one
// comparison, then a comparison of constant length that is expanded in place.
template <std::size_t N>
inline bool TextIs(std::string_view t, const char (&s)[N]) {
    return t.size() == N - 1 && __builtin_memcmp(t.data(), s, N - 1) == 0;
}

// Thrown when constructs nest deeper than the translator follows; the translation
// stops there like at any other construct it cannot translate.
struct NestingTooDeep {};
// Thrown when a control character that is no C white space becomes the current token
// outside assembler text: the translation stops at it.
struct ControlCharacter {};
// Thrown when a construct would add more text than the translator allows (a declarator
// whose typedefs expand too far, a repetition the budget refuses): the translation stops
// there.
struct TooMuchText {};

// Thrown when a construct was read that has no exact BASIC form: the translation stops at
// the token the construct began with.
struct Untranslatable {
    Token At;
};

class Translator {
public:
    // Translates the main file `main` (its pre-pass), named `displayName`, with the
    // headers it includes read through `provider`. `budget` bounds the text the
    // translation adds to what it reads; it must outlive the translator.
    Translator(std::string displayName, CleanSource main, ExpansionBudget& budget, const PreprocessOptions& options = {},
               SourceProvider* provider = nullptr, OnFailure onFailure = OnFailure::Stop);

    // Runs the whole translation; returns true when the whole input was translated (when
    // it keeps going: when it reached the end, whatever it could not translate).
    bool Run();

    // The constructs that were not translated, in the order found (keeping going only).
    const std::vector<UntranslatedConstruct>& Untranslated() const { return Failures; }

    OutputWriter Out;
    // The warnings and notes made on the way, the preprocessing stage's among them.
    DiagnosticList Diagnostics;
    // Where the translation stopped (when it did not complete): the token, its file and
    // line.
    bool StoppedAtEnd = false;
    std::string StopToken;
    std::uint16_t StopFile = 0;
    std::uint32_t StopLine = 0;

    // The preprocessing stage: its warnings and the names of the files it read.
    const Preprocessor& Stage() const { return Source; }

    static constexpr int MaxNesting = 2000;
    // The most text the typedefs of one declarator may add to it.
    static constexpr std::size_t MaxDeclaratorExpansion = std::size_t{256} << 10;

private:
    OnFailure Failing;
    // The text the translation may add to the source; one warning when it first refuses.
    ExpansionBudget& Budget;
    bool BudgetWarned = false;
    void WarnOfSpentBudget() {
        if (!BudgetWarned && Budget.Refused()) WarnOnceOfSpentBudget();
    }
    void WarnOnceOfSpentBudget();
    // Takes text repeated in the output (an initializer target, a loop step written again)
    // from the budget; when it does not fit, the translation stops.
    void TakeRepeatedText(std::size_t bytes);
    // The text typedefs have added to the declarator being read.
    std::size_t DeclaratorExpansion = 0;

    Preprocessor Source;
    TokenStream Tokens;
    SymbolTables Symbols;
    // The BASIC name of every C name.
    BasicNames Names;

    // The declaration being read.
    DeclarationState Decl;
    // The structures and unions written as TYPE blocks.
    StructureTypes Structures;

    // The function being translated.
    struct FunctionState {
        // Literals, so that a checkpoint copies no text: "END SUB" or "END FUNCTION", and
        // "EXIT SUB" or "EXIT FUNCTION" ("EXIT " in a body whose header was not a function's).
        std::string_view EndLine;
        std::string_view ExitLine = "EXIT ";
        int LoopDepth = 0;     // for loops open in it
        bool InBody = false;   // its body is being read
    } Function;
    // The functions declared or defined so far.
    FunctionNames DeclaredFunctions;
    // The scope of the parameter lists of the file-level declarator being read, set aside
    // after each list: a definition's body sees them, and they are forgotten when the
    // external declaration ends. -1 when there is none.
    int ParameterScope = -1;
    void ForgetParameterScope() {
        if (ParameterScope < 0) return;
        Symbols.ForgetScope(ParameterScope);
        ParameterScope = -1;
    }

    // The function declarator just read, which stays in the pending line while it may be
    // the header of a definition; Start is where its pieces begin.
    struct PendingFunctionDeclarator {
        bool Active = false;
        int Start = 0;
        std::size_t ExplanationMark = 0;
        int CodeAddressMark = 0;
    } PendingFunction;
    // The function declarators of the declaration taken out of its line, each to become a
    // DECLARE line after it: the pieces with their type clause, and the explanation.
    struct HeldFunction {
        HeldPieces Pieces;
        std::string Explanation;
        bool Intricate = false;
    };
    std::vector<HeldFunction> HeldFunctions;
    // A piece list for assembling a held line apart from the pending one, and the text
    // it is joined into; reused, so that their storage is allocated once.
    PieceList ScratchLine;
    std::string ScratchText;

    // A "&" was read: the name of its operand becomes VARPTR32(name), or its member
    // VARPTR32(@p.a); the operand ends the state.
    bool AddressOfPending = false;

    // Where the expression being read stands in the whole expression it belongs to: how
    // many groups (parentheses, arguments, subscripts, branches of a conditional, the
    // operand of sizeof) enclose it, how many of them are parts C may leave unevaluated
    // (after && or ||, a branch of a conditional, the operand of sizeof), and how many
    // are the arguments of a call. The marks of the pieces depend on it.
    struct ExpressionPlace {
        int Groups = 0;
        int Unevaluated = 0;
        int Arguments = 0;
        bool AtTop() const { return Groups == 0; }
    } Place;
    // The parts of an expression that change its place.
    enum class ExpressionPart : std::uint8_t {
        Parentheses,    // a group
        Subscripts,     // a group
        Arguments,      // a group, the arguments of a call
        Branches,       // a group, the branches of a conditional: C evaluates one
        SizeofOperand,  // a group C does not evaluate
        ShortCircuit,   // what follows && or ||: not a group, evaluated as the operands before decide
    };
    // Enters one part of an expression for as long as it lives.
    class PlaceScope {
    public:
        PlaceScope(ExpressionPlace& place, ExpressionPart part)
            : P(place),
              Group(part != ExpressionPart::ShortCircuit),
              Unevaluated(part == ExpressionPart::Branches || part == ExpressionPart::SizeofOperand ||
                          part == ExpressionPart::ShortCircuit),
              Arguments(part == ExpressionPart::Arguments) {
            P.Groups += Group;
            P.Unevaluated += Unevaluated;
            P.Arguments += Arguments;
        }
        ~PlaceScope() {
            P.Groups -= Group;
            P.Unevaluated -= Unevaluated;
            P.Arguments -= Arguments;
        }
        PlaceScope(const PlaceScope&) = delete;
        PlaceScope& operator=(const PlaceScope&) = delete;

    private:
        ExpressionPlace& P;
        int Group, Unevaluated, Arguments;
    };
    // Marks the last pending piece, an operator of the expression being read: a side
    // effect always, the other flags only at the top.
    void MarkLast(PieceMark always, PieceMark atTop = PieceMark::None);
    // Emits an increment's "++" or "--" with its marks; returns its position.
    int EmitIncrement(bool prefix);

    // The loops around the statement being translated, innermost last: the step lines of
    // a for loop, which a continue in its body writes again before its ITERATE, or nothing.
    std::vector<std::string> LoopSteps;
    // The switch statements around the statement being translated, innermost last: whether
    // a case of it has begun, and the indentation of that case's CASE line.
    struct OpenSwitch {
        bool InCase = false;
        int CaseIndent = 0;
    };
    std::vector<OpenSwitch> Switches;
    // The statement translated last ends in a jump (break, continue, return, goto; an if
    // whose branches both do), so control does not go on from it to the next statement.
    bool EndsInJump = false;
    // The pieces of a whole-statement expression while its lines are written: their texts
    // one after another, and the pieces as views of them (both reused from one statement
    // to the next); then the lines built from them.
    std::string HeldExpressionText;
    std::vector<Piece> HeldExpressionPieces;
    ExpressionLines BuiltLines;
    // A printf with a literal format: its literals, their bytes, the format cut at its
    // conversions and a text for the pieces made of them, reused from one to the next.
    struct PrintfBuffers {
        std::vector<std::string_view> Literals;
        std::string Bytes;
        PrintFormat Format;
        std::string Text;
    } Printing;

    // How deeply the recursive recognizers are nested; each holds a guard while it runs.
    int Nesting = 0;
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
    CommentPlacement Comments;
    // The comments before the current token, where a construct begins.
    void WriteCommentsBeforeCurrent() {
        Comments.WriteBefore(Tokens.CurrentPosition());
        StartConstruct();
    }
    // Where the parser stands, for a comment that ends a line of code: the line of the
    // last token consumed (";" and "{" write nothing of their own and do not count), the
    // line where the construct being translated began, and whether a statement has just
    // ended: a line its enclosing statement writes then (END IF after a branch without
    // braces) is translated from no code of its own.
    struct CodePosition {
        std::uint32_t Consumed = 0;
        std::uint32_t Construct = 0;
        bool Closed = false;
    } Code;
    void StartConstruct() {
        const Token& t = Tokens.Current();
        Code.Construct = t.File == 0 ? t.Line : 0;
        Code.Closed = false;
    }
    // Tells the comment placement of every line of code written, with the source lines of
    // the code it was translated from: those from where its construct began to the last
    // token consumed.
    class CodeLines final : public LineListener {
    public:
        explicit CodeLines(Translator& t) : T(t) {}
        void LineWritten(const LinePlace& place, std::string_view text) override {
            const CodePosition& c = T.Code;
            std::uint32_t from = c.Closed ? 0 : c.Construct;
            T.Comments.CodeWritten(place, text, from, from == 0 ? 0 : std::max(from, c.Consumed));
        }

    private:
        Translator& T;
    } Lines{*this};

    // ---- token helpers
    std::string_view Cur() const { return Tokens.CurrentToken(); }
    Punctuator CurPunct() const { return Tokens.CurrentPunctuator(); }
    std::string_view Look() const { return Tokens.LookaheadToken(); }
    template <std::size_t N>
    bool Is(const char (&s)[N]) const { return TextIs(Tokens.CurrentToken(), s); }
    template <std::size_t N>
    bool LookIs(const char (&s)[N]) const { return TextIs(Tokens.LookaheadToken(), s); }
    // Consumes the current token when it is `s`, a token the construct may have.
    template <std::size_t N>
    bool Accept(const char (&s)[N]) {
        if (!Is(s)) return false;
        NextToken();
        return true;
    }
    // Consumes the current token when it is `s`, a token the construct requires: when it
    // is missing, nothing is consumed and the construct fails there. Kept going, nothing
    // is consumed either once a part of the construct has failed, so that it cannot end
    // before the tokens are skipped to its end.
    template <std::size_t N>
    bool Expect(const char (&s)[N]) {
        return !PendingFailure && Accept(s);
    }
    bool IsLineEnd() const { return Tokens.CurrentKind() == TokenKind::LineEnd; }
    // A string literal or a character constant.
    bool IsLiteral() const { return IsLiteralKind(Tokens.CurrentKind()); }
    bool IsStringLiteral() const { return Tokens.CurrentKind() == TokenKind::StringLiteral; }
    // A word that is no keyword.
    bool IsIdentifier() const { return IsIdentifierToken(Tokens.Current()); }
    static bool IsIdentifierToken(const Token& t) {
        return t.Kind == TokenKind::Word && SymbolTables::IsNotKeyword(t.Text);
    }
    void NextToken() {
        const Token& t = Tokens.Current();
        if (!(t.Text.size() == 1 && (t.Text[0] == ';' || t.Text[0] == '{'))) Code.Consumed = t.File == 0 ? t.Line : 0;
        Code.Closed = false;
        Tokens.NextToken();
        if (Tokens.CurrentKind() == TokenKind::Control) PassControlCharacters();
    }
    // At a control character: inside assembler text it is a blank, passed over;
    // anywhere else the translation stops at it (kept going, the construct fails there).
    void PassControlCharacters();
    // The tokens being read are assembler text.
    bool InAsmText = false;

    // ---- names: the BASIC name of the identifier that is the current token
    std::string_view DeclaredName(NameKind kind);
    std::string_view UsedName();
    void NoteRenamed(std::string_view basic, std::string_view earlier);
    // The kind of the name a declarator declares here.
    NameKind DeclaratorNameKind() const;
    // The variable of a block whose declarator is being read: its C name and where it
    // stands, until its BASIC name is settled once the declarator is complete.
    struct PendingVariable {
        std::string Name;
        std::uint32_t Position = 0;
        bool Active = false;
    } VariableName;
    BasicNames::Settled SettleVariableName(int start, std::size_t explanationMark);
    // A block of a function: the names of its variables are in scope while it lives.
    class BlockScope {
    public:
        explicit BlockScope(BasicNames& names) : Names(names) { Names.OpenBlock(); }
        ~BlockScope() { Names.CloseBlock(); }
        BlockScope(const BlockScope&) = delete;
        BlockScope& operator=(const BlockScope&) = delete;

    private:
        BasicNames& Names;
    };
    // A name as a piece: its BASIC name stays where the name table keeps it, which lives
    // as long as the pieces.
    void EmitName(std::string_view basic) { Out.Active().EmitView(basic, PieceKind::Name); }

    // ---- output helpers
    void Emit(std::string_view text, PieceKind kind) { Out.Emit(text, kind); }
    template <std::size_t N>
    void Emit(const char (&text)[N], PieceKind kind) {
        Out.Emit(text, kind);
    }
    // The current token as a piece; its text stays in place for the whole run.
    void EmitToken(PieceKind kind) { Out.Active().EmitView(Cur(), kind); }
    void EmitLine(Channel channel) { Out.EmitLine(channel); }

    // Pending pieces set aside while a construct writes lines of its own in the middle of
    // another one (a structure body or an enumeration inside a declaration).
    struct PendingStash {
        HeldPieces Line;
        HeldPieces Trailer;
        OutputWriter::SettledText SettledTrailer;
        EmitMode Mode = EmitMode::Line;
        int JoinCount = 0;
    };
    PendingStash StashPending();
    void RestorePending(const PendingStash& stash);

    // ---- going on after a construct that cannot be translated
    // The constructs a failure goes back to: an external declaration, a statement (or a
    // declaration of a block) and a member of a structure.
    enum class ConstructLevel : std::uint8_t { File, Statement, Member };
    // What the construct may change and a failure puts back, taken where it begins. What
    // a construct completes stays known: typedefs, tags, TYPE blocks and their members,
    // names, macros, the lines of an enumeration read in a declaration.
    struct Checkpoint {
        ConstructLevel Level = ConstructLevel::Statement;
        // Where it begins: its first token, how the tokens before it nest, how many were
        // consumed; whether it is an if or a do (its else or while ends it).
        std::uint32_t FirstPosition = 0;
        bool FirstInHeader = false;
        enum class Opener : std::uint8_t { Other, If, Do } Starts = Opener::Other;
        TokenStream::Nesting Nesting;
        std::uint64_t Consumed = 0;
        std::uint64_t MainConsumed = 0;
        // The output and the comments (with the TYPE block being collected).
        OutputWriter::Mark Out;
        CommentPlacement::Mark Comments;
        UntranslatedSpans::Mark Spans;
        // The translator's own state.
        DeclarationState::Saved Decl;
        PendingVariable VariableName;
        int OrdinaryScopes = 0;
        FunctionState Function;
        PendingFunctionDeclarator PendingFunction;
        std::size_t HeldFunctions = 0;
        std::size_t DeclaredFunctions = 0;
        bool AddressOfPending = false;
        bool EndsInJump = false;
        std::size_t LoopSteps = 0;
        std::size_t Switches = 0;
        OpenSwitch InnermostSwitch;
        StructureTypes::BodyMark Bodies;
        std::size_t MemberScopes = 0;
        std::size_t Failures = 0;
    };
    // The checkpoints of the constructs being read, innermost last.
    std::vector<Checkpoint*> OpenConstructs;
    class ConstructScope {
    public:
        ConstructScope(Translator& t, Checkpoint& c) : T(t) { T.OpenConstructs.push_back(&c); }
        ~ConstructScope() { T.OpenConstructs.pop_back(); }
        ConstructScope(const ConstructScope&) = delete;
        ConstructScope& operator=(const ConstructScope&) = delete;

    private:
        Translator& T;
    };
    // The failure that waits for a construct around it to go back, when the one it
    // happened in could not (the input ended, or the closing brace of its block has been
    // read): no construct begins until then.
    std::optional<UntranslatedConstruct> PendingFailure;
    std::vector<UntranslatedConstruct> Failures;
    UntranslatedSpans Spans;

    // The external declaration being read is a function definition whose body has not
    // begun: a failure there goes on to the end of the body.
    bool InDefinitionHead = false;

    bool KeepingGoing() const { return Failing == OnFailure::KeepGoing; }
    // Kept going, the construct being read fails at the current token, whatever its
    // recognizers make of the tokens after it.
    void FailHere();
    // Kept going, a "(" or "[" of an expression whose closing token is missing here: the
    // construct fails here, and its end is looked for with that bracket taken as closed.
    void LeftOpen();
    // The brackets left open by the failure that waits for its construct to go back.
    int OpenBracketsLeft = 0;
    // The construct that begins at `at` has no BASIC form: the translation stops there,
    // or, kept going, the construct being read fails there.
    void NoBasicForm(const Token& at);
    Checkpoint Save(ConstructLevel level);
    bool Recover(Checkpoint& checkpoint);
    enum class Resync : std::uint8_t { Done, End, Outside };
    Resync SkipToConstructEnd(const Checkpoint& checkpoint, bool throughBody);
    bool EndGoesOn(int& openIfs, int& openDos);
    void Restore(const Checkpoint& checkpoint);
    void WriteUntranslated(const Checkpoint& checkpoint);
    // The deferred lines written since `before` stay, whatever fails later: the
    // constructs that had written nothing else since they began keep them.
    void KeepWrittenLines(std::size_t before);
    void KeptExternalDeclaration();
    // What a declaration of a block kept going gave: it was translated, none begins here
    // (a statement does), it failed and was written as comment lines, or its failure
    // waits for the block to go back.
    enum class BlockDeclaration : std::uint8_t { Translated, None, Failed, Waits };
    BlockDeclaration KeptDeclaration();
    bool KeptMembers(std::string& lines, int& count);

    // ---- the file: external declarations, function definitions and their type clauses
    bool TranslationUnit();
    bool ExternalDeclaration();
    void BeginExternalDeclaration();
    bool ExternalDeclarationBody();
    void InitDeclaratorList();
    void InitDeclarator();
    bool FinishExternalDeclaration();
    void AppendTypeClause();
    void AppendAsClause(std::string_view t) { InsertAsClause(Out.Line.Count() + 1, t); }
    void InsertAsClause(int at, std::string_view t);
    bool Declaration();

    // ---- declaration specifiers: storage classes, type words and qualifiers
    bool DeclarationSpecifiers();
    bool StorageClassSpecifier();
    bool StorageClassWord();
    bool SpecifierModifier();
    bool TypeSpecifier();
    bool TypeWord();
    bool TypeQualifier();
    bool SpecifierQualifierList();

    // ---- structures and unions as TYPE blocks
    bool StructOrUnionSpecifier();
    bool TypedefStructDefinition(std::string& bodilessTag, bool& sawKeyword);
    bool StructDeclaration();
    void StructDeclarator(std::string& bitFieldWidth);
    bool ReadStructBody(std::string& lines, std::vector<MemberInfo>& members, std::size_t& firstRecord);
    void WriteTypeBlock(const std::string& name, const std::string& lines, bool complete,
                        std::vector<MemberInfo> members, std::size_t firstRecord);

    // ---- enumerations as INTEGER variables with their values
    bool EnumSpecifier();
    bool EnumeratorList();

    // ---- names the program uses without declaring them: the library's, and type names
    // taken from the tokens around them
    const BuiltinName* Builtin(std::string_view word) const;
    bool IsModifier(std::string_view word) const;
    bool DeclaredAsNothing(std::string_view word) const { return DeclaredAsNothing(word, Symbols.Word(word)); }
    static bool DeclaredAsNothing(std::string_view word, const WordInfo& known);
    int SkipPointerLevels(int n) const;
    bool StartsUnknownTypeNameAt(int n, const WordInfo& name) const;
    bool StartsUnknownCastType() const;
    bool StartsUnknownTypeArgument(std::string_view end) const;
    bool StartsUnknownModifier() const;
    bool StartsSpecifierModifier() const;
    void TakeAsTypeName(const Token& name);
    void TakeAsModifier(const Token& name);
    void NoteTakenAsModifier(const Token& name);

    // ---- declarators: names, pointers, array bounds and parameter lists
    bool AtModifierWord() const;
    void Declarator();
    void DirectDeclarator();
    void DirectDeclaratorHead();
    bool DeclaratorName();
    bool DeclaratorSuffix();
    bool DeclaratorModifier();
    bool PointerStar();
    bool ParameterPart();
    bool ParameterTypeList();
    void TakeUnknownParameterType(bool inTypeList);
    bool ParameterDeclaration();
    bool IdentifierList();
    void AddParameterAs(std::string_view t);
    // Where a declarator stands: in a declaration, in a parameter list, in the parameter
    // declarations of an old-style definition, in a structure.
    enum class DeclaratorPlace { Declaration, Parameter, OldStyleParameter, Member };
    void CompleteDeclarator(int start, DeclaratorPlace place);
    bool CollapseCodeAddress(int start);
    bool IsFunctionDeclarator(int start) const;
    void HoldFunctionDeclarator();
    void HoldFunctionName(HeldFunction& f, int start);

    // ---- initializers as assignment lines; type names of casts and sizeof
    // An initialization target: the declared name with the members and array indices that
    // lead to the element being filled. The initializer goes into an element by adding to
    // it and takes the addition back when it leaves, so that no level copies it.
    class InitTarget {
    public:
        explicit InitTarget(std::string name) : Path(std::move(name)) {}
        void PushIndex(std::string index) { Indices.push_back(std::move(index)); }
        void PopIndex() { Indices.pop_back(); }
        // What entering a member changed, to be taken back when it is left.
        struct MemberMark {
            std::size_t PathLength = 0;
            std::size_t SegmentStart = 0;
        };
        MemberMark EnterMember(std::string_view member);
        void LeaveMember(MemberMark mark);
        // The element's BASIC text, in a buffer reused from element to element.
        std::string_view Text();

    private:
        std::string Path;           // the name and the members reached, with the indices before each member
        std::vector<std::string> Indices;  // the indices added; those from SegmentStart on follow Path
        std::size_t SegmentStart = 0;
        std::string Written;               // the last text given
        void AppendSegment(std::string& s) const;
    };
    // An object's shape from one of its array bounds on: an element of an array is the
    // same shape one bound further, with nothing copied. A scalar in braces is untyped:
    // its type no longer counts for the braces inside it.
    struct ShapeView {
        const ObjectShape* Of = nullptr;
        std::size_t FirstBound = 0;
        bool Untyped = false;
        bool HasBounds() const { return FirstBound < Of->Bounds.size(); }
        long Bound() const { return Of->Bounds[FirstBound]; }
        const std::string& TypeName() const;
    };
    // The element of an aggregate that an initializer has entered, and how to leave it.
    struct EnteredElement {
        ShapeView Shape;
        enum class Undo : std::uint8_t { Nothing, Index, Member } Leave = Undo::Nothing;
        InitTarget::MemberMark Mark;
    };
    // Where the scalars of a list without inner braces have got to: whether the next one
    // is the first, whether the list has ended, and how many have been taken.
    struct ElisionState {
        bool First = true;
        bool Stopped = false;
        long Taken = 0;
    };
    bool Initialization(int start);
    void SizeFromInitializer(int start, long elements);
    bool Initializer(InitTarget& target, ShapeView shape, long* elements = nullptr);
    bool ElidedAggregate(InitTarget& target, ShapeView shape, ElisionState& state);
    bool CharacterCodes(InitTarget& target, long bound, long* elements = nullptr);
    void BeginAssignment(InitTarget& target) { BeginAssignment(target.Text()); }
    void BeginAssignment(std::string_view target);
    EnteredElement EnterElement(InitTarget& target, ShapeView shape, long position, const std::string& from = {}) const;
    static void LeaveElement(InitTarget& target, const EnteredElement& element);
    // Where an element of a braced list stands: its position, counted from `From` when
    // a designator gave an index that is no number.
    struct ListPosition {
        long Position = 0;
        std::string From;
    };
    bool Designation(InitTarget& target, ShapeView shape, ListPosition& at, std::vector<EnteredElement>& entered,
                     ShapeView& sub, bool& nested);
    bool Designator(InitTarget& target, ShapeView& shape, ListPosition& at, std::vector<EnteredElement>& entered);
    bool IsElidable(ShapeView shape) const;
    static bool IsCharacterArray(ShapeView shape);
    // The shape of the declarator whose pieces stand at from..to of the pending line.
    ObjectShape ShapeOfPieces(int from, int to, std::string_view type, std::string& name);
    // One step from the type a type name names towards the type of its specifiers.
    enum class Derivation : std::uint8_t { Pointer, Array, Function };
    struct TypeDerivation {
        Derivation Of = Derivation::Pointer;
        std::string Bound;  // of an array, as BASIC text; empty when it has none
    };
    bool TypeName(std::vector<TypeDerivation>& derivations);
    bool AbstractDeclarator(std::vector<TypeDerivation>& derivations);
    bool TypedefDerivations(int k, std::vector<TypeDerivation>& derivations);

    // ---- typedefs: recorded, then expanded where their names are used
    void TypedefDefinition();
    void AppendTypedefLevels(int k);
    void RecordTypedefs(std::string_view type, std::string_view plainName, int base = 0);

    // ---- declaration lines: DIM, SUB or FUNCTION, and the explanation comment
    // A declaration, or the header of a definition.
    enum class DeclarationLine { Declaration, Definition };
    void EmitDeclarationLine(Channel channel, DeclarationLine role = DeclarationLine::Declaration);
    void WriteExplanation(Channel channel, int indent, const std::string& explanation);
    void WriteHeldFunctionLines(Channel channel);

    // ---- old-style definitions: the parameter declarations give the header its types
    // Per declared parameter name: the declarator's pieces and its "AS type" piece.
    using OldStyleParameterPieces = std::unordered_map<std::string, HeldPieces>;
    std::string OldStyleParameters();
    bool OldStyleParameterDeclaration(OldStyleParameterPieces& parameters,
                                      const std::unordered_set<std::string>& names, std::string& after);

    // ---- statements and inline assembler
    bool Statement();
    bool TranslateStatement();
    bool LabelledStatement();
    bool CaseLabel();
    void NoteFallThrough();
    bool CompoundStatement();
    bool MayStartDeclaration() const;
    bool AsmStatement();
    bool AsmBlock();
    bool AsmLine(bool last);
    bool AsmLineEnd();
    bool AsmToken();
    void SkipLineEnds();
    bool ParenthesizedExpression();
    bool SelectionStatement();
    bool ElsePart();
    bool IterationStatement();
    void WriteExpressionLines(int start, int head, ExpressionUse use, Slot* slot = nullptr);
    bool JumpStatement();
    void RepeatLoopStep();
    bool BareJump(std::string_view basicWord);
    bool ExitStatement();
    bool AtExitStatement();
    bool CallAsStatement(std::string_view basicWord);

    // ---- printf as PRINT or as a call of Printf
    bool PrintfStatement();
    bool PrintfArgument();

    // ---- expressions, from the comma operator down to primary expressions
    bool Expression();
    bool AssignmentExpression();
    bool AssignmentOperator();
    bool ConditionalExpression();
    bool ConditionalTail(int startMark);
    // constant-expression = conditional-expression
    bool ConstantExpression() { return ConditionalExpression(); }
    bool LogicalOrExpression();
    bool CastExpression();
    bool UnaryExpression();
    bool UnaryOperator();
    bool LookaheadStartsTypeName() const;
    // The size of a type name: its BASIC type and the bounds it is multiplied by.
    struct SizeofType {
        std::string Type;
        std::vector<std::string> Bounds;
    };
    bool StartsUnknownSizeofType();
    bool SizeofTypeName(SizeofType& size);
    bool SizeofExpression();
    void EmitSizeofType(int at, const SizeofType& size);
    // `named`: the current token is an identifier, as the caller has found.
    bool PostfixExpression(bool named);
    // A postfix expression being read: where its pieces begin, whether its primary is a
    // name, whether a "->" has put its "@" in front of it, and the increment read since
    // then, whose operand holds that "@".
    struct PostfixChain {
        int Start = 0;
        bool Named = false;
        bool Arrow = false;
        int Increment = 0;
        bool MissingMember = false;  // a "." or "->" without the member's name after it
    };
    bool PostfixOperator(PostfixChain& chain);
    // The current token may begin a postfix operator ("[", "(", ".", "->", "++", "--"):
    // most operands have none, and are passed by this test instead of a call.
    bool MayStartPostfixOperator() const {
        switch (CurPunct()) {
            case Punctuator::LeftBracket: case Punctuator::LeftParen: case Punctuator::Dot:
            case Punctuator::Arrow: case Punctuator::Increment: case Punctuator::Decrement:
                return true;
            default:
                return false;
        }
    }
    void AddressOfChain(const PostfixChain& chain);
    bool Subscripts();
    bool ArgumentExpressionList();
    bool PrimaryExpression();
    void PrimaryName();
    // The current word, a library macro `b` with a type argument, and its arguments.
    bool VariableArgumentFetch(const BuiltinName& b);
    bool TypeArgument(std::string_view end);
    int FindOperandStart(int count);
    // The operand start found for the last "->", valid while its piece list only grew:
    // a chain p->a->b->... then costs one step per arrow.
    struct ArrowOperand {
        const PieceList* List = nullptr;
        std::uint64_t Edits = 0;
        int NamePosition = 0;  // the member name that ended the last "->"
        int Start = 0;         // where the walk from that name ends
    } LastArrow;

    // The parenthesized expression read last: where its "(" stood in the source, and the
    // pieces of its "(" and its ")".
    struct ParenthesizedPieces {
        std::uint32_t Position = UINT32_MAX;
        int Open = 0;
        int Close = 0;
    } LastParenthesized;

    // ---- numeric constants and string literals in BASIC notation
    bool NumericConstant();
    bool CharacterConstant();
    bool StringLiterals();
    // The text of the numeric constant or of the string literals being built and the bytes
    // of one literal, reused from one constant or run of literals to the next.
    std::string LiteralText;
    std::string LiteralBytes;
};

// Pointers to functions (already code addresses by then), pointers to arrays, functions
// taking or returning functions and pointers to pointers: declarations whose BASIC line
// does not show their C meaning, which get an explanation.
bool IsIntricateLine(const PieceList& line);

// The BASIC type of the C type words of a declaration's specifiers ("unsigned int" gives
// WORD); words it does not know (a structure name) are the type as they stand.
std::string MapType(std::string_view typeWords);

// Constants and literals, usable on their own.
// The BASIC text of a numeric constant token.
std::string TranslateNumericConstant(std::string_view token);
// The same as the token itself where BASIC writes it as C does (a decimal constant
// without suffix, a floating constant), else as the text built in `built`.
std::string_view NumericConstantText(std::string_view token, std::string& built);
// The value of an integer constant as the expression layer writes it (decimal or &H
// digits, a type suffix, a leading "- "); none for any other text.
std::optional<long long> IntegerValue(const std::string& text);
// A literal token (its text between double quotes) as a BASIC string expression.
std::string ConvertEscapes(std::string_view token);
// A character constant token (its text between double quotes) as a BASIC number: ASC("a")
// for a printable character, the decimal code otherwise. A constant of several characters
// stays a string.
std::string TranslateCharacterConstant(std::string_view token);
// The text between the quotes of a literal token, with its escapes decoded to bytes.
std::string DecodeLiteral(std::string_view token);
// Bytes as a BASIC string expression: runs of plain characters between double quotes,
// any other byte as CHR$(code), joined by "+".
std::string BasicString(std::string_view bytes);
// DecodeLiteral and BasicString appending to `out`.
void AppendDecodedLiteral(std::string& out, std::string_view token);
void AppendBasicString(std::string& out, std::string_view bytes);

}  // namespace c2bas
