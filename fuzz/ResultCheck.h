// Checks on a translation result, shared by the fuzz target and the stress test.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "driver/Translate.h"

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

// What is wrong with a result (empty when nothing is): the status is 0 or 1, every line
// of the output ends in CR LF (a lone CR only after the "_" of a continuation break),
// the console shows exactly the lines of the output, and a stopped translation says
// where in one line.
inline std::string Problem(const TranslationResult& r, std::string_view displayName) {
    if (r.Status != 0 && r.Status != 1) return "status " + std::to_string(r.Status);
    const std::string& out = r.Output;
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
    if (r.Status == 0 && !r.Diagnostics.empty()) return "diagnostics after a complete translation";
    if (r.Status == 1) {
        const std::string& d = r.Diagnostics;
        if (d.rfind("c2bas: " + std::string(displayName) + ":", 0) != 0 || d.back() != '\n' || std::count(d.begin(), d.end(), '\n') != 1) {
            return "malformed diagnostic: " + Shown(d);
        }
    }
    return {};
}

}  // namespace c2bas::check
