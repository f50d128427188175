#pragma once
// The three conversions between numbers and the display text.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace zolt {

inline constexpr std::size_t kAnyWidth = std::numeric_limits<std::size_t>::max();

// Reads as much of the text as forms a number; blanks, tabs and line feeds are skipped wherever they stand,
// "." is the only decimal separator, and a text that yields no digit reads as 0. Always finite.
double readNumber(std::string_view text);

// A leading blank for zero or more, "-" below zero, then the magnitude to 7 significant digits, as a
// single-precision result is shown: " 5", "-2.5", " 0.25", " 1.234568E+08", " 1E-05". A text that would be
// wider than `width` keeps as many significant digits as fit, rounded, switching to exponent form where the
// digits before the point alone do not fit.
std::string sevenDigitText(float value, std::size_t width = kAnyWidth);

// The same to 15 significant digits, as a double is shown: " 1.4142135623731".
std::string fifteenDigitText(double value, std::size_t width = kAnyWidth);

// The square's form: 15 significant digits without the blank before non-negative values.
std::string fifteenDigitPlainText(double value, std::size_t width = kAnyWidth);

}  // namespace zolt
