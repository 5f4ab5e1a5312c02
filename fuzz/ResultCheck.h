// Checks on a translation result, shared by the fuzz target and the stress test.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "driver/Translate.h"
#include "preprocessor/Prepass.h"
#include "text/ExpansionBudget.h"

namespace c2bas::check {

// The start of an input as it can be shown in a message.
inline std::string Shown(std::string_view s) {
    std::string r;
    for (unsigned char c : s.substr(0, 160)) {
        if (c == '\\') {
            r += "\\\\";
        } else if (c >= 32 && c < 127) {
            r += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            r += hex;
        }
    }
    if (s.size() > 160) r += "... (" + std::to_string(s.size()) + " bytes)";
    return r;
}

inline std::vector<std::string> OutputLines(std::string_view out) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] != '\r') continue;
        lines.emplace_back(out.substr(start, i - start));
        if (i + 1 < out.size() && out[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return lines;
}

inline std::vector<std::string> ConsoleLines(std::string_view console) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < console.size(); ++i) {
        if (console[i] != '\n') continue;
        lines.emplace_back(console.substr(start, i - start));
        start = i + 1;
    }
    return lines;
}

// A control character that is not the line end `lineEnd`: the bytes below 32 and 127.
// TAB may stand in a comment, after a "'" on its line; `lineEnd` ends the lines, and
// `breakCr` is also allowed as a continuation break, after a "_".
inline std::string StrayControl(std::string_view text, std::string_view what, char lineEnd, bool breakCr) {
    bool comment = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c == static_cast<unsigned char>(lineEnd)) {
            comment = false;
            continue;
        }
        if (c == '\'') comment = true;
        if (c >= 32 && c != 127) continue;
        if (c == '\t' && comment) continue;
        if (c == '\r' && (breakCr || (i + 1 < text.size() && text[i + 1] == lineEnd))) continue;
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", c);
        return std::string("control character ") + hex + " in the " + std::string(what) + " at " + std::to_string(i) +
               ": " + Shown(text.substr(i >= 40 ? i - 40 : 0, 80));
    }
    return {};
}

// The most output a translated text of `bytes` (the source and what its expansions and
// repetitions added) may give.
constexpr std::size_t OutputPerTranslatedByte = 16;
inline std::size_t OutputBound(std::size_t bytes) { return OutputPerTranslatedByte * bytes + 256; }

