/*
 * Turns the program's arguments into a command line or a usage error text, and makes the usage,
 * help and version texts. A single table of options serves both sides: the parser finds an
 * argument's entry and calls its function on the line being built, and the help text is made from
 * the same entries. Arguments are read from left to right, and the first error ends the reading.
 * What depends on the arguments as a whole, such as the number of sources, is checked only after
 * the last one is read.
 */
#include "driver/CommandLine.h"

#include <algorithm>

#include "driver/OutputName.h"

#ifndef C2BAS_VERSION
// Must be a string literal, because VersionText joins it to the literals on either side of it.
#define C2BAS_VERSION "unknown"
#endif

namespace c2bas {

namespace {

// Accepts ASCII letters, digits and "_", with no digit first: "_X1" passes, "1X" and "F(x)" do
// not. The test for an empty name has to stay ahead of name[0].
bool IsMacroName(std::string_view name) {
    auto letter = [](char c) { return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return !name.empty() && letter(name[0]) &&
           std::all_of(name.begin() + 1, name.end(), [&](char c) { return letter(c) || digit(c); });
}

// One option: how it is written, what it is for, and what it does to the command line.
// Adding an option is adding one entry to the table below.
struct Option {
    char Short;                 // the letter after "-", or '\0'
    std::string_view Long;      // the name after "--", or ""
    // Also decides how the option is parsed: an empty placeholder makes it a flag, any other makes
    // a value compulsory.
    std::string_view Value;     // the value's placeholder in the help ("DIR"); "" for a flag
    std::string_view Help;      // what it does, for --help
    // Applies the option with its value (empty for a flag); returns a usage error or "".
    std::string (*Apply)(CommandLine& line, std::string_view value);
};

// The help lists the options in this order. Each short letter and long name must be unique, since
// the lookup does not stop at a match and the last one would win.
constexpr Option Options[] = {
    {'I', "", "DIR", "look for included files in DIR too (repeatable, in order)",
     [](CommandLine& line, std::string_view value) {
         line.Preprocess.IncludeDirs.emplace_back(value);
         return std::string();
     }},
    {'D', "", "NAME[=VALUE]", "define the macro NAME as VALUE (as 1 without a value)",
     [](CommandLine& line, std::string_view value) {
         // Only the first "=" separates: "A=B=C" defines A as "B=C". Without one, substr takes the
         // whole value as the name.
         std::size_t equals = value.find('=');
         MacroOption macro;
         macro.What = MacroOption::Action::Define;
         macro.Name = value.substr(0, equals);
         // "X=" sets an empty value, while "X" alone leaves Value as MacroOption initializes it.
         if (equals != std::string_view::npos) macro.Value = value.substr(equals + 1);
         if (!IsMacroName(macro.Name)) return "-D: " + QuotedName(macro.Name) + " is not a macro name";
         line.Preprocess.Macros.push_back(std::move(macro));
         return std::string();
     }},
    {'U', "", "NAME", "undefine the macro NAME, also a predefined one",
     [](CommandLine& line, std::string_view value) {
         if (!IsMacroName(value)) return "-U: " + QuotedName(value) + " is not a macro name";
         MacroOption macro;
         macro.What = MacroOption::Action::Undefine;
         macro.Name = value;
         // Goes into the same list as the definitions, so that the order between -D and -U is
         // kept: "-DA -UA" and "-UA -DA" mean different things.
         line.Preprocess.Macros.push_back(std::move(macro));
         return std::string();
     }},
    {'o', "", "FILE", "write the output to FILE instead (one source file only)",
     [](CommandLine& line, std::string_view value) {
         // A later -o replaces an earlier one. Whether there is just one source can't be told
         // here, as more may follow.
         line.OutputPath = std::string(value);
         return std::string();
     }},
    {'j', "", "N", "translate up to N files at once (default 1)",
     [](CommandLine& line, std::string_view value) {
         unsigned jobs = 0;
         for (char c : value) {
             // The bound is tested before the multiplication, so jobs can't overflow: from at most
             // 100000 it grows to at most 1000009, and a further digit is refused.
             if (c < '0' || c > '9' || jobs > 100000) return "-j: " + QuotedName(value) + " is not a number of files";
             jobs = jobs * 10 + static_cast<unsigned>(c - '0');
         }
         // Catches "0" and "000"; leading zeros before another digit do no harm ("08" is 8).
         if (jobs == 0) return "-j: " + QuotedName(value) + " is not a number of files";
         line.Jobs = jobs;
         return std::string();
     }},
    {'k', "keep-going", "", "go on past the constructs that cannot be translated",
     [](CommandLine& line, std::string_view) {
         line.Failing = OnFailure::KeepGoing;
         return std::string();
     }},
    {'h', "help", "", "show this help and exit",
     [](CommandLine& line, std::string_view) {
         line.Help = true;
         return std::string();
     }},
    {'\0', "version", "", "show the version and exit",
     [](CommandLine& line, std::string_view) {
         line.Version = true;
         return std::string();
     }},
};

std::string OptionName(const Option& option, bool asLong) {
    // The braces make a string of two characters; parentheses would be read as a count and a fill
    // character.
    return asLong ? "--" + std::string(option.Long) : std::string{'-', option.Short};
}

}  // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args) {
    ParsedCommandLine parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // A lone "-" and an empty argument are too short to be options and count as sources, as
        // does everything after "--".
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.Line.Sources.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const bool isLong = arg[1] == '-';
        const Option* option = nullptr;
        std::string_view value;
        bool hasValue = false;
        if (isLong) {
            std::string_view name = arg.substr(2);
            std::size_t equals = name.find('=');
            if (equals != std::string_view::npos) {
                value = name.substr(equals + 1);
                name = name.substr(0, equals);
                // Noted apart from the value, so that "--help=" is still seen as a flag given a
                // value.
                hasValue = true;
            }
            for (const Option& o : Options) {
                if (!o.Long.empty() && o.Long == name) option = &o;
            }
        } else {
            for (const Option& o : Options) {
                if (o.Short != '\0' && o.Short == arg[1]) option = &o;
            }
            if (option != nullptr && arg.size() > 2) {
                // Everything after the letter is the value, a "=" included: "-I=x" gives "=x".
                // Flags therefore can't be run together: "-kh" ends as an unknown option.
                value = arg.substr(2);
                hasValue = true;
            }
        }
        // A flag takes no value: "-hx" is no option, "--help=x" is a misused one.
        if (option != nullptr && option->Value.empty() && hasValue && !isLong) option = nullptr;
        if (option == nullptr) {
            parsed.Error = "unknown option " + QuotedName(arg);
            return parsed;
        }
        const std::string name = OptionName(*option, isLong);
        if (option->Value.empty()) {
            if (hasValue) {
                parsed.Error = "option " + QuotedName(name) + " takes no value";
                return parsed;
            }
        } else if (!hasValue) {
            if (i + 1 == args.size()) {
                parsed.Error = "option " + QuotedName(name) + " needs a value (" + std::string(option->Value) + ")";
                return parsed;
            }
            // The next argument is taken whatever it looks like, so "-o -k" names a file "-k";
            // advancing i keeps it from being read again as an option.
            value = args[++i];
        }
        // A separate argument may be present and yet empty, as in -o "".
        if (!option->Value.empty() && value.empty()) {
            parsed.Error = "option " + QuotedName(name) + " needs a value (" + std::string(option->Value) + ")";
            return parsed;
        }
        parsed.Error = option->Apply(parsed.Line, value);
        if (!parsed.Error.empty()) return parsed;
    }
    // Neither needs a source file. An error met earlier in the loop has already returned, so it
    // wins over --help.
    if (parsed.Line.Help || parsed.Line.Version) return parsed;
    if (parsed.Line.Sources.empty()) {
        parsed.Error = "no source file";
    } else if (parsed.Line.OutputPath && parsed.Line.Sources.size() > 1) {
        parsed.Error = "-o names the output of one source file, not of " + std::to_string(parsed.Line.Sources.size());
    }
    return parsed;
}

