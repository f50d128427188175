#pragma once
// What every fuzz target checks: a failed check prints what was wrong and stops the run as a crash, so
// that libFuzzer keeps the input that caused it.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace zolt::fuzz {

[[noreturn]] inline void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "CHECK FAILED: %s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

inline void check(bool ok, const char* what, std::string_view text = {}) {
    if (!ok) fail(what, text);
}

}  // namespace zolt::fuzz