// What a diagnostic "c2bas: FILE:LINE: MESSAGE" says, or false when the line has no
// such form (the summary line names the file only). The message may quote a token or a
// name that itself holds any words, so a line is read by what follows its FILE:LINE.
inline bool MessageOf(std::string_view line, std::string_view& message) {
    if (line.substr(0, 7) != "c2bas: ") return false;
    std::string_view rest = line.substr(7);
    std::size_t colon = rest.find(": ");
    std::size_t lineColon = colon == std::string_view::npos ? colon : rest.rfind(':', colon - 1);
    if (lineColon == std::string_view::npos || lineColon == 0 || lineColon + 1 >= colon ||
        rest.substr(lineColon + 1, colon - lineColon - 1).find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    message = rest.substr(colon + 2);
    return true;
}

// What is wrong with a result of sources of `sourceBytes` (the file and the headers it may
// include; empty when nothing is): the
// text added stays within the budget and the output within its bound for the text
// translated, the status is 0 or 1, every line of the output ends in CR LF (a lone CR
// only after the "_" of a continuation break), no other control character stands in the
// output or on the console but a TAB in a comment, the console shows exactly the lines
// of the output, the diagnostics are warnings and notes and, for a stopped translation,
// one last line that says where; keeping going, constructs not translated among them
// and a last summary line (see KeptGoingProblem).
inline std::string Problem(const TranslationResult& r, std::size_t sourceBytes) {
    if (r.Status != 0 && r.Status != 1) return "status " + std::to_string(r.Status);
    const std::string& out = r.Output;
    if (r.AddedBytes > ExpansionBudget::LimitFor(sourceBytes)) {
        return std::to_string(r.AddedBytes) + " bytes added to a source of " + std::to_string(sourceBytes);
    }
    std::size_t translated = sourceBytes + r.AddedBytes;
    if (out.size() > OutputBound(translated)) {
        return "an output of " + std::to_string(out.size()) + " bytes from " + std::to_string(sourceBytes) +
               " bytes of source and " + std::to_string(r.AddedBytes) + " added";
    }
    if (std::string control = StrayControl(out, "output", '\n', true); !control.empty()) return control;
    if (std::string control = StrayControl(r.Console, "console", '\n', false); !control.empty()) return control;
    if (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0) return "output does not end with CR LF";
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\0') return "NUL byte in the output at " + std::to_string(i);
        if (out[i] == '\n' && (i == 0 || out[i - 1] != '\r')) {
            return "LF without CR in the output at " + std::to_string(i) + ": " +
                   Shown(std::string_view(out).substr(i >= 40 ? i - 40 : 0, 80));
        }
        bool loneCr = out[i] == '\r' && (i + 1 == out.size() || out[i + 1] != '\n');
        if (loneCr && (i == 0 || out[i - 1] != '_')) return "lone CR that is no continuation break";
    }
    if (r.Console.find('\r') != std::string::npos) return "CR on the console";
    if (!r.Console.empty() && r.Console.back() != '\n') return "console does not end with a line end";
    // The file holds the echoed lines (in file order rather than translation order) and
    // the empty line between the two parts.
    std::vector<std::string> fileLines = OutputLines(out);
    std::vector<std::string> shownLines = ConsoleLines(r.Console);
    shownLines.emplace_back();
    std::sort(fileLines.begin(), fileLines.end());
    std::sort(shownLines.begin(), shownLines.end());
    if (fileLines != shownLines) return "the lines of the output are not the lines shown on the console";
    // Diagnostics: warnings and notes, and after them one line that says where a stopped
    // translation stopped; each "c2bas: FILE:LINE: ..." ended by a line end.
    const std::string& d = r.Diagnostics;
    if (!d.empty() && d.back() != '\n') return "diagnostics do not end with a line end: " + Shown(d);
    for (char c : d) {
        if ((static_cast<unsigned char>(c) < 32 && c != '\n') || c == 127) return "control character in the diagnostics: " + Shown(d);
    }
    int stops = 0;
    bool lastIsStop = false;
    std::vector<std::string> lines = ConsoleLines(d);
    // The summary of the constructs not translated names the file only.
    if (r.Untranslated > 0 && !lines.empty()) lines.pop_back();
    for (const std::string& line : lines) {
        if (line.rfind("c2bas: ", 0) != 0) return "malformed diagnostic: " + Shown(line);
        std::string_view message;
        if (!MessageOf(line, message)) return "diagnostic without FILE:LINE: " + Shown(line);
        lastIsStop = message.rfind("translation stopped", 0) == 0;
        if (lastIsStop) {
            ++stops;
        } else if (message.rfind("warning: ", 0) != 0 && message.rfind("note: ", 0) != 0 &&
                   message.rfind("not translated: ", 0) != 0) {
            return "diagnostic that is neither a warning, a note, a construct not translated nor a stop: " + Shown(line);
        }
    }
    if (r.Status == 0 && stops != 0) return "a stop message after a complete translation";
    if (r.Status == 1 && r.Untranslated == 0 && (stops != 1 || !lastIsStop)) {
        return "a stopped translation without one last stop message: " + Shown(d);
    }
    return {};
}

