#include "driver/Signals.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace c2bas {

SignalCleanup::SignalCleanup(OutputFiles& outputs) : Outputs(outputs) {
    signal(SIGXFSZ, SIG_IGN);
    signal(SIGPIPE, SIG_IGN);
    sigemptyset(&Caught);
    for (int number : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        if (sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
        sigaddset(&Caught, number);
    }
    if (pthread_sigmask(SIG_BLOCK, &Caught, &Previous) != 0) return;
    SignalFd = signalfd(-1, &Caught, SFD_CLOEXEC);
    StopFd = eventfd(0, EFD_CLOEXEC);
    Blocked = SignalFd >= 0 && StopFd >= 0;
    if (Blocked) return;
    // Without the descriptors the signals keep their default effect, temporaries and all.
    pthread_sigmask(SIG_SETMASK, &Previous, nullptr);
    if (SignalFd >= 0) close(SignalFd);
    if (StopFd >= 0) close(StopFd);
}

void SignalCleanup::WatchFor(const std::vector<std::string>& sources) {
    if (sources.size() == 1) {
        struct stat status {};
        if (stat(sources[0].c_str(), &status) != 0 || status.st_size < LongSource) return;
    }
    StartWatching();
}

void SignalCleanup::StartWatching() {
    if (!Blocked || Started) return;
    Started = pthread_create(&Watcher, nullptr, Watch, this) == 0;
}

SignalCleanup::~SignalCleanup() {
    if (!Blocked) return;
    if (Started) {
        std::uint64_t one = 1;
        while (write(StopFd, &one, sizeof one) < 0 && errno == EINTR) {
        }
        pthread_join(Watcher, nullptr);
    }
    close(SignalFd);
    close(StopFd);
    // A signal that came after the watcher stopped (or while none watched) now has its
    // default effect.
    pthread_sigmask(SIG_SETMASK, &Previous, nullptr);
}

void* SignalCleanup::Watch(void* self) {
    auto& cleanup = *static_cast<SignalCleanup*>(self);
    int number = 0;
    while (number == 0) {
        pollfd ready[2] = {{cleanup.SignalFd, POLLIN, 0}, {cleanup.StopFd, POLLIN, 0}};
        if (poll(ready, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return nullptr;
        }
        // Told to stop: a signal still pending is taken by its default action afterwards.
        if (ready[1].revents != 0) return nullptr;
        signalfd_siginfo info {};
        if (ready[0].revents != 0 && read(cleanup.SignalFd, &info, sizeof info) == sizeof info) {
            number = static_cast<int>(info.ssi_signo);
        }
    }
    cleanup.Outputs.RemoveTemporariesForExit();
    // Dies of the same signal, so that the caller sees what ended the run.
    signal(number, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, number);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(number);
    _exit(128 + number);
}

}  // namespace c2bas
