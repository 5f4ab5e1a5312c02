#include "statements/ExpressionLines.h"

#include <cctype>
#include <string_view>

namespace c2bas {

namespace {

using Pieces = std::span<const Piece>;
using Range = ExpressionLines::Range;

bool AnyMark(Pieces line, std::size_t begin, std::size_t end, PieceMark mark) {
    for (std::size_t i = begin; i < end; ++i) {
        if (Has(line[i].Mark, mark)) return true;
    }
    return false;
}

// A target that is read and written again: no side effects, no operator at its top (an
// object, not a value computed from others).
bool IsPlainTarget(Pieces line, std::size_t begin, std::size_t end) {
    return begin < end && !AnyMark(line, begin, end, PieceMark::SideEffect) &&
           !AnyMark(line, begin, end, PieceMark::Operator) && !AnyMark(line, begin, end, PieceMark::Comma);
}

// The variable a piece names: a name that is not a member name (after "."), also inside
// the VARPTR32( text of an address; empty for any other piece.
std::string_view VariableName(Pieces line, std::size_t i) {
    const Piece& p = line[i];
    if (p.Kind != PieceKind::Name) return {};
    if (i > 0 && line[i - 1].Kind == PieceKind::MemberDot) return {};
    std::string_view t = p.Text;
    constexpr std::string_view address = "VARPTR32(";
    if (t.substr(0, address.size()) == address) {
        t.remove_prefix(address.size());
        while (!t.empty() && t.front() == '@') t.remove_prefix(1);
        std::size_t end = 0;
        while (end < t.size() && (t[end] == '_' || std::isalnum(static_cast<unsigned char>(t[end])))) ++end;
        t = t.substr(0, end);
    }
    return t;
}

bool IsIncrement(const Piece& p) { return Has(p.Mark, PieceMark::Increment); }
bool IsPrefix(const Piece& p) { return Has(p.Mark, PieceMark::Prefix); }

// The operand of the increment at k; empty when its marks do not fit the line.
Range OperandOf(Pieces line, std::size_t k) {
    std::size_t span = line[k].Span > 0 ? static_cast<std::size_t>(line[k].Span) : 0;
    if (IsPrefix(line[k])) {
        if (k + 1 + span > line.size()) return {};
        return {k + 1, k + 1 + span};
    }
    if (span > k) return {};
    return {k - span, k};
}

// The position of the increment that makes up the whole line, or the line's size.
std::size_t WholeIncrement(Pieces line) {
    std::size_t n = line.size();
    if (n < 2) return n;
    if (IsIncrement(line[0]) && IsPrefix(line[0])) {
        Range r = OperandOf(line, 0);
        if (r.Begin == 1 && r.End == n) return 0;
    }
    if (IsIncrement(line[n - 1]) && !IsPrefix(line[n - 1])) {
        Range r = OperandOf(line, n - 1);
        if (r.Begin == 0 && r.End == n - 1) return n - 1;
    }
    return n;
}

Piece Word(std::string_view text) { return Piece{text, PieceKind::Other}; }

void AppendRange(std::vector<Piece>& out, Pieces line, std::size_t begin, std::size_t end) {
    out.insert(out.end(), line.begin() + static_cast<std::ptrdiff_t>(begin),
               line.begin() + static_cast<std::ptrdiff_t>(end));
}

// The BASIC operator of a compound assignment; empty for "=" and any other text.
std::string_view CompoundOperator(std::string_view op) {
    static constexpr std::string_view table[][2] = {
        {"*=", "*"},   {"/=", "/"},   {"%=", "MOD"}, {"+=", "+"},   {"-=", "-"},
        {"&=", "AND"}, {"^=", "XOR"}, {"|=", "OR"},  {"<<=", "<<"}, {">>=", ">>"},
    };
    for (const auto& entry : table) {
        if (entry[0] == op) return entry[1];
    }
    return {};
}

}  // namespace

std::span<const Piece> ExpressionLines::Line(std::size_t i) const {
    std::size_t begin = i == 0 ? 0 : Ends[i - 1];
    return std::span<const Piece>(Text.data() + begin, Ends[i] - begin);
}

void ExpressionLines::Build(Pieces pieces, ExpressionUse use) {
    Text.clear();
    Ends.clear();
    MainLine = 0;
    if (pieces.empty()) {
        EndLine();
        return;
    }
    // The comma operands of a statement are statements, when none of them is empty.
    auto endsOperand = [&](std::size_t i) { return i == pieces.size() || Has(pieces[i].Mark, PieceMark::Comma); };
    bool commas = false;
    bool emptyOperand = false;
    for (std::size_t i = 0, begin = 0; i <= pieces.size(); ++i) {
        if (!endsOperand(i)) continue;
        commas = commas || i < pieces.size();
        emptyOperand = emptyOperand || i == begin;
        begin = i + 1;
    }
    if (use != ExpressionUse::Statement || !commas || emptyOperand) {
        Statement(pieces, use);
        return;
    }
    for (std::size_t i = 0, begin = 0; i <= pieces.size(); ++i) {
        if (!endsOperand(i)) continue;
        Statement(pieces.subspan(begin, i - begin), use);
        begin = i + 1;
    }
}

// The pieces without the parentheses around the whole of them: (*p)++ gives INCR @p.
ExpressionLines::Range ExpressionLines::WithoutParentheses(Pieces line, Range r) {
    // Where each "(" of the range is closed, found in one pass.
    Closes.assign(r.End - r.Begin, r.End);
    Opens.clear();
    for (std::size_t i = r.Begin; i < r.End; ++i) {
        if (Has(line[i].Mark, PieceMark::GroupOpen)) Opens.push_back(i);
        if (Has(line[i].Mark, PieceMark::GroupClose) && !Opens.empty()) {
            Closes[Opens.back() - r.Begin] = i;
            Opens.pop_back();
        }
    }
    std::size_t begin = r.Begin;
    while (r.End - r.Begin >= 2 && Has(line[r.Begin].Mark, PieceMark::GroupOpen) &&
           Closes[r.Begin - begin] == r.End - 1) {
        ++r.Begin;
        --r.End;
    }
    return r;
}

// True when every variable that the range names is named nowhere else in the line whose
// names NameCounts counts.
bool ExpressionLines::NamedOnlyIn(Pieces line, Range r) {
    for (std::size_t i = r.Begin; i < r.End; ++i) {
        std::string_view name = VariableName(line, i);
        if (!name.empty()) --NameCounts[name];
    }
    bool only = true;
    for (std::size_t i = r.Begin; i < r.End; ++i) {
        std::string_view name = VariableName(line, i);
        if (!name.empty() && NameCounts[name] != 0) only = false;
    }
    for (std::size_t i = r.Begin; i < r.End; ++i) {
        std::string_view name = VariableName(line, i);
        if (!name.empty()) ++NameCounts[name];
    }
    return only;
}

// INCR or DECR and the operand of the increment at k, as one line of `out`.
void ExpressionLines::IncrementLine(Pieces line, std::size_t k, std::vector<Piece>& out) {
    out.push_back(Word(line[k].Text == "++" ? "INCR" : "DECR"));
    Range r = WithoutParentheses(line, OperandOf(line, k));
    AppendRange(out, line, r.Begin, r.End);
}

// One statement: its increments taken out to lines of their own, then its main line(s).
void ExpressionLines::Statement(Pieces line, ExpressionUse use) {
    std::size_t whole = use == ExpressionUse::Statement ? WholeIncrement(line) : line.size();
    After.clear();
    AfterEnds.clear();
    Kept.assign(line.size() + 1, 0);
    // Per position, the pieces before it that keep an operand from being read again; per
    // variable, how often the line names it. Both are counted once, when needed.
    Impure.clear();
    auto countOnce = [&] {
        if (!Impure.empty()) return;
        // A table grown by a long line is let go, so that clearing it costs no more than
        // this line.
        if (NameCounts.bucket_count() > 4 * line.size() + 64) {
            NameCounts = {};
        } else {
            NameCounts.clear();
        }
        Impure.assign(line.size() + 1, 0);
        for (std::size_t i = 0; i < line.size(); ++i) {
            bool impure = Has(line[i].Mark, PieceMark::SideEffect) || Has(line[i].Mark, PieceMark::Operator) ||
                          Has(line[i].Mark, PieceMark::Comma);
            Impure[i + 1] = Impure[i] + (impure ? 1 : 0);
            std::string_view name = VariableName(line, i);
            if (!name.empty()) ++NameCounts[name];
        }
    };
    bool takenOut = false;
    for (std::size_t k = 0; k < line.size(); ++k) {
        bool take = k != whole && Has(line[k].Mark, PieceMark::Increment | PieceMark::Movable);
        if (take) {
            countOnce();
            Range r = OperandOf(line, k);
            take = !r.Empty() && Impure[r.End] == Impure[r.Begin] && NamedOnlyIn(line, r);
        }
        Kept[k + 1] = Kept[k] + (take ? 0 : 1);
        if (!take) continue;
        takenOut = true;
        if (IsPrefix(line[k])) {
            IncrementLine(line, k, Text);
            EndLine();
        } else {
            IncrementLine(line, k, After);
            AfterEnds.push_back(After.size());
        }
    }
    // The rest of the statement: the line itself when nothing was taken out of it.
    Pieces rest = line;
    if (takenOut) {
        Rest.clear();
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (Kept[i + 1] == Kept[i]) continue;
            Rest.push_back(line[i]);
            if (IsIncrement(line[i])) {
                // Without the pieces taken out, the operands of the increments left are shorter.
                Range r = OperandOf(line, i);
                Rest.back().Span = static_cast<int>(Kept[r.End] - Kept[r.Begin]);
            }
        }
        rest = Rest;
    }
    MainLine = Ends.size();
    if (use == ExpressionUse::ReturnValue) {
        AppendRange(Text, rest, 0, rest.size());
        EndLine();
    } else if (std::size_t k = WholeIncrement(rest); k < rest.size()) {
        IncrementLine(rest, k, Text);
        EndLine();
    } else if (!takenOut || AnyMark(rest, 0, rest.size(), PieceMark::SideEffect)) {
        AssignmentLines(rest);
    }
    // Otherwise the statement did nothing but its increments (*p++;).
    std::size_t begin = 0;
    for (std::size_t end : AfterEnds) {
        Text.insert(Text.end(), After.begin() + static_cast<std::ptrdiff_t>(begin),
                    After.begin() + static_cast<std::ptrdiff_t>(end));
        EndLine();
        begin = end;
    }
}

