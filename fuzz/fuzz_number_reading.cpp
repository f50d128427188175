// Number reading on arbitrary text: never crashes, never reads past the text, and yields the finite value
// that the C library reads from the same number, or 0.

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/number_text.h"
#include "fuzz_checks.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The longest start of the text, blanks, tabs and line feeds left out, that forms a number
// [+-] digits [. digits] [(E|e) [+-] digits], with at least one digit before the exponent; empty when
// there is none.
std::string numberPart(std::string_view text) {
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false;
    for (; i < s.size() && isDigit(s[i]); ++i) digits = true;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && isDigit(s[i]); ++i) digits = true;
    if (!digits) return {};
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            i = j;
        }
    }
    return s.substr(0, i);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using zolt::fuzz::check;
    // A block of exactly the text's size, so that a read past its end is an AddressSanitizer report.
    const auto block = std::make_unique<char[]>(size);
    if (size > 0) std::memcpy(block.get(), data, size);
    const std::string_view text(block.get(), size);

    const double value = zolt::readNumber(text);
    check(std::isfinite(value), "not finite", text);

    // The C library as a witness, in the C locale the fuzzer runs in: beyond the range of a double, or
    // below its smallest step, the text reads as 0.
    const std::string number = numberPart(text);
    double expected = 0.0;
    if (!number.empty()) {
        errno = 0;
        expected = std::strtod(number.c_str(), nullptr);
        const bool outOfRange = errno == ERANGE && (std::isinf(expected) || expected == 0.0);
        if (outOfRange || !std::isfinite(expected)) expected = 0.0;
    }
    check(value == expected, "not the number the text forms", text);
    return 0;
}
