/*
 * Gathers small writes to a descriptor in a buffer and sends large ones directly; the first error
 * other than an interruption stops all further output and keeps its errno.
 */
#include "driver/Console.h"

#include <unistd.h>

#include <cerrno>

namespace c2bas {

namespace {

constexpr std::size_t BufferBytes = std::size_t{1} << 16;

}  // namespace

void OutputStream::Write(std::string_view text) {
    if (Current != State::Open) return;
    if (Buffer.size() + text.size() <= BufferBytes) {
        Buffer.append(text);
        return;
    }
    // Buffered text has to leave first to keep the order; a text of 65536 bytes or more then skips
    // the buffer.
    Flush();
    if (text.size() >= BufferBytes) {
        WriteOut(text);
    } else {
        Buffer.append(text);
    }
}

void OutputStream::Flush() {
    if (Buffer.empty()) return;
    WriteOut(Buffer);
    Buffer.clear();
}

void OutputStream::WriteOut(std::string_view text) {
    while (!text.empty() && Current == State::Open) {
        ssize_t n = write(Fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            Error = errno;
            Current = errno == EPIPE ? State::Closed : State::Failed;
            return;
        }
        // write may take only a part, so the loop goes on with the rest.
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

bool OutputStream::IsTerminal() const { return isatty(Fd) == 1; }

}  // namespace c2bas
