// Translates thousands of generated and damaged inputs. Whatever the input, a run must
// end within a few seconds with status 0 or 1, a well-formed output file text and a
// console echo of exactly the lines of that file. The inputs are generated from fixed
// seeds, so every run sees the same ones.
#include <gtest/gtest.h>
#include <malloc.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "../../fuzz/ResultCheck.h"
#include "driver/Translate.h"

namespace {

namespace fs = std::filesystem;
using c2bas::check::Shown;
using Clock = std::chrono::steady_clock;

// A run slower than this fails; one that takes longer than HangLimit stops the test
// binary (a hung translation cannot be interrupted).
constexpr auto TimeLimit = std::chrono::seconds(5);
constexpr auto HangLimit = std::chrono::seconds(30);
constexpr int Deep = 100000;

fs::path SourceRoot() {
    if (const char* root = std::getenv("C2BAS_SOURCE_ROOT")) return root;
    // This file is tests/unit/StressTest.cpp below the root.
    return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The sorted files with the given extension below `dir` (none when it does not exist).
std::vector<fs::path> FilesBelow(const fs::path& dir, const std::string& extension) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Aborts the test binary when one translation hangs, naming the input.
class Watchdog {
public:
    Watchdog() : Thread([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(Mutex);
            Stop = true;
        }
        Wake.notify_all();
        Thread.join();
    }
    void Start(const std::string& label) {
        std::lock_guard<std::mutex> lock(Mutex);
        Label = label;
        Since = Clock::now();
        Busy = true;
    }
    void Done() {
        std::lock_guard<std::mutex> lock(Mutex);
        Busy = false;
    }

private:
    std::mutex Mutex;
    std::condition_variable Wake;
    std::string Label;
    Clock::time_point Since;
    bool Busy = false;
    bool Stop = false;
    std::thread Thread;

    void Watch() {
        std::unique_lock<std::mutex> lock(Mutex);
        while (!Stop) {
            Wake.wait_for(lock, std::chrono::milliseconds(200));
            if (Busy && Clock::now() - Since > HangLimit) {
                std::fprintf(stderr, "translation of %s did not end within %lld s\n", Label.c_str(),
                             static_cast<long long>(HangLimit.count()));
                std::fflush(stderr);
                std::abort();
            }
        }
    }
};

// Runs every input of a test and reports the faulty ones (the first few in full).
class Stress {
public:
    explicit Stress(std::string family) : Family(std::move(family)) {}
    ~Stress() {
        if (Failures > ShownFailures) {
            ADD_FAILURE() << Family << ": " << Failures << " of " << Runs << " inputs failed ("
                          << Failures - ShownFailures << " more not shown)";
        }
    }

    // Translates `source`, and again keeping going (-k); returns the first result for
    // further checks. Keeping going, the output must also be balanced, and its lines not
    // translated those of the constructs it names.
    c2bas::TranslationResult Run(const std::string& label, const std::string& source) {
        c2bas::TranslationResult r = RunOnce(label, source, c2bas::OnFailure::Stop);
        RunOnce(label + " (-k)", source, c2bas::OnFailure::KeepGoing);
        return r;
    }

    void Fail(const std::string& label, const std::string& source, const std::string& problem) {
        if (++Failures > ShownFailures) return;
        ADD_FAILURE() << Family << " / " << label << ": " << problem << "\n  input: " << Shown(source);
    }

private:
    c2bas::TranslationResult RunOnce(const std::string& label, const std::string& source, c2bas::OnFailure mode) {
        ++Runs;
        Dog.Start(Family + " / " + label);
        Clock::time_point start = Clock::now();
        c2bas::TranslationResult r = c2bas::TranslateSource(source, "stress.c", {}, nullptr, mode);
        Clock::duration took = Clock::now() - start;
        Dog.Done();
        std::string problem = c2bas::check::Problem(r, source.size());
        if (problem.empty() && mode == c2bas::OnFailure::KeepGoing) problem = c2bas::check::KeptGoingProblem(r, source);
        if (problem.empty() && took > TimeLimit) {
            problem = "took " + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) +
                      " ms";
        }
        if (!problem.empty()) Fail(label, source, problem);
        return r;
    }

    static constexpr int ShownFailures = 8;
    std::string Family;
    int Runs = 0;
    int Failures = 0;
    Watchdog Dog;
};

// ---- inputs

// A small C tokenizer that is good enough to cut sources at token ends: words and
// numbers, literals, comments, and single characters.
std::vector<std::size_t> TokenEnds(std::string_view s) {
    std::vector<std::size_t> ends;
    std::size_t i = 0;
    auto word = [](char c) {
        return c == '_' || c == '.' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    while (i < s.size()) {
        char c = s[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (word(c)) {
            while (i < s.size() && word(s[i])) ++i;
        } else if (c == '"' || c == '\'') {
            ++i;
            while (i < s.size() && s[i] != c && s[i] != '\n') i += (s[i] == '\\') ? 2 : 1;
            i = std::min(i + 1, s.size());
        } else if (s.substr(i, 2) == "/*") {
            std::size_t e = s.find("*/", i + 2);
            i = e == std::string_view::npos ? s.size() : e + 2;
        } else if (s.substr(i, 2) == "//") {
            std::size_t e = s.find('\n', i);
            i = e == std::string_view::npos ? s.size() : e;
        } else {
            ++i;
        }
        ends.push_back(i);
    }
    return ends;
}

// Where to cut a case: at every token; in a long case (the nesting stress cases, whose
// cuts would cost time quadratic in their length) at every token of its first and last
// 100 and at 100 more spread over the middle.
std::vector<std::size_t> CutPoints(const std::vector<std::size_t>& ends) {
    constexpr std::size_t Edge = 100;
    if (ends.size() <= 1000) return ends;
    std::vector<std::size_t> cuts(ends.begin(), ends.begin() + Edge);
    std::size_t middle = ends.size() - 2 * Edge;
    for (std::size_t k = 0; k < Edge; ++k) cuts.push_back(ends[Edge + k * middle / Edge]);
    cuts.insert(cuts.end(), ends.end() - Edge, ends.end());
    return cuts;
}

// The whole C sources of the project: the end-to-end cases and the fuzzing seeds.
std::vector<fs::path> CaseFiles() {
    std::vector<fs::path> files = FilesBelow(SourceRoot() / "tests" / "e2e", ".c");
    std::vector<fs::path> seeds = FilesBelow(SourceRoot() / "fuzz" / "corpus", ".c");
    files.insert(files.end(), seeds.begin(), seeds.end());
    return files;
}

std::string Label(const fs::path& file) { return fs::relative(file, SourceRoot()).generic_string(); }

const std::vector<std::string>& SoupTokens() {
    static const std::vector<std::string> tokens = {
        // keywords and names
        "int", "char", "long", "short", "unsigned", "signed", "float", "double", "void", "struct", "union",
        "enum", "typedef", "static", "extern", "register", "auto", "const", "volatile", "far", "near", "if",
        "else", "while", "for", "do", "switch", "case", "default", "break", "continue", "return", "goto",
        "sizeof", "asm", "printf", "exit", "main", "a", "b", "x", "n", "p", "s", "f", "g", "value2", "_t",
        // constants and literals
        "0", "1", "42", "0x1F", "017", "1.5", ".5", "1.", "1e10", "2.5E-3", "3.0f", "42L", "42u", "\"s\"",
        "\"a%db\"", "\"%s %5.2f\\n\"", "\"%*d\"", "\"%%\"", "\"\"", "'c'", "'\\n'", "'\\''", "\"\\\"\"",
        "\"open", "'",
        // operators and punctuation
        "+", "-", "*", "/", "%", "++", "--", "=", "==", "!=", "<", ">", "<=", ">=", "<<", ">>", "<<=", ">>=",
        "&", "&&", "|", "||", "^", "~", "!", "?", ":", "->", ".", ",", ";", "(", ")", "[", "]", "{", "}", "+=",
        "-=", "*=", "/=", "%=", "&=", "|=", "^=", "...", "\\",
        // comments, line ends and directives
        "/*", "*/", "/* c */", "// c\n", "\n", "\r\n", "\r", "\t", "#include <x.h>\n", "#define X 1\n",
        "#pragma x\n", "#define Y \\\n", "\x1a"};
    return tokens;
}

// Frequent tokens of real code appear more often in the soups.
const std::vector<std::string>& CommonTokens() {
    static const std::vector<std::string> tokens = {"int", "x", "a", "(", ")", "{", "}", ";", ",", "=", "*", "1",
                                                    "\n", "if", "for", "char", "[", "]", "struct"};
    return tokens;
}

// ---- the tests

TEST(Stress, RandomTokenSoups) {
    Stress stress("token soup");
    std::mt19937 random(20240611);
    const auto& all = SoupTokens();
    const auto& common = CommonTokens();
    for (int n = 0; n < 2500; ++n) {
        std::size_t length = 1 + random() % 120;
        std::string source;
        for (std::size_t k = 0; k < length; ++k) {
            const auto& from = (random() % 3 == 0) ? common : all;
            source += from[random() % from.size()];
            if (random() % 8 != 0) source += ' ';  // sometimes glued to the next token
        }
        stress.Run("soup " + std::to_string(n), source);
    }
}

TEST(Stress, EveryCaseCutAtEveryToken) {
    std::vector<fs::path> files = CaseFiles();
    ASSERT_FALSE(files.empty()) << "no C sources found below " << SourceRoot();
    Stress stress("truncation");
    for (const fs::path& file : files) {
        std::string source = ReadFile(file);
        std::string name = Label(file);
        for (std::size_t end : CutPoints(TokenEnds(source))) {
            stress.Run(name + " cut at " + std::to_string(end), source.substr(0, end));
        }
    }
}

TEST(Stress, CasesWithDamagedTokens) {
    std::vector<fs::path> files = CaseFiles();
    ASSERT_FALSE(files.empty());
    Stress stress("damaged case");
    std::mt19937 random(77);
    const auto& all = SoupTokens();
    for (const fs::path& file : files) {
        std::string source = ReadFile(file);
        std::vector<std::size_t> ends = TokenEnds(source);
        if (ends.empty()) continue;
        for (int n = 0; n < 30; ++n) {
            std::size_t at = ends[random() % ends.size()];
            std::string damaged = source;
            switch (random() % 4) {
                case 0:  // a token inserted
                    damaged.insert(at, " " + all[random() % all.size()] + " ");
                    break;
                case 1:  // a character dropped
                    damaged.erase(at - 1, 1);
                    break;
                case 2:  // a random byte
                    damaged[at - 1] = static_cast<char>(random() % 256);
                    break;
                default:  // a stretch repeated
                    damaged.insert(at, source.substr(at, random() % 40));
                    break;
            }
            stress.Run(Label(file) + " damage " + std::to_string(n), damaged);
        }
    }
}

TEST(Stress, BinaryNoise) {
    Stress stress("noise");
    std::mt19937 random(4242);
    for (int n = 0; n < 400; ++n) {
        std::string source(1 + random() % 3000, '\0');
        bool printable = n % 2 == 1;  // half of them only C characters and line ends
        static constexpr char CCharacters[] = " \n!\"#%&'()*+,-./0123456789:;<=>?[\\]^_{|}~abcxyzint";
        for (char& c : source) {
            unsigned v = random();
            c = printable ? CCharacters[v % (sizeof CCharacters - 1)] : static_cast<char>(v % 256);
        }
        stress.Run("noise " + std::to_string(n), source);
    }
}

TEST(Stress, NulBytes) {
    using namespace std::string_literals;
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"alone", "\0"s},
        {"only NULs", std::string(10000, '\0')},
        {"inside a word", "int a\0b;\n"s},
        {"after the text", "int a;\n\0\0\0"s},
        {"between tokens", "int\0a\0;\0\n"s},
        {"in a string", "char *s = \"a\0b\";\n"s},
        {"in a character", "char c = '\0';\n"s},
        {"in a block comment", "/* a\0b */\nint a;\n"s},
        {"in a line comment", "// a\0b\nint a;\n"s},
        {"in a directive", "#define X \0 1\nint a;\n"s},
        {"in a pragma", "#pragma \0\nint a;\n"s},
        {"in a printf format", "void f(void) { printf(\"%\0d\", 1); }\n"s},
        {"in an asm block", "void f(void) { asm {\n mov \0 ax, 1\n\0\n} }\n"s},
        {"in a number", "int a = 1\0 2;\n"s},
        {"before an unterminated literal", "char *s = \0\"abc"s},
        {"after an escape", "char *s = \"\\\0\";\n"s},
    };
    Stress stress("NUL");
    for (const auto& [name, source] : cases) stress.Run(name, source);
    // A NUL after every character of a whole program.
    for (const fs::path& file : CaseFiles()) {
        std::string spread;
        for (char c : ReadFile(file)) {
            spread += c;
            spread += '\0';
        }
        stress.Run(Label(file) + " with NULs between all characters", spread);
    }
}

// Repeats `unit` n times.
std::string Times(std::string_view unit, int n) {
    std::string s;
    s.reserve(unit.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) s += unit;
    return s;
}

std::string Nest(std::string_view open, std::string_view middle, std::string_view close) {
    return Times(open, Deep) + std::string(middle) + Times(close, Deep);
}

// One large input, built when its test runs. `Whole`: a flat construct, however long,
// must be translated whole; `MustAppear`: a text the output must hold.
struct LargeInput {
    const char* Name;
    std::function<std::string()> Source;
    bool Whole = false;
    std::function<std::string()> MustAppear = nullptr;
};

void PrintTo(const LargeInput& input, std::ostream* os) { *os << input.Name; }

std::string TestName(const testing::TestParamInfo<LargeInput>& info) {
    std::string name;
    for (const char* c = info.param.Name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

void RunLarge(const LargeInput& input) {
    Stress stress(input.Name);
    std::string source = input.Source();
    c2bas::TranslationResult r = stress.Run(input.Name, source);
    if (input.Whole && r.Status != 0) stress.Fail(input.Name, source, "not translated whole: " + r.Diagnostics);
    if (input.MustAppear) {
        std::string text = input.MustAppear();
        if (r.Output.find(text) == std::string::npos) stress.Fail(input.Name, source, "the output lacks " + Shown(text));
    }
}

std::string LongText() { return Times("x", 1000000); }
std::string LongName() { return "v" + Times("a", 200000); }

const LargeInput LongInputs[] = {
    // tokens of any length are kept whole
    {"string literal", [] { return "char *s = \"" + LongText() + "\";\n"; }, true, LongText},
    {"literal in printf", [] { return "void f(void) { printf(\"" + LongText() + "\"); }\n"; }, true, LongText},
    {"character literal", [] { return "int c = '" + LongText() + "';\n"; }, true, LongText},
    {"identifier", [] { return "int " + LongName() + ";\n"; }, true, LongName},
    {"identifier in a statement", [] { return "int " + LongName() + ";\nvoid f(void) { " + LongName() + " = 1; }\n"; },
     true, [] { return LongName() + " = 1"; }},
    {"number", [] { return "long n = " + Times("1", 100000) + ";\n"; }, true, [] { return Times("1", 100000); }},
    {"block comment", [] { return "/* " + LongText() + " */\nint a;\n"; }, true, LongText},
    {"line comment", [] { return "// " + LongText() + "\nint a;\n"; }, true, LongText},
    {"directive", [] { return "#define X " + LongText() + "\nint a;\n"; }, true, LongText},
    // long lines and long flat constructs
    {"run of blanks", [] { return std::string(1000000, ' ') + "int a;\n"; }, true,
     [] { return std::string("DIM a AS INTEGER"); }},
    {"run of empty lines", [] { return Times("\r\n", 200000) + "int last;\n"; }, true,
     [] { return std::string("DIM last AS INTEGER"); }},
    {"declarations on one line", [] { return Times("int a; ", 50000) + "int last;\n"; }, true,
     [] { return std::string("DIM last AS INTEGER"); }},
    {"declarator list", [] { return "int a" + Times(", a", 50000) + ", last;\n"; }, true},
    {"parameter list", [] { return "int f(int a" + Times(", int a", 50000) + ");\n"; }, true},
    {"structure members", [] { return "struct s { " + Times("int a; ", 50000) + "} x;\n"; }, true},
    {"enumerators", [] { return "enum e { A" + Times(", A", 50000) + " };\n"; }, true},
    {"initializer list", [] { return "int v[] = { 1" + Times(", 2", 50000) + ", 3 };\n"; }, true},
    {"statements on one line", [] { return "int a;\nvoid f(void) { " + Times("a = 1; ", 50000) + "a = 2; }\n"; }, true,
     [] { return std::string("a = 2"); }},
    {"typedef uses", [] { return "typedef int T;\n" + Times("T a; ", 50000); }, true},
    {"operator chain", [] { return "void f(void) { a = 1" + Times(" + 1", 50000) + "; }\n"; }, true},
    {"comma chain", [] { return "void f(void) { a = 1" + Times(", 1", 50000) + "; }\n"; }, true},
    {"argument list", [] { return "void f(void) { g(1" + Times(", 1", 50000) + "); }\n"; }, true},
    {"member chain", [] { return "void f(void) { a" + Times(".b", 50000) + " = 1; }\n"; }, true},
    {"arrow chain", [] { return "void f(void) { a" + Times("->b", 50000) + " = 1; }\n"; }, true},
    {"subscript chain", [] { return "void f(void) { a" + Times("[0]", 50000) + " = 1; }\n"; }, true},
    {"asm line", [] { return "void f(void) { asm" + Times(" nop", 50000) + "\n}\n"; }, true},
    {"asm block", [] { return "void f(void) { asm {\n" + Times("nop\n", 50000) + "} }\n"; }, true},
    {"printf conversions",
     [] { return "void f(void) { printf(\"" + Times("%d", 20000) + "\"" + Times(", 1", 20000) + "); }\n"; }, true},
    // chains that nest, and inputs that end too early
    {"else-if chain", [] { return "void f(int x) { " + Times("if (x) x = 1; else ", 50000) + "x = 2; }\n"; }},
    {"case label chain", [] { return "void f(int x) { switch (x) { " + Times("case 1: ", 50000) + "break; } }\n"; }},
    {"unterminated string", [] { return "char *s = \"" + LongText(); }},
    {"unterminated comment", [] { return "/* " + LongText(); }},
    {"unterminated character", [] { return "char c = '" + LongText(); }},
    {"declarator list without end", [] { return "int a" + Times(", a", 50000); }},
    {"expression without end", [] { return "void f(void) { a = 1" + Times(" + 1", 50000); }},
};

const LargeInput DeepInputs[] = {
    {"parentheses", [] { return "void f(void) { x = " + Nest("(", "1", ")") + "; }\n"; }},
    {"blocks", [] { return "void f(void) " + Nest("{", "", "}") + "\n"; }},
    {"blocks with statements", [] { return "void f(void) " + Nest("{ x = 1; ", "", "}") + "\n"; }},
    {"ifs", [] { return "void f(int x) { " + Times("if (x) ", Deep) + "x = 1; }\n"; }},
    {"if-elses", [] { return "void f(int x) { " + Nest("if (x) x = 1; else { ", "", "}") + " }\n"; }},
    {"for loops", [] { return "void f(int i) { " + Times("for (i = 0; i < 2; i++) ", Deep) + "; }\n"; }},
    {"empty for loops", [] { return "void f(void) { " + Times("for (;;) ", Deep) + "; }\n"; }},
    {"while loops", [] { return "void f(int x) { " + Times("while (x) ", Deep) + "x--; }\n"; }},
    {"do loops", [] { return "void f(int x) { " + Nest("do ", "x--;", " while (x);") + " }\n"; }},
    {"switches", [] { return "void f(int x) { " + Times("switch (x) case 1: ", Deep) + "break; }\n"; }},
    {"labels", [] { return "void f(void) { " + Times("l: ", Deep) + "; }\n"; }},
    {"calls", [] { return "void f(void) { " + Nest("g(", "", ")") + "; }\n"; }},
    {"subscripts", [] { return "void f(void) { x = " + Nest("a[", "0", "]") + "; }\n"; }},
    {"unary minus", [] { return "void f(void) { x = " + Times("- ", Deep) + "1; }\n"; }},
    {"negations", [] { return "void f(void) { x = " + Times("!", Deep) + "1; }\n"; }},
    {"dereferences", [] { return "void f(void) { x = " + Times("*", Deep) + "p; }\n"; }},
    {"casts", [] { return "void f(void) { x = " + Times("(int) ", Deep) + "1; }\n"; }},
    {"sizeofs", [] { return "void f(void) { x = " + Times("sizeof ", Deep) + "x; }\n"; }},
    {"conditionals", [] { return "void f(void) { x = " + Nest("x ? ", "1", " : 1") + "; }\n"; }},
    {"assignments", [] { return "void f(void) { " + Times("x = ", Deep) + "1; }\n"; }},
    {"declarator parentheses", [] { return "int " + Nest("(", "x", ")") + ";\n"; }},
    {"pointer declarator", [] { return "int " + Times("*", Deep) + "p;\n"; }},
    {"array declarator", [] { return "int a" + Times("[1]", Deep) + ";\n"; }},
    {"function declarators", [] { return "int " + Nest("(*", "f", ")(void)") + ";\n"; }},
    {"parameter lists", [] { return "int f" + Nest("(int (*)", "", ")") + ";\n"; }},
    {"structures", [] { return Nest("struct s { ", "int a;", " } b; ") + "\n"; }},
    {"unions", [] { return Nest("union u { ", "int a;", " } b; ") + "\n"; }},
    {"initializer braces", [] { return "int a[] = " + Nest("{", "1", "}") + ";\n"; }},
    {"local initializer braces", [] { return "void f(void) { int a[] = " + Nest("{", "1", "}") + "; }\n"; }},
    {"asm in blocks", [] { return "void f(void) " + Nest("{ ", "asm { nop\n }", " }") + "\n"; }},
    {"typedef uses", [] { return "typedef int T;\n" + Nest("T (", "x", ")") + ";\n"; }},
    {"unclosed parentheses", [] { return "void f(void) { x = " + Times("(", Deep); }},
    {"unclosed blocks", [] { return "void f(void) " + Times("{", Deep); }},
    {"unclosed structures", [] { return Times("struct s { ", Deep); }},
    {"closing parentheses only", [] { return Times(")", Deep); }},
    {"closing braces only", [] { return Times("}", Deep); }},
    {"opening brackets only", [] { return Times("[", Deep); }},
    {"comment openers", [] { return Times("/*", Deep); }},
};

class LongInput : public testing::TestWithParam<LargeInput> {};
TEST_P(LongInput, EndsInTimeWithACompleteOutput) { RunLarge(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Stress, LongInput, testing::ValuesIn(LongInputs), TestName);

class DeepInput : public testing::TestWithParam<LargeInput> {};
TEST_P(DeepInput, EndsInTimeWithACompleteOutput) { RunLarge(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Stress, DeepInput, testing::ValuesIn(DeepInputs), TestName);

// ---- growth: every shape costs time and memory in proportion to its size

// A translation run in a child process of its own, so that its peak memory can be
// measured: the CPU time it took, its peak resident memory above what the child held
// when it began, and what the translation reports.
struct Measured {
    bool Ended = false;      // the child ended within the time limit
    double Seconds = 0;      // user and system time of the child
    double PeakBytes = 0;    // peak resident memory above the child's start
    std::size_t Added = 0;   // the text the translation added to the source
    std::size_t Output = 0;  // the bytes of the output file
    int Status = -1;
};

// The resident memory of this process now, in bytes.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

constexpr int ChildSeconds = 30;

Measured MeasureInChild(const std::string& source, c2bas::OnFailure mode) {
    struct Report {
        double StartBytes;
        std::size_t Added;
        std::size_t Output;
        int Status;
    };
    Measured m;
    int channel[2];
    if (pipe(channel) != 0) return m;
    pid_t pid = fork();
    if (pid < 0) return m;
    if (pid == 0) {
        close(channel[0]);
        // What the parent freed is given back, so that reusing it counts.
        malloc_trim(0);
        Report r{ResidentBytes(), 0, 0, 0};
        c2bas::Translation t(source, "stress.c", {}, nullptr, mode);
        std::size_t console = 0;
        t.ProduceConsole([&console](std::string_view chunk) { console += chunk.size(); });
        r.Added = t.AddedBytes();
        std::size_t output = 0;
        t.ProduceFile([&output](std::string_view chunk) { output += chunk.size(); });
        r.Output = output;
        r.Status = t.Status();
        ssize_t written = write(channel[1], &r, sizeof r);
        _exit(written == static_cast<ssize_t>(sizeof r) ? 0 : 3);
    }
    close(channel[1]);
    Report r{};
    pollfd wait{channel[0], POLLIN, 0};
    bool reported = poll(&wait, 1, ChildSeconds * 1000) == 1 && read(channel[0], &r, sizeof r) == sizeof r;
    close(channel[0]);
    if (!reported) kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return m;
    m.Ended = true;
    m.Seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    m.PeakBytes = std::max(0.0, static_cast<double>(usage.ru_maxrss) * 1024 - r.StartBytes);
    m.Added = r.Added;
    m.Output = r.Output;
    m.Status = r.Status;
    return m;
}

// A shape of input whose size grows with `n`, from `Base` on.
struct GrowingShape {
    const char* Name;
    std::function<std::string(int n)> Source;
    int Base;
};

void PrintTo(const GrowingShape& shape, std::ostream* os) { *os << shape.Name; }

std::string GrowingName(const testing::TestParamInfo<GrowingShape>& info) {
    std::string name;
    for (const char* c = info.param.Name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// The limits: every run ends within a few seconds and needs at most 20 bytes per byte of
// the text it translates (the source and what it added) or of the output it holds whole,
// whichever is more, above a fixed few MB; from the smallest size to eight
// times it, time and memory grow no more than three times as much as the size (the
// square of the size would give 64 times). Times are CPU times, the shorter of two runs,
// so that other work on the machine hardly counts. With the sanitizers the sizes are a
// quarter, the time limit ten times as long, and memory is not measured: the sanitizers'
// own records would be most of it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif
constexpr double RunSeconds = Sanitized ? 50 : 5;
constexpr int SizeDivisor = Sanitized ? 4 : 1;
constexpr double BytesPerTranslatedByte = 20;
constexpr double FixedBytes = 16 << 20;  // and the expansion work of a refused macro
constexpr double MaxGrowth = 24;    // for 8 times the size
constexpr double TimeNoise = 0.02;  // seconds below which a time is no measure

// Runs the shape at four sizes, n to 8 n; the smallest and the largest twice, keeping the
// shorter time, so that a moment of load on the machine does not count.
void CheckGrowth(const GrowingShape& shape, c2bas::OnFailure mode) {
    const std::string name = std::string(shape.Name) + (mode == c2bas::OnFailure::KeepGoing ? " (-k)" : "");
    std::vector<Measured> runs;
    for (int k = 0; k < 4; ++k) {
        int n = std::max(1, shape.Base / SizeDivisor) << k;
        std::string source = shape.Source(n);
        Measured m = MeasureInChild(source, mode);
        if (k == 0 || k == 3) {
            Measured again = MeasureInChild(source, mode);
            if (again.Ended && (!m.Ended || again.Seconds < m.Seconds)) m = again;
        }
        std::string where = name + " at n = " + std::to_string(n) + " (" + std::to_string(source.size()) + " bytes)";
        ASSERT_TRUE(m.Ended) << where << ": the translation did not end within " << ChildSeconds << " s";
        EXPECT_LE(m.Seconds, RunSeconds) << where;
        double translated = static_cast<double>(source.size() + m.Added);
        double held = std::max(translated, static_cast<double>(m.Output));
        if (!Sanitized) {
            EXPECT_LE(m.PeakBytes, BytesPerTranslatedByte * held + FixedBytes)
                << where << ": " << m.PeakBytes / held << " bytes per byte of " << translated << " translated ("
                << m.Added << " added) and " << m.Output << " of output";
        }
        std::printf("[ growth   ] %s: %zu bytes, %.3f s, %.1f MB peak, %zu added, %zu out, status %d\n", where.c_str(),
                    source.size(), m.Seconds, m.PeakBytes / 1048576, m.Added, m.Output, m.Status);
        runs.push_back(m);
    }
    const Measured& first = runs.front();
    const Measured& last = runs.back();
    EXPECT_LE(last.Seconds, MaxGrowth * std::max(first.Seconds, TimeNoise))
        << name << ": time grows from " << first.Seconds << " s to " << last.Seconds << " s";
    if (!Sanitized) {
        EXPECT_LE(last.PeakBytes, MaxGrowth * first.PeakBytes + FixedBytes)
            << name << ": memory grows from " << first.PeakBytes << " to " << last.PeakBytes << " bytes";
    }
}

std::string Numbered(const std::string& pattern, int n) {
    // Every "#" of the pattern becomes the number of the repetition.
    std::string s;
    for (int i = 0; i < n; ++i) {
        std::string number = std::to_string(i);
        for (char c : pattern) {
            if (c == '#') {
                s += number;
            } else {
                s += c;
            }
        }
    }
    return s;
}

std::string TypedefFunctions(int levels) {
    std::string s = "typedef int F0;\n";
    for (int i = 1; i <= levels; ++i) {
        s += "typedef int (*F" + std::to_string(i) + ")(F" + std::to_string(i - 1) + " a, F" +
             std::to_string(i - 1) + " b);\n";
    }
    return s + "F" + std::to_string(levels) + " x;\n";
}

const GrowingShape GrowingShapes[] = {
    // structures that refer to themselves, initialized
    {"self-referring structures",
     [](int n) { return Numbered("struct n# { struct n# *next; int v; } f# = {0, 1};\n", n); }, 2000},
    {"self-referring structures through a typedef",
     [](int n) { return Numbered("typedef struct t# T#; struct t# { T# *next; } h# = {0};\n", n); }, 2000},
    {"mutually referring structures",
     [](int n) { return Numbered("struct q#; struct p# { struct q# *x; }; struct q# { struct p# *y; } g# = {0};\n", n); },
     1000},
    // initializers over arrays and structures
    {"zero-size dimension", [](int n) { return "int a" + Times("[1][999999999999]", n) + "[0] = {1};\n"; }, 200},
    {"brace elision over dimensions", [](int n) { return "int a" + Times("[1]", n) + " = {1};\n"; }, 1600},
    {"brace elision over nested members",
     [](int n) {
         std::string s = "struct s0 { int v; };\n";
         for (int i = 1; i < n; ++i) s += "struct s" + std::to_string(i) + " { struct s" + std::to_string(i - 1) + " m; };\n";
         return s + "struct s" + std::to_string(n - 1) + " x = {1};\n";
     },
     2000},
    {"initializer list", [](int n) { return "int v[] = {1" + Times(", 2", n) + "};\n"; }, 40000},
    {"character array from a string literal", [](int n) { return "char s[] = \"" + Times("x", n) + "\";\n"; }, 200000},
    // typedefs
    {"typedefs of functions of typedefs", [](int n) { return TypedefFunctions(n); }, 64},
    {"typedef chain used often",
     [](int n) {
         std::string s = "typedef int *P0;\n";
         for (int i = 1; i < 200; ++i) s += "typedef P" + std::to_string(i - 1) + " *P" + std::to_string(i) + ";\n";
         return s + Numbered("P199 v#;\n", n);
     },
     500},
    {"typedef of many names", [](int n) { return "typedef int a" + Times(",a", n) + ";\nint x;\n"; }, 100000},
    {"typedef of many distinct names",
     [](int n) { return "typedef int " + Numbered("a#,", n) + "b;\nint x;\n"; }, 25000},
    {"typedef of a declarator with many bounds",
     [](int n) { return "typedef int a" + Times("[1]", n) + ";\nint x;\n"; }, 50000},
    // macros
    {"macro used often", [](int n) { return "#define M (a + b * c - d)\nint v[] = {M" + Times(", M", n) + "};\n"; }, 20000},
    {"macros that double", [](int n) {
         std::string s = "#define a0 x\n";
         for (int i = 1; i <= 30; ++i) s += "#define a" + std::to_string(i) + " (a" + std::to_string(i - 1) + " + a" + std::to_string(i - 1) + ")\n";
         return s + "void f(void) {\n" + Times("  y = a30;\n", n) + "}\n";
     }, 50},
    // lines, literals and constants
    {"CR-only line ends", [](int n) { return Numbered("int a#;\r", n); }, 40000},
    {"string literal", [](int n) { return "char *s = \"" + Times("x", n) + "\";\n"; }, 800000},
    {"string literal of escapes", [](int n) { return "char *s = \"" + Times("\\t\\001", n) + "\";\n"; }, 50000},
    {"octal constant", [](int n) { return "long x = 0" + Times("7", n) + ";\n"; }, 50000},
    {"comments on one line", [](int n) { return Times("/* c */", n) + "\nint a;\n"; }, 40000},
    {"line comments", [](int n) { return Times("// c\n", n) + "int a;\n"; }, 40000},
    {"directives", [](int n) { return Times("#pragma x\n#line 1\n", n) + "int a;\n"; }, 20000},
    // chains of operators and words
    {"arrow chain", [](int n) { return "void f(void) { x = p" + Times("->b", n) + "; }\n"; }, 50000},
    {"arrow chain after parentheses", [](int n) { return "void f(void) { x = (p)" + Times("->b", n) + "; }\n"; }, 50000},
    {"arrow chain after a call", [](int n) { return "void f(void) { x = g()" + Times("->b", n) + "; }\n"; }, 50000},
    {"address of an arrow chain", [](int n) { return "void f(void) { x = &p" + Times("->b[1]", n) + "; }\n"; }, 25000},
    {"repeated type words", [](int n) { return Times("unsigned ", n) + "int x;\n" + Times("long ", n) + "y;\n"; }, 16000},
    {"expression", [](int n) { return "void f(void) { x = a" + Times("+a", n) + "; }\n"; }, 100000},
    {"negations", [](int n) { return "void f(void) { x = a" + Times(" + !a", n) + "; }\n"; }, 40000},
    {"declarator list", [](int n) { return "int a" + Times(",a", n) + ";\n"; }, 100000},
    {"parameter list", [](int n) { return "int f(int a" + Times(", int a", n) + ");\n"; }, 25000},
    {"enumerators", [](int n) { return "enum e { A" + Times(", A", n) + " };\n"; }, 50000},
    {"structure members", [](int n) { return "struct s { " + Times("int a; ", n) + "} x;\n"; }, 25000},
    {"statements", [](int n) { return "void f(void)\n{\n" + Times("  a = 1;\n", n) + "}\n"; }, 25000},
    // kept going, every statement of the line fails, and the line is written once
    {"constructs not translated on one line", [](int n) { return "void f(void) { " + Times("a. = 1; ", n) + "}\n"; }, 20000},
    {"deeply nested statements",
     [](int n) { return "void f(int x)\n{\n" + Times("if (x) {\n", 400) + Times("x = 1;\n", n) + Times("}\n", 400) + "}\n"; },
     20000},
    {"continue in a for loop",
     [](int n) { return "void f(int i)\n{\n  for (i = 0; i < 9; i++, i++) {\n" + Times("    continue;\n", n) + "  }\n}\n"; },
     10000},
    {"control characters in asm text", [](int n) { return "void f(void)\n{\n  asm {\n" + Times("  nop \x01\x02\n", n) + "  }\n}\n"; },
     20000},
};

class Growth : public testing::TestWithParam<GrowingShape> {};
// Also keeping going (-k): every construct then takes a checkpoint.
TEST_P(Growth, TimeAndMemoryInProportionToTheInput) {
    CheckGrowth(GetParam(), c2bas::OnFailure::Stop);
    CheckGrowth(GetParam(), c2bas::OnFailure::KeepGoing);
}
INSTANTIATE_TEST_SUITE_P(Stress, Growth, testing::ValuesIn(GrowingShapes), GrowingName);

// Inputs that once made the translator fail, kept by the fuzzing set-up.
TEST(Stress, FuzzRegressionInputs) {
    std::vector<fs::path> files = FilesBelow(SourceRoot() / "fuzz" / "regressions", "");
    Stress stress("regression");
    for (const fs::path& file : files) stress.Run(Label(file), ReadFile(file));
}

}  // namespace
