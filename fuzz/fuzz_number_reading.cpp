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

// The grammar written another way than the scanner's: an automaton over character classes, read to the
// end of the text, the longest accepted start kept. [+-] digits [. digits] [(E|e) [+-] digits], with at
// least one digit before the exponent; blanks, tabs and line feeds left out.
enum State { kStart, kSign, kWhole, kPointAfterDigits, kPointFirst, kFraction, kE, kESign, kExponent, kDead };
enum Class { kDigit, kPoint, kPlusMinus, kLetterE, kOther };

constexpr State kNext[][5] = {
    //            digit      point              +/-     E/e   other
    /* start */ {kWhole, kPointFirst, kSign, kDead, kDead},
    /* sign */ {kWhole, kPointFirst, kDead, kDead, kDead},
    /* whole */ {kWhole, kPointAfterDigits, kDead, kE, kDead},
    /* 1. */ {kFraction, kDead, kDead, kE, kDead},
    /* . */ {kFraction, kDead, kDead, kDead, kDead},
    /* .5 */ {kFraction, kDead, kDead, kE, kDead},
    /* 1e */ {kExponent, kDead, kESign, kDead, kDead},
    /* 1e+ */ {kExponent, kDead, kDead, kDead, kDead},
    /* 1e5 */ {kExponent, kDead, kDead, kDead, kDead},
};
constexpr bool kAccepting[] = {false, false, true, true, false, true, false, false, true};

Class classOf(char c) {
    if (c >= '0' && c <= '9') return kDigit;
    if (c == '.') return kPoint;
    if (c == '+' || c == '-') return kPlusMinus;
    if (c == 'e' || c == 'E') return kLetterE;
    return kOther;
}

// The longest start of the text that forms a number; empty when there is none.
std::string numberPart(std::string_view text) {
    std::string kept;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') kept += c;
    State state = kStart;
    std::size_t accepted = 0;
    for (std::size_t i = 0; i < kept.size() && state != kDead; ++i) {
        state = kNext[state][classOf(kept[i])];
        if (state != kDead && kAccepting[state]) accepted = i + 1;
    }
    return kept.substr(0, accepted);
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
