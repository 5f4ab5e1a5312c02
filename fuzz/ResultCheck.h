// Checks on a translation result, shared by the fuzz target and the stress test.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "driver/Translate.h"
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

// What is wrong with a result of sources of `sourceBytes` (the file and the headers it may
// include; empty when nothing is): the
// text added stays within the budget and the output within its bound for the text
// translated, the status is 0 or 1, every line of the output ends in CR LF (a lone CR
// only after the "_" of a continuation break), no other control character stands in the
// output or on the console but a TAB in a comment, the console shows exactly the lines
// of the output, the diagnostics are warnings and notes and, for a stopped translation,
// one last line that says where.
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
    for (const std::string& line : ConsoleLines(d)) {
        std::string_view rest(line);
        if (rest.substr(0, 7) != "c2bas: ") return "malformed diagnostic: " + Shown(line);
        rest.remove_prefix(7);
        std::size_t colon = rest.find(": ");
        std::size_t lineColon = colon == std::string_view::npos ? colon : rest.rfind(':', colon - 1);
        if (lineColon == std::string_view::npos || lineColon == 0 || lineColon + 1 >= colon ||
            rest.substr(lineColon + 1, colon - lineColon - 1).find_first_not_of("0123456789") != std::string_view::npos) {
            return "diagnostic without FILE:LINE: " + Shown(line);
        }
        std::string_view message = rest.substr(colon + 2);
        lastIsStop = message.rfind("translation stopped", 0) == 0;
        if (lastIsStop) {
            ++stops;
        } else if (message.rfind("warning: ", 0) != 0 && message.rfind("note: ", 0) != 0) {
            return "diagnostic that is neither a warning, a note nor a stop: " + Shown(line);
        }
    }
    if (r.Status == 0 && stops != 0) return "a stop message after a complete translation";
    if (r.Status == 1 && (stops != 1 || !lastIsStop)) return "a stopped translation without one last stop message: " + Shown(d);
    return {};
}

}  // namespace c2bas::check