// The first fault of the block structure of a BASIC text, as tests/scripts/balance.awk
// finds it ("LINE: what: the line"), or empty when it is balanced: SUB/FUNCTION ... END
// SUB/END FUNCTION, IF ... THEN ... END IF (an ELSE at its IF's indentation), WHILE ...
// WEND, DO ... LOOP, SELECT CASE ... END SELECT and TYPE ... END TYPE, nested, each
// closing line at the indentation of its opening line. Comment and assembler lines are
// not looked at, nor a comment that ends a line.
inline std::string BalanceFault(std::string_view text) {
    // The line without the comment that may end it after two blanks (not inside a literal).
    auto code = [](std::string_view s) {
        bool quoted = false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '"') {
                quoted = !quoted;
            } else if (!quoted && s[i] == '\'' && i >= 2 && s.substr(i - 2, 2) == "  ") {
                return s.substr(0, i - 2);
            }
        }
        return s;
    };
    struct Open {
        std::string Kind;
        std::size_t Indent;
        std::size_t Line;
    };
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    std::vector<Open> open;
    auto fault = [&](std::size_t n, const std::string& what) {
        return std::to_string(n) + ": " + what + ": " + lines[n - 1];
    };
    auto startsWith = [](std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; };
    // A word followed by a blank or nothing.
    auto opensWith = [&](std::string_view s, std::string_view word) {
        return startsWith(s, word) && (s.size() == word.size() || s[word.size()] == ' ');
    };
    for (std::size_t n = 1; n <= lines.size(); ++n) {
        std::string_view line = code(lines[n - 1]);
        std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) continue;
        std::string_view t = line.substr(indent);
        // A label in front of the line.
        auto word = [](char c) { return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
        if (!t.empty() && word(t[0]) && !(t[0] >= '0' && t[0] <= '9')) {
            std::size_t k = 1;
            while (k < t.size() && word(t[k])) ++k;
            if (t.substr(k, 2) == " :" && (k + 2 == t.size() || t[k + 2] == ' ')) t.remove_prefix(std::min(t.size(), k + 3));
        }
        if (t.empty() || t[0] == '\'' || t[0] == '!') continue;
        auto close = [&](const std::string& kind) -> std::string {
            if (open.empty()) return fault(n, kind + " closes nothing");
            if (open.back().Kind != kind) return fault(n, "closes " + open.back().Kind + " of line " + std::to_string(open.back().Line) + " as " + kind);
            if (open.back().Indent != indent) return fault(n, "not at the indentation of its " + kind + " (line " + std::to_string(open.back().Line) + ")");
            open.pop_back();
            return {};
        };
        std::string problem;
        if ((startsWith(t, "SUB ") || startsWith(t, "FUNCTION ")) && !startsWith(t, "FUNCTION =")) {
            if (!open.empty() && (open.back().Kind == "SUB" || open.back().Kind == "FUNCTION")) {
                return fault(open.back().Line, open.back().Kind + " header without END " + open.back().Kind +
                                                   " before the header of line " + std::to_string(n));
            }
            if (!open.empty()) return fault(n, "procedure inside " + open.back().Kind + " of line " + std::to_string(open.back().Line));
            open.push_back({startsWith(t, "SUB") ? "SUB" : "FUNCTION", indent, n});
        } else if (t == "END SUB") {
            problem = close("SUB");
        } else if (t == "END FUNCTION") {
            problem = close("FUNCTION");
        } else if (startsWith(t, "IF ") && t.size() >= 5 && t.substr(t.size() - 5) == " THEN") {
            open.push_back({"IF", indent, n});
        } else if (t == "ELSE") {
            if (!open.empty() && open.back().Kind == "IF" && open.back().Indent != indent) {
                return fault(n, "ELSE not at the indentation of its IF (line " + std::to_string(open.back().Line) + ")");
            }
        } else if (t == "END IF") {
            problem = close("IF");
        } else if (opensWith(t, "WHILE")) {
            open.push_back({"WHILE", indent, n});
        } else if (t == "WEND") {
            problem = close("WHILE");
        } else if (opensWith(t, "DO")) {
            open.push_back({"DO", indent, n});
        } else if (opensWith(t, "LOOP")) {
            problem = close("DO");
        } else if (opensWith(t, "SELECT CASE")) {
            open.push_back({"SELECT CASE", indent, n});
        } else if (t == "END SELECT") {
            problem = close("SELECT CASE");
        } else if (startsWith(t, "TYPE ")) {
            open.push_back({"TYPE", indent, n});
        } else if (t == "END TYPE") {
            problem = close("TYPE");
        }
        if (!problem.empty()) return problem;
    }
    if (!open.empty()) return fault(open.back().Line, open.back().Kind + " is never closed");
    return {};
}

