// The text of a directive record as the stage reads it.
#pragma once

#include <string>
#include <string_view>

#include "preprocessor/Prepass.h"

namespace c2bas {

// Views into the records it was read from: no copy is made of a directive's text.
struct DirectiveText {
    std::string_view Logical;  // as the pre-pass gives it: lines joined, comments out
    std::string_view Note;     // the text of the comments on it
    std::size_t NameBegin = 0;
    std::size_t NameEnd = 0;

    // The directive's name ("define") and what follows it.
    std::string_view Name() const { return Logical.substr(NameBegin, NameEnd - NameBegin); }
    std::string_view Rest() const { return Logical.substr(NameEnd); }
};

// The text of directive record i and where its name stands in it.
DirectiveText ReadDirective(const CommentRecords& records, std::size_t i);

// The name of the directive whose first line is `line` ("#  ifdef X" gives "ifdef").
std::string_view DirectiveName(std::string_view line);

// A line as a comment line shows it: control characters as blanks, trimmed.
std::string TidyLine(std::string_view line);

// The name NAME when the whole file is one #ifndef NAME ... #endif (or #if !defined NAME)
// with nothing outside it but comments; otherwise empty.
std::string IncludeGuard(const CleanSource& clean);

}  // namespace c2bas
