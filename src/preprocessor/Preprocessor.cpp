// Reading the files: tokens from the lexer of the file being read, the directive
// records of the pre-pass obeyed where they stand, conditional groups that are not taken
// passed over, and headers entered where they are included.
#include "preprocessor/Preprocessor.h"

#include "lexer/LexerScan.h"

#include <algorithm>
#include <utility>

#include "preprocessor/ConstantExpression.h"
#include "preprocessor/DirectiveText.h"
#include "symbols/BuiltinNames.h"

namespace c2bas {

namespace {

std::string DirectoryPart(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

bool IsIdentifier(const Token& t) { return t.Kind == TokenKind::Word; }

bool IsOperator(const Token& t, std::string_view op) { return t.Kind == TokenKind::Punctuator && t.Text == op; }

}  // namespace

Preprocessor::Preprocessor(std::string mainName, CleanSource main, const PreprocessOptions& options,
                           SourceProvider* provider)
    : Provider(provider), Options(options) {
    SourceFile& file = Files.emplace_back();
    file.Path = std::move(mainName);
    file.Directory = DirectoryPart(file.Path);
    file.Clean = std::move(main);
    IncludeBudget = (std::size_t{1} << 26) + 16 * file.Clean.Text.size();
    TotalExpansionLimit = (std::size_t{1} << 21) + 16 * file.Clean.Text.size();

    for (auto [name, builtin] : {std::pair{"__LINE__", BuiltinMacro::Line}, std::pair{"__FILE__", BuiltinMacro::File},
                                 std::pair{"__DATE__", BuiltinMacro::Date}, std::pair{"__TIME__", BuiltinMacro::Time}}) {
        Macro m;
        m.Name = name;
        m.Builtin = builtin;
        Macros.Define(m);
    }
    for (const char* text : {"__STDC__ 1", "MSDOS 1", "__MSDOS__ 1", "_MSDOS 1"}) DefineFromText(text);
    for (const MacroOption& o : Options.Macros) {
        if (o.What == MacroOption::Action::Undefine) {
            Macros.Undefine(o.Name);
        } else {
            DefineFromText(o.Name + " " + o.Value);
        }
    }
    EnterFile(0, false, 0);
}

void Preprocessor::DefineFromText(std::string_view text) {
    DefineMacro(Macros.Store(text), MacroOrigin{false, false, false, Where{}}, {});
}

void Preprocessor::SetLineEndTokens(bool on) {
    LineEndTokens = on;
    Top->Lex.SetLineEndTokens(on);
}

void Preprocessor::Warn(const Where& at, std::string_view message) {
    Messages.push_back(Warning{at.File, at.Line, at.Position, std::string(message)});
}

// ---- reading

// The tokens of a chunk are read in one loop with this stage's step and the lexer's inline
// in it, instead of through a call of each per token: 4.4 % of the instructions on the
// generated input, 2.4 % on real code. The tokens of the file being read that need no
// step of this stage (no macro name, no record before them) are scanned in runs, with the
// lexer's position in locals and the blanks passed over by the switch that reads the
// token (Lexer::ScanRun): 4.0 % more on the generated input, 1.4 % on real code.
int Preprocessor::ReadChunk(std::vector<Token>& buffer, std::size_t at, int limit, bool& ended) {
    const std::size_t end = at + static_cast<std::size_t>(limit);
    std::size_t slot = at;
    for (;;) {
        // Tokens are read into the buffer from `slot` on, as far as it holds them and
        // up to the limit.
        if (slot == end) break;
        if (slot >= buffer.size()) buffer.resize(std::min(slot + 64, end));
        Token* room = buffer.data() + slot;
        Token* const last = buffer.data() + std::min(buffer.size(), end);
        bool stop = false;
        while (room != last) {
            bool got;
            if (ContextCount == 0) {
                Frame& f = *Top;
                Token* const from = room;
                const bool program = !f.System;
                Lexer::RunEnd why = f.Lex.ScanRun(room, last, f.NextRecordAt, f.FileIndex, [this, program](std::string_view word) {
                    return Macros.MayBeMacro(word, program);
                });
                if (!f.IsMain) {
                    for (Token* p = from; p != room; ++p) p->Position = f.MainPosition;
                }
                if (why == Lexer::RunEnd::Full) break;
                if (why == Lexer::RunEnd::Chunk) {
                    stop = true;
                    break;
                }
                if (why == Lexer::RunEnd::Asm) {
                    SetLineEndTokens(true);
                    continue;
                }
                got = TakeScanned(*room, why);
            } else {
                got = NextToken(*room);
            }
            if (!got) {
                ended = true;
                stop = true;
                break;
            }
            if (EndsChunk(*room++)) {
                stop = true;
                break;
            }
        }
        slot = static_cast<std::size_t>(room - buffer.data());
        if (stop) break;
    }
    return static_cast<int>(slot - at);
}

// Goes on from a token that ScanRun stopped at (`why`), as NextToken does.
bool Preprocessor::TakeScanned(Token& t, Lexer::RunEnd why) {
    if (why == Lexer::RunEnd::Name) {
        Stamp(*Top, t);
    } else if (!ReadFile(t, why == Lexer::RunEnd::Record ? Lexed::Token : Lexed::End)) {
        return false;
    } else if (t.Kind != TokenKind::Word || (t.Flags & Token::NoExpand) != 0 ||
               !Macros.MayBeMacro(t.Text, !Top->System)) {
        return true;
    }
    if (!ExpandOutermost(t)) return true;
    return NextToken(t);
}

[[gnu::always_inline]] inline bool Preprocessor::NextToken(Token& t) {
    for (;;) {
        if (ContextCount == 0) {
            // The common case: a token of the file being read, before its next record.
            Frame& f = *Top;
            bool got = f.Lex.Scan(t);
            if (!got || t.Position > f.NextRecordAt) {
                if (!ReadFile(t, got ? Lexed::Token : Lexed::End)) return false;
            } else {
                Stamp(f, t);
            }
        } else if (!ReadRaw(t)) {
            return false;
        }
        if (t.Kind != TokenKind::Word || (t.Flags & Token::NoExpand) != 0 || !Macros.MayBeMacro(t.Text, !Top->System)) {
            return true;
        }
        if (!ExpandOutermost(t)) return true;
    }
}

bool Preprocessor::Next(Token& t) { return NextToken(t); }

bool Preprocessor::ReadRaw(Token& t) {
    while (ContextCount > 0) {
        Context& c = Contexts[ContextCount - 1];
        if (c.Next < c.Tokens.size()) {
            t = c.Tokens[c.Next++];
            return true;
        }
        if (c.Barrier) return false;
        PopContext();
    }
    return ReadFile(t, Lexed::Nothing);
}

// The next token of the files; `lexed` tells what the lexer of the file being read has
// just given, if it was asked already: its end, or a token in `t`.
bool Preprocessor::ReadFile(Token& t, Lexed lexed) {
    bool afterRecord = false;  // a comment or a directive stood before: a blank, as C has it
    for (;;) {
        Frame& f = *Top;
        bool got = lexed == Lexed::Nothing ? f.Lex.Scan(t) : lexed == Lexed::Token;
        lexed = Lexed::Nothing;
        if (!got) {
            afterRecord = true;
            if (f.NextRecordAt != UINT32_MAX) {
                HandleRecords(UINT32_MAX, f.Lex.CurrentLine());
                continue;
            }
            if (!LeaveFile()) return false;
            continue;
        }
        if (t.Position > f.NextRecordAt) {
            // The token read stays, unless a directive moved the lexer elsewhere.
            if (HandleRecords(t.Position, t.Line)) lexed = Lexed::Token;
            afterRecord = true;
            continue;
        }
        if (afterRecord) t.Flags |= Token::SpaceBefore;
        Stamp(f, t);
        return true;
    }
}

void Preprocessor::SyncNextRecord(Frame& f) {
    const CommentRecords& records = f.File->Clean.Comments;
    f.NextRecordAt = f.NextRecord < records.size() ? records.PositionOf(f.NextRecord) : UINT32_MAX;
}

void Preprocessor::EnterFile(int file, bool system, std::uint32_t mainPosition) {
    SourceFile& source = Files[static_cast<std::size_t>(file)];
    Frame& f = Frames.emplace_back(source.Clean.Text);
    Top = &f;
    f.FileIndex = static_cast<std::uint16_t>(file);
    f.File = &source;
    f.Lex.SetLineEndTokens(LineEndTokens);
    f.MainPosition = mainPosition;
    f.ConditionalBase = Conditionals.size();
    f.IsMain = file == 0;
    f.System = system;
    SyncNextRecord(f);
}

bool Preprocessor::LeaveFile() {
    Frame& f = *Top;
    while (Conditionals.size() > f.ConditionalBase) {
        const Conditional& c = Conditionals.back();
        Warn(Where{f.FileIndex, c.Line, f.IsMain ? c.Position : f.MainPosition},
             std::string(c.Directive) + " without #endif; the group ends at the end of the file");
        Conditionals.pop_back();
    }
    if (f.IsMain) return false;
    Retired.push_back(std::move(f.Lex));
    Frames.pop_back();
    Top = &Frames.back();
    Top->Lex.SetLineEndTokens(LineEndTokens);
    return true;
}

// ---- records

void Preprocessor::Place(SourceComment&& c, bool equate) {
    c.Equate = equate;
    if (Queue) Queue->Append(std::move(c));
}

// Obeys the records that stand before `limit` (the position of the token just read, on
// line `line`). True when the lexer still stands after that token; otherwise a directive
// has moved on elsewhere (a header entered: the lexer of this file is set back to the
// token, which is read again after the header).
bool Preprocessor::HandleRecords(std::uint32_t limit, std::uint32_t line) {
    Frame& f = *Top;
    const CommentRecords& records = f.File->Clean.Comments;
    while (f.NextRecord < records.size() && records.PositionOf(f.NextRecord) < limit) {
        // The comments of a header are not written: only its directives are made. Those
        // of the main file go to the queue as they stand.
        if (!records.DirectiveAt(f.NextRecord)) {
            QueueRecord(f, f.NextRecord);
            ++f.NextRecord;
            SyncNextRecord(f);
            continue;
        }
        std::size_t r = f.NextRecord++;
        SyncNextRecord(f);
        DirectiveOutcome outcome = Directive(f, r);
        if (outcome == DirectiveOutcome::Skipped) return false;  // the lexer stands after the group
        if (outcome == DirectiveOutcome::Entered) {               // the header is read first
            f.Lex.Seek(limit, line);
            return false;
        }
    }
    return true;
}

void Preprocessor::PlaceSkippedLines(Frame& f, std::size_t upto) {
    const std::string& text = f.File->Clean.Text;
    upto = std::min(upto, text.size());
    std::size_t at = f.SkippedTo;
    while (at < upto) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = TidyLine(std::string_view(text).substr(at, end - at));
        if (!line.empty()) {
            SourceComment c;
            c.Position = static_cast<std::uint32_t>(at);
            c.Lines.push_back(std::move(line));
            Place(std::move(c));
        }
        at = end + 1;
    }
    f.SkippedTo = std::max(at, f.SkippedTo);
}

// Passes over the lines of a group that is not taken, up to the directive that ends it
// (the #elif or #else that takes the next group, or the #endif); in the main file its
// lines are written as comment lines.
void Preprocessor::SkipGroup(Frame& f, std::uint32_t from) {
    const CommentRecords& records = f.File->Clean.Comments;
    f.SkippedTo = from;
    int depth = 0;
    while (f.NextRecord < records.size()) {
        const std::size_t r = f.NextRecord++;
        const std::uint32_t at = records.PositionOf(r);
        const std::uint32_t line = records.LineOf(r);
        const Where here{f.FileIndex, line, f.IsMain ? at : f.MainPosition};
        if (f.IsMain) PlaceSkippedLines(f, at);
        bool resume = false;
        if (records.DirectiveAt(r)) {
            std::string_view name = DirectiveName(records.FirstLineOf(r));
            Conditional& c = Conditionals.back();
            if (name == "if" || name == "ifdef" || name == "ifndef") {
                ++depth;
            } else if (depth > 0) {
                if (name == "endif") --depth;
            } else if (name == "endif") {
                Conditionals.pop_back();
                resume = true;
            } else if (name == "else") {
                if (c.SawElse) {
                    Warn(here, "#else after #else");
                } else {
                    c.SawElse = true;
                    resume = !c.Taken;
                    c.Taken = true;
                }
            } else if (name == "elif") {
                if (c.SawElse) {
                    Warn(here, "#elif after #else");
                } else if (!c.Taken) {
                    DirectiveText d = ReadDirective(records, r);
                    std::vector<Token> tokens = TakeTokens();
                    Tokenize(d.Rest(), tokens, here);
                    resume = c.Taken = EvaluateCondition(tokens, here, "#elif");
                    GiveTokens(tokens);
                }
            }
        }
        QueueRecord(f, r);
        if (resume) {
            f.Lex.Seek(at, line);
            f.SkippedTo = at;
            SyncNextRecord(f);
            return;
        }
    }
    if (f.IsMain) PlaceSkippedLines(f, f.File->Clean.Text.size());
    f.Lex.Seek(f.File->Clean.Text.size(), static_cast<std::uint32_t>(f.File->Clean.LineCount) + 1);
    SyncNextRecord(f);
}

// ---- directives

// Directive record `record` of the file: its text is read where the records keep it, and
// it goes to the queue as it stands (no copy is made of either; with the token vectors
// reused and a lexer that allocates nothing for a directive, 3.6 % of the instructions on
// real code).
Preprocessor::DirectiveOutcome Preprocessor::Directive(Frame& f, std::size_t record) {
    const CommentRecords& records = f.File->Clean.Comments;
    const std::uint32_t line = records.LineOf(record);
    const std::uint16_t file = f.FileIndex;
    const bool main = f.IsMain;
    const std::uint32_t at = records.PositionOf(record);
    const Where here{file, line, main ? at : f.MainPosition};
    DirectiveText d = ReadDirective(records, record);
    QueueRecord(f, record);
    std::string_view name = d.Name();

    if (name == "define") {
        DefineMacro(Macros.Store(d.Rest()), MacroOrigin{f.System, !f.System, main, here}, d.Note);
        return DirectiveOutcome::Done;
    }
    if (name == "undef") {
        std::vector<Token> tokens = TakeTokens();
        Tokenize(d.Rest(), tokens, here, 1);
        if (tokens.empty() || !IsIdentifier(tokens[0])) {
            Warn(here, "#undef without a macro name");
        } else {
            Macros.Undefine(tokens[0].Text);
        }
        GiveTokens(tokens);
        return DirectiveOutcome::Done;
    }
    if (name == "include") return Include(f, d.Rest(), at, line) ? DirectiveOutcome::Entered : DirectiveOutcome::Done;

    if (name == "if" || name == "ifdef" || name == "ifndef") {
        const char* directive = name == "if" ? "#if" : name == "ifdef" ? "#ifdef" : "#ifndef";
        std::vector<Token> tokens = TakeTokens();
        Tokenize(d.Rest(), tokens, here, name == "if" ? SIZE_MAX : 1);  // #ifdef and #ifndef use one
        bool taken;
        if (name == "if") {
            taken = EvaluateCondition(tokens, here, "#if");
        } else if (tokens.empty() || !IsIdentifier(tokens[0])) {
            Warn(here, std::string(directive) + " without a macro name; taken as false");
            taken = false;
        } else {
            taken = IsDefined(tokens[0].Text) == (name == "ifdef");
        }
        GiveTokens(tokens);
        Conditionals.push_back(Conditional{line, at, taken, false, directive});
        if (taken) return DirectiveOutcome::Done;
        SkipGroup(f, at);
        return DirectiveOutcome::Skipped;
    }
    if (name == "elif" || name == "else") {
        const char* directive = name == "elif" ? "#elif" : "#else";
        if (Conditionals.size() == f.ConditionalBase) {
            Warn(here, std::string(directive) + " without #if");
            return DirectiveOutcome::Done;
        }
        Conditional& c = Conditionals.back();
        if (c.SawElse) Warn(here, std::string(directive) + " after #else");
        if (name == "else") c.SawElse = true;
        // The group before it was taken: the rest of the conditional is passed over.
        SkipGroup(f, at);
        return DirectiveOutcome::Skipped;
    }
    if (name == "endif") {
        if (Conditionals.size() == f.ConditionalBase) {
            Warn(here, "#endif without #if");
        } else {
            Conditionals.pop_back();
        }
        return DirectiveOutcome::Done;
    }
    if (name == "error" || name == "warning") {
        std::string text(d.Logical.substr(d.Logical.find(name)));
        Warn(here, "#" + text);
    }
    return DirectiveOutcome::Done;
}

bool Preprocessor::IsDefined(std::string_view name) { return Macros.Lookup(name) != nullptr; }

bool Preprocessor::EvaluateCondition(const std::vector<Token>& tokens, const Where& here, std::string_view directive) {
    // "defined NAME" and "defined ( NAME )" are answered before the macros are expanded.
    static constexpr std::string_view One = "1", Zero = "0";
    std::vector<Token> in;
    in.reserve(tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.Kind == TokenKind::Word && t.Text == "defined") {
            std::size_t j = i + 1;
            bool paren = j < tokens.size() && IsOperator(tokens[j], "(");
            if (paren) ++j;
            if (j >= tokens.size() || !IsIdentifier(tokens[j]) || (paren && (j + 1 >= tokens.size() || !IsOperator(tokens[j + 1], ")")))) {
                Warn(here, "malformed " + std::string(directive) + " expression; taken as false");
                return false;
            }
            Token v = t;
            v.Kind = TokenKind::Number;
            v.Text = IsDefined(tokens[j].Text) ? One : Zero;
            in.push_back(v);
            i = paren ? j + 1 : j;
            continue;
        }
        in.push_back(t);
    }
    std::vector<Token> expanded;
    if (!ExpandDirectiveTokens(std::move(in), expanded, ExpandFor::Condition)) {
        Warn(here, std::string(directive) + " expression grows too large; taken as false");
        return false;
    }
    ConstantResult r = EvaluateConstant(expanded, IdentifierRule::CountAsZero);
    switch (r.Problem) {
        case ConstantProblem::None: return r.Value.IsTrue();
        case ConstantProblem::Empty: Warn(here, std::string(directive) + " without an expression; taken as false"); break;
        case ConstantProblem::DivisionByZero: Warn(here, "division by zero in " + std::string(directive) + "; taken as false"); break;
        default: Warn(here, "malformed " + std::string(directive) + " expression; taken as false"); break;
    }
    return false;
}

