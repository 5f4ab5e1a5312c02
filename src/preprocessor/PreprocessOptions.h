// What the command line tells the preprocessing stage, and how it reaches the files that
// a source includes: the core never opens a file itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace c2bas {

// One -D or -U option; they apply in command-line order, after the predefined names.
struct MacroOption {
    enum class Action { Define, Undefine };
    Action What = Action::Define;
    std::string Name;
    std::string Value = "1";  // the replacement text of a definition (-D NAME gives 1)
};

struct PreprocessOptions {
    std::vector<std::string> IncludeDirs;  // -I directories, in order
    std::vector<MacroOption> Macros;       // -D and -U options, in order
    // The date and time of the translation, which __DATE__ and __TIME__ give, as C writes
    // them ("Mmm dd yyyy", "hh:mm:ss"); the driver sets them, the core never reads a clock.
    std::string Date = "Jan  1 1970";
    std::string Time = "00:00:00";
};

// A file found for an include line.
struct IncludedSource {
    std::string Path;  // the name it is known by in messages (directory + "/" + name as found)
    std::string Text;  // its bytes
};

// Reads the files a source includes. The preprocessing stage decides where to look (the
// including file's directory, then the -I directories); the provider looks in one place.
class SourceProvider {
public:
    virtual ~SourceProvider() = default;
    // The file `name` ('/'-separated, as written in the include line) in `directory`
    // ("" for the current directory): a file of exactly that name, or else one whose name
    // differs from it only in letter case. Nothing when there is none or it cannot be read.
    virtual std::optional<IncludedSource> Read(std::string_view directory, std::string_view name) = 0;
};

}  // namespace c2bas