// The main line(s) of a statement without its increments: a chain of assignments, one a
// line from the right, or the pieces as they are.
void ExpressionLines::AssignmentLines(Pieces line) {
    Operators.clear();
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (Has(line[i].Mark, PieceMark::Assignment)) Operators.push_back(i);
    }
    auto asRead = [&] {
        AppendRange(Text, line, 0, line.size());
        EndLine();
    };
    if (Operators.empty()) return asRead();
    // The targets: before the first operator, then between two operators.
    Targets.clear();
    Targets.push_back({0, Operators[0]});
    for (std::size_t j = 1; j < Operators.size(); ++j) {
        Targets.push_back({Operators[j - 1] + 1, Operators[j]});
        if (!IsPlainTarget(line, Targets.back().Begin, Targets.back().End)) return asRead();
    }
    Range value{Operators.back() + 1, line.size()};
    // A target stands alone on its line: (*p) += 1 gives @p = @p + 1.
    for (Range& target : Targets) target = WithoutParentheses(line, target);
    for (std::size_t j = Targets.size(); j-- > 0;) {
        AssignmentLine(line, Targets[j], Operators[j], value);
        value = Targets[j];
    }
}

// One assignment, target op value: a compound one written out when its target can be
// read again, x = x op value.
void ExpressionLines::AssignmentLine(Pieces line, Range target, std::size_t op, Range value) {
    AppendRange(Text, line, target.Begin, target.End);
    std::string_view basic = CompoundOperator(line[op].Text);
    if (basic.empty() || !IsPlainTarget(line, target.Begin, target.End) || value.Empty()) {
        Text.push_back(line[op]);
        AppendRange(Text, line, value.Begin, value.End);
        EndLine();
        return;
    }
    Text.push_back(Word("="));
    AppendRange(Text, line, target.Begin, target.End);
    Text.push_back(Word(basic));
    bool single = !AnyMark(line, value.Begin, value.End, PieceMark::Operator);
    if (!single) Text.push_back(Word("("));
    AppendRange(Text, line, value.Begin, value.End);
    if (!single) Text.push_back(Word(")"));
    EndLine();
}

}  // namespace c2bas
