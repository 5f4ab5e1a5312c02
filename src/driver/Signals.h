// The process's signals: a write error instead of death for a file-size limit or a
// closed pipe, and no temporary left behind by an interrupt or a termination.
#pragma once

#include <pthread.h>
#include <signal.h>

#include <string>
#include <vector>

#include "driver/OutputFile.h"

namespace c2bas {

// While it exists, SIGINT, SIGTERM and SIGHUP end the process as their default action
// does, after the temporaries being written are removed; a signal that was ignored when
// the process started (nohup) stays ignored. SIGXFSZ and SIGPIPE are ignored, so that
// a write past the file-size limit or to a closed pipe fails with an error instead.
// It is made first in main, before any other thread: the signals are blocked in every
// thread and read from a signal descriptor by a thread of its own, which alone does the
// removing. That thread is stopped through a descriptor of its own as well: cancelling
// it would load the unwinder, which takes longer than a small file's translation.
class SignalCleanup {
public:
    explicit SignalCleanup(OutputFiles& outputs);
    ~SignalCleanup();
    SignalCleanup(const SignalCleanup&) = delete;
    SignalCleanup& operator=(const SignalCleanup&) = delete;

    // Starts the watching thread unless the run translates one source of less than
    // LongSource bytes: such a run ends within milliseconds, and a signal it gets meanwhile
    // stays pending until it has written its output, then ends the process. Starting the
    // thread and stopping it took a sixth of a small file's run.
    void WatchFor(const std::vector<std::string>& sources);
    static constexpr long long LongSource = 1 << 20;

private:
    static void* Watch(void* self);
    void StartWatching();

    OutputFiles& Outputs;
    sigset_t Caught;
    sigset_t Previous;
    pthread_t Watcher;
    int SignalFd = -1;  // the caught signals, readable when one is pending
    int StopFd = -1;    // readable once the watcher is to stop
    bool Blocked = false;  // the signals are blocked and read from SignalFd
    bool Started = false;  // the watching thread runs
};

}  // namespace c2bas
