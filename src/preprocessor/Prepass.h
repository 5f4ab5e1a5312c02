// The pre-pass, the step between reading the source and the lexer: the source becomes
// the cleaned text the lexer reads, and its comments and preprocessor lines are kept
// aside to be written where they stood.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace c2bas {

// A comment or a preprocessor line taken out of the source, kept to be written as BASIC
// comment lines where it stood.
struct SourceComment {
    std::uint32_t Position = 0;      // offset in the cleaned text where it stood
    std::vector<std::string> Lines;  // its text, one entry per source line, trimmed
    bool Trailing = false;           // it began after code on the same line
    // It ends a line of code: it began after code, is the only comment after code on its
    // line, is one line long and nothing but blanks follow it. Line is then its line.
    bool EndsLine = false;
    // A preprocessor line (with the comments on it): its line number, its text with the
    // lines joined where one ends in a backslash and each comment as one blank, and the
    // text of those comments on one line.
    bool Directive = false;
    std::uint32_t Line = 0;
    std::string Text;
    std::string Note;
    // Made by the preprocessing stage: an equate line (Lines[0] as it stands) for the top
    // part of the output.
    bool Equate = false;
};

// Where the preprocessing stage hands the records of the main file (and the lines it
// makes), in source order, as it reads ahead.
class CommentQueue {
public:
    virtual ~CommentQueue() = default;
    virtual void Append(SourceComment comment) = 0;
};

struct CleanSource {
    std::string Text;  // every line ended by CR LF
    std::vector<SourceComment> Comments;
    int LineCount = 0;
};

// Splits the source into lines at CR LF, LF or CR (a ^Z ends the data), removes the
// leading blanks of every line, blanks #pragma lines and takes out comments and
// preprocessor lines (replaced by blanks, line ends kept).
CleanSource Prepass(std::string_view source);

}  // namespace c2bas
