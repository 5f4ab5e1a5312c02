// The preprocessing stage between the lexer and the token stream: it reads the tokens of
// the main file and of the headers it includes, obeys the directive lines, expands
// macros, and hands on tokens that carry their kind, file and line.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "preprocessor/Prepass.h"
#include "lexer/Lexer.h"
#include "preprocessor/MacroTable.h"
#include "preprocessor/PPToken.h"
#include "preprocessor/PreprocessOptions.h"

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

// A line for the output that the stage makes in source order: a comment line of the main
// file, a directive line, a line of a group that is not taken, or an equate.
struct PlacedRecord {
    SourceComment Comment;  // its position and its lines
    bool Equate = false;    // an equate line for the top part of the output (Comment.Lines[0])
};

class Preprocessor {
public:
    // `main` is the pre-pass of the main file, `mainName` its name in messages.
    Preprocessor(std::string mainName, CleanSource main, const PreprocessOptions& options,
                 SourceProvider* provider);
    Preprocessor(const Preprocessor&) = delete;
    Preprocessor& operator=(const Preprocessor&) = delete;

    // The next token; false (and AtEnd()) once the input is exhausted.
    bool Next(PPToken& token);
    bool AtEnd() const { return Finished; }

    // Inside asm blocks line ends are tokens.
    void SetAsmMode(bool on);

    // The lines to place, in source order, as far as the stage has read: every record
    // that stands before a token handed on is there.
    const std::vector<PlacedRecord>& Placed() const { return Queue; }

    // Warnings, each "c2bas: FILE:LINE: warning: ...\n".
    const std::string& Diagnostics() const { return Messages; }

