// printf with a literal format becomes a PRINT line: the format's text cut at its
// conversions, the arguments between, separated by ";". Any other printf becomes a call
// of the BASIC routine Printf with the same arguments.
#include "statements/PrintFormat.h"

#include "Translator.h"
#include "text/Text.h"

namespace c2bas {

namespace {

// Skips one conversion specification starting at the "%" at `pos`; returns the position
// after it.
std::size_t SkipConversion(std::string_view text, std::size_t pos) {
    std::size_t i = pos + 1;
    while (i < text.size() && (text[i] == '-' || text[i] == '+' || text[i] == ' ' || text[i] == '#' || text[i] == '0')) {
        ++i;
    }
    while (i < text.size() && IsDecimalDigit(text[i])) ++i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDecimalDigit(text[i])) ++i;
    }
    if (i < text.size() && (text[i] == 'h' || text[i] == 'l' || text[i] == 'L')) ++i;
    if (i < text.size()) ++i;  // the conversion letter
    return i;
}

}  // namespace

PrintFormat ScanPrintFormat(std::string_view raw) {
    PrintFormat format;
    // A format that ends in the newline escape ends the PRINT line.
    if (raw.size() >= 2 && raw[raw.size() - 2] == '\\' && raw.back() == 'n') {
        std::size_t slashes = 0;
        for (std::size_t i = raw.size() - 1; i-- > 0 && raw[i] == '\\';) ++slashes;
        if (slashes % 2 == 1) {
            format.EndsInNewline = true;
            raw.remove_suffix(2);
        }
    }
    format.Texts.emplace_back();
    std::size_t i = 0;
    while (i < raw.size()) {
        char c = raw[i];
        if (c == '\\' && i + 1 < raw.size()) {
            format.Texts.back() += raw.substr(i, 2);
            i += 2;
            continue;
        }
        if (c != '%') {
            format.Texts.back() += c;
            ++i;
            continue;
        }
        if (i + 1 < raw.size() && raw[i + 1] == '%') {
            format.Texts.back() += '%';
            i += 2;
            continue;
        }
        i = SkipConversion(raw, i);
        format.Texts.emplace_back();
    }
    return format;
}

// printf-argument = "," expression
bool Translator::PrintfArgument() {
    if (!Accept(",")) return false;
    Emit(",", PieceKind::Other);
    return Expression();
}

// printf-statement = "printf" "(" (string-literal+ | expression) printf-argument* ")" ";"
// With a literal format (adjacent literals joined) and no "*" in it, a PRINT line: the
// texts between the conversions and the arguments, separated by ";", ending in ";"
// unless the format ends in a newline. Otherwise a call of the BASIC routine Printf.
bool Translator::PrintfStatement() {
    if (!Accept("printf")) return false;
    if (!Expect("(")) return false;

    // The Printf form: the arguments after the first, then the closing parenthesis.
    auto finishCall = [this] {
        while (PrintfArgument()) {
        }
        if (Accept(")")) {
            Emit(")", PieceKind::Other);
            EmitLine(Channel::Deferred);
        }
    };
    if (!IsLiteral()) {
        Emit("Printf ", PieceKind::Other);
        Emit("(", PieceKind::Other);
        Expression();
        finishCall();
    } else {
        std::vector<std::string> literals;
        std::string raw;
        while (IsLiteral()) {
            literals.emplace_back(Cur());
            raw.append(Cur().substr(1, Cur().size() - 2));
            NextToken();
        }
        if (raw.find('*') != std::string::npos) {
            std::string text;
            for (const std::string& l : literals) {
                if (!text.empty()) text += " + ";
                text += ConvertEscapes(l);
            }
            Emit("Printf ", PieceKind::Other);
            Emit("(", PieceKind::Other);
            Emit(text, PieceKind::Other);
            finishCall();
        } else {
            PrintFormat format = ScanPrintFormat(raw);
            auto literal = [](const std::string& text) { return ConvertEscapes("\"" + text + "\""); };
            const std::string& lead = format.Texts[0];
            Emit(lead.empty() ? std::string("PRINT") : "PRINT " + literal(lead), PieceKind::Other);
            bool separate = !lead.empty();
            std::size_t conversion = 0;
            while (Accept(",")) {
                if (separate) Emit(";", PieceKind::Other);
                separate = true;
                if (!AssignmentExpression()) break;
                ++conversion;
                if (conversion < format.Texts.size() && !format.Texts[conversion].empty()) {
                    Emit(";", PieceKind::Other);
                    Emit(literal(format.Texts[conversion]), PieceKind::Other);
                }
            }
            if (Accept(")")) {
                if (!format.EndsInNewline) Emit(";", PieceKind::Other);
                EmitLine(Channel::Deferred);
            }
        }
    }
    return Expect(";");
}

}  // namespace c2bas
