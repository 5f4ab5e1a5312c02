/*
 * Takes one source from reading to written output and packs the exit status, messages and
 * translation into a result for the caller to report. Nothing is printed here, so several sources
 * can run at once and still be reported in order.
 */
#include "driver/SourceRun.h"

#include <new>
#include <stdexcept>

#include "driver/OutputName.h"
#include "driver/SourceFiles.h"

namespace c2bas {

namespace {

// Leaves Translated empty, which keeps the reporter from writing console text for this file.
SourceResult Failed(const std::string& message) {
    SourceResult result;
    result.Status = 2;
    result.Messages = "c2bas: " + message + "\n";
    return result;
}

}  // namespace

SourceResult TranslateSourceFile(const std::string& sourceName, const std::string& outputName,
                                 const PreprocessOptions& options, OutputFiles& outputs, OnFailure onFailure) {
    try {
        std::string source;
        ReadOutcome read = ReadRegularFile(sourceName, source, SourceCapacity);
        if (read.Fault != ReadFault::None) return Failed(DescribeReadFault(read, sourceName));
        // Checked before the output is written; equal names need no further comparison.
        if (outputName == sourceName || SameFile(sourceName, outputName)) {
            return Failed("output " + QuotedName(outputName) + " would replace the source file; nothing was written");
        }
        FileSystemSources includes;
        SourceResult result;
        result.Translated = std::make_unique<Translation>(std::move(source), sourceName, options, &includes, onFailure);
        const Translation& t = *result.Translated;
        std::string error;
        auto produce = [&t](const OutputFiles::Sink& sink) { t.ProduceFile(sink); };
        // On a write failure the error replaces the translation's own diagnostics.
        if (!outputs.Write(outputName, produce, error)) return Failed(error);
        result.Status = t.Status();
        result.Messages = t.Diagnostics();
        return result;
    } catch (const std::bad_alloc&) {
        return Failed("out of memory");
    } catch (const std::length_error&) {
        return Failed("out of memory");
    }
}

}  // namespace c2bas
