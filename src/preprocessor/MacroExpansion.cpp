// Macros: definitions, equates, and expansion on tokens as C specifies: arguments
// expanded on their own before they are substituted (except next to # and ##), the
// result read again for more macros, and a macro's name left alone inside its own
// expansion.
#include <algorithm>

#include "Translator.h"
#include "preprocessor/ConstantExpression.h"
#include "preprocessor/Preprocessor.h"

namespace c2bas {

namespace {

bool IsIdentifier(const Token& t) { return t.Kind == TokenKind::Word; }

bool IsOperator(const Token& t, std::string_view op) { return t.Kind == TokenKind::Punctuator && t.Text == op; }

// The kind of a piece of a word cut at its "#" characters.
TokenKind KindOfPiece(char c) {
    if (c >= '0' && c <= '9') return TokenKind::Number;
    return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? TokenKind::Word : TokenKind::Other;
}

// The text between the quotes of a literal token.
std::string_view Inner(std::string_view t) {
    // A text shorter than two characters has no closing quote to drop, and size() - 2 would wrap
    // around; only its first character, if there is one, is removed.
    if (t.size() < 2) return t.substr(std::min<std::size_t>(1, t.size()));
    return t.substr(1, t.size() - 2);
}

}  // namespace

// ---- tokens of a text

void Preprocessor::Tokenize(std::string_view text, std::vector<Token>& out, const Where& at, std::size_t most) {
    Lexer lex(text);
    Token t;
    // `most` limits the tokens read from the lexer, not those put out: a word "a##b" counts as one
    // read but gives three tokens.
    for (std::size_t read = 0; read < most && lex.Next(t); ++read) {
        std::string_view s = t.Text;
        // A token that lies within `text` stays a view into it, so the text must live as long as
        // the tokens do.
        bool inside = s.data() >= text.data() && s.data() + s.size() <= text.data() + text.size();
        if (!inside) s = Macros.Store(s);  // a literal the lexer built: kept for the run
        Token made{.Text = s, .Position = at.Position, .Kind = t.Kind, .Flags = t.Flags, .File = at.File, .Punct = t.Punct, .Line = at.Line};
        if ((t.Kind != TokenKind::Word && t.Kind != TokenKind::Other) || s.find('#') == std::string_view::npos) {
            out.push_back(made);
            continue;
        }
        // The lexer keeps "#" in words; here "#" and "##" are punctuators of their own.
        std::size_t i = 0;
        while (i < s.size()) {
            std::size_t len;
            if (s[i] == '#') {
                // Pairs are taken from the left: "###" gives "##" and then "#".
                len = i + 1 < s.size() && s[i + 1] == '#' ? 2 : 1;
                made.Kind = TokenKind::Punctuator;
                made.Punct = len == 2 ? Punctuator::HashHash : Punctuator::Hash;
            } else {
                len = std::min(s.find('#', i), s.size()) - i;
                made.Kind = KindOfPiece(s[i]);
                made.Punct = Punctuator::None;
            }
            made.Text = s.substr(i, len);
            out.push_back(made);
            // Only the first piece can have had a blank before it; the later ones stood directly
            // against their neighbour.
            made.Flags = 0;
            i += len;
        }
    }
}

// ---- definitions

void Preprocessor::DefineMacro(std::string_view text, const MacroOrigin& origin, std::string_view note) {
    std::vector<Token> t = TakeTokens();
    Tokenize(text, t, origin.At);
    DefineMacro(t, origin, note);
    GiveTokens(t);
}

void Preprocessor::DefineMacro(std::vector<Token>& t, const MacroOrigin& origin, std::string_view note) {
    if (t.empty() || !IsIdentifier(t[0])) {
        Warn(origin.At, "#define without a macro name");
        return;
    }
    Macro m;
    m.Name = t[0].Text;
    m.System = origin.System;
    std::size_t i = 1;
    std::vector<std::string_view>& params = ParamNames;
    params.clear();
    // The blank decides the form: "F(x)" starts a parameter list, while in "F (x)" the macro is
    // object-like and "(x)" belongs to its replacement.
    if (i < t.size() && IsOperator(t[i], "(") && (t[i].Flags & Token::SpaceBefore) == 0) {
        ++i;
        bool ok = false;
        if (i < t.size() && IsOperator(t[i], ")")) {
            ++i;
            ok = true;
        } else {
            for (;;) {
                if (i < t.size() && IsOperator(t[i], "...")) {
                    m.Variadic = true;
                    params.emplace_back("__VA_ARGS__");
                    ++i;
                    ok = i < t.size() && IsOperator(t[i], ")");
                    ++i;
                    break;
                }
                // A missing name or a repeated parameter leaves `ok` false. "F(a,)" ends here too,
                // since the ")" after the comma is no identifier.
                if (i >= t.size() || !IsIdentifier(t[i]) ||
                    std::find(params.begin(), params.end(), t[i].Text) != params.end()) {
                    break;
                }
                params.push_back(t[i].Text);
                ++i;
                // The named rest is already in `params`, so it counts as a parameter: "F(fmt,
                // args...)" and "F(fmt, ...)" both get a ParamCount of 2.
                if (i < t.size() && IsOperator(t[i], "...")) {  // a named rest: "args..."
                    m.Variadic = true;
                    ++i;
                    ok = i < t.size() && IsOperator(t[i], ")");
                    ++i;
                    break;
                }
                if (i < t.size() && IsOperator(t[i], ")")) {
                    ++i;
                    ok = true;
                    break;
                }
                if (i < t.size() && IsOperator(t[i], ",")) {
                    ++i;
                    continue;
                }
                break;
            }
        }
        if (!ok) {
            Warn(origin.At,
                 "malformed parameter list of macro '" + std::string(m.Name) + "'; the definition is ignored");
            return;
        }
        m.ParamCount = static_cast<int>(params.size());
    }
    // The replacement list and its parameter marks go straight to the table's storage.
    std::span<const Token> body;
    if (i < t.size()) {
        // The blank that parts the name from the replacement is not part of the replacement and
        // must not appear where the macro is used.
        t[i].Flags &= static_cast<std::uint8_t>(~Token::SpaceBefore);
        body = std::span<const Token>(t).subspan(i);
    }
    std::vector<std::int16_t>& marks = ParamMarks;
    marks.clear();
    for (const Token& b : body) {
        // The marks run parallel to the body: -1 for an ordinary token, otherwise the parameter's
        // index. For F(a,b) with the body "b+a" they are 1, -1, 0.
        std::int16_t p = -1;
        if (b.Kind == TokenKind::Word && !params.empty()) {
            auto found = std::find(params.begin(), params.end(), b.Text);
            if (found != params.end()) p = static_cast<std::int16_t>(found - params.begin());
        }
        marks.push_back(p);
    }
    MacroName& entry = Macros.Define(m, body, marks);
    if (origin.MayBeEquate) MakeEquate(entry, origin, note);
}

// A program macro whose replacement is an integer constant expression or one string
// literal becomes an equate; a name keeps the equate it was first given as long as it is
// defined the same way.
void Preprocessor::MakeEquate(MacroName& entry, const MacroOrigin& origin, std::string_view note) {
    // No name is entered in the table below (expanding the replacement defines nothing),
    // so `entry` stays valid.
    Macro& m = *entry.Current;
    // A name never gets a second equate. A definition equal to the one behind the first equate
    // shares its index; a different one returns without an index and expands as an ordinary macro.
    if (int known = entry.Equate; known >= 0) {
        if (!m.FunctionLike() && Equates[static_cast<std::size_t>(known)].Origin->SameAs(m)) m.Equate = known;
        return;
    }
    if (m.FunctionLike() || m.Body.empty()) return;
    std::string value;
    bool isString = false;
    const Token& first = m.Body[0];
    if (m.Body.size() == 1 && first.Kind == TokenKind::Number) {
        ConstantValue v;
        // The value is computed only to tell an integer from a floating constant; the equate's
        // text comes from the spelling of the token.
        if (!IntegerConstantValue(first.Text, v)) return;  // a floating constant
        value = TranslateNumericConstant(first.Text);
    } else if (m.Body.size() == 1 && first.Kind == TokenKind::CharacterConstant) {
        value = CharacterConstantValue(first.Text).Decimal();
    } else if (m.Body.size() == 1 && first.Kind == TokenKind::StringLiteral) {
        value = ConvertEscapes(first.Text);
        isString = true;
    } else {
        // A name that is no macro, a literal or a floating constant makes it no constant
        // before anything is expanded.
        for (const Token& t : m.Body) {
            ConstantValue v;
            if (t.Kind == TokenKind::StringLiteral || (t.Kind == TokenKind::Number && !IntegerConstantValue(t.Text, v))) return;
            if (t.Kind == TokenKind::Word) {
                const Macro* d = Macros.Lookup(t.Text);
                // One such word settles the matter, so the cost of expanding the whole replacement
                // is saved. A built-in macro named directly is turned away here as well.
                if (!d || d->System || d->Builtin != BuiltinMacro::None) return;
            }
        }
        std::vector<Token> expanded;
        // The loop above sees only the words of this body. A built-in reached through another
        // macro shows up during the expansion, and a value such as the line number depends on the
        // place of use, so it cannot be fixed in an equate.
        SawBuiltin = false;
        if (!ExpandDirectiveTokens(std::vector<Token>(m.Body.begin(), m.Body.end()), expanded, ExpandFor::EquateCheck) || SawBuiltin) return;
        ConstantResult r = EvaluateConstant(expanded, IdentifierRule::NotConstant);
        if (r.Problem != ConstantProblem::None) return;
        value = r.Value.Decimal();
    }
    if (value.empty()) return;
    // The equate's name is a type mark and the macro's name. A macro MAX with the body "10*2"
    // evaluates to 20, is used as "%MAX" and is shown as "%MAX = 20".
    std::string use(1, isString ? '$' : '%');
    use += m.Name;
    int index = static_cast<int>(Equates.size());
    // The macro's address is kept as Origin. Later redefinitions are compared with it and
    // Stringize reads its body, so that macro has to stay in place while the equate exists.
    Equates.push_back(Equate{Macros.Store(use), value, &m});
    entry.Equate = index;
    m.Equate = index;
    if (origin.Main) {
        SourceComment c;
        c.Position = origin.At.Position;
        std::string line = use + " = " + value;
        if (!note.empty()) {
            line += "  ' ";
            line += note;
        }
        c.Lines.push_back(std::move(line));
        Place(std::move(c), true);
    }
}

// ---- contexts

void Preprocessor::PushContext(std::vector<Token>& tokens, Macro* from, bool barrier) {
    if (ContextCount == Contexts.size()) Contexts.emplace_back();
    Context& c = Contexts[ContextCount++];
    // The swap takes the tokens without copying and hands the caller the slot's old buffer,
    // emptied on the next line. Callers can therefore pass their vector to GiveTokens afterwards,
    // but can no longer read their tokens from it.
    c.Tokens.swap(tokens);
    tokens.clear();
    c.Next = 0;
    c.From = from;
    c.Barrier = barrier;
    // The macro counts as active for as long as its replacement is on the stack; PopContext ends
    // that. This is what keeps a macro from being expanded inside its own expansion.
    if (from) from->Active = true;
}

void Preprocessor::PopContext() {
    Context& c = Contexts[--ContextCount];
    if (c.From) c.From->Active = false;
    c.From = nullptr;
    c.Tokens.clear();
    c.Next = 0;
    c.Barrier = false;
}

void Preprocessor::PopContextsTo(std::size_t count) {
    while (ContextCount > count) PopContext();
}

void Preprocessor::PushBack(const Token& t) {
    std::vector<Token> one{t};
    PushContext(one, nullptr, false);
}

bool Preprocessor::ReadFromContexts(Token& t) {
    while (ContextCount > 0) {
        Context& c = Contexts[ContextCount - 1];
        if (c.Next < c.Tokens.size()) {
            t = c.Tokens[c.Next++];
            return true;
        }
        // Used-up contexts are dropped only when another token is wanted, so the macro of a
        // context is still active while its last token is being looked at.
        PopContext();
    }
    return false;
}

void Preprocessor::Count(std::size_t tokens, std::size_t bytes) {
    ExpansionTokens += tokens;
    ExpansionBytes += bytes;
    // Equate checks return before the running total is touched, so trying out definitions does not
    // use up the allowance for real expansions.
    if (Mode == ExpandFor::EquateCheck) {
        // Whether a replacement is a constant is not worth a large expansion.
        if (ExpansionTokens > MaxEquateTokens || ExpansionBytes > MaxEquateTokens) throw ExpansionOverflow{};
        return;
    }
    TotalExpansion += tokens;
    if (TotalExpansion > TotalExpansionLimit) {
        // The flag is set before the throw because the handlers look at it: it tells the end of
        // all expansion from one macro that grew too large.
        ExpansionsStopped = true;
        throw ExpansionOverflow{};
    }
    if (ExpansionTokens > MaxExpansionTokens || ExpansionBytes > MaxExpansionBytes) throw ExpansionOverflow{};
}

// ---- expansion

bool Preprocessor::Expandable(const Token& t) const {
    if (t.Kind != TokenKind::Word || (t.Flags & Token::NoExpand) != 0) return false;
    // System macros are considered in conditions and while the top file is a system one; Expand
    // applies the same test before it uses a macro.
    return Macros.MayBeMacro(t.Text, Mode != ExpandFor::Condition && !Top->System);
}

// A macro name met in the text handed on: its whole expansion is made before any of it
// is handed on, so an expansion that blows the bounds leaves the name as it stands.
bool Preprocessor::ExpandOutermost(Token& t) {
    // Finished contexts go first, so that their macros are no longer active and they do not count
    // toward the nesting limit for this name.
    while (ContextCount > 0 && Contexts[ContextCount - 1].Next >= Contexts[ContextCount - 1].Tokens.size()) {
        PopContext();
    }
    if (ExpansionsStopped) return false;
    ExpansionTokens = 0;
    ExpansionBytes = 0;
    DepthWarned = false;
    CallWarned = false;
    std::vector<Token>& ready = Ready;
    ready.clear();
    const Token name = t;
    std::vector<Token>& raw = OutermostCall;
    raw.clear();
    try {
        // A function-like call made directly by this name records what it reads in `raw`, from its
        // "(" on, so that the call can be put back as written after an overflow. Expand clears the
        // sink before any nested macro could write to it.
        RawSink = &raw;
        bool pushed = Expand(t);
        RawSink = nullptr;
        // There is nothing to read back, but `t` may have been changed into an equate or the value
        // of a built-in, and the caller hands it on as it now is.
        if (!pushed) return false;
        Token u;
        while (ReadFromContexts(u)) {
            if (Expandable(u) && Expand(u)) continue;
            // Handed on as it is: not looked at for macros again.
            u.Flags |= Token::NoExpand;
            ready.push_back(u);
            Count(1, 0);
        }
        if (Budget != nullptr) {
            std::size_t bytes = 0;
            for (const Token& u : ready) bytes += u.Text.size() + 1;
            // The charge is the length of each token plus one. A refusal stops expansion for good,
            // and setting StopWarned keeps the handler below from giving its own message.
            if (!Budget->Take(bytes)) {
                ExpansionsStopped = true;
                StopWarned = true;
                throw ExpansionOverflow{};
            }
        }
        if (!ready.empty()) PushContext(ready, nullptr, false);
        return true;
    } catch (const ExpansionOverflow&) {
        RawSink = nullptr;
        PopContextsTo(0);
        ArgumentDepth = 0;
        ready.clear();
        // A poisoned macro is refused by Expand from now on, so the same costly failure and its
        // warning are not repeated at each use.
        if (Macro* m = Macros.Lookup(name.Text)) m->Poisoned = true;
        if (!ExpansionsStopped) {
            Warn(WhereOf(name), "expansion of macro '" + std::string(name.Text) + "' grows too large; left unexpanded");
        } else if (!StopWarned) {
            StopWarned = true;
            Warn(WhereOf(name), "too much macro expansion; macros are no longer expanded");
        }
        t = name;
        t.Flags |= Token::NoExpand;
        // The arguments as they were written, unexpanded.
        for (Token a : raw) {
            a.Flags |= Token::NoExpand;
            ready.push_back(a);
        }
        PushContext(ready, nullptr, false);
        return false;
    }
}

// True means the name is used up and its replacement, if it has any, is on the context stack: the
// caller reads on. False means `name` itself is to be handed on, perhaps rewritten as an equate or
// a literal, or marked NoExpand.
bool Preprocessor::Expand(Token& name) {
    Macro* found = Macros.Lookup(name.Text);
    if (!found) return false;
    Macro& m = *found;
    if (m.System && Mode != ExpandFor::Condition && !Top->System) return false;
    if (m.Active) {
        // The mark stays on the token even after the macro's context is gone. With "#define f
        // f+1", the f in the result is never expanded, wherever it is read again.
        name.Flags |= Token::NoExpand;
        return false;
    }
    if (m.Poisoned) return false;
    if (m.Equate >= 0) {
        // Only program text gets the equate's name. Conditions and equate checks go on to the
        // replacement below, because they need the value itself.
        if (Mode == ExpandFor::Program) {
            name.Text = Equates[static_cast<std::size_t>(m.Equate)].Use;
            name.Kind = TokenKind::Equate;
            return false;
        }
    }
    // Contexts and argument expansions under way are added up, since both come with nested calls
    // of these methods; the limit bounds the recursion.
    if (ContextCount + ArgumentDepth >= MaxExpansionDepth) {
        if (!DepthWarned && Mode != ExpandFor::EquateCheck) {
            Warn(WhereOf(name), "macros nested too deeply at '" + std::string(name.Text) + "'; left unexpanded");
        }
        DepthWarned = true;
        name.Flags |= Token::NoExpand;
        return false;
    }
    if (m.Builtin != BuiltinMacro::None) SawBuiltin = true;
    if (m.Builtin == BuiltinMacro::Line) {
        // Tokens of a replacement are stamped with the line of the macro's use, so a line macro
        // inside another macro's body gives the line of the outer call, not that of the
        // definition.
        name.Text = Macros.Store(std::to_string(name.Line));
        name.Kind = TokenKind::Number;
        return false;
    }
    if (m.Builtin == BuiltinMacro::Date || m.Builtin == BuiltinMacro::Time) {
        name.Text = Macros.Store("\"" + (m.Builtin == BuiltinMacro::Date ? Options.Date : Options.Time) + "\"");
        name.Kind = TokenKind::StringLiteral;
        return false;
    }
    if (m.Builtin == BuiltinMacro::File) {
        std::string s = "\"";
        for (char c : Files[name.File].Path) {
            // The path becomes a string literal, so a backslash has to be doubled: dir\a.h is
            // stored as "dir\\a.h".
            if (c == '"' || c == '\\') s += '\\';
            s += c;
        }
        s += '"';
        name.Text = Macros.Store(s);
        name.Kind = TokenKind::StringLiteral;
        return false;
    }
    if (!m.FunctionLike()) {
        RawSink = nullptr;
        // The name simply vanishes: nothing is pushed, and true sends the caller on to the next
        // token.
        if (m.Body.empty()) return true;
        std::vector<Token> out = TakeTokens();
        Substitute(m, name, nullptr, 0, out);
        PushContext(out, &m, false);
        GiveTokens(out);
        return true;
    }
    return ExpandFunctionLike(m, name);
}

// Hands out an empty vector, with the capacity of an earlier one when there is a spare. Each user
// gives it back through GiveTokens; after an exception it is just freed.
std::vector<Token> Preprocessor::TakeTokens() {
    if (SpareTokens.empty()) return {};
    std::vector<Token> v = std::move(SpareTokens.back());
    SpareTokens.pop_back();
    return v;
}

void Preprocessor::GiveTokens(std::vector<Token>& v) {
    v.clear();
    // Both limits keep one huge expansion from holding its memory for the rest of the run: at most
    // 64 spares, none with room for more than 4096 tokens.
    if (SpareTokens.size() < 64 && v.capacity() > 0 && v.capacity() <= 4096) SpareTokens.push_back(std::move(v));
}

bool Preprocessor::ExpandFunctionLike(Macro& m, Token& name) {
    std::vector<Token>* raw = RawSink;
    RawSink = nullptr;
    Token next;
    if (!ReadRaw(next)) return false;
    if (!IsOperator(next, "(")) {
        // A function-like name without "(" is no call. The token read to find that out goes back
        // on the stack, and the name is handed on unchanged.
        PushBack(next);
        return false;
    }
    // The tokens read from "(" on (for a call that cannot be made) and the arguments.
    std::vector<Token> own;
    if (!raw) own = TakeTokens();
    std::vector<Token>& consumed = raw ? *raw : own;
    consumed.clear();
    consumed.push_back(next);
    std::vector<std::vector<Token>> args = TakeArguments();
    std::size_t given = 1;
    if (args.empty()) args.emplace_back();
    args[0].clear();
    int depth = 0;
    bool complete = false;
    for (;;) {
        Token t;
        if (!ReadRaw(t)) {
            if (!CallWarned) Warn(WhereOf(name), "unterminated call of macro '" + std::string(name.Text) + "'");
            CallWarned = true;
            break;
        }
        // A call may run over several lines; line ends are neither part of an argument nor
        // recorded.
        if (t.Kind == TokenKind::LineEnd) continue;
        consumed.push_back(t);
        if (t.Kind == TokenKind::Punctuator && t.Text.size() == 1) {
            char c = t.Text[0];
            if (c == '(') {
                ++depth;
            } else if (c == ')') {
                if (depth == 0) {
                    complete = true;
                    break;
                }
                --depth;
            } else if (c == ',' && depth == 0 && !(m.Variadic && static_cast<int>(given) == m.ParamCount)) {
                // In a variadic macro, commas stop separating once the last parameter is reached:
                // with F(a, ...), the call F(1,2,3) gives "1" and "2,3". Commas inside parentheses
                // do not get here either, so F((a,b),c) has two arguments.
                if (given == args.size()) args.emplace_back();
                args[given++].clear();
                continue;
            }
        }
        args[given - 1].push_back(t);
    }
    if (complete) {
        // The reading loop finds one empty argument in "F()". For a macro without parameters that
        // means none; for a macro with one parameter it stays an empty argument.
        if (m.ParamCount == 0 && given == 1 && args[0].empty()) {
            given = 0;
        } else if (m.Variadic && static_cast<int>(given) == m.ParamCount - 1) {
            // With F(a, ...), the call F(1) gives one argument where two are expected; an empty
            // one is added so that each parameter index has an entry.
            if (given == args.size()) args.emplace_back();
            args[given++].clear();  // nothing for the rest
        } else if (static_cast<int>(given) != m.ParamCount) {
            if (!CallWarned) {
                Warn(WhereOf(name),
                     "macro '" + std::string(name.Text) + "' takes " + std::to_string(m.ParamCount) + " argument" +
                         (m.ParamCount == 1 ? "" : "s") + ", given " + std::to_string(given) + "; left unexpanded");
            }
            CallWarned = true;
            complete = false;
        }
    }
    if (!complete) {
        // The name stays; what followed it is read again.
        Count(consumed.size(), 0);
        // The tokens are copied because `consumed` may be the caller's `raw`. Counting comes
        // before `raw` is cleared: if it throws, ExpandOutermost still finds the tokens there and
        // can put them back.
        std::vector<Token> again(consumed);
        if (raw) raw->clear();
        PushContext(again, nullptr, false);
        GiveArguments(args);
        if (!raw) GiveTokens(own);
        return false;
    }
    std::vector<Token> out = TakeTokens();
    // The arguments are expanded in here, before PushContext makes the macro active. That is why
    // the inner call in F(F(1)) is expanded too; with the two steps swapped it would be left
    // alone.
    Substitute(m, name, args.data(), given, out);
    PushContext(out, &m, false);
    GiveTokens(out);
    GiveArguments(args);
    if (!raw) GiveTokens(own);
    return true;
}

std::vector<std::vector<Token>> Preprocessor::TakeArguments() {
    if (SpareArguments.empty()) return {};
    std::vector<std::vector<Token>> v = std::move(SpareArguments.back());
    SpareArguments.pop_back();
    return v;
}

void Preprocessor::GiveArguments(std::vector<std::vector<Token>>& v) {
    if (SpareArguments.size() < 64 && v.size() <= 64) SpareArguments.push_back(std::move(v));
}

// Expands `in` on its own: reading stops at its end, so a function-like macro name at the
// end takes no "(" from beyond it.
void Preprocessor::ExpandList(std::vector<Token>&& in, std::vector<Token>& out) {
    if (ContextCount + ArgumentDepth >= MaxExpansionDepth) {
        // At the limit the list passes through unexpanded instead of failing.
        out = std::move(in);
        return;
    }
    // Lowers the depth again on each way out, including an ExpansionOverflow thrown further down.
    struct DepthGuard {
        explicit DepthGuard(std::size_t& d) : D(d) { ++D; }
        ~DepthGuard() { --D; }
        std::size_t& D;
    } guard(ArgumentDepth);
    const std::size_t level = ContextCount;
    PushContext(in, nullptr, true);
    GiveTokens(in);
    Token t;
    while (ReadRaw(t)) {
        if (Expandable(t) && Expand(t)) continue;
        // A name that was left alone keeps its NoExpand mark in the output, so reading the result
        // again does not expand it.
        out.push_back(t);
        Count(1, 0);
    }
    PopContextsTo(level);
}

bool Preprocessor::ExpandDirectiveTokens(std::vector<Token>&& in, std::vector<Token>& out, ExpandFor mode) {
    // This can run while another expansion is under way, so the counters, warning flags, sink and
    // mode of that one are set aside and put back on success and on overflow alike.
    const ExpandFor savedMode = Mode;
    const std::size_t savedTokens = ExpansionTokens, savedBytes = ExpansionBytes;
    const std::size_t savedCount = ContextCount, savedDepth = ArgumentDepth;
    std::vector<Token>* savedSink = RawSink;
    const bool savedDepthWarned = DepthWarned, savedCallWarned = CallWarned;
    DepthWarned = CallWarned = false;
    // Taken now because `in` is moved from before the warning below needs a position.
    const Where here = in.empty() ? Where{} : WhereOf(in.front());
    Mode = mode;
    ExpansionTokens = 0;
    ExpansionBytes = 0;
    RawSink = nullptr;
    bool ok = true;
    try {
        if (!ExpansionsStopped) {
            ExpandList(std::move(in), out);
        } else {
            out = std::move(in);
        }
    } catch (const ExpansionOverflow&) {
        // Only contexts pushed since the start are dropped; those of an outer expansion stay.
        // `out` may hold part of a result by now, and false tells the caller not to use it.
        PopContextsTo(savedCount);
        ArgumentDepth = savedDepth;
        ok = false;
    }
    if (ExpansionsStopped && !StopWarned) {
        StopWarned = true;
        Warn(here, "too much macro expansion; macros are no longer expanded");
    }
    Mode = savedMode;
    DepthWarned = savedDepthWarned;
    CallWarned = savedCallWarned;
    ExpansionTokens = savedTokens;
    ExpansionBytes = savedBytes;
    RawSink = savedSink;
    return ok;
}

// Walks the body once and appends the result to `out`, trying "##" first, then "#", then a
// parameter, then a plain token. `args` holds the arguments as written. It is null for an
// object-like macro, whose parameter marks are all -1, so it is not read then.
void Preprocessor::Substitute(const Macro& m, const Token& name, const std::vector<Token>* args,
                              std::size_t argCount, std::vector<Token>& out) {
    // The arguments expanded on their own, made when first needed; which of them are made
    // is kept on a stack that nested substitutions share (no allocation per call).
    std::vector<std::vector<Token>> expanded;
    struct DoneMarks {
        std::vector<std::uint8_t>& Marks;
        const std::size_t Base;
        ~DoneMarks() { Marks.resize(Base); }
    } done{ArgumentsDone, ArgumentsDone.size()};
    if (argCount > 0) {
        expanded = TakeArguments();
        if (expanded.size() < argCount) expanded.resize(argCount);
        // This call's marks start at Base and are found by index, not by pointer: nested
        // substitutions grow the same vector and may move it. Each one cuts it back to its own
        // Base when it ends.
        ArgumentsDone.resize(done.Base + argCount, 0);
    }
    // Tokens take the position of the macro's name, so messages and line numbers refer to the
    // place of use.
    auto stamp = [&name](Token t) {
        t.Position = name.Position;
        t.Line = name.Line;
        t.File = name.File;
        return t;
    };
    auto append = [&](const std::vector<Token>& tokens, std::uint8_t spaceFlag) {
        std::size_t first = out.size();
        for (const Token& t : tokens) out.push_back(stamp(t));
        if (out.size() > first) {
            // The first token is spaced as the parameter was in the body, not as the argument was
            // in the call; later tokens keep their own spacing.
            out[first].Flags = static_cast<std::uint8_t>((out[first].Flags & ~Token::SpaceBefore) | spaceFlag);
        }
        Count(tokens.size(), 0);
    };
    const std::span<const Token> body = m.Body;
    const bool function = m.FunctionLike();
    const std::size_t n = body.size();
    bool leftEmpty = false;  // the last operand appended was an empty argument
    for (std::size_t i = 0; i < n; ++i) {
        const Token& b = body[i];
        std::uint8_t space = b.Flags & Token::SpaceBefore;
        // A "##" at either end of the body has no operand on one side and is treated as a plain
        // token further down.
        if (IsOperator(b, "##") && i > 0 && i + 1 < n) {
            // The right operand: an argument as written, a stringized one, or a token.
            ++i;
            std::vector<Token> right;
            if (m.Param[i] >= 0) {
                right = args[static_cast<std::size_t>(m.Param[i])];
            } else if (function && IsOperator(body[i], "#") && i + 1 < n && m.Param[i + 1] >= 0) {
                ++i;
                right.push_back(Stringize(args[static_cast<std::size_t>(m.Param[i])], name));
            } else {
                right.push_back(body[i]);
            }
            // `leftEmpty` keeps its value here. In a##b##c with a and b empty it is still true
            // when c comes, so c is appended and not joined to whatever stood before a.
            if (right.empty()) continue;  // pasting nothing leaves the left operand
            // With an empty left operand, the last token in `out` belongs to something else. For
            // the body "x a##b" with a empty and b as 1, the result is "x 1", not "x1".
            if (leftEmpty || out.empty()) {
                append(right, space);
            } else {
                // Only the tokens that touch are joined: pasting x with the argument "y+1" gives
                // "xy", "+", "1".
                Paste(out, stamp(right[0]));
                std::vector<Token> rest(right.begin() + 1, right.end());
                append(rest, rest.empty() ? 0 : rest[0].Flags & Token::SpaceBefore);
            }
            leftEmpty = false;
            continue;
        }
        if (function && IsOperator(b, "#") && i + 1 < n && m.Param[i + 1] >= 0) {
            ++i;
            // The argument is spelled as it was written, before any macro in it is expanded. A "#"
            // that does not stand before a parameter is left to the plain case below.
            Token s = Stringize(args[static_cast<std::size_t>(m.Param[i])], name);
            s.Flags = space;
            out.push_back(s);
            Count(1, 0);
            leftEmpty = false;
            continue;
        }
        if (int p = m.Param[i]; p >= 0) {
            auto k = static_cast<std::size_t>(p);
            // The choice is made at each place in the body: a parameter next to "##" is taken as
            // written, while the same parameter elsewhere is taken expanded.
            bool beforePaste = i + 1 < n && IsOperator(body[i + 1], "##");
            if (beforePaste) {
                append(args[k], space);
                leftEmpty = args[k].empty();
            } else {
                // A parameter used several times is expanded once. ExpandList consumes its input,
                // so it works on a copy; the argument as written may still be needed for "#" or
                // "##".
                if (!ArgumentsDone[done.Base + k]) {
                    expanded[k].clear();
                    std::vector<Token> copy = TakeTokens();
                    copy.assign(args[k].begin(), args[k].end());
                    ExpandList(std::move(copy), expanded[k]);
                    ArgumentsDone[done.Base + k] = 1;
                }
                append(expanded[k], space);
                leftEmpty = expanded[k].empty();
            }
            continue;
        }
        out.push_back(stamp(b));
        Count(1, 0);
        leftEmpty = false;
    }
    if (argCount > 0) GiveArguments(expanded);
}

// The spelling of `tokens` as one string literal: blanks between tokens as one blank,
// quotes and backslashes of literals escaped.
Token Preprocessor::Stringize(const std::vector<Token>& tokens, const Token& at) {
    std::string s = "\"";
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        // A blank before the first token is dropped, so F( a  b ) gives "a b".
        if (i > 0 && (t.Flags & Token::SpaceBefore)) s += ' ';
        std::string spelling;
        if (t.Kind == TokenKind::CharacterConstant) {
            spelling = '\'';
            spelling += Inner(t.Text);
            spelling += '\'';
        } else if (t.Kind == TokenKind::Equate) {
            // An equate is spelled as its macro's replacement, not by its own name: "%MAX" with
            // the body "10*2" contributes 10*2. Removing the type mark from the text gives the
            // name to look up.
            const Macro* origin = Equates[static_cast<std::size_t>(Macros.Find(t.Text.substr(1))->Equate)].Origin;
            for (std::size_t k = 0; k < origin->Body.size(); ++k) {
                if (k > 0 && (origin->Body[k].Flags & Token::SpaceBefore)) spelling += ' ';
                spelling += origin->Body[k].Text;
            }
        } else {
            spelling = t.Text;
        }
        if (t.Kind == TokenKind::StringLiteral || t.Kind == TokenKind::CharacterConstant) {
            // Only literals need escapes: the argument "a\n", quotes included, becomes "\"a\\n\"".
            for (char c : spelling) {
                if (c == '"' || c == '\\') s += '\\';
                s += c;
            }
        } else {
            s += spelling;
        }
    }
    s += '"';
    Count(0, s.size());
    Token r = at;
    r.Text = Macros.Store(s);
    r.Kind = TokenKind::StringLiteral;
    r.Punct = Punctuator::None;
    r.Flags = 0;
    return r;
}

void Preprocessor::Paste(std::vector<Token>& out, const Token& right) {
    // A copy, because appending to `out` below may move its storage.
    const Token left = out.back();
    std::string text(left.Text);
    text += right.Text;
    // The new token is a view of its text, so the joined text is stored before it is read.
    std::string_view stored = Macros.Store(text);
    Count(0, stored.size());
    std::vector<Token> pieces;
    Tokenize(stored, pieces, WhereOf(left));
    // The joined text is read anew to find its kind: x and 1 give the single word x1. When it
    // splits into several tokens or gives none, the left operand stays in `out` and the right one
    // follows it.
    if (pieces.size() != 1) {
        // Not one token: both stay as they are.
        out.push_back(right);
        return;
    }
    Token p = pieces[0];
    p.Position = left.Position;
    p.Line = left.Line;
    p.File = left.File;
    // Just the blank is taken over. A NoExpand mark on the left operand is dropped, since the
    // pasted token is a new name and may be a macro when the result is read again.
    p.Flags = left.Flags & Token::SpaceBefore;
    out.back() = p;
}

}  // namespace c2bas
