// Names a program uses without declaring them. The names of the standard headers and
// of the DOS compilers have the meaning the table of built-in names gives them, unless
// the program declares them itself.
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

}  // namespace c2bas
