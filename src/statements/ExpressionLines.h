// The BASIC lines of an expression that is a whole statement, finished from the marks the
// expression layer put on its pieces: comma operands, chained and compound assignments
// and increments become statements of their own.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "output/OutputWriter.h"

namespace c2bas {

// What the expression is: a statement (also the init or step of a for loop), or the value
// of a return, which only gives up its increments.
enum class ExpressionUse { Statement, ReturnValue };

// Builds the lines of one expression at a time; its storage is reused from one to the
// next. The lines are views of the pieces given and of fixed words, valid until the next
// Build or until the pieces change.
//
// The lines, in the order they are written:
//   - a statement is split at its comma operators, and each operand is a statement;
//   - an increment that is the whole statement becomes INCR or DECR and its operand;
//   - an increment elsewhere, which C always evaluates, whose operand has no side effects
//     and names nothing that the rest of the statement names, becomes an INCR or DECR
//     line before the statement (prefix) or after it (postfix); a statement left without
//     any effect by that is not written;
//   - a chain a = b = c whose inner targets have no side effects is one assignment a
//     line, from the right;
//   - a compound assignment whose target has no side effects is written out,
//     x = x op value, the value in parentheses unless it is a single operand.
// Anything else keeps its pieces as they are. There is always at least one line.
class ExpressionLines {
public:
    void Build(std::span<const Piece> pieces, ExpressionUse use);
    std::size_t Count() const { return Ends.size(); }
    std::span<const Piece> Line(std::size_t i) const;
    // The line that holds the value of a return.
    std::size_t Main() const { return MainLine; }

    // A run of pieces [Begin, End) of a line.
    struct Range {
        std::size_t Begin = 0;
        std::size_t End = 0;
        bool Empty() const { return Begin >= End; }
    };

private:
    using Pieces = std::span<const Piece>;

    std::vector<Piece> Text;         // the lines one after another
    std::vector<std::size_t> Ends;   // where each line ends in Text
    std::size_t MainLine = 0;
    // Scratch of one statement.
    std::vector<Piece> Rest;         // the statement without its increments taken out
    std::vector<Piece> After;        // the lines of postfix increments
    std::vector<std::size_t> AfterEnds;
    std::vector<std::size_t> Kept;   // pieces kept before each position
    std::vector<std::size_t> Operators;
    std::vector<Range> Targets;
    std::vector<std::size_t> Impure;
    std::unordered_map<std::string_view, int> NameCounts;
    std::vector<std::size_t> Closes;
    std::vector<std::size_t> Opens;

    void Statement(Pieces line, ExpressionUse use);
    void AssignmentLines(Pieces line);
    void AssignmentLine(Pieces line, Range target, std::size_t op, Range value);
    void IncrementLine(Pieces line, std::size_t k, std::vector<Piece>& out);
    Range WithoutParentheses(Pieces line, Range r);
    bool NamedOnlyIn(Pieces line, Range r);
    void EndLine() { Ends.push_back(Text.size()); }
};

}  // namespace c2bas
