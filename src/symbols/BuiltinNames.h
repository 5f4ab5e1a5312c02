// The names that the standard headers and the DOS compilers give a meaning to, for the
// programs whose headers are not read: the library's type names, the variable-argument
// macros (of <stdarg.h> and of the older <varargs.h>), and the memory-model and calling-convention words. A program that declares
// one of these names itself overrides the meaning given here (the translator checks
// that; this table only knows the names).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace c2bas {

enum class BuiltinKind : std::uint8_t {
    Type,           // a library type: written as its BASIC type
    ArgumentMacro,  // va_start and va_end: called like functions
    ArgumentFetch,  // va_arg: its second argument is a type name
    ArgumentList,   // va_dcl of <varargs.h>: the declaration of the parameter va_alist
    MemberOffset,   // offsetof: its first argument is a type name
    Modifier,       // a memory-model or calling-convention word: leaves no trace
};

struct BuiltinName {
    std::string_view Name;
    BuiltinKind Kind;
    // For a type, the BASIC type written for it (its own name for the library's
    // structures, which the BASIC program declares as TYPE blocks); empty otherwise.
    std::string_view Basic;
};

// Every entry, in the table's order (the symbol tables find them by name).
std::span<const BuiltinName> BuiltinNames();

// A header of the C library, of the system or of a DOS compiler's library (stdio.h,
// sys/stat.h, dos.h, ...), as named in an include line with '/' between directories. The
// macros of such a header, included as <...>, are the library's names, which the program
// keeps as it wrote them; a project's own header included as <...> is none of these.
bool IsLibraryHeader(std::string_view name);

}  // namespace c2bas