std::string UsageLine() { return "usage: c2bas [options] FILE... ('c2bas --help' lists the options)\n"; }

std::string HelpText() {
    std::string text =
        "usage: c2bas [options] FILE...\n"
        "\n"
        "Translates each C source FILE into BASIC, on its own. The output is FILE's\n"
        "name up to the first '.' of its last component, then .BAS (prog.c gives\n"
        "prog.BAS), or .INC for a header whose name ends in .h (defs.h gives\n"
        "defs.INC); every line is also shown on standard output. An output that would\n"
        "replace a source is refused. With several files, the messages of each stay\n"
        "together, in the order of the arguments, and a summary follows them.\n"
        "\n"
        "options:\n";
    for (const Option& o : Options) {
        // The blanks stand in for "-h" and the "," so that long names start in one column, with or
        // without a short letter.
        std::string names = o.Short != '\0' ? std::string{'-', o.Short} : std::string("  ");
        if (!o.Long.empty()) {
            names += o.Short != '\0' ? ", --" : "  --";
            names += o.Long;
        }
        if (!o.Value.empty()) {
            names += o.Long.empty() ? " " : "=";
            names += o.Value;
        }
        text += "  ";
        text += names;
        // Help starts at column 22: two blanks of indent and 20 for the names. "-D NAME[=VALUE]"
        // has 15 characters and gets 5 blanks; names of 20 or more put their help on the next
        // line.
        if (names.size() < 20) {
            text.append(20 - names.size(), ' ');
        } else {
            text += '\n';
            text.append(22, ' ');
        }
        text += std::string(o.Help) + "\n";
    }
    text +=
        "\n"
        "An option's value may be glued to it (-Iinclude, -DDEBUG=1) or be the next\n"
        "argument (-I include); \"--\" ends the options. -D and -U apply in the order\n"
        "given, after the predefined names.\n"
        "\n"
        "With -k, a statement, an external declaration or a member of a structure that\n"
        "cannot be translated is written as comment lines (' C2BAS: not translated: ...)\n"
        "where it stood, each is named on stderr, and the translation goes on.\n"
        "\n"
        "exit status: 0 translated to the end; 1 the translation stopped early (the\n"
        "output holds what was translated) or, with -k, constructs were not translated;\n"
        "2 usage or file error, nothing written. With several files, the highest\n"
        "status of them.\n";
    return text;
}

std::string VersionText() { return "c2bas " C2BAS_VERSION "\n"; }

}  // namespace c2bas
