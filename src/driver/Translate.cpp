#include "driver/Translate.h"

#include <pthread.h>
#include <sys/mman.h>
#include <ucontext.h>

#include <algorithm>
#include <cstdint>
#include <exception>

#include "Translator.h"
#include "driver/OutputName.h"
#include "preprocessor/Prepass.h"

namespace c2bas {

namespace {

// The parser recurses once per nesting level; it runs on a stack large enough for the
// deepest nesting it follows (the limit of nesting levels needs about 16 MB in a build
// with the sanitizers).
constexpr std::size_t ParserStackBytes = std::size_t{64} << 20;

#if defined(__SANITIZE_ADDRESS__)
#define C2BAS_PARSER_THREAD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define C2BAS_PARSER_THREAD 1
#endif
#endif

template <typename F>
struct StackWork {
    F* Work;
    std::exception_ptr Error;
    void Run() {
        try {
            (*Work)();
        } catch (...) {
            Error = std::current_exception();
        }
    }
};

#ifdef C2BAS_PARSER_THREAD
// The sanitizers follow threads, not stacks switched within one: a thread of its own.
template <typename F>
void RunOnStack(StackWork<F>& context) {
    auto entry = [](void* p) -> void* {
        static_cast<StackWork<F>*>(p)->Run();
        return nullptr;
    };
    pthread_attr_t attr;
    pthread_t thread;
    bool started = pthread_attr_init(&attr) == 0 && pthread_attr_setstacksize(&attr, ParserStackBytes) == 0 &&
                   pthread_create(&thread, &attr, entry, &context) == 0;
    pthread_attr_destroy(&attr);
    if (started) {
        pthread_join(thread, nullptr);
    } else {
        context.Run();
    }
}
#else
// A stack of its own, switched to in this thread: starting a thread and waking up to
// its end took a tenth of a small file's run. Its lowest page stays unmapped, so that a
// run past its end faults.
template <typename F>
void RunOnStack(StackWork<F>& context) {
    constexpr std::size_t Guard = 4096;
    void* stack = mmap(nullptr, ParserStackBytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED) {
        context.Run();
        return;
    }
    ucontext_t caller;
    ucontext_t parser;
    if (mprotect(stack, Guard, PROT_NONE) != 0 || getcontext(&parser) != 0) {
        munmap(stack, ParserStackBytes);
        context.Run();
        return;
    }
    parser.uc_stack.ss_sp = static_cast<char*>(stack) + Guard;
    parser.uc_stack.ss_size = ParserStackBytes - Guard;
    parser.uc_link = &caller;
    // makecontext passes int arguments: the address in two halves.
    auto entry = [](unsigned high, unsigned low) {
        auto address = (static_cast<std::uintptr_t>(high) << 32) | low;
        reinterpret_cast<StackWork<F>*>(address)->Run();
    };
    auto address = reinterpret_cast<std::uintptr_t>(&context);
    makecontext(&parser, reinterpret_cast<void (*)()>(+entry), 2, static_cast<unsigned>(address >> 32),
                static_cast<unsigned>(address & 0xFFFFFFFFu));
    if (swapcontext(&caller, &parser) != 0) context.Run();
    munmap(stack, ParserStackBytes);
}
#endif

template <typename F>
void RunWithLargeStack(F& work) {
    StackWork<F> context{&work, nullptr};
    RunOnStack(context);
    if (context.Error) std::rethrow_exception(context.Error);
}

// A token as it is named in a message: control characters escaped, long ones cut.
std::string ShowToken(const std::string& token) {
    constexpr std::size_t Limit = 40;
    std::string s = ShownName(std::string_view(token).substr(0, Limit));
    if (token.size() > Limit) s += "...";
    return s;
}

// The translator's warnings and notes in source order, each "c2bas: FILE:LINE: kind: text"
// on a line of its own. The lines of the file translated are counted in one walk over the
// cleaned text; a header's message names the header and its line.
void AppendDiagnostics(std::string& messages, DiagnosticList& list, std::string_view name, std::string_view text,
                       const Preprocessor& stage) {
    std::size_t counted = 0;
    long line = 1;
    for (const Diagnostic& d : list.InSourceOrder()) {
        messages += "c2bas: ";
        if (d.File == 0 && d.Line != 0) {
            messages += name;
            messages += ':';
            messages += std::to_string(d.Line);
        } else if (d.File == 0) {
            std::size_t upto = std::min<std::size_t>(d.Position, text.size());
            line += std::count(text.begin() + static_cast<std::ptrdiff_t>(counted),
                               text.begin() + static_cast<std::ptrdiff_t>(upto), '\n');
            counted = upto;
            messages += name;
            messages += ':';
            messages += std::to_string(line);
        } else {
            messages += ShownName(stage.FileName(d.File));
            messages += ':';
            messages += std::to_string(d.Line);
        }
        messages += d.Kind == Severity::Warning ? ": warning: " : d.Kind == Severity::Note ? ": note: " : ": not translated: ";
        messages += ShownName(d.Text);  // a header name or #warning text may hold control characters
        messages += '\n';
    }
}

}  // namespace

Translation::Translation(std::string source, std::string_view displayName, const PreprocessOptions& options,
                         SourceProvider* provider, OnFailure onFailure) {
    CleanSource clean = Prepass(source);
    const std::size_t cleanedBytes = clean.Text.size();
    const int lineCount = clean.LineCount;
    ExpansionBudget budget(source.size());
    Translator translator(std::string(displayName), std::move(clean), budget, options, provider, onFailure);
    // The source is read from the cleaned copy now; the deferred text has room mapped for
    // all it will likely take (pages are only used as it is written).
    std::string().swap(source);
    translator.Out.ReserveDeferred(DeferredTextCapacity(cleanedBytes));
    bool complete = false;
    auto work = [&] { complete = translator.Run(); };
    RunWithLargeStack(work);
    Out = std::move(translator.Out);
    Out.Budget = nullptr;
    Added = budget.Spent();
    const Preprocessor& stage = translator.Stage();
    // Each construct not translated is a message among the others, at the token it failed
    // at; the end of the input is the file's last line.
    const std::vector<UntranslatedConstruct>& untranslated = translator.Untranslated();
    for (const UntranslatedConstruct& u : untranslated) {
        if (u.AtEnd) {
            translator.Diagnostics.Report(u.Position, Severity::NotTranslated, "end of file", 0,
                                          static_cast<std::uint32_t>(std::max(lineCount, 1)));
        } else {
            std::string token = "'";
            token += ShowToken(u.Token);
            token += '\'';
            translator.Diagnostics.Report(u.Position, Severity::NotTranslated, std::move(token), u.File,
                                          u.File == 0 ? 0 : u.Line);
        }
    }
    AppendDiagnostics(Messages, translator.Diagnostics, ShownName(displayName), stage.MainText(), stage);
    UntranslatedCount = untranslated.size();
    for (const UntranslatedConstruct& u : untranslated) {
        if (u.FirstLine != 0) Spans.emplace_back(u.FirstLine, u.LastLine);
    }
    if (UntranslatedCount > 0) {
        StatusCode = 1;
        Messages += "c2bas: " + ShownName(displayName) + ": " + std::to_string(UntranslatedCount) +
                    (UntranslatedCount == 1 ? " construct" : " constructs") + " not translated\n";
        return;
    }
    if (complete) return;

    StatusCode = 1;
    Messages += "c2bas: ";
    if (translator.StoppedAtEnd) {
        Messages += ShownName(displayName);
        Messages += ':';
        Messages += std::to_string(std::max(lineCount, 1));
        Messages += ": translation stopped at end of file\n";
    } else {
        Messages += ShownName(stage.FileName(translator.StopFile));
        Messages += ':';
        Messages += std::to_string(translator.StopLine);
        Messages += ": translation stopped at '";
        Messages += ShowToken(translator.StopToken);
        Messages += "'; the rest of the file was not translated (use -k to translate the rest)\n";
    }
}

TranslationResult TranslateSource(std::string_view source, std::string_view displayName,
                                  const PreprocessOptions& options, SourceProvider* provider, OnFailure onFailure) {
    Translation t{std::string(source), displayName, options, provider, onFailure};
    TranslationResult result;
    t.ProduceFile([&result](std::string_view chunk) { result.Output.append(chunk); });
    t.ProduceConsole([&result](std::string_view chunk) { result.Console.append(chunk); });
    result.Diagnostics = t.Diagnostics();
    result.Status = t.Status();
    result.Untranslated = t.Untranslated();
    result.UntranslatedLines = t.UntranslatedLines();
    result.AddedBytes = t.AddedBytes();
    return result;
}

}  // namespace c2bas
