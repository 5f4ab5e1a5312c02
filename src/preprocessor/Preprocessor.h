// The preprocessing stage between the lexer and the token stream: it reads the tokens of
// the main file and of the headers it includes, obeys the directive lines, expands
// macros, and hands on tokens that carry their kind, file and line.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lexer/Lexer.h"
#include "lexer/Token.h"
#include "preprocessor/MacroTable.h"
#include "preprocessor/Prepass.h"
#include "preprocessor/PreprocessOptions.h"
#include "text/ExpansionBudget.h"

namespace c2bas {

// A file read for the run: the main file or a header. Headers are read once and kept, so
// a header included many times costs its directives (or nothing, when an include guard
// encloses it) after the first time.
struct SourceFile {
    std::string Path;       // the name it is known by in messages
    std::string Directory;  // where its quoted includes are looked for first
    CleanSource Clean;
    std::string Guard;      // the name of an #ifndef that encloses the whole file, or empty
};

class Preprocessor final : public TokenSource {
public:
    // `main` is the pre-pass of the main file, `mainName` its name in messages.
    Preprocessor(std::string mainName, CleanSource main, const PreprocessOptions& options,
                 SourceProvider* provider);
    Preprocessor(const Preprocessor&) = delete;
    Preprocessor& operator=(const Preprocessor&) = delete;

    // The next token; false once the input is exhausted.
    bool Next(Token& token) override;
    int ReadChunk(std::vector<Token>& buffer, std::size_t at, int limit, bool& ended) override;

    void SetLineEndTokens(bool on) override;

    // Where the comment records of the main file go, with the comment lines of groups
    // that are not taken and the equate lines, in source order: every record that stands
    // before a token handed on is there by then. Without a queue they are dropped.
    void SetCommentQueue(CommentQueue* queue) { Queue = queue; }

    // The budget of the text the run may add: every header read raises it, the text of
    // every expansion handed on is taken from it, and once it refuses, macros are no
    // longer expanded (whoever owns it warns of that). Without one, only the stage's own
    // bounds apply.
    void SetBudget(ExpansionBudget* budget) { Budget = budget; }

    // The warnings given, in order; each is shown as "c2bas: FILE:LINE: warning: TEXT".
    struct Warning {
        std::uint16_t File = 0;
        std::uint32_t Line = 0;
        std::uint32_t Position = 0;  // in the main file: where the line (or its include line) stands
        std::string Text;
    };
    const std::vector<Warning>& Warnings() const { return Messages; }

    // The name of file `file` (a token's File) in messages.
    std::string_view FileName(std::uint16_t file) const { return Files[file].Path; }
    // The cleaned text of the main file, which the positions count in.
    std::string_view MainText() const { return Files[0].Clean.Text; }

    // Bounds that keep a run finite whatever the input.
    static constexpr std::size_t MaxIncludeDepth = 200;
    static constexpr std::size_t MaxExpansionDepth = 200;
    static constexpr std::size_t MaxExpansionTokens = std::size_t{1} << 18;
    static constexpr std::size_t MaxExpansionBytes = std::size_t{1} << 24;
    static constexpr std::size_t MaxEquateTokens = 4096;  // looked at to tell an equate

private:
    // A conditional being read: its #if line and what its groups did.
    struct Conditional {
        std::uint32_t Line = 0;
        std::uint32_t Position = 0;
        bool Taken = false;    // one of its groups has been taken
        bool SawElse = false;
        const char* Directive = "#if";  // the directive that opened it, for messages
    };

    // A file being read.
    struct Frame {
        explicit Frame(std::string_view text) : Lex(text) {}
        std::uint16_t FileIndex = 0;
        SourceFile* File = nullptr;
        Lexer Lex;
        std::size_t NextRecord = 0;            // its next comment or directive record
        std::uint32_t NextRecordAt = UINT32_MAX;
        std::uint32_t MainPosition = 0;        // a header's: the position of its include line
        std::size_t ConditionalBase = 0;       // its conditionals start here in Conditionals
        std::size_t SkippedTo = 0;             // main file: skipped lines before this are placed
        bool IsMain = false;
        bool System = false;                   // a <...> header, or one included by it
    };

    // Tokens of an expansion being read, above the files.
    struct Context {
        std::vector<Token> Tokens;
        std::size_t Next = 0;
        Macro* From = nullptr;  // active while its tokens are read
        bool Barrier = false;   // reading stops at its end (an argument expanded on its own)
    };

    enum class ExpandFor : std::uint8_t {
        Program,      // tokens for the parser: equates become %NAME / $NAME
        Condition,    // an #if line: every macro, equates by their value
        EquateCheck,  // an equate's replacement: program macros, equates by their value
    };

    struct Equate {
        std::string_view Use;  // "%NAME" or "$NAME"
        std::string Value;     // the BASIC text of its value
        const Macro* Origin;   // the definition that made it
    };

    // What a message is about: a line of a file, and the position in the main file that
    // orders the messages.
    struct Where {
        std::uint16_t File = 0;
        std::uint32_t Line = 0;
        std::uint32_t Position = 0;
    };
    static Where WhereOf(const Token& t) { return Where{t.File, t.Line, t.Position}; }

    // Where a definition comes from.
    struct MacroOrigin {
        bool System = false;       // a <...> header
        bool MayBeEquate = false;  // a definition of the program's (not a predefined or -D one)
        bool Main = false;         // in the main file: its equate line is written
        Where At;
    };

    enum class DirectiveOutcome { Done, Entered, Skipped };

    // Thrown when an expansion grows past the bounds.
    struct ExpansionOverflow {};

