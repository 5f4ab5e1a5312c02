// c2bas-tokens FILE: prints how many tokens c2bas's lexer cuts FILE's cleaned text into
// (comments and preprocessor lines are taken out by the pre-pass first, macros are not
// expanded). bench/run.sh divides the instructions of a c2bas run by this count.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "lexer/Lexer.h"
#include "preprocessor/Prepass.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: c2bas-tokens FILE\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::perror(argv[1]);
        return 2;
    }
    std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    c2bas::CleanSource clean = c2bas::Prepass(source);
    c2bas::Lexer lexer(clean.Text);
    c2bas::Token token;
    unsigned long count = 0;
    while (lexer.Next(token)) ++count;
    std::printf("%lu\n", count);
    return 0;
}
