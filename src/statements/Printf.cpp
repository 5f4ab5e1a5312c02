// printf with a literal format becomes a PRINT line: the format's text cut at its
// conversions, the arguments between, separated by ";". Any other printf becomes a call
// of the BASIC routine Printf with the same arguments.
#include "statements/PrintFormat.h"

#include "Translator.h"
#include "text/Text.h"

namespace c2bas {

namespace {

// Skips one conversion specification starting at the "%" at `pos`; returns the position
// after it. `layout` is set when it has a width, a precision or a "*"; `letter` is its
// conversion letter ('\0' when the text ends first).
std::size_t SkipConversion(std::string_view text, std::size_t pos, bool& layout, char& letter) {
    std::size_t i = pos + 1;
    auto at = [&](char c) { return i < text.size() && text[i] == c; };
    auto digitsOrStar = [&] {
        if (at('*')) {
            layout = true;
            ++i;
            return;
        }
        while (i < text.size() && IsDecimalDigit(text[i])) {
            layout = true;
            ++i;
        }
    };
    while (at('-') || at('+') || at(' ') || at('#') || at('0')) ++i;
    digitsOrStar();
    if (at('.')) {
        layout = true;
        ++i;
        digitsOrStar();
    }
    if (at('h') || at('l') || at('L')) ++i;
    letter = i < text.size() ? text[i] : '\0';
    if (i < text.size()) ++i;  // the conversion letter
    return i;
}

}  // namespace

void ScanPrintFormat(std::string_view text, PrintFormat& format) {
    format.Text.clear();
    format.Texts.clear();
    format.Conversions.clear();
    format.HasFieldLayout = false;
    // A format that ends in a newline ends the PRINT line.
    format.EndsInNewline = !text.empty() && text.back() == '\n';
    if (format.EndsInNewline) text.remove_suffix(1);
    // The text is never longer than the format: the views taken of it stay valid.
    format.Text.reserve(text.size());
    std::size_t begin = 0;  // where the text after the last conversion begins
    auto endText = [&format, &begin] {
        format.Texts.push_back(std::string_view(format.Text).substr(begin));
        begin = format.Text.size();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t percent = text.find('%', i);
        if (percent == std::string_view::npos) percent = text.size();
        format.Text.append(text.substr(i, percent - i));
        i = percent;
        if (i >= text.size()) break;
        if (i + 1 < text.size() && text[i + 1] == '%') {
            format.Text += '%';
            i += 2;
            continue;
        }
        char letter = '\0';
        i = SkipConversion(text, i, format.HasFieldLayout, letter);
        format.Conversions += letter;
        endText();
    }
    endText();
}

// printf-argument = "," expression
bool Translator::PrintfArgument() {
    if (!Accept(",")) return false;
    Emit(",", PieceKind::Other);
    return Expression();
}

// printf-statement = "printf" "(" (string-literal+ | expression) printf-argument* ")" ("," expression)? ";"
// With a literal format (adjacent literals joined, escapes decoded before the
// conversions are looked for) whose conversions need no width, precision or "*", a PRINT
// line: the texts between the conversions and the arguments, separated by ";", ending in
// ";" unless the format ends in a newline; the argument of a %c as CHR$( argument ).
// Otherwise (also when a string equate stands among the literals) a call of the BASIC
// routine Printf.
bool Translator::PrintfStatement() {
    if (!Accept("printf")) return false;
    if (!Expect("(")) return false;

    // The Printf form: the arguments after the first, then the closing parenthesis.
    auto finishCall = [this] {
        while (PrintfArgument()) {
        }
        if (!Expect(")")) return false;
        Emit(")", PieceKind::Other);
        EmitLine(Channel::Deferred);
        return true;
    };
    // A string equate in the format hides its text: its conversions are not known.
    bool equate = false;
    for (int n = 0; IsLiteralKind(Tokens.Peek(n).Kind) || Tokens.Peek(n).Kind == TokenKind::Equate; ++n) {
        if (Tokens.Peek(n).Kind == TokenKind::Equate) equate = true;
    }
    if (!IsLiteral() || equate) {
        Emit("Printf ", PieceKind::Other);
        Emit("(", PieceKind::Other);
        Expression();
        if (!finishCall()) return false;
    } else {
        // The buffers are reused from one printf to the next (no statement begins inside
        // this one).
        std::vector<std::string_view>& literals = Printing.Literals;
        std::string& bytes = Printing.Bytes;
        literals.clear();
        bytes.clear();
        while (IsLiteral()) {
            literals.push_back(Cur());
            AppendDecodedLiteral(bytes, Cur());
            NextToken();
        }
        PrintFormat& format = Printing.Format;
        ScanPrintFormat(bytes, format);
        std::string& text = Printing.Text;
        text.clear();
        if (format.HasFieldLayout) {
            for (std::string_view l : literals) {
                if (!text.empty()) text += " + ";
                text += ConvertEscapes(l);
            }
            Emit("Printf ", PieceKind::Other);
            Emit("(", PieceKind::Other);
            Emit(text, PieceKind::Other);
            if (!finishCall()) return false;
        } else {
            std::string_view lead = format.Texts[0];
            if (lead.empty()) {
                Emit("PRINT", PieceKind::Other);
            } else {
                text = "PRINT ";
                AppendBasicString(text, lead);
                Emit(text, PieceKind::Other);
            }
            bool separate = !lead.empty();
            std::size_t conversion = 0;
            while (Accept(",")) {
                if (separate) Emit(";", PieceKind::Other);
                separate = true;
                // A character is printed from its code.
                bool character = conversion < format.Conversions.size() && format.Conversions[conversion] == 'c';
                if (character) Emit("CHR$(", PieceKind::Other);
                if (!AssignmentExpression()) break;
                if (character) Emit(")", PieceKind::Other);
                ++conversion;
                if (conversion < format.Texts.size() && !format.Texts[conversion].empty()) {
                    Emit(";", PieceKind::Other);
                    text.clear();
                    AppendBasicString(text, format.Texts[conversion]);
                    Emit(text, PieceKind::Other);
                }
            }
            if (!Expect(")")) return false;
            if (!format.EndsInNewline) Emit(";", PieceKind::Other);
            EmitLine(Channel::Deferred);
        }
    }
    // The first operand of a comma expression: the operands after it are statements of
    // their own.
    if (Accept(",")) {
        int start = Out.OutputLineCount() + 1;
        if (!Expression() || !Is(";")) return false;
        WriteExpressionLines(start, 0, ExpressionUse::Statement);
    }
    return Expect(";");
}

}  // namespace c2bas
