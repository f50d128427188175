#include "number_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

namespace zolt {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Correctly rounded conversions between numbers and their decimal texts: the C++ library's where it has them
// for floating point; the C library's, correctly rounded as well, where it has not (Emscripten's).
std::string_view scientific(char (&buf)[64], double magnitude, int decimals) {
#if defined(__cpp_lib_to_chars)
    const auto result =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, decimals);
    return {buf, static_cast<std::size_t>(result.ptr - buf)};
#else
    const int length = std::snprintf(buf, sizeof buf, "%.*e", decimals, magnitude);
    return {buf, static_cast<std::size_t>(length)};
#endif
}

// Reads a number as far as it goes; false when it lies beyond the range of a double (or reads as 0 below
// its smallest step).
bool readDouble(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc();
#else
    const std::string text(first, last);
    errno = 0;
    const double read = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE && (std::isinf(read) || read == 0.0)) return false;
    value = read;
    return true;
#endif
}

// The magnitude rounded to a number of significant digits: digits d1 d2 ... meaning d1.d2... x 10^exponent.
struct Rounded {
    std::string digits;
    int exponent = 0;
};

Rounded roundMagnitude(double magnitude, int significant) {
    char buf[64];
    const std::string_view text = scientific(buf, magnitude, significant - 1);  // "d.ddde+XX"
    const auto e = text.find('e');
    Rounded r;
    for (char c : text.substr(0, e))
        if (c != '.') r.digits += c;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), r.exponent);

    // Near the largest double, rounding up can show a number beyond it, which would read back as no
    // number at all; the last shown digit is then rounded down instead. Only a text of exponent 308 can lie
    // there, and only such a text is read back (reading is slow in some C libraries).
    double back = 0;
    if (r.exponent == 308 && !readDouble(text.data(), text.data() + text.size(), back)) {
        auto digit = r.digits.rbegin();
        for (; *digit == '0'; ++digit) *digit = '9';
        --*digit;
    }
    return r;
}

// Fixed form while the integer digits fit the precision and the value is not tiny; exponent form otherwise.
std::string compose(const Rounded& r, int significant) {
    std::string digits = r.digits;
    const auto lastNonZero = digits.find_last_not_of('0');
    digits.erase(lastNonZero == std::string::npos ? 1 : lastNonZero + 1);

    const int e = r.exponent;
    if (e + 1 > significant || e < -4) {
        std::string text(1, digits[0]);
        if (digits.size() > 1) text += '.' + digits.substr(1);
        text += e < 0 ? "E-" : "E+";
        const std::string exponent = std::to_string(std::abs(e));
        if (exponent.size() < 2) text += '0';
        return text + exponent;
    }
    if (e < 0) return "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
    const auto integerDigits = static_cast<std::size_t>(e + 1);
    if (digits.size() <= integerDigits) return digits + std::string(integerDigits - digits.size(), '0');
    return digits.substr(0, integerDigits) + '.' + digits.substr(integerDigits);
}

std::string numberText(double value, int significant, std::string_view lead, std::size_t width) {
    if (!std::isfinite(value)) value = 0.0;  // no caller passes one; never write "inf" or "nan"
    const double magnitude = std::fabs(value);
    std::string text;
    for (int digits = significant; digits >= 1; --digits) {
        std::string candidate(lead);
        candidate += compose(roundMagnitude(magnitude, digits), digits);
        text = std::move(candidate);
        if (text.size() <= width) break;
    }
    return text;
}

}  // namespace

double readNumber(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!isSkipped(c)) s += c;

    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t start = i;
    std::size_t digits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i) ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && isDigit(s[i]); ++i) ++digits;
    if (digits == 0) return 0.0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            i = j;
        }
    }

    double value = 0.0;
    // Beyond the range of a double, or below its smallest step: no number the display can show.
    if (!readDouble(s.data() + start, s.data() + i, value) || !std::isfinite(value)) value = 0.0;
    return negative ? -value : value;
}

std::string sevenDigitText(float value, std::size_t width) {
    return numberText(static_cast<double>(value), 7, std::signbit(value) && value != 0 ? "-" : " ", width);
}

std::string fifteenDigitText(double value, std::size_t width) {
    return numberText(value, 15, std::signbit(value) && value != 0 ? "-" : " ", width);
}

std::string fifteenDigitPlainText(double value, std::size_t width) {
    return numberText(value, 15, std::signbit(value) && value != 0 ? "-" : "", width);
}

}  // namespace zolt