// ---- includes

bool Preprocessor::Include(Frame& parent, std::string_view text, std::uint32_t at, std::uint32_t line) {
    const std::uint16_t file = parent.FileIndex;
    const Where here{file, line, parent.IsMain ? at : parent.MainPosition};
    // The first token tells the form; only a name made by macros needs the rest.
    std::vector<Token> tokens = TakeTokens();
    Tokenize(text, tokens, here, 1);
    std::string name;
    bool quoted = false;
    bool found = false;
    if (tokens.empty()) {
        // No name at all: warned about below.
    } else if (tokens[0].Kind == TokenKind::StringLiteral) {
        std::string_view t = tokens[0].Text;
        name = t.substr(1, t.size() >= 2 && t.back() == '"' ? t.size() - 2 : t.size() - 1);
        quoted = found = true;
    } else if (IsOperator(tokens[0], "<")) {
        std::size_t open = text.find('<');
        std::size_t close = text.find('>', open);
        if (close != std::string_view::npos) {
            name = text.substr(open + 1, close - open - 1);
            found = true;
        }
    } else {
        // A name made by macros, from the whole line.
        tokens.clear();
        Tokenize(text, tokens, here);
        std::vector<Token> expanded;
        if (ExpandDirectiveTokens(std::move(tokens), expanded, ExpandFor::Condition) && !expanded.empty()) {
            if (expanded[0].Kind == TokenKind::StringLiteral) {
                std::string_view t = expanded[0].Text;
                name = t.substr(1, t.size() >= 2 && t.back() == '"' ? t.size() - 2 : t.size() - 1);
                quoted = found = true;
            } else if (IsOperator(expanded[0], "<")) {
                for (std::size_t i = 1; i < expanded.size(); ++i) {
                    if (IsOperator(expanded[i], ">")) {
                        found = true;
                        break;
                    }
                    if (i > 1 && (expanded[i].Flags & Token::SpaceBefore)) name += ' ';
                    name += expanded[i].Text;
                }
            }
        }
    }
    GiveTokens(tokens);
    std::replace(name.begin(), name.end(), '\\', '/');
    if (!found || name.empty()) {
        Warn(here, "#include without a file name in \"...\" or <...>");
        return false;
    }

    int header = -1;
    if (quoted) header = FindHeader(Files[file].Directory, name);
    for (std::size_t i = 0; header < 0 && i < Options.IncludeDirs.size(); ++i) {
        header = FindHeader(Options.IncludeDirs[i], name);
    }
    if (header < 0) {
        if (quoted && std::find(MissingWarned.begin(), MissingWarned.end(), name) == MissingWarned.end()) {
            MissingWarned.push_back(name);
            Warn(here, "header \"" + name + "\" not found; what it declares is unknown");
        }
        return false;
    }
    const SourceFile& source = Files[static_cast<std::size_t>(header)];
    if (!source.Guard.empty() && IsDefined(source.Guard)) return false;  // read before, and guarded
    if (Frames.size() > MaxIncludeDepth) {
        Warn(here, "includes nested more than " + std::to_string(MaxIncludeDepth) + " deep; \"" + name + "\" skipped");
        return false;
    }
    if (IncludedBytes + source.Clean.Text.size() > IncludeBudget) {
        if (!IncludeBudgetWarned) Warn(here, "too much included text; \"" + name + "\" and later includes skipped");
        IncludeBudgetWarned = true;
        return false;
    }
    IncludedBytes += source.Clean.Text.size();
    // A library header's macros keep the library's names in the program; a project's own
    // header is a header of the program however it is included.
    EnterFile(header, (!quoted && IsLibraryHeader(name)) || parent.System, parent.IsMain ? at : parent.MainPosition);
    return true;
}

int Preprocessor::FindHeader(const std::string& directory, const std::string& name) {
    if (!Provider) return -1;
    std::string dir = name.front() == '/' ? std::string() : directory;
    auto key = std::make_pair(dir, name);
    auto cached = Lookups.find(key);
    if (cached != Lookups.end()) return cached->second;
    int result = -1;
    std::optional<IncludedSource> read = Provider->Read(dir, name);
    if (read) {
        auto known = FilesByPath.find(read->Path);
        if (known != FilesByPath.end()) {
            result = known->second;
        } else if (Files.size() < UINT16_MAX) {
            result = static_cast<int>(Files.size());
            SourceFile& f = Files.emplace_back();
            f.Path = std::move(read->Path);
            f.Directory = DirectoryPart(f.Path);
            if (Budget != nullptr) Budget->AddSource(read->Text.size());
            f.Clean = Prepass(read->Text);
            f.Guard = IncludeGuard(f.Clean);
            FilesByPath.emplace(f.Path, result);
        }
    }
    Lookups.emplace(std::move(key), result);
    return result;
}

}  // namespace c2bas
