#include "driver/Translate.h"

#include <pthread.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

#include "Translator.h"
#include "driver/OutputName.h"
#include "preprocessor/Prepass.h"

namespace c2bas {

namespace {

// The parser recurses once per nesting level; it runs on a thread with a stack large
// enough for the deepest nesting it follows (the limit of nesting levels needs about
// 16 MB in a build with the sanitizers).
constexpr std::size_t ParserStackBytes = std::size_t{64} << 20;

template <typename F>
void RunWithLargeStack(F& work) {
    struct Context {
        F* Work;
        std::exception_ptr Error;
    } context{&work, nullptr};
    auto entry = [](void* p) -> void* {
        auto* c = static_cast<Context*>(p);
        try {
            (*c->Work)();
        } catch (...) {
            c->Error = std::current_exception();
        }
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
        entry(&context);
    }
    if (context.Error) std::rethrow_exception(context.Error);
}

// Text of a message with its control characters shown as "?".
std::string ShowText(std::string_view text) {
    std::string s;
    for (char c : text) s += (static_cast<unsigned char>(c) < 32 || c == 127) ? '?' : c;
    return s;
}

// A token as it is named in a message: control characters shown as "?", long ones cut.
std::string ShowToken(const std::string& token) {
    constexpr std::size_t Limit = 40;
    std::string s = ShowText(std::string_view(token).substr(0, std::min(token.size(), Limit)));
    if (token.size() > Limit) s += "...";
    return s;
}

}  // namespace

Translation::Translation(std::string source, std::string_view displayName, const PreprocessOptions& /*options*/,
                         SourceProvider* /*provider*/) {
    CleanSource clean = Prepass(source);
    Translator translator(clean.Text, std::move(clean.Comments));
    // The source's storage, whose pages are already in memory, takes the deferred text.
    source.clear();
    translator.Out.DeferredText.swap(source);
    translator.Out.DeferredText.reserve(DeferredTextCapacity(clean.Text.size()));
    bool complete = false;
    auto work = [&] { complete = translator.Run(); };
    RunWithLargeStack(work);
    Out = std::move(translator.Out);

    // The line of an offset in the cleaned text: the line starts are found once, when a
    // message needs them.
    std::vector<std::size_t> lineStarts;
    auto lineOf = [&](std::uint32_t position) {
        if (lineStarts.empty()) {
            lineStarts.push_back(0);
            for (std::size_t i = 0; i < clean.Text.size(); ++i) {
                if (clean.Text[i] == '\n') lineStarts.push_back(i + 1);
            }
        }
        std::size_t upto = std::min<std::size_t>(position, clean.Text.size());
        return static_cast<long>(std::upper_bound(lineStarts.begin(), lineStarts.end(), upto) - lineStarts.begin());
    };
    std::string shown = ShownName(displayName);
    auto begin = [&](long line) {
        Messages += "c2bas: ";
        Messages += shown;
        Messages += ':';
        Messages += std::to_string(line);
    };
    for (const Translator::Note& note : translator.Notes) {
        begin(lineOf(note.Position));
        Messages += ": note: ";
        Messages += ShowText(note.Text);
        Messages += '\n';
    }
    if (complete) return;

    StatusCode = 1;
    if (translator.StoppedAtEnd) {
        begin(std::max(clean.LineCount, 1));
        Messages += ": translation stopped at end of file\n";
    } else {
        begin(lineOf(translator.StopPosition));
        Messages += ": translation stopped at '";
        Messages += ShowToken(translator.StopToken);
        Messages += "'; the rest of the file was not translated\n";
    }
}

TranslationResult TranslateSource(std::string_view source, std::string_view displayName,
                                  const PreprocessOptions& options, SourceProvider* provider) {
    Translation t{std::string(source), displayName, options, provider};
    TranslationResult result;
    result.Output.reserve(t.Head().size() + t.Body().size() + 2);
    result.Output.append(t.Head());
    result.Output += "\r\n";
    result.Output.append(t.Body());
    t.ProduceConsole([&result](std::string_view chunk) { result.Console.append(chunk); });
    result.Diagnostics = t.Diagnostics();
    result.Status = t.Status();
    return result;
}

}  // namespace c2bas
