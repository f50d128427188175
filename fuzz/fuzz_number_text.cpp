// The formatters on arbitrary single and double bit patterns: every text keeps the form of its kind, fits
// the width it was given, and reads back to the value it shows; a finite value's full text stays within
// the rounding of its digits.
//
// Input: one byte for the width (0: any width; otherwise 7 to 20 characters, 7 being the widest text of a
// single exponent digit, "-1E+308"), then up to 8 bytes of a double's bits, whose first 4 are also a
// float's bits.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/number_text.h"
#include "fuzz_checks.h"

namespace {

using zolt::fuzz::check;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// lead, then "0" or a digit string without leading zero, [. digits without a trailing zero],
// [E(+|-) two digits, or three without a leading zero]; an exponent form has one digit 1-9 before the point.
void checkForm(const std::string& text, bool plain) {
    check(!text.empty(), "empty text", text);
    std::size_t i = 0;
    if (text[0] == '-') {
        i = 1;
    } else if (!plain) {
        check(text[0] == ' ', "no leading blank or minus", text);
        i = 1;
    }
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    const std::size_t integerDigits = i - start;
    check(integerDigits >= 1, "no digit before the point", text);
    check(integerDigits == 1 || text[start] != '0', "leading zero", text);
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction = ++i;
        while (i < text.size() && isDigit(text[i])) ++i;
        check(i > fraction, "point without digits after it", text);
        check(text[i - 1] != '0', "trailing zero after the point", text);
    }
    if (i < text.size() && text[i] == 'E') {
        check(integerDigits == 1 && text[start] != '0', "exponent form not one digit 1-9 before the point",
              text);
        ++i;
        check(i < text.size() && (text[i] == '+' || text[i] == '-'), "exponent without sign", text);
        const std::size_t exponent = ++i;
        while (i < text.size() && isDigit(text[i])) ++i;
        const std::size_t exponentDigits = i - exponent;
        check(exponentDigits == 2 || (exponentDigits == 3 && text[exponent] != '0'), "exponent digits", text);
    }
    check(i == text.size(), "more after the number", text);
}

// The text reads back, by our reading and by the C library's, to one and the same value.
double checkReadsBack(const std::string& text) {
    const double read = zolt::readNumber(text);
    check(read == std::strtod(text.c_str(), nullptr), "reads back to another value", text);
    return read;
}

void checkDouble(double value, std::size_t width) {
    for (const bool plain : {false, true}) {
        const std::string text =
            plain ? zolt::fifteenDigitPlainText(value, width) : zolt::fifteenDigitText(value, width);
        checkForm(text, plain);
        check(text.size() <= width, "wider than the display", text);
        const double read = checkReadsBack(text);
        if (!std::isfinite(value)) {
            check(read == 0.0, "a value beyond range not shown as 0", text);
            continue;
        }
        check(std::signbit(read) == std::signbit(value) || read == 0.0, "sign lost", text);
        if (width == zolt::kAnyWidth) {
            // The value's own 15 significant digits, correctly rounded, as the C library writes them.
            char rounded[40];
            std::snprintf(rounded, sizeof rounded, "%.14e", value);
            const double expected = std::strtod(rounded, nullptr);
            // Near the largest double, the rounded digits would read as no number; the last one is rounded
            // down instead.
            if (std::isinf(expected))
                check(std::fabs(read - value) <= 1e-14 * std::fabs(value), "not the value rounded down",
                      text);
            else
                check(read == expected, "not the value to 15 digits", text);
            if (std::fabs(value) >= 0x1p-1022) {
                const std::string again =
                    plain ? zolt::fifteenDigitPlainText(read) : zolt::fifteenDigitText(read);
                check(again == text, "written again differently", text);
            }
        } else {
            // At least 7 digits where a display cuts them; fewer only on narrower widths than the displays'.
            const double tolerance = width >= 14 ? 5.000001e-7 : 0.51;
            check(std::fabs(read - value) <= tolerance * std::fabs(value) + 0x1p-1074,
                  "not the value rounded", text);
        }
    }
}

void checkFloat(float value, std::size_t width) {
    const std::string text = zolt::sevenDigitText(value, width);
    checkForm(text, false);
    check(text.size() <= width, "wider than the display", text);
    check(text.size() <= 14, "a single-precision result wider than either display", text);
    const double read = checkReadsBack(text);
    if (!std::isfinite(value)) {
        check(read == 0.0, "a value beyond range not shown as 0", text);
        return;
    }
    if (width == zolt::kAnyWidth) {
        char rounded[32];
        std::snprintf(rounded, sizeof rounded, "%.6e", static_cast<double>(value));
        check(read == std::strtod(rounded, nullptr), "not the value to 7 digits", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t width = data[0] == 0 ? zolt::kAnyWidth : 7 + data[0] % 14;
    unsigned char bits[8] = {};
    std::memcpy(bits, data + 1, std::min<std::size_t>(size - 1, sizeof bits));
    std::uint64_t doubleBits = 0;
    std::uint32_t floatBits = 0;
    std::memcpy(&doubleBits, bits, sizeof doubleBits);
    std::memcpy(&floatBits, bits, sizeof floatBits);
    checkDouble(std::bit_cast<double>(doubleBits), width);
    checkFloat(std::bit_cast<float>(floatBits), width);
    return 0;
}
