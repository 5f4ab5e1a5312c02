#include "symbols/BuiltinNames.h"

namespace c2bas {

namespace {

// The sizes are those of the 16-bit target. "struct tm" needs no entry: a structure tag
// is written by its own name whether the structure was declared or not.
constexpr BuiltinName Table[] = {
    {"FILE", BuiltinKind::Type, "FILE"},
    {"fpos_t", BuiltinKind::Type, "LONG"},
    {"size_t", BuiltinKind::Type, "WORD"},
    {"ptrdiff_t", BuiltinKind::Type, "INTEGER"},
    {"wchar_t", BuiltinKind::Type, "WORD"},
    {"va_list", BuiltinKind::Type, "BYTE PTR"},
    {"time_t", BuiltinKind::Type, "LONG"},
    {"clock_t", BuiltinKind::Type, "LONG"},
    {"div_t", BuiltinKind::Type, "div_t"},
    {"ldiv_t", BuiltinKind::Type, "ldiv_t"},
    {"jmp_buf", BuiltinKind::Type, "jmp_buf"},
    {"sig_atomic_t", BuiltinKind::Type, "INTEGER"},

    {"va_start", BuiltinKind::ArgumentMacro, ""},
    {"va_end", BuiltinKind::ArgumentMacro, ""},
    {"va_arg", BuiltinKind::ArgumentFetch, ""},
    {"va_dcl", BuiltinKind::ArgumentList, ""},
    {"offsetof", BuiltinKind::MemberOffset, ""},

    // The spellings of the DOS compilers: lower case, upper case (their headers' macros)
    // and with one or two underscores.
    {"cdecl", BuiltinKind::Modifier, ""},
    {"pascal", BuiltinKind::Modifier, ""},
    {"interrupt", BuiltinKind::Modifier, ""},
    {"near", BuiltinKind::Modifier, ""},
    {"far", BuiltinKind::Modifier, ""},
    {"huge", BuiltinKind::Modifier, ""},
    {"CDECL", BuiltinKind::Modifier, ""},
    {"PASCAL", BuiltinKind::Modifier, ""},
    {"INTERRUPT", BuiltinKind::Modifier, ""},
    {"NEAR", BuiltinKind::Modifier, ""},
    {"FAR", BuiltinKind::Modifier, ""},
    {"HUGE", BuiltinKind::Modifier, ""},
    {"_cdecl", BuiltinKind::Modifier, ""},
    {"_pascal", BuiltinKind::Modifier, ""},
    {"_interrupt", BuiltinKind::Modifier, ""},
    {"_near", BuiltinKind::Modifier, ""},
    {"_far", BuiltinKind::Modifier, ""},
    {"_huge", BuiltinKind::Modifier, ""},
    {"_fastcall", BuiltinKind::Modifier, ""},
    {"__cdecl", BuiltinKind::Modifier, ""},
    {"__pascal", BuiltinKind::Modifier, ""},
    {"__interrupt", BuiltinKind::Modifier, ""},
    {"__near", BuiltinKind::Modifier, ""},
    {"__far", BuiltinKind::Modifier, ""},
    {"__huge", BuiltinKind::Modifier, ""},
    {"__fastcall", BuiltinKind::Modifier, ""},
    // Segment pointers and the segment registers they are based on.
    {"_seg", BuiltinKind::Modifier, ""},
    {"_cs", BuiltinKind::Modifier, ""},
    {"_ds", BuiltinKind::Modifier, ""},
    {"_es", BuiltinKind::Modifier, ""},
    {"_ss", BuiltinKind::Modifier, ""},
};
static_assert(std::size(Table) < 256, "the symbol tables number the entries in one byte");

}  // namespace

std::span<const BuiltinName> BuiltinNames() { return Table; }

bool IsLibraryHeader(std::string_view name) {
    // The system's header directories: every header in them belongs to the library.
    static constexpr std::string_view directories[] = {"sys/", "netinet/", "arpa/", "net/", "protocols/",
                                                       "machine/", "libi86/"};
    for (std::string_view d : directories) {
        if (name.substr(0, d.size()) == d) return true;
    }
    static constexpr std::string_view headers[] = {
        // The C standard library.
        "assert.h", "complex.h", "ctype.h", "errno.h", "fenv.h", "float.h", "inttypes.h", "iso646.h", "limits.h",
        "locale.h", "math.h", "setjmp.h", "signal.h", "stdarg.h", "stdbool.h", "stddef.h", "stdint.h", "stdio.h",
        "stdlib.h", "string.h", "tgmath.h", "time.h", "wchar.h", "wctype.h",
        // Older and Unix libraries.
        "a.out.h", "ar.h", "curses.h", "dirent.h", "fcntl.h", "fstab.h", "grp.h", "malloc.h", "memory.h",
        "ndbm.h", "netdb.h", "nl_types.h", "nlist.h", "paths.h", "pwd.h", "regex.h", "sgtty.h", "strings.h",
        "syslog.h", "sysexits.h", "term.h", "termio.h", "termios.h", "ttyent.h", "tzfile.h", "unistd.h", "utime.h",
        "utmp.h", "values.h", "varargs.h",
        // The DOS compilers' libraries.
        "alloc.h", "bios.h", "conio.h", "dir.h", "direct.h", "dos.h", "dpmi.h", "graph.h", "i86.h", "io.h",
        "mem.h", "process.h", "search.h", "share.h", "windows.h", "winioctl.h"};
    for (std::string_view h : headers) {
        if (name == h) return true;
    }
    return false;
}

}  // namespace c2bas
