// c2bas [options] FILE...: translates each C source FILE into FILE.BAS (FILE.INC for a
// header) and shows every line on stdout.
#include <unistd.h>

#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "driver/CommandLine.h"
#include "driver/Console.h"
#include "driver/OutputFile.h"
#include "driver/Signals.h"
#include "driver/SourceBatch.h"

namespace {

// Gives the exit status: 0 once help or version text is out, 2 for no arguments, a bad command
// line or a failed write of that text, otherwise whatever RunSources returns.
int Run(int argc, char** argv, c2bas::OutputFiles& outputs, c2bas::SignalCleanup& signals,
        c2bas::OutputStream& console, c2bas::OutputStream& errors) {
    // The views point into argv, which lasts as long as the process, so no argument is copied.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) {
        errors.Write(c2bas::UsageLine());
        return 2;
    }
    c2bas::ParsedCommandLine parsed = c2bas::ParseCommandLine(args);
    // Checked before Help and Version, so a bad option beside a help request still ends with 2.
    if (!parsed.Error.empty()) {
        errors.Write("c2bas: " + parsed.Error + "\n" + c2bas::UsageLine());
        return 2;
    }
    const c2bas::CommandLine& line = parsed.Line;
    if (line.Help || line.Version) {
        console.Write(line.Help ? c2bas::HelpText() : c2bas::VersionText());
        console.Flush();
        // Asked only after the flush, so that a write failing there counts too.
        if (console.Status() != c2bas::OutputStream::State::Failed) return 0;
        errors.Write(std::string("c2bas: cannot write to standard output: ") + std::strerror(console.Errno()) + "\n");
        return 2;
    }
    signals.WatchFor(line.Sources);
    return c2bas::RunSources(line, outputs, console, errors);
}

}  // namespace

int main(int argc, char** argv) {
    // Both before any thread starts: the umask is read, the signals are blocked.
    c2bas::OutputFiles outputs;
    // Declared after outputs, which it is given, and so destroyed before it.
    c2bas::SignalCleanup signals(outputs);
    c2bas::OutputStream console(STDOUT_FILENO);
    c2bas::OutputStream errors(STDERR_FILENO);
    int status;
    try {
        // The streams live outside the try block, so the handler can still write to them.
        status = Run(argc, argv, outputs, signals, console, errors);
    } catch (const std::bad_alloc&) {
        errors.Write("c2bas: out of memory\n");
        status = 2;
    }
    console.Flush();
    errors.Flush();
    return status;
}
