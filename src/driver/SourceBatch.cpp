#include "driver/SourceBatch.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "driver/OutputName.h"
#include "driver/SourceRun.h"

namespace c2bas {

namespace {

// More files than this show a progress line on a terminal.
constexpr std::size_t ProgressAbove = 5;
// The most files translated at once, whatever -j says.
constexpr unsigned MaxWorkers = 256;

// How far a file got, for the summary.
enum class Outcome { Complete, Gaps, Stopped, Failed };

// The date and time of the translation for __DATE__ and __TIME__: the local time now, or,
// when SOURCE_DATE_EPOCH holds a count of seconds (for a build that must give the same
// output each time), that moment in UTC.
void SetTranslationTime(PreprocessOptions& options) {
    std::time_t now = std::time(nullptr);
    std::tm when{};
    bool fixed = false;
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0') {
        char* end = nullptr;
        errno = 0;
        long long seconds = std::strtoll(epoch, &end, 10);
        if (errno == 0 && *end == '\0' && seconds >= 0) {
            now = static_cast<std::time_t>(seconds);
            fixed = gmtime_r(&now, &when) != nullptr;
        }
    }
    if (!fixed && localtime_r(&now, &when) == nullptr) return;
    char date[32];
    char time[32];
    if (std::strftime(date, sizeof date, "%b %e %Y", &when) == 0 || std::strftime(time, sizeof time, "%H:%M:%S", &when) == 0) {
        return;
    }
    options.Date = date;
    options.Time = time;
}

Outcome OutcomeOf(const SourceResult& result) {
    if (result.Status >= 2) return Outcome::Failed;
    if (result.Status == 0) return Outcome::Complete;
    return result.Translated && result.Translated->Untranslated() > 0 ? Outcome::Gaps : Outcome::Stopped;
}

// The summary's words for each outcome: the count ("2 stopped") and the label of the
// files listed by name (none for the files translated to the end), and whether it is
// counted with -k (translated to the end but for the constructs written as comments) or
// without (stopped), or always.
struct OutcomeText {
    Outcome What;
    std::string_view Counted;
    std::string_view Listed;
    enum class When { Always, KeepGoing, Stopping } Shown = When::Always;
};

constexpr OutcomeText OutcomeTexts[] = {
    {Outcome::Complete, "translated to the end", ""},
    {Outcome::Gaps, "translated with gaps", "with gaps", OutcomeText::When::KeepGoing},
    {Outcome::Stopped, "stopped", "stopped", OutcomeText::When::Stopping},
    {Outcome::Failed, "failed", "failed"},
};

// Writes each file's report when its turn comes, draws the progress line and ends with
// the summary.
class Reporter {
public:
    Reporter(const std::vector<std::string>& sources, OnFailure failing, OutputStream& console, OutputStream& errors)
        : Sources(sources), Shown(failing == OnFailure::KeepGoing ? OutcomeText::When::KeepGoing
                                                                    : OutcomeText::When::Stopping),
          Console(console), Errors(errors),
          Progress(sources.size() > ProgressAbove && errors.IsTerminal()), ConsoleOnTerminal(console.IsTerminal()) {}

    // File `index` is the next to be reported: the progress line shows it.
    void Waiting(std::size_t index) {
        if (!Progress) return;
        std::string line = "\r[" + std::to_string(index + 1) + "/" + std::to_string(Sources.size()) + "] ";
        std::size_t width = TerminalWidth();
        const std::string name = ShownName(Sources[index]);
        if (line.size() + name.size() + 1 > width && width > line.size() + 4) {
            std::size_t keep = width - line.size() - 4;
            std::size_t cut = name.size() - keep;
            while (cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) ++cut;
            line += "...";
            line += std::string_view(name).substr(cut);
        } else {
            line += name;
        }
        line += "\033[K";
        Errors.Write(line);
        Errors.Flush();
        ProgressShown = true;
    }

    // Writes what the next file gave: its messages first, so that they are out whatever
    // becomes of the console, then its console text.
    void Report(SourceResult result) {
        // The progress line stays up unless something is written below it.
        if (!result.Messages.empty() || (ConsoleOnTerminal && result.Translated)) ClearProgress();
        Errors.Write(result.Messages);
        Errors.Flush();
        if (result.Translated && Console.Status() == OutputStream::State::Open) {
            result.Translated->ProduceConsole([this](std::string_view chunk) { Console.Write(chunk); });
            Console.Flush();
            CheckConsole();
        }
        Highest = std::max(Highest, result.Status);
        Outcomes.push_back(OutcomeOf(result));
    }