// A line of the cleaned source as it is written for a construct not translated: trimmed,
// control characters as blanks, and trimmed again at its end.
inline std::string UntranslatedText(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
        line.remove_suffix(1);
    }
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    std::string s;
    for (char c : line) s += (static_cast<unsigned char>(c) < 32 && c != '\t') || c == 127 ? ' ' : c;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// What is wrong with a result of a translation that keeps going (-k) of `source`, besides
// what Problem finds: the output is balanced; the messages name each construct not
// translated and end with the summary line when there are any, and the status says
// whether there are; and the comment lines written for them are exactly the source lines
// (with code) of the spans they cover, so that every token of the source was either
// translated or lies in a span written as not translated.
inline std::string KeptGoingProblem(const TranslationResult& r, std::string_view source) {
    std::string balance = BalanceFault(r.Output);
    if (!balance.empty()) return "unbalanced output: " + balance;
    std::size_t named = 0;
    bool stopped = false;
    std::vector<std::string> messages = ConsoleLines(r.Diagnostics);
    for (const std::string& line : messages) {
        std::string_view message;
        if (!MessageOf(line, message)) continue;
        if (message.rfind("not translated: ", 0) == 0) ++named;
        if (message.rfind("translation stopped", 0) == 0) stopped = true;
    }
    if (stopped) return "a stop message while keeping going: " + Shown(r.Diagnostics);
    if (named != r.Untranslated) return "the messages name " + std::to_string(named) + " constructs, the result " + std::to_string(r.Untranslated) + ": " + Shown(r.Diagnostics);
    if ((r.Status == 1) != (r.Untranslated > 0)) return "status " + std::to_string(r.Status) + " with " + std::to_string(r.Untranslated) + " constructs not translated";
    if (r.Untranslated > 0) {
        const std::string& last = messages.back();
        std::string count = std::to_string(r.Untranslated) + (r.Untranslated == 1 ? " construct" : " constructs") + " not translated";
        if (last.size() < count.size() || last.compare(last.size() - count.size(), count.size(), count) != 0) {
            return "no summary line at the end of the messages: " + Shown(r.Diagnostics);
        }
    }
    // The lines written and the lines of the spans, both as sets of texts.
    constexpr std::string_view Marker = "' C2BAS: not translated: ";
    std::vector<std::string> written;
    for (const std::string& line : OutputLines(r.Output)) {
        std::size_t at = line.find(Marker);
        if (at != std::string::npos && line.find_first_not_of(' ') == at) written.push_back(line.substr(at + Marker.size()));
    }
    CleanSource clean = Prepass(source);
    std::vector<std::string_view> sourceLines;
    for (std::size_t start = 0; start < clean.Text.size();) {
        std::size_t end = clean.Text.find('\n', start);
        if (end == std::string::npos) end = clean.Text.size();
        sourceLines.push_back(std::string_view(clean.Text).substr(start, end - start));
        start = end + 1;
    }
    // The line numbers first, each once: many constructs on one long line (100 000 "}")
    // would otherwise copy that line once per construct.
    std::vector<std::uint32_t> numbers;
    for (auto [first, last] : r.UntranslatedLines) {
        for (std::uint32_t n = first; n <= last && n <= sourceLines.size(); ++n) numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::vector<std::string> expected;
    for (std::uint32_t n : numbers) {
        std::string text = UntranslatedText(sourceLines[n - 1]);
        if (!text.empty()) expected.push_back(std::move(text));
    }
    std::sort(written.begin(), written.end());
    written.erase(std::unique(written.begin(), written.end()), written.end());
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    if (written != expected) {
        std::vector<std::string> missing;
        std::set_difference(expected.begin(), expected.end(), written.begin(), written.end(), std::back_inserter(missing));
        std::vector<std::string> extra;
        std::set_difference(written.begin(), written.end(), expected.begin(), expected.end(), std::back_inserter(extra));
        return "the lines written as not translated are not those of the spans: " +
               (missing.empty() ? std::string() : "missing " + Shown(missing[0]) + " ") +
               (extra.empty() ? std::string() : "extra " + Shown(extra[0]));
    }
    return {};
}

}  // namespace c2bas::check
