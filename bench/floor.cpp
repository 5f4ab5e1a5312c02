// c2bas-floor FILE: the least a translator of FILE has to do. It reads the file, cuts it
// into C tokens (comments dropped, literals and preprocessor lines cut like the rest)
// and writes every token on a line of its own to FILE's name with .tok for .c and to
// stdout. bench/run.sh times c2bas against it: whatever c2bas takes beyond this is the
// cost of parsing and translating.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool WriteAll(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        ssize_t done = write(fd, p, n);
        if (done < 0) return false;
        p += done;
        n -= static_cast<std::size_t>(done);
    }
    return true;
}

// Collects the token lines and hands them to both outputs 64 KB at a time.
class TokenWriter {
public:
    explicit TokenWriter(int file) : File(file) { Buffer.reserve(Limit + 4096); }
    void Put(const char* p, std::size_t n) {
        if (Buffer.size() + n + 1 > Buffer.capacity()) Flush();
        Buffer.append(p, n);
        Buffer.push_back('\n');
        if (Buffer.size() >= Limit) Flush();
    }
    bool Flush() {
        bool ok = WriteAll(File, Buffer.data(), Buffer.size()) && WriteAll(1, Buffer.data(), Buffer.size());
        Buffer.clear();
        return ok;
    }

private:
    static constexpr std::size_t Limit = 1 << 16;
    int File;
    std::string Buffer;
};

bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The length of the operator or punctuator at p (at least 1): the longest of C's.
std::size_t PunctuatorLength(const char* p, const char* end) {
    char a = p[0];
    char b = p + 1 < end ? p[1] : '\0';
    char c = p + 2 < end ? p[2] : '\0';
    switch (a) {
        case '<': case '>':
            if (b == a) return c == '=' ? 3 : 2;
            return b == '=' ? 2 : 1;
        case '.':
            return b == '.' && c == '.' ? 3 : 1;
        case '-':
            return b == '-' || b == '=' || b == '>' ? 2 : 1;
        case '+': case '&': case '|':
            return b == a || b == '=' ? 2 : 1;
        case '#':
            return b == '#' ? 2 : 1;
        case '*': case '/': case '%': case '^': case '=': case '!':
            return b == '=' ? 2 : 1;
        default:
            return 1;
    }
}

void Tokenize(const char* p, const char* end, TokenWriter& out) {
    while (p < end) {
        char c = *p;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            ++p;
        } else if (c == '/' && p + 1 < end && p[1] == '*') {
            const char* close = static_cast<const char*>(memmem(p + 2, static_cast<std::size_t>(end - p - 2), "*/", 2));
            p = close ? close + 2 : end;
        } else if (c == '/' && p + 1 < end && p[1] == '/') {
            const char* eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            p = eol ? eol : end;
        } else if (c == '"' || c == '\'') {
            const char* q = p + 1;
            while (q < end && *q != c && *q != '\n') q += (*q == '\\' && q + 1 < end) ? 2 : 1;
            if (q < end && *q == c) ++q;
            out.Put(p, static_cast<std::size_t>(q - p));
            p = q;
        } else if (IsWordChar(c) || (c == '.' && p + 1 < end && p[1] >= '0' && p[1] <= '9')) {
            // A word, or a number with its dots, suffixes and exponent sign.
            bool number = !(IsWordChar(c) && !(c >= '0' && c <= '9'));
            const char* q = p + 1;
            while (q < end && (IsWordChar(*q) || (number && (*q == '.' || ((*q == '+' || *q == '-') &&
                                                                           (q[-1] == 'e' || q[-1] == 'E')))))) {
                ++q;
            }
            out.Put(p, static_cast<std::size_t>(q - p));
            p = q;
        } else {
            std::size_t n = PunctuatorLength(p, end);
            out.Put(p, n);
            p += n;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: c2bas-floor FILE\n", stderr);
        return 2;
    }
    std::string path = argv[1];
    int in = open(path.c_str(), O_RDONLY);
    struct stat st {};
    if (in < 0 || fstat(in, &st) != 0) {
        std::perror(argv[1]);
        return 2;
    }
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        ssize_t n = read(in, text.data() + got, text.size() - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    close(in);
    text.resize(got);

    std::size_t dot = path.rfind('.');
    std::string outPath = (dot == std::string::npos || path.find('/', dot) != std::string::npos ? path : path.substr(0, dot)) + ".tok";
    int file = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (file < 0) {
        std::perror(outPath.c_str());
        return 2;
    }
    TokenWriter out(file);
    Tokenize(text.data(), text.data() + text.size(), out);
    bool ok = out.Flush();
    return (close(file) == 0 && ok) ? 0 : 1;
}
