/*
 * Reads preprocessor directives from the pre-pass records and recognizes a file wrapped in one
 * include guard. Both name readers skip blanks, one optional "#" and more blanks, then take name
 * characters; one works on a first line, the other on a record's joined text, where it keeps
 * offsets. The guard check walks the records in order and turns to the file's text for what stands
 * before the first directive and after the closing one. The views handed out point into the
 * caller's text or records, which must outlive them.
 */
#include "preprocessor/DirectiveText.h"

#include "text/Text.h"


namespace c2bas {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsNameChar(char c) {
    return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string TidyLine(std::string_view line) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || IsControlCharacter(c); };
    // Trimmed first, so that only what stays is copied.
    std::size_t b = 0, e = line.size();
    while (b < e && blank(line[b])) ++b;
    while (e > b && blank(line[e - 1])) --e;
    std::string s(line.substr(b, e - b));
    for (char& c : s) {
        if (IsControlCharacter(c)) c = ' ';
    }
    return s;
}

std::string_view DirectiveName(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    // The "#" is optional, so "ifdef X" gives "ifdef" just as "# ifdef X" does.
    if (i < line.size() && line[i] == '#') ++i;
    while (i < line.size() && IsBlank(line[i])) ++i;
    std::size_t b = i;
    while (i < line.size() && IsNameChar(line[i])) ++i;
    return line.substr(b, i - b);
}

DirectiveText ReadDirective(const CommentRecords& records, std::size_t i) {
    DirectiveText d;
    d.Logical = records.TextOf(i);
    d.Note = records.NoteOf(i);
    const std::string_view out = d.Logical;
    std::size_t p = 0;
    while (p < out.size() && IsBlank(out[p])) ++p;
    if (p < out.size() && out[p] == '#') ++p;
    while (p < out.size() && IsBlank(out[p])) ++p;
    // Without a name both offsets are equal: Name() is empty and Rest() starts at the first
    // character that is no name character.
    d.NameBegin = p;
    while (p < out.size() && IsNameChar(out[p])) ++p;
    d.NameEnd = p;
    return d;
}

std::string IncludeGuard(const CleanSource& clean) {
    auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to && i < clean.Text.size(); ++i) {
            char c = clean.Text[i];
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
        }
        return true;
    };
    std::string guard;
    int depth = 0;
    bool closed = false;
    std::size_t last = 0;
    const CommentRecords& records = clean.Comments;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!records.DirectiveAt(i)) continue;
        if (closed) return {};  // a directive after the closing #endif
        std::string_view name = DirectiveName(records.FirstLineOf(i));
        if (guard.empty()) {
            if (!blank(0, records.PositionOf(i))) return {};
            DirectiveText d = ReadDirective(records, i);
            std::string_view rest = d.Rest();
            std::size_t b = rest.find_first_not_of(" \t");
            if (b == std::string_view::npos) return {};
            rest = rest.substr(b);
            if (name == "if") {
                // #if !defined NAME, #if !defined(NAME)
                if (rest.substr(0, 1) != "!") return {};
                rest = rest.substr(1);
                rest = rest.substr(std::min(rest.find_first_not_of(" \t"), rest.size()));
                if (rest.substr(0, 7) != "defined") return {};
                rest = rest.substr(7);
                std::string s;
                for (char c : rest) {
                    // Dropping blanks and parentheses makes "(A_H)" into "A_H". A longer condition
                    // such as "(A_H) && B" becomes "A_H&&B" and fails the name check below.
                    if (!IsBlank(c) && c != '(' && c != ')') s += c;
                }
                rest = s;
                if (s.empty()) return {};
                for (char c : s) {
                    if (!IsNameChar(c)) return {};
                }
                guard = s;
            } else if (name == "ifndef") {
                std::size_t e = 0;
                while (e < rest.size() && IsNameChar(rest[e])) ++e;
                if (e == 0 || rest.find_first_not_of(" \t", e) != std::string_view::npos) return {};
                guard = std::string(rest.substr(0, e));
            } else {
                return {};
            }
            depth = 1;
            continue;
        }
        if (name == "if" || name == "ifdef" || name == "ifndef") {
            ++depth;
        } else if (name == "endif") {
            if (--depth == 0) {
                closed = true;
                last = records.PositionOf(i);
            }
        } else if (depth == 1 && (name == "else" || name == "elif")) {
            // An alternative branch of the guard itself holds text for the case that NAME is
            // already defined, so the file is not just its guarded part. At depth 2 or more it
            // belongs to a nested conditional and does no harm.
            return {};
        }
    }
    if (!closed) return {};
    // The check starts at the end of the #endif line; when no newline follows, nothing can come
    // after it.
    std::size_t lineEnd = clean.Text.find('\n', last);
    if (lineEnd != std::string::npos && !blank(lineEnd, clean.Text.size())) return {};
    return guard;
}

}  // namespace c2bas
