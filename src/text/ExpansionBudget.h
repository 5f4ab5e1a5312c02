// How much text a translation may add to what it reads: the levels of typedefs and the
// expansions of macros, and what it writes more than once (the target of every element
// of an initializer, the step of a for loop again at each continue, the indentation of
// every line). Without a bound a small source could ask for any amount of output; with
// it, output and memory stay within a constant per byte of the source.
#pragma once

#include <cstddef>

namespace c2bas {

class ExpansionBudget {
public:
    // The added text a source of `sourceBytes` may have: a fixed multiple of it and a
    // constant.
    static constexpr std::size_t SourceMultiple = 32;
    static constexpr std::size_t Constant = std::size_t{1} << 20;
    static constexpr std::size_t LimitFor(std::size_t sourceBytes) { return SourceMultiple * sourceBytes + Constant; }

    explicit ExpansionBudget(std::size_t sourceBytes) : Limit(LimitFor(sourceBytes)) {}
    ExpansionBudget(const ExpansionBudget&) = delete;
    ExpansionBudget& operator=(const ExpansionBudget&) = delete;

    // More source read (a header): the limit grows by its multiple.
    void AddSource(std::size_t bytes) { Limit += SourceMultiple * bytes; }
    // Takes `bytes` of added text; false, and nothing taken, when they do not fit, and
    // from the first refusal on.
    bool Take(std::size_t bytes) {
        if (Refusals || bytes > Limit - Used) {
            Refusals = true;
            return false;
        }
        Used += bytes;
        return true;
    }
    std::size_t Spent() const { return Used; }
    std::size_t Allowed() const { return Limit; }
    // Something was refused.
    bool Refused() const { return Refusals; }

private:
    std::size_t Limit;
    std::size_t Used = 0;
    bool Refusals = false;
};

}  // namespace c2bas
