#include "symbols/BuiltinNames.h"

#include <algorithm>
#include <array>

#include "symbols/NameHash.h"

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

// The entries by the hash of their names, in a table more than twice their number, and
// per length the first characters of the names of that length: most words are turned
// away by one test of a bit, the others by one comparison of hashes mostly (about 10
// million instructions less on a 10 MB source than a binary search of the names).
struct HashedNames {
    static constexpr std::size_t MaxLength = 15;
    static constexpr std::size_t Size = 128;
    static_assert(2 * std::size(Table) < Size);
    std::array<const BuiltinName*, Size> Slots{};
    std::array<std::uint64_t, Size> Hashes{};
    std::array<std::array<std::uint64_t, 2>, MaxLength + 1> FirstCharacters{};
    HashedNames() {
        for (const BuiltinName& b : Table) {
            unsigned char c = static_cast<unsigned char>(b.Name[0]);
            FirstCharacters[b.Name.size()][c >> 6] |= std::uint64_t{1} << (c & 63);
            std::uint64_t h = NameHash(b.Name);
            std::size_t i = h & (Size - 1);
            while (Slots[i] != nullptr) i = (i + 1) & (Size - 1);
            Slots[i] = &b;
            Hashes[i] = h;
        }
    }
    static_assert(std::all_of(std::begin(Table), std::end(Table), [](const BuiltinName& b) {
        return !b.Name.empty() && b.Name.size() <= MaxLength && static_cast<unsigned char>(b.Name[0]) < 128;
    }));
    bool MayHave(std::string_view word) const {
        if (word.empty() || word.size() > MaxLength) return false;
        unsigned char c = static_cast<unsigned char>(word[0]);
        return c < 128 && (FirstCharacters[word.size()][c >> 6] >> (c & 63) & 1) != 0;
    }
};

}  // namespace

const BuiltinName* FindBuiltinName(std::string_view word) {
    static const HashedNames hashed;
    if (!hashed.MayHave(word)) return nullptr;
    std::uint64_t h = NameHash(word);
    for (std::size_t i = h & (HashedNames::Size - 1); hashed.Slots[i] != nullptr; i = (i + 1) & (HashedNames::Size - 1)) {
        if (hashed.Hashes[i] == h && hashed.Slots[i]->Name == word) return hashed.Slots[i];
    }
    return nullptr;
}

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
