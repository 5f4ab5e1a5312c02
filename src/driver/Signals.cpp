#include "driver/Signals.h"

#include <unistd.h>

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
    Started = pthread_create(&Watcher, nullptr, Watch, this) == 0;
    // Without the thread the signals keep their default effect, temporaries and all.
    if (!Started) pthread_sigmask(SIG_SETMASK, &Previous, nullptr);
}

SignalCleanup::~SignalCleanup() {
    if (!Started) return;
    pthread_cancel(Watcher);
    pthread_join(Watcher, nullptr);
    // A signal that came after the watcher stopped now has its default effect.
    pthread_sigmask(SIG_SETMASK, &Previous, nullptr);
}

void* SignalCleanup::Watch(void* self) {
    auto& cleanup = *static_cast<SignalCleanup*>(self);
    int number = 0;
    while (sigwait(&cleanup.Caught, &number) != 0) {
    }
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, nullptr);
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