    std::string_view FileName(std::uint16_t file) const { return Files[file].Path; }
    // The cleaned text of the main file and its line count.
    const CleanSource& Main() const { return Files[0].Clean; }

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
        bool Taken = false;    // one of its groups has been taken
        bool SawElse = false;
        const char* Directive = "#if";  // the directive that opened it, for messages
    };

    // A file being read.
    struct Frame {
        std::uint16_t FileIndex = 0;
        SourceFile* File = nullptr;
        Lexer Lex;
        std::size_t NextRecord = 0;            // its next comment or directive record
        std::uint32_t NextRecordAt = UINT32_MAX;
        std::uint32_t LineAt = 0;              // line counting: the offset counted up to
        std::uint32_t Line = 1;                //   and the line there
        std::uint32_t PreviousEnd = 0;         // where the previous token ended
        std::uint32_t MainPosition = 0;        // a header's: the position of its include line
        std::size_t ConditionalBase = 0;       // its conditionals start here in Conditionals
        std::size_t SkippedTo = 0;             // main file: skipped lines before this are placed
        bool IsMain = false;
        bool System = false;                   // a <...> header, or one included by it
    };

    // Tokens of an expansion being read, above the files.
    struct Context {
        std::vector<PPToken> Tokens;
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

    // Where a definition comes from.
    struct MacroOrigin {
        bool System = false;       // a <...> header
        bool MayBeEquate = false;  // a definition of the program's (not a predefined or -D one)
        bool Main = false;         // in the main file: its equate line is written
        std::uint32_t Position = 0;
        std::uint16_t File = 0;
        std::uint32_t Line = 0;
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
    std::vector<PPToken> Ready;  // an expansion made whole, being handed on
    std::size_t ReadyNext = 0;
    MacroTable Macros;
    std::deque<Equate> Equates;
    std::vector<PlacedRecord> Queue;
    std::string Messages;
    bool Finished = false;
    bool AsmMode = false;
    ExpandFor Mode = ExpandFor::Program;
    std::size_t ArgumentDepth = 0;    // arguments being expanded on their own, nested
    std::size_t ExpansionTokens = 0;  // made for the outermost name being expanded
    std::size_t ExpansionBytes = 0;
    std::size_t TotalExpansion = 0;   // made in the whole run
    std::size_t ExpansionBudget = 0;
    bool ExpansionsStopped = false;
    bool StopWarned = false;
    bool SawBuiltin = false;          // __LINE__ or __FILE__ met while telling an equate
    bool DepthWarned = false;         // these warnings are given once per outermost expansion
    bool CallWarned = false;
    std::vector<PPToken>* RawSink = nullptr;  // takes the tokens of the outermost call
    std::vector<PPToken> OutermostCall;
    std::vector<std::vector<PPToken>> SpareTokens;
    std::vector<std::vector<std::vector<PPToken>>> SpareArguments;
    std::size_t IncludedBytes = 0;   // header text entered so far
    std::size_t IncludeBudget = 0;
    bool IncludeBudgetWarned = false;
    // Lookups of include names: (directory, name) -> file index, or -1 when not there.
    std::map<std::pair<std::string, std::string>, int> Lookups;
    std::map<std::string, int> FilesByPath;
    std::vector<std::string> MissingWarned;

    // ---- reading
    bool ReadRaw(PPToken& t);
    bool ReadFile(PPToken& t);
    bool ReadFromContexts(PPToken& t);
    std::uint32_t LineOf(Frame& f, std::uint32_t position);
    void SyncNextRecord(Frame& f);
    void EnterFile(int file, bool system, std::uint32_t mainPosition);
    bool LeaveFile();

    // ---- directives
    void HandleRecords(std::uint32_t limit);
    void Place(SourceComment&& c, bool equate = false);
    void PlaceSkippedLines(Frame& f, std::size_t upto);
    DirectiveOutcome Directive(std::size_t frame, SourceComment& record, std::uint32_t line);
    void SkipGroup(std::size_t frame, std::uint32_t from);
    bool EvaluateCondition(const std::vector<PPToken>& tokens, std::uint16_t file, std::uint32_t line,
                           std::string_view directive);
    bool Include(std::size_t frame, std::string_view text, std::uint32_t at, std::uint32_t line);
    int FindHeader(const std::string& directory, const std::string& name);
    bool IsDefined(std::string_view name);
    void Warn(std::uint16_t file, std::uint32_t line, std::string_view message);

    // ---- macros
    void Tokenize(std::string_view text, std::vector<PPToken>& out, std::uint16_t file, std::uint32_t line);
    void DefineFromText(std::string_view text);
    void DefineMacro(std::string_view text, const MacroOrigin& origin, const std::string& note);
    void MakeEquate(Macro& m, const MacroOrigin& origin, const std::string& note);
    bool Expandable(const PPToken& t) const;
    bool ExpandOutermost(PPToken& t);
    bool Expand(PPToken& name);
    bool ExpandFunctionLike(Macro& m, PPToken& name);
    void ExpandList(std::vector<PPToken>&& in, std::vector<PPToken>& out);
    bool ExpandDirectiveTokens(std::vector<PPToken>&& in, std::vector<PPToken>& out, ExpandFor mode);
    void Substitute(const Macro& m, const PPToken& name, const std::vector<PPToken>* args, std::size_t argCount,
                    std::vector<PPToken>& out);
    // Token vectors kept for reuse, so that an expansion seldom allocates.
    std::vector<PPToken> TakeTokens();
    void GiveTokens(std::vector<PPToken>& v);
    std::vector<std::vector<PPToken>> TakeArguments();
    void GiveArguments(std::vector<std::vector<PPToken>>& v);
    PPToken Stringize(const std::vector<PPToken>& tokens, const PPToken& at);
    void Paste(std::vector<PPToken>& out, const PPToken& right);
    void Count(std::size_t tokens, std::size_t bytes);
    void PushContext(std::vector<PPToken>& tokens, Macro* from, bool barrier);
    void PopContext();
    void PopContextsTo(std::size_t count);
    void PushBack(const PPToken& t);
};

}  // namespace c2bas
