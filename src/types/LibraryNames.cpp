// Names a program uses without declaring them. The names of the standard headers and
// of the DOS compilers have the meaning the table of built-in names gives them, unless
// the program declares them itself. Any other name that nothing declares is taken for a
// type name where the tokens around it leave no other reading, and stays one for the
// rest of the file.
#include "Translator.h"

namespace c2bas {

const BuiltinName* Translator::Builtin(std::string_view word) const {
    const BuiltinName* b = FindBuiltinName(word);
    if (b == nullptr || Symbols.DeclaredByProgram(word)) return nullptr;
    return b;
}

bool Translator::IsBuiltinType(std::string_view word) const {
    const BuiltinName* b = Builtin(word);
    return b != nullptr && b->Kind == BuiltinKind::Type;
}

bool Translator::IsModifier(std::string_view word) const {
    const BuiltinName* b = Builtin(word);
    return b != nullptr && b->Kind == BuiltinKind::Modifier;
}

// Neither a keyword, a type, a typedef, a built-in name, nor an identifier declared or
// called anywhere before.
bool Translator::DeclaredAsNothing(std::string_view word) const {
    return SymbolTables::IsNotKeyword(word) && Symbols.BaseTypeTable.SymLookup(word) == 0 &&
           Symbols.TypedefTable.SymLookup(word) == 0 && Symbols.OrdinaryUseOf(word) == OrdinaryUse::None &&
           FindBuiltinName(word) == nullptr;
}

// At the start of a declaration: the current token is a name declared as nothing and a
// declarator follows it: an identifier, "*"s and an identifier, or "(" "*" identifier ")"
// "(". A call such as putchar (*p); has no "(" after its ")". A variable of a block in
// scope is no declarator there: STEP total = 0; holds a macro in front of a statement.
bool Translator::StartsUnknownTypeName() const {
    if (!IsIdentifier()) return false;
    bool declarator = false;
    if (IsIdentifierToken(Tokens.Lookahead())) {
        declarator = !Names.IsVariableInScope(Look());
    } else if (LookIs("*")) {
        int n = 2;
        while (TextIs(Tokens.Peek(n).Text, "*")) ++n;
        declarator = IsIdentifierToken(Tokens.Peek(n)) && !Names.IsVariableInScope(Tokens.Peek(n).Text);
    } else if (LookIs("(")) {
        declarator = TextIs(Tokens.Peek(2).Text, "*") && IsIdentifierToken(Tokens.Peek(3)) &&
                     TextIs(Tokens.Peek(4).Text, ")") && TextIs(Tokens.Peek(5).Text, "(");
    }
    return declarator && DeclaredAsNothing(Cur());
}

// At a "(": the lookahead is a name declared as nothing that the tokens after it show to
// be the type of a cast: "(" name "*"+ ")" before an operand, or "(" name ")" directly
// before an identifier, a constant, a literal or "(". (x) - 1 stays an expression.
bool Translator::StartsUnknownCastType() const {
    const Token& name = Tokens.Lookahead();
    if (!IsIdentifierToken(name)) return false;
    int n = 2;
    while (TextIs(Tokens.Peek(n).Text, "*")) ++n;
    if (!TextIs(Tokens.Peek(n).Text, ")")) return false;
    const Token& next = Tokens.Peek(n + 1);
    std::string_view t = next.Text;
    bool operand = IsIdentifierToken(next) || next.Kind == TokenKind::Number || IsLiteralKind(next.Kind) || TextIs(t, "(");
    if (n > 2 && !operand) {
        // After a pointer type any operand may follow, a prefixed one too.
        operand = TextIs(t, "&") || TextIs(t, "*") || TextIs(t, "-") || TextIs(t, "+") || TextIs(t, "!") ||
                  TextIs(t, "~") || TextIs(t, "++") || TextIs(t, "--") || TextIs(t, "sizeof");
    }
    return operand && DeclaredAsNothing(name.Text);
}

// Where only a type name can stand (the type argument of va_arg): a name declared as
// nothing, followed by "*" or ")".
bool Translator::StartsUnknownTypeArgument() const {
    return IsIdentifier() && (LookIs("*") || LookIs(")")) && DeclaredAsNothing(Cur());
}

// The name is a type from here on, written by its own name; the first time says so.
void Translator::TakeAsTypeName(const Token& name) {
    Symbols.AddTypeName(name.Text);
    std::string text = "'";
    text += name.Text;
    text += "' taken as a type name";
    Diagnostics.Report(name.Position, Severity::Note, std::move(text), name.File, name.Line);
}

}  // namespace c2bas