    SourceProvider* Provider;
    PreprocessOptions Options;
    std::deque<SourceFile> Files;
    // The files being read, the main file first; a deque, so that frames and their lexers
    // (whose built texts tokens view) never move.
    std::deque<Frame> Frames;
    Frame* Top = nullptr;         // the file being read
    std::deque<Lexer> Retired;    // lexers of files left, kept for the same reason
    std::vector<Conditional> Conditionals;
    std::vector<Context> Contexts;
    std::size_t ContextCount = 0;
    std::vector<Token> Ready;  // an expansion made whole before it is handed on
    MacroTable Macros;
    std::deque<Equate> Equates;
    CommentQueue* Queue = nullptr;
    ExpansionBudget* Budget = nullptr;
    std::vector<Warning> Messages;
    bool LineEndTokens = false;
    ExpandFor Mode = ExpandFor::Program;
    std::size_t ArgumentDepth = 0;    // arguments being expanded on their own, nested
    std::size_t ExpansionTokens = 0;  // made for the outermost name being expanded
    std::size_t ExpansionBytes = 0;
    std::size_t TotalExpansion = 0;   // made in the whole run
    std::size_t TotalExpansionLimit = 0;
    bool ExpansionsStopped = false;
    bool StopWarned = false;
    bool SawBuiltin = false;          // __LINE__ or __FILE__ met while telling an equate
    bool DepthWarned = false;         // these warnings are given once per outermost expansion
    bool CallWarned = false;
    std::vector<Token>* RawSink = nullptr;  // takes the tokens of the outermost call
    std::vector<Token> OutermostCall;
    std::vector<std::vector<Token>> SpareTokens;
    std::vector<std::vector<std::vector<Token>>> SpareArguments;
    std::vector<std::uint8_t> ArgumentsDone;   // of the substitutions being made, nested
    std::vector<std::string_view> ParamNames;  // of the definition being read
    std::vector<std::int16_t> ParamMarks;
    std::size_t IncludedBytes = 0;   // header text entered so far
    std::size_t IncludeBudget = 0;
    bool IncludeBudgetWarned = false;
    // Lookups of include names: (directory, name) -> file index, or -1 when not there.
    std::map<std::pair<std::string, std::string>, int> Lookups;
    std::map<std::string, int> FilesByPath;
    std::vector<std::string> MissingWarned;

    // ---- reading
    bool NextToken(Token& t);
    bool ReadRaw(Token& t);
    enum class Lexed { Nothing, Token, End };
    bool ReadFile(Token& t, Lexed lexed);
    bool TakeScanned(Token& t, Lexer::RunEnd why);
    // Gives a token of file frame `f` its file and its position for comments.
    static void Stamp(const Frame& f, Token& t) {
        t.File = f.FileIndex;
        if (!f.IsMain) t.Position = f.MainPosition;
    }
    bool ReadFromContexts(Token& t);
    void SyncNextRecord(Frame& f);
    void EnterFile(int file, bool system, std::uint32_t mainPosition);
    bool LeaveFile();

    // ---- directives
    bool HandleRecords(std::uint32_t limit, std::uint32_t line);
    void Place(SourceComment&& c, bool equate = false);
    // Record `i` of the file read by `f` to the queue as it stands, if the file is the main one.
    void QueueRecord(const Frame& f, std::size_t i) {
        if (f.IsMain && Queue) Queue->AppendFrom(f.File->Clean.Comments, i);
    }
    void PlaceSkippedLines(Frame& f, std::size_t upto);
    DirectiveOutcome Directive(Frame& f, std::size_t record);
    void SkipGroup(Frame& f, std::uint32_t from);
    bool EvaluateCondition(const std::vector<Token>& tokens, const Where& here, std::string_view directive);
    bool Include(Frame& parent, std::string_view text, std::uint32_t at, std::uint32_t line);
    int FindHeader(const std::string& directory, const std::string& name);
    bool IsDefined(std::string_view name);
    void Warn(const Where& at, std::string_view message);

    // ---- macros
    // The tokens of a directive's text (of its first `most` tokens), all standing at `at`.
    void Tokenize(std::string_view text, std::vector<Token>& out, const Where& at, std::size_t most = SIZE_MAX);
    void DefineFromText(std::string_view text);
    void DefineMacro(std::string_view text, const MacroOrigin& origin, std::string_view note);
    void DefineMacro(std::vector<Token>& tokens, const MacroOrigin& origin, std::string_view note);
    void MakeEquate(MacroName& entry, const MacroOrigin& origin, std::string_view note);
    bool Expandable(const Token& t) const;
    bool ExpandOutermost(Token& t);
    bool Expand(Token& name);
    bool ExpandFunctionLike(Macro& m, Token& name);
    void ExpandList(std::vector<Token>&& in, std::vector<Token>& out);
    bool ExpandDirectiveTokens(std::vector<Token>&& in, std::vector<Token>& out, ExpandFor mode);
    void Substitute(const Macro& m, const Token& name, const std::vector<Token>* args, std::size_t argCount,
                    std::vector<Token>& out);
    // Token vectors kept for reuse, so that an expansion seldom allocates.
    std::vector<Token> TakeTokens();
    void GiveTokens(std::vector<Token>& v);
    std::vector<std::vector<Token>> TakeArguments();
    void GiveArguments(std::vector<std::vector<Token>>& v);
    Token Stringize(const std::vector<Token>& tokens, const Token& at);
    void Paste(std::vector<Token>& out, const Token& right);
    void Count(std::size_t tokens, std::size_t bytes);
    void PushContext(std::vector<Token>& tokens, Macro* from, bool barrier);
    void PopContext();
    void PopContextsTo(std::size_t count);
    void PushBack(const Token& t);
};

}  // namespace c2bas
