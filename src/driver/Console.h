// Standard output and standard error, written through buffers of their own so that a
// write error is seen with its cause.
#pragma once

#include <string>
#include <string_view>

namespace c2bas {

class OutputStream {
public:
    enum class State { Open, Closed, Failed };

    explicit OutputStream(int fd) : Fd(fd) {}
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;
    ~OutputStream() { Flush(); }

    // Buffered; once the stream is closed or has failed, text is dropped.
    void Write(std::string_view text);
    void Flush();

    // Closed: the reader went away (a closed pipe); Failed: any other write error.
    State Status() const { return Current; }
    int Errno() const { return Error; }
    bool IsTerminal() const;

private:
    void WriteOut(std::string_view text);

    int Fd;
    std::string Buffer;
    State Current = State::Open;
    int Error = 0;
};

}  // namespace c2bas