    // Ends the run: the summary for several files; returns the exit status.
    int Finish() {
        ClearProgress();
        Console.Flush();
        CheckConsole();
        if (Sources.size() > 1) {
            std::string summary = "c2bas: " + std::to_string(Sources.size()) + " files:";
            const char* separator = " ";
            for (const OutcomeText& text : OutcomeTexts) {
                if (text.Shown != OutcomeText::When::Always && text.Shown != Shown) continue;
                summary += separator;
                summary += std::to_string(std::count(Outcomes.begin(), Outcomes.end(), text.What));
                summary += ' ';
                summary += text.Counted;
                separator = ", ";
            }
            summary += '\n';
            for (std::size_t i = 0; i < Outcomes.size(); ++i) {
                for (const OutcomeText& text : OutcomeTexts) {
                    if (text.What != Outcomes[i] || text.Listed.empty()) continue;
                    summary += "  ";
                    summary += text.Listed;
                    summary += ": ";
                    summary += ShownName(Sources[i]);
                    summary += '\n';
                }
            }
            Errors.Write(summary);
        }
        Errors.Flush();
        return Highest;
    }

private:
    // A console that cannot be written is reported once, and makes the exit status 2; a
    // closed pipe (the reader has all it wanted) only ends the console text.
    void CheckConsole() {
        if (Console.Status() != OutputStream::State::Failed || ConsoleFailed) return;
        ConsoleFailed = true;
        Highest = 2;
        ClearProgress();
        Errors.Write(std::string("c2bas: cannot write to standard output: ") + std::strerror(Console.Errno()) + "\n");
        Errors.Flush();
    }

    void ClearProgress() {
        if (!ProgressShown) return;
        Errors.Write("\r\033[K");
        Errors.Flush();
        ProgressShown = false;
    }

    static std::size_t TerminalWidth() {
        struct winsize size {};
        if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
        return 80;
    }

    const std::vector<std::string>& Sources;
    const OutcomeText::When Shown;  // the outcomes this run can have besides the others
    OutputStream& Console;
    OutputStream& Errors;
    const bool Progress;
    const bool ConsoleOnTerminal;
    bool ProgressShown = false;
    bool ConsoleFailed = false;
    int Highest = 0;
    std::vector<Outcome> Outcomes;
};

using TranslateOne = std::function<SourceResult(std::size_t)>;

// Translates the files on `workers` threads while this thread reports them in order;
// false, before anything is done, when no thread could be started. A worker takes the
// next file only while fewer than twice as many results as there are workers wait to be
// reported, so a slow file holds back at most that many finished ones.
bool RunInParallel(std::size_t count, unsigned workers, const TranslateOne& translate, Reporter& reporter) {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::optional<SourceResult>> done(count);
    std::size_t next = 0;      // the next file a worker takes
    std::size_t reported = 0;  // the files reported so far
    const std::size_t window = std::size_t{2} * workers;

    auto work = [&] {
        for (;;) {
            std::size_t index;
            {
                std::unique_lock<std::mutex> held(lock);
                changed.wait(held, [&] { return next == count || next < reported + window; });
                if (next == count) return;
                index = next++;
            }
            SourceResult result = translate(index);
            {
                std::lock_guard<std::mutex> held(lock);
                done[index] = std::move(result);
            }
            changed.notify_all();
        }
    };

    // Stops the workers (no file is taken any more) and waits for them, also when the
    // reporting ends by an exception.
    struct Crew {
        std::vector<std::thread> Threads;
        std::function<void()> Stop;
        ~Crew() {
            Stop();
            for (std::thread& t : Threads) t.join();
        }
    } crew;
    crew.Stop = [&] {
        {
            std::lock_guard<std::mutex> held(lock);
            next = count;
        }
        changed.notify_all();
    };
    for (unsigned i = 0; i < workers; ++i) {
        try {
            crew.Threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // fewer threads than asked for: those that started do the work
        }
    }

    if (crew.Threads.empty()) return false;

    for (std::size_t index = 0; index < count; ++index) {
        reporter.Waiting(index);
        SourceResult result;
        {
            std::unique_lock<std::mutex> held(lock);
            changed.wait(held, [&] { return done[index].has_value(); });
            result = std::move(*done[index]);
            done[index].reset();
            reported = index + 1;
        }
        changed.notify_all();
        reporter.Report(std::move(result));
    }
    return true;
}

}  // namespace

int RunSources(const CommandLine& line, OutputFiles& files, OutputStream& console, OutputStream& errors) {
    const std::vector<std::string>& sources = line.Sources;
    std::vector<std::string> outputs;
    outputs.reserve(sources.size());
    for (const std::string& source : sources) {
        outputs.push_back(line.OutputPath ? *line.OutputPath : OutputNameFor(source));
    }

    if (sources.size() > 1) {
        std::vector<std::string> conflicts = OutputConflicts(sources, outputs);
        if (!conflicts.empty()) {
            for (const std::string& conflict : conflicts) errors.Write("c2bas: " + conflict + "\n");
            errors.Write("c2bas: nothing was written\n");
            errors.Write(UsageLine());
            errors.Flush();
            return 2;
        }
    }

    PreprocessOptions options = line.Preprocess;
    SetTranslationTime(options);
    TranslateOne translate = [&](std::size_t i) {
        return TranslateSourceFile(sources[i], outputs[i], options, files, line.Failing);
    };
    Reporter reporter(sources, line.Failing, console, errors);
    const unsigned workers =
        static_cast<unsigned>(std::min<std::size_t>({line.Jobs, sources.size(), std::size_t{MaxWorkers}}));
    if (workers <= 1 || !RunInParallel(sources.size(), workers, translate, reporter)) {
        for (std::size_t i = 0; i < sources.size(); ++i) {
            reporter.Waiting(i);
            reporter.Report(translate(i));
        }
    }
    return reporter.Finish();
}

}  // namespace c2bas
