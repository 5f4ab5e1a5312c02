// What a translation does at a construct it cannot translate.
#pragma once

#include <cstdint>

namespace c2bas {

// Stop there (the rest of the file is not translated), or write the construct as comment
// lines and go on after it (-k).
enum class OnFailure : std::uint8_t { Stop, KeepGoing };

}  // namespace c2bas
