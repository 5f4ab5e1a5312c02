// Names a program uses without declaring them. The names of the standard headers and
// of the DOS compilers have the meaning the table of built-in names gives them, unless
// the program declares them itself. Any other name that nothing declares is taken for a
// type name where the tokens around it leave no other reading, and stays one for the
// rest of the file.
#include "Translator.h"

namespace c2bas {

const BuiltinName* Translator::Builtin(std::string_view word) const {
    return SymbolTables::BuiltinOf(Symbols.Word(word));
}

// A modifier word of the DOS compilers, or a name taken for a modifier macro.
bool Translator::IsModifier(std::string_view word) const { return SymbolTables::IsModifier(Symbols.Word(word)); }

// Neither a keyword, a type, a typedef, a built-in name, a name taken for a modifier,
// nor an identifier declared or called anywhere before; `w` is what is known of `word`.
bool Translator::DeclaredAsNothing(std::string_view word, const WordInfo& w) {
    return SymbolTables::IsNotKeyword(word) && w.BaseType == 0 && w.Typedef == 0 && w.Ordinary == OrdinaryUse::None && w.Builtin == 0 &&
           !w.Modifier;
}

// From the token `n` places after the current one: past the "*"s of pointer levels and
// the qualifiers and modifier words among them; the place of the first other token.
int Translator::SkipPointerLevels(int n) const {
    for (;; ++n) {
        const Token& t = Tokens.Peek(n);
        if (TextIs(t.Text, "*") || TextIs(t.Text, "const") || TextIs(t.Text, "volatile")) continue;
        if (IsIdentifierToken(t) && IsModifier(t.Text)) continue;
        return n;
    }
}

// At the start of a declaration: the token `n` places after the current one is a name
// declared as nothing, and a declarator follows it, after qualifiers if any: an
// identifier, "*"s (with qualifiers or modifier words among them) and an identifier, or
// "(" "*" identifier ")" "(". A call such as putchar (*p); has no "(" after its ")". A
// variable of a block in scope is no declarator there: STEP total = 0; holds a macro in
// front of a statement. `known` is what is known of the name.
bool Translator::StartsUnknownTypeNameAt(int n, const WordInfo& known) const {
    const Token& name = Tokens.Peek(n);
    if (!IsIdentifierToken(name)) return false;
    int m = n + 1;
    while (TextIs(Tokens.Peek(m).Text, "const") || TextIs(Tokens.Peek(m).Text, "volatile")) ++m;
    const Token& next = Tokens.Peek(m);
    bool declarator = false;
    if (IsIdentifierToken(next)) {
        declarator = !Names.IsVariableInScope(next.Text);
    } else if (TextIs(next.Text, "*")) {
        const Token& declared = Tokens.Peek(SkipPointerLevels(m));
        declarator = IsIdentifierToken(declared) && !Names.IsVariableInScope(declared.Text);
    } else if (TextIs(next.Text, "(")) {
        declarator = TextIs(Tokens.Peek(m + 1).Text, "*") && IsIdentifierToken(Tokens.Peek(m + 2)) &&
                     TextIs(Tokens.Peek(m + 3).Text, ")") && TextIs(Tokens.Peek(m + 4).Text, "(");
    }
    return declarator && DeclaredAsNothing(name.Text, known);
}

// At a "(": the lookahead is a name declared as nothing that the tokens after it show to
// be the type of a cast: "(" name "*"+ ")" (with qualifiers or modifier words among the
// "*"s: (dword far *)) before an operand, or "(" name ")" directly before an identifier,
// a constant, a literal, "(" or sizeof. (x) - 1 stays an expression.
bool Translator::StartsUnknownCastType() const {
    const Token& name = Tokens.Lookahead();
    if (!IsIdentifierToken(name)) return false;
    int n = SkipPointerLevels(2);
    if (!TextIs(Tokens.Peek(n).Text, ")")) return false;
    const Token& next = Tokens.Peek(n + 1);
    std::string_view t = next.Text;
    bool operand = IsIdentifierToken(next) || next.Kind == TokenKind::Number || IsLiteralKind(next.Kind) ||
                   TextIs(t, "(") || TextIs(t, "sizeof");
    if (n > 2 && !operand) {
        // After a pointer type any operand may follow, a prefixed one too.
        operand = TextIs(t, "&") || TextIs(t, "*") || TextIs(t, "-") || TextIs(t, "+") || TextIs(t, "!") ||
                  TextIs(t, "~") || TextIs(t, "++") || TextIs(t, "--");
    }
    return operand && DeclaredAsNothing(name.Text);
}

// Where only a type name can stand (the type argument of va_arg or offsetof): a name
// declared as nothing, followed by "*" or by the token `end` that ends the argument.
bool Translator::StartsUnknownTypeArgument(std::string_view end) const {
    return IsIdentifier() && (LookIs("*") || Look() == end) && DeclaredAsNothing(Cur());
}

// In a declarator, after the declaration's specifiers: the current token is a name declared
// as nothing and the rest of a declarator follows it: an identifier, "*"s and an
// identifier or a "(", or "(" "*" (void X f, int X *p, void X (*v)()). A declarator
// cannot begin with two names, nor a parameter list with "*", so the first is a modifier
// macro.
bool Translator::StartsUnknownModifier() const {
    if (!Decl.Specified || !IsIdentifier()) return false;
    bool declarator = IsIdentifierToken(Tokens.Lookahead()) || (LookIs("(") && TextIs(Tokens.Peek(2).Text, "*"));
    if (LookIs("*")) {
        const Token& t = Tokens.Peek(SkipPointerLevels(1));
        declarator = IsIdentifierToken(t) || TextIs(t.Text, "(");
    }
    return declarator && DeclaredAsNothing(Cur());
}

// Among declaration specifiers: the current token is a modifier word or a name declared as
// nothing, and a storage class, a type keyword, or a type name that a declarator follows
// comes next (reg int i, PRIVATE FILE *fp). Such a name is no type and no declarator, so
// it is a storage-class or modifier macro. Before a qualifier (word const *p) the name is
// a type.
bool Translator::StartsSpecifierModifier() const {
    const Token& next = Tokens.Lookahead();
    if (next.Kind != TokenKind::Word || !IsIdentifier()) return false;
    const WordInfo& word = Symbols.Word(Cur());
    // A word follows, so a modifier word stands where a modifier may.
    bool known = SymbolTables::IsModifier(word);
    if (!known && !DeclaredAsNothing(Cur(), word)) return false;
    std::string_view t = next.Text;
    if (TextIs(t, "auto") || TextIs(t, "register") || TextIs(t, "static") || TextIs(t, "extern") ||
        TextIs(t, "typedef") || TextIs(t, "struct") || TextIs(t, "union") || TextIs(t, "enum") ||
        TextIs(t, "signed") || TextIs(t, "unsigned")) {
        return true;
    }
    // A known modifier word also stands before a qualifier, and before a name that the
    // tokens after it show to be a type (FAR const char *s, reg CARD c).
    if (known && (TextIs(t, "const") || TextIs(t, "volatile"))) return true;
    const WordInfo& w = Symbols.Word(t);
    if (known && StartsUnknownTypeNameAt(1, w)) return true;
    if (w.BaseType != 0 && w.BaseType <= SymbolTables::BaseTypeWordCount) return true;
    if (w.BaseType == 0 && w.Typedef == 0 && !SymbolTables::IsBuiltinType(w)) return false;
    const Token& after = Tokens.Peek(2);
    return IsIdentifierToken(after) || TextIs(after.Text, "*");
}

// The name is a modifier from here on and leaves no trace; the first time says so.
void Translator::TakeAsModifier(const Token& name) {
    Symbols.AddModifierName(name.Text);
    NoteTakenAsModifier(name);
}

void Translator::NoteTakenAsModifier(const Token& name) {
    std::string text = "'";
    text += name.Text;
    text += "' taken as a modifier";
    Diagnostics.Report(name.Position, Severity::Note, std::move(text), name.File, name.Line);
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
