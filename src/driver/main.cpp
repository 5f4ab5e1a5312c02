// c2bas [options] FILE: translates the C source FILE into FILE.BAS (FILE.INC for a
// header) and shows every line on stdout.
#include <sys/types.h>

#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "driver/CommandLine.h"
#include "driver/OutputFile.h"
#include "driver/OutputName.h"
#include "driver/SourceRun.h"

namespace {

void WriteText(std::FILE* stream, const std::string& text) { std::fwrite(text.data(), 1, text.size(), stream); }

int Run(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) {
        WriteText(stderr, c2bas::UsageLine());
        return 2;
    }
    c2bas::ParsedCommandLine parsed = c2bas::ParseCommandLine(args);
    if (!parsed.Error.empty()) {
        WriteText(stderr, "c2bas: " + parsed.Error + "\n" + c2bas::UsageLine());
        return 2;
    }
    const c2bas::CommandLine& line = parsed.Line;
    if (line.Help || line.Version) {
        WriteText(stdout, line.Help ? c2bas::HelpText() : c2bas::VersionText());
        return std::fflush(stdout) == 0 ? 0 : 2;
    }

    const std::string& sourceName = line.Sources.front();
    std::string outputName = line.OutputPath ? *line.OutputPath : c2bas::OutputNameFor(sourceName);
    c2bas::SourceResult result =
        c2bas::TranslateSourceFile(sourceName, outputName, line.Preprocess, c2bas::NewFileMode());
    if (result.Translated) {
        static char consoleBuffer[1 << 16];
        std::setvbuf(stdout, consoleBuffer, _IOFBF, sizeof consoleBuffer);
        result.Translated->ProduceConsole(
            [](std::string_view chunk) { std::fwrite(chunk.data(), 1, chunk.size(), stdout); });
        std::fflush(stdout);
    }
    WriteText(stderr, result.Messages);
    return result.Status;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("c2bas: out of memory\n", stderr);
        return 2;
    }
}
